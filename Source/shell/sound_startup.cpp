#include "shell/sound_startup.h"

bool InitDirectSound(win::HWND) { return true; }
void FillEffectSoundTable() {}
