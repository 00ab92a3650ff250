// The frames of the hit reactions: knocked away, down, getting up, defeat, thrown bodies.
#include "chara/actions/action_steps.h"

namespace fighteractions {

void RunHitReaction(Human&) {}

}  // namespace fighteractions
