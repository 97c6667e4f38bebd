// The program's entry point: the command line, the single-instance check, the
// display, the Qt backend, then start-up, the main loop and shutdown.
#include <malloc.h>

#include <QApplication>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/instance_lock.h"
#include "platform/qt/qt_backend.h"
#include "platform/quit_signal.h"
#include "platform/sound/sound_services.h"
#include "shell/app.h"
#include "shell/command_line.h"
#include "shell/main_menu.h"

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

// The scenario path as the program keeps it: absolute, so that it names the
// same file whatever folder the program works in later.
std::string AbsolutePath(const std::string& path) {
  char resolved[PATH_MAX];
  if (realpath(path.c_str(), resolved) != nullptr) return resolved;
  return path;  // a file that is not there: its open reports it
}

}  // namespace

int main(int argc, char** argv) {
  // Large buffers (surfaces, decoded pictures, files read whole) get mappings
  // of their own that go back to the system when freed. Without a fixed
  // threshold the allocator raises it after the first such buffer is freed
  // and keeps the later ones in the heap, where the memory stays.
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
  // The command line is read before anything else, so that --help and a
  // wrong command line answer without a display and beside a running copy.
  // Qt's own options (-platform, -style ...) are taken out by QApplication
  // further down; they are passed over here.
  CommandLine commandLine;
  std::string error;
  {
    std::vector<char*> ours;
    for (int i = 1; i < argc; ++i) {
      bool qtOption = std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "-style") == 0 ||
                      std::strcmp(argv[i], "-display") == 0 || std::strcmp(argv[i], "-qwindowgeometry") == 0;
      if (qtOption) {
        ++i;
        continue;
      }
      ours.push_back(argv[i]);
    }
    if (ParseCommandLine(static_cast<int>(ours.size()), ours.data(), &commandLine, &error) != kCommandLineOk) {
      std::fprintf(stderr, "harmodan: %s\n%s", error.c_str(), CommandLineUsage());
      return kCommandLineBad;
    }
  }
  if (commandLine.help) {
    std::fputs(CommandLineUsage(), stdout);
    return 0;
  }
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
  UseDesktopSound();
  ShowUserNotices = true;
  if (!commandLine.scenario.empty())
    RequestStartupScenario(AbsolutePath(commandLine.scenario).c_str(), commandLine.edit);
  int code = RunProgram();
  SetPlatformBackend(nullptr);
  ReleaseInstanceLock();
  return code;
}
