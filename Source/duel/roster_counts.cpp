/*
 * Counts the records of every save slot and the switched-on pool fighters and teams, and gives
 * each team 20 members when duelCharaTotal is nonzero, otherwise 10.
 */
#include "duel/roster_counts.h"

#include <algorithm>

#include "game/screen_stage.h"

namespace duel {

RosterCounts CountRoster(const CScreenStage& s) {
  RosterCounts c;
  for (const auto& slot : s.saveCharaValues) c.saveCharas += int32_t(slot.size());
  c.duelCharas = int32_t(std::count(s.charaPoolOn.begin(), s.charaPoolOn.end(), true));
  c.teams = int32_t(std::count(s.teamPoolOn.begin(), s.teamPoolOn.end(), true));
  c.teamMembers = s.duelCharaTotal ? 20 : 10;
  return c;
}

}  // namespace duel
