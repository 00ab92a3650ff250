/*
 * Matches each slot of g_effectSounds to one WAV name by index. The object array starts all null;
 * EffectSoundFile checks a slot number and returns its name from the table. The table holds
 * exactly kEffectSoundSlots names, so both arrays are the same length.
 */
#include "shell/effect_sound_table.h"

// Every slot is null until an object is stored in it.
EffectSound* g_effectSounds[kEffectSoundSlots] = {};

namespace {

// The numbering is not grouped by kind; every user names its slot directly.
constexpr const char* kFiles[kEffectSoundSlots] = {
    "Sounds/punch.wav",     "Sounds/kick.wav",      "Sounds/hit1.wav",      "Sounds/hit2.wav",
    "Sounds/hit3.wav",      "Sounds/guard.wav",     "Sounds/weapon01.wav",  "Sounds/weapon02.wav",
    "Sounds/weapon03.wav",  "Sounds/catch0.wav",    "Sounds/down0.wav",     "Sounds/weapon04.wav",
    "Sounds/weapon05.wav",  "Sounds/weapon06.wav",  "Sounds/weapon07.wav",  "Sounds/jump.wav",
    "Sounds/weapon08.wav",  "Sounds/weapon09.wav",  "Sounds/weapon10.wav",  "Sounds/weapon11.wav",
    "Sounds/weapon12.wav",  "Sounds/water.wav",     "Sounds/start.wav",     "Sounds/select.wav",
    nullptr,                "Sounds/special00.wav", "Sounds/special01.wav", "Sounds/hit4.wav",
    "Sounds/special02.wav", "Sounds/special03.wav", "Sounds/special04.wav", "Sounds/special05.wav",
    "Sounds/special06.wav", "Sounds/remove.wav",    "Sounds/out.wav",       "Sounds/special07.wav",
    "Sounds/coin0.wav",     "Sounds/coin1.wav",     "Sounds/up.wav",        "Sounds/transfer.wav",
    "Sounds/weapon13.wav",  "Sounds/special08.wav", "Sounds/special09.wav", "Sounds/special10.wav",
    "Sounds/hit5.wav",      "Sounds/special11.wav", "Sounds/bet.wav",       "Sounds/special12.wav",
    "Sounds/special13.wav", "Sounds/down1.wav",     "Sounds/special14.wav", "Sounds/special15.wav",
    "Sounds/special16.wav", "Sounds/special17.wav", "Sounds/special18.wav", "Sounds/special19.wav",
    "Sounds/hit6.wav",      "Sounds/explosion.wav", "Sounds/special20.wav", "Sounds/special21.wav",
    "Sounds/special22.wav", "Sounds/special23.wav", "Sounds/special24.wav", "Sounds/special25.wav",
    "Sounds/hit7.wav",      "Sounds/gong.wav",      "Sounds/catch1.wav",    "Sounds/hit8.wav",
    "Sounds/launcher.wav",  "Sounds/trap0.wav",     "Sounds/hit9.wav",      "Sounds/count.wav",
    "Sounds/timeout.wav",   "Sounds/special26.wav", "Sounds/weapon14.wav",  "Sounds/weapon15.wav",
    "Sounds/special27.wav", "Sounds/weapon16.wav",
};

}  // namespace

// Slot 65 gives "Sounds/gong.wav" and slot 22 gives "Sounds/start.wav". Slot 24 gives null from
// the table, and -1 or 78 give null from the range check.
const char* EffectSoundFile(int slot) {
  return slot >= 0 && slot < kEffectSoundSlots ? kFiles[slot] : nullptr;
}
