// The ground strikes among the special moves: blow combos, kicks, the weapon combo, the spinning and
// turning strikes.
#include <cstdlib>

#include "chara/human.h"
#include "chara/specials/special_scripts.h"
#include "chara/status.h"

namespace specials {

using namespace framescript;

namespace {

// The turning strike stops at once when it touches the ground while airborne, facing as before the move.
void TurningStrikeTouchdown(Human& f) {
  Status& s = *f.status;
  // Only the turning strike 119 is cut short here, and only on a touchdown under the L3 landing
  // rule; every other move, and 119 in the air, passes through untouched.
  if (s.attackType != 119 || !framescript::Landed(f, Landing::L3)) return;
  s.attackType = 0;
  s.takeType = 2;
  const int c = s.count;
  // The row turns the fighter with F() at 22, 20, 12, 10 and 2, so at counts 22–21, 12–11 and 2–1
  // an odd number of turns has run. Flipping then, with abs(facing - 1) taking 0 to 1 and 1 to 0,
  // restores the facing from the move's start. At the other counts the turns have cancelled and
  // nothing is flipped.
  if (c == 22 || c == 21 || c == 12 || c == 11 || c == 2 || c == 1) s.facing = int16_t(std::abs(s.facing - 1));
  EndMove(f);
}

}  // namespace

void AddGroundStrikes(std::vector<Script>& v) {
  // end: attackType 0 and every box removed, then what the row adds.
  const auto end = [](std::initializer_list<Effect> after) {
    // The shared ending: End and the removal of both box kinds come first in the effect list, and
    // the row's own effects are appended after them, so a pose or sound given here runs after the
    // clean-up.
    Entry e = OnZero({End(), NoG(), NoH()});
    e.effects.insert(e.effects.end(), after);
    return e;
  };
  // Three blows, punches or kicks.
  v.push_back(Row(100, 18,
                  {On(18, {G(4), S(0)}), On(14, {H()}), On(12, {B(4), NoH(), S(0)}), On(8, {H()}),
                   On(6, {NoH(), S(0)}), On(2, {H()}), end({W1()})}));
  // Same timing as 100, with poses 39, 40 and 41 cycling across each blow and pose 2 restored at
  // the end.
  v.push_back(Row(-100, 18,
                  {On(18, {G(4), T(39), S(0)}), On(16, {T(40)}), On(14, {H(), T(41)}),
                   On(12, {B(4), T(39), NoH(), S(0)}), On(10, {T(40)}), On(8, {H(), T(41)}),
                   On(6, {T(39), NoH(), S(0)}), On(4, {T(40)}), On(2, {H(), T(41)}), end({T(2), W2()})}));
  v.push_back(Row(101, 18,
                  {On(18, {G(4), S(1)}), On(14, {H()}), On(12, {B(4), NoH(), S(1)}), On(8, {H()}),
                   On(6, {NoH(), S(1)}), On(2, {H()}), end({W3()})}));
  // Three blows with the held thing; a weapon shows its raised pose between them.
  Script weapon = Row(102, 18,
                      {On(18, {G(4), T(3), Sw()}), On(16, {T(20)}), On(14, {H(), T(4)}),
                       On(12, {B(4), T(3), NoH(), Sw()}), On(10, {T(20)}), On(8, {H(), T(4)}),
                       On(6, {T(3), NoH(), Sw()}), On(4, {T(20)}), On(2, {H(), T(4)}), end({T(2), W2()})});
  // Two rows share attack 102 and differ by holding. The weapon one adds pose 20 at 16, 10 and 4,
  // between each swing and its strike.
  weapon.holding = Holding::Weapon;
  v.push_back(weapon);
  Script object = Row(102, 18,
                      {On(18, {G(4), T(3), Sw()}), On(14, {H(), T(4)}), On(12, {B(4), T(3), NoH(), Sw()}),
                       On(8, {H(), T(4)}), On(6, {T(3), NoH(), Sw()}), On(2, {H(), T(4)}), end({T(2), W2()})});
  object.holding = Holding::NotWeapon;
  v.push_back(object);
  // Blows every six frames, no guard warning.
  v.push_back(Row(103, 18,
                  {On(18, {H()}), On(12, {B(4), NoH(), H()}), On(6, {NoH(), H()}), On(3, {C()}),
                   OnZero({End(), NoH()})}));
  // The spinning strike and its variant run one table.
  for (int type : {108, -108})
    v.push_back(Row(type, 24,
                    {On(24, {NoG(), NoH(), G(4), H()}), On(20, {B(16)}), On(18, {NoH(), H()}), On(16, {S(45)}),
                     On(12, {F(), NoH(), H()}), On(8, {S(45)}), On(6, {NoH(), H()}), On(3, {C()}),
                     OnZero({F(), End(), NoG(), NoH()})}));
  // One attack box at 36, then NoH and H renew it at 30, 24, 18 and 12, five boxes six frames
  // apart. The guard warning comes late, at 8.
  v.push_back(Row(111, 38,
                  {On(38, {G(4)}), On(36, {H()}), On(30, {NoH(), H()}), On(24, {NoH(), H()}),
                   On(18, {NoH(), H()}), On(12, {NoH(), H()}), On(8, {B(4)}), On(3, {C()}), end({})}));
  v.push_back(Row(115, 26,
                  {On(26, {G(4), S(0)}), On(22, {H()}), On(20, {B(4), NoH(), S(0)}), On(16, {H()}),
                   On(14, {NoH()}), On(8, {S(0), H()}), end({W1()})}));
  v.push_back(Row(-115, 26,
                  {On(26, {G(4), T(39), S(0)}), On(24, {T(40)}), On(22, {H(), T(41)}),
                   On(20, {B(4), T(39), NoH(), S(0)}), On(18, {T(40)}), On(16, {H(), T(41)}),
                   On(14, {T(42), NoH()}), On(8, {S(0), T(43), H()}), On(6, {T(44)}), end({T(2), W2()})}));
  v.push_back(Row(116, 24,
                  {On(24, {G(4), S(1)}), On(20, {H()}), On(18, {B(4), NoH(), S(1)}), On(14, {H()}),
                   On(12, {NoH()}), On(6, {S(1), H()}), end({W3()})}));
  // Two turns, at 12 and at the end, so the fighter finishes facing as it started.
  v.push_back(Row(118, 26,
                  {On(26, {G(4)}), On(22, {H()}), On(20, {NoH(), S(0)}), On(16, {H()}), On(14, {NoH(), S(0)}),
                   On(12, {F(), B(8)}), On(8, {H()}), On(6, {NoH(), S(0)}), On(3, {C()}), On(2, {H()}),
                   On(1, {W1()}), end({F()})}));
  // Six turns in all (22, 20, 12, 10, 2 and the end) leave the facing unchanged on a full run. The
  // touchdown hook handles a stop midway.
  Script turning =
      Row(119, 30,
          {On(30, {G(4), T(24)}), On(28, {T(25)}), On(26, {H(), T(26)}), On(24, {T(27)}),
           On(22, {B(20), F(), T(28)}), On(20, {F(), T(24)}), On(18, {T(25), NoH(), H()}), On(16, {T(26)}),
           On(14, {T(27)}), On(12, {F(), T(28)}), On(10, {F(), T(24)}), On(8, {T(25), NoH(), H()}),
           On(6, {T(26)}), On(4, {T(27)}), On(3, {C()}), On(2, {F(), T(28)}), On(1, {W2()}), end({T(2), F()})});
  // Hooked after the row, so a landing frame first applies that frame's entries and only then ends
  // the move.
  turning.after = TurningStrikeTouchdown;
  v.push_back(turning);
  v.push_back(Row(120, 20, {On(20, {G(8)}), On(12, {H()}), On(8, {B(4)}), On(3, {C()}), On(1, {W3()}), end({})}));
  // Like 100, but the guard box comes two frames before the first sound, at 14 against 12, and the
  // blows are spaced over 14 frames.
  v.push_back(Row(134, 14,
                  {On(14, {G(4)}), On(12, {S(0)}), On(10, {H()}), On(8, {B(4), NoH(), S(0)}), On(6, {H()}),
                   On(4, {NoH(), S(0)}), On(2, {H()}), end({W1()})}));
}

}  // namespace specials
