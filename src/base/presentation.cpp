// The installed presentation and the headless one.
#include "base/presentation.h"

#include <cstdio>
#include <cstring>

bool PlayDecisionPending = false;

namespace {
HeadlessPresentation g_headless;
Presentation* g_current = &g_headless;
}  // namespace

Presentation& Screen() { return *g_current; }

void SetPresentation(Presentation* presentation) { g_current = presentation ? presentation : &g_headless; }

HeadlessScope::HeadlessScope() : saved_(g_current) { g_current = &g_headless; }
HeadlessScope::~HeadlessScope() { g_current = saved_; }

void HeadlessPresentation::ClearChoices(ChoicePurpose kind) {
  kind_ = kind;
  std::memset(labels_, 0, sizeof labels_);
}

void HeadlessPresentation::SetButton(int slot, const char* label, bool) {
  if (slot < 0 || slot >= 8) return;
  std::snprintf(labels_[slot], sizeof labels_[slot], "%s", label);
}

void HeadlessPresentation::SetSlider(int slot, const char* label, uint32_t, uint32_t, uint32_t, uint32_t) {
  if (slot < 0 || slot >= 8) return;
  std::snprintf(labels_[slot], sizeof labels_[slot], "%s", label[0] ? label : " ");
}

int HeadlessPresentation::PollChoice(bool, bool decision) {
  if (kind_ == ChoicePurpose::kAcknowledgement) return 0;
  if (decision) PlayDecisionPending = true;
  return -1;
}

const char* HeadlessPresentation::ChoiceLabel(int slot) {
  if (slot < 0 || slot >= 8 || labels_[slot][0] == 0) return nullptr;
  return labels_[slot];
}
