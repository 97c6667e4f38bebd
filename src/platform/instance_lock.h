// The single-instance lock: a flock on a file in the user's runtime folder.
#pragma once

// Takes the lock named after `name`. Returns false when another process holds
// it (that process is the first instance). A crashed holder leaves no stale
// lock, since the kernel drops a flock with its process.
bool AcquireInstanceLock(const char* name);
void ReleaseInstanceLock();
