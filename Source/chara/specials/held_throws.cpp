// The throws and slams of a held partner or object. They make no attack box of their own: the step code
// each writes (most at count 8) is carried out on what is held by the hold processing.
#include "chara/specials/special_moves_135_to_199.h"

namespace specials {

using namespace framescript;

namespace {

// Asks stage play to aim at the target in front on the throw's first frame.
void AimAtTargetFirst(Human& f) {
  if (f.status->count == 16) f.status->eventFlag = 1;
}

Entry ThrowEnd() { return OnZero({End(), NoG()}); }

// The common throw: the pose 3, the guard box a frame later, the weapon pose at 12, the step code at 8.
Script Throw(int attack, int code, std::vector<Effect> first = {}) {
  first.push_back(T(3));
  Entry opening{At::Count, 16, std::move(first)};
  return Row(attack, 16, {opening, On(15, {G(8)}), W12(), On(8, {B(4), T(code)}), ThrowEnd()});
}

// The lift: guard box and pose 80 at once, 81 at 12, the step code at 8.
Script Lift(int attack, int code, std::vector<Effect> first = {}) {
  first.insert(first.end(), {G(8), T(80)});
  Entry opening{At::Count, 16, std::move(first)};
  return Row(attack, 16, {opening, On(12, {T(81)}), On(8, {B(4), T(code)}), ThrowEnd()});
}

}  // namespace

void AddHeldThrows(std::vector<Script>& out) {
  out.push_back(Row(135, 30,
                    {On(30, {T(64)}), On(26, {F(), B(4), T(65)}), On(24, {T(66)}), On(22, {F(), T(67)}),
                     On(20, {T(68)}), On(18, {T(69)}), On(14, {G(8)}), On(10, {T(70)}), On(9, {Aim()}),
                     On(8, {T(71), S(0)}), OnZero({End(), T(0), NoG()})}));
  out.push_back(Row(137, 16, {On(16, {G(8), T(3)}), W12(), On(8, {B(4), T(29)}), ThrowEnd()}));
  out.push_back(Row(143, 84,
                    {On(84, {T(59)}), On(74, {B(4), T(60)}), On(58, {F(), T(59)}), On(48, {F(), T(61)}),
                     On(32, {T(59)}), On(24, {G(8)}), On(16, {T(62), S(6)}), OnZero({End(), NoG(), T(0)})}));
  out.push_back(Lift(161, 135));
  out.push_back(Lift(162, 82));
  out.push_back(Lift(163, 88));
  out.push_back(Before(AimAtTargetFirst, Lift(164, 89, {P()})));
  out.push_back(Row(166, 16, {On(16, {T(3)}), On(15, {G(8)}), W12(), On(8, {B(4), T(134)}), ThrowEnd()}));
  out.push_back(Row(183, 16, {On(16, {G(8), T(3)}), W12(), On(8, {B(4), T(87)}), ThrowEnd()}));
  out.push_back(Throw(189, 109, {Aim()}));
  out.push_back(Throw(190, 110));
  out.push_back(Before(AimAtTargetFirst, Throw(191, 90, {P()})));
  out.push_back(Throw(192, 132, {Aim()}));
  out.push_back(Throw(196, 140));
  out.push_back(Throw(197, 139, {Aim()}));
  out.push_back(Throw(199, 141));
}

}  // namespace specials
