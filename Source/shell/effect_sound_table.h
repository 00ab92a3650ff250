// The effect sounds that every part of the game plays by slot number: a punch plays slot 0, a cursor
// move slot 23, the versus countdown slot 65. Filled once at start-up; the objects live until the end.
#pragma once
#include "shell/effect_sound.h"

constexpr int kEffectSoundSlots = 78;
// Slot 24 has no sound and stays null.
extern EffectSound* g_effectSounds[kEffectSoundSlots];

// The WAV file of a slot; null for slot 24 and for numbers outside the table.
const char* EffectSoundFile(int slot);
