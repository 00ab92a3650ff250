// The ground probe and the movement against terrain: steps, walls, map sides, row borders, a body stuck
// in a wall, platform undersides, and the landing with its ground, water and slope following.
#include <gtest/gtest.h>

#include "shell/game_random.h"
#include "stage/stage_cells.h"
#include "stage_fixture.h"

namespace movement_test {

using namespace stagetest;

constexpr int kRows = 10;
const double kRow5 = RowY(5, kRows);  // y 390, the front edge of row 5

ProbeResult Probe(Stage& stage, const Status& s, double dx = 0, double dy = 0, bool level = false) {
  ProbeResult p;
  p.level = level;
  stage.ProbeMove(dx, dy, p, s);
  return p;
}

TEST(GroundProbe, GroundColumnAndSurface) {
  // Flat ground: the centre column, surface = cell height.
  auto flat = FlatStage(8, 4);
  Fill(flat.heights, 0, 7, 0, 3, 5);
  auto stage = Load(flat);
  ProbeResult p = Probe(*stage, Person(20, RowY(2, 4)));
  EXPECT_TRUE(p.level);
  EXPECT_EQ(p.ground, 2);
  EXPECT_EQ(p.surface, 10);

  // An even slope of code 1, the centre 4 pixels into column 2 of height 10.
  auto slope = FlatStage(8, 4);
  for (int c = 0; c < 8; ++c) Fill(slope.heights, c, c, 0, 3, 8 + c);
  Fill(slope.slopes, 0, 7, 0, 3, 1);
  stage = Load(slope);
  p = Probe(*stage, Person(20, RowY(2, 4)));
  EXPECT_TRUE(p.level);
  EXPECT_EQ(p.ground, 2);
  EXPECT_EQ(p.surface, 20.5);

  // A body over four columns (L 1, C 2, R 4) with a step 16 pixels up after column 2.
  Status wide = Person(17, RowY(2, 4));
  wide.boxCentre = 24;
  auto up = FlatStage(8, 4);
  Fill(up.heights, 3, 7, 0, 3, 8);
  stage = Load(up);
  p = Probe(*stage, wide);
  EXPECT_FALSE(p.level);
  EXPECT_EQ(p.highest, 3);
  EXPECT_EQ(p.ground, 3);
  EXPECT_EQ(p.surface, 16);
  EXPECT_TRUE(stage->stepColumns.empty());
  // The same step down: the highest column is the left one, and the centre stays the ground.
  auto down = FlatStage(8, 4);
  Fill(down.heights, 0, 2, 0, 3, 8);
  stage = Load(down);
  p = Probe(*stage, wide);
  EXPECT_EQ(p.highest, 1);
  EXPECT_EQ(p.ground, 2);
  EXPECT_EQ(p.surface, 16);
}

TEST(GroundProbe, OffTheMapIsAWallAndKeepsTheLevelFlag) {
  auto desc = FlatStage(4, 4);
  Fill(desc.floors, 0, 0, 0, 3, 21);
  Fill(desc.floors, 1, 1, 0, 3, 22);
  auto stage = Load(desc);
  struct Case {
    double x, y;
    int column;
    bool off;
  } cases[] = {
      {40, RowY(1, 4), 4, true},    // right column = mapColumns
      {-16, RowY(1, 4), -2, true},  // x -16 is column -2
      {10, 409, 1, false},          // depth 409 is the front row
      {10, 410, 1, true},           // 410 is off the map: the centre column
  };
  for (const Case& c : cases) {
    for (bool level : {false, true}) {
      ProbeResult p = Probe(*stage, Person(c.x, c.y), 0, 0, level);
      if (c.off) {
        EXPECT_EQ(p.ground, c.column) << c.x << "," << c.y;
        EXPECT_EQ(p.highest, c.column);
        EXPECT_EQ(p.cellHeight, 2000);
        EXPECT_EQ(p.surface, 2000);
        EXPECT_EQ(p.slope, 0);
        EXPECT_EQ(p.floorDepth, 0);
        EXPECT_EQ(p.level, level);
      } else {
        EXPECT_EQ(p.surface, 0);
        EXPECT_TRUE(p.level);
      }
    }
  }
  Status small = Person(2, RowY(1, 4));
  small.boxCentre = 4;
  EXPECT_EQ(Probe(*stage, small).floorDepth, 0);  // floor 21
  small.x = 18;
  EXPECT_EQ(Probe(*stage, small).floorDepth, 16);  // floor 22
}

TEST(MoveChara, AWalkerStopsAtAStepHigherThanItsWater) {
  struct Case {
    int water;       // floor code under the walker
    int stepHeight;  // height units of the cells from column 10 on
    bool stops;
  } cases[] = {{0, 8, true}, {0, 0, false}, {1, 8, false}, {1, 9, true}};
  for (const Case& c : cases) {
    auto desc = FlatStage(20, kRows);
    Fill(desc.floors, 0, 9, 0, kRows - 1, c.water);
    Fill(desc.heights, 10, 19, 0, kRows - 1, c.stepHeight);
    auto stage = Load(desc);
    Status s = Person(124, kRow5);
    s.movestate = 1;
    s.moveX = 6;
    s.waterDepth = c.water ? 16 : 0;  // as the last frame left it
    stage->MoveChara(s, 0);
    EXPECT_EQ(s.moveX, c.stops ? 160 - 32 - 124.0 : 6) << c.water << "/" << c.stepHeight;
    EXPECT_EQ(s.wallTouch, c.stops ? 1 : 0);
    EXPECT_EQ(s.reboundPending, 0);
  }
}

TEST(MoveChara, AJumperBelowAWallBouncesOffItNextFrame) {
  auto desc = FlatStage(20, kRows);
  Fill(desc.heights, 10, 19, 0, kRows - 1, 8);  // 16 pixels
  auto stage = Load(desc);
  // Clearing the wall top after this frame's rise: no stop.
  Status over = Person(124, kRow5, 20);
  over.movestate = 3;
  over.moveX = 6;
  stage->MoveChara(over, 0);
  EXPECT_EQ(over.moveX, 6);
  EXPECT_EQ(over.reboundPending, 0);

  Status s = Person(124, kRow5, 10);
  s.movestate = 3;
  s.facing = 1;
  s.moveX = 6;
  s.moveZ = 2;
  stage->MoveChara(s, 0);
  EXPECT_EQ(s.moveX, 4);
  EXPECT_EQ(s.wallTouch, 1);
  EXPECT_EQ(s.reboundPending, 1);
  EXPECT_EQ(s.reboundSpeed, 6);
  // The next call turns the move around, the reaction's side and (walking backwards) the facing.
  s.x += s.moveX;
  s.z = 30;
  s.moveZ = 0;
  stage->MoveChara(s, 0);
  EXPECT_EQ(s.moveX, -6);
  EXPECT_EQ(s.reboundSpeed, 0);
  EXPECT_EQ(s.knockSide, 1);
  EXPECT_EQ(s.facing, 0);
  EXPECT_EQ(s.reboundPending, 0);
}

TEST(MoveChara, TheMapSidesStopOrBounceBack) {
  auto stage = Load(FlatStage(44, kRows, 2));
  // Already outside the left side: sent back in next frame at 8 pixels a frame.
  Status out = Person(-40, kRow5);
  out.moveX = -1;
  stage->MoveChara(out, 0);
  EXPECT_EQ(out.moveX, -16 * 2 - -40.0 + 0.0001);
  EXPECT_EQ(out.reboundPending, 1);
  EXPECT_EQ(out.reboundSpeed, -8);
  Status next = Person(100, kRow5);
  next.reboundPending = 1;
  next.reboundSpeed = -8;
  stage->MoveChara(next, 0);
  EXPECT_EQ(next.moveX, 8);
  // Walking into the left side from inside: stopped there, no bounce.
  Status in = Person(-31, kRow5);
  in.moveX = -3;
  stage->MoveChara(in, 0);
  EXPECT_EQ(in.moveX, -16 * 2 - -31.0 + 0.0001);
  EXPECT_EQ(in.reboundPending, 0);
  // The right side: the body's right edge stops on the map's edge.
  Status right = Person(16 * 42 - 34, kRow5);
  right.moveX = 5;
  stage->MoveChara(right, 0);
  EXPECT_EQ(right.x + right.moveX + 32, 16 * 42);
}

TEST(MoveChara, ARowBorderStopsADepthMoveJustBeforeIt) {
  struct Case {
    double y, moveY, expected;
  } cases[] = {
      // Border 1 pixel behind: the character ends 0.011 in front of it.
      {387, -3, -3.0 - ((-3.0 - (386.0 - 387.0 + 0.001)) - 0.01)},
      // A depth speed left below 0.02 becomes 0.
      {386.02, -3, 0},
  };
  for (const Case& c : cases) {
    auto desc = FlatStage(20, kRows);
    Fill(desc.heights, 0, 19, 4, 4, 8);  // row 4, behind row 5, 16 pixels high
    auto stage = Load(desc);
    Status s = Person(100, c.y);
    s.moveY = c.moveY;
    stage->MoveChara(s, 0);
    EXPECT_EQ(s.moveY, c.expected) << c.y;
    EXPECT_EQ(s.edgeTouch, 1);
    EXPECT_EQ(s.areaYA, 5);
  }
  EXPECT_NEAR(cases[0].expected, -0.989, 1e-12);
}

TEST(MoveChara, AFastMoveKeepsItsFirstStop) {
  // Two steps within one frame's move: the body stops at the first and does not pass through it.
  auto desc = FlatStage(20, kRows);
  Fill(desc.heights, 10, 10, 0, kRows - 1, 8);
  Fill(desc.heights, 12, 19, 0, kRows - 1, 8);
  auto stage = Load(desc);
  Status s = Person(124, kRow5);
  s.moveX = 40;
  stage->MoveChara(s, 0);
  EXPECT_EQ(s.moveX, 4);
  EXPECT_EQ(s.wallTouch, 1);
}

TEST(MoveChara, ABodyInsideAWallMovesToTheNearestFreePlace) {
  struct Case {
    int freeLeft, freeRight;
    double x;
  } cases[] = {{3, 8, 48}, {2, 8, 128}};  // 2 columns left beats 3 right; 3 and 3: right
  for (const Case& c : cases) {
    auto desc = FlatStage(20, kRows);
    Fill(desc.heights, 0, 19, 0, kRows - 1, 150);  // 300 pixels
    Fill(desc.heights, c.freeLeft, c.freeLeft, 5, 5, 0);
    Fill(desc.heights, c.freeRight, c.freeRight, 5, 5, 0);
    auto stage = Load(desc);
    Status s = Person(80, kRow5);  // columns 5 and 6
    stage->MoveChara(s, 0);
    EXPECT_EQ(s.x, c.x) << c.freeLeft;
  }
  // No free column in its row: the nearest free row, with the body put inside that row.
  auto rows = FlatStage(20, kRows);
  Fill(rows.heights, 0, 19, 0, kRows - 1, 150);
  Fill(rows.heights, 0, 19, 7, 7, 0);
  Fill(rows.heights, 0, 19, 2, 2, 0);
  auto stage = Load(rows);
  Status s = Person(80, kRow5);
  stage->MoveChara(s, 0);
  EXPECT_EQ(stagecell::Row(s.y, kRows), 7);
  // Behind the map: brought into row 0, not onto the border behind it.
  auto open = Load(FlatStage(20, kRows));
  Status behind = Person(80, 300);
  open->MoveChara(behind, 0);
  EXPECT_EQ(stagecell::Row(behind.y, kRows), 0);
  EXPECT_EQ(stagecell::Row(behind.y + behind.moveY, kRows), 0);
}

TEST(MoveChara, ARisingHeadStopsUnderAPlatform) {
  auto desc = FlatStage(20, kRows);
  stagegen::Grid cells(1, std::vector<int>(4, 2));
  stagegen::Grid zero(1, std::vector<int>(4, 0));
  desc.air.push_back({5, 5, 36, cells, zero, zero});  // underside 72 over columns 5..8 of row 5
  auto stage = Load(desc);
  Status s = Person(90, kRow5);
  s.movestate = 3;
  s.moveZ = 10;
  stage->MoveChara(s, 0);
  EXPECT_EQ(s.moveZ, 0);
  EXPECT_EQ(s.z, 72 - 0.0 - 64 - 2.0001);
}

TEST(MoveChara, LandingAndFollowingTheGround) {
  // Standing still on flat dry ground.
  auto flat = FlatStage(20, kRows);
  Fill(flat.heights, 0, 19, 0, kRows - 1, 5);
  auto stage = Load(flat);
  Status s = Person(100, kRow5, 10);
  stage->MoveChara(s, 2);
  EXPECT_EQ(s.smoothOn, 1);
  EXPECT_EQ(s.topographyZ, 10);
  EXPECT_EQ(s.floatZ, 0);
  EXPECT_EQ(s.floating, 0);
  EXPECT_EQ(s.z, 10);
  EXPECT_EQ(s.flowSpeed, 2);
  EXPECT_EQ(s.areaXLA, 6);
  EXPECT_EQ(s.areaXMA, 7);
  EXPECT_EQ(s.areaXRA, 8);
  EXPECT_EQ(s.areaYA, 5);
  // Falling onto it.
  Status fall = Person(100, kRow5, 30);
  fall.moveZ = -40;
  stage->MoveChara(fall, 0);
  EXPECT_EQ(fall.moveZ, 0);
  EXPECT_EQ(fall.z, 10);

  // Walking down a slope of code 3 follows it.
  auto slope = FlatStage(20, kRows);
  for (int c = 4; c <= 12; ++c) Fill(slope.heights, c, c, 0, kRows - 1, 4 * (c - 4));
  Fill(slope.slopes, 4, 12, 0, kRows - 1, 3);
  stage = Load(slope);
  Status walk = Person(104, kRow5, 28);  // centre 8 pixels into column 7 (height 12)
  walk.moveX = -2;
  stage->MoveChara(walk, 0);
  EXPECT_EQ(walk.topographyZ, 27);
  EXPECT_EQ(walk.moveZ, 0);
  EXPECT_EQ(walk.z, 27);

  // Ground that rose under part of a body that cannot stand on it: pushed away from the higher side.
  auto rise = FlatStage(20, kRows);
  rise.heights[5][0] = 4;
  Fill(rise.heights, 3, 3, 5, 5, 8);
  stage = Load(rise);
  Status wide = Person(14, kRow5);
  wide.boxCentre = 24;
  wide.moveX = 2;
  stage->MoveChara(wide, 0);
  EXPECT_EQ(wide.moveX, -2);
  EXPECT_EQ(wide.moveZ, -1);
  EXPECT_EQ(wide.z, 0);

  // A holder keeps still.
  Status holder = Person(100, kRow5, 10);
  holder.holdType = 3;
  holder.moveX = 3;
  holder.moveZ = 5;
  Load(flat)->MoveChara(holder, 0);
  EXPECT_EQ(holder.moveX, 0);
  EXPECT_EQ(holder.moveZ, 0);
}

TEST(MoveChara, FloatingDependsOnKindDepthAndFloatCounter) {
  struct Case {
    int kind, floor, counter;
    double floatZ;
  } cases[] = {
      {3, 2, 10, 18}, {3, 2, 5, 16},  {3, 2, -1, 0},  // 32 deep
      {17, 1, 8, 14}, {17, 1, 0, 12}, {17, 0, 9, 0},  // 16 deep, then dry
      {1, 2, 10, 0},                                  // a person not knocked down does not float
  };
  for (const Case& c : cases) {
    auto desc = FlatStage(20, kRows);
    Fill(desc.floors, 0, 19, 0, kRows - 1, c.floor);
    auto stage = Load(desc);
    Status s = Person(100, kRow5);
    s.kind = int16_t(c.kind);
    s.boxCentre = 8;
    s.boxHeight = 8;
    s.splashTimer = c.counter;
    stage->MoveChara(s, 0);
    EXPECT_EQ(s.floatZ, c.floatZ) << c.kind << "/" << c.floor << "/" << c.counter;
    EXPECT_EQ(s.floating, c.floatZ > 0 ? 1 : 0);
    EXPECT_EQ(s.friction, c.floatZ > 0 ? 0.6 : 1.0);
    EXPECT_EQ(s.z, c.floatZ);  // lands on its float level
  }
}

TEST(MoveChara, OnAWallTopItHeadsForTheMiddle) {
  auto desc = FlatStage(20, kRows);
  Fill(desc.heights, 3, 4, 3, 5, 512);
  auto stage = Load(desc);
  Status s = Person(50, RowY(4, kRows), 1024);  // column 3, row 4: the left and back half
  s.boxCentre = 4;
  SeedRandom(77);
  int a = stagecell::Scale(Random(), 21);
  int b = stagecell::Scale(Random(), 21);
  SeedRandom(77);
  stage->MoveChara(s, 0);
  EXPECT_EQ(s.moveX, 1 + (a - 10) * 0.5);
  EXPECT_EQ(s.moveY, 1 + (b - 10) * 0.5);
}

}  // namespace movement_test
