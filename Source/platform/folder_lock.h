// One running program per data folder: an exclusive lock on a file in the folder, held for as long as
// the program runs, so that two copies never write the same saves and progress file.
#pragma once
#include <optional>

namespace plat {

// The lock file, in the data folder.
constexpr const char* kFolderLockFile = "Ostevran.lock";

enum class FolderLock { kTaken, kHeldElsewhere, kUnavailable };

// Takes the lock on the file at `path` (created when missing; only ever a plain file, never through a
// symbolic link; one the user may not write to is locked through a read-only descriptor). Taken: `fd`
// holds it until it is closed. Held elsewhere: another open file holds it, in another program or in this
// one. Unavailable: no lock file can be had (a read-only folder without one, a folder or a pipe at its
// place); that is reported in one line, and the caller runs without the check.
FolderLock TakeFolderLock(const char* path, int& fd);

// The data folder's lock for the whole run. The program's start takes it (as TakeFolderLock does) before
// anything in the data folder is read or written, keeps this object until the program ends, and the lock
// goes with it. Nothing else takes the lock again: while this object lives, RunsFolderLockAnswer tells
// what its taking gave to the parts of the program that cannot be handed it (the engine library, whose
// calls are fixed). One at a time.
class FolderLockForTheRun {
 public:
  explicit FolderLockForTheRun(const char* path);
  ~FolderLockForTheRun();
  FolderLockForTheRun(const FolderLockForTheRun&) = delete;
  FolderLockForTheRun& operator=(const FolderLockForTheRun&) = delete;

  FolderLock answer() const { return answer_; }

 private:
  int fd_ = -1;
  FolderLock answer_;
};

// What taking the lock for the run gave, while the program holds its FolderLockForTheRun; nothing while it
// holds none.
std::optional<FolderLock> RunsFolderLockAnswer();

}  // namespace plat
