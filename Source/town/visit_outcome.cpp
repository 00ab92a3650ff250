// The outcome of a visit to the home whose talk was held: its scenario entry is done and raises its
// switches, and the visit's entry is forgotten.
#include "game/screen_stage.h"
#include "game/story_switches.h"
#include "game/tables/table_lookup.h"
#include "play/scenario_processes.h"
#include "town/town.h"
#include "town/town_scenario.h"

namespace town {

bool g_outcomePending = false;

void ApplyVisitOutcome(CScreenStage& s) {
  g_outcomePending = false;
  const int32_t entry = s.processRow;
  // An entry number that names no scenario entry finishes nothing.
  if (tables::InRange(entry, s.processRows.size())) {
    play::MarkRow(s, size_t(entry));
    if (const auto* raised = tables::RowAt(s.processSetRows, entry))
      for (int16_t n : *raised) RaiseSwitch(s, n);
  }
  s.processRow = 0;
  s.eventTalkRow = 0;
  s.eventIndex = 0;
}

}  // namespace town
