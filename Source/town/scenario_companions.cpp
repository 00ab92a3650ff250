// Companions that a scenario entry brings into the party while it is in town: computer fighters in
// the party lists only, at the start position, without the moves from 144 on.
#include <vector>

#include "game/screen_stage.h"
#include "game/tables/table_lookup.h"
#include "play/spawn_fighter.h"
#include "town/town_scenario.h"

namespace town {

void JoinScenarioCompanions(CScreenStage& s, size_t, int32_t row) {
  const std::vector<int16_t>* listed = tables::RowAt(s.partyJoinRows, row);
  if (!listed) return;
  for (int16_t c : *listed) {
    // The base value comes from the listed row, everything else from the row that plays it.
    if (!tables::RowAt(s.charaRows, c) || !tables::RowAt(s.charaRows, play::ReplacePresetCharacter(s, c))) continue;
    play::SpawnPartyFighter(s, c, 0, 0, s.objectPositionsX[0], s.objectPositionsY[0]);
  }
}

}  // namespace town
