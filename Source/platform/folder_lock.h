// One running program per data folder: an exclusive lock on a file in the folder, held for as long as
// the program runs, so that two copies never write the same saves and progress file.
#pragma once

namespace plat {

// The lock file, in the data folder; both drawing modes take the lock on it.
constexpr const char* kFolderLockFile = "Ostevran.lock";

enum class FolderLock { kTaken, kHeldElsewhere, kUnavailable };

// Takes the lock on the file at `path` (created when missing; only ever a plain file, never through a
// symbolic link; one the user may not write to is locked through a read-only descriptor). Taken: `fd`
// holds it until it is closed. Held elsewhere: another program holds it. Unavailable: no lock file can
// be had (a read-only folder without one, a folder or a pipe at its place); that is reported in one
// line, and the caller runs without the check.
FolderLock TakeFolderLock(const char* path, int& fd);

// Takes the lock on `path` for the whole run of this program, as TakeFolderLock does and with the same
// answers, and holds it until the program ends. The program's start does so before anything in the data
// folder is read or written, so that a copy refused there leaves the folder as it was. Afterwards a
// TakeFolderLock of the same file in this program shares the lock (its own descriptor, which may be
// closed) instead of being refused by it; where the start found no lock file to be had, it answers
// Unavailable without a second line.
FolderLock TakeFolderLockForTheRun(const char* path);

}  // namespace plat
