#include "shell/sound_messages.h"

#include "platform/window.h"

void ShowSoundError(const std::string& cp932Text) {
  win::MessageBox(nullptr, cp932Text.c_str(), "Error", win::MB_OK);
}
