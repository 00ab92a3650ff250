/*
 * Removes a fighter's guard and attack box lists, either unconditionally or, when an action ends,
 * only if the list's first box is not a live box of attack type 167. Both overloads of each helper
 * share one template, so hit and guard lists follow the same rules.
 */
#include "chara/actions/action_boxes.h"

#include "chara/boxes/guard_sphere.h"
#include "chara/boxes/hit_sphere.h"
#include "chara/chara.h"

namespace fighteractions {

namespace {

template <class Box>
bool FirstIsLive167(const std::vector<Box*>& boxes) {
  return !boxes.empty() && boxes.front()->boxType == 167 && boxes.front()->lifetime > 0;
}

template <class Box>
void DestroyFromTheBack(std::vector<Box*>& boxes) {
  // Each box is deleted before its pointer is popped, so the list never keeps a pointer to a freed
  // box.
  while (!boxes.empty()) {
    delete boxes.back();
    boxes.pop_back();
  }
}

}  // namespace

bool KeptByLive167(const std::vector<HitSphere*>& boxes) { return FirstIsLive167(boxes); }
bool KeptByLive167(const std::vector<GuardSphere*>& boxes) { return FirstIsLive167(boxes); }

void DestroyBoxes(std::vector<HitSphere*>& boxes) { DestroyFromTheBack(boxes); }
void DestroyBoxes(std::vector<GuardSphere*>& boxes) { DestroyFromTheBack(boxes); }

void EndActionBoxes(Chara& chara) {
  if (!KeptByLive167(chara.guardSpheres)) DestroyBoxes(chara.guardSpheres);
  if (!KeptByLive167(chara.hitSpheres)) DestroyBoxes(chara.hitSpheres);
}

void DestroyActionBoxes(Chara& chara) {
  DestroyBoxes(chara.guardSpheres);
  DestroyBoxes(chara.hitSpheres);
}

}  // namespace fighteractions
