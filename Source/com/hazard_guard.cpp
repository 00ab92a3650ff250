// The hazard guard, the last word on a computer fighter's stick: it keeps the fighter out of fall-out
// boxes, walks it off dangerous floors toward the nearer open side, and stops it before ledges higher
// than it can jump.
#include "chara/boxes/sphere_rules.h"
#include "chara/human.h"
#include "com/com_action.h"
#include "com/way_terms.h"
#include "shell/inputconvert.h"

namespace {
bool Dangerous(int floor) { return boxrules::OneOf(floor, {22, 26, 28, 33, 34}); }
bool Ledge(int floor) { return boxrules::OneOf(floor, {26, 27, 28, 33, 34}); }
}  // namespace

void COMAction::GuardHazards() {
  const Status& s = *fighter->status;
  Inputconvert& in = *fighter->input;
  const Stage& st = *stage;
  const bool air = comway::InAir(s);

  if (!ledgeJump) {
    // Fall-out boxes: away from the middle of a box the fighter stands in; in the air, away from a box
    // that the look-ahead cells reach. Every box has its say, the last one's stands.
    const double a = comway::WalkSpeed(s);
    double ax = a, ay = a;
    if (s.movestate == 4) ax = 2.5 * a, ay = 0.625 * a;
    if (s.movestate == 3) ax = 1.25 * a, ay = 0.625 * a;
    if (s.movestate == 2) ax = 2 * a, ay = a;
    const int32_t colLeft = comway::ColumnOf(st, s.x - ax + s.boxCentre);
    const int32_t colRight = comway::ColumnOf(st, s.x + ax + s.boxCentre);
    const int32_t rowUp = comway::RowOf(st, s.y - ay);
    const int32_t rowDown = comway::RowOf(st, s.y + ay);
    struct Look {
      int32_t column, row;
      int16_t x, y;  // the stick it gives; 0 leaves that axis
    };
    const Look looks[] = {{colLeft, s.areaYA, 1, 0},  {colRight, s.areaYA, -1, 0}, {s.areaXMA, rowUp, 0, 1},
                          {s.areaXMA, rowDown, 0, -1}, {colLeft, rowUp, 1, 1},      {colRight, rowUp, -1, 1},
                          {colLeft, rowDown, 1, -1},   {colRight, rowDown, -1, -1}};
    for (size_t i = 0; i < comway::BoxCount(st); ++i) {
      auto holds = [&](int32_t c, int32_t r) {
        return r >= 0 && comway::BoxCovers(st, i, c, r) && s.z >= 2.0 * st.deleteZ1[i];
      };
      if (holds(s.areaXMA, s.areaYA)) {
        const int32_t midColumn = (int32_t(st.deleteCol1[i]) + st.deleteCol2[i]) / 2;
        const int32_t midRow = (int32_t(st.deleteRow1[i]) + st.deleteRow2[i]) / 2;
        in.moveXHeld = in.moveXPushed = midColumn > s.areaXMA ? -1 : 1;
        in.moveYHeld = midRow > s.areaYA ? -1 : 1;
        continue;
      }
      if (!air) continue;
      for (const Look& look : looks) {
        if (!holds(look.column, look.row)) continue;
        if (look.x) in.moveXHeld = look.x;
        if (look.y) in.moveYHeld = look.y;
        break;
      }
    }

    // Dangerous floor underfoot: toward the nearer side the fighter can step or jump up to.
    const int32_t c = s.areaXMA, r = s.areaYA;
    auto floorAt = [&](int32_t column, int32_t row) { return st.GetFloorAt(column, row, s.z, s.boxHeight); };
    auto heightAt = [&](int32_t column, int32_t row) { return 2.0 * st.GetHeightAt(column, row, s.z, s.boxHeight); };
    if (Dangerous(floorAt(c, r))) {
      const double reach = jumpHeight[0] + heightAt(c, r);
      // Cells counted from the fighter's to one past the first safe cell that way (or to the grid's end).
      auto count = [&](int dc, int dr) {
        int32_t d = 0;
        int last = floorAt(c, r);
        for (;;) {
          ++d;
          const int64_t nc = int64_t(c) + int64_t(dc) * d, nr = int64_t(r) + int64_t(dr) * d;
          if (nc < 0 || nr < 0 || nc >= st.mapColumns || nr >= st.mapRows) break;
          if (!Dangerous(last)) break;
          last = floorAt(int32_t(nc), int32_t(nr));
        }
        return d;
      };
      auto open = [&](int32_t d, int dc, int dr) {
        const double h = heightAt(stagecell::Clamp32(int64_t(c) + int64_t(dc) * d),
                                  stagecell::Clamp32(int64_t(r) + int64_t(dr) * d));
        return reach >= h || s.z > h;
      };
      auto choose = [](int32_t toLow, int32_t toHigh, bool lowOpen, bool highOpen) -> int16_t {
        if (toHigh <= toLow) return highOpen ? 1 : lowOpen ? -1 : 0;
        return lowOpen ? 0 : highOpen ? 1 : 0;
      };
      const int32_t dl = count(-1, 0), dr = count(1, 0), du = count(0, -1), dd = count(0, 1);
      in.moveXHeld = choose(dl, dr, open(dl, -1, 0), open(dr, 1, 0));
      in.moveYHeld = choose(du, dd, open(du, 0, -1), open(dd, 0, 1));
      in.punchHeld = in.kickHeld = 1;
    }
  }

  // Ledges too high to jump within three columns ahead stop the stick toward them and turn back a
  // fighter already moving that way.
  auto tooHigh = [&](int32_t column) {
    return Ledge(st.GetFloorAt(column, s.areaYA, s.z, s.boxHeight)) &&
           2.0 * st.GetHeightAt(column, s.areaYA, s.z, s.boxHeight) - s.topographyZ > jumpHeight[1];
  };
  const bool moving = s.movestate == 2 || air;
  for (int k = 0; k < 3; ++k) {
    if (!tooHigh(stagecell::Clamp32(int64_t(s.areaXRA) + k))) continue;
    if (in.moveXHeld == 1 || in.auxXHeld == 1) in.moveXHeld = in.auxXHeld = in.moveXPushed = in.auxXPushed = 0;
    if (moving && s.moveX > 0) in.moveXHeld = in.moveXPushed = -1;
  }
  for (int k = 0; k < 3; ++k) {
    if (!tooHigh(stagecell::Clamp32(int64_t(s.areaXLA) - k))) continue;
    if (in.moveXHeld == -1 || in.auxXHeld == -1) in.moveXHeld = in.auxXHeld = in.moveXPushed = in.auxXPushed = 0;
    if (moving && s.moveX < 0) in.moveXHeld = in.moveXPushed = 1;
  }
}
