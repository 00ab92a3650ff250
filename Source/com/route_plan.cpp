// Route planning: a waypoint on the way to a destination, found by sweeping the grid between the
// fighter and the destination along rows and columns, with a walk around the obstacle where every
// line is blocked.
#include <cstdlib>

#include "chara/boxes/sphere_rules.h"
#include "chara/human.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "com/way_terms.h"
#include "game/game_globals.h"

// Tests whether the fighter can step from a cell to its neighbour in direction `side` (0 higher
// columns, 1 lower columns, 2 higher rows, 3 lower rows), using the fighter's own altitude and
// box. As side effects it leaves ceiling, the sampled surface pair and the floor depths in
// members. In a sweep the `By` samplers are used, and `n` is the number of cells the step covers.
bool COMAction::CanEnter(uint8_t side, int32_t column, int32_t row, double cellX, double cellY, double destZ,
                         double climb, int n, bool sweep) {
  const Status& s = *fighter->status;
  const Stage& st = *stage;
  // Altitudes here are compared doubled, like 2.0 * s.boxHeight below, so the ceiling is doubled
  // once when it is read.
  ceiling = 2.0 * st.GetCeilingAt(column, row, s.z, s.boxHeight);
  // The surface is sampled at destZ only when the box fits under the ceiling there. In a sweep
  // destZ must also be no lower than the fighter's own z; otherwise the fighter's z is used.
  const bool farFits = destZ + 2.0 * s.boxHeight <= ceiling && (!sweep || destZ >= s.z);
  const double far = farFits ? destZ : s.z;
  double here = 0, there = 0;
  switch (side) {
    case 0:
      if (sweep)
        st.SampleSurfaceRightBy(column, row, cellY, s.z, s.boxHeight, far, surfaceA, surfaceB, floorDepthA,
                                floorDepthB, n);
      else
        st.SampleSurfaceRight(column, row, cellY, s.z, s.boxHeight, far, surfaceA, surfaceB, floorDepthA,
                              floorDepthB);
      // The right sample gives this cell first and the far cell second.
      here = surfaceA, there = surfaceB;
      break;
    case 1:
      if (sweep)
        st.SampleSurfaceLeftBy(column, row, cellY, s.z, s.boxHeight, far, surfaceA, surfaceB, floorDepthA,
                               floorDepthB, n);
      else
        st.SampleSurfaceLeft(column, row, cellY, s.z, s.boxHeight, far, surfaceA, surfaceB, floorDepthA,
                             floorDepthB);
      // The left sample gives the far cell first, so the pair is read the other way round.
      here = surfaceB, there = surfaceA;
      break;
    case 2:
      if (sweep)
        st.SampleSurfaceNextRowBy(column, row, cellX, s.z, s.boxCentre, s.boxHeight, far, rowSurfaceA, rowSurfaceB,
                                  n);
      else
        st.SampleSurfaceNextRow(column, row, cellX, s.z, s.boxCentre, s.boxHeight, far, rowSurfaceA, rowSurfaceB);
      here = rowSurfaceA, there = rowSurfaceB;
      break;
    default:
      if (sweep)
        st.SampleSurfacePrevRowBy(column, row, cellX, s.z, s.boxCentre, s.boxHeight, far, rowSurfaceA, rowSurfaceB,
                                  n);
      else
        st.SampleSurfacePrevRow(column, row, cellX, s.z, s.boxCentre, s.boxHeight, far, rowSurfaceA, rowSurfaceB);
      // The same swap applies to the previous-row sample.
      here = rowSurfaceB, there = rowSurfaceA;
      break;
  }
  // The step passes when the box fits over the far surface and the rise is within climb; a drop
  // always passes the second test. Example: ceiling 40, boxHeight 10, here 10, there 15, climb 6
  // gives 20 + 15 = 35 ≤ 40 and 5 ≤ 6, so the step is allowed.
  return 2.0 * s.boxHeight + there <= ceiling && there - here <= climb;
}

void COMAction::PlanRouteToCell(int32_t column, int32_t row, double altitude, double jumpHeightArg,
                                double jumpDistanceArg) {
  if (!stage) return;
  // Converts the cell to the world position PlanRoute expects. x counts 16 per column from
  // outsideLeft. y counts 4 per row back from the last row, which maps to 406; with mapRows 100,
  // row 90 gives 406 − 9·4 = 370. Centre and height are passed as 0.
  const double x = double(int64_t(column) - stage->outsideLeft) * 16;
  const double y = 406.0 - double(int64_t(stage->mapRows) - row - 1) * 4;
  PlanRoute(x, y, altitude, 0, 0, jumpHeightArg, jumpDistanceArg);
}

