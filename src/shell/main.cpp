// The program's entry point: the single-instance check, the display, the Qt
// backend, then start-up, the main loop and shutdown.
#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "platform/instance_lock.h"
#include "platform/qt/qt_backend.h"
#include "platform/quit_signal.h"
#include "shell/app.h"

namespace {

bool DisplayConfigured() {
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  if (platform != nullptr && platform[0] != '\0') return true;
  const char* display = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (display != nullptr && display[0] != '\0') || (wayland != nullptr && wayland[0] != '\0');
}

void QtMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtDebugMsg || type == QtInfoMsg) return;
  // Qt's note about a missing or loose runtime folder says nothing to a user.
  if (type == QtWarningMsg && message.startsWith(QStringLiteral("QStandardPaths:"))) return;
  std::fprintf(stderr, "harmodan: %s\n", message.toLocal8Bit().constData());
  if (type == QtFatalMsg) {
    std::fputs(
        "harmodan: cannot open the display. Set DISPLAY (X11) or WAYLAND_DISPLAY (Wayland) to a running "
        "display, or QT_QPA_PLATFORM=offscreen to run without one.\n",
        stderr);
    std::_Exit(1);
  }
}

}  // namespace

int main(int argc, char** argv) {
  // SIGTERM, Ctrl-C and a closed terminal end the program through its shutdown.
  InstallQuitSignals();
  // A second copy leaves at once, before it opens a window.
  if (!AcquireInstanceLock("VORNIX_APPLICATION_GROUP_HARMODAN01")) return 0;
  if (!DisplayConfigured()) {
    std::fputs(
        "harmodan: no display. Set DISPLAY (X11) or WAYLAND_DISPLAY (Wayland), or QT_QPA_PLATFORM=offscreen "
        "to run without one.\n",
        stderr);
    ReleaseInstanceLock();
    return 1;
  }
  qInstallMessageHandler(QtMessages);
  QCoreApplication::setApplicationName(QStringLiteral("WND_MAIN"));
  QApplication app(argc, argv);
  InstallQtTranslations();
  QtBackend backend;
  SetPlatformBackend(&backend);
  int code = RunProgram();
  SetPlatformBackend(nullptr);
  ReleaseInstanceLock();
  return code;
}
