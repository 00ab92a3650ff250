// The frames of the special moves of attack types 100 to 199.
#include "chara/actions/action_steps.h"
#include "chara/specials/special_scripts.h"

namespace fighteractions {

void RunSpecialMove100To134(Human& fighter) { specials::RunSpecialScript(fighter); }

}  // namespace fighteractions
