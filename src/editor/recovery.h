// The recovery file of the scenario being edited: every two minutes of the
// program's clock, when the tables changed since the last write, the editor
// writes them as a complete version 33 scenario beside the scenario file,
// named after it with ".recovery" appended ("A.hmd" -> "A.hmd.recovery").
// A clean exit from the editor or a save removes it; after a crash it is
// offered when the scenario is opened for editing again.
#pragma once

#include <cstddef>
#include <cstdint>

// Two minutes of the tick count.
constexpr uint32_t kRecoveryInterval = 2 * 60 * 1000;

// ProgramFolder + ScenarioFileName + ".recovery"; false when it does not fit.
bool RecoveryPath(char* out, size_t outSize);

// The editor was entered on a scenario just opened or created: the tables as
// they are now count as written, the clock starts.
void StartRecovery();
// Once per editor pass: writes the file when the interval has passed and the
// tables changed since the last write, and asks the main loop to come back
// when the next interval ends.
void RecoveryTick();
// A save or a clean exit: the file is removed; the tables as they are now
// count as written.
void RemoveRecovery();
// Stops the clock (the editor was left); the file is removed.
void StopRecovery();

// Asked right after a scenario has been opened for editing: when its recovery
// file is there, "前回の編集内容が残っています。復元しますか？". Yes: the tables
// are read from it (they then differ from the file, so they count as unsaved);
// No: the file is removed. Returns true when the contents were restored.
bool OfferRecovery();
