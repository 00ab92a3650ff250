// The attack and guard boxes of a fighter's action: how an action's boxes are removed when it ends or is
// cut short, and the one box that outlives its action (the travelling box of attack type 167).
#pragma once
#include <vector>

class Chara;
class HitSphere;
class GuardSphere;

namespace fighteractions {

// Whether a box list is kept whole when its action ends: its first box was made by attack type 167 and
// still has frames to live.
bool KeptByLive167(const std::vector<HitSphere*>& boxes);
bool KeptByLive167(const std::vector<GuardSphere*>& boxes);

// Destroys every box of a list, from the last to the first, and leaves it empty.
void DestroyBoxes(std::vector<HitSphere*>& boxes);
void DestroyBoxes(std::vector<GuardSphere*>& boxes);

// Ends an action's boxes: the guard boxes, then the attack boxes, each list unless it is kept by a live
// box of attack type 167.
void EndActionBoxes(Chara& chara);
// Destroys the guard boxes, then the attack boxes, with no exception.
void DestroyActionBoxes(Chara& chara);

}  // namespace fighteractions
