#include "platform/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string>

#include "platform/problem_log.h"
#include "platform/text_file.h"

namespace plat {

namespace {

constexpr int kLockOpenFlags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY;

// The lock the program's start holds for the run, or null; only that object sets it.
const FolderLockForTheRun* g_lockForTheRun = nullptr;

// Opens the lock file, making it when missing; -1 with `problem` set when no plain file can be had.
int OpenLockFile(const char* path, std::string& problem) {
  struct stat info;
  const bool there = ::lstat(path, &info) == 0;
  // Only a plain file is ever opened: a folder, a pipe, a device or a link at its place is left alone.
  if (there && !S_ISREG(info.st_mode)) {
    problem = NotAPlainFile(info.st_mode);
    return -1;
  }
  int file = ::open(path, O_RDWR | O_CREAT | kLockOpenFlags, 0644);
  const int error = errno;
  // A lock file this user may not write to locks as well through a descriptor that only reads.
  if (file < 0 && there && (error == EACCES || error == EROFS)) file = ::open(path, O_RDONLY | kLockOpenFlags);
  if (file < 0) {
    problem = (there ? "cannot be opened" : "cannot be made") + Cause(error);
    return -1;
  }
  if (::fstat(file, &info) != 0 || !S_ISREG(info.st_mode)) {
    problem = "was replaced while it was opened";
    ::close(file);
    return -1;
  }
  return file;
}

}  // namespace

FolderLock TakeFolderLock(const char* path, int& fd) {
  fd = -1;
  std::string problem;
  const int file = OpenLockFile(path, problem);
  if (file >= 0) {
    if (::flock(file, LOCK_EX | LOCK_NB) == 0) {
      fd = file;
      return FolderLock::kTaken;
    }
    const int error = errno;
    ::close(file);
    if (error == EWOULDBLOCK) return FolderLock::kHeldElsewhere;
    problem = "cannot be locked" + Cause(error);
  }
  ReportFileProblem(path, 0, problem + "; this copy runs without the lock, so a second copy of the game on this data "
                                       "folder would not be stopped");
  return FolderLock::kUnavailable;
}

FolderLockForTheRun::FolderLockForTheRun(const char* path) : answer_(TakeFolderLock(path, fd_)) {
  g_lockForTheRun = this;
}

FolderLockForTheRun::~FolderLockForTheRun() {
  if (g_lockForTheRun == this) g_lockForTheRun = nullptr;
  if (fd_ >= 0) ::close(fd_);  // closing the file lets the lock go
}

std::optional<FolderLock> RunsFolderLockAnswer() {
  if (!g_lockForTheRun) return std::nullopt;
  return g_lockForTheRun->answer();
}

}  // namespace plat
