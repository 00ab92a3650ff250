#include "play/scenario_processes.h"

#include <vector>

#include "catalogue/family.h"
#include "game/game_globals.h"
#include "game/screen_stage.h"
#include "game/story_switches.h"
#include "game/tables/table_lookup.h"
#include "play/scenario_kinds.h"

namespace play {
namespace {

// Clears or sets the run bit of row v; a v that names no scenario row changes nothing.
void SetRowBit(CScreenStage& s, int32_t v, bool on) {
  if (!tables::InRange(v, s.processRows.size())) return;
  if (s.defeatedFamilies.size() <= size_t(v)) s.defeatedFamilies.resize(size_t(v) + 1, false);
  s.defeatedFamilies[size_t(v)] = on;
}

bool Marked(const CScreenStage& s, size_t row) {
  return row < s.defeatedFamilies.size() && s.defeatedFamilies[row];
}

void SetSwitches(CScreenStage& s, const std::vector<std::vector<int16_t>>& lists, size_t row, bool on) {
  const std::vector<int16_t>* list = tables::RowAt(lists, int64_t(row));
  if (!list) return;
  for (size_t k = 0; k < list->size(); ++k) {
    if (on)
      RaiseSwitch(s, (*list)[k]);
    else
      LowerSwitch(s, (*list)[k]);
  }
}

// Whether the value of a row of a kind that reads a table names a row of that table.
bool ValueInTable(const CScreenStage& s, int16_t kind, int32_t v) {
  switch (kind) {
    case 0: return tables::InRange(v, s.familyTypeRows.size());
    case 1: return tables::InRange(v, s.partyJoinRows.size());
    case 3: return tables::InRange(v, s.partyDirectJoinRows.size());
    case 6: return tables::InRange(v, s.partyLeaveRows.size());
    case 12: return tables::InRange(v, s.partyComebackRows.size());
    case 14:
      return tables::InRange(v, s.mapChangeRows.size()) && tables::InRange(v, s.mapChangeAreas.size()) &&
             tables::InRange(v, s.mapChangeModes.size());
    case 17: return tables::InRange(v, s.itemEventRows.size());
    case 18: return tables::InRange(v, s.specialEventBytes.size());
    default: return true;
  }
}

// Whether a family of type `type` is in its fight on the section being played: it stands there and its
// boss wave is on.
bool FamilyFightingHere(const CScreenStage& s, int32_t type) {
  if (!s.bgm2Active) return false;
  for (const Family* f : s.families)
    if (f->typeIndex == type && f->stageNo == s.stageNumber && f->areaNo == s.areaNumber) return true;
  return false;
}

// Whether a ready row that calls a family off the map waits while that family fights the party on the
// section being played: the family's event is what lets its beaten members go and what says its lines
// over a beaten party, so the call goes only once the fight is over. The town, where no fight is on,
// never waits.
bool WaitsForTheFightHere(const CScreenStage& s, size_t row) {
  return tables::ValueAt(s.processList, int64_t(row), int16_t(-1)) == 7 &&
         FamilyFightingHere(s, tables::ValueAt(s.processParams, int64_t(row)));
}

void Dispatch(CScreenStage& s, size_t i, int16_t kind, int32_t v) {
  if (!ValueInTable(s, kind, v)) {
    MarkRow(s, i);
    return;
  }
  auto doneIf = [&](bool acted) {
    if (!acted) return;
    SetResultSwitches(s, i);
    MarkRow(s, i);
  };
  switch (kind) {
    case 0:
      if (RunNewFamilyProcess(s, i)) MarkRow(s, i);
      break;
    case 1:
      RunJoinProcess(s, i);
      doneIf(true);
      break;
    case 3: doneIf(RunDirectJoinProcess(s, i)); break;
    case 5:
      RunStageTimerProcess(s, i);
      MarkRow(s, i);
      break;
    case 6: doneIf(RunLeaveProcess(s, i)); break;
    case 7:
      for (Family* f : s.families)
        if (f->typeIndex == v) f->removeFlag = 1;
      doneIf(true);
      break;
    case 8:
      SetRowBit(s, v, false);
      SetSwitches(s, s.processSetRows, i, false);
      SetSwitches(s, s.processAltRows, i, true);
      MarkRow(s, i);
      break;
    case 9:
    case 11:
      SetRowBit(s, v, kind == 11);
      SetSwitches(s, s.processRows, i, false);
      SetResultSwitches(s, i);
      break;
    case 10:
      SetRowBit(s, v, true);
      doneIf(true);
      break;
    case 12:
      RunComebackProcess(s, i);
      doneIf(true);
      break;
    case 13:
      if (v == 0) s.storySwitch = 1;
      doneIf(true);
      break;
    case 14:
      RunAddVariantProcess(s, i);
      doneIf(true);
      break;
    case 16: doneIf(RunActivateVariantProcess(s, i)); break;
    case 17:
      RunItemProcess(s, i);
      doneIf(true);
      break;
    case 18:
      RunSpecialMoveProcess(s, i);
      doneIf(true);
      break;
    case 19:
      s.endingTrigger1 = 1;
      doneIf(true);
      break;
    case 20:
      // The families go; their fighters already on the stage stay.
      s.endingTrigger2 = 1;
      for (Family* f : s.families) delete f;
      s.families.clear();
      doneIf(true);
      break;
    case 21:
      if (v == 0) s.expandEventFlag = 1;
      doneIf(true);
      break;
    default:  // kinds that other screens act on, and unknown kinds
      break;
  }
}

}  // namespace

bool ExtraRowLocked(const CScreenStage& s, size_t row) {
  const size_t rows = s.processRows.size(), extra = s.extraProcessBytes.size();
  if (extra > rows || row < rows - extra) return false;
  return g_endingSeen[0] == 0 || s.extraProcessBytes[row - (rows - extra)] > g_endingSeen[1];
}

void SetResultSwitches(CScreenStage& s, size_t row) { SetSwitches(s, s.processSetRows, row, true); }

void MarkRow(CScreenStage& s, size_t row) {
  if (s.defeatedFamilies.size() <= row) s.defeatedFamilies.resize(row + 1, false);
  s.defeatedFamilies[row] = true;
}

bool RowReady(CScreenStage& s, size_t row) {
  if (row >= s.processRows.size() || ExtraRowLocked(s, row) || Marked(s, row)) return false;
  bool ready = true;
  const std::vector<int16_t>& required = s.processRows[row];
  for (size_t k = 0; k < required.size(); ++k)
    if (!TestSwitch(s, required[k])) ready = false;
  return ready;
}

void ActOnRow(CScreenStage& s, size_t row) {
  const int16_t kind = tables::ValueAt(s.processList, int64_t(row), int16_t(-1));
  Dispatch(s, row, kind, tables::ValueAt(s.processParams, int64_t(row)));
}

void RunScenarioProcesses(CScreenStage& s) {
  if (g_versus) return;
  for (size_t i = 0; i < s.processRows.size(); ++i)
    if (RowReady(s, i) && !WaitsForTheFightHere(s, i)) ActOnRow(s, i);
}

void EndPlayCountdown(CScreenStage& s) {
  if (s.playCountdown != 0) return;
  for (int32_t row : s.eventInts3)
    if (row >= 0) SetResultSwitches(s, size_t(row));
  s.eventInts3.clear();
}

}  // namespace play
