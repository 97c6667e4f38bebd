// The Qt desktop backend: the main window showing BackSurface, real child
// controls, dialogs and the desktop shell.
#pragma once

#include <QPointer>
#include <QWidget>
#include <map>

#include "platform/platform.h"

// Holds the state that ties the core's integer handles to live Qt widgets. Creation methods enter
// a widget in controls_ and return its handle; the other control methods look it up again, and a
// handle that leads nowhere is ignored or gives a default answer. The window is the Qt parent of
// the controls, so it is created before them and destroyed after them.
class QButtonGroup;
class QtMainWindow;

class QtBackend : public PlatformBackend {
 public:
  QtBackend();
  ~QtBackend() override;

  bool CreateMainWindow(const char* className, const char* title, int iconId, int clientWidth, int clientHeight, int x,
                        int y) override;
  void DestroyMainWindow() override;
  bool ProcessEvents() override;
  void Present(const Surface& back, int x1, int y1, int x2, int y2) override;
  void SetWindowTitle(const char* title) override;
  void GetDesktopSize(int* width, int* height) override;
  uint32_t TickCount() override;
  void Sleep(uint32_t ms) override;
  void WaitForEvents(uint32_t ms) override;
  int MessageBox(const char* caption, const char* text, int type) override;
  void ShowNotice(const char* caption, const char* text) override;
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
  void InsertControlText(ControlHandle control, const char* text) override;
  void EnableControl(ControlHandle control, bool enabled) override;
  void ShowControl(ControlHandle control, bool visible) override;
  void FocusControl(ControlHandle control) override;
  bool UndoInControl(ControlHandle control, bool redo) override;
  void SetControlCheck(ControlHandle control, bool checked) override;
  bool GetControlCheck(ControlHandle control) override;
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

  // For tests and tools: the window and the widget of a control.
  QWidget* Window() const;
  // Null for a handle that is unknown or whose widget is gone. The backend keeps ownership, so the
  // caller must not delete the result.
  QWidget* Widget(ControlHandle control) const;

  // The window's size: the screen shown at 1, 1.5 or 2 times, controls and
  // their fonts with it; every position the window reports is mapped back to
  // the screen's own pixels. F11 steps to the next size that fits.
  void SetWindowScale(double scale);
  double WindowScale() const { return scale_; }
  void StepWindowScale();

 private:
  QString ControlText(ControlHandle control) const;
  void ApplyScale(QWidget* widget) const;
  QRect ScaledRect(const QRect& screenRect) const;

  QPointer<QtMainWindow> window_;
  bool quit_ = false;
  bool waitedForEvents_ = false;  // the pass's events began in WaitForEvents
  std::map<ControlHandle, QPointer<QWidget>> controls_;
  QButtonGroup* currentGroup_ = nullptr;
  ControlHandle nextHandle_ = 1;
  double scale_ = 1;
};

// The window sizes: the screen at 1, 1.5 and 2 times.
inline constexpr double kWindowScales[] = {1, 1.5, 2};
// Whether the screen at scale, with a window frame, fits an available area
// of availableWidth x availableHeight (device-independent pixels).
bool WindowScaleFits(double scale, int screenWidth, int screenHeight, int availableWidth, int availableHeight);
// The largest window scale that fits (1 when none does).
double LargestFittingScale(int screenWidth, int screenHeight, int availableWidth, int availableHeight);
// The scale F11 steps to: the next larger one that fits, after the largest back to 1.
double NextWindowScale(double current, int screenWidth, int screenHeight, int availableWidth, int availableHeight);

// Installs the Japanese translations of the standard dialog buttons when the
// user's locale asks for them.
void InstallQtTranslations();
