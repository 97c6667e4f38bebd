// The headless backend: records instead of a display.
#include "platform/headless/headless.h"

#include <cstring>
#include <memory>

#include "base/input.h"
#include "platform/sound.h"
#include "platform/surface.h"
#include "platform/text_convert.h"

namespace {

// Records what the program asks of its platform and plays back scripted answers, so the interface
// runs with no display. Program calls keep the window, controls and browsers as plain records in
// maps keyed by handle, while the user-side methods look a control up by its id, change its state
// and pass the event to the Record functions. Apart from those calls and the backend registration,
// state lives in the HeadlessBackend object held here. A main window must be open before a control
// or browser can be created, and closing it drops them and makes ProcessEvents return false.
std::unique_ptr<HeadlessBackend> g_headless;

// Copies as many whole Shift-JIS characters as fit, ends them with NUL and returns the byte count
// without the NUL. With bufferSize 3 and a one-byte character followed by a two-byte one, n is 2,
// the second character would end at 3, and so only 1 byte is copied. A bufferSize of 0 writes
// nothing, not even the NUL.
size_t CopyOut(const std::string& s, char* buffer, size_t bufferSize) {
  if (bufferSize == 0) return 0;
  size_t n = s.size() < bufferSize - 1 ? s.size() : bufferSize - 1;
  // Never end on a lone lead byte.
  size_t whole = 0;
  for (size_t i = 0; i < n;) {
    auto c = static_cast<unsigned char>(s[i]);
    // Lead bytes of two-byte characters lie in 0x81-0x9F and 0xE0-0xFC; the gap between them holds
    // the one-byte katakana.
    size_t len = ((c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC)) ? 2 : 1;
    if (i + len > n) break;
    i += len;
    whole = i;
  }
  std::memcpy(buffer, s.data(), whole);
  buffer[whole] = '\0';
  return whole;
}

}  // namespace

HeadlessBackend& UseHeadlessPlatform() {
  // A run without a display makes no sound either: no audio device is opened
  // and the mix is rendered only when a test pulls it (the sound library's AudioRender).
  SetSoundOffline(true);
  auto fresh = std::make_unique<HeadlessBackend>();
  SetPlatformBackend(fresh.get());
  g_headless = std::move(fresh);
  return *g_headless;
}

// Resets the window state and starts from an all-zero picture. A coordinate of -1 centres the
// window on that axis: width 640 on a 1920 desktop gives x = (1920 - 640) / 2 = 640.
bool HeadlessBackend::CreateMainWindow(const char* className, const char* title, int iconId, int width, int height,
                                       int x, int y) {
  windowClass = className;
  windowTitle = title;
  windowIcon = iconId;
  clientWidth = width;
  clientHeight = height;
  windowX = x == -1 ? (desktopWidth - width) / 2 : x;
  windowY = y == -1 ? (desktopHeight - height) / 2 : y;
  windowOpen = true;
  quitPosted = false;
  // Each row of 24-bit pixels is padded to a multiple of 4 bytes: width 5 needs 15 bytes and gets
  // (151 / 32) * 4 = 16. Present relies on this layout matching the stride of the surface it
  // copies from.
  shownPixels.assign(static_cast<size_t>(((width * 24 + 31) / 32) * 4) * static_cast<size_t>(height), 0);
  return true;
}

// The early return keeps a second call from posting another quit after quitPosted has been
// cleared.
void HeadlessBackend::DestroyMainWindow() {
  if (!windowOpen) return;
  windowOpen = false;
  controls.clear();
  browsers.clear();
  quitPosted = true;
}

bool HeadlessBackend::ProcessEvents() {
  // A held-back release takes effect at the start of the pass after the one
  // whose step saw the press.
  if (releaseHeld_) {
    if (releaseSeen_) {
      RecordLeftUp();
      releaseHeld_ = false;
    } else {
      releaseSeen_ = true;
    }
  }
  return !quitPosted;
}

