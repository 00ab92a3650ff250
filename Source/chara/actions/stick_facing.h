// Turning a fighter by the X axis held or pushed, as the starts of the moves that leave the ground do.
#pragma once

struct Status;
class Inputconvert;

namespace fighteractions {

// Facing left with +1 turns right; facing right with -1 turns left. No controls, no turn.
void FaceStick(Status& s, const Inputconvert* in);

}  // namespace fighteractions
