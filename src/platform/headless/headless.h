// The headless backend: the whole platform interface without a display.
// A virtual millisecond clock (advanced by Sleep and by tests), controls kept
// as plain records, dialogs and message boxes answered from a script, and
// presents counted with their rectangles, and no audio device (the mix is
// rendered only when a test pulls it). Tests, hmdtool and benchmarks use it.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/platform.h"

struct HeadlessRect {
  int x1, y1, x2, y2;
};

struct HeadlessControl {
  ControlKind kind;
  uint32_t controlId;
  int x, y, width, height;
  std::string text;  // Shift-JIS
  // What the user typed, in UTF-8, when it came through TypeUtf8Into or
  // SetControlTextUtf8 (it may hold characters that text shows as "?");
  // empty otherwise.
  std::string typedUtf8;
  bool startsGroup = false;
  bool useUiFont = false;
  bool enabled = true;
  bool visible = true;
  bool checked = false;
  int group = 0;  // radio group number (radio buttons only)
  // Edit fields: the texts before each of the user's typings since the
  // program last set the text, and those undone, for the field's own undo.
  std::vector<std::string> typedUndo, typedRedo;
  // List view: column titles and widths, and the cells [row][column].
  std::vector<std::string> columnTitles;
  std::vector<int> columnWidths;
  std::vector<std::vector<std::string>> cells;
  int selectedRow = -1;
  int topRow = 0;  // first row shown; the list shows VisibleListRows rows
};

struct HeadlessBrowser {
  uint32_t controlId;
  int x, y, width, height;
  bool visible = false;
  std::string url;  // last address asked for
  int navigations = 0;
  int refreshes = 0;
  bool busy = false;
  bool offline = false;
  std::string title;  // Shift-JIS
};

struct HeadlessMessageBox {
  std::string caption, text;  // Shift-JIS
  int type;
};

struct HeadlessFileDialog {
  bool saveStyle;
  std::string title, filter;
  std::string acceptLabel;  // Shift-JIS; empty: the dialog's own
};

class HeadlessBackend : public PlatformBackend {
 public:
  // ---- PlatformBackend
  bool CreateMainWindow(const char* className, const char* title, int iconId, int clientWidth, int clientHeight, int x,
                        int y) override;
  void DestroyMainWindow() override;
  bool ProcessEvents() override;
  void Present(const Surface& back, int x1, int y1, int x2, int y2) override;
  void SetWindowTitle(const char* title) override;
  void GetDesktopSize(int* width, int* height) override;
  uint32_t TickCount() override { return clock; }
  void Sleep(uint32_t ms) override { clock += ms; }
  // A pass of the main loop is one millisecond of the virtual clock, as the
  // tests count on, unless idleJumps is set: then the clock goes on by the
  // whole wait the loop asked for, as a real sleep until the deadline would.
  void WaitForEvents(uint32_t ms) override {
    if (idleJumps) waits.push_back(ms);
    clock += idleJumps ? ms : 1;
  }
  int MessageBox(const char* caption, const char* text, int type) override;
  bool FileDialog(bool saveStyle, const char* title, const char* filter, char* buffer, size_t bufferSize,
                  const char* acceptLabel = nullptr) override;
  bool ShellOpen(const char* target) override;
  ControlHandle CreateControl(ControlKind kind, uint32_t controlId, int x, int y, int width, int height,
                              const char* text, bool startsGroup, bool useUiFont) override;
  void DestroyControl(ControlHandle control) override;
  void SetControlText(ControlHandle control, const char* text) override;
  using PlatformBackend::GetControlText;
  size_t GetControlText(ControlHandle control, char* buffer, size_t bufferSize, TextLoss* loss) override;
  size_t GetControlTextUtf8(ControlHandle control, char* buffer, size_t bufferSize) override;
  void SetControlTextUtf8(ControlHandle control, const char* utf8) override;
  // At the end (a record has no caret), keeping what the user typed as typed.
  void InsertControlText(ControlHandle control, const char* text) override;
  void EnableControl(ControlHandle control, bool enabled) override;
  void ShowControl(ControlHandle control, bool visible) override;
  void FocusControl(ControlHandle control) override;
  void SetControlCheck(ControlHandle control, bool checked) override;
  bool GetControlCheck(ControlHandle control) override;
  bool UndoInControl(ControlHandle control, bool redo) override;
  void ListInsertColumn(ControlHandle list, int column, const char* title, int width) override;
  void ListInsertRow(ControlHandle list, int row) override;
  void ListSetCell(ControlHandle list, int row, int column, const char* text) override;
  void ListSelectRow(ControlHandle list, int row) override;
  ControlHandle CreateBrowser(uint32_t controlId, int x, int y, int width, int height) override;
  bool BrowserNavigate(ControlHandle browser, const char* url) override;
  bool BrowserRefresh(ControlHandle browser) override;
  bool BrowserBusy(ControlHandle browser) override;
  bool BrowserOffline(ControlHandle browser) override;
  size_t BrowserTitle(ControlHandle browser, char* buffer, size_t bufferSize) override;

