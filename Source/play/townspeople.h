// Townspeople on stages that have them: up to two at a time walk through the picture while no family
// stands on the section, entering beside the view (or in a follower area at the start of play) and
// removed once they have walked out of it.
#pragma once
#include <cstdint>

class CScreenStage;
struct Status;

namespace play {

// One frame: townspeople out of the view go, and new ones come until two walk on the stage.
void UpdateTownspeople(CScreenStage& s);
// Puts a new townsperson just left or right of the view (one draw) on map row `row`, on the ground or
// on the highest platform under it.
void PlaceBesideView(CScreenStage& s, Status& st, int32_t row);

}  // namespace play