// Logs the rectangle as it was passed, before clipping, and even when nothing can be copied. Both
// corners are inclusive, hence the + 1 in the copied width.
void HeadlessBackend::Present(const Surface& back, int x1, int y1, int x2, int y2) {
  ++presentCount;
  presents.push_back({x1, y1, x2, y2});
  if (!windowOpen || back.pixels == nullptr) return;
  if (x1 < 0) x1 = 0;
  if (y1 < 0) y1 = 0;
  if (x2 >= clientWidth) x2 = clientWidth - 1;
  if (y2 >= clientHeight) y2 = clientHeight - 1;
  // One offset serves both buffers below, so the surface must have exactly the window's size. A
  // rectangle that clipping has emptied also stops here.
  if (back.width != clientWidth || back.height != clientHeight || x1 > x2 || y1 > y2) return;
  for (int y = y1; y <= y2; ++y) {
    // Rows are stored bottom-up: with height 480, screen row 0 is stored row 479.
    size_t offset = static_cast<size_t>(back.height - y - 1) * back.stride + static_cast<size_t>(x1) * 3;
    std::memcpy(shownPixels.data() + offset, back.pixels + offset, static_cast<size_t>(x2 - x1 + 1) * 3);
  }
}

void HeadlessBackend::SetWindowTitle(const char* title) { windowTitle = title; }

void HeadlessBackend::GetDesktopSize(int* width, int* height) {
  *width = desktopWidth;
  *height = desktopHeight;
}

int HeadlessBackend::MessageBox(const char* caption, const char* text, int type) {
  messageBoxes.push_back({caption, text, type});
  if (onMessageBox) onMessageBox(messageBoxes.back());
  if (!messageBoxAnswers.empty()) {
    int answer = messageBoxAnswers.front();
    messageBoxAnswers.pop_front();
    return answer;
  }
  return type == kMbYesNo || type == kMbYesNoCancel ? kIdYes : kIdOk;
}

bool HeadlessBackend::FileDialog(bool saveStyle, const char* title, const char* filter, char* buffer, size_t bufferSize,
                                 const char* acceptLabel) {
  // The filter is a list of NUL-terminated strings ended by an empty one.
  std::string f;
  for (const char* p = filter; p != nullptr && *p != '\0'; p += std::strlen(p) + 1) {
    f.append(p);
    f.push_back('\n');
  }
  fileDialogs.push_back({saveStyle, title, f, acceptLabel != nullptr ? acceptLabel : ""});
  if (bufferSize > 0) buffer[0] = '\0';
  if (fileDialogAnswers.empty()) return false;
  std::string answer = fileDialogAnswers.front();
  fileDialogAnswers.pop_front();
  if (answer.empty() || answer.size() >= bufferSize) return false;
  std::memcpy(buffer, answer.c_str(), answer.size() + 1);
  return true;
}

bool HeadlessBackend::ShellOpen(const char* target) {
  shellOpened.emplace_back(target);
  return true;
}

// Returns 0, which is no valid handle since numbering starts at 1, when no window is open.
ControlHandle HeadlessBackend::CreateControl(ControlKind kind, uint32_t controlId, int x, int y, int width, int height,
                                             const char* text, bool startsGroup, bool useUiFont) {
  if (!windowOpen) return 0;
  HeadlessControl c{kind, controlId, x, y, width, height, text != nullptr ? text : ""};
  c.startsGroup = startsGroup;
  c.useUiFont = useUiFont;
  if (kind == ControlKind::RadioButton) {
    // A radio button joins the latest group unless it starts one. Three buttons with startsGroup
    // true, false, true get groups 1, 1, 2. The very first one opens group 1 even without the
    // flag, because 0 means no group.
    if (startsGroup || nextGroup_ == 0) ++nextGroup_;
    c.group = nextGroup_;
  }
  ControlHandle h = nextHandle_++;
  controls.emplace(h, std::move(c));
  return h;
}

