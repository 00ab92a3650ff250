// The party a new story starts with, made when the story begins and handed to the player set-up.
#pragma once

class CScreenStage;

namespace setup {

// Four party records with 200 money, and one fighter with its planner for each of the four preset
// choices: the base value of the slot's own default row, the growth rows of the chosen character, no
// moves numbered 144 and up. The special equipment is made 18 empty entries.
void BuildNewParty(CScreenStage& s);

}  // namespace setup
