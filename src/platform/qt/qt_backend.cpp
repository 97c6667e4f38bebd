// The Qt desktop backend. It shows BackSurface as it is (bottom-up BGR rows
// painted through a flipping transform, no conversion) and records what the
// user does into the input globals; it never acts on input itself.
#include "platform/qt/qt_backend.h"

#include <malloc.h>

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QImage>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QPalette>
#include <QPixmapCache>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShortcut>
#include <QTableWidget>
#include <QTimer>
#include <QTranslator>
#include <QUrl>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "base/input.h"
#include "platform/clock.h"
#include "platform/data_folder.h"
#include "platform/font_spec.h"
#include "platform/instance_lock.h"
#include "platform/qt/screen_scaler.h"
#include "platform/qt/web_panel.h"
#include "platform/quit_signal.h"
#include "platform/settings.h"
#include "platform/surface.h"
#include "platform/text_convert.h"
#include "resources/embedded.h"

namespace {

// Turns the core's Shift-JIS strings, numbers and handles into Qt widgets and calls, and Qt's
// events back into Record... calls. CreateMainWindow has to come first: controls and web panels
// are children of the window, and without it their creation returns 0. A control carries its id in
// the "controlId" property, which the shared event filter reads, and sits in controls_ under a
// handle that later calls resolve through Widget(). Present leaves a pointer to the surface for
// paintEvent, and ProcessEvents runs the event queue and reports through quit_ whether the window
// was closed.
QString FromSjis(const char* text) {
  std::string utf8 = SjisToUtf8(text != nullptr ? text : "");
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string ToSjis(const QString& text, TextLoss* loss = nullptr) {
  QByteArray utf8 = text.toUtf8();
  return Utf8ToSjis(std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())), loss);
}

// Copies whole Shift-JIS characters that fit, NUL-terminated.
size_t CopyWhole(const std::string& s, char* buffer, size_t bufferSize) {
  // With no room even for the terminator nothing is written, and bufferSize - 1 below cannot wrap
  // around.
  if (bufferSize == 0) return 0;
  size_t n = 0;
  while (n < s.size()) {
    auto c = static_cast<unsigned char>(s[n]);
    // The lead byte ranges 0x81-0x9F and 0xE0-0xFC start a two-byte character; half-width katakana
    // (0xA1-0xDF) are single bytes.
    size_t len = ((c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC)) ? 2 : 1;
    // One byte stays reserved for the NUL. With bufferSize 3 and the bytes 41 83 41, the first
    // character gives n = 1; the second would need 1 + 2 = 3 > 2, so only one byte is copied. The
    // second test drops a lead byte that ends the string without its trail byte.
    if (n + len > bufferSize - 1 || n + len > s.size()) break;
    n += len;
  }
  std::memcpy(buffer, s.data(), n);
  buffer[n] = '\0';
  return n;
}

// A widget without the property yields 0, because an invalid QVariant converts to 0.
uint32_t ControlIdOf(const QObject* o) { return o->property("controlId").toUInt(); }

// Undo and redo typed anywhere in the window: 0 for any other key, 1 for
// Ctrl+Z, 2 for Ctrl+Y and Ctrl+Shift+Z.
int HistoryKeyOf(const QKeyEvent* e) {
  Qt::KeyboardModifiers m = e->modifiers() & ~Qt::KeypadModifier;
  if (e->key() == Qt::Key_Z && m == Qt::ControlModifier) return 1;
  if (e->key() == Qt::Key_Z && m == (Qt::ControlModifier | Qt::ShiftModifier)) return 2;
  if (e->key() == Qt::Key_Y && m == Qt::ControlModifier) return 2;
  return 0;
}

// Set while the program itself moves the list's selection.
bool g_selectingRow = false;

// The controls' font: UiFont's cell in the Gothic face (the face the text
// drawing uses for "ＭＳ ゴシック" and every other name).
QFont UiQFont() {
  QFont f(QStringLiteral("IPAGothic"));
  // The height is in pixels, not points, so the text keeps its size in the fixed layout whatever
  // the screen's DPI. A height of zero or less falls back to 14.
  f.setPixelSize(UiFont.height > 0 ? UiFont.height : 14);
  if (UiFont.weight >= 700) f.setBold(true);
  f.setStyleHint(QFont::TypeWriter);
  return f;
}

// Records Tab and hovering on the edit fields and buttons, as their
// subclassing does on Windows: Tab never reaches the control and never moves
// the focus by itself. Undo and redo are recorded too: an edit field's own
// undo of its typed text runs only when the program asks for it
// (UndoInControl), since only the program knows whether that text is stored.
class ControlInputFilter : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
          RecordControlTab(ControlIdOf(watched));
          return true;
        }
        if (int history = HistoryKeyOf(key)) {
          RecordHistoryKey(history == 2, ControlIdOf(watched));
          return true;
        }
        break;
      }
      case QEvent::ShortcutOverride: {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
          event->accept();
          return true;
        }
        break;
      }
      case QEvent::MouseMove:
      case QEvent::HoverMove:
      case QEvent::Enter:
        RecordControlHover(ControlIdOf(watched));
        break;
      default:
        break;
    }
    return QObject::eventFilter(watched, event);
  }
};

