// The platform search of route planning: when the fighter and its destination belong to one group of
// connected platforms, one on top and the other underneath, a waypoint at the edge of the group where
// the fighter can get off (or on). Every border is walked once as a finite list of its cells and every
// platform is queued once, so the walks end on any map.
#include <algorithm>
#include <cstdlib>
#include <limits>

#include "chara/boxes/sphere_rules.h"
#include "chara/human.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "com/way_terms.h"

namespace {

// Platform i's column count, read from the first row of its height grid; an empty grid gives 0,
// and PlatformUnder skips such platforms.
int32_t Width(const Stage& st, size_t i) {
  return st.airHeightGrids[i].empty() ? 0 : int32_t(st.airHeightGrids[i][0].size());
}
int32_t Depth(const Stage& st, size_t i) { return int32_t(st.airHeightGrids[i].size()); }
// Platforms are described by four parallel arrays; only indices present in all four are used.
size_t AirCount(const Stage& st) {
  return std::min({st.airColumns.size(), st.airRows.size(), st.airBases.size(), st.airHeightGrids.size()});
}

// Altitude of the top of platform i at a cell of its area widened by a column on each side (the widened
// columns read the platform's edge column).
double TopAt(const Stage& st, size_t i, int32_t column, int32_t row) {
  const auto& grid = st.airHeightGrids[i];
  const int32_t w = Width(st, i);
  // An empty grid gives the platform's base.
  if (w == 0) return st.airBases[i] * 2.0;
  // Row and column are clamped into the grid. With a platform at column 10 and width 4, column 9
  // reads index 0 and column 14 reads index 3. The result is the base plus the grid height, both
  // doubled.
  const auto& line = grid[size_t(std::clamp(row - st.airRows[i], 0, Depth(st, i) - 1))];
  const int32_t c = std::clamp(column - st.airColumns[i], 0, int32_t(line.size()) - 1);
  return st.airBases[i] * 2.0 + (line.empty() ? 0 : line[size_t(c)] * 2.0);
}

// Place of a side (0 left, 1 right, 2 top, 3 bottom) in the round of a walk outside a platform: left,
// bottom, right, top.
int WalkPlace(uint8_t side) {
  // The places follow OuterBorder's order: left column, then bottom row (side 3), then right
  // column, then top row.
  static constexpr int kPlace[4] = {0, 2, 3, 1};
  return kPlace[side & 3];
}

}  // namespace

// A platform matches when its columns overlap column1..column2 and its rows include row. The last
// matching index wins, and -1 means none.
int32_t COMAction::PlatformUnder(int32_t column1, int32_t column2, int32_t row) const {
  const Stage& st = *stage;
  int32_t found = -1;
  for (size_t i = 0; i < AirCount(st); ++i) {
    const int32_t c0 = st.airColumns[i], r0 = st.airRows[i];
    if (Width(st, i) > 0 && c0 <= column2 && column1 <= c0 + Width(st, i) - 1 && r0 <= row &&
        row <= r0 + Depth(st, i) - 1)
      found = int32_t(i);
  }
  return found;
}

// Breadth-first search from `from`, marking in routeVisited every platform linked to it directly
// or through others. Both walks and InOtherWidened read this set, so this must run first. A
// platform is marked when queued, so each one is queued only once.
void COMAction::ConnectPlatforms(int32_t from) {
  const Stage& st = *stage;
  const size_t n = AirCount(st);
  const int32_t h2 = 2 * fighter->status->boxHeight;
  routeVisited.assign(n, false);
  routeQueue.clear();
  routeVisited[size_t(from)] = true;
  routeQueue.push_back(from);
  for (size_t head = 0; head < routeQueue.size(); ++head) {
    const size_t c = size_t(routeQueue[head]);
    const int32_t cc = st.airColumns[c], cr = st.airRows[c], cb = st.airBases[c] * 2;
    for (size_t j = 0; j < n; ++j) {
      if (routeVisited[j]) continue;
      const int32_t jc = st.airColumns[j], jr = st.airRows[j], jb = st.airBases[j] * 2;
      // Two platforms link when at most one empty column separates them, their rows overlap, and
      // their doubled bases differ by less than twice the box height. Example: columns 10..13 and
      // 15..18 link, since 15 < 10 + 4 + 2, but 16..19 would not. With boxHeight 10, doubled bases
      // 20 and 35 link, while 20 and 40 do not.
      if (jc < cc + Width(st, c) + 2 && cc - 2 < jc + Width(st, j) && jr < cr + Depth(st, c) &&
          cr < jr + Depth(st, j) && jb < cb + h2 && cb < jb + h2) {
        routeVisited[j] = true;
        routeQueue.push_back(int32_t(j));
      }
    }
  }
}

