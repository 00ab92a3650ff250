// The swings with the held object, the two-part blow, the leap with the held partner, the lift and slam,
// the dive, and the grab that turns into a throw sequence.
#include "chara/human.h"
#include "chara/specials/special_scripts.h"
#include "chara/status.h"

namespace specials {

using namespace framescript;

namespace {

// The lift and slam: lifts, leaps and comes down; a slam that hits bounces once and ends.
void LiftAndSlam(Human& f) {
  Status& s = *f.status;
  if (!s.attackLanded) {
    if (s.count == 17) {
      s.takeType = 170;
    } else if (s.count == 9) {
      s.takeType = 171;
    } else if (s.count == 1) {
      s.takeType = 172;
      s.actionStart = 1;
      Apply(f, S(0));
    }
    if (s.z - s.topographyZ == 0 && !s.actionStart && s.count < 1) Apply(f, Hs());
    return;
  }
  if (s.count == 0) s.count = 7;
  if (s.count == 7) {
    s.takeType = 173;
    s.actionStart = 1;
  } else if (s.count == 1) {
    s.attackType = 0;
    s.takeType = 0;
    Apply(f, NoH());
  }
}

// The dive ends on a hit or on the ground; a hit throws the fighter back up a little.
void DiveEnd(Human& f) {
  Status& s = *f.status;
  if (!s.attackLanded && s.z - s.topographyZ != 0) return;
  s.attackType = 0;
  if (s.attackLanded) {
    s.moveX = s.moveX * -0.2;
    s.moveZ = 2;
  }
  Apply(f, NoG());
  Apply(f, NoH());
}

// A grab whose box took hold turns into the throw sequence at once.
void GrabTakesHold(Human& f) {
  Status& s = *f.status;
  if (!s.cleanHit) return;
  s.attackType = -257;
  s.count = 97;
  s.attackChain = 0;
  Apply(f, F());
  Apply(f, NoG());
  Apply(f, NoH());
}

}  // namespace

void AddSwingsAndGrabs(std::vector<Script>& v) {
  const auto endWithWeapon = OnZero({End(), NoG(), NoH(), T(2)});
  v.push_back(Row(201, 20,
                  {On(20, {B(4), T(156)}), On(16, {G(4), T(157)}), On(12, {H(), S(33), T(158)}), On(10, {T(159)}),
                   On(3, {C()}), On(1, {W2()}), endWithWeapon}));
  v.push_back(Row(206, 16,
                  {On(16, {G(8), T(56)}), On(12, {T(57)}), On(8, {B(4), H(), T(58)}), On(3, {C()}), On(1, {W2()}),
                   endWithWeapon}));
  v.push_back(Row(255, 24,
                  {On(24, {NoG(), NoH(), G(8), T(56)}), On(20, {T(57)}), On(16, {B(4), H(), T(58)}), On(3, {C()}),
                   On(1, {W2()}), endWithWeapon}));
  v.push_back(Row(200, 62,
                  {On(62, {G(6)}), On(56, {H()}), On(35, {NoG(), NoH(), G(7), S(48)}), On(28, {H()}),
                   On(16, {B(4)}), On(3, {C()}), OnZero({End(), NoG(), NoH()})}));
  v.push_back(Row(251, 47, {On(47, {T(167)}), On(41, {G(10), T(168)}), On(31, {T(169)}), On(10, {NoG()}),
                            OnZero({End()})}));
  Script slam = Row(252, 17, {});
  slam.before = LiftAndSlam;
  v.push_back(slam);
  Script dive = Row(256, 8, {On(8, {G(6)}), OnZero({B(4), Hs()})});
  dive.after = DiveEnd;
  v.push_back(dive);
  Script grab = Row(257, 16, {On(16, {NoG(), NoH(), G(8)}), On(8, {H(), B(4)}), On(3, {C()}),
                              OnZero({End(), NoG(), NoH(), W1()})});
  grab.before = GrabTakesHold;
  v.push_back(grab);
  v.push_back(Row(-257, 96,
                  {On(96, {T(143), B(4)}), On(88, {T(144)}), On(84, {T(145)}), On(80, {T(146)}),
                   On(76, {T(147), Hs()}), On(72, {T(148)}), On(64, {NoH(), F(), T(143)}), On(56, {T(144)}),
                   On(52, {T(145)}), On(48, {T(146)}), On(44, {T(147), Hs()}), On(40, {T(148)}),
                   On(32, {NoH(), F(), G(8), T(143)}), On(24, {T(182)}), OnZero({End(), NoG()})}));
}

}  // namespace specials
