// The frames of the basic attacks and actions, with and without something held.
#include <cstdlib>

#include "chara/actions/action_steps.h"
#include "chara/actions/basic_action_scripts.h"
#include "chara/human.h"
#include "chara/status.h"

namespace fighteractions {

void RunBasicAction(Human& fighter) {
  const Status& s = *fighter.status;
  if (const framescript::Script* script = FindBasicScript(s.attackType, s.heldKind))
    framescript::Run(fighter, *script);
}

}  // namespace fighteractions
