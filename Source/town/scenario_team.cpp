// A team that a scenario entry puts on the travel map while the party is in town.
#include "catalogue/family.h"
#include "game/screen_stage.h"
#include "story/new_families.h"
#include "town/town_scenario.h"

namespace town {

bool CreateScenarioTeam(CScreenStage& s, size_t entry, int32_t type) {
  Family* team = story::NewFamily(s, type, int32_t(entry));
  s.families.push_back(team);
  if (s.PlaceFamily(*team)) return true;
  // Every place of the map is held or played: the team is not kept.
  s.families.pop_back();
  delete team;
  return false;
}

}  // namespace town
