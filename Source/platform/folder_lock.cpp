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

// The lock taken for the whole run: the path it was asked for, what that gave, and the descriptor that
// holds it (-1 unless taken). Nothing was asked for while the path is empty.
std::string g_runLockPath;
FolderLock g_runLockAnswer = FolderLock::kUnavailable;
int g_runLock = -1;

// A share of the run's lock when `path` is its lock file: the answer, with `fd` set when taken.
std::optional<FolderLock> RunsLock(const char* path, int& fd) {
  if (g_runLockPath.empty() || g_runLockPath != path) return std::nullopt;
  if (g_runLockAnswer == FolderLock::kUnavailable) return FolderLock::kUnavailable;
  // The same file still stands there: a descriptor of the same open file holds the same lock.
  struct stat held, there;
  if (g_runLock < 0 || ::fstat(g_runLock, &held) != 0 || ::lstat(path, &there) != 0 || held.st_dev != there.st_dev ||
      held.st_ino != there.st_ino)
    return std::nullopt;
  fd = ::fcntl(g_runLock, F_DUPFD_CLOEXEC, 0);
  if (fd < 0) return std::nullopt;
  return FolderLock::kTaken;
}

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
  if (std::optional<FolderLock> shared = RunsLock(path, fd)) return *shared;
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

FolderLock TakeFolderLockForTheRun(const char* path) {
  if (g_runLock >= 0) ::close(g_runLock);
  g_runLock = -1;
  g_runLockPath.clear();
  g_runLockAnswer = TakeFolderLock(path, g_runLock);
  g_runLockPath = path;
  return g_runLockAnswer;
}

}  // namespace plat
