// The controls of the set-up screens: every player slot's record reduced to one set of pushes and
// holds, the auto-repeat stepper for cursors and values, and the menu sound; the shared menu kit does
// the work, these keep the set-up's own shape of the controls.
#pragma once
#include <cstdint>
#include <vector>

class Inputconvert;

namespace duel {

struct MenuControls {
  int x = 0, y = 0;          // pushed this frame: -1, 0, +1 (right and down positive)
  int heldX = 0, heldY = 0;  // held: -1, 0, +1
  bool a = false, b = false, select = false, start = false;
};

// The controls of the first player slot, in list order, that does anything this frame; the later
// slots are not read in that frame.
MenuControls MergeControls(const std::vector<Inputconvert*>& inputs);

// The menu sound (effect-sound slot 23, low priority).
void PlayMenuSound();

// Steps cursor `c` by `step` for a push, repeats it on the 32nd frame a direction is held and every
// 4 frames after, and keeps it within [0, count): a repeat that hits an end is taken back but still
// sounds, a push that hits an end is taken back silently, a push that stays inside sounds. Answers
// whether a pushed step stayed inside the list.
bool StepCursor(int32_t& c, int pushed, int held, int32_t& repeat, int32_t count, int32_t step = 1);

}  // namespace duel
