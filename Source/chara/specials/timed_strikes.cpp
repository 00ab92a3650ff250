// The strikes that run their count out: single and several boxes, the pose cycles, the air strikes that
// end by their count, the pause -153, the carried strike 155, the travelling box of 167, the crouching end
// of 169 and the reappearance of 176.
#include "chara/actions/stick_facing.h"
#include "chara/specials/special_moves_135_to_199.h"

namespace specials {

using namespace framescript;

namespace {

// 155 changes its pose only while the fighter has a take code (it carries something).
void CarriedPoses(Human& f) {
  Status& s = *f.status;
  if (s.takeType == 0) return;
  if (s.count == 28 || s.count == 12) s.takeType = 80;
  if (s.count == 16) s.takeType = 63;
  if (s.count < 1) s.takeType = 2;
}

// 169 ends in the landing crouch.
void CrouchAtEnd(Human& f) {
  if (f.status->count < 1) f.SetMoveState(5);
}

// 176 asks to be put behind its target at count 2 ...
void AimBehindTarget(Human& f) {
  if (f.status->count == 2) f.status->soundFlagA = 1;
}

// ... and leaves the ground at its end, turned by the stick.
void JumpAtEnd(Human& f) {
  Status& s = *f.status;
  if (s.count >= 1) return;
  s.actionStart = 1;
  fighteractions::FaceStick(s, f.input);
  s.movestate = (s.movestate == 2 || s.movestate == 6) ? 4 : 3;
}

// One guard box, one blow, the brake and the recovery: the plain strikes of 177 to 195.
Script Strike(int attack, int length, int hitAt, int brakeAt, int brake, Effect window) {
  std::vector<Entry> entries{On(length, {G(6)})};
  if (hitAt == brakeAt) {
    entries.push_back(On(hitAt, {B(brake), H()}));
  } else {
    entries.push_back(On(hitAt, {H()}));
    entries.push_back(On(brakeAt, {B(brake)}));
  }
  entries.insert(entries.end(), {On(3, {C()}), On(1, {window}), OnZero({End(), NoG(), NoH()})});
  return Row(attack, length, std::move(entries));
}

}  // namespace

void AddTimedStrikes(std::vector<Script>& out) {
  const Entry end = OnZero({End(), NoG(), NoH()});
  const Entry endT2 = OnZero({End(), T(2), NoG(), NoH()});
  out.push_back(Row(140, 24, {On(24, {G(4)}), On(20, {AirHs()}), On(4, {S(1)}), OnZero({End(), NoG(), NoH(), W3()})}));
  out.push_back(Row(141, {24},
                    {On(24, {G(8), T(46)}), On(22, {T(47)}), On(20, {T(48)}), On(18, {T(49)}), On(16, {H(), T(50)}),
                     On(14, {B(20), T(51)}), On(12, {T(46), NoH(), H()}), On(10, {T(47)}), On(8, {T(48)}),
                     On(6, {T(49)}), On(4, {T(50)}), On(3, {C()}), On(2, {T(51)}), On(1, {W2()}), endT2},
                    Landing::L3, {End(), T(2), NoG(), NoH()}));
  out.push_back(Row(142, 40, {On(40, {T(56)}), On(24, {G(8), T(57), S(35)}), On(16, {B(4), H(), T(58)}), On(3, {C()}), endT2}));
  // 152 opens its window only when its count runs out, not when it lands.
  out.push_back(Row(152, {40},
                    {On(40, {F(), G(4)}), On(36, {H()}), On(32, {F()}), On(20, {B(1), F()}), On(12, {F()}),
                     On(8, {F()}), On(4, {F()}), OnZero({End(), NoG(), NoH(), W1()})},
                    Landing::L3, {End(), NoG(), NoH()}));
  out.push_back(Row(-153, 8, {OnZero({End()})}));
  out.push_back(Row(154, 21, {On(21, {G(4), S(6)}), On(17, {B(4), H()}), On(3, {C()}), On(1, {W1()}), end}));
  out.push_back(Row(-154, 21,
                    {On(21, {G(4), S(6), T(42)}), On(17, {B(4), T(43), H()}), On(13, {T(45)}), On(3, {C()}),
                     On(1, {W2()}), endT2}));
  out.push_back(After(CarriedPoses, Row(155, 28, {On(28, {C(), G(8)}), On(20, {H()}), end})));
  out.push_back(After(EndOffEntries<32, 24, 3, 1>,
                      Row(156, 32, {On(32, {G(8)}), On(24, {B(4), H()}), On(3, {C()}), On(1, {W3()})})));
  out.push_back(Row(158, 60,
                    {On(60, {G(4), T(63)}), On(56, {H(), T(57)}), On(52, {F()}), On(48, {T(63)}),
                     On(44, {T(63), F(), NoH(), H()}), On(40, {T(57)}), On(36, {F()}), On(32, {T(63)}),
                     On(28, {T(63), F(), NoH(), H()}), On(24, {T(57)}), On(20, {F()}), On(16, {T(63)}),
                     On(12, {B(4), T(63), F(), NoH(), H()}), On(3, {C()}), On(1, {W2()}), endT2}));
  out.push_back(Row(160, 57,
                    {On(57, {G(6)}), On(51, {B(4), H()}), On(30, {NoH(), H(), S(35)}), On(3, {C()}), On(1, {W1()}), end}));
  out.push_back(Row(-160, 57,
                    {On(57, {G(6), T(2)}), On(54, {T(128)}), On(51, {T(42), B(4), H()}), On(45, {T(2)}),
                     On(42, {T(128)}), On(39, {T(42)}), On(33, {T(129)}), On(30, {NoH(), H(), T(130), S(35)}),
                     On(24, {T(131)}), On(3, {C()}), On(1, {W1()}), endT2}));
  out.push_back(Row(165, 16,
                    {On(16, {G(4), T(3)}), On(12, {B(4), T(133), H()}), On(10, {T(50)}), On(8, {T(133)}),
                     On(6, {NoG(), NoH()}), On(3, {C()}), On(1, {W2()}), OnZero({End(), T(2)})}));
  // 167 leaves its boxes: the travelling box lives on by itself.
  out.push_back(Row(167, {16},
                    {On(16, {G(8), T(3)}), On(12, {T(20)}), On(8, {B(4), H(), T(4)}), On(3, {C()}), On(1, {W2()}),
                     OnZero({End(), T(2)})},
                    Landing::L2, {End(), T(2)}));
  out.push_back(After(CrouchAtEnd,
                      Row(169, 72,
                          {On(72, {G(4), T(99)}), On(68, {H()}), On(67, {T(100)}), On(62, {T(101)}), On(57, {T(102)}),
                           On(52, {T(99)}), On(47, {T(100)}), On(42, {T(101), B(1)}), On(37, {T(102)}),
                           On(32, {T(103), NoG(), NoH(), S(6)}), On(3, {C()}), On(1, {W2()}),
                           OnZero({End(), T(0)})})));
  out.push_back(Row(172, 40,
                    {On(40, {G(4), T(84)}), On(36, {T(85), H()}), On(30, {T(86)}), On(24, {B(4), T(85), NoH(), H()}),
                     On(18, {T(86)}), On(12, {T(85), NoH(), H()}), On(6, {T(86)}), On(3, {C()}), On(1, {W2()}), endT2}));
  out.push_back(After(JumpAtEnd, Before(AimBehindTarget, Row(176, 36, {On(2, {P()}), OnZero({End()})}))));
  out.push_back(Strike(177, 18, 12, 4, 4, W1()));
  out.push_back(Strike(178, 18, 12, 4, 4, W1()));
  // 180's pose follows the count by twelves, after the entry of the count.
  out.push_back(Row(180, 60,
                    {On(60, {G(4)}), On(56, {B(4), H()}), On(3, {C()}), On(1, {W2()}), endT2,
                     OnModulo(12, 0, {T(112)}), OnModulo(12, 9, {T(113)}), OnModulo(12, 6, {T(114)}),
                     OnModulo(12, 3, {T(111)})}));
  out.push_back(Strike(181, 12, 6, 6, 2, W1()));
  out.push_back(Strike(182, 18, 12, 4, 4, W1()));
  out.push_back(Row(184, 24, {On(24, {G(4)}), On(20, {AirHs()}), On(1, {W3()}), end}));
  out.push_back(Row(186, 34, {On(34, {G(4)}), On(30, {AirHs()}), On(18, {NoG(), NoH()}), On(1, {W3()}), OnZero({End()})}));
  out.push_back(Strike(195, 30, 24, 24, 2, W3()));
}

}  // namespace specials
