// The choice of the next action from the controls and the move requests, the facing and the jump.
#include "chara/actions/action_steps.h"

namespace fighteractions {

void SelectAction(Human&) {}

}  // namespace fighteractions
