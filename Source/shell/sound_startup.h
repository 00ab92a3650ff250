// Start-up of the sound device and the effect-sound table, as the frame loop's start-up runs them.
#pragma once
#include "platform/window.h"

// Creates the sound device, its primary buffer and the one 3-D listener. False when start-up must end
// (the entry point then returns 0).
bool InitDirectSound(win::HWND window);
// Loads the effect sounds into their table slots, in the table's fixed order.
void FillEffectSoundTable();
// Has the files FillEffectSoundTable opens read ahead (sound_loading.h), for it to be given to the sound
// thread next.
void ReadEffectSoundsAhead();
