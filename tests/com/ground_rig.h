// A computer fighter and its planner on a small test stage, for the ground judgements: the test edits
// the stage, places the fighter (its grid fields filled as the terrain move fills them) and calls the
// planner's operations directly.
#pragma once
#include <gtest/gtest.h>

#include "chara/human.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "shell/inputconvert.h"
#include "stage/stage.h"
#include "stage/stage_cells.h"
#include "support/idle_chara.h"
#include "support/test_world.h"

namespace comtest {

constexpr int kColumns = 40;
constexpr int kRows = 10;

// Fills a rectangle of a grid, bounds included.
inline void Fill(stagegen::Grid& grid, int c1, int c2, int r1, int r2, int value) {
  for (int r = r1; r <= r2; ++r)
    for (int c = c1; c <= c2; ++c) grid[size_t(r)][size_t(c)] = value;
}

// A raised platform of one height over a rectangle.
inline stagegen::AirObject Platform(int column, int row, int base, int width, int depth, int height) {
  stagegen::AirObject a;
  a.column = column, a.row = row, a.base = base;
  a.heights = stagegen::Grid(size_t(depth), std::vector<int>(size_t(width), height));
  a.slopes = a.floors = stagegen::Grid(size_t(depth), std::vector<int>(size_t(width), 0));
  return a;
}

class Rig {
 public:
  explicit Rig(const stagegen::StageDesc& desc = testworld::FlatStage(kColumns, kRows)) : world(desc) {
    testworld::FighterArgs args;
    args.side = -1;
    args.playerNo = 0;
    fighter = world.AddFighter(args);
    s = fighter->status;
    in = fighter->input;
    s->agility = 0;  // walks 1.75 pixels a frame
    s->gravity = 0.5;
    planner.fighter = fighter;
    planner.stage = &world.stage();
    // The jump table of a fighter with jump and agility 0 (kinds 1, 2, 3).
    planner.jumpHeight = {68, 97, 138.48};
    planner.jumpDistance = {28, 70, 84};
  }

  // Puts the fighter's left edge at x in a row, at rest at altitude z (standing there unless airborne).
  void Place(double x, int row, double z = 0, int16_t movestate = 0, int16_t facing = 1) {
    const Stage& st = world.stage();
    s->x = x;
    s->y = testworld::RowY(row, st.mapRows);
    s->z = s->topographyZ = z;
    s->moveX = s->moveY = s->moveZ = 0;
    s->movestate = movestate;
    s->facing = facing;
    s->areaXLA = s->areaXOA = stagecell::Column(x, st.outsideLeft);
    s->areaXMA = stagecell::Column(x + s->boxCentre, st.outsideLeft);
    s->areaXRA = stagecell::Column(x + 2 * s->boxCentre - 0.0001, st.outsideLeft);
    s->areaYA = row;
  }

  // A trap object (background type 2) at (x, y), boxWidth and boxDepth as the stage gives them.
  Chara* AddTrap(double x, double y, int16_t boxWidth, int16_t boxDepth) {
    auto* trap = world.Add(new testing_support::IdleChara<>());
    trap->status->backType = 2;
    trap->status->x = x;
    trap->status->y = y;
    trap->status->boxWidth = boxWidth;
    trap->status->boxDepth = boxDepth;
    planner.charas.push_back(trap);
    return trap;
  }

  testworld::TestWorld world;
  Human* fighter = nullptr;
  Status* s = nullptr;
  Inputconvert* in = nullptr;
  COMAction planner;
};

// What a judgement leaves in the controls and the planner; every field is compared, so a case also
// says what must stay untouched.
struct Outcome {
  int16_t moveXHeld = 0, moveYHeld = 0, pushed = 0, held = 0;
  uint8_t jumpNeeded = 0, jumpBlocked = 0, depthBlocked = 0, holdFire = 0, ledgeJump = 0;
  int backLo = 0, backHi = 0;  // backStep range
  int32_t runFlag = 0;
  bool wander = false;  // a timed step 1..8 for 0..59 frames was drawn
  int32_t jumpKind = 0;
};

inline void ExpectOutcome(const Rig& rig, const Outcome& want) {
  const Inputconvert& in = *rig.in;
  const COMAction& p = rig.planner;
  EXPECT_EQ(in.moveXHeld, want.moveXHeld);
  EXPECT_EQ(in.moveYHeld, want.moveYHeld);
  EXPECT_EQ(in.punchPushed, want.pushed);
  EXPECT_EQ(in.kickPushed, want.pushed);
  EXPECT_EQ(in.punchHeld, want.held);
  EXPECT_EQ(in.kickHeld, want.held);
  EXPECT_EQ(in.moveXPushed, 0);
  EXPECT_EQ(in.moveYPushed, 0);
  EXPECT_EQ(p.jumpNeeded, want.jumpNeeded);
  EXPECT_EQ(p.jumpBlocked, want.jumpBlocked);
  EXPECT_EQ(p.depthBlocked, want.depthBlocked);
  EXPECT_EQ(p.holdFire, want.holdFire);
  EXPECT_EQ(p.ledgeJump, want.ledgeJump);
  EXPECT_GE(p.backStep, want.backLo);
  EXPECT_LE(p.backStep, want.backHi);
  EXPECT_EQ(p.runFlag, want.runFlag);
  EXPECT_EQ(p.jumpKind, want.jumpKind);
  if (want.wander) {
    EXPECT_GE(p.stepDirection, 1);
    EXPECT_LE(p.stepDirection, 8);
    EXPECT_GE(p.stepTimer, 0);
    EXPECT_LE(p.stepTimer, 59);
  } else {
    EXPECT_EQ(p.stepDirection, 0);
    EXPECT_EQ(p.stepTimer, 0);
  }
}

}  // namespace comtest
