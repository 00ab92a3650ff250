#include "platform/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace plat {

FolderLock TakeFolderLock(const char* path, int& fd) {
  fd = -1;
  const int file = ::open(path, O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
  if (file < 0) return FolderLock::kUnavailable;
  if (::flock(file, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    ::close(file);
    return error == EWOULDBLOCK ? FolderLock::kHeldElsewhere : FolderLock::kUnavailable;
  }
  fd = file;
  return FolderLock::kTaken;
}

}  // namespace plat
