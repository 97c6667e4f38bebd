// Compiled into every program built on harmodan_core (tests, benchmarks,
// fuzz targets): the sound library's services are installed before main, as
// the desktop program installs them at its start.
#include "platform/sound/sound_services.h"

namespace {
const bool installed = (UseDesktopSound(), true);
}  // namespace