// Controls and browsers draw handles from the same counter, so a handle is in at most one map and
// erasing from both is harmless. Unknown handles are ignored.
void HeadlessBackend::DestroyControl(ControlHandle control) {
  if (focused == control) focused = 0;
  controls.erase(control);
  browsers.erase(control);
}

// The pointer stays valid while other controls come and go, since map nodes do not move; it ends
// when this control is erased.
HeadlessControl* HeadlessBackend::Control(ControlHandle h) {
  auto it = controls.find(h);
  return it == controls.end() ? nullptr : &it->second;
}

HeadlessBrowser* HeadlessBackend::Browser(ControlHandle h) {
  auto it = browsers.find(h);
  return it == browsers.end() ? nullptr : &it->second;
}

// Scans in handle order, so if two controls share an id the one created first is found.
HeadlessControl* HeadlessBackend::FindControl(uint32_t controlId) {
  for (auto& [h, c] : controls) {
    if (c.controlId == controlId) return &c;
  }
  return nullptr;
}

void HeadlessBackend::SetControlText(ControlHandle control, const char* text) {
  // Text set by the program is not an edit by the user: nothing is recorded,
  // and the field's own undo starts afresh.
  if (HeadlessControl* c = Control(control)) {
    c->text = text;
    c->typedUtf8.clear();
    c->typedUndo.clear();
    c->typedRedo.clear();
  }
}

size_t HeadlessBackend::GetControlText(ControlHandle control, char* buffer, size_t bufferSize, TextLoss* loss) {
  HeadlessControl* c = Control(control);
  if (loss != nullptr) {
    *loss = TextLoss{};
    if (c != nullptr && !c->typedUtf8.empty()) Utf8ToSjis(c->typedUtf8, loss);
  }
  return CopyOut(c != nullptr ? c->text : std::string(), buffer, bufferSize);
}

size_t HeadlessBackend::GetControlTextUtf8(ControlHandle control, char* buffer, size_t bufferSize) {
  if (bufferSize == 0) return 0;
  HeadlessControl* c = Control(control);
  std::string utf8 = c == nullptr ? std::string() : !c->typedUtf8.empty() ? c->typedUtf8 : SjisToUtf8(c->text);
  size_t n = Utf8WholePrefix(utf8, bufferSize - 1);
  std::memcpy(buffer, utf8.data(), n);
  buffer[n] = '\0';
  return n;
}

void HeadlessBackend::SetControlTextUtf8(ControlHandle control, const char* utf8) {
  if (HeadlessControl* c = Control(control)) {
    c->typedUtf8 = utf8 != nullptr ? utf8 : "";
    c->text = Utf8ToSjis(c->typedUtf8);
    c->typedUndo.clear();  // set by the program, as SetControlText
    c->typedRedo.clear();
  }
}

void HeadlessBackend::InsertControlText(ControlHandle control, const char* text) {
  HeadlessControl* c = Control(control);
  if (c == nullptr || text == nullptr) return;
  if (!c->typedUtf8.empty()) {
    c->typedUtf8 += SjisToUtf8(text);
    c->text = Utf8ToSjis(c->typedUtf8);
  } else {
    c->text += text;
  }
}

void HeadlessBackend::EnableControl(ControlHandle control, bool enabled) {
  if (HeadlessControl* c = Control(control)) c->enabled = enabled;
}

void HeadlessBackend::ShowControl(ControlHandle control, bool visible) {
  if (HeadlessControl* c = Control(control)) c->visible = visible;
  if (HeadlessBrowser* b = Browser(control)) b->visible = visible;
}

// Browser handles are ignored here, as only the control map is consulted.
void HeadlessBackend::FocusControl(ControlHandle control) {
  if (Control(control) != nullptr) focused = control;
}