// True when the cell lies on another group member's rows, within one column of its area; the
// platform `own` is not counted.
bool COMAction::InOtherWidened(int32_t column, int32_t row, int32_t own) const {
  const Stage& st = *stage;
  for (size_t i = 0; i < routeVisited.size(); ++i) {
    if (!routeVisited[i] || int32_t(i) == own) continue;
    const int32_t c0 = st.airColumns[i], r0 = st.airRows[i];
    if (c0 - 1 <= column && column <= c0 + Width(st, i) && r0 <= row && row <= r0 + Depth(st, i) - 1) return true;
  }
  return false;
}

// Tests the step from an outside cell through face `side` onto platform f, using the destination's
// altitude and box; cells off the map are rejected. The rise must be within climb. When the
// destination is underneath, the doubled base must also be at least twice the fighter's box height
// above the outside surface: doubled base 60, h2 20 and surface 30 pass, since 60 ≥ 50.
bool COMAction::EntryPasses(int32_t f, uint8_t side, int32_t column, int32_t row, double x, double y, double z,
                            double centre, double height, double climb, bool destAbove, int32_t destColumn,
                            int32_t destRow) {
  const Stage& st = *stage;
  const int32_t h2 = 2 * fighter->status->boxHeight;
  double sCell = 0, eCell = 0, da = 0, db = 0;
  // The cell's world position, offset from the destination by 16 per column and 4 per row.
  const double cx = x + double(column - destColumn) * 16, cy = y + double(row - destRow) * 4;
  switch (side) {
    case 0:
      if (column < 0) return false;
      st.SampleSurfaceRight(column, row, cy, z, height, z, surfaceA, surfaceB, da, db);
      sCell = surfaceA, eCell = surfaceB;
      break;
    case 1:
      if (column >= st.mapColumns) return false;
      st.SampleSurfaceLeft(column, row, cy, z, height, z, surfaceA, surfaceB, da, db);
      sCell = surfaceB, eCell = surfaceA;
      break;
    case 2:
      if (row < 1) return false;
      st.SampleSurfaceNextRow(column, row, cx, z, centre, height, z, rowSurfaceA, rowSurfaceB);
      sCell = rowSurfaceA, eCell = rowSurfaceB;
      break;
    default:
      if (row >= st.mapRows - 1) return false;
      st.SampleSurfacePrevRow(column, row, cx, z, centre, height, z, rowSurfaceA, rowSurfaceB);
      sCell = rowSurfaceB, eCell = rowSurfaceA;
      break;
  }
  // The floor depths are kept in members, as in CanEnter.
  floorDepthA = da, floorDepthB = db;
  return eCell - sCell <= climb && (destAbove || st.airBases[size_t(f)] * 2.0 >= h2 + sCell);
}

