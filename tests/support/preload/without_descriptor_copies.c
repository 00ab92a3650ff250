// Loaded into the built game by a test (LD_PRELOAD): no open descriptor can be copied, as when the program
// has used up the descriptors it may hold at the moment it copies one (fcntl's F_DUPFD and F_DUPFD_CLOEXEC,
// dup, dup2 and dup3 answer EMFILE). Opening files works as before.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <stdarg.h>
#include <unistd.h>

#include "loaded_mark.h"

typedef int (*Fcntl)(int, int, ...);

// Passes a call on to the C library's function `name`; its third argument, when there is one, is a number
// or a pointer, which the C library reads as a pointer too.
static int CallFcntl(const char* name, int fd, int command, va_list arguments) {
  if (command == F_DUPFD || command == F_DUPFD_CLOEXEC) {
    errno = EMFILE;
    return -1;
  }
  void* argument = va_arg(arguments, void*);
  Fcntl real = (Fcntl)dlsym(RTLD_NEXT, name);
  return real(fd, command, argument);
}

int fcntl(int fd, int command, ...) {
  va_list arguments;
  va_start(arguments, command);
  int result = CallFcntl("fcntl", fd, command, arguments);
  va_end(arguments);
  return result;
}

int fcntl64(int fd, int command, ...) {
  va_list arguments;
  va_start(arguments, command);
  int result = CallFcntl("fcntl64", fd, command, arguments);
  va_end(arguments);
  return result;
}

int dup(int fd) {
  errno = EMFILE;
  return -1;
}

int dup2(int fd, int target) {
  errno = EMFILE;
  return -1;
}

int dup3(int fd, int target, int flags) {
  errno = EMFILE;
  return -1;
}
