// Families away from the section being played travel over the travel map: each time the period of
// its level elapses a family takes one step to another node by its travel rule and settles in a random
// free area of the stage there.
#pragma once
#include <cstdint>

class CScreenStage;
class Family;

namespace play {

// One frame of a family that is not on the section being played: its period timer, and the step when
// the period has elapsed. A step that would land on the section being played or on another family's
// section, or that the node lists and stage table cannot describe, is undone.
void TravelFamily(CScreenStage& s, Family& family);

// Whom a step heads for and whom it flees: stage play heads for the map cursor and flees the party's
// stage; the travel map heads for and flees its cursor. On the map a fleeing family that finds a near
// enough node in both directions at once takes it.
struct TravelAims {
  int32_t toward = 0;
  int32_t awayFrom = 0;
  bool nearBothIsFinal = false;
};
void TravelFamily(CScreenStage& s, Family& family, const TravelAims& aims);

}  // namespace play
