// hmdtool's scenario commands: info, upgrade, digest, encrypt and readme.
#pragma once

// True for the names of the commands in this file.
bool IsScenarioCommand(const char* name);
// Runs the scenario command argv[1] with its arguments; "--help" prints its
// usage. Returns the exit code: 0 on success, 2 when the input is refused or
// unreadable, 1 on other failures. A refused command writes no output file.
int RunScenarioCommand(int argc, char** argv);
// One line per command for the tool's overall help.
const char* ScenarioCommandsSummary();
