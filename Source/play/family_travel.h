// Families away from the section being played travel over the travel map: each time the period of
// its level elapses a family takes one step to another node by its travel rule and settles in a random
// free area of the stage there.
#pragma once

class CScreenStage;
class Family;

namespace play {

// One frame of a family that is not on the section being played: its period timer, and the step when
// the period has elapsed. A step that would land on the section being played or on another family's
// section, or that the node lists and stage table cannot describe, is undone.
void TravelFamily(CScreenStage& s, Family& family);

}  // namespace play