// The list view: Home and End go to the first and the last row, as in a
// list, not to the first and last column of the row.
class ListTable : public QTableWidget {
 public:
  using QTableWidget::QTableWidget;

 protected:
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override {
    if (action == MoveHome || action == MoveEnd) modifiers |= Qt::ControlModifier;
    return QTableWidget::moveCursor(action, modifiers);
  }
};

// The style of the radio buttons: the application's, with the indicator
// (the round mark) and its spacing grown with the window scale, as the
// caption's font is. One for the program, left to the application.
class ScaledIndicatorStyle : public QProxyStyle {
 public:
  double scale = 1;
  int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
    int v = QProxyStyle::pixelMetric(metric, option, widget);
    switch (metric) {
      case PM_ExclusiveIndicatorWidth:
      case PM_ExclusiveIndicatorHeight:
      case PM_RadioButtonLabelSpacing:
        return static_cast<int>(std::lround(v * scale));
      default:
        return v;
    }
  }
};

ScaledIndicatorStyle* IndicatorStyle() {
  static ScaledIndicatorStyle* style = [] {
    auto* s = new ScaledIndicatorStyle();
    s->setParent(qApp);
    return s;
  }();
  return style;
}

// A radio button that reacts on its whole rectangle, not only on its label.
class WideRadioButton : public QRadioButton {
 public:
  using QRadioButton::QRadioButton;

 protected:
  // QRadioButton by default accepts clicks only on the indicator and its text; here the empty rest
  // of the geometry counts too.
  bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

}  // namespace

