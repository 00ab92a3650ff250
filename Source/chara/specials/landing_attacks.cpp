// The attacks in the air that end, bounce or strike when they touch the ground: the jump kicks and dives,
// the slam 145 with its landing box, the relaunching 147 and 148, the spin 149, the drop 153 with its
// landing box, the reloading 159, the twin boxes of 170, the kicks 173 and 174, the bounces of 175, and
// the grounded holds 193 and 194.
#include "chara/specials/special_moves_135_to_199.h"
#include "chara/attack_status.h"
#include "chara/hit_sphere.h"
#include "shell/effect_sound.h"
#include "shell/effect_sound_table.h"

namespace specials {

using namespace framescript;

namespace {

bool L1(const Human& f) { return Landed(f, Landing::L1); }

// 145: the pose while falling, then on the ground the landing box when the count has run out.
void SlamLanding(Human& f) {
  Status& s = *f.status;
  s.takeType = s.count >= 1 ? 52 : 53;
  if (!L1(f)) return;
  s.takeType = 54;
  if (f.hitSpheres.empty() && s.count < 1) {
    s.count = 5;
    Do(f, {H()});
  }
  if (s.count == 1) Do(f, {T(55), NoH(), End()});
}

// 147 and 148: the blow once the count has run out in the air; a landing with the guard box still there
// relaunches once, the next landing ends.
template <int kWindow>
void RelaunchOnce(Human& f) {
  Status& s = *f.status;
  if (s.count < 1 && InAir(s) && f.hitSpheres.empty() && !f.guardSpheres.empty()) Do(f, {H()});
  if (!L1(f)) return;
  if (f.guardSpheres.empty()) {
    s.movestate = 0;
    Do(f, {End(), kWindow == 1 ? W1() : W3()});
  } else {
    s.actionStart = 1;
    Do(f, {S(49), NoG(), NoH()});
  }
}

// 153: the pose by the count in the air; the landing makes the box and a short count; with the box the
// hold code 98 at 3 and the end at 1.
void DropLanding(Human& f) {
  Status& s = *f.status;
  s.takeType = (s.count >= 9 && s.count <= 12) ? 97 : 96;
  if (L1(f) && f.hitSpheres.empty()) {
    Do(f, {H()});
    s.count = 4;
  }
  if (f.hitSpheres.empty()) return;
  if (s.count == 3) {
    s.takeType = 98;
    s.actionStart = 1;
  }
  if (s.count <= 1) Do(f, {NoH(), End()});
}

// 170: two boxes at 48, the second marked as such; the preserve count cycles 16 to 1 below 48; the move
// ends on the ground.
void TwinBoxes(Human& f) {
  Status& s = *f.status;
  if (s.count == 48 && f.hitSpheres.empty()) {
    Do(f, {H(), H()});
    if (f.hitSpheres.back()->attack) f.hitSpheres.back()->attack->boxIndex = 1;
    Do(f, {S(29)});
  }
  if (s.count < 48 && --s.preserveCount < 1) s.preserveCount = 16;
  if (Landed(f, Landing::L2)) Do(f, {End(), NoG(), NoH()});
}

// 173: its sound restarted on every fourth frame, its box renewed every twelve.
void SpinSound(Human& f) {
  Status& s = *f.status;
  constexpr int kSpin = 51;
  if (s.count % 4 == 0) {
    if (EffectSound* sound = g_effectSounds[kSpin]) sound->Stop();
    Do(f, {S(kSpin)});
  }
  if (s.count % 12 == 8) Do(f, {NoH(), H()});
}

// 175: three landings; the first two take one from the counter and relaunch with a fresh box.
void Bounce(Human& f) {
  Status& s = *f.status;
  if (!L1(f)) return;
  s.bounceCount -= 1;
  Do(f, {NoH()});
  if (s.bounceCount != 0) {
    s.actionStart = 1;
    Do(f, {H()});
  } else {
    s.movestate = 0;
    Do(f, {NoG(), End(), W1()});
  }
}

// 193: waits in the air; the landing makes the box and starts its count.
void GroundHold193(Human& f) {
  Status& s = *f.status;
  s.takeType = 91;
  if (L1(f) && f.hitSpheres.empty() && s.count < 1) {
    s.count = 8;
    Do(f, {H()});
  }
  if (s.count == 7) {
    s.takeType = 92;
    s.actionStart = 1;
  }
  if (s.count == 1) Do(f, {T(0), NoH(), End()});
}

// 194: the same after its short start, with the landing pose and the end sound.
void GroundHold194(Human& f) {
  Status& s = *f.status;
  s.takeType = 136;
  if (L1(f)) {
    s.takeType = 137;
    if (f.hitSpheres.empty() && s.count < 1) {
      s.count = 32;
      Do(f, {H()});
    }
  }
  if (s.count == 10) {
    s.takeType = 138;
    s.actionStart = 1;
  }
  if (s.count == 9) Do(f, {T(0), S(4), NoH(), End()});
}

}  // namespace

void AddLandingAttacks(std::vector<Script>& out) {
  const std::vector<Effect> landEnd{End(), NoG(), NoH()};
  out.push_back(Row(138, {16}, {On(16, {G(4)}), On(12, {S(1), AirHs()}), OnZero({S(1), SetCount(12)})}, Landing::L1,
                    {End(), SetCount(0), NoG(), NoH()}));
  out.push_back(After(SlamLanding, Row(145, 4, {})));
  out.push_back(Row(146, {8}, {On(8, {G(8)}), OnZero({AirHs()})}, Landing::L1, {End(), NoG(), NoH(), W1()}));
  out.push_back(After(RelaunchOnce<1>, Row(147, 8, {On(8, {G(8)})})));
  out.push_back(After(RelaunchOnce<3>, Row(148, 8, {On(8, {G(8)})})));
  out.push_back(Row(149, {32}, {OnZero({SetCount(32)}), On(30, {NoH(), H()}), EveryAfter({Gs(1)})}, Landing::L2,
                    {End(), NoG(), NoH(), W3()}));
  out.push_back(Row(150, {16}, {On(16, {G(8)}), On(8, {AirHs()})}, Landing::L1, landEnd));
  out.push_back(After(DropLanding, Row(153, 16, {On(8, {F()}), OnZero({SetCount(16), F()})})));
  out.push_back(After(EndOffEntries<36, 27, 1>, Row(157, 36, {On(36, {G(9)}), On(27, {AirHs()}), On(1, {W3()})})));
  out.push_back(Row(159, {20}, {On(20, {C(), G(4)}), On(16, {AirHs()}), OnZero({SetCount(16)}), EveryAfter({T(0)})},
                    Landing::L1, {End(), SetCount(0), NoG(), NoH()}));
  out.push_back(After(TwinBoxes, Row(170, 56, {On(56, {Gs(8)}), On(48, {NoG(), Gs(4)})})));
  out.push_back(After(EndOffEntries<60, 56, 3, 1>,
                      Before(SpinSound, Row(173, 60, {On(60, {G(4)}), On(56, {B(4)}), On(3, {C()}), On(1, {W1()})}))));
  out.push_back(Row(174, {18}, {On(18, {G(4), F()}), On(14, {AirHs()}), On(12, {F()}), OnZero({SetCount(18), F()})},
                    Landing::L1, {End(), NoG(), NoH(), W1()}));
  out.push_back(After(Bounce, Row(175, 4, {OnZero({Hs()}), EveryAfter({Gs(4)})})));
  out.push_back(Row(187, {4}, {On(4, {T(21), G(8)}), OnZero({T(115), AirHs()})}, Landing::L1,
                    {End(), T(2), NoG(), NoH(), W2()}));
  out.push_back(Row(188, {12},
                    {On(12, {G(4), T(111)}), On(9, {T(112)}), On(8, {AirHs()}), On(6, {T(113)}), On(3, {T(114)}),
                     OnZero({T(115)})},
                    Landing::L1, {End(), T(2), NoG(), NoH(), W2()}));
  // 193 starts with its count at 0 and waits for the ground.
  out.push_back(After(GroundHold193, Row(193, {0, 8}, {})));
  out.push_back(After(GroundHold194, Row(194, {8, 32}, {})));
  out.push_back(Row(198, {40}, {On(40, {G(4)}), On(36, {H()}), On(4, {B(4)}), OnZero({End(), NoG(), NoH()})},
                    Landing::L3, {End(), NoG(), NoH()}));
}

}  // namespace specials
