// BuildScreen: turns a screen table into drawn labels and boxes and real
// controls, or removes one screen's controls again; and the control registry.
#include <cstdio>
#include <cstring>

#include "base/input.h"
#include "gfx/screen.h"
#include "gfx/surface.h"
#include "gfx/text.h"
#include "platform/platform.h"
#include "platform/web_address.h"

ControlHandle EditControls[kControlSlots];
ControlHandle ButtonControls[kControlSlots];
ControlHandle ListViewControl;
ControlHandle NewsBrowserWindow;
ControlHandle SideBrowserWindow;
bool NewsPending;
bool SideBrowserPending;

namespace {

void Destroy(ControlHandle* slot) {
  if (*slot == 0) return;
  Platform().DestroyControl(*slot);
  *slot = 0;
}

void TearDown() {
  Destroy(&ListViewControl);
  if (NewsBrowserWindow != 0) Platform().ShowControl(NewsBrowserWindow, false);
  if (SideBrowserWindow != 0) Platform().ShowControl(SideBrowserWindow, false);
  for (int i = 0; i < kControlSlots; ++i) {
    Destroy(&EditControls[i]);
    Destroy(&ButtonControls[i]);
  }
  DrawShape(&BackSurface, 0, 0, 799, 599, 0x000000, kShapeFill);
}

// A slot that is still taken (a screen built on top of another with the same
// element id) gives its old control up first, so that no control is left on
// screen without a slot that a later teardown could reach.
void Store(ControlHandle* slot, ControlHandle control) {
  Destroy(slot);
  *slot = control;
}

void BuildControl(const ScreenElement& e) {
  PlatformBackend& p = Platform();
  switch (e.kind) {
    case kEditField:
    case kReadOnlyField: {
      ControlKind kind = e.kind == kEditField ? ControlKind::Edit : ControlKind::ReadOnlyEdit;
      Store(&EditControls[e.id], p.CreateControl(kind, kEditIdBase | e.id, e.x, e.y, e.w, e.h, e.text, false, true));
      break;
    }
    case kPushButton:
      Store(&ButtonControls[e.id],
            p.CreateControl(ControlKind::PushButton, kButtonIdBase | e.id, e.x, e.y, e.w, e.h, e.text, false, true));
      break;
    case kRadioButton:
      // Radio buttons 0x?0..0x?F with a zero second digit open a group;
      // 0x10..0x1F, 0x20..0x2F, ... join the group opened before them.
      Store(&ButtonControls[e.id], p.CreateControl(ControlKind::RadioButton, kButtonIdBase | e.id, e.x, e.y, e.w, e.h,
                                                   e.text, (e.id & 0xF0) == 0, false));
      break;
    default:
      break;
  }
}

void BuildListColumn(const ScreenElement& e) {
  if (ListViewControl == 0) return;
  PlatformBackend& p = Platform();
  int column = static_cast<int>(e.id);
  p.ListInsertColumn(ListViewControl, column, e.text, e.w);
  for (int row = 0; row < e.h; ++row) {
    if (column == 0)
      p.ListInsertRow(ListViewControl, row);
    else
      p.ListSetCell(ListViewControl, row, column, "");
  }
}

// The web panel of a NewsBrowser or SideBrowser record: created hidden the
// first time and told to load "<address>?ver=105"; later builds only refresh
// it, leaving it hidden where it was. The owning mode shows it once the page
// has loaded.
void BuildBrowser(const ScreenElement& e, ControlHandle* window, bool* pending) {
  PlatformBackend& p = Platform();
  char base[1000];
  bool haveAddress = FormWebAddress(e.text, base, sizeof base);
  if (*window == 0) {
    *window = p.CreateBrowser(kButtonIdBase | (e.id & 0xFFF), e.x, e.y, e.w, e.h);
    if (*window == 0) return;
    p.ShowControl(*window, false);
    if (!haveAddress) return;
    char address[1000];
    int n = std::snprintf(address, sizeof address, "%s?ver=%s", base, kWebPanelVersion);
    if (n < 0 || static_cast<size_t>(n) >= sizeof address) return;
    if (p.BrowserNavigate(*window, address)) *pending = true;
    return;
  }
  if (!haveAddress) return;
  if (p.BrowserRefresh(*window)) {
    *pending = true;
    return;
  }
  // A panel whose first load could not even start has nothing to refresh.
  char address[1000];
  int n = std::snprintf(address, sizeof address, "%s?ver=%s", base, kWebPanelVersion);
  if (n > 0 && static_cast<size_t>(n) < sizeof address && p.BrowserNavigate(*window, address)) *pending = true;
}

void BuildElement(const ScreenElement& e) {
  switch (e.kind) {
    case kLabel:
      DrawText(&BackSurface, e.text, e.x, e.y, e.colour, kTextPlain, e.a, e.b, 0, "");
      break;
    case kEditField:
    case kReadOnlyField:
    case kPushButton:
    case kRadioButton:
      if (e.id < kControlSlots) BuildControl(e);
      break;
    case kListView:
      Store(&ListViewControl,
            Platform().CreateControl(ControlKind::ListView, kListViewId, e.x, e.y, e.w, e.h, "", false, false));
      break;
    case kListColumn:
      BuildListColumn(e);
      break;
    case kNewsBrowser:
      BuildBrowser(e, &NewsBrowserWindow, &NewsPending);
      break;
    case kSideBrowser:
      BuildBrowser(e, &SideBrowserWindow, &SideBrowserPending);
      break;
    case kFrameRect:
      DrawShape(&BackSurface, e.x, e.y, e.x + e.w, e.y + e.h, e.colour, kShapeFrame);
      break;
    case kFillRect:
      DrawShape(&BackSurface, e.x, e.y, e.x + e.w, e.y + e.h, e.colour, kShapeFill);
      break;
    default:
      break;  // unknown kinds do nothing
  }
}

void RemoveElement(const ScreenElement& e) {
  switch (e.kind) {
    case kEditField:
    case kReadOnlyField:
      if (e.id < kControlSlots) Destroy(&EditControls[e.id]);
      break;
    case kPushButton:
    case kRadioButton:
      if (e.id < kControlSlots) Destroy(&ButtonControls[e.id]);
      break;
    case kListView:
      Destroy(&ListViewControl);
      break;
    default:
      break;  // drawn elements stay in BackSurface until the caller redraws
  }
}

}  // namespace

