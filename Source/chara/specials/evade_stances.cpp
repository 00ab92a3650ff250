// The evade stances 144 and 151. A blow from the side the fighter faces restarts the stance instead of
// hitting (the hit reaction sets the count, 10 and 28); the variants it may set run as these rows.
#include "chara/specials/special_moves_135_to_199.h"

namespace specials {

using namespace framescript;

void AddEvadeStances(std::vector<Script>& out) {
  out.push_back(Row(144, 8,
                    {EveryFirst({T(63)}), On(6, {B(4)}), On(3, {C()}), OnZero({End(), T(2)}),
                     EveryAfter({NoG(), NoH()})}));
  // Started at 12; the restart's 28 reaches the brake at 25.
  out.push_back(Row(151, 28, {On(25, {B(8)}), On(10, {B(8)}), On(3, {C()}), OnZero({End()}), EveryAfter({NoG(), NoH()})}));
}

}  // namespace specials
