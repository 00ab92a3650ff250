/*
 * Moves menu cursors and values from one frame's controls and plays the select sound when
 * something changes. StepCursor applies the push, then the held repeat through RepeatHeld, then
 * the bounds through BoundCursor, all sharing the caller's counter. CountHeldX and ChangeValueByX
 * serve the screens that change values, and ToggleByX serves two-state ones.
 */
#include "game/menus/menu_kit.h"
#include "shell/effect_sound.h"
#include "shell/effect_sound_table.h"

namespace menukit {

namespace {
// After the first repeat at 32 the counter drops to 28, so each further repeat comes 4 frames
// later.
constexpr int32_t kRepeatAt = 32, kRepeatAgain = 28;
constexpr int32_t kHeldXLimit = 8;
}  // namespace

void PlayEffect(int slot) {
  if (slot < 0 || slot >= kEffectSoundSlots) return;
  if (EffectSound* effect = g_effectSounds[slot]) effect->Play(false);
}

bool RepeatHeld(int32_t& cursor, int held, int32_t& counter, int32_t step) {
  // Holding right from 0 counts 1..32 and moves on frame 32, then 29..32 and moves again on frame
  // 36; a held value counts and is tested in the same call.
  if (held > 0 && counter < kRepeatAt)
    ++counter;
  else if (held < 0 && counter > -kRepeatAt)
    --counter;
  else if (held == 0)
    counter = 0;
  if (counter == kRepeatAt) {
    cursor += step;
    counter = kRepeatAgain;
    PlayEffect(kSelectSound);
    return true;
  }
  if (counter == -kRepeatAt) {
    cursor -= step;
    counter = -kRepeatAgain;
    PlayEffect(kSelectSound);
    return true;
  }
  return false;
}

bool BoundCursor(int32_t& cursor, int pushed, int32_t count, int32_t step) {
  // Only one step is taken back, so a cursor more than one step outside stays outside.
  if (cursor < 0) {
    cursor += step;
  } else if (cursor >= count) {
    cursor -= step;
  } else if (pushed != 0) {
    PlayEffect(kSelectSound);
    return true;
  }
  return false;
}

bool StepCursor(int32_t& cursor, int pushed, int held, int32_t& counter, int32_t count, int32_t step) {
  if (pushed > 0) cursor += step;
  if (pushed < 0) cursor -= step;
  RepeatHeld(cursor, held, counter, step);
  return BoundCursor(cursor, pushed, count, step);
}

void CountHeldX(int32_t& counter, int held) {
  // Reaching the limit falls to the last branch: holding right counts 1..8, then 0, then 1 again,
  // so HeldXDue fires every ninth frame.
  if (held > 0 && counter < kHeldXLimit)
    ++counter;
  else if (held < 0 && counter > -kHeldXLimit)
    --counter;
  else
    counter = 0;
}

bool ChangeValueByX(int32_t& value, int pushed, int32_t minimum, int32_t maximum) {
  if (pushed > 0) ++value;
  if (pushed < 0) --value;
  if (value > maximum) {
    --value;
  } else if (value < minimum) {
    ++value;
  } else if (pushed != 0) {
    PlayEffect(kSelectSound);
    return true;
  }
  return false;
}

bool ToggleByX(uint8_t& value, int pushed) {
  // A push toward the state the value already has changes nothing and plays no sound.
  if (pushed > 0 && value == 0) {
    value = 1;
  } else if (pushed < 0 && value != 0) {
    value = 0;
  } else {
    return false;
  }
  PlayEffect(kSelectSound);
  return true;
}

}  // namespace menukit