// Lists the cells just outside platform k in one round: the left column with rising rows, the
// bottom row with rising columns, the right column back up, then the top row back along. Each cell
// carries the face it lies beside. A face whose line falls off the map (columns 0..mapColumns-1,
// rows 1..mapRows-2) is left out entirely, so the list can be short or empty.
void COMAction::OuterBorder(int32_t k, std::vector<BorderCell>& out) const {
  const Stage& st = *stage;
  const int32_t c0 = st.airColumns[size_t(k)], r0 = st.airRows[size_t(k)];
  const int32_t w = Width(st, size_t(k)), d = Depth(st, size_t(k));
  out.clear();
  if (c0 - 1 >= 0 && c0 - 1 < st.mapColumns)
    for (int32_t r = r0; r < r0 + d; ++r) out.push_back({c0 - 1, r, 0});
  if (r0 + d >= 1 && r0 + d < st.mapRows - 1)
    for (int32_t c = c0; c < c0 + w; ++c) out.push_back({c, r0 + d, 3});
  if (c0 + w >= 0 && c0 + w < st.mapColumns)
    for (int32_t r = r0 + d - 1; r >= r0; --r) out.push_back({c0 + w, r, 1});
  if (r0 - 1 >= 1 && r0 - 1 < st.mapRows - 1)
    for (int32_t c = c0 + w - 1; c >= c0; --c) out.push_back({c, r0 - 1, 2});
}

// Lists platform k's own edge cells in one round: right column, bottom row, left column, then top
// row, each with its face. Corner cells appear once per face. The top row comes last, and ExitWalk
// relies on that to find the top-left cell.
void COMAction::InnerBorder(int32_t k, std::vector<BorderCell>& out) const {
  const Stage& st = *stage;
  const int32_t c0 = st.airColumns[size_t(k)], r0 = st.airRows[size_t(k)];
  const int32_t w = Width(st, size_t(k)), d = Depth(st, size_t(k));
  out.clear();
  for (int32_t r = r0; r < r0 + d; ++r) out.push_back({c0 + w - 1, r, 1});
  for (int32_t c = c0 + w - 1; c >= c0; --c) out.push_back({c, r0 + d - 1, 3});
  for (int32_t r = r0 + d - 1; r >= r0; --r) out.push_back({c0, r, 0});
  for (int32_t c = c0; c < c0 + w; ++c) out.push_back({c, r0, 2});
}

