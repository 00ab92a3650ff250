// The frames of the special moves of attack types 100 to 199.
#include "chara/actions/action_steps.h"

namespace fighteractions {

void RunSpecialMove100To134(Human&) {}

}  // namespace fighteractions
