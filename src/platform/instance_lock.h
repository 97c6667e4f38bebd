// The single-instance lock: a flock on a file in the user's runtime folder,
// or else in a folder of the user's own under the temporary folder.
#pragma once

// Takes the lock named after `name`. Returns false when another process holds
// it (that process is the first instance, which is then asked to raise its
// window). A lock that cannot be made or held is reported on standard error
// and the program runs (true). A crashed holder leaves no stale lock, since
// the kernel drops a flock with its process.
bool AcquireInstanceLock(const char* name);
void ReleaseInstanceLock();
// True once after a second instance asked this one to raise its window.
bool TakeRaiseRequest();
