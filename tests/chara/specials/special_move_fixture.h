// A fighter whose special move of attack types 135 to 199 is run frame by frame as the action step would:
// the start and the branch in the first frame, then in each later frame the tick and the branch.
#pragma once
#include <gtest/gtest.h>

#include "../action_fixture.h"
#include "chara/actions/action_steps.h"

namespace actiontest {

class SpecialMove135To199Test : public ActionTest {
 protected:
  void Branch() { fighteractions::RunSpecialMove135To199(*f); }
  // The frame a move starts in.
  void Start(int attack) {
    f->SetAttackType(attack);
    Branch();
  }
  // One later frame.
  void Next() {
    f->Tick();
    Branch();
  }
  void Ground() { s.z = s.topographyZ; }
  void Air(double height = 40) { s.z = s.topographyZ + height; }
  bool Running() const { return s.attackType != 0; }

  Human* f = NewFighter();
  Status& s = *f->status;
  Inputconvert& in = *f->input;
};

}  // namespace actiontest
