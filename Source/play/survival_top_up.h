// Survival play keeps up to eight enemy persons on the stage, sent from the survival family's twenty
// member slots: the first ten in random order, then the other ten, never one slot twice.
#pragma once

class CScreenStage;

namespace play {

// Sends members while fewer than eight enemy persons stand; true in survival play (the family-present
// flag of the frame).
bool TopUpSurvival(CScreenStage& s);

}  // namespace play
