// Test-only: the game's own computer planners play the player slots of a story party. Each player
// fighter on the stage is driven by the planner the party keeps for that member (the one a computer
// partner in its place would run), so a headless run can play fights with no keys pressed. The shipped
// game never does this; a test switches it on by calling the routine after every frame.
#pragma once

class CScreenStage;

namespace testing_support {

// In story stage play (mode 0, not versus): every player fighter in `charas` whose party planner is not
// among the running planners gets it, reset for the current stage; from the next frame on the planner
// writes that player's controls after the keys have been read. Members without a party planner are left
// to the keys. A player stays in the fight: the planner's style loses its chance to keep away, which can
// end in running off the stage. Idempotent: a second call in the same frame changes nothing. Nothing is kept between
// calls, so section loads, defeats and party changes need nothing more than the next call.
void HandPlayersToPlanners(CScreenStage& s);

// Closes the exits and doors of the section being played (until it is loaded again): the planners
// playing the player slots would otherwise walk the party off a fight.
void CloseSectionExits(CScreenStage& s);

// The number of player fighters on the stage that a planner drives now.
int PlayersDrivenByPlanners(const CScreenStage& s);

}  // namespace testing_support