namespace {

// The next cell of a line from `at` toward `goal`: one cell at a time until the line has advanced
// `single` cells from `start`, then `stride` + 1 at a time, never past the goal.
int32_t NextStep(int32_t start, int32_t at, int32_t goal, int32_t single, int32_t stride) {
  // Example with start 0, single 8, stride 3: positions 0 to 7 step one cell at a time, then four
  // at a time. At 14 with goal 16 the step is cut to 2. Distances are absolute, so the caller
  // applies the sign.
  int32_t step = std::abs(at - start) >= single ? stride + 1 : 1;
  const int32_t left = std::abs(goal - at);
  return step < left ? step : left;
}

}  // namespace

void COMAction::PlanRoute(double x, double y, double z, double centre, double height, double jumpHeightArg,
                          double jumpDistanceArg) {
  if (!fighter || !fighter->status || !stage) return;
  const Status& s = *fighter->status;
  const Stage& st = *stage;
  const int32_t dc = comway::ColumnOf(st, x + centre);
  const int32_t dr = comway::RowOf(st, y);
  // Until a sweep says otherwise, the waypoint is the destination cell at its altitude, with no
  // route active.
  routeActive = 0;
  waypointColumn = dc;
  waypointRow = dr;
  waypointZ = z;
  waypointRight = dc >= s.areaXOA;
  waypointBelow = dr >= s.areaYA;
  // For each sweep, these lists collect the cells just beyond each block; the corner test below
  // compares them.
  sweepRowBlockCols.clear();
  sweepRowBlockRows.clear();
  sweepColBlockCols.clear();
  sweepColBlockRows.clear();
  g_routePlanned = 1;

  // w is how many cells a sweep line moves one at a time before it starts striding; the random
  // draw makes repeated plans differ.
  const int32_t w = 8 + boxrules::RandomBelow(8);
  const int32_t spanX = std::abs(dc - s.areaXOA), spanY = std::abs(dr - s.areaYA);
  // Example: spanX 40 and w 10 give stride 3, so after 10 single cells the line checks every 4th
  // cell. A span no longer than w is checked cell by cell.
  const int32_t strideX = spanX > w ? spanX / w - 1 : 0;
  const int32_t strideY = spanY > w ? spanY / w - 1 : 0;
  // climb is the jump height less 2; every surface rise in the plan is tested against it.
  const double climb = jumpHeightArg - 2;

  // The sweeps run only when the platform search found no waypoint.
  if (!SearchRoute(x, y, z, centre, height, climb, jumpDistanceArg)) {
    // An equal column or row counts as the positive direction.
    const int32_t sx = dc < s.areaXOA ? -1 : 1, sy = dr < s.areaYA ? -1 : 1;
    const uint8_t acrossSide = sx > 0 ? 0 : 1, depthSide = sy > 0 ? 2 : 3;
    // A cell's world position, offset from the fighter's own cell by 16 per column and 4 per row.
    auto cellX = [&](int32_t c) { return double(c - s.areaXOA) * 16 + s.x; };
    auto cellY = [&](int32_t r) { return double(r - s.areaYA) * 4 + s.y; };

    // Row sweep: each row walked across toward dc.
    bool rowPassed = false, rowBlocked = false;
    // The first blocked cell of a sweep; any walk around the obstacle starts here.
    int32_t blockC = 0, blockR = 0;
    // Rows are visited from the fighter's row toward dr. NextStep never overshoots, so dr itself
    // is always swept before the break.
    for (int32_t r = s.areaYA;;) {
      int32_t c = s.areaXOA;
      while (c != dc) {
        const int32_t n = NextStep(s.areaXOA, c, dc, w, strideX);
        if (!CanEnter(acrossSide, c, r, cellX(c), cellY(r), z, climb, n, true)) break;
        c += sx * n;
      }
      // A later passing row overwrites an earlier one, so the waypoint row ends as the passing row
      // nearest the destination.
      if (c == dc) {
        waypointRow = r;
        rowPassed = true;
      } else {
        // The route is marked active as soon as a line is blocked, and the cell beyond the block
        // is recorded.
        routeActive = 1;
        if (!rowBlocked) blockC = c, blockR = r, rowBlocked = true;
        sweepRowBlockCols.push_back(c + sx);
        sweepRowBlockRows.push_back(r);
      }
      if (r == dr) break;
      r += sy * NextStep(s.areaYA, r, dr, w, strideY);
    }
    // No row reaches dc, so the fighter walks along the obstacle from the first blocked cell,
    // trying to cross it.
    if (!rowPassed) {
      SearchRouteFromNeighbour(acrossSide, blockC, blockR, cellX(blockC), cellY(blockR), s.z, x, y, z, centre,
                               height, climb, jumpDistanceArg);
    } else {
      // Column sweep: each column walked in depth toward dr.
      bool colPassed = false, colBlocked = false;
      // This is the row sweep with the axes swapped; waypointColumn ends as the passing column
      // nearest dc.
      for (int32_t c = s.areaXOA;;) {
        int32_t r = s.areaYA;
        while (r != dr) {
          const int32_t n = NextStep(s.areaYA, r, dr, w, strideY);
          if (!CanEnter(depthSide, c, r, cellX(c), cellY(r), z, climb, n, true)) break;
          r += sy * n;
        }
        if (r == dr) {
          waypointColumn = c;
          colPassed = true;
        } else {
          routeActive = 1;
          if (!colBlocked) blockC = c, blockR = r, colBlocked = true;
          sweepColBlockCols.push_back(c);
          sweepColBlockRows.push_back(r + sy);
        }
        if (c == dc) break;
        c += sx * NextStep(s.areaXOA, c, dc, w, strideX);
      }
      if (!colPassed) {
        SearchRouteFromNeighbour(depthSide, blockC, blockR, cellX(blockC), cellY(blockR), s.z, x, y, z, centre,
                                 height, climb, jumpDistanceArg);
      } else {
        // A corner is a cell where both sweeps stopped, blocked both across and in depth: the row
        // block's recorded cell less sx equals the column block's recorded cell less sy. The walk
        // then starts from the column sweep's first block, because blockC and blockR were
        // overwritten by it.
        bool corner = false;
        for (size_t i = 0; i < sweepRowBlockCols.size() && !corner; ++i)
          for (size_t j = 0; j < sweepColBlockCols.size() && !corner; ++j)
            corner = sweepColBlockCols[j] == sweepRowBlockCols[i] - sx &&
                     sweepColBlockRows[j] == sweepRowBlockRows[i] + sy;
        if (corner)
          SearchRouteFromNeighbour(depthSide, blockC, blockR, cellX(blockC), cellY(blockR), s.z, x, y, z, centre,
                                   height, climb, jumpDistanceArg);
        else if (waypointColumn != dc && waypointRow != dr)
          waypointColumn = dc;
      }
    }
  }

  // Final touches: wait one column away from a wall at the waypoint.
  waypointRight = waypointColumn >= s.areaXOA;
  // These flags are set from the waypoint before the nudge below.
  waypointBelow = waypointRow >= s.areaYA;
  const double wy = double(waypointRow - s.areaYA) * 4 + s.y;
  double a = 0, b = 0, da = 0, db = 0;
  // In the right sample, b and db belong to the cell on the right; in the left sample, a and da
  // belong to the cell on the left. A side counts as higher when its surface plus floor depth
  // exceeds the waypoint cell's.
  st.SampleSurfaceRight(waypointColumn, waypointRow, wy, s.z, s.boxHeight, z, a, b, da, db);
  const bool rightHigher = b + db > a + da;
  st.SampleSurfaceLeft(waypointColumn, waypointRow, wy, s.z, s.boxHeight, z, a, b, da, db);
  const bool leftHigher = a + da > b + db;
  // The waypoint moves one column away only when exactly one side is higher; both or neither leave
  // it in place.
  if (rightHigher && !leftHigher)
    --waypointColumn;
  else if (leftHigher && !rightHigher)
    ++waypointColumn;
  // PlatformFallback reads this to tell a waypoint on the way from the destination itself. The
  // nudge above can turn a waypoint at the destination into an intermediate one.
  waypointIntermediate = !(waypointColumn == dc && waypointRow == dr);
}