// Looks for exits: border cells of a group platform whose outside cell can be stepped onto.
// Platforms are taken breadth-first from `platform`, and each group member met beside a border is
// queued once. The first platform that yields any exit ends the search, keeping its first and last
// exits in walk order for ChooseExit. routeVisited must already be set by ConnectPlatforms.
void COMAction::ExitWalk(int32_t platform, int32_t startColumn, int32_t startRow, uint8_t startSide, double climb,
                         double blockBelow) {
  const Stage& st = *stage;
  const Status& s = *fighter->status;
  exitCount = 0;
  routeWalked.assign(routeVisited.size(), false);
  routeWalked[size_t(platform)] = true;
  routeQueue.clear();
  routeQueue.push_back(platform);
  for (size_t head = 0; head < routeQueue.size() && exitCount == 0; ++head) {
    const int32_t k = routeQueue[head];
    InnerBorder(k, borderCells);
    size_t start = 0;
    // The first platform starts at the cell matching the given start; without a match it starts at
    // index 0.
    if (head == 0) {
      for (size_t i = 0; i < borderCells.size(); ++i)
        if (borderCells[i].column == startColumn && borderCells[i].row == startRow &&
            borderCells[i].side == startSide)
          start = i;
    } else {
      // The next platform from its top-left border cell.
      start = borderCells.size() - std::min(borderCells.size(), size_t(Width(st, size_t(k))));
    }
    // A platform with no area has no cells to walk.
    if (borderCells.empty()) continue;
    if (start >= borderCells.size()) start = 0;
    // walkStart is rewritten for each platform, so it belongs to the platform whose exits are
    // kept.
    walkStart = borderCells[start];
    for (size_t n = 0; n < borderCells.size(); ++n) {
      const BorderCell b = borderCells[(start + n) % borderCells.size()];
      // The cell one step outward through the face.
      int32_t oc = b.column, orow = b.row;
      if (b.side == 0) --oc;
      else if (b.side == 1) ++oc;
      else if (b.side == 2) --orow;
      else ++orow;
      // The border cell's world position, offset from the fighter's cell.
      const double cx = s.x + double(b.column - s.areaXOA) * 16, cy = s.y + double(b.row - s.areaYA) * 4;
      ceiling = 2.0 * st.GetCeilingAt(b.column, b.row, s.z, s.boxHeight);
      double border = 0, outside = 0;
      // For each face the sampled pair is read with the border cell and the outside cell in the
      // right order, as in CanEnter.
      if (b.side == 1) {
        st.SampleSurfaceRight(b.column, b.row, cy, s.z, s.boxHeight, s.z, surfaceA, surfaceB, floorDepthA, floorDepthB);
        border = surfaceA, outside = surfaceB;
      } else if (b.side == 0) {
        st.SampleSurfaceLeft(b.column, b.row, cy, s.z, s.boxHeight, s.z, surfaceA, surfaceB, floorDepthA, floorDepthB);
        border = surfaceB, outside = surfaceA;
      } else if (b.side == 3) {
        st.SampleSurfaceNextRow(b.column, b.row, cx, s.z, s.boxCentre, s.boxHeight, s.z, rowSurfaceA, rowSurfaceB);
        border = rowSurfaceA, outside = rowSurfaceB;
      } else {
        st.SampleSurfacePrevRow(b.column, b.row, cx, s.z, s.boxCentre, s.boxHeight, s.z, rowSurfaceA, rowSurfaceB);
        border = rowSurfaceB, outside = rowSurfaceA;
      }
      bool blocked = false;
      // An outside cell within another group member's widened area queues that member to be
      // walked. The cell is rejected when that member's top there lies below blockBelow; with the
      // infinite blockBelow that SearchRoute passes, every such cell is rejected.
      for (size_t i = 0; i < routeVisited.size(); ++i) {
        if (!routeVisited[i] || int32_t(i) == k) continue;
        const int32_t c0 = st.airColumns[i], r0 = st.airRows[i];
        if (c0 - 1 <= oc && oc <= c0 + Width(st, i) && r0 <= orow && orow <= r0 + Depth(st, i) - 1) {
          blocked = TopAt(st, i, oc, orow) < blockBelow;
          if (!routeWalked[i]) {
            routeWalked[i] = true;
            routeQueue.push_back(int32_t(i));
          }
          break;
        }
      }
      if (blocked) continue;
      // The box must fit under the border cell's ceiling over the outside surface, and the rise
      // must be within climb.
      if (2.0 * s.boxHeight + outside > ceiling || outside - border > climb) continue;
      BorderCell exit = b;
      bool inMap = false;
      // The exit waypoint lies two columns out across, or one row out in depth, and must stay on
      // the map.
      if (b.side == 1) exit.column += 2, inMap = b.column + 2 < st.mapColumns;
      else if (b.side == 0) exit.column -= 2, inMap = b.column - 2 >= 0;
      else if (b.side == 3) exit.row += 1, inMap = b.row + 1 < st.mapRows - 1;
      else exit.row -= 1, inMap = b.row - 1 > 0;
      if (!inMap) continue;
      // exitFirst is the first passing cell of the round and exitLast the latest one.
      if (exitCount++ == 0) exitFirst = exit;
      exitLast = exit;
    }
  }
}

