// The frame scripts of the basic attacks and actions, with and without something held.
#pragma once
#include <vector>

#include "chara/actions/frame_script.h"

namespace fighteractions {

// Every script of the basic actions, in the order they are looked up.
const std::vector<framescript::Script>& BasicActionScripts();
// The script for an attack type and what the fighter holds; null when the attack type has no row.
const framescript::Script* FindBasicScript(int attackType, int heldKind);

}  // namespace fighteractions