void HeadlessBackend::SetControlCheck(ControlHandle control, bool checked) {
  HeadlessControl* c = Control(control);
  if (c == nullptr) return;
  // Checking a radio button unchecks the others of its group, as the
  // desktop's exclusive groups do.
  if (checked && c->kind == ControlKind::RadioButton) {
    for (auto& [h, other] : controls) {
      if (other.kind == ControlKind::RadioButton && other.group == c->group) other.checked = false;
    }
  }
  c->checked = checked;
}

bool HeadlessBackend::GetControlCheck(ControlHandle control) {
  HeadlessControl* c = Control(control);
  return c != nullptr && c->checked;
}

// Inserts the title, the width and an empty cell in each existing row at the same index, so that
// cells stay under their titles. A column past the end is appended: column 5 in a list of two goes
// to index 2.
void HeadlessBackend::ListInsertColumn(ControlHandle list, int column, const char* title, int width) {
  HeadlessControl* c = Control(list);
  if (c == nullptr || c->kind != ControlKind::ListView || column < 0) return;
  size_t at =
      static_cast<size_t>(column) < c->columnTitles.size() ? static_cast<size_t>(column) : c->columnTitles.size();
  c->columnTitles.insert(c->columnTitles.begin() + static_cast<long>(at), title);
  c->columnWidths.insert(c->columnWidths.begin() + static_cast<long>(at), width);
  for (auto& row : c->cells) row.insert(row.begin() + static_cast<long>(at < row.size() ? at : row.size()), "");
}

// The new row starts with one empty cell per column. A row number past the end appends.
void HeadlessBackend::ListInsertRow(ControlHandle list, int row) {
  HeadlessControl* c = Control(list);
  if (c == nullptr || c->kind != ControlKind::ListView || row < 0) return;
  size_t at = static_cast<size_t>(row) < c->cells.size() ? static_cast<size_t>(row) : c->cells.size();
  c->cells.insert(c->cells.begin() + static_cast<long>(at), std::vector<std::string>(c->columnTitles.size()));
}

// A row must already exist, but it grows to reach the column asked for. Controls of other kinds
// have no rows and drop out at the range check.
void HeadlessBackend::ListSetCell(ControlHandle list, int row, int column, const char* text) {
  HeadlessControl* c = Control(list);
  if (c == nullptr || row < 0 || column < 0 || static_cast<size_t>(row) >= c->cells.size()) return;
  auto& cells = c->cells[static_cast<size_t>(row)];
  if (static_cast<size_t>(column) >= cells.size()) cells.resize(static_cast<size_t>(column) + 1);
  cells[static_cast<size_t>(column)] = text;
}

namespace {

// Scrolls the list so that row is shown.
void ShowListRow(HeadlessControl* c, int row) {
  int visible = VisibleListRows(*c);
  if (row < c->topRow) c->topRow = row;
  if (row >= c->topRow + visible) c->topRow = row - visible + 1;
  if (c->topRow < 0) c->topRow = 0;
}

}  // namespace

int VisibleListRows(const HeadlessControl& list) {
  int rows = (list.height - 20) / 18;  // below the column titles
  return rows > 0 ? rows : 1;
}

void HeadlessBackend::ListSelectRow(ControlHandle list, int row) {
  HeadlessControl* c = Control(list);
  if (c == nullptr) return;
  if (row < 0 || static_cast<size_t>(row) >= c->cells.size()) {
    c->selectedRow = -1;
    return;
  }
  c->selectedRow = row;
  ShowListRow(c, row);
}

// A new browser stays hidden until ShowControl is called with its handle.
ControlHandle HeadlessBackend::CreateBrowser(uint32_t controlId, int x, int y, int width, int height) {
  if (!windowOpen) return 0;
  ControlHandle h = nextHandle_++;
  browsers.emplace(h, HeadlessBrowser{controlId, x, y, width, height});
  return h;
}

bool HeadlessBackend::BrowserNavigate(ControlHandle browser, const char* url) {
  HeadlessBrowser* b = Browser(browser);
  if (b == nullptr) return false;
  b->url = url;
  ++b->navigations;
  return true;
}

