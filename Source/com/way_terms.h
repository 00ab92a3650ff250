// Terms shared by the computer player's ground judgements: hazard floors, the air test, the walking
// speed, and grid cells of positions (the stage's own conversions).
#pragma once
#include <cstdint>

#include "chara/chara.h"
#include "chara/status.h"
#include "stage/stage.h"
#include "stage/stage_cells.h"

namespace comway {

// Floors a walking computer fighter jumps over (26, 28, 33 and 34).
inline bool HazardFloor(int floor) { return floor == 26 || floor == 28 || floor == 33 || floor == 34; }

// Movestates 3 and 4 are the airborne ones.
inline bool InAir(const Status& s) { return s.movestate == 3 || s.movestate == 4; }

// Pixels a frame the fighter walks.
inline double WalkSpeed(const Status& s) { return s.agility / 60.0 + 1.75; }

inline int32_t ColumnOf(const Stage& stage, double x) { return stagecell::Column(x, stage.outsideLeft); }
// Row of a depth; -1 behind the map's back edge.
inline int32_t RowOf(const Stage& stage, double y) { return stagecell::ProbeRow(y, stage.mapRows); }

// A trap object among the charas a planner looks at.
inline bool IsTrap(const Chara* chara) { return chara && chara->status && chara->status->backType == 2; }

// A fall-out box of the stage covers the cell (column, row).
inline bool BoxCovers(const Stage& stage, size_t i, int32_t column, int32_t row) {
  return stage.deleteCol1[i] <= column && column <= stage.deleteCol2[i] && stage.deleteRow1[i] <= row &&
         row <= stage.deleteRow2[i];
}
// The number of fall-out boxes every one of whose tables holds an entry.
inline size_t BoxCount(const Stage& stage) {
  size_t n = stage.deleteCol1.size();
  for (size_t k : {stage.deleteRow1.size(), stage.deleteZ1.size(), stage.deleteCol2.size(), stage.deleteRow2.size(),
                   stage.deleteZ2.size()})
    if (k < n) n = k;
  return n;
}

}  // namespace comway