// Returns 1 and sets the waypoint when the fighter and the destination stand on different levels
// of one linked platform group; otherwise returns 0 and leaves the waypoint fields unchanged. It
// finds where the destination's platform can be entered, walks that platform's edge for exits, and
// picks one.
int COMAction::SearchRoute(double x, double y, double z, double centre, double height, double climb,
                           double jumpDistanceArg) {
  if (!fighter || !fighter->status || !stage) return 0;
  const Status& s = *fighter->status;
  const Stage& st = *stage;
  const int32_t h2 = 2 * s.boxHeight;
  // 1. The platforms of the two ends.
  const int32_t p = PlatformUnder(s.areaXLA, s.areaXRA, s.areaYA);
  const int32_t destRow = comway::RowOf(st, y);
  const int32_t f = PlatformUnder(comway::ColumnOf(st, x), comway::ColumnOf(st, x + 2 * centre), destRow);
  // Both ends must stand on or under some platform.
  if (p < 0 || f < 0) return 0;
  // An end counts as on top when the doubled base is no higher than its z plus twice its box
  // height; the destination uses height and z.
  const bool fighterAbove = st.airBases[size_t(p)] * 2.0 <= h2 + s.z;
  const bool destAbove = st.airBases[size_t(f)] * 2.0 <= 2 * height + z;
  // On the same platform and the same level, there is nothing to go around.
  if (p == f && fighterAbove == destAbove) return 0;
  // 2. The platforms connected to the fighter's.
  ConnectPlatforms(p);
  // There is no route when the destination platform is outside the group or both ends are on the
  // same level.
  if (!routeVisited[size_t(f)] || fighterAbove == destAbove) return 0;
  // 3. The side of the destination's platform nearest to the destination.
  const int32_t c0 = st.airColumns[size_t(f)], r0 = st.airRows[size_t(f)];
  const int32_t w = Width(st, size_t(f)), d = Depth(st, size_t(f));
  // The destination column is clamped onto the platform. Its row already lies there, because
  // PlatformUnder found f on that row.
  const int32_t destColumn = std::clamp(comway::ColumnOf(st, x + centre), c0, c0 + w - 1);
  const int32_t R = destRow;
  // dl and dt count cells to the left and top edges; dr and db are one more than the cells to the
  // right and bottom edges, hence the -1 below. Example: c0 10, w 6, destColumn 11, r0 20, d 10, R
  // 25 give dx 1 and dy 5, so the left face (0) comes first.
  const int32_t dl = destColumn - c0, dr = c0 + w - destColumn, dt = R - r0, db = r0 + d - R;
  const int32_t dx = dl < dr ? dl : dr, dy = dt < db ? dt : db;
  uint8_t first;
  if (dy < dx) first = dt < db - 1 ? 2 : 3;
  else first = dl < dr - 1 ? 0 : 1;
  // Faces are tried nearest first, then the opposite face, then the other pair; for example, first
  // 2 gives the order 2, 3, 0, 1.
  static constexpr uint8_t kOrder[4][4] = {{0, 1, 2, 3}, {1, 0, 3, 2}, {2, 3, 0, 1}, {3, 2, 1, 0}};
  // The cell just outside a face, in line with the destination's row or column.
  auto sideCell = [&](uint8_t side) -> BorderCell {
    if (side == 0) return {c0 - 1, R, 0};
    if (side == 1) return {c0 + w, R, 1};
    if (side == 2) return {destColumn, r0 - 1, 2};
    return {destColumn, r0 + d, 3};
  };
  bool passed = false;
  int32_t entryPlatform = f;
  BorderCell entry{};
  for (uint8_t side : kOrder[first]) {
    const BorderCell cell = sideCell(side);
    if (EntryPasses(f, side, cell.column, cell.row, x, y, z, centre, height, climb, destAbove, destColumn, R)) {
      passed = true;
      entry = cell;
      break;
    }
  }
  // When no face passes, or the passing cell lies beside another group member, the group's outer
  // borders are walked instead.
  if (!passed || InOtherWidened(entry.column, entry.row, f)) {
    // 4. The entry walk around the platforms of the group, from the table's start cell.
    static constexpr BorderCell kStart[4] = {{0, 0, 0}, {0, 0, 1}, {0, 0, 2}, {0, 0, 3}};
    // The start is the first cell of face `first` in OuterBorder's order.
    BorderCell start = kStart[first];
    if (first == 0) start.column = c0 - 1, start.row = r0;
    else if (first == 1) start.column = c0 + w, start.row = r0 + d - 1;
    else if (first == 2) start.column = c0 + w - 1, start.row = r0 - 1;
    else start.column = c0, start.row = r0 + d;
    if (!EntryWalk(f, start, x, y, z, centre, height, climb, destAbove, destColumn, R, entry, entryPlatform))
      return 0;
  }
  // 5. The exit walk from the platform's edge cell next to the entry cell.
  BorderCell edge = entry;
  if (entry.side == 0) ++edge.column;
  else if (entry.side == 1) --edge.column;
  else if (entry.side == 2) ++edge.row;
  else --edge.row;
  // An infinite blockBelow rejects every outside cell that lies beside another group member.
  ExitWalk(entryPlatform, edge.column, edge.row, entry.side, climb, std::numeric_limits<double>::infinity());
  if (exitCount == 0) return 0;
  // 6. The nearer exit is the likelier.
  routeActive = 1;
  const BorderCell chosen = ChooseExit();
  waypointColumn = chosen.column;
  waypointRow = chosen.row;
  // The waypoint altitude is the lower of the destination's and the fighter's.
  waypointZ = z >= s.z ? s.z : z;
  return 1;
}

