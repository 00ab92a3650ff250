// The special moves done with a carried fighter (the swing, the spin, the blows), the jump to a target,
// the throws of the held object, the held stances, and the moves that start an effect (the transfer, the
// screen-wide blow, the pulling stance).
#include <initializer_list>

#include "chara/human.h"
#include "chara/specials/special_scripts.h"
#include "chara/status.h"

namespace specials {

using namespace framescript;

namespace {

// The jump to the target: asks for the target's position, and drops the move when none was found.
void JumpToTarget(Human& f) {
  Status& s = *f.status;
  if (s.count == 25) {
    AimAtTarget(s);
  } else if (s.count == 24) {
    if (NoAimPoint(s)) {
      s.attackType = 0;
      s.count = 0;
    } else {
      Apply(f, S(33));
    }
  }
}

// The aimed throw becomes the plain throw of the held thing when no target was found.
void AimedThrow(Human& f) {
  Status& s = *f.status;
  if (s.count == 16)
    AimAtTarget(s);
  else if (s.count == 15 && NoAimPoint(s))
    s.attackType = 6;
}

// In the air or leaving the ground the stance keeps an airborne motion state, on the ground a standing one.
void StanceMotion(Status& s, bool withLandingStates) {
  if (InAir(s) || s.actionStart) {
    if (s.movestate == 0) s.movestate = 3;
    else if (s.movestate == 2) s.movestate = 4;
  } else if (s.movestate == 3 || (withLandingStates && s.movestate == 5)) {
    s.movestate = 0;
  } else if (s.movestate == 4 || (withLandingStates && s.movestate == 6)) {
    s.movestate = 2;
  }
}

// The held stance: reloads its count; both buttons jump on the ground and end it in the air.
template <bool kVariant>
void HeldStance(Human& f) {
  Status& s = *f.status;
  if (s.count == 24) Apply(f, Gs(4));
  if (s.count == 20) {
    Apply(f, NoG());
    Apply(f, NoH());
    if (!kVariant) {
      Apply(f, Gs(1));
      Apply(f, Hs());
    }
  }
  if (s.count < 1) s.count = 24;
  if (kVariant) {
    Apply(f, Gs(1));
    Apply(f, Hs());
    const int phase = s.count % 4;
    s.takeType = (phase == 0 || phase == 3) ? 94 : 95;
  }
  if (BothButtons(f)) {
    if (InAir(s)) {
      s.attackType = 0;
      s.count = 0;
      Apply(f, NoG());
      Apply(f, NoH());
      Apply(f, S(15));
      if (kVariant) s.takeType = 55;
    } else {
      s.actionStart = 1;
    }
  }
  StanceMotion(s, true);
}

// The held stance with a jump attack.
void JumpStance(Human& f) {
  Status& s = *f.status;
  if (s.count == 20) Apply(f, Gs(4));
  if (s.count == 16 && InAir(s)) Apply(f, Hs());
  if (s.count < 1) s.count = 16;
  if (BothButtons(f)) {
    Apply(f, NoG());
    Apply(f, NoH());
    if (InAir(s)) {
      s.attackType = 0;
      s.count = 0;
      Apply(f, S(15));
    } else {
      Apply(f, Gs(1));
      Apply(f, Hs());
      s.actionStart = 1;
    }
  }
  StanceMotion(s, false);
  s.takeType = 0;
}

// The transfer: switched in its first frame, which is also its last.
void Transfer(Human& f) {
  Status& s = *f.status;
  s.soundFlagB = 1;
  s.attackType = 0;
  s.growthPending = s.growthPending ? 0 : 1;
}

// The screen-wide blow keeps a pose that is not the carrying one, and asks for the screen flash on 3.
void ScreenBlow(Human& f) {
  Status& s = *f.status;
  if (s.takeType != 0) s.takeType = 2;
  if (s.count == 3) s.shoutFlag = 1;
}

// The pulling stance: held while no blow has landed, draining its strength; ends 16 frames after Punch.
void PullingStance(Human& f) {
  Status& s = *f.status;
  if (!s.attackLanded) {
    if (s.count < 1) s.count = 4;
    if (s.count <= 4 && s.preserveCount > 0) s.preserveCount -= 1;
    s.frameFlagB = 1;
  } else if (s.count < 1) {
    s.attackType = 0;
  }
  if (s.count < 20) s.attackFlag = 0;
}

}  // namespace

void AddCarryingAndHeldMoves(std::vector<Script>& v) {
  // Swinging the held fighter round: a turn and a fresh attack box every six frames.
  for (int type : {104, -104}) {
    Script swing =
        Row(type, 78,
            {On(78, {G(4), T(7)}), On(76, {T(6)}), On(74, {H(), T(8)}), On(72, {NoH(), F(), H()}),
             On(70, {T(6), S(6)}), On(68, {T(7)}), On(66, {B(4), NoH(), F(), H()}), On(64, {T(6)}),
             On(62, {T(8)}), On(60, {NoH(), F(), H()}), On(58, {T(6), S(6)}), On(56, {T(7)}),
             On(54, {NoH(), F(), H()}), On(52, {NoH(), T(7)}), On(50, {T(6)}), On(48, {H(), B(4), T(8)}),
             On(46, {NoH(), F(), H()}), On(44, {T(6), S(6)}), On(42, {T(7)}), On(40, {NoH(), F(), H()}),
             On(38, {T(6)}), On(36, {T(8)}), On(34, {NoH(), F(), H()}), On(32, {T(6), S(6)}), On(30, {T(7)}),
             On(28, {NoH(), F(), H()}), On(26, {NoH(), T(7)}), On(24, {T(6)}), On(22, {H(), B(4), T(8)}),
             On(20, {NoH(), F(), H()}), On(18, {T(6), S(6)}), On(16, {T(7)}), On(14, {NoH(), F(), H()}),
             On(12, {T(6)}), On(10, {T(8)}), On(8, {NoH(), F(), H()}), On(6, {T(6), S(6)}), On(4, {T(7)}),
             On(2, {NoH(), F(), H()}), OnZero({NoG(), NoH(), T(type == 104 ? 6 : 9), End()})});
    swing.lost = true;
    v.push_back(swing);
  }
  // Spinning with the carried fighter: one attack box, the six-pose cycle four times.
  std::vector<Entry> spin = {On(48, {T(104), H()})};
  const int cycle[6] = {104, 105, 106, 104, 107, 108};
  for (int c = 46; c >= 2; c -= 2) {
    const int step = ((48 - c) / 2) % 6;
    if (c == 36)
      spin.push_back(On(c, {S(62), T(104), B(4)}));
    else if (c == 24 || c == 12)
      spin.push_back(On(c, {S(62), T(104)}));
    else
      spin.push_back(On(c, {T(cycle[step])}));
  }
  spin.push_back(OnZero({T(2), End(), NoH()}));
  Script spinning = Row(112, 48, spin);
  spinning.lost = true;
  v.push_back(spinning);
  v.push_back(Row(121, 22,
                  {On(22, {H()}), On(20, {T(83)}), On(18, {NoH(), H(), T(6)}), On(16, {T(83)}),
                   On(14, {NoH(), H(), T(6), B(4)}), On(12, {T(83)}), On(10, {NoH(), H(), T(6)}), On(8, {T(83)}),
                   On(6, {NoH(), H(), T(6)}), On(4, {T(83)}), On(2, {NoH(), H(), T(6)}), OnZero({End(), NoH()})}));
  // The jump to the target.
  Script jump = Row(107, 25, {On(23, {G(4)}), On(19, {B(4), H()}), On(3, {C()}), OnZero({End(), NoG(), NoH()})});
  jump.before = JumpToTarget;
  v.push_back(jump);
  // The throws of the held object: at the target, or up and down.
  Script aimed = Row(110, 16,
                     {On(16, {T(3)}), On(15, {G(8)}), W12(), On(8, {B(4), T(30)}), OnZero({End(), NoG()})});
  aimed.before = AimedThrow;
  v.push_back(aimed);
  v.push_back(Row(113, 16, {On(16, {G(8), T(3), S(6)}), On(8, {B(4), T(93)}), OnZero({End(), T(0), NoG()})}));
  // The held stances.
  Script stance = Row(114, 24, {});
  stance.before = HeldStance<false>;
  v.push_back(stance);
  Script variant = Row(-114, 24, {});
  variant.before = HeldStance<true>;
  v.push_back(variant);
  Script jumpStance = Row(117, 20, {});
  jumpStance.before = JumpStance;
  v.push_back(jumpStance);
  // The effects.
  Script transfer = Row(122, 0, {});
  transfer.before = Transfer;
  v.push_back(transfer);
  Script blow = Row(123, 62, {On(58, {B(4)}), On(6, {G(4)}), On(3, {C()}), On(2, {H()}), OnZero({End(), NoG(), NoH()})});
  blow.before = ScreenBlow;
  v.push_back(blow);
  Script pull = Row(124, 20, {});
  pull.before = PullingStance;
  v.push_back(pull);
}

}  // namespace specials