// The one top-level window: a fixed client area that shows BackSurface, at
// the window scale and in the screen's own device pixels.
class QtMainWindow : public QWidget {
 public:
  QtMainWindow()
      : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                             Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setMouseTracking(true);
    // A click on the drawn screen (the map, the choice panel) leaves the
    // keyboard focus where it was, in an edit field for instance.
    setFocusPolicy(Qt::NoFocus);
  }

  const Surface* shown = nullptr;
  bool* quitFlag = nullptr;
  // A left press recorded during the current pass of the event queue, and
  // its release held back: a press and release that arrive in one pass stay
  // one click for the mode step after it (see ProcessEvents).
  bool pressInThisPass = false;
  bool releaseHeldBack = false;
  // Called at the start of every pass: a release held back in the previous
  // pass takes effect now that one mode step has seen its press.
  void StartPass() {
    if (releaseHeldBack) RecordLeftUp();
    releaseHeldBack = false;
    pressInThisPass = false;
  }
  int screenWidth = 800;  // the client area in the program's own pixels
  int screenHeight = 600;
  double scale = 1;

  // The screen pixel a window position (device-independent, as Qt reports
  // it) falls on: the pixel the frame shows at that device pixel.
  int ScreenPos(double windowPos) const {
    return static_cast<int>(std::floor((windowPos * frameDpr_ + 0.5) / (scale * frameDpr_)));
  }
  // The window rectangle (device-independent) that shows the inclusive
  // screen rectangle, a pixel wider on each side for the rounding.
  QRect WindowRect(int x1, int y1, int x2, int y2) const {
    return QRect(QPoint(static_cast<int>(std::floor(x1 * scale)) - 1, static_cast<int>(std::floor(y1 * scale)) - 1),
                 QPoint(static_cast<int>(std::ceil((x2 + 1) * scale)), static_cast<int>(std::ceil((y2 + 1) * scale))))
        .intersected(rect());
  }
  void Rescaled() {
    frame_ = QImage();
    frameDpr_ = devicePixelRatioF();
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPainter painter(this);
    if (shown == nullptr || shown->pixels == nullptr || shown->width <= 0 || shown->height <= 0) {
      painter.fillRect(event->rect(), Qt::black);
      return;
    }
    double dpr = devicePixelRatioF();
    int w = static_cast<int>(std::lround(screenWidth * scale * dpr));
    int h = static_cast<int>(std::lround(screenHeight * scale * dpr));
    if (frameDpr_ != dpr) frame_ = QImage();
    frameDpr_ = dpr;
    scaler_.Prepare(w, h, shown->width, shown->height, scale * dpr);
    // The device pixels of the rectangle to paint.
    QRect r = event->rect();
    int dx0 = std::max(0, static_cast<int>(std::floor(r.left() * frameDpr_)));
    int dy0 = std::max(0, static_cast<int>(std::floor(r.top() * frameDpr_)));
    int dx1 = std::min(w - 1, static_cast<int>(std::ceil((r.right() + 1) * frameDpr_)) - 1);
    int dy1 = std::min(h - 1, static_cast<int>(std::ceil((r.bottom() + 1) * frameDpr_)) - 1);
    if (dx0 > dx1 || dy0 > dy1) return;
    if (PaintIntoDevice(painter, QRect(QPoint(dx0, dy0), QPoint(dx1, dy1)))) return;
    // Any other device (a grab into a pixmap, say): through a frame of our
    // own, drawn with the painter.
    if (frame_.width() != w || frame_.height() != h) {
      frame_ = QImage(w, h, QImage::Format_RGB32);
      frame_.setDevicePixelRatio(dpr);
    }
    scaler_.Fill(*shown, frame_.bits(), frame_.bytesPerLine(), 0, 0, dx0, dy0, dx1, dy1);
    QRectF source(dx0, dy0, dx1 - dx0 + 1, dy1 - dy0 + 1);
    QRectF target(dx0 / frameDpr_, dy0 / frameDpr_, source.width() / frameDpr_, source.height() / frameDpr_);
    painter.drawImage(target, frame_, source);
  }
  void mouseMoveEvent(QMouseEvent* e) override {
    RecordMouseMove(ScreenPos(e->position().x()), ScreenPos(e->position().y()));
  }
  void mousePressEvent(QMouseEvent* e) override {
    int x = ScreenPos(e->position().x()), y = ScreenPos(e->position().y());
    if (e->button() == Qt::LeftButton) {
      RecordLeftDown(x, y, GetTickCount());
      pressInThisPass = true;
      releaseHeldBack = false;
    }
    if (e->button() == Qt::RightButton) RecordRightDown(GetTickCount());
  }
  void mouseDoubleClickEvent(QMouseEvent* e) override {
    int x = ScreenPos(e->position().x()), y = ScreenPos(e->position().y());
    if (e->button() == Qt::LeftButton) {
      RecordLeftDoubleClick(x, y, GetTickCount());
      pressInThisPass = true;
      releaseHeldBack = false;
    }
    if (e->button() == Qt::RightButton) RecordRightDown(GetTickCount());
  }
  // Space and Escape on the drawn screen ask for the spectator's pause; keys
  // typed in a control never reach here.
  void keyPressEvent(QKeyEvent* e) override {
    if ((e->key() == Qt::Key_Space || e->key() == Qt::Key_Escape) && !e->isAutoRepeat()) {
      RecordPauseKey();
      return;
    }
    // Undo and redo on the drawn screen or in the list, whose key events
    // come here when the list leaves them.
    if (int history = HistoryKeyOf(e)) {
      QWidget* focus = QApplication::focusWidget();
      RecordHistoryKey(history == 2, focus != nullptr ? ControlIdOf(focus) : 0);
      return;
    }
    QWidget::keyPressEvent(e);
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    if (e->button() != Qt::LeftButton) return;
    if (pressInThisPass) {
      releaseHeldBack = true;  // no mode step has seen the press yet
      return;
    }
    RecordLeftUp();
  }
  void closeEvent(QCloseEvent* e) override {
    if (quitFlag != nullptr) *quitFlag = true;
    QWidget::closeEvent(e);
  }

 private:
  // The window's own pixels are the backing store's image: the screen is
  // converted straight into it, inside the region Qt paints (the system
  // clip, which leaves out opaque child controls), instead of into a frame
  // of our own that the painter would then copy. False when the painter
  // draws on anything else or through any transform but the display's
  // ratio and a whole offset.
  bool PaintIntoDevice(QPainter& painter, const QRect& frameRect) {
    QPaintEngine* engine = painter.paintEngine();
    if (engine == nullptr || engine->type() != QPaintEngine::Raster) return false;
    QPaintDevice* device = engine->paintDevice();
    if (device == nullptr || device->devType() != QInternal::Image) return false;
    auto* image = static_cast<QImage*>(device);
    QImage::Format format = image->format();
    if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32 &&
        format != QImage::Format_ARGB32_Premultiplied)
      return false;
    QTransform t = painter.deviceTransform();
    if (t.type() > QTransform::TxScale || t.m11() != frameDpr_ || t.m22() != frameDpr_ ||
        t.dx() != std::floor(t.dx()) || t.dy() != std::floor(t.dy()))
      return false;
    const int ox = static_cast<int>(t.dx()), oy = static_cast<int>(t.dy());
    // The region Qt paints, in the device's pixels; none means all of it.
    QRegion clip = engine->systemClip();
    QRect bounds = image->rect();
    if (clip.isEmpty()) clip = QRegion(bounds);
    uint8_t* bits = image->bits();
    const ptrdiff_t bytesPerLine = image->bytesPerLine();
    for (const QRect& c : clip) {
      QRect part = c.intersected(bounds).translated(-ox, -oy).intersected(frameRect);
      if (part.isEmpty()) continue;
      scaler_.Fill(*shown, bits, bytesPerLine, ox, oy, part.left(), part.top(), part.right(), part.bottom());
    }
    return true;
  }

  ScreenScaler scaler_;
  QImage frame_;  // only for devices PaintIntoDevice does not take
  double frameDpr_ = 1;
};

// A window frame around the client area: the title bar and the borders the
// window manager adds, and room for a panel.
constexpr int kFrameAllowanceWidth = 16;
constexpr int kFrameAllowanceHeight = 64;

bool WindowScaleFits(double scale, int screenWidth, int screenHeight, int availableWidth, int availableHeight) {
  return std::lround(screenWidth * scale) + kFrameAllowanceWidth <= availableWidth &&
         std::lround(screenHeight * scale) + kFrameAllowanceHeight <= availableHeight;
}

double LargestFittingScale(int screenWidth, int screenHeight, int availableWidth, int availableHeight) {
  double best = kWindowScales[0];
  for (double s : kWindowScales)
    if (WindowScaleFits(s, screenWidth, screenHeight, availableWidth, availableHeight)) best = s;
  return best;
}