bool HeadlessBackend::BrowserRefresh(ControlHandle browser) {
  HeadlessBrowser* b = Browser(browser);
  if (b == nullptr) return false;
  ++b->refreshes;
  return true;
}

bool HeadlessBackend::BrowserBusy(ControlHandle browser) {
  HeadlessBrowser* b = Browser(browser);
  return b != nullptr && b->busy;
}

// A missing browser counts as offline, whereas BrowserBusy reports it as not busy.
bool HeadlessBackend::BrowserOffline(ControlHandle browser) {
  HeadlessBrowser* b = Browser(browser);
  return b == nullptr || b->offline;
}

size_t HeadlessBackend::BrowserTitle(ControlHandle browser, char* buffer, size_t bufferSize) {
  HeadlessBrowser* b = Browser(browser);
  return CopyOut(b != nullptr ? b->title : std::string(), buffer, bufferSize);
}

// ---- what a user does

void HeadlessBackend::MouseMove(int x, int y) { RecordMouseMove(x, y); }
void HeadlessBackend::MouseDown(int x, int y) {
  releaseHeld_ = false;
  RecordMouseMove(x, y);
  RecordLeftDown(x, y, TickCount());
}
void HeadlessBackend::MouseUp(int x, int y) {
  releaseHeld_ = false;
  RecordMouseMove(x, y);
  RecordLeftUp();
}
void HeadlessBackend::PressPauseKey() { RecordPauseKey(); }
void HeadlessBackend::Click(int x, int y) {
  MouseDown(x, y);
  releaseHeld_ = true;
  releaseSeen_ = false;
}
void HeadlessBackend::DoubleClickAt(int x, int y) {
  MouseDown(x, y);
  MouseUp(x, y);
  RecordMouseMove(x, y);
  RecordLeftDoubleClick(x, y, TickCount());
  releaseHeld_ = true;
  releaseSeen_ = false;
}
void HeadlessBackend::RightClick(int x, int y) {
  RecordMouseMove(x, y);
  RecordRightDown(TickCount());
}

// The result tells whether the control exists, not whether it reacted: a disabled or hidden one
// still gives true.
bool HeadlessBackend::ClickControl(uint32_t controlId) {
  HeadlessControl* c = FindControl(controlId);
  if (c == nullptr) return false;
  if (!c->enabled || !c->visible) return true;
  if (c->kind == ControlKind::RadioButton) {
    // Clearing the whole group, this button included, before setting the clicked one leaves
    // exactly one checked.
    for (auto& [h, other] : controls) {
      if (other.kind == ControlKind::RadioButton && other.group == c->group) other.checked = false;
    }
    c->checked = true;
  }
  // The command goes out after the check marks have changed. Clicks on other kinds record nothing.
  if (c->kind == ControlKind::PushButton || c->kind == ControlKind::RadioButton) RecordCommand(controlId, 0);
  return true;
}

bool HeadlessBackend::TypeInto(uint32_t controlId, const std::string& text) {
  HeadlessControl* c = FindControl(controlId);
  if (c == nullptr || c->kind != ControlKind::Edit || !c->enabled) return false;
  RecordCommand(controlId, kNotifyEditUpdate);
  c->typedUndo.push_back(c->text);
  c->typedRedo.clear();
  c->text = text;
  c->typedUtf8.clear();
  RecordCommand(controlId, kNotifyEditChange);
  return true;
}

bool HeadlessBackend::TypeUtf8Into(uint32_t controlId, const std::string& utf8) {
  HeadlessControl* c = FindControl(controlId);
  if (c == nullptr || c->kind != ControlKind::Edit || !c->enabled) return false;
  RecordCommand(controlId, kNotifyEditUpdate);
  c->typedUndo.push_back(c->text);
  c->typedRedo.clear();
  c->typedUtf8 = utf8;
  c->text = Utf8ToSjis(utf8);
  RecordCommand(controlId, kNotifyEditChange);
  return true;
}