// Distances from walkStart count 16 per column and 4 per row. The last exit is returned when the
// draw falls below d1, so the farther exitFirst lies, the likelier exitLast is: with d1 48 and d2
// 16, draws 0..47 of 64 pick exitLast. When both distances are zero, exitFirst is returned.
COMAction::BorderCell COMAction::ChooseExit() {
  const int32_t d1 = std::abs(walkStart.column - exitFirst.column) * 16 + std::abs(walkStart.row - exitFirst.row) * 4;
  const int32_t d2 = std::abs(walkStart.column - exitLast.column) * 16 + std::abs(walkStart.row - exitLast.row) * 4;
  return d1 + d2 > 0 && boxrules::RandomBelow(d1 + d2) < d1 ? exitLast : exitFirst;
}

// Breadth-first over the group from f, walking each platform's outer border for the first cell
// EntryPasses accepts for that platform. Cells within another member's widened area are skipped,
// and that member is queued once. On success, entry and entryPlatform are set and true is
// returned.
bool COMAction::EntryWalk(int32_t f, BorderCell start, double x, double y, double z, double centre, double height,
                          double climb, bool destAbove, int32_t destColumn, int32_t R, BorderCell& entry,
                          int32_t& entryPlatform) {
  const Stage& st = *stage;
  bool passed = false;
  routeWalked.assign(routeVisited.size(), false);
  routeWalked[size_t(f)] = true;
  routeQueue.clear();
  routeQueue.push_back(f);
  for (size_t head = 0; head < routeQueue.size() && !passed; ++head) {
    const int32_t k = routeQueue[head];
    OuterBorder(k, borderCells);
    size_t from = 0;
    // Later platforms start at index 0, the top cell of their left face.
    if (head == 0) {
      // From the start cell; when its side lies outside the map, from the next side round that does.
      int nearest = 4;
      for (size_t i = 0; i < borderCells.size(); ++i) {
        const BorderCell& b = borderCells[i];
        if (b.column == start.column && b.row == start.row && b.side == start.side) {
          from = i;
          break;
        }
        // Example: a start on side 2 (place 3) and a cell on side 0 (place 0) give after = 1,
        // while cells on side 2 give 0. The strict test keeps the first cell of the nearest side.
        const int after = (WalkPlace(b.side) - WalkPlace(start.side) + 4) % 4;
        if (after < nearest) nearest = after, from = i;
      }
    }
    for (size_t n = 0; n < borderCells.size() && !passed; ++n) {
      const BorderCell b = borderCells[(from + n) % borderCells.size()];
      bool other = false;
      for (size_t i = 0; i < routeVisited.size(); ++i) {
        if (!routeVisited[i] || int32_t(i) == k) continue;
        const int32_t ic = st.airColumns[i], ir = st.airRows[i];
        if (ic - 1 <= b.column && b.column <= ic + Width(st, i) && ir <= b.row && b.row <= ir + Depth(st, i) - 1) {
          other = true;
          if (!routeWalked[i]) {
            routeWalked[i] = true;
            routeQueue.push_back(int32_t(i));
          }
          break;
        }
      }
      if (other) continue;
      // The test uses k, the platform being walked, not f.
      if (EntryPasses(k, b.side, b.column, b.row, x, y, z, centre, height, climb, destAbove, destColumn, R)) {
        passed = true;
        entry = b;
        entryPlatform = k;
      }
    }
  }
  return passed;
}