double NextWindowScale(double current, int screenWidth, int screenHeight, int availableWidth, int availableHeight) {
  for (double s : kWindowScales)
    if (s > current && WindowScaleFits(s, screenWidth, screenHeight, availableWidth, availableHeight)) return s;
  return kWindowScales[0];
}

void InstallQtTranslations() {
  static QTranslator translator;
  if (translator.load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(&translator);
  }
}

// Every control and dialog draws in the Gothic face the screens use, so Qt
// opens no other face file (its default sans face would stay mapped for the
// window's whole life for the few Latin labels of its own dialogs).
QtBackend::QtBackend() {
  QFont f = QApplication::font();  // its size is the desktop's
  f.setFamilies({QStringLiteral("IPAGothic")});
  f.setStyleHint(QFont::SansSerif);
  QApplication::setFont(f);
}

// Runs while controls_ and window_ still exist, so widgets are released even when the caller never
// destroyed the window.
QtBackend::~QtBackend() { DestroyMainWindow(); }

bool QtBackend::CreateMainWindow(const char* className, const char* title, int iconId, int clientWidth,
                                 int clientHeight, int x, int y) {
  if (window_ != nullptr) return false;
  auto* w = new QtMainWindow();
  w->setObjectName(QString::fromLatin1(className));
  w->quitFlag = &quit_;
  w->setWindowTitle(FromSjis(title));
  if (iconId != 0) {
    QIcon icon;
    for (const char* name : {"window_icon_16.png", "window_icon_24.png", "window_icon_32.png", "window_icon_48.png"}) {
      size_t size = 0;
      const unsigned char* data = FindEmbeddedResource(name, &size);
      QPixmap pixmap;
      if (data != nullptr && pixmap.loadFromData(data, static_cast<uint>(size))) icon.addPixmap(pixmap);
    }
    if (!icon.isNull()) w->setWindowIcon(icon);
  }
  w->screenWidth = clientWidth;
  w->screenHeight = clientHeight;
  // The window scale of the settings, or the largest that fits the screen's
  // available area (without the panels).
  double scale = CurrentProgramSettings().windowScale;
  QScreen* screen = QGuiApplication::primaryScreen();
  if (scale == 0) {
    QRect available = screen != nullptr ? screen->availableGeometry() : QRect(0, 0, clientWidth, clientHeight);
    scale = LargestFittingScale(clientWidth, clientHeight, available.width(), available.height());
  }
  scale_ = scale;
  IndicatorStyle()->scale = scale;
  w->scale = scale;
  w->Rescaled();
  int width = static_cast<int>(std::lround(clientWidth * scale));
  int height = static_cast<int>(std::lround(clientHeight * scale));
  w->setFixedSize(width, height);
  int desktopWidth = 0, desktopHeight = 0;
  GetDesktopSize(&desktopWidth, &desktopHeight);
  // The frame's size is known only once the window manager has framed the
  // window, so centring uses the client size.
  int left = x == -1 ? (desktopWidth - width) / 2 : x;
  int top = y == -1 ? (desktopHeight - height) / 2 : y;
  w->move(left, top);
  // F11 in any screen, whichever control has the focus.
  auto* shortcut = new QShortcut(QKeySequence(Qt::Key_F11), w);
  shortcut->setContext(Qt::WindowShortcut);
  QObject::connect(shortcut, &QShortcut::activated, w, [this] { StepWindowScale(); });
  window_ = w;
  quit_ = false;
  // A request to end the program (platform/quit_signal.h) also closes a dialog
  // that is open, whose own loop would otherwise hold the main loop up.
  auto* quitWatch = new QTimer(w);
  QObject::connect(quitWatch, &QTimer::timeout, w, [] {
    if (!QuitSignalled()) return;
    if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
  });
  quitWatch->start(100);
  w->show();
  return true;
}

QRect QtBackend::ScaledRect(const QRect& r) const {
  auto at = [this](int v) { return static_cast<int>(std::lround(v * scale_)); };
  int left = at(r.x()), top = at(r.y());
  return QRect(left, top, at(r.x() + r.width()) - left, at(r.y() + r.height()) - top);
}

// A control keeps its rectangle and font size in the screen's own pixels;
// the window shows it at the window scale.
void QtBackend::ApplyScale(QWidget* widget) const {
  if (widget == nullptr) return;
  widget->setGeometry(ScaledRect(widget->property("screenRect").toRect()));
  int fontPixels = widget->property("screenFontPixels").toInt();
  if (fontPixels > 0) {
    QFont f = widget->font();
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(fontPixels * scale_))));
    widget->setFont(f);
  }
  if (qobject_cast<QRadioButton*>(widget) != nullptr) widget->update();  // its indicator follows the scale
  if (auto* table = qobject_cast<QTableWidget*>(widget)) {
    table->verticalHeader()->setDefaultSectionSize(static_cast<int>(std::lround(18 * scale_)));
    for (int c = 0; c < table->columnCount(); ++c) {
      QTableWidgetItem* header = table->horizontalHeaderItem(c);
      if (header != nullptr)
        table->setColumnWidth(c, static_cast<int>(std::lround(header->data(Qt::UserRole).toInt() * scale_)));
    }
  }
}