  // ---- what a user does (each is recorded as the window would report it)
  void MouseMove(int x, int y);
  void MouseDown(int x, int y);
  void MouseUp(int x, int y);
  // A press and its release at once, as a quick hand gives them: like the
  // window, the release is held back until one pass has seen the press, so
  // the click is one click for the next mode step.
  void Click(int x, int y);
  void DoubleClickAt(int x, int y);  // press, release, press with the double-click flag, release (held back)
  void RightClick(int x, int y);
  void PressPauseKey();  // Space or Escape on the drawn screen
  // Clicks the button or radio button with that full control id (0x3000 | n).
  // A disabled or hidden control does not react. Returns false when none exists.
  bool ClickControl(uint32_t controlId);
  // The user replaces the text of an edit field (text in Shift-JIS).
  bool TypeInto(uint32_t controlId, const std::string& text);
  // The same with the desktop's UTF-8, as an input method delivers it; it may
  // hold characters that Shift-JIS has no form for.
  bool TypeUtf8Into(uint32_t controlId, const std::string& utf8);
  // Tab typed while the control has the focus.
  bool PressTab(uint32_t controlId);
  // Ctrl+Z (undo) or Ctrl+Y (redo) typed while the control with that full id
  // has the focus; 0: on the drawn screen. False when no such control exists.
  bool PressUndoKey(uint32_t controlId = 0);
  bool PressRedoKey(uint32_t controlId = 0);
  // A click on the list view at row (a row past the last one hits nothing).
  bool ClickListRow(int row);
  // A key typed in the list view: the selection moves (and the list scrolls
  // to show it) as the desktop's list does.
  enum ListKeyCode { kListUp, kListDown, kListPageUp, kListPageDown, kListHome, kListEnd };
  bool ListKey(ListKeyCode key);
  // The mouse wheel or the scroll bar over the list: rows > 0 scrolls down.
  bool ScrollList(int rows);
  void HoverControl(uint32_t controlId);
  // The user closes the window with its close box.
  void CloseWindow();

  // ---- inspection
  HeadlessControl* FindControl(uint32_t controlId);  // the live control with that full id
  HeadlessControl* Control(ControlHandle h);
  HeadlessBrowser* Browser(ControlHandle h);
  size_t ControlCount() const { return controls.size(); }
  ControlHandle focused = 0;

  // ---- state open to tests
  uint32_t clock = 0;
  bool idleJumps = false;
  std::vector<uint32_t> waits;  // the loop's waits, recorded while idleJumps is set
  bool windowOpen = false;
  bool quitPosted = false;
  // A release of Click or DoubleClickAt waiting for a pass to see its press.
  bool releaseHeld_ = false;
  bool releaseSeen_ = false;
  std::string windowClass, windowTitle;  // title in Shift-JIS
  int windowIcon = 0;
  int windowX = 0, windowY = 0, clientWidth = 0, clientHeight = 0;
  int desktopWidth = 1920, desktopHeight = 1080;
  int presentCount = 0;
  std::vector<HeadlessRect> presents;
  std::vector<uint8_t> shownPixels;  // the window's picture after the last present, bottom-up BGR like BackSurface
  std::vector<HeadlessMessageBox> messageBoxes;
  std::deque<int> messageBoxAnswers;  // answers to the next boxes; when empty: OK / Yes
  // Called while a box is up, before it is answered: what the window shows behind it.
  std::function<void(const HeadlessMessageBox&)> onMessageBox;
  std::vector<HeadlessFileDialog> fileDialogs;
  std::deque<std::string> fileDialogAnswers;  // chosen paths; an empty string cancels; none left: cancel
  std::vector<std::string> shellOpened;
  std::map<ControlHandle, HeadlessControl> controls;
  std::map<ControlHandle, HeadlessBrowser> browsers;

 private:
  ControlHandle nextHandle_ = 1;
  int nextGroup_ = 0;
};

// Installs a fresh headless backend (clock 0, no window, no controls) and
// returns it. It lives until the next call.
HeadlessBackend& UseHeadlessPlatform();

// Rows a list view of that height shows below its header (18-pixel rows).
int VisibleListRows(const HeadlessControl& list);