void ResetControlRegistry() {
  for (int i = 0; i < kControlSlots; ++i) {
    EditControls[i] = 0;
    ButtonControls[i] = 0;
  }
  ListViewControl = 0;
  NewsBrowserWindow = 0;
  SideBrowserWindow = 0;
  NewsPending = false;
  SideBrowserPending = false;
}

const ScreenElement kBlankScreen[1] = {
    {"", kEnd, 0, 0, 0, 0, 0, 0, 0, 0},
};

void PollWebPanel(ControlHandle panel, bool* pending) {
  if (panel == 0 || !*pending) return;
  PlatformBackend& p = Platform();
  if (p.BrowserBusy(panel)) return;  // still loading: look again on the next pass
  char title[256];
  p.BrowserTitle(panel, title, sizeof title);
  bool offline = p.BrowserOffline(panel);
  if (std::strcmp(title, "CM") == 0 && !offline) p.ShowControl(panel, true);
  *pending = false;
}

void BuildScreenTable(const ScreenElement* table, int buildMode) {
  if (buildMode == kBuildReplace) TearDown();
  PressedButton = kNone;
  const bool removing = buildMode == kBuildRemove || buildMode == kBuildRemoveQuietly;
  for (const ScreenElement* e = table;; ++e) {
    if (e->kind == kEnd) {
      if (buildMode != kBuildRemoveQuietly) PresentAll();
      return;
    }
    if (removing)
      RemoveElement(*e);
    else
      BuildElement(*e);
  }
}