void QtBackend::SetWindowScale(double scale) {
  scale_ = scale;
  IndicatorStyle()->scale = scale;
  if (window_ == nullptr) return;
  QtMainWindow* w = window_.data();
  QPoint centre = w->geometry().center();
  w->scale = scale;
  w->Rescaled();
  QSize size(static_cast<int>(std::lround(w->screenWidth * scale)),
             static_cast<int>(std::lround(w->screenHeight * scale)));
  w->setFixedSize(size);
  for (auto& [h, widget] : controls_) ApplyScale(widget.data());
  // Around the same centre, kept on the screen.
  QPoint topLeft = centre - QPoint(size.width() / 2, size.height() / 2);
  if (QScreen* screen = w->screen()) {
    QRect available = screen->availableGeometry();
    topLeft.setX(std::max(available.left(), std::min(topLeft.x(), available.right() + 1 - size.width())));
    topLeft.setY(std::max(available.top(), std::min(topLeft.y(), available.bottom() + 1 - size.height())));
  }
  w->move(topLeft);
  w->update();
}

void QtBackend::StepWindowScale() {
  if (window_ == nullptr) return;
  QScreen* screen = window_->screen();
  QRect available = screen != nullptr ? screen->availableGeometry() : QRect();
  SetWindowScale(
      NextWindowScale(scale_, window_->screenWidth, window_->screenHeight, available.width(), available.height()));
}

void QtBackend::DestroyMainWindow() {
  if (window_ == nullptr) return;
  // The controls go before their parent. A widget that Qt has already deleted has a null QPointer,
  // and deleting null does nothing.
  for (auto& [h, widget] : controls_) delete widget.data();
  // Old handles now resolve to nothing, so calls that still use them are ignored instead of
  // reaching freed widgets.
  controls_.clear();
  delete window_.data();
  window_ = nullptr;
  // Makes the next ProcessEvents return false, just as if the user had closed the window.
  quit_ = true;
}

bool QtBackend::ProcessEvents() {
  // Events handled while the loop waited belong to this pass.
  if (window_ != nullptr && !waitedForEvents_) window_->StartPass();
  waitedForEvents_ = false;
  // A second copy was started: this window comes to the front instead.
  if (TakeRaiseRequest() && window_ != nullptr) {
    window_->showNormal();
    window_->raise();
    window_->activateWindow();
  }
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  return !quit_ && window_ != nullptr;
}

void QtBackend::Present(const Surface& back, int x1, int y1, int x2, int y2) {
  if (window_ == nullptr) return;
  window_->shown = &back;
  if (x1 > x2 || y1 > y2) return;
  // repaint() paints before it returns: the picture is on screen when the
  // present is done.
  window_->repaint(window_->WindowRect(x1, y1, x2, y2));
}

void QtBackend::SetWindowTitle(const char* title) {
  if (window_ != nullptr) window_->setWindowTitle(FromSjis(title));
}

// QRect::right() and bottom() are the last pixel inside, hence the + 1: a screen 800 wide starting
// at 0 has right() = 799 and gives 800. Without a screen the result is 800 x 600.
void QtBackend::GetDesktopSize(int* width, int* height) {
  QScreen* screen = QGuiApplication::primaryScreen();
  QRect r = screen != nullptr ? screen->geometry() : QRect(0, 0, 800, 600);
  *width = r.right() + 1;
  *height = r.bottom() + 1;
}

uint32_t QtBackend::TickCount() { return MonotonicMs(); }
void QtBackend::Sleep(uint32_t ms) { SleepRealMs(ms); }

