// The frames of the moves of attack types 200 to 299: throws, swings and the moves that go with them.
#include "chara/actions/action_steps.h"

namespace fighteractions {

void RunMove200To299(Human&) {}

}  // namespace fighteractions
