// The movement pattern of a computer fighter with a target: where its stick goes this frame. Face the
// target, approach it, back away from it, turn by holding, flee off the screen, or leave by an open
// screen edge to come back with a weapon.
#include <cmath>

#include "chara/human.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "com/stick_terms.h"
#include "stage/stage.h"

using namespace comstick;

namespace {

// Height of a stage cell; a cell off the grid is a wall.
int32_t CellHeight(const Stage& st, int64_t row, int64_t column) {
  // Rows index the outer vector; a cell off the grid reads 32767, and callers treat 500 or more as
  // closed.
  if (row < 0 || size_t(row) >= st.heightGrid.size()) return 32767;
  const auto& line = st.heightGrid[size_t(row)];
  return column >= 0 && size_t(column) < line.size() ? line[size_t(column)] : 32767;
}

// The grid column of a screen x at the camera's scroll, truncating toward zero.
int64_t ScreenColumn(const Stage& st, double screenX, double scrollX) {
  // A NaN quotient counts as 0 before clamping. For example, screen x 640 with scrollX -160 gives
  // 800/16=50, plus outsideLeft.
  const double c = std::trunc((screenX - scrollX) / 16);
  return int64_t(std::fmax(-1e9, std::fmin(1e9, std::isnan(c) ? 0 : c))) + st.outsideLeft;
}

}  // namespace

bool COMAction::LeftEdgeOpen() const {
  const Stage& st = *stage;
  // The edge is open when some row has the screen's left column and the two beyond it all below
  // 500; columns below 0 never count.
  const int64_t c0 = ScreenColumn(st, 0, scrollX);
  for (int64_t r = 0; r < st.mapRows; ++r)
    if (CellHeight(st, r, c0) < 500 && c0 - 1 >= 0 && CellHeight(st, r, c0 - 1) < 500 && c0 - 2 >= 0 &&
        CellHeight(st, r, c0 - 2) < 500)
      return true;
  return false;
}

bool COMAction::RightEdgeOpen() const {
  const Stage& st = *stage;
  // c1 is the first column past the screen; a row needs c1-1, c1 and c1+1 below 500, the last two
  // inside mapColumns.
  const int64_t c1 = ScreenColumn(st, 640, scrollX);
  for (int64_t r = 0; r < st.mapRows; ++r)
    if (CellHeight(st, r, c1 - 1) < 500 && c1 < st.mapColumns && CellHeight(st, r, c1) < 500 &&
        c1 + 1 < st.mapColumns && CellHeight(st, r, c1 + 1) < 500)
      return true;
  return false;
}

void COMAction::WalkOff(bool left) {
  const Status& s = *fighter->status;
  Inputconvert& in = *fighter->input;
  if (left) PushLeft(in, s);
  else PushRight(in, s);
  // The way is checked with the second jump height and distance in the walking direction, then the
  // stick is released unless running.
  CheckWayAcross(target, left ? 0 : 1, jumpHeight[1], jumpDistance[1]);
  ReleaseUnlessRunning(in, s);
}

void COMAction::RemoveWhenOffScreen(bool timeUp) {
  Status& s = *fighter->status;
  // Removal at -32 or 640 on the screen, or on time up, also removes a carried object of kind 2 or
  // more.
  if (s.screenX - 0.01 <= -32 || s.screenX + 0.01 >= 640 || timeUp) {
    s.removed = 1;
    if (s.takeStatus && s.takeStatus->kind >= 2) s.takeStatus->removed = 1;
  }
}

void COMAction::FollowPattern() {
  Status& s = *fighter->status;
  Inputconvert& in = *fighter->input;
  // A fetch target is dropped unless pattern 4 runs or something is held.
  if (pattern != 4 && s.heldKind == 0) fetchTarget = nullptr;
  if (!target) return;
  const Status& t = *target->status;
  const double d = t.x - s.x;

  switch (pattern) {
    case 0:
      FaceToward(in, s, d);
      PushAgainstRun(in, s);
      break;

    case 1: {
      if (runFlag == 0 || runFlag == 1) {
        Approach a;
        a.chara = target;
        a.x = t.x, a.y = t.y, a.z = t.z, a.centre = t.boxCentre, a.height = t.boxHeight;
        a.d = d, a.e = t.y - s.y;
        a.running = runFlag == 1;
        ApproachStep(a);
      }
      if (std::fabs(d) <= 16 && std::fabs(t.y - s.y) <= 8 && std::fabs(t.z - s.z) <= 16) PushAgainstRun(in, s);
      break;
    }

    case 2: {
      const int16_t away = d >= 0 ? -1 : 1;
      in.auxXHeld = away;
      // The stick is held away every frame but pushed only outside movestate 7; backAwayDepth 1 or
      // 2 picks the depth direction checked.
      if (s.movestate != 7) in.auxXPushed = away;
      if (backAwayDepth == 1) CheckWayInDepth(target, 1, jumpHeight[0], jumpDistance[0]);
      else if (backAwayDepth == 2) CheckWayInDepth(target, 0, jumpHeight[0], jumpDistance[0]);
      break;
    }

    case 4:
      FollowFetchPattern();
      break;

    case 5:
      // While backStep is set the fighter backs off; otherwise it walks off on the side away from
      // the target (left when d >= 0).
      if (backStep != 0) BackOff(in, s, backStep);
      else WalkOff(d >= 0);
      RemoveWhenOffScreen(false);
      break;

    case 6: {
      // The left edge is chosen when the target lies to the right and the left is open, or
      // whenever the right is closed.
      const bool left = (d >= 0 && LeftEdgeOpen()) || !RightEdgeOpen();
      const double outside = double(stage->outsideLeft) * 16;
      Approach a;
      a.chara = target;
      // The goal lies just outside the grid: with mapColumns 40 and outsideLeft 2 the right goal
      // is 640-32-32=576, the left one -32.
      a.x = left ? -outside : double(stage->mapColumns) * 16 - outside - 32;
      a.y = s.y, a.z = s.z, a.centre = s.boxCentre, a.height = s.boxHeight;
      a.d = left ? -1 : 1;
      a.running = true;
      a.runSideWindow = 16;
      a.detourToNone = true;
      a.moveWithoutRoute = false;
      ApproachStep(a);
      // Reaching the screen's edge empty-handed with hitType 0 sets the kind to bring and switches
      // to approaching the target.
      if (s.heldKind == 0 && s.hitType == 0 && (s.screenX - 0.01 <= -32 || s.screenX + 0.01 >= 640)) {
        s.specialMove = bringKind;
        s.moveChosen = 1;
        pattern = 1;
        lineSpoken = 1;
      }
      break;
    }

    default:
      // Other patterns turn toward the target by holding the stick, then stop running.
      if (d >= 0 && s.facing == 0) in.moveXHeld = 1;
      else if (d < 0 && s.facing == 1) in.moveXHeld = -1;
      PushAgainstRun(in, s);
      break;
  }
}
