// Thrown, slammed and strangled bodies, and the damage a throw deals when the body lands.
#include "chara/actions/reactions.h"

namespace fighteractions {

void LandingDamage(Human&, double, bool, bool, double) {}

bool RunThrownReaction(Human&) { return false; }

}  // namespace fighteractions
