// Each library the tests load into the built game leaves a mark when it is loaded: the file that
// MORVANTIS_PRELOAD_MARK names, made empty. A test that finds no mark after a run under the library knows
// that it was not loaded (a sanitizer runtime that must come first refuses it, say) and says so, instead of
// failing on what the library would have changed.
#pragma once
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

__attribute__((constructor)) static void LeaveLoadedMark(void) {
  const char* mark = getenv("MORVANTIS_PRELOAD_MARK");
  if (!mark) return;
  const int fd = open(mark, O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
  if (fd >= 0) close(fd);
}
