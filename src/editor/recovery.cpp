// The recovery file: the clock, the digest of what was last written, the
// write (temporary file, then rename, through the file helper) and the offer
// to restore it.
#include "editor/recovery.h"

#include <unistd.h>

#include <cstdio>
#include <memory>

#include "base/app_state.h"
#include "base/presentation.h"
#include "base/sjis_literal.h"
#include "editor/editor_undo.h"
#include "game/rules.h"
#include "platform/platform.h"
#include "scenario/file.h"
#include "scenario/scenario_format.h"
#include "scenario/tables.h"

namespace {

bool g_running = false;
uint32_t g_due = 0;            // tick count of the next look
uint64_t g_writtenDigest = 0;  // the tables as last written (or opened, or saved)
size_t g_writtenSize = 0;

// 64-bit FNV-1a over the bytes a save would write.
uint64_t Digest(const ScenarioBytes& bytes) {
  uint64_t h = 0xCBF29CE484222325ull;
  for (size_t i = 0; i < bytes.size; ++i) {
    h ^= bytes.data[i];
    h *= 0x100000001B3ull;
  }
  return h;
}

void RememberWritten(const ScenarioBytes& bytes) {
  g_writtenDigest = Digest(bytes);
  g_writtenSize = bytes.size;
}

bool ChangedSinceWritten(const ScenarioBytes& bytes) {
  return bytes.size != g_writtenSize || Digest(bytes) != g_writtenDigest;
}

void WriteIfChanged() {
  ScenarioBytes bytes = WriteScenarioBytes(nullptr);
  if (!ChangedSinceWritten(bytes)) return;
  char path[kFilePathSize];
  // A file that cannot be written is tried again at the next look.
  if (RecoveryPath(path, sizeof path) && WriteWholeFile(path, bytes.data.get(), bytes.size)) RememberWritten(bytes);
}

void RemoveFile() {
  char path[kFilePathSize];
  if (RecoveryPath(path, sizeof path)) ::unlink(path);
}

}  // namespace

bool RecoveryPath(char* out, size_t outSize) {
  if (ScenarioFileName[0] == 0) return false;
  int n = std::snprintf(out, outSize, "%s%s.recovery", ProgramFolder, ScenarioFileName);
  return n >= 0 && static_cast<size_t>(n) < outSize;
}

void StartRecovery() {
  RememberWritten(WriteScenarioBytes(nullptr));
  g_due = GetTickCount() + kRecoveryInterval;
  g_running = true;
}

void RecoveryTick() {
  if (!g_running) StartRecovery();  // the editor entered by the mode alone
  uint32_t now = GetTickCount();
  if (static_cast<int32_t>(now - g_due) >= 0) {
    g_due = now + kRecoveryInterval;
    WriteIfChanged();
  }
  WakeBy(g_due);
}

void RemoveRecovery() {
  RemoveFile();
  RememberWritten(WriteScenarioBytes(nullptr));
}

void StopRecovery() {
  if (g_running) RemoveFile();
  g_running = false;
}

bool OfferRecovery() {
  char path[kFilePathSize];
  if (!RecoveryPath(path, sizeof path)) return false;
  uint8_t* data = nullptr;
  size_t size = 0;
  if (!ReadWholeFile(path, &data, &size)) return false;  // none: nothing to offer
  std::unique_ptr<uint8_t[]> owned(data);
  if (Platform().MessageBox("Check", "前回の編集内容が残っています。復元しますか？", kMbYesNo) != kIdYes) {
    RemoveRecovery();
    return false;
  }
  ScenarioReadResult result = ReadScenarioBytes(data, size, false, nullptr);
  if (result != kReadOk) {
    // The file stays: it may still be read by hand.
    Platform().MessageBox("Error", ScenarioReadMessage(result), kMbOk);
    return false;
  }
  ForgetMapAnswers();
  Screen().ReloadSkinAndIcons();
  // The recovered tables are where editing goes on from: undo does not take
  // them back to the file's.
  StartEditorHistory();
  RememberWritten(WriteScenarioBytes(nullptr));  // the file holds these tables
  return true;
}