void QtBackend::WaitForEvents(uint32_t ms) {
  if (ms <= 1) {
    SleepRealMs(ms);
    return;
  }
  // The event loop blocks until the X connection or a timer has something;
  // the timer ends the wait at the deadline when nothing else does.
  if (window_ != nullptr) window_->StartPass();
  waitedForEvents_ = true;
  QTimer deadline;
  deadline.setSingleShot(true);
  deadline.setTimerType(Qt::PreciseTimer);
  deadline.start(static_cast<int>(ms));
  QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

void QtBackend::ShowNotice(const char* caption, const char* text) {
  // Beside the window, not in its way: the program goes on while it is shown.
  auto* box =
      new QMessageBox(QMessageBox::Warning, FromSjis(caption),
                      FromSjis(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")), QMessageBox::Ok, window_);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setWindowModality(Qt::NonModal);
  box->show();
}

int QtBackend::MessageBox(const char* caption, const char* text, int type) {
  QMessageBox box(window_);
  box.setWindowTitle(FromSjis(caption));
  // Texts break their lines with CR LF, as Windows message boxes take them.
  box.setText(FromSjis(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
  box.setIcon(type == kMbYesNo || type == kMbYesNoCancel ? QMessageBox::Question : QMessageBox::NoIcon);
  switch (type) {
    case kMbYesNoCancel:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
      break;
    case kMbYesNo:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
      break;
    case kMbOkCancel:
      box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
      break;
    default:
      box.setStandardButtons(QMessageBox::Ok);
      break;
  }
  int r = box.exec();
  switch (r) {
    case QMessageBox::Yes:
      return kIdYes;
    case QMessageBox::No:
      return kIdNo;
    case QMessageBox::Cancel:
      return kIdCancel;
    default:
      return kIdOk;
  }
}

bool QtBackend::FileDialog(bool saveStyle, const char* title, const char* filter, char* buffer, size_t bufferSize,
                           const char* acceptLabel) {
  if (bufferSize > 0) buffer[0] = '\0';
  // Windows filter pairs "text\0pattern;pattern\0...\0" become Qt's
  // "text (pattern pattern)". File names on Linux keep their case, so every
  // pattern is offered in upper case as well (files made on Windows often
  // arrive as .HMD).
  QStringList filters;
  for (const char* p = filter; p != nullptr && *p != '\0';) {
    QString label = FromSjis(p);
    p += std::strlen(p) + 1;
    if (*p == '\0') break;
    QStringList patterns;
    for (const QString& pattern : FromSjis(p).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
      patterns << pattern.trimmed();
      if (pattern.toUpper() != pattern) patterns << pattern.trimmed().toUpper();
    }
    p += std::strlen(p) + 1;
    filters << label + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QStringLiteral(")");
  }
  // Like the Windows dialog, it opens where the last one was confirmed; the
  // first one opens in the scenarios folder beside the program (a build
  // tree) or in the installed data folder.
  static QString lastFolder;
  QString chosen;
  {
    QFileDialog dialog(window_, FromSjis(title));
    dialog.setNameFilters(filters);
    dialog.setAcceptMode(saveStyle ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(saveStyle ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // A save-style dialog also picks existing files (a scenario to open is
    // chosen with one): choosing one is not a question of replacing it.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    // A save-style dialog that opens a file says so on its button.
    if (acceptLabel != nullptr && *acceptLabel != '\0') dialog.setLabelText(QFileDialog::Accept, FromSjis(acceptLabel));
    if (lastFolder.isEmpty()) {
      char scenarios[4096];
      if (FindProgramData("scenarios", true, scenarios, sizeof scenarios))
        lastFolder = QFileInfo(QFile::decodeName(scenarios)).canonicalFilePath();
    }
    if (!lastFolder.isEmpty()) dialog.setDirectory(lastFolder);
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
      lastFolder = dialog.directory().absolutePath();
      chosen = dialog.selectedFiles().first();
    }
  }
  // The dialog's style pixmaps and file icons stay in Qt's pixmap cache, and
  // the memory its file list used stays with the allocator, for the rest of
  // the game: a megabyte or more that goes back to the system now (the next
  // dialog draws them again).
  QPixmapCache::clear();
  malloc_trim(0);
  if (chosen.isEmpty()) return false;
  QByteArray path = QFile::encodeName(chosen);
  if (static_cast<size_t>(path.size()) >= bufferSize) return false;
  std::memcpy(buffer, path.constData(), static_cast<size_t>(path.size()) + 1);
  return true;
}

bool QtBackend::ShellOpen(const char* target) {
  // This UTF-8 reading serves to recognise and open web addresses. File paths are decoded from the
  // original bytes instead, the reverse of the encodeName in FileDialog. The prefixes are compared
  // case-sensitively.
  QString t = QString::fromUtf8(target);
  QUrl url = t.startsWith(QStringLiteral("http://")) || t.startsWith(QStringLiteral("https://"))
                 ? QUrl(t)
                 : QUrl::fromLocalFile(QFile::decodeName(target));
  return QDesktopServices::openUrl(url);
}

ControlHandle QtBackend::CreateControl(ControlKind kind, uint32_t controlId, int x, int y, int width, int height,
                                       const char* text, bool startsGroup, bool useUiFont) {
  if (window_ == nullptr) return 0;
  static ControlInputFilter* filter = new ControlInputFilter(qApp);
  QWidget* widget = nullptr;
  switch (kind) {
    case ControlKind::Edit:
    case ControlKind::ReadOnlyEdit: {
      auto* edit = new QLineEdit(FromSjis(text), window_);
      edit->setReadOnly(kind == ControlKind::ReadOnlyEdit);
      if (kind == ControlKind::Edit) {
        // textEdited comes only from the user, never from setText.
        QObject::connect(edit, &QLineEdit::textEdited, edit,
                         [controlId] { RecordCommand(controlId, kNotifyEditUpdate); });
        edit->installEventFilter(filter);
        edit->setMouseTracking(true);
      }
      widget = edit;
      break;
    }
    case ControlKind::PushButton: {
      auto* button = new QPushButton(FromSjis(text), window_);
      button->setAutoDefault(false);
      QObject::connect(button, &QPushButton::clicked, button, [controlId] { RecordCommand(controlId, 0); });
      button->installEventFilter(filter);
      button->setMouseTracking(true);
      widget = button;
      break;
    }
    case ControlKind::RadioButton: {
      auto* radio = new WideRadioButton(FromSjis(text), window_);
      radio->setStyle(IndicatorStyle());
      // A radio button stands on a box of the button face colour, as on
      // Windows; without it the dark label would vanish on the black screen.
      QPalette face = radio->palette();
      face.setColor(QPalette::Window, face.color(QPalette::Button));
      radio->setPalette(face);
      radio->setAutoFillBackground(true);
      if (startsGroup || currentGroup_ == nullptr) currentGroup_ = new QButtonGroup(window_);
      currentGroup_->addButton(radio);
      QObject::connect(radio, &QRadioButton::clicked, radio, [controlId] { RecordCommand(controlId, 0); });
      radio->installEventFilter(filter);
      radio->setMouseTracking(true);
      widget = radio;
      break;
    }
    case ControlKind::ListView: {
      auto* table = new ListTable(window_);
      table->setSelectionBehavior(QAbstractItemView::SelectRows);
      table->setSelectionMode(QAbstractItemView::SingleSelection);
      table->setEditTriggers(QAbstractItemView::NoEditTriggers);
      table->setShowGrid(true);
      table->setSortingEnabled(false);
      table->verticalHeader()->setVisible(false);
      table->verticalHeader()->setDefaultSectionSize(18);
      table->horizontalHeader()->setSectionsClickable(false);
      table->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
      // cellClicked comes only for a click on a row, not on the space below.
      QObject::connect(table, &QTableWidget::cellClicked, table, [](int row, int) { RecordListClick(row); });
      // The keyboard moves the selection too (arrows, page keys, Home, End);
      // a press of the mouse also moves it, but that is the click's to report.
      QObject::connect(table, &QTableWidget::currentCellChanged, table, [](int row, int, int previous, int) {
        if (row != previous && !g_selectingRow && !(QGuiApplication::mouseButtons() & Qt::LeftButton))
          RecordListKey(row);
      });
      widget = table;
      break;
    }
  }
  if (useUiFont) widget->setFont(UiQFont());
  widget->setProperty("controlId", controlId);
  widget->setProperty("screenRect", QRect(x, y, width, height));
  widget->setProperty("screenFontPixels", QFontInfo(widget->font()).pixelSize());
  ApplyScale(widget);
  widget->show();
  ControlHandle h = nextHandle_++;
  controls_[h] = widget;
  return h;
}

// Gives null for an unknown handle and also for a widget that Qt has deleted meanwhile. The
// methods below rely on this: qobject_cast of null is null, so such calls do nothing.
QWidget* QtBackend::Widget(ControlHandle control) const {
  auto it = controls_.find(control);
  return it == controls_.end() ? nullptr : it->second.data();
}

QWidget* QtBackend::Window() const { return window_.data(); }

void QtBackend::DestroyControl(ControlHandle control) {
  auto it = controls_.find(control);
  if (it == controls_.end()) return;
  // Deleted at once rather than through deleteLater, so the control is gone from the window when
  // the call returns.
  delete it->second.data();
  controls_.erase(it);
}

// Push and radio buttons both take the QAbstractButton branch. Lists and web panels match neither
// cast and are left alone.
void QtBackend::SetControlText(ControlHandle control, const char* text) {
  QWidget* w = Widget(control);
  if (auto* edit = qobject_cast<QLineEdit*>(w))
    edit->setText(FromSjis(text));
  else if (auto* button = qobject_cast<QAbstractButton*>(w))
    button->setText(FromSjis(text));
}

QString QtBackend::ControlText(ControlHandle control) const {
  QWidget* w = Widget(control);
  if (auto* edit = qobject_cast<QLineEdit*>(w)) return edit->text();
  if (auto* button = qobject_cast<QAbstractButton*>(w)) return button->text();
  return {};
}

size_t QtBackend::GetControlText(ControlHandle control, char* buffer, size_t bufferSize, TextLoss* loss) {
  return CopyWhole(ToSjis(ControlText(control), loss), buffer, bufferSize);
}

size_t QtBackend::GetControlTextUtf8(ControlHandle control, char* buffer, size_t bufferSize) {
  if (bufferSize == 0) return 0;
  QByteArray utf8 = ControlText(control).toUtf8();
  std::string_view s(utf8.constData(), static_cast<size_t>(utf8.size()));
  size_t n = Utf8WholePrefix(s, bufferSize - 1);
  std::memcpy(buffer, s.data(), n);
  buffer[n] = '\0';
  return n;
}

void QtBackend::SetControlTextUtf8(ControlHandle control, const char* utf8) {
  QString text = QString::fromUtf8(utf8 != nullptr ? utf8 : "");
  QWidget* w = Widget(control);
  if (auto* edit = qobject_cast<QLineEdit*>(w))
    edit->setText(text);
  else if (auto* button = qobject_cast<QAbstractButton*>(w))
    button->setText(text);
}

void QtBackend::InsertControlText(ControlHandle control, const char* text) {
  if (auto* edit = qobject_cast<QLineEdit*>(Widget(control))) edit->insert(FromSjis(text));
}

void QtBackend::EnableControl(ControlHandle control, bool enabled) {
  if (QWidget* w = Widget(control)) w->setEnabled(enabled);
}

void QtBackend::ShowControl(ControlHandle control, bool visible) {
  if (QWidget* w = Widget(control)) w->setVisible(visible);
}

void QtBackend::FocusControl(ControlHandle control) {
  if (QWidget* w = Widget(control)) w->setFocus(Qt::OtherFocusReason);
}

bool QtBackend::UndoInControl(ControlHandle control, bool redo) {
  auto* edit = qobject_cast<QLineEdit*>(Widget(control));
  if (edit == nullptr || edit->isReadOnly()) return false;
  if (redo ? !edit->isRedoAvailable() : !edit->isUndoAvailable()) return false;
  QString before = edit->text();
  if (redo)
    edit->redo();
  else
    edit->undo();
  // Reported as the user's edit, whether or not the field said so itself.
  if (edit->text() != before) RecordCommand(ControlIdOf(edit), kNotifyEditUpdate);
  return true;
}

void QtBackend::SetControlCheck(ControlHandle control, bool checked) {
  auto* button = qobject_cast<QAbstractButton*>(Widget(control));
  if (button == nullptr) return;
  // An exclusive group keeps its checked button when it is unchecked alone;
  // the program unchecks radio buttons one by one, as on Windows.
  QButtonGroup* group = button->group();
  if (!checked && group != nullptr && group->exclusive()) {
    group->setExclusive(false);
    button->setChecked(false);
    group->setExclusive(true);
    return;
  }
  button->setChecked(checked);
}

bool QtBackend::GetControlCheck(ControlHandle control) {
  auto* button = qobject_cast<QAbstractButton*>(Widget(control));
  return button != nullptr && button->isChecked();
}

void QtBackend::ListInsertColumn(ControlHandle list, int column, const char* title, int width) {
  auto* table = qobject_cast<QTableWidget*>(Widget(list));
  if (table == nullptr || column < 0) return;
  int at = column < table->columnCount() ? column : table->columnCount();
  table->insertColumn(at);
  auto* header = new QTableWidgetItem(FromSjis(title));
  header->setData(Qt::UserRole, width);  // in the screen's pixels
  table->setHorizontalHeaderItem(at, header);
  table->setColumnWidth(at, static_cast<int>(std::lround(width * scale_)));
}

// Appends when row is past the end, as for columns. The new row has no cell items yet; ListSetCell
// makes them when needed.
void QtBackend::ListInsertRow(ControlHandle list, int row) {
  auto* table = qobject_cast<QTableWidget*>(Widget(list));
  if (table == nullptr || row < 0) return;
  int at = row < table->rowCount() ? row : table->rowCount();
  table->insertRow(at);
}

// Cells outside the present rows and columns are ignored, so the column and row have to be
// inserted first. An existing item is reused; a new one belongs to the table.
void QtBackend::ListSetCell(ControlHandle list, int row, int column, const char* text) {
  auto* table = qobject_cast<QTableWidget*>(Widget(list));
  if (table == nullptr || row < 0 || column < 0 || row >= table->rowCount() || column >= table->columnCount()) return;
  if (QTableWidgetItem* item = table->item(row, column))
    item->setText(FromSjis(text));
  else
    table->setItem(row, column, new QTableWidgetItem(FromSjis(text)));
}

void QtBackend::ListSelectRow(ControlHandle list, int row) {
  auto* table = qobject_cast<QTableWidget*>(Widget(list));
  if (table == nullptr) return;
  if (row < 0 || row >= table->rowCount()) {
    table->clearSelection();
    return;
  }
  // A selection made by the program is no input.
  g_selectingRow = true;
  table->selectRow(row);
  g_selectingRow = false;
  table->scrollToItem(table->item(row, 0));
}

// The web panels (web_panel.h): kept with the controls, so that ShowControl
// shows them and DestroyControl releases them.
ControlHandle QtBackend::CreateBrowser(uint32_t controlId, int x, int y, int width, int height) {
  if (window_ == nullptr) return 0;
  auto* panel = new WebPanel(window_);
  panel->setProperty("controlId", controlId);
  panel->setProperty("screenRect", QRect(x, y, width, height));
  panel->setProperty("screenFontPixels", QFontInfo(panel->font()).pixelSize());
  ApplyScale(panel);
  ControlHandle h = nextHandle_++;
  controls_[h] = panel;
  return h;
}

// The cast also rejects a handle that belongs to an ordinary control; the call then returns false,
// as for an unknown handle.
bool QtBackend::BrowserNavigate(ControlHandle browser, const char* url) {
  auto* panel = qobject_cast<WebPanel*>(Widget(browser));
  return panel != nullptr && panel->Navigate(FromSjis(url));
}

bool QtBackend::BrowserRefresh(ControlHandle browser) {
  auto* panel = qobject_cast<WebPanel*>(Widget(browser));
  return panel != nullptr && panel->Refresh();
}

bool QtBackend::BrowserBusy(ControlHandle browser) {
  auto* panel = qobject_cast<WebPanel*>(Widget(browser));
  return panel != nullptr && panel->Busy();
}

// A missing panel counts as offline, the opposite default to BrowserBusy, so a caller neither
// waits for it nor takes it for connected.
bool QtBackend::BrowserOffline(ControlHandle browser) {
  auto* panel = qobject_cast<WebPanel*>(Widget(browser));
  return panel == nullptr || panel->Offline();
}

// Without a panel the buffer still receives an empty, terminated string if it has any room.
size_t QtBackend::BrowserTitle(ControlHandle browser, char* buffer, size_t bufferSize) {
  auto* panel = qobject_cast<WebPanel*>(Widget(browser));
  return CopyWhole(panel != nullptr ? ToSjis(panel->Title()) : std::string(), buffer, bufferSize);
}
