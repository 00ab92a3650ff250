// Scenario rows that bring a new family into the world, and rows that wait for the play countdown.
#include <cstdint>

#include "catalogue/family.h"
#include "game/screen_stage.h"
#include "game/tables/table_lookup.h"
#include "play/scenario_kinds.h"
#include "story/new_families.h"

namespace play {

bool RunNewFamilyProcess(CScreenStage& s, size_t row) {
  int64_t sections = 0;
  for (int32_t count : s.areaStageCounts) sections += count;
  // Room for one more family: every section but the one played may hold one.
  if (int64_t(s.families.size()) >= sections - 1) return false;
  const int32_t type = tables::ValueAt(s.processParams, int64_t(row));
  if (!tables::InRange(type, s.familyTypeRows.size())) return true;
  Family* family = story::NewFamily(s, type, int32_t(row));
  s.families.push_back(family);
  if (s.PlaceFamily(*family)) return true;
  // No free place found: the family is not kept and the row tries again later.
  s.families.pop_back();
  delete family;
  return false;
}

void RunStageTimerProcess(CScreenStage& s, size_t row) {
  s.eventInts3.push_back(int32_t(row));
  s.playCountdown = 54000;
}

}  // namespace play
