// The charge punches 136 and 139 and their glove variants -136 and -139. While Punch is held the punch
// charges; letting go too early cancels it, letting go in the release window (or holding through) lets it
// go, and the striking phase runs its table. 136 can instead be kept for later with a Kick push.
#include <cstdlib>

#include "chara/boxes/sphere_rules.h"
#include "chara/specials/special_moves_135_to_199.h"
#include "shell/inputconvert.h"

namespace specials {

using namespace framescript;

namespace {

constexpr int kGuardSound = 5;

int StrikePhase(const Human& f) { return f.status->specialActive ? 1 : 0; }

// The strength factor of the big charge punch by the count it is let go at.
double Factor(int32_t count) { return count > 40 ? 0.7 : count >= 11 ? 1.0 : 1.5; }

template <int A>
void ChargeStep(Human& f) {
  constexpr bool kKeepable = A == 136 || A == -136;
  constexpr int kMove = A < 0 ? -A - 100 : A - 100;
  constexpr int kWindow = kKeepable ? 28 : 78;
  Status& s = *f.status;
  if (s.specialActive) return;

  // Keeping: eight frames after the Kick push the move ends with the charge kept.
  if (s.preserveCount > 0) {
    if (--s.preserveCount == 0) {
      s.specialFlag = 1;
      s.attackType = 0;
      if (A == -136) s.takeType = 2;
    }
    return;
  }

  // Charging.
  const int32_t half = s.spirit / 2, halfMax = s.spiritMax / 2;
  if (A == 136) s.specialPower += s.punch * 0.05;
  if (A == -136) s.specialPower += s.punch * 0.04 + s.weaponSkill * 0.01;
  if (A == 139) s.specialPower = (s.punch * 1.1 + half * 0.4 + halfMax * 0.2) * Factor(s.count);
  if (A == -139) s.specialPower = (s.punch * 0.9 + s.weaponSkill * 0.2 + half * 0.4 + halfMax * 0.2) * Factor(s.count);
  if (s.count == (kKeepable ? 52 : 96)) s.runTimer = 4;
  if (A == -136) s.takeType = 116;
  if (A == -139) s.takeType = 119;

  const Inputconvert* in = f.input;
  const bool held = in && kMove < int(in->moveFlagsA.size()) && in->moveFlagsA[kMove] != 0;
  if (s.count > kWindow) {
    if (!held) {
      s.attackType = 0;
      s.count = 0;
      s.specialActive = 0;
      s.specialFlag = 0;
      if (kKeepable) s.specialPower = 0;
      if (A < 0) s.takeType = 2;
    }
    return;
  }
  if (!held || s.count < 1) {
    // Let go: the striking phase starts in this frame.
    s.specialActive = 1;
    s.count = 24;
  } else if (kKeepable && in && in->kickPushed > 0) {
    s.preserveCount = 8;
    boxrules::PlayAt(kGuardSound, s);
    if (A == -136) s.takeType = 119;
  }
}

// What the end of the striking phase clears besides the move.
template <int A>
void StrikeEnd(Human& f) {
  Status& s = *f.status;
  if (!s.specialActive || s.count >= 1) return;
  s.specialActive = 0;
  s.specialPower = 0;
  if (A == 136 || A == -136) s.specialFlag = 0;
  if (A == 139)
    if (int16_t* point = boxrules::Point(s, 7)) *point = 0;
}

template <int A>
Script ChargePunch(int length, std::vector<Entry> strike) {
  for (Entry& e : strike) e.phase = 1;
  return Phased(StrikePhase, After(StrikeEnd<A>, Before(ChargeStep<A>, Row(A, {length, 24}, std::move(strike)))));
}

}  // namespace

void AddChargePunches(std::vector<Script>& out) {
  out.push_back(ChargePunch<136>(56, {On(24, {S(31), G(8)}), On(18, {B(4)}), On(16, {H()}), On(3, {C()}),
                                      OnZero({End(), NoG(), NoH()})}));
  out.push_back(ChargePunch<-136>(56, {On(24, {S(31), G(8), T(39)}), On(20, {T(117)}), On(18, {B(4), T(118)}),
                                       On(16, {H(), T(41)}), On(3, {C()}), OnZero({End(), T(2), NoG(), NoH()})}));
  out.push_back(ChargePunch<139>(98, {On(24, {S(0), G(10)}), On(18, {B(4)}), On(14, {H()}), On(3, {C()}),
                                      OnZero({End(), NoG(), NoH()})}));
  out.push_back(ChargePunch<-139>(98, {On(24, {S(0), G(10), T(124)}), On(20, {T(125)}), On(18, {B(4), T(126)}),
                                       On(16, {T(127)}), On(14, {H()}), On(3, {C()}),
                                       OnZero({End(), T(2), NoG(), NoH()})}));
}

}  // namespace specials
