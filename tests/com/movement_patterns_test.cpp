#include <cstdlib>

#include "com/ground_rig.h"
#include "com/planner_controls.h"
#include "game/game_globals.h"

namespace comtest {
namespace movement_patterns_test {

// A computer fighter at column 20, row 5 of a flat stage and a player, its target or the player it
// follows, placed relative to it. The route is not due (replanTimer 50) unless a test says so.
struct PatternRig : Rig {
  explicit PatternRig(const stagegen::StageDesc& desc = testworld::FlatStage(kColumns, kRows)) : Rig(desc) {
    testworld::FighterArgs args;
    args.side = 1;
    other = world.AddPlayer(args);
    t = other->status;
    planner.charas.push_back(other);
    planner.target = other;
    planner.replanTimer = 50;
    Place(stagecell::CellX(20, world.stage().outsideLeft), 5);
    g_routePlanned = 0;
  }
  void Put(double dx, double dy, double dz = 0) {
    t->x = s->x + dx;
    t->y = s->y + dy;
    t->z = s->z + dz;
  }
  Human* other = nullptr;
  Status* t = nullptr;
};

// Pattern 0 faces with a push, pattern 3 (and any pattern without a rule of its own) turns by holding;
// a running fighter is pushed against its run in both.
TEST(MovementPattern, FaceAndTurn) {
  struct Case {
    int pattern;
    double d;
    int16_t facing, movestate;
    int16_t pushed, held;
  };
  for (const Case& k : {Case{0, 0, 0, 0, 0, 0}, Case{0, 5, 0, 0, 1, 0}, Case{0, -5, 1, 0, -1, 0},
                        Case{0, 5, 1, 0, 0, 0}, Case{0, 5, 1, 2, -1, 0}, Case{3, 0, 0, 0, 0, 1},
                        Case{3, -1, 1, 0, 0, -1}, Case{3, 0, 1, 0, 0, 0}, Case{3, 0, 0, 2, 1, 1},
                        Case{9, 0, 0, 0, 0, 1}}) {
    SCOPED_TRACE(testing::Message() << k.pattern << " d " << k.d << " facing " << k.facing << " ms " << k.movestate);
    PatternRig rig;
    rig.s->facing = k.facing;
    rig.s->movestate = k.movestate;
    rig.Put(k.d, 0);
    rig.planner.pattern = k.pattern;
    rig.planner.FollowPattern();
    EXPECT_EQ(rig.in->moveXPushed, k.pushed);
    EXPECT_EQ(rig.in->moveXHeld, k.held);
  }
}

TEST(MovementPattern, BackAway) {
  struct Case {
    double d;
    int16_t movestate;
    uint8_t depth;
    int16_t auxHeld, auxPushed, moveYHeld;
  };
  for (const Case& k : {Case{0, 0, 0, -1, -1, 0}, Case{-3, 0, 0, 1, 1, 0}, Case{3, 7, 0, -1, 0, 0},
                        Case{3, 0, 1, -1, -1, 1}, Case{3, 0, 2, -1, -1, -1}}) {
    SCOPED_TRACE(k.d * 100 + k.movestate * 10 + k.depth);
    PatternRig rig;
    rig.s->movestate = k.movestate;
    rig.Put(k.d, 0);
    rig.planner.pattern = 2;
    rig.planner.backAwayDepth = k.depth;
    rig.planner.FollowPattern();
    EXPECT_EQ(rig.in->auxXHeld, k.auxHeld);
    EXPECT_EQ(rig.in->auxXPushed, k.auxPushed);
    EXPECT_EQ(rig.in->moveYHeld, k.moveYHeld);
  }
}

// Walking without a route the fighter stops within 8 pixels on each axis and walks (the way checks hold
// the stick) from 9; a running fighter is pushed against its destination, which slows it to a walk.
TEST(MovementPattern, WalkingApproachWithoutRoute) {
  struct Case {
    double dx, dy;
    int16_t movestate;
    int16_t pushed, xHeld, yHeld;
  };
  for (const Case& k : {Case{8, 8, 0, 0, 0, 0}, Case{-8, -8, 0, 0, 0, 0}, Case{9, 9, 0, 0, 1, 1},
                        Case{-9, -9, 0, 0, -1, -1}, Case{9, 0, 0, 0, 1, 0}, Case{30, 0, 2, -1, 1, 0},
                        Case{-30, 0, 2, 1, -1, 0}}) {
    SCOPED_TRACE(testing::Message() << k.dx << "," << k.dy << " ms " << k.movestate);
    PatternRig rig;
    rig.s->movestate = k.movestate;
    rig.Put(k.dx, k.dy);
    rig.planner.pattern = 1;
    rig.planner.runFlag = 0;
    rig.planner.FollowPattern();
    EXPECT_EQ(rig.in->moveXPushed, k.pushed);
    EXPECT_EQ(rig.in->moveXHeld, k.xHeld);
    EXPECT_EQ(rig.in->moveYHeld, k.yHeld);
    EXPECT_EQ(rig.planner.routeActive, 0);
    EXPECT_EQ(g_routePlanned, 0);
  }
}

// Running toward a target close ahead: no push toward it (already heading that way), then the close
// check pushes against the run. Farther away nothing stops it; a standing fighter is pushed into a run.
TEST(MovementPattern, RunningApproachAndTheCloseCheck) {
  struct Case {
    double dx, dy, dz;
    int16_t movestate, facing;
    int16_t pushed;
  };
  for (const Case& k : {Case{12, 6, 10, 2, 1, -1}, Case{17, 6, 10, 2, 1, 0}, Case{12, 6, 10, 0, 1, 1},
                        Case{-12, 6, 10, 0, 0, -1}, Case{0, 0, 0, 0, 1, -1}}) {
    SCOPED_TRACE(testing::Message() << k.dx << "," << k.dy << "," << k.dz << " ms " << k.movestate);
    PatternRig rig;
    rig.s->movestate = k.movestate;
    rig.s->facing = k.facing;
    rig.Put(k.dx, k.dy, k.dz);
    rig.planner.pattern = 1;
    rig.planner.runFlag = 1;
    rig.planner.FollowPattern();
    EXPECT_EQ(rig.in->moveXPushed, k.pushed);
  }
  // A run flag other than walk or run runs no approach: only the close check.
  PatternRig rig;
  rig.Put(40, 0);
  rig.planner.pattern = 1;
  rig.planner.runFlag = 2;
  rig.planner.FollowPattern();
  EXPECT_EQ(rig.in->moveXHeld, 0);
  EXPECT_EQ(rig.in->moveXPushed, 0);
}

// The depth detour: a wall ahead starts one of 120 to 239 frames in a random direction; it keeps its
// value while the wall stays and shrinks to nine tenths a frame (toward zero) once it is gone. The same
// holds for the fighter following a player.
TEST(MovementPattern, DepthDetour) {
  struct Case {
    bool follow;
    uint8_t jumpBlocked;
    int16_t depthStep, want;  // want 0: a new detour
  };
  for (const Case& k : {Case{false, 0, 120, 108}, Case{false, 0, -15, -13}, Case{false, 1, 0, 0},
                        Case{false, 1, 150, 150}, Case{true, 0, 120, 108}, Case{true, 1, 0, 0}}) {
    SCOPED_TRACE(testing::Message() << k.follow << " " << int(k.jumpBlocked) << " " << k.depthStep);
    PatternRig rig;
    rig.Put(300, 0);  // far enough for the follower to run
    rig.planner.jumpBlocked = k.jumpBlocked;
    rig.planner.depthStep = k.depthStep;
    if (k.follow) {
      rig.planner.target = nullptr;
      rig.planner.BehaveWithoutTarget();
    } else {
      rig.planner.pattern = 1;
      rig.planner.FollowPattern();
    }
    if (k.want != 0) {
      EXPECT_EQ(rig.planner.depthStep, k.want);
    } else {
      EXPECT_GE(std::abs(rig.planner.depthStep), 120);
      EXPECT_LE(std::abs(rig.planner.depthStep), 239);
      const int32_t sign = k.follow ? rig.planner.sidePick : rig.planner.pick;
      EXPECT_EQ(rig.planner.depthStep > 0, sign == 1);
    }
    // The detour takes the frame: the stick goes in depth, not across.
    EXPECT_EQ(rig.in->moveXHeld, k.jumpBlocked || k.depthStep ? 1 : 0);
    EXPECT_NE(rig.in->moveYHeld, 0);
  }
}

// The running side detour around a wall in depth, stepping left toward a ledge 80 pixels high whose
// edge lies two columns ahead: the following fighter judges it by the short jump and turns back; a movement pattern
// judges it by the long jump and jumps.
TEST(MovementPattern, RunningSideDetourJumpValues) {
  constexpr int kDeep = 40;
  for (const bool follow : {true, false}) {
    SCOPED_TRACE(follow ? "follow" : "pattern");
    auto d = testworld::FlatStage(kColumns, kDeep);
    Fill(d.heights, 0, 17, 0, kDeep - 1, 40);        // the ledge, its edge two columns left of the fighter's
    Fill(d.heights, 18, kColumns - 1, 6, 6, 600);    // the wall in depth, below the fighter's row
    PatternRig rig(d);
    ASSERT_EQ(rig.s->areaXOA, 20);
    COMAction& p = rig.planner;
    rig.Put(5, 100);  // far enough in depth to run
    p.sideStep = -7;
    if (follow) {
      p.target = nullptr;
      p.style.assign(COMAction::kStyleLength, 0);
      p.BehaveWithoutTarget();
    } else {
      p.pattern = 1;
      p.runFlag = 1;
      p.FollowPattern();
    }
    EXPECT_EQ(p.routeActive, 0);
    EXPECT_EQ(p.depthBlocked, 1);
    EXPECT_EQ(p.jumpBlocked, follow ? 1 : 0);
    EXPECT_EQ(p.jumpNeeded, follow ? 0 : 1);
    EXPECT_EQ(p.sideStep, follow ? 7 : -7);
    EXPECT_EQ(rig.in->moveXHeld, -1);
  }
}

// Route upkeep: a reached waypoint is dropped and a new route planned at once while the frame's search
// is free; a second planner whose re-plan is due after another has searched loses its route, steers
// straight at its target, and gets a fresh re-plan period from the timer upkeep.
TEST(MovementPattern, RouteBudgetOfOneSearchAFrame) {
  PatternRig rig;
  rig.Put(160, 0);
  rig.planner.pattern = 1;
  rig.planner.routeActive = 1;
  rig.planner.waypointRight = 1;
  rig.planner.waypointBelow = 1;
  rig.planner.waypointColumn = rig.s->areaXMA;
  rig.planner.waypointRow = rig.s->areaYA;
  rig.planner.FollowPattern();
  EXPECT_EQ(g_routePlanned, 1);
  EXPECT_EQ(rig.planner.waypointColumn, stagecell::Column(rig.t->x + rig.t->boxCentre, rig.world.stage().outsideLeft));
  EXPECT_EQ(rig.planner.replanTimer, 0);

  // A second computer fighter thinking in the same frame, with its route due.
  testworld::FighterArgs args;
  args.side = -1;
  Human* second = rig.world.AddFighter(args);
  second->status->x = rig.s->x;
  second->status->y = rig.s->y;
  second->status->areaXMA = rig.s->areaXMA;
  second->status->areaXOA = rig.s->areaXOA;
  second->status->areaYA = rig.s->areaYA;
  COMAction other;
  other.fighter = second;
  other.stage = &rig.world.stage();
  other.charas.push_back(rig.other);
  other.target = rig.other;
  other.pattern = 1;
  other.routeActive = 1;
  other.waypointIntermediate = 1;
  other.waypointColumn = 3;
  other.waypointRow = 2;
  other.replanTimer = 0;
  other.active = 1;
  other.tactic = 4, other.tacticTimer = 100;  // approaching, with no new tactic in this frame
  other.Think();
  EXPECT_EQ(other.routeActive, 0);
  EXPECT_EQ(other.waypointColumn, 3);
  EXPECT_GE(other.replanTimer, 59);
  EXPECT_LE(other.replanTimer, 178);
  EXPECT_EQ(second->input->moveXHeld, 1);  // straight at the target
  other.fighter = nullptr;

  // With the search free the same planner plans.
  COMAction fresh;
  fresh.fighter = second;
  fresh.stage = &rig.world.stage();
  fresh.charas.push_back(rig.other);
  fresh.target = rig.other;
  fresh.pattern = 1;
  fresh.tactic = 4, fresh.tacticTimer = 100;
  g_routePlanned = 0;
  fresh.Think();
  EXPECT_EQ(g_routePlanned, 1);
  fresh.fighter = nullptr;
}

// On a route the stick follows the waypoint's column. Walking, a running fighter is pushed against the
// waypoint's way by the patterns but toward it by the following walk; running, it is pushed toward it.
TEST(MovementPattern, AcrossOnARoute) {
  struct Case {
    bool follow;
    int32_t runFlag;  // the pattern's; the follower walks at 200 pixels and runs at 300
    int column;       // waypoint column minus the fighter's centre column
    int16_t movestate;
    int16_t pushed, held;
  };
  for (const Case& k : {Case{false, 0, 3, 2, -1, 1}, Case{true, 0, 3, 2, 1, 1}, Case{false, 0, -3, 2, 1, -1},
                        Case{true, 0, -3, 2, -1, -1}, Case{false, 0, 0, 2, 0, 0}, Case{true, 0, 0, 2, 0, 0},
                        Case{false, 0, 3, 0, 0, 1}, Case{false, 1, 0, 0, 1, 1}, Case{true, 1, 0, 0, 1, 1},
                        Case{false, 1, -1, 0, -1, -1}, Case{true, 1, -1, 0, -1, -1}}) {
    SCOPED_TRACE(testing::Message() << (k.follow ? "follow" : "pattern") << " run " << k.runFlag << " c "
                                    << k.column << " ms " << k.movestate);
    PatternRig rig;
    rig.s->movestate = k.movestate;
    rig.s->facing = 1;
    rig.Put(k.runFlag ? 300 : 200, 0);
    COMAction& p = rig.planner;
    p.routeActive = 1;
    p.waypointColumn = rig.s->areaXMA + k.column;
    p.waypointRight = k.column >= 0;
    p.waypointRow = rig.s->areaYA + 2;  // not reached in depth
    p.waypointBelow = 1;
    if (k.follow) {
      p.target = nullptr;
      p.BehaveWithoutTarget();
    } else {
      p.pattern = 1;
      p.runFlag = k.runFlag;
      p.FollowPattern();
    }
    EXPECT_EQ(p.routeActive, 1);
    EXPECT_EQ(rig.in->moveXPushed, k.pushed);
    EXPECT_EQ(rig.in->moveXHeld, k.held);
    EXPECT_EQ(rig.in->moveYHeld, 1);
  }
}

// Pattern 5 and the leaving walk take the fighter off at either screen edge (and the leaving walk when
// its time is up), with what it carries unless that is a person.
TEST(MovementPattern, OffTheScreen) {
  struct Case {
    bool leaving;
    double screenX;
    int32_t leaveTimer;
    int16_t carriedKind;  // 0: carries nothing
    uint8_t removed, carriedRemoved;
  };
  for (const Case& k :
       {Case{false, 639.99, 1200, 3, 1, 1}, Case{false, 639.99, 1200, 1, 1, 0}, Case{false, 639.98, 1200, 3, 0, 0},
        Case{false, -31.99, 1200, 2, 1, 1}, Case{false, -31.98, 1200, 2, 0, 0}, Case{false, 300, 0, 0, 0, 0},
        Case{true, 639.99, 1200, 3, 1, 1}, Case{true, 639.99, 1200, 1, 1, 0}, Case{true, 300, 1, 3, 0, 0},
        Case{true, 300, 0, 3, 1, 1}}) {
    SCOPED_TRACE(testing::Message() << k.leaving << " " << k.screenX << " timer " << k.leaveTimer);
    PatternRig rig;
    rig.Put(-50, 0);
    rig.s->screenX = k.screenX;
    rig.planner.leaveTimer = k.leaveTimer;
    auto* carried = rig.world.Add(new testing_support::IdleChara<>());
    carried->status->kind = k.carriedKind;
    if (k.carriedKind) rig.s->takeStatus = carried->status;
    if (k.leaving) {
      rig.s->stageFlag = 1;
      rig.planner.BehaveWithoutTarget();
      EXPECT_EQ(rig.planner.leaveTimer, k.leaveTimer - 1);
    } else {
      rig.planner.pattern = 5;
      rig.planner.FollowPattern();
      EXPECT_EQ(rig.planner.leaveTimer, k.leaveTimer);
    }
    EXPECT_EQ(rig.in->moveXHeld, 1);  // away from the target on its left
    EXPECT_EQ(rig.s->removed, k.removed);
    EXPECT_EQ(carried->status->removed, k.carriedRemoved);
    rig.s->removed = carried->status->removed = 0;
  }
}

// Walking off: away from the target, backing off first while the jump checks ask for it; a leaving
// fighter without a target goes to the nearer screen edge.
TEST(MovementPattern, WalkOffDirection) {
  struct Case {
    bool leaving, hasTarget;
    double dx, screenX;
    int16_t backStep;
    int16_t xHeld, auxHeld;
  };
  for (const Case& k : {Case{false, true, 0, 300, 0, -1, 0}, Case{false, true, -1, 300, 0, 1, 0},
                        Case{false, true, 5, 300, 12, 0, -1}, Case{true, true, -5, 300, -3, 0, 1},
                        Case{true, false, 0, 100, 0, -1, 0}, Case{true, false, 0, 500, 0, 1, 0}}) {
    SCOPED_TRACE(testing::Message() << k.leaving << k.hasTarget << " dx " << k.dx << " at " << k.screenX);
    PatternRig rig;
    rig.Put(k.dx, 0);
    rig.s->screenX = k.screenX;
    rig.planner.backStep = k.backStep;
    if (!k.hasTarget) rig.planner.target = nullptr;
    if (k.leaving) {
      rig.s->stageFlag = 1;
      rig.planner.BehaveWithoutTarget();
    } else {
      rig.planner.pattern = 5;
      rig.planner.FollowPattern();
    }
    EXPECT_EQ(rig.in->moveXHeld, k.xHeld);
    EXPECT_EQ(rig.in->moveXPushed, k.xHeld);
    EXPECT_EQ(rig.in->auxXHeld, k.auxHeld);
  }
}

// Pattern 6 picks the screen edge to leave by: it needs three open columns in some row at the edge; a
// column off the grid counts as a wall. Leaving the screen empty-handed asks to come back with the
// weapon kind chosen.
TEST(MovementPattern, LeaveByAnOpenEdge) {
  constexpr int kWide = 80;
  struct Case {
    int leftWall, rightWall;  // first column of a three-column wall across every row, -1 none
    int viewColumn;           // grid column at the screen's left edge
    double dx;
    int16_t xHeld;
  };
  for (const Case& k : {Case{-1, 49, 10, -5, -1}, Case{8, -1, 10, 5, 1}, Case{-1, -1, 10, 0, -1},
                        Case{-1, -1, 10, -5, 1}, Case{8, 49, 10, -5, -1}, Case{-1, -1, 1, 5, 1},
                        Case{-1, -1, 41, 5, -1}, Case{-1, -1, 200, -5, -1}, Case{-1, -1, -300, 5, -1}}) {
    SCOPED_TRACE(testing::Message() << k.leftWall << "," << k.rightWall << " view " << k.viewColumn << " dx " << k.dx);
    auto d = testworld::FlatStage(kWide, kRows);
    if (k.leftWall >= 0) Fill(d.heights, k.leftWall, k.leftWall + 2, 0, kRows - 1, 600);
    if (k.rightWall >= 0) Fill(d.heights, k.rightWall, k.rightWall + 2, 0, kRows - 1, 600);
    PatternRig rig(d);
    rig.Place(stagecell::CellX(25, rig.world.stage().outsideLeft), 5);
    rig.Put(k.dx, 0);
    rig.planner.scrollX = -stagecell::CellX(k.viewColumn, rig.world.stage().outsideLeft);
    rig.planner.pattern = 6;
    rig.planner.FollowPattern();
    EXPECT_EQ(rig.in->moveXHeld, k.xHeld);
    EXPECT_EQ(rig.planner.pattern, 6);
  }

  struct Edge {
    double screenX;
    int16_t heldKind, hitType;
    bool request;
  };
  for (const Edge& k : {Edge{639.99, 0, 0, true}, Edge{-31.99, 0, 0, true}, Edge{639.98, 0, 0, false},
                        Edge{639.99, 12, 0, false}, Edge{639.99, 0, 4, false}}) {
    SCOPED_TRACE(k.screenX + k.heldKind + k.hitType);
    PatternRig rig;
    rig.Put(5, 0);
    rig.s->screenX = k.screenX;
    rig.s->heldKind = k.heldKind;
    rig.s->hitType = k.hitType;
    rig.planner.bringKind = 15;
    rig.planner.pattern = 6;
    rig.planner.FollowPattern();
    EXPECT_EQ(rig.s->specialMove, k.request ? 15 : 0);
    EXPECT_EQ(rig.s->moveChosen, k.request ? 1 : 0);
    EXPECT_EQ(rig.planner.pattern, k.request ? 1 : 6);
    EXPECT_EQ(rig.planner.lineSpoken, k.request ? 1 : 0);
    EXPECT_EQ(rig.s->removed, 0);
  }
}

// Following a player: the style's distance decides whether the fighter stands, walks or runs.
TEST(NoTarget, FollowsAPlayerAtItsStyleDistance) {
  enum How { kStand, kWalk, kRun };
  struct Case {
    int16_t keep;
    double dx, dy, dz;
    How how;
  };
  for (const Case& k : {Case{0, 160, 48, 160, kStand}, Case{0, -160, -48, 0, kStand}, Case{0, 161, 0, 0, kWalk},
                        Case{0, 240, 96, 200, kWalk}, Case{0, 120, 0, 161, kWalk}, Case{0, 241, 0, 0, kRun},
                        Case{0, 100, 97, 0, kRun}, Case{2, 41, 0, 0, kWalk}, Case{2, 40, 10, 80, kStand},
                        Case{1, 80, 24, 120, kStand}, Case{1, 81, 0, 0, kWalk}}) {
    SCOPED_TRACE(testing::Message() << "keep " << k.keep << " " << k.dx << "," << k.dy << "," << k.dz);
    PatternRig rig;
    rig.planner.target = nullptr;
    rig.planner.style.assign(COMAction::kStyleLength, 0);
    rig.planner.style[3] = k.keep;
    rig.planner.program = 7;
    rig.Put(k.dx, k.dy, k.dz);
    rig.in->auxXHeld = 1;
    rig.planner.BehaveWithoutTarget();
    EXPECT_EQ(rig.planner.program, 0);
    const int16_t way = k.dx > 0 ? 1 : -1;
    switch (k.how) {
      case kStand:
        EXPECT_EQ(rig.in->moveXHeld, 0);
        EXPECT_EQ(rig.in->moveYHeld, 0);
        EXPECT_EQ(rig.in->auxXHeld, 0);
        EXPECT_EQ(rig.in->moveXPushed, rig.s->facing == 1 && way < 0 ? -1 : 0);  // turns toward the player
        break;
      case kWalk:
        EXPECT_EQ(rig.in->moveXHeld, way);
        EXPECT_EQ(rig.in->moveXPushed, 0);
        break;
      case kRun:
        EXPECT_EQ(rig.in->moveXHeld, way);
        EXPECT_EQ(rig.in->moveXPushed, way);
        break;
    }
    EXPECT_EQ(rig.planner.replanTimer, 49);
  }
}

// Players out of play are not followed; with no one to follow only the programme and the re-plan timer
// change. A target standing by only gets a turn.
TEST(NoTarget, NoOneToFollowAndStandingBy) {
  PatternRig rig;
  rig.planner.target = nullptr;
  rig.t->outOfPlay = 1;
  rig.planner.program = 7;
  rig.planner.replanTimer = 0;
  rig.planner.depthStep = 30;
  rig.Put(200, 0);
  rig.planner.BehaveWithoutTarget();
  EXPECT_EQ(rig.planner.program, 0);
  EXPECT_GE(rig.planner.replanTimer, 59);
  EXPECT_LE(rig.planner.replanTimer, 178);
  EXPECT_EQ(rig.planner.depthStep, 30);
  EXPECT_EQ(rig.in->moveXHeld, 0);
  EXPECT_EQ(rig.in->moveXPushed, 0);
  EXPECT_EQ(g_routePlanned, 0);

  struct Case {
    int16_t hitType;
    uint8_t targetWaits, ownWaits;
    int16_t movestate, facing;
    double dx;
    int16_t pushed;
  };
  for (const Case& k : {Case{25, 0, 0, 0, 0, 50, 1}, Case{0, 1, 0, 0, 1, -50, -1}, Case{0, 0, 1, 2, 1, 50, -1},
                        Case{26, 0, 0, 0, 1, 50, 0}}) {
    SCOPED_TRACE(k.hitType * 10 + k.targetWaits + k.ownWaits);
    PatternRig r;
    r.t->hitType = k.hitType;
    r.t->talkFlag = k.targetWaits;
    r.s->talkFlag = k.ownWaits;
    r.s->movestate = k.movestate;
    r.s->facing = k.facing;
    r.Put(k.dx, 0);
    r.planner.BehaveWithoutTarget();
    EXPECT_EQ(r.in->moveXPushed, k.pushed);
    EXPECT_EQ(r.in->moveXHeld, 0);
    EXPECT_EQ(r.planner.replanTimer, 50);
  }
}

}  // namespace movement_patterns_test
}  // namespace comtest
