/*
 * Sends a sound-failure text to the thread's keeper when one is set, else to a box.
 */
#include "shell/sound_messages.h"

#include "platform/window.h"

namespace {
// Thread-local, so a keeper set on the loading thread leaves other threads showing boxes.
thread_local std::function<void(const std::string&)> t_soundErrorKeeper;
}  // namespace

void KeepThisThreadsSoundErrors(std::function<void(const std::string& cp932Text)> keeper) {
  t_soundErrorKeeper = std::move(keeper);
}

void ShowSoundError(const std::string& cp932Text) {
  if (t_soundErrorKeeper) return t_soundErrorKeeper(cp932Text);
  win::MessageBox(nullptr, cp932Text.c_str(), "Error", win::MB_OK);
}
