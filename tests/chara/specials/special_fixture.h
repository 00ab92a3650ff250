// A fighter whose special move is run frame by frame: the start as the action selection makes it (the
// start, then the branch in the same frame), then one frame per call with the count one step toward 0.
#pragma once
#include <cstdlib>
#include <vector>

#include "../action_fixture.h"
#include "chara/actions/action_steps.h"
#include "chara/boxes/guard_sphere.h"
#include "chara/boxes/hit_sphere.h"
#include "chara/status.h"

namespace specialtest {

class SpecialMoveTest : public actiontest::ActionTest {
 protected:
  // The action branch of the step for the current attack type.
  void Branch() {
    const int a = std::abs(int(s.attackType));
    if (a == 0) return;
    if (a < 100)
      fighteractions::RunBasicAction(*f);
    else if (a <= 134)
      fighteractions::RunSpecialMove100To134(*f);
    else if (a < 200)
      fighteractions::RunSpecialMove135To199(*f);
    else if (a < 300)
      fighteractions::RunMove200To299(*f);
  }
  void Start(int attackType) {
    f->SetAttackType(attackType);
    Branch();
  }
  // The next frame: the count and the one-frame take-off flag as the tick leaves them, then the branch.
  void Next() {
    if (s.count > 0) --s.count;
    if (s.count < 0) ++s.count;
    s.actionStart = 0;
    Branch();
  }
  // The attack boxes made since the last call: a box not seen before still has an empty list of targets
  // hit, so each box seen is marked with a stand-in target.
  int NewHitBoxes(Human* who = nullptr) {
    int made = 0;
    for (HitSphere* box : (who ? who : f)->hitSpheres) {
      if (!box->hitList.empty()) continue;
      ++made;
      box->hitList.push_back(&seen_);
    }
    return made;
  }

  Human* f = NewFighter();
  Status& s = *f->status;

 private:
  Status seen_;
};

}  // namespace specialtest
