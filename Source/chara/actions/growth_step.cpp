// One growth of a fighter's attributes during play.
#include "chara/actions/action_steps.h"

namespace fighteractions {

void GrowthStep(Human&) {}

}  // namespace fighteractions
