// The fighting party made anew from the game settings' choice, in the frame it is confirmed: the old
// fighters leave the stage, the chosen members take the slots (an existing slot's place and state go to
// its new fighter, a new slot's fighter stands at its stand point), the input records, planners, item
// effects, boosts and grab boxes follow, the counts are committed, the stage music made ready and the
// camera brought to the new fighters.
#pragma once

class CScreenStage;

namespace ingame {

// False, with nothing changed, when the choice is not one distinct member per slot.
bool RebuildParty(CScreenStage& s);

}  // namespace ingame
