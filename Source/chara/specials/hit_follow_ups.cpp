// The strikes that change once one of their boxes has hit: 168, 179 and 185 drop the box that hit and
// run a longer follow-up; 171 and -171 fly at the target until they hit (the hit test restarts their
// count at 76), then turn about and strike again.
#include "chara/specials/special_moves_135_to_199.h"

namespace specials {

using namespace framescript;

namespace {

// The first frame after the hit that still has the attack box: the box goes and the follow-up starts.
template <int kFollowUp>
void StartFollowUp(Human& f) {
  Status& s = *f.status;
  if (!s.cleanHit || f.hitSpheres.empty()) return;
  Do(f, {NoH()});
  s.count = kFollowUp;
  s.attackChain = 0;
}

// Before the hit: the flight ends on the ground; every frame the hit is set to lock on the target.
// After it: the take-off at 16.
template <int A>
void FlyAtTarget(Human& f) {
  Status& s = *f.status;
  if (s.cleanHit) {
    if (s.count == 16) s.actionStart = 1;
    return;
  }
  if (Landed(f, Landing::L2)) {
    Do(f, {End(), NoG(), NoH(), P()});
    Do(f, {A > 0 ? W1() : W2()});
    if (A < 0) Do(f, {T(2)});
  }
  s.comboHit = 1;
}

Entry InFollowUp(Entry e) { return InPhase(1, std::move(e)); }

template <int kFollowUp>
Script HitPhased(int attack, int length, std::vector<Entry> entries) {
  return Phased(HitPhase, Before(StartFollowUp<kFollowUp>, Row(attack, {length, kFollowUp}, std::move(entries))));
}

}  // namespace

void AddHitFollowUps(std::vector<Script>& out) {
  out.push_back(HitPhased<24>(168, 12,
                              {On(12, {G(6)}), On(6, {H()}), On(4, {B(4)}), On(3, {C()}),
                               OnZero({End(), NoG(), NoH(), W1()}), InFollowUp(On(18, {B(1), F()})), InFollowUp(On(3, {C()})),
                               InFollowUp(OnZero({End(), F(), NoG(), W1()}))}));
  // 179 turns about on its first frame and at its end.
  out.push_back(HitPhased<28>(179, 12,
                              {On(12, {F(), G(6)}), On(6, {H()}), On(4, {B(4)}), On(3, {C()}), On(1, {W3()}),
                               OnZero({End(), F(), NoG(), NoH()}), InFollowUp(On(14, {B(4)})), InFollowUp(On(3, {C()})),
                               InFollowUp(On(1, {W3()})), InFollowUp(OnZero({End(), F(), NoG()}))}));
  out.push_back(HitPhased<24>(185, 14,
                              {On(14, {G(8)}), On(6, {H()}), On(4, {B(4)}), On(3, {C()}), On(1, {W1()}),
                               OnZero({End(), NoG(), NoH()}), InFollowUp(On(14, {B(4)})), InFollowUp(On(3, {C()})),
                               InFollowUp(On(1, {W1()})), InFollowUp(OnZero({End(), NoG()}))}));
  out.push_back(Phased(HitPhase, After(FlyAtTarget<171>,
                                                 Row(171, {8, 76},
                                                     {On(8, {G(6)}), OnZero({Hs()}), InFollowUp(On(76, {NoH()})),
                                                      InFollowUp(On(66, {F(), H()})), InFollowUp(On(56, {F(), NoH(), H()})),
                                                      InFollowUp(On(46, {F(), NoH()})), InFollowUp(On(26, {F(), H()})),
                                                      InFollowUp(On(16, {NoH(), NoG()})),
                                                      InFollowUp(OnZero({End(), P(), W1()}))}))));
  out.push_back(Phased(HitPhase, After(FlyAtTarget<-171>,
                                                 Row(-171, {8, 76},
                                                     {On(8, {G(6), T(160)}), OnZero({Hs(), T(161)}),
                                                      InFollowUp(On(76, {NoH()})), InFollowUp(On(66, {F(), H(), T(162)})),
                                                      InFollowUp(On(56, {F(), NoH(), H(), T(161)})),
                                                      InFollowUp(On(46, {F(), NoH(), T(162)})),
                                                      InFollowUp(On(26, {F(), H(), T(161)})),
                                                      InFollowUp(On(16, {NoH(), NoG(), T(163)})),
                                                      InFollowUp(OnZero({End(), P(), T(2), W2()}))}))));
}

}  // namespace specials
