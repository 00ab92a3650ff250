// The party a new story starts with, made when the story begins and handed to the player set-up.
#pragma once

#include <cstdint>

class CScreenStage;
class Human;
class COMAction;

namespace setup {

// Four party records with 200 money, and one fighter with its planner for each of the four preset
// choices: the base value of the slot's own default row, the growth rows of the chosen character, no
// moves numbered 144 and up. The special equipment is made 18 empty entries.
void BuildNewParty(CScreenStage& s);

// A story fighter of character row c (checked look-ups: a missing row reads 0) at the first object
// position, a computer fighter with its own controls: its attributes grow from the base value of row
// d with the growth rows of row c.
Human* NewStoryFighter(CScreenStage& s, int32_t c, int32_t d, uint8_t personFlag);
// Its planner: the stage's font, the computer phrase store and the style row of row c.
COMAction* NewStoryPlanner(CScreenStage& s, Human* fighter, int32_t c);

}  // namespace setup
