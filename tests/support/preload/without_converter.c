// Loaded into the built game by a test (LD_PRELOAD): a system without the converter module of one encoding,
// or a program without a descriptor left to open one. Every iconv_open to or from the encoding that
// MORVANTIS_NO_CONVERTER names fails with the errno MORVANTIS_CONVERTER_ERROR gives (a number); the
// others open as before.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <iconv.h>
#include <stdlib.h>
#include <string.h>

#include "loaded_mark.h"

iconv_t iconv_open(const char* to, const char* from) {
  const char* missing = getenv("MORVANTIS_NO_CONVERTER");
  const char* error = getenv("MORVANTIS_CONVERTER_ERROR");
  if (missing && error && (strcmp(to, missing) == 0 || strcmp(from, missing) == 0)) {
    errno = atoi(error);
    return (iconv_t)-1;
  }
  iconv_t (*real)(const char*, const char*) = (iconv_t(*)(const char*, const char*))dlsym(RTLD_NEXT, "iconv_open");
  return real(to, from);
}
