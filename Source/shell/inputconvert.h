// One fighter's virtual controls for the current frame: the two axes, two further controls that only
// computer planners set, and the Punch, Kick, Start and Select buttons, each in the held,
// pushed-this-frame and released-this-frame phases, and three lists of special-move requests (one per
// phase) indexed by move number. A player's record is refilled from the slot's keys every frame; a
// computer planner fills its own fighter's record.
#pragma once
#include <cstdint>
#include <vector>

class Inputconvert {
 public:
  static constexpr int kMoveCount = 180;

  Inputconvert() : moveFlagsA(kMoveCount, 0), moveFlagsB(kMoveCount, 0), moveFlagsC(kMoveCount, 0) {}

  int16_t moveXHeld = 0, moveXPushed = 0, moveXReleased = 0;  // Right minus Left: -1, 0, +1
  int16_t moveYHeld = 0, moveYPushed = 0, moveYReleased = 0;  // Down minus Up
  int16_t auxXHeld = 0, auxXPushed = 0, auxXReleased = 0;
  int16_t auxYHeld = 0, auxYPushed = 0, auxYReleased = 0;
  int16_t punchHeld = 0, punchPushed = 0, punchReleased = 0;  // Punch key plus the A+B key: 0 to 2
  int16_t kickHeld = 0, kickPushed = 0, kickReleased = 0;     // Kick key plus the A+B key: 0 to 2
  int16_t startHeld = 0, startPushed = 0, startReleased = 0;
  int16_t selectHeld = 0, selectPushed = 0, selectReleased = 0;
  std::vector<int16_t> moveFlagsA;  // requests of the held phase, one per special move
  std::vector<int16_t> moveFlagsB;  // of the pushed phase
  std::vector<int16_t> moveFlagsC;  // of the released phase
};
