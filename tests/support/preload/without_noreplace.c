// Loaded into the built game by a test (LD_PRELOAD): every folder acts as one on a file system that cannot
// rename without replacing (renameat2 answers EINVAL, as such a file system does to RENAME_NOREPLACE),
// and no temporary file of a write (a name holding ".tmp-") can be removed.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <string.h>

#include "loaded_mark.h"

int renameat2(int oldFolder, const char* oldPath, int newFolder, const char* newPath, unsigned int flags) {
  errno = EINVAL;
  return -1;
}

int unlink(const char* path) {
  if (strstr(path, ".tmp-")) {
    errno = EPERM;
    return -1;
  }
  int (*real)(const char*) = (int (*)(const char*))dlsym(RTLD_NEXT, "unlink");
  return real(path);
}

int unlinkat(int folder, const char* path, int flags) {
  if (strstr(path, ".tmp-")) {
    errno = EPERM;
    return -1;
  }
  int (*real)(int, const char*, int) = (int (*)(int, const char*, int))dlsym(RTLD_NEXT, "unlinkat");
  return real(folder, path, flags);
}
