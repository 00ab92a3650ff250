// The frames of the basic attacks and actions, with and without something held.
#include "chara/actions/action_steps.h"

namespace fighteractions {

void RunBasicAction(Human&) {}

}  // namespace fighteractions