bool HeadlessBackend::UndoInControl(ControlHandle control, bool redo) {
  HeadlessControl* c = Control(control);
  if (c == nullptr || c->kind != ControlKind::Edit) return false;
  std::vector<std::string>& from = redo ? c->typedRedo : c->typedUndo;
  std::vector<std::string>& to = redo ? c->typedUndo : c->typedRedo;
  if (from.empty()) return false;
  to.push_back(c->text);
  c->text = from.back();
  c->typedUtf8.clear();  // the steps are kept as the program reads them (Shift-JIS)
  from.pop_back();
  RecordCommand(c->controlId, kNotifyEditUpdate);
  return true;
}

bool HeadlessBackend::PressUndoKey(uint32_t controlId) {
  if (controlId != 0 && FindControl(controlId) == nullptr) return false;
  RecordHistoryKey(false, controlId);
  return true;
}

bool HeadlessBackend::PressRedoKey(uint32_t controlId) {
  if (controlId != 0 && FindControl(controlId) == nullptr) return false;
  RecordHistoryKey(true, controlId);
  return true;
}

bool HeadlessBackend::PressTab(uint32_t controlId) {
  HeadlessControl* c = FindControl(controlId);
  if (c == nullptr) return false;
  // Only the subclassed controls (edit fields and buttons) see Tab; it never
  // reaches the control and never moves the focus by itself.
  if (c->kind == ControlKind::Edit || c->kind == ControlKind::PushButton || c->kind == ControlKind::RadioButton)
    RecordControlTab(controlId);
  return true;
}

bool HeadlessBackend::ClickListRow(int row) {
  for (auto& [h, c] : controls) {
    if (c.kind != ControlKind::ListView) continue;
    if (!c.enabled || !c.visible) return true;
    // A click gives the list the focus, as on the desktop.
    focused = h;
    if (row >= 0 && static_cast<size_t>(row) < c.cells.size()) {
      c.selectedRow = row;
      ShowListRow(&c, row);
      RecordListClick(row);
    }
    return true;
  }
  return false;
}

bool HeadlessBackend::ListKey(ListKeyCode key) {
  for (auto& [h, c] : controls) {
    if (c.kind != ControlKind::ListView) continue;
    int rows = static_cast<int>(c.cells.size());
    if (rows == 0 || !c.enabled || !c.visible) return true;
    focused = h;
    int page = VisibleListRows(c);
    int row = c.selectedRow;
    switch (key) {
      case kListUp:
        row = row < 0 ? 0 : row - 1;
        break;
      case kListDown:
        row = row < 0 ? 0 : row + 1;
        break;
      case kListPageUp:
        row = row < 0 ? 0 : row - page;
        break;
      case kListPageDown:
        row = row < 0 ? 0 : row + page;
        break;
      case kListHome:
        row = 0;
        break;
      case kListEnd:
        row = rows - 1;
        break;
    }
    if (row < 0) row = 0;
    if (row >= rows) row = rows - 1;
    bool moved = row != c.selectedRow;
    c.selectedRow = row;
    ShowListRow(&c, row);
    if (moved) RecordListKey(row);
    return true;
  }
  return false;
}

bool HeadlessBackend::ScrollList(int rows) {
  for (auto& [h, c] : controls) {
    if (c.kind != ControlKind::ListView) continue;
    int last = static_cast<int>(c.cells.size()) - VisibleListRows(c);
    c.topRow += rows;
    if (c.topRow > last) c.topRow = last;
    if (c.topRow < 0) c.topRow = 0;
    return true;
  }
  return false;
}

void HeadlessBackend::HoverControl(uint32_t controlId) {
  HeadlessControl* c = FindControl(controlId);
  if (c != nullptr &&
      (c->kind == ControlKind::Edit || c->kind == ControlKind::PushButton || c->kind == ControlKind::RadioButton))
    RecordControlHover(controlId);
}

void HeadlessBackend::CloseWindow() { DestroyMainWindow(); }
