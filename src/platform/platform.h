// The platform layer: the one way the core reaches the window, its child
// controls, the clock, dialogs, the desktop shell and the web panels.
//
// Two backends implement PlatformBackend: the Qt desktop (src/platform/qt/) and
// the headless one (src/platform/headless/) used by tests, hmdtool and
// benchmarks. The core calls only the free functions below; they forward to the
// backend installed with SetPlatformBackend. Every text that crosses this
// interface is Shift-JIS (code page 932) unless it says otherwise; the backend
// converts at its edge.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/text_loss.h"

struct Surface;

// Opaque handle of a child control or web panel; 0 means none.
using ControlHandle = uint32_t;

enum class ControlKind : uint8_t {
  Edit,          // editable one-line field, Tab and hover recorded
  ReadOnlyEdit,  // read-only one-line field, not subclassed
  PushButton,    // push button, Tab and hover recorded
  RadioButton,   // auto radio button; startsGroup opens a new group
  ListView,      // the report-style list view: columns, grid lines, full-row selection
};

// Message box types and answers, as the program uses them.
enum MessageBoxType : int { kMbOk = 0, kMbOkCancel = 1, kMbYesNoCancel = 3, kMbYesNo = 4 };
enum MessageBoxAnswer : int { kIdOk = 1, kIdCancel = 2, kIdYes = 6, kIdNo = 7 };

class PlatformBackend {
 public:
  virtual ~PlatformBackend() = default;

  // ---- main window
  // Creates and shows the one top-level window with a fixed client area of
  // clientWidth x clientHeight; x = -1 / y = -1 centre it on the desktop.
  virtual bool CreateMainWindow(const char* className, const char* title, int iconId, int clientWidth, int clientHeight,
                                int x, int y) = 0;
  // Destroys the window if it still exists (a second call does nothing).
  virtual void DestroyMainWindow() = 0;
  // Handles every pending window event. Returns false once the window has been
  // closed (the quit message), true otherwise.
  virtual bool ProcessEvents() = 0;
  // Makes the inclusive rectangle of the bottom-up 24-bit surface visible in
  // the window before returning.
  virtual void Present(const Surface& back, int x1, int y1, int x2, int y2) = 0;
  virtual void SetWindowTitle(const char* title) = 0;
  virtual void GetDesktopSize(int* width, int* height) = 0;

  // ---- clock
  virtual uint32_t TickCount() = 0;
  virtual void Sleep(uint32_t ms) = 0;
  // The main loop's sleep between passes: up to ms milliseconds, ended early
  // by a window event (which is then handled). A wait of 1 ms is a plain sleep.
  virtual void WaitForEvents(uint32_t ms) { Sleep(ms); }

  // ---- dialogs and the desktop shell
  virtual int MessageBox(const char* caption, const char* text, int type) = 0;
  // A message that does not hold the program up (the desktop shows it beside
  // the window); by default a message box with OK.
  virtual void ShowNotice(const char* caption, const char* text) { MessageBox(caption, text, kMbOk); }
  // filter: pairs of display text and pattern, each NUL-terminated, ended by an
  // empty text (the Windows filter layout). The result is a path in the file
  // system's own bytes, NUL-terminated within bufferSize. acceptLabel, when
  // given, is the text of the confirming button (Shift-JIS).
  virtual bool FileDialog(bool saveStyle, const char* title, const char* filter, char* buffer, size_t bufferSize,
                          const char* acceptLabel = nullptr) = 0;
  // Opens a document path (file system bytes) or an address with the
  // desktop's default handler.
  virtual bool ShellOpen(const char* target) = 0;

  // ---- child controls
  virtual ControlHandle CreateControl(ControlKind kind, uint32_t controlId, int x, int y, int width, int height,
                                      const char* text, bool startsGroup, bool useUiFont) = 0;
  virtual void DestroyControl(ControlHandle control) = 0;
  virtual void SetControlText(ControlHandle control, const char* text) = 0;
  // Copies the text, NUL-terminated and cut at a whole character, into buffer;
  // returns its length in bytes. A character the control holds that Shift-JIS
  // has no form for (an emoji, a Korean syllable) is read as "?"; loss, when
  // given, receives the first such character, so that a caller about to store
  // typed text can refuse it instead.
  virtual size_t GetControlText(ControlHandle control, char* buffer, size_t bufferSize, TextLoss* loss) = 0;
  size_t GetControlText(ControlHandle control, char* buffer, size_t bufferSize) {
    return GetControlText(control, buffer, bufferSize, nullptr);
  }
  // The text exactly as the desktop holds it, in UTF-8 (NUL-terminated, cut at
  // a whole character), and back: for keeping what was typed into a field
  // across a rebuild of its screen, characters without a Shift-JIS form
  // included. The program never reads these bytes as text.
  virtual size_t GetControlTextUtf8(ControlHandle control, char* buffer, size_t bufferSize) = 0;
  virtual void SetControlTextUtf8(ControlHandle control, const char* utf8) = 0;
  // Puts text into an edit field at its caret, in place of any selected
  // text; by default (a backend without a caret) at the end.
  virtual void InsertControlText(ControlHandle control, const char* text) {
    char buffer[1024];
    size_t n = GetControlText(control, buffer, sizeof buffer);
    std::string joined(buffer, n);
    joined += text;
    SetControlText(control, joined.c_str());
  }
  virtual void EnableControl(ControlHandle control, bool enabled) = 0;
  virtual void ShowControl(ControlHandle control, bool visible) = 0;
  virtual void FocusControl(ControlHandle control) = 0;
  // The edit field's own undo (or redo) of what the user typed in it since
  // the program last set its text. Returns false when it has nothing to undo
  // (or redo); a change of the text is recorded as the user's edit.
  virtual bool UndoInControl(ControlHandle control, bool redo) {
    (void)control;
    (void)redo;
    return false;
  }
  virtual void SetControlCheck(ControlHandle control, bool checked) = 0;
  virtual bool GetControlCheck(ControlHandle control) = 0;
  // List view: column insertion, rows and cells.
  virtual void ListInsertColumn(ControlHandle list, int column, const char* title, int width) = 0;
  virtual void ListInsertRow(ControlHandle list, int row) = 0;
  virtual void ListSetCell(ControlHandle list, int row, int column, const char* text) = 0;
  virtual void ListSelectRow(ControlHandle list, int row) = 0;

  // ---- web panels: created hidden in their rectangle; shown with ShowControl
  // and released with DestroyControl.
  virtual ControlHandle CreateBrowser(uint32_t controlId, int x, int y, int width, int height) = 0;
  // Loads the address without history and without the cache.
  virtual bool BrowserNavigate(ControlHandle browser, const char* url) = 0;
  virtual bool BrowserRefresh(ControlHandle browser) = 0;
  virtual bool BrowserBusy(ControlHandle browser) = 0;
  virtual bool BrowserOffline(ControlHandle browser) = 0;
  // Title of the loaded page (Shift-JIS), empty while none has loaded.
  virtual size_t BrowserTitle(ControlHandle browser, char* buffer, size_t bufferSize) = 0;
};

// Installs the backend every call below goes to (not owned). Returns the previous one.
PlatformBackend* SetPlatformBackend(PlatformBackend* backend);
PlatformBackend& Platform();

// The millisecond tick count and sleep of the installed backend.
// True while a backend is installed (code run without one, as some tests do, checks first).
bool PlatformInstalled();
uint32_t GetTickCount();
void SleepMs(uint32_t ms);
