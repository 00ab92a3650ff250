// Effect sounds that the terrain plays at a character: at (screenX + boxWidth, y, z), moving with the
// character's speeds, without priority.
#pragma once
#include "chara/status.h"
#include "shell/effect_sound_table.h"

namespace stagesound {

constexpr int kDown = 10;  // "Sounds/down0.wav"
constexpr int kJump = 15;  // "Sounds/jump.wav"
constexpr int kOut = 34;   // "Sounds/out.wav"
constexpr int kStun = 40;  // "Sounds/weapon13.wav"

inline void PlayAtChara(int slot, const Status& s) {
  if (EffectSound* sound = g_effectSounds[slot]) {
    sound->PlayAt(s.screenX + s.boxWidth, s.y, s.z, s.moveX, s.moveY, s.moveZ, false);
  }
}

}  // namespace stagesound
