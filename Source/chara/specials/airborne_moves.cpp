// The special moves done in the air: jump attacks that end on landing, the bouncing attack, the jump
// with an extra jump on a hit, the turning jump that rebounds, the rising blows and their dive.
#include <cstdlib>

#include "chara/human.h"
#include "chara/specials/special_scripts.h"
#include "chara/status.h"
#include "shell/inputconvert.h"

namespace specials {

using namespace framescript;

namespace {

void Flip(Status& s) { s.facing = int16_t(std::abs(s.facing - 1)); }

// Ends on landing and lets the move's follow-up window open.
template <int kWindow, bool kWeaponBack>
void EndOnLanding(Human& f) {
  Status& s = *f.status;
  if (!Landed(f, Landing::L1)) return;
  EndMove(f);
  if (kWeaponBack) s.takeType = 2;
  if (kWindow == 1) s.preserveFlag = 1;
  if (kWindow == 2) s.dashFlag = 1;
  if (kWindow == 3) s.specialReady = 1;
}

// The held jump attack: ends on landing; it never shows a carrying pose.
void JumpAttackLanding(Human& f) {
  Status& s = *f.status;
  if (Landed(f, Landing::L1)) {
    EndMove(f);
    s.count = 0;
  }
  s.takeType = 0;
}

// A hit while the X axis is held gives one more jump from the air, facing the held way.
void ExtraJumpThenLanding(Human& f) {
  Status& s = *f.status;
  const int16_t held = f.input ? f.input->moveXHeld : 0;
  if (s.hitThisFrame && !s.wallHit && held != 0) {
    s.actionStart = 1;
    s.wallHit = 1;
    s.facing = held >= 1 ? 1 : 0;
  }
  EndOnLanding<1, false>(f);
}

// Three descents on the target, a fresh attack box on each, bounced up again by the physics.
void Bounces(Human& f) {
  Status& s = *f.status;
  if (s.bounceCount > 0) {
    if (s.bounceCount == 3 && s.actionStart)
      Apply(f, G(4));
    else if (s.moveZ < 0)
      Apply(f, Hs());
  }
  if (!Landed(f, Landing::L1)) return;
  s.bounceCount -= 1;
  Apply(f, NoH());
  if (s.bounceCount > 0) {
    s.actionStart = 1;
  } else {
    s.attackType = 0;
    s.movestate = 0;
    Apply(f, NoG());
  }
}

// The turning jump: flips while it rises, one guard and one attack box on the way down, and a single
// rebound off whatever it met first, a target or the ground.
void TurningJump(Human& f) {
  Status& s = *f.status;
  if (!s.attackLanded) {
    if (s.moveZ > 4) {
      if (s.count > 24) {
        if (s.count == 36 || s.count == 30) Flip(s);
      } else {
        s.count = 42;
      }
    } else if (!s.actionStart) {
      if (s.count < 24) {
        if (s.count == 16) {
          Apply(f, Gs(8));
          Apply(f, Hs());
        }
        if (s.count == 8) Flip(s);
        if (s.count < 1) {
          s.count = 16;
          Flip(s);
        }
      } else {
        if (s.count > 29 && s.count < 36) Flip(s);
        s.count = 24;
      }
    }
    if (Landed(f, Landing::L1)) s.attackLanded = 1;
  }
  if (s.attackLanded) {
    if (s.moveZ <= 0 && !f.hitSpheres.empty()) {
      s.actionStart = 1;
      if (s.count > 7 && s.count < 16) Flip(s);
      s.count = 16;
      Apply(f, NoG());
      Apply(f, NoH());
    }
    if (s.count < 1) {
      s.attackType = 0;
      s.specialReady = 1;
    }
  }
}

// The rising blows repeat their 8-frame cycle while the fighter rises.
void RisingReload(Human& f) {
  if (f.status->count < 1) f.status->count = 8;
}
// Once the fighter starts to fall the blows turn into the dive.
void RisingToDive(Human& f) {
  Status& s = *f.status;
  if (s.moveZ <= 0 && !s.actionStart) {
    s.attackType = -133;
    Apply(f, NoG());
    Apply(f, NoH());
  }
}

// The dive puts out one attack box and ends in the frame after; the ending frame makes no box.
void Dive(Human& f) {
  Status& s = *f.status;
  if (!f.hitSpheres.empty()) {
    s.attackType = 0;
    s.takeType = 55;
    Apply(f, NoH());
    return;
  }
  Apply(f, H());
}

Script OnLanding(Script s, Hook landing) {
  s.after = landing;
  return s;
}

}  // namespace

void AddAirborneMoves(std::vector<Script>& v) {
  const Effect airHs = When(Hs(), If::InAir);
  v.push_back(OnLanding(Row(106, 20, {On(20, {G(4)}), On(16, {airHs}), OnZero({SetCount(16)})}), JumpAttackLanding));
  v.push_back(Row(109, 32,
                  {On(32, {G(4)}), On(28, {airHs}), On(3, {C()}), On(1, {W3()}), OnZero({End(), NoG(), NoH()})}));
  v.push_back(OnLanding(Row(125, 36,
                            {On(36, {G(4)}), On(32, {When(NoH(), If::InAir), When(H(), If::InAir)}),
                             On(16, {When(NoH(), If::InAir), When(H(), If::InAir)}), OnZero({SetCount(32)})}),
                        ExtraJumpThenLanding));
  v.push_back(OnLanding(Row(126, 4, {On(4, {G(4)}), OnZero({airHs})}), EndOnLanding<3, false>));
  v.push_back(OnLanding(Row(127, 8, {On(8, {G(4)}), OnOrBelow(4, {airHs})}), EndOnLanding<1, false>));
  v.push_back(OnLanding(Row(-127, 8, {On(8, {G(4)}), On(6, {T(122)}), On(4, {airHs}), OnZero({T(123)})}),
                        EndOnLanding<1, true>));
  v.push_back(OnLanding(Row(128, 8, {On(8, {G(8)}), OnZero({airHs})}), EndOnLanding<1, false>));
  v.push_back(OnLanding(Row(129, 4, {On(4, {G(4)}), OnZero({airHs})}), EndOnLanding<3, false>));
  v.push_back(OnLanding(Row(130, 8, {On(8, {G(4)}), OnOrBelow(4, {airHs})}), EndOnLanding<1, false>));
  v.push_back(OnLanding(
      Row(-130, 8, {On(8, {G(4), T(43)}), On(4, {T(120), When(H(), If::InAir)}), OnZero({T(121)})}),
      EndOnLanding<1, true>));
  v.push_back(Row(131, 20,
                  {On(20, {G(4)}), On(16, {H(), T(77)}), On(14, {T(78)}), On(12, {T(79)}), On(10, {T(78)}),
                   On(8, {F(), NoH(), H(), T(77)}), On(6, {T(78)}), On(4, {T(79)}), On(3, {C()}), On(2, {T(78)}),
                   On(1, {W2()}), OnZero({End(), NoG(), NoH(), T(2)})}));

  Script bounce = Row(105, 0, {});
  bounce.before = Bounces;
  v.push_back(bounce);
  Script turning = Row(132, 46, {});
  turning.before = TurningJump;
  v.push_back(turning);
  Script rising = Row(133, 16,
                      {On(16, {S(6), T(73), G(4)}), On(14, {T(74)}), On(12, {T(75), H()}), On(10, {T(76)}),
                       On(8, {S(6), T(73), NoH(), H()}), On(6, {T(74)}), On(4, {T(75)}), On(2, {T(76)})});
  v.push_back(WithHooks(rising, RisingReload, RisingToDive));
  Script dive = Row(-133, 0, {});
  dive.before = Dive;
  v.push_back(dive);
}

}  // namespace specials
