// The scenario pass of the town: once per town frame every open entry whose switches are all set acts
// by its kind, in entry order, so an entry later in the pass already sees what an earlier one changed.
// The town acts on teams made and withdrawn, companions joining, members leaving and coming back,
// entries reopened or closed, items given and the shop events; entries of other kinds stay open.
#include <cstdint>

#include "game/screen_stage.h"
#include "game/tables/table_lookup.h"
#include "play/scenario_processes.h"
#include "town/town.h"
#include "town/town_scenario.h"

namespace town {
namespace {

int32_t TargetOf(const CScreenStage& s, size_t entry) { return tables::ValueAt(s.processParams, int64_t(entry)); }

void RaiseAndMark(CScreenStage& s, size_t entry) {
  play::SetResultSwitches(s, entry);
  play::MarkRow(s, entry);
}

// A team of type t; waits while the map has no free place. A type or family row that is not in its
// table makes nothing and finishes the entry.
void TeamEntry(CScreenStage& s, size_t entry, int32_t t) {
  if (!tables::InRange(t, s.familyTypeRows.size())) {
    play::MarkRow(s, entry);
    return;
  }
  const int32_t family = tables::ValueAt(tables::RowAt(s.familyTypeInts, t), 0);
  if (family >= 0 && size_t(family) >= s.familyNames.size()) {
    play::MarkRow(s, entry);
    return;
  }
  if (CreateScenarioTeam(s, entry, t)) play::MarkRow(s, entry);
}

// Companions of party-join row t; a row that is not in the table finishes the entry without them.
void JoinEntry(CScreenStage& s, size_t entry, int32_t t) {
  if (!tables::InRange(t, s.partyJoinRows.size())) {
    play::MarkRow(s, entry);
    return;
  }
  JoinScenarioCompanions(s, entry, t);
  RaiseAndMark(s, entry);
}

// The shop event of #SHOPEVENT# line t: in its facility with its goods list, the story byte named at
// row g (the goods-list number) goes from 0 to 1. Elsewhere, or with the byte already changed, the
// entry waits for a later visit.
void ShopEventEntry(CScreenStage& s, size_t entry, int32_t t) {
  if (!tables::InRange(t, s.shopEventBytes.size()) || !tables::InRange(t, s.shopEventShops.size())) {
    play::MarkRow(s, entry);
    return;
  }
  if (s.shopEventBytes[size_t(t)] != s.facility || s.shopEventShops[size_t(t)] != s.shopNumber) return;
  const int32_t g = s.shopEventShops[size_t(t)];
  if (!tables::InRange(g, s.shopEventChanges.size())) {
    play::MarkRow(s, entry);
    return;
  }
  const int32_t f = s.shopEventChanges[size_t(g)];
  if (!tables::InRange(f, s.eventBytes.size())) {
    play::MarkRow(s, entry);
    return;
  }
  if (s.eventBytes[size_t(f)] != 0) return;
  s.eventBytes[size_t(f)] = 1;
  RaiseAndMark(s, entry);
}

}  // namespace

void ActOnTownRow(CScreenStage& s, size_t j) {
  const int32_t t = TargetOf(s, j);
  switch (tables::ValueAt(s.processList, int64_t(j), int16_t(-1))) {
    case 0: TeamEntry(s, j, t); break;
    case 1: JoinEntry(s, j, t); break;
    case 15: ShopEventEntry(s, j, t); break;
    case 6:
    case 7:
    case 8:
    case 9:
    case 10:
    case 11:
    case 12:
    case 17:
      // The same as in stage play.
      play::ActOnRow(s, j);
      break;
    default:  // kinds that other screens act on
      break;
  }
}

void RunTownScenario(CScreenStage& s) {
  for (size_t j = 0; j < s.processRows.size(); ++j)
    if (play::RowReady(s, j)) ActOnTownRow(s, j);
}

}  // namespace town
