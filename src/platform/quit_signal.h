// The requests to end the program from outside (SIGTERM, SIGINT, SIGHUP):
// recorded by a signal handler and polled by the main loop, which then ends
// through the normal shutdown.
#pragma once

// Installs the handlers. A second such signal, when the first has not ended
// the program, ends it at once.
void InstallQuitSignals();
// True once one of the signals arrived.
bool QuitSignalled();
