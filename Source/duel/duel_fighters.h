// The fighters of a free battle: one per place, in place order at the front of `charas`, each made
// from its roster entry, put on its team, handed to its player or to a computer planner, and given
// its items and item effects.
#pragma once
#include <cstdint>

class CScreenStage;
class COMAction;
class Human;
struct Status;

namespace duel {

// The offset added to the eight stats, twice it to the gauge maximums; stats stay at 0 or more,
// stamina and its maximum at 1 or more.
void ApplyDifficulty(Status& st, int32_t offset);
// The computer planner of a fighter: its style's name row and weights, the stage's font.
COMAction* MakePlanner(CScreenStage& s, Human* fighter);
// The team of place i: the first team whose places, counted in list order, reach past i (the number of
// teams when none does).
int32_t TeamOfPlace(const CScreenStage& s, int32_t place);
// Makes the fighter of every place of `placeFighters`, appending computer planners to `comActions`.
void CreateDuelFighters(CScreenStage& s);

}  // namespace duel
