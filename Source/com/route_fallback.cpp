// The last resort of the walk around an obstacle: when neither way along it opens, the platforms decide.
// A fighter on or under a platform group heads for one of the group's exits (and, once there, for the
// other one it remembered); a fighter on open ground heads for a way onto or under the destination's
// platform group.
#include <algorithm>

#include "chara/boxes/sphere_rules.h"
#include "chara/human.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "com/way_terms.h"

namespace {

int32_t Width(const Stage& st, int32_t i) {
  const auto& grid = st.airHeightGrids[size_t(i)];
  return grid.empty() ? 0 : int32_t(grid[0].size());
}
int32_t Depth(const Stage& st, int32_t i) { return int32_t(st.airHeightGrids[size_t(i)].size()); }

// The stage's own ground height (grid units) at a cell; 0 off the grid.
double GroundAt(const Stage& st, int32_t column, int32_t row) {
  if (row < 0 || size_t(row) >= st.heightGrid.size()) return 0;
  const auto& line = st.heightGrid[size_t(row)];
  return column >= 0 && size_t(column) < line.size() ? line[size_t(column)] : 0;
}

}  // namespace

void COMAction::PlatformFallback(int32_t column, int32_t row, double x, double y, double z, double centre,
                                 double height, double climb) {
  const Status& s = *fighter->status;
  const Stage& st = *stage;
  const int32_t p = PlatformUnder(s.areaXLA, s.areaXRA, s.areaYA);
  const int32_t destRow = comway::RowOf(st, y);
  const int32_t f = PlatformUnder(comway::ColumnOf(st, x), comway::ColumnOf(st, x + 2 * centre), destRow);

  if (p >= 0) {
    // Having reached one remembered exit, head for the other.
    auto at = [&](const std::array<int32_t, 2>& exit) { return exit[0] == column && exit[1] == row; };
    if (waypointIntermediate && (at(firstExit) || at(lastExit))) {
      const std::array<int32_t, 2>& other = at(firstExit) ? lastExit : firstExit;
      routeActive = 1;
      waypointColumn = other[0];
      waypointRow = other[1];
      return;
    }
    firstExit = lastExit = {-1, -1};
    ConnectPlatforms(p);
    // The exit walk starts at the border cell of the platform nearest to the fighter.
    const int32_t c0 = st.airColumns[size_t(p)], r0 = st.airRows[size_t(p)];
    const int32_t w = Width(st, p), d = Depth(st, p);
    const int32_t C = std::clamp(s.areaXOA, c0, c0 + w - 1), R = std::clamp(s.areaYA, r0, r0 + d - 1);
    const int32_t dl = C - c0, dr = c0 + w - C, dt = R - r0, db = r0 + d - R;
    const int32_t dx = dl < dr ? dl : dr, dy = dt < db ? dt : db;
    BorderCell start;
    if (dy < dx) start = dt < db - 1 ? BorderCell{C, r0, 2} : BorderCell{C, r0 + d - 1, 3};
    else start = dl < dr - 1 ? BorderCell{c0, R, 0} : BorderCell{c0 + w - 1, R, 1};
    ExitWalk(p, start.column, start.row, start.side, climb, s.topographyZ + climb);
    if (exitCount == 0) return;
    firstExit = {exitFirst.column, exitFirst.row};
    lastExit = {exitLast.column, exitLast.row};
    routeActive = 1;
    const BorderCell chosen = ChooseExit();
    waypointColumn = chosen.column;
    waypointRow = chosen.row;
    const bool fighterAbove = st.airBases[size_t(p)] * 2.0 <= 2.0 * s.boxHeight + s.z;
    waypointZ = fighterAbove ? 2 * GroundAt(st, chosen.column, chosen.row) : st.airBases[size_t(p)] * 2.0;
    return;
  }

  if (f < 0) return;
  // On open ground: a way onto or under the destination's platform, from a side drawn at random.
  const bool destAbove = st.airBases[size_t(f)] * 2.0 <= 2 * height + z;
  ConnectPlatforms(f);
  const int32_t c0 = st.airColumns[size_t(f)], r0 = st.airRows[size_t(f)];
  const int32_t w = Width(st, f), d = Depth(st, f);
  const int32_t C = std::clamp(comway::ColumnOf(st, x + centre), c0, c0 + w - 1);
  BorderCell start;
  switch (boxrules::RandomBelow(4)) {
    case 0: start = {c0 - 1, destRow, 0}; break;
    case 1: start = {c0 + w, destRow, 1}; break;
    case 2: start = {C, r0 - 1, 2}; break;
    default: start = {C, r0 + d, 3}; break;
  }
  if (start.column < 0 || start.column >= st.mapColumns || start.row < 1 || start.row >= st.mapRows - 1) return;
  BorderCell entry{};
  int32_t platform = f;
  if (!EntryWalk(f, start, x, y, z, centre, height, climb, destAbove, C, destRow, entry, platform)) return;
  routeActive = 1;
  waypointColumn = entry.column;
  waypointRow = entry.row;
  const double base = st.airBases[size_t(platform)] * 2.0;
  waypointZ = destAbove ? base - 2 * height - 2 : base;
}
