// What the scenario does while the party is in town: the outcome of a home visit, the pass over the
// scenario entries in every town frame, and the teams and companions that entries bring.
#pragma once
#include <cstddef>
#include <cstdint>

class CScreenStage;

namespace town {

// The frame's outcome flag: set when the home is left with its talk held (or when the facility's step
// reports it), read after the drawing of that frame, which applies the visit's outcome and clears it.
extern bool g_outcomePending;

// A new team of team type `type`, brought by entry `entry`, appended to the families and placed on a
// free (stage, area) of the map. False when the map has no free place: then no team is made and
// nothing is drawn.
bool CreateScenarioTeam(CScreenStage& s, size_t entry, int32_t type);
// The characters of party-join row `row` join the party as computer fighters, off the scene (party
// lists only), each with its planner. A listed character without a character row is passed over.
void JoinScenarioCompanions(CScreenStage& s, size_t entry, int32_t row);

}  // namespace town
