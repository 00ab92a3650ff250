// A way around an obstacle from the cell where a route sweep stopped: walk along the obstacle both ways
// until the wanted direction opens, and take one of the two openings at random.
#include "chara/boxes/sphere_rules.h"
#include "chara/human.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "stage/stage.h"

namespace {

// Direction codes as the side codes: 0 higher columns, 1 lower columns, 2 higher rows, 3 lower rows.
struct WalkDirs {
  uint8_t side[2];
  uint8_t back;
};
constexpr WalkDirs kWalk[4] = {{{2, 3}, 1}, {{2, 3}, 0}, {{0, 1}, 3}, {{0, 1}, 2}};

void Move(uint8_t dir, int32_t& column, int32_t& row) {
  if (dir == 0) ++column;
  else if (dir == 1) --column;
  else if (dir == 2) ++row;
  else --row;
}

}  // namespace

void COMAction::SearchRouteFromNeighbour(uint8_t side, int32_t column, int32_t row, double cellX, double cellY,
                                         double ownZ, double x, double y, double z, double centre, double height,
                                         double climb, double jumpDistanceArg) {
  routeActive = 0;
  if (!fighter || !fighter->status || !stage || side > 3) return;
  const Stage& st = *stage;
  // The step stays on the map: a column 0..mapColumns-1, a row 1..mapRows-2.
  auto inMap = [&](uint8_t dir, int32_t c, int32_t r) {
    if (dir == 0) return c + 1 < st.mapColumns;
    if (dir == 1) return c - 1 >= 0;
    if (dir == 2) return r + 1 < st.mapRows - 1;
    return r >= 2;
  };
  auto enters = [&](uint8_t dir, int32_t c, int32_t r) {
    return inMap(dir, c, r) && CanEnter(dir, c, r, cellX + double(c - column) * 16, cellY + double(r - row) * 4, z,
                                        climb, 1, false);
  };
  // Every move goes sideways or back, never both ways along one axis, so a pass ends within the
  // map's cell count; the bound keeps it so whatever the map holds.
  const int64_t bound = int64_t(st.mapColumns) * st.mapRows * 2 + 4;
  const WalkDirs& dirs = kWalk[side];
  bool found1 = false;
  for (int pass = 0; pass < 2; ++pass) {
    int32_t c = column, r = row;
    bool steppedBack = false, found = false;
    for (int64_t n = 0; n < bound; ++n) {
      if (enters(dirs.side[pass], c, r)) {
        Move(dirs.side[pass], c, r);
        if (enters(side, c, r)) {
          found = true;
          break;
        }
      } else if (enters(dirs.back, c, r)) {
        Move(dirs.back, c, r);
        steppedBack = true;
      } else {
        break;
      }
    }
    if (!found) continue;
    routeActive = 1;
    const int32_t draw = boxrules::RandomBelow(2);
    if (pass == 1 && found1 && draw == 1) break;
    if (!steppedBack) Move(side, c, r);
    waypointColumn = c;
    waypointRow = r;
    waypointZ = ownZ;
    found1 = pass == 0;
  }
  if (!routeActive) PlatformFallback(column, row, x, y, z, centre, height, climb);
}
