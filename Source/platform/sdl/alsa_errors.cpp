#include "platform/sdl/alsa_errors.h"

#include <SDL2/SDL.h>
#include <dlfcn.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <mutex>

namespace plat {
namespace {

std::mutex g_heldMutex;
bool g_holding = false;                    // a hold is in force
std::vector<std::string> g_held;           // its lines
const char* (*g_describe)(int) = nullptr;  // ALSA's text for an error number

// ALSA's error handler: one line as ALSA's own handler prints it, "ALSA lib FILE:LINE:(FUNCTION) TEXT",
// with ": " and the error's text when there is an error number. ALSA may call it from SDL's threads.
void HoldLine(const char* file, int line, const char* function, int err, const char* format, ...) {
  char text[512];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  std::string held = std::string("ALSA lib ") + (file ? file : "") + ":" + std::to_string(line) + ":(" +
                     (function ? function : "") + ") " + text;
  if (err && g_describe) held += std::string(": ") + g_describe(err);
  std::lock_guard<std::mutex> lock(g_heldMutex);
  if (g_holding) g_held.push_back(std::move(held));
}

}  // namespace

AlsaErrorHold::AlsaErrorHold(void* library) : library_(library) {
  if (!library) return;
  setHandler_ = reinterpret_cast<SetHandler>(dlsym(library, "snd_lib_error_set_handler"));
  if (!setHandler_) return;
  std::lock_guard<std::mutex> lock(g_heldMutex);
  g_describe = reinterpret_cast<const char* (*)(int)>(dlsym(library, "snd_strerror"));
  g_holding = true;
  g_held.clear();
  setHandler_(&HoldLine);
}

AlsaErrorHold::~AlsaErrorHold() { End(true); }

std::vector<std::string> AlsaErrorHold::Lines() const {
  std::lock_guard<std::mutex> lock(g_heldMutex);
  return g_held;
}

bool AlsaErrorHold::CardPresent() const {
  using NextCard = int (*)(int*);
  auto next = library_ ? reinterpret_cast<NextCard>(dlsym(library_, "snd_card_next")) : nullptr;
  int card = -1;
  return !next || next(&card) != 0 || card >= 0;
}

void AlsaErrorHold::End(bool show) {
  if (!setHandler_) return;
  setHandler_(nullptr);  // ALSA's own handler again
  setHandler_ = nullptr;
  std::lock_guard<std::mutex> lock(g_heldMutex);
  if (show)
    for (const std::string& line : g_held) std::fprintf(stderr, "%s\n", line.c_str());
  g_holding = false;
  g_held.clear();
}

void* LoadedAlsaLibrary() {
  const char* driver = SDL_GetCurrentAudioDriver();
  if (!driver || std::strcmp(driver, "alsa") != 0) return nullptr;
  // The library SDL loaded, asked without loading it anew.
  return dlopen("libasound.so.2", RTLD_LAZY | RTLD_NOLOAD);
}

}  // namespace plat
