// Loaded into the built game by a test (LD_PRELOAD): someone else changes the data folder or a screenshot's
// folder while the game runs, at the moment that matters, once a run.
// - MORVANTIS_SWAP_FOLDER and MORVANTIS_SWAP_TO: just before the game makes its first PNG picture (a
//   screenshot about to be written, its folder checked at start), the folder is renamed to its name with
//   ".checked" after it, and a symbolic link to the other folder takes its place.
// - MORVANTIS_PUT_FOLDER and MORVANTIS_PUT_FROM: at that same moment, the folder MORVANTIS_PUT_FROM is
//   renamed to MORVANTIS_PUT_FOLDER: a folder (or a symbolic link's end) that was missing at start comes
//   to be there.
// - MORVANTIS_TAKE_NAME: just before a file is renamed to a name that ends so, a file holding "someone
//   else's" is made at that name.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include "loaded_mark.h"

// libpng's, declared with plain types (png_alloc_size_t is size_t, png_int_32 an int).
int png_image_write_to_memory(void* image, void* memory, size_t* bytes, int convert, const void* buffer,
                              int32_t stride, const void* colormap) {
  static int changed = 0;
  const char* folder = getenv("MORVANTIS_SWAP_FOLDER");
  const char* target = getenv("MORVANTIS_SWAP_TO");
  const char* put = getenv("MORVANTIS_PUT_FOLDER");
  const char* from = getenv("MORVANTIS_PUT_FROM");
  if (!changed) {
    changed = 1;
    if (folder && target) {
      char checked[4096];
      snprintf(checked, sizeof checked, "%s.checked", folder);
      if (rename(folder, checked) != 0 || symlink(target, folder) != 0) perror("changed_meanwhile");
    }
    if (put && from && rename(from, put) != 0) perror("changed_meanwhile");
  }
  int (*real)(void*, void*, size_t*, int, const void*, int32_t, const void*) =
      (int (*)(void*, void*, size_t*, int, const void*, int32_t, const void*))dlsym(RTLD_NEXT,
                                                                                    "png_image_write_to_memory");
  return real(image, memory, bytes, convert, buffer, stride, colormap);
}

// Makes the file when `path` is the name asked for (relative to `folder`, as the rename takes it).
static void TakeName(int folder, const char* path) {
  static int taken = 0;
  const char* name = getenv("MORVANTIS_TAKE_NAME");
  const size_t length = strlen(path);
  if (taken || !name || length < strlen(name) || strcmp(path + length - strlen(name), name) != 0) return;
  taken = 1;
  const int fd = openat(folder, path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0 || write(fd, "someone else's", 14) != 14) perror("changed_meanwhile");
  if (fd >= 0) close(fd);
}

int rename(const char* oldPath, const char* newPath) {
  TakeName(AT_FDCWD, newPath);
  int (*real)(const char*, const char*) = (int (*)(const char*, const char*))dlsym(RTLD_NEXT, "rename");
  return real(oldPath, newPath);
}

int renameat(int oldFolder, const char* oldPath, int newFolder, const char* newPath) {
  TakeName(newFolder, newPath);
  int (*real)(int, const char*, int, const char*) =
      (int (*)(int, const char*, int, const char*))dlsym(RTLD_NEXT, "renameat");
  return real(oldFolder, oldPath, newFolder, newPath);
}

int renameat2(int oldFolder, const char* oldPath, int newFolder, const char* newPath, unsigned int flags) {
  TakeName(newFolder, newPath);
  int (*real)(int, const char*, int, const char*, unsigned int) =
      (int (*)(int, const char*, int, const char*, unsigned int))dlsym(RTLD_NEXT, "renameat2");
  return real(oldFolder, oldPath, newFolder, newPath, flags);
}
