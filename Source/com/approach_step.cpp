// One frame of a computer fighter's approach to a destination: keep or drop the route, plan a new one
// when it is due and the frame's route budget is free, then move across, around a wall ahead in depth,
// in depth, and around a wall in depth across. Walking, a running fighter is slowed by pushes; running,
// the fighter is pushed toward the destination every frame, which starts and keeps the run.
#include "chara/boxes/sphere_rules.h"
#include "chara/human.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "com/stick_terms.h"
#include "game/game_globals.h"
#include "stage/stage.h"

using namespace comstick;

// Each axis counts as reached once the fighter is at or past the waypoint on the side recorded in
// waypointRight or waypointBelow, so overshooting still counts; both axes must hold. For example,
// with waypointRight set and column 10, areaXMA 12 passes.
bool COMAction::WaypointReached() const {
  const Status& s = *fighter->status;
  const bool across = waypointRight ? s.areaXMA >= waypointColumn : s.areaXMA <= waypointColumn;
  const bool depth = waypointBelow ? s.areaYA >= waypointRow : s.areaYA <= waypointRow;
  return across && depth;
}

void COMAction::ApproachStep(const Approach& a) {
  const Status& s = *fighter->status;
  Inputconvert& in = *fighter->input;
  const size_t kind = a.running ? 1 : 0;
  const double jh = jumpHeight[kind], jd = jumpDistance[kind];

  // 1. Route upkeep.
  if (replanTimer == 0) {
    // A zero timer drops the route so that step 2 plans a new one.
    routeActive = 0;
  } else if (routeActive && WaypointReached()) {
    // Reaching the waypoint also zeroes the timer, so a new plan is due in this same frame if the
    // route budget is still free.
    routeActive = 0;
    replanTimer = 0;
  }
  // 2. Planning, within the frame's one route search.
  if (replanTimer == 0 && !g_routePlanned) PlanRoute(a.x, a.y, a.z, a.centre, a.height, jh, jd);
  // An intermediate waypoint is planned toward its own cell only while g_routePlanned is clear,
  // and the route is kept active whatever that plan leaves.
  if (routeActive && waypointIntermediate && !g_routePlanned) {
    PlanRouteToCell(waypointColumn, waypointRow, waypointZ, jh, jd);
    routeActive = 1;
  }

  // 3. Across.
  if (backStep != 0) {
    // A back step replaces the whole move across for this frame.
    BackOff(in, s, backStep);
  } else {
    if (routeActive) {
      // Positive c means the waypoint's column lies to the right of the fighter's centre column.
      const int32_t c = waypointColumn - s.areaXMA;
      if (!a.running) {
        // Heading right, a running fighter gets moveXPushed 1 when pushTowardWaypoint is set, else
        // -1 against its run, which slows it. Heading left, the signs flip.
        const int16_t slow = a.pushTowardWaypoint ? 1 : -1;
        if (c >= 1) {
          if (Running(s)) in.moveXPushed = slow;
          CheckWayAcrossToCell(waypointColumn, waypointRow, waypointZ, 1, jh, jd);
        } else if (c <= -1) {
          if (Running(s)) in.moveXPushed = int16_t(-slow);
          CheckWayAcrossToCell(waypointColumn, waypointRow, waypointZ, 0, jh, jd);
        } else {
          // Inside the waypoint's own column the walk across stops.
          StopAcross(in);
        }
      } else if (c >= 0) {
        // Running tests c >= 0, so a zero gap still pushes right rather than stopping.
        PushRight(in, s);
        CheckWayAcrossToCell(waypointColumn, waypointRow, waypointZ, 1, jh, jd);
      } else {
        PushLeft(in, s);
        CheckWayAcrossToCell(waypointColumn, waypointRow, waypointZ, 0, jh, jd);
      }
    } else if (!a.running) {
      // rightGap replaces d only in the rightward test. With d 20, rightGap 4 and walkWindow 8,
      // there is no right move, and the left test below still uses d.
      if (a.rightGap.value_or(a.d) > a.walkWindow) {
        // The push is opposite to the way walked, so it slows a run.
        if (Running(s)) in.moveXPushed = -1;
        CheckWayAcross(a.chara, 1, jh, jd);
      } else if (a.d < -a.walkWindow) {
        if (Running(s)) in.moveXPushed = 1;
        CheckWayAcross(a.chara, 0, jh, jd);
      } else {
        StopAcross(in);
      }
    } else if (a.centreGap) {
      // A centreGap from -2 up to below 2 gives neither a push nor a way check.
      if (*a.centreGap >= 2) {
        PushRight(in, s);
        CheckWayAcross(a.chara, 1, jh, jd);
      } else if (*a.centreGap < -2) {
        PushLeft(in, s);
        CheckWayAcross(a.chara, 0, jh, jd);
      }
    } else if (a.d > 0 || (a.rightWhenLevel && a.d == 0)) {
      PushRight(in, s);
      CheckWayAcross(a.chara, 1, jh, jd);
    } else {
      PushLeft(in, s);
      CheckWayAcross(a.chara, 0, jh, jd);
    }
    if (a.running) ReleaseUnlessRunning(in, s);
  }

  // 4. Depth detour around a wall ahead; it takes the rest of the frame.
  if (jumpBlocked || depthStep != 0) {
    if (a.running) {
      in.moveXPushed = 0;
      PushAgainstRun(in, s);
    }
    // A new depth detour lasts 120 plus a draw below 120 frames. A coin flip of 0 makes it
    // negative: pick 30 and sign 0 give -150. The flip overwrites pick or sidePick, depending on
    // depthSignInSidePick.
    if (depthStep == 0) {
      pick = boxrules::RandomBelow(120);
      depthStep = int16_t(120 + pick);
      int32_t& sign = a.depthSignInSidePick ? sidePick : pick;
      sign = boxrules::RandomBelow(2);
      if (sign == 0) depthStep = int16_t(-depthStep);
    }
    // On a route, the depth direction follows the row gap, and a zero gap heads toward higher
    // rows.
    if (routeActive && !a.detourToNone) {
      const int32_t r = waypointRow - s.areaYA;
      CheckWayInDepthToCell(waypointColumn, waypointRow, waypointZ, r >= 0 ? 1 : 0, jh, jd);
    } else {
      CheckWayInDepth(a.detourToNone ? nullptr : a.chara, depthStep > 0 ? 1 : 0, jh, jd);
    }
    // While the way ahead is open, the detour shrinks by a tenth each frame: 150 becomes 135, and
    // -150 becomes -135.
    if (!jumpBlocked) depthStep = int16_t(int32_t(depthStep) * 9 / 10);
    // A wall in depth reverses the detour's direction.
    if (depthBlocked) depthStep = int16_t(-int32_t(depthStep));
    // Returning here skips the depth move and the side detour while a depth detour runs.
    return;
  }

  // Without a route and with moveWithoutRoute clear, there is neither a depth move nor a side
  // detour.
  const bool steered = routeActive || a.moveWithoutRoute;
  if (steered) {
    // 5. In depth.
    if (routeActive) {
      const int32_t r = waypointRow - s.areaYA;
      if (r >= 1) CheckWayInDepthToCell(waypointColumn, waypointRow, waypointZ, 1, jh, jd);
      else if (r <= -1) CheckWayInDepthToCell(waypointColumn, waypointRow, waypointZ, 0, jh, jd);
      else StopDepth(in);
    } else if (a.e > a.depthWindow) {
      CheckWayInDepth(a.chara, 1, jh, jd);
    } else if (a.e < -a.depthWindow) {
      CheckWayInDepth(a.chara, 0, jh, jd);
    } else {
      StopDepth(in);
    }

    // 6. Side detour around a wall in depth.
    const double waypointX = double(int64_t(waypointColumn) - stage->outsideLeft) * 16;
    const double fromX = a.sideFromX.value_or(s.x);
    // On a route, g is the across gap from the fighter's x plus its box centre to the waypoint;
    // without one, g is d.
    const double g = routeActive ? waypointX - fromX - s.boxCentre : a.d;
    // Running starts a detour only while blocked in depth within runSideWindow. Walking also keeps
    // an unfinished detour going after the block clears.
    bool starts = a.running ? depthBlocked && -a.runSideWindow < g && g < a.runSideWindow
                            : (depthBlocked && -16 < g && g < 16) || sideStep != 0;
    if (!routeActive && a.sideWindowWithoutRoute) {
      const auto [low, high] = *a.sideWindowWithoutRoute;
      // Without a route, this window replaces both rules, and only walking keeps an unfinished
      // detour going.
      starts = (depthBlocked && low < g && g < high) || (!a.running && sideStep != 0);
    }
    if (starts) {
      // The side detour's way checks use kind 2 jump values, even when walking.
      const double k2h = jumpHeight[1], k2d = jumpDistance[1];
      if (!a.running) {
        if (routeActive) {
          const int32_t r = waypointRow - s.areaYA;
          if (r >= 1) CheckWayInDepthToCell(waypointColumn, waypointRow, waypointZ, 1, k2h, k2d);
          else if (r < 0) CheckWayInDepthToCell(waypointColumn, waypointRow, waypointZ, 0, k2h, k2d);
        } else if (a.e > a.depthWindow) {
          CheckWayInDepth(a.chara, 1, k2h, k2d);
        } else if (a.e < -a.depthWindow) {
          CheckWayInDepth(a.chara, 0, k2h, k2d);
        }
      }
      if (sideStep == 0) {
        if (!a.running) {
          if (!depthBlocked) {
            pick = boxrules::RandomBelow(10);
            sideStep = int16_t(5 + pick);
            int32_t& sign = a.sideSignInPick ? pick : sidePick;
            sign = boxrules::RandomBelow(2);
            if (sign == 0) sideStep = int16_t(-sideStep);
          }
        } else {
          // A running detour lasts 5 to 14 frames and goes left when the destination, or the
          // waypoint, lies left of fromX.
          pick = boxrules::RandomBelow(10);
          sideStep = int16_t(5 + pick);
          if ((routeActive ? waypointX : a.x) < fromX) sideStep = int16_t(-sideStep);
        }
      }
      const bool level = (routeActive ? waypointZ : a.z) == s.z;
      // Walking level with the destination, jumpWhenLevel turns the detour into a jump check in
      // its direction instead of a push.
      if (!a.running && a.jumpWhenLevel && level && sideStep != 0) {
        const uint8_t way = sideStep > 0 ? 1 : 0;
        if (routeActive) CheckWayAcrossToCell(waypointColumn, waypointRow, waypointZ, way, k2h, k2d);
        else CheckWayAcross(a.chara, way, k2h, k2d);
      } else if (!a.running) {
        if (sideStep > 0) PushRightStrict(in, s);
        else if (sideStep < 0) PushLeftStrict(in, s);
      } else if (sideStep != 0) {
        const uint8_t way = sideStep > 0 ? 1 : 0;
        const size_t kind = a.runSideShortJump ? 0 : 1;
        const double mh = jumpHeight[kind], md = jumpDistance[kind];
        if (way) PushRight(in, s);
        else PushLeft(in, s);
        if (routeActive) CheckWayAcrossToCell(waypointColumn, waypointRow, waypointZ, way, mh, md);
        else CheckWayAcross(a.chara, way, mh, md);
      }
      // A blocked jump reverses the side detour.
      if (jumpBlocked) sideStep = int16_t(-int32_t(sideStep));
      // Because this release comes after the pushes above, it undoes them for this frame; without
      // a route, the jump request is cleared too.
      if (!a.running && !Running(s) && s.movestate != 4 && depthStep == 0 && sideStep != 0) {
        comcontrols::ReleaseAll(in);
        if (!routeActive) jumpKind = 0;
      }
    }
  }
  // A running approach whose fighter is not running, outside movestate 4, sends no controls this
  // frame and drops any jump request.
  if (a.running && !Running(s) && s.movestate != 4 && depthStep == 0) {
    comcontrols::ReleaseAll(in);
    jumpKind = 0;
  }
}
