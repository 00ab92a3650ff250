#include "duel/menu_controls.h"

#include "shell/effect_sound.h"
#include "shell/effect_sound_table.h"
#include "shell/inputconvert.h"

namespace duel {

namespace {
constexpr int kMenuSound = 23;
constexpr int32_t kRepeatAt = 32, kRepeatAgain = 28;

int Sign(int v) { return v > 0 ? 1 : v < 0 ? -1 : 0; }
}  // namespace

MenuControls MergeControls(const std::vector<Inputconvert*>& inputs) {
  MenuControls in;
  for (const Inputconvert* record : inputs) {
    if (!record) continue;
    bool active = false;
    auto axis = [&](int value, int& out) {
      if (value != 0) {
        out = Sign(value);
        active = true;
      }
    };
    auto button = [&](int value, bool& out) {
      if (value >= 1) {
        out = true;
        active = true;
      }
    };
    axis(record->moveXPushed, in.x);
    axis(record->moveYPushed, in.y);
    axis(record->moveXHeld, in.heldX);
    axis(record->moveYHeld, in.heldY);
    button(record->punchPushed, in.a);
    button(record->kickPushed, in.b);
    button(record->selectPushed, in.select);
    button(record->startPushed, in.start);
    if (active) break;
  }
  return in;
}

void PlayMenuSound() {
  if (EffectSound* effect = g_effectSounds[kMenuSound]) effect->Play(false);
}

bool StepCursor(int32_t& c, int pushed, int held, int32_t& repeat, int32_t count, int32_t step) {
  if (pushed > 0) c += step;
  if (pushed < 0) c -= step;
  if (held > 0 && repeat < kRepeatAt)
    ++repeat;
  else if (held < 0 && repeat > -kRepeatAt)
    --repeat;
  else if (held == 0)
    repeat = 0;
  if (repeat == kRepeatAt) {
    c += step;
    repeat = kRepeatAgain;
    PlayMenuSound();
  } else if (repeat == -kRepeatAt) {
    c -= step;
    repeat = -kRepeatAgain;
    PlayMenuSound();
  }
  if (c < 0) {
    c += step;
  } else if (c >= count) {
    c -= step;
  } else if (pushed != 0) {
    PlayMenuSound();
    return true;
  }
  return false;
}

}  // namespace duel
