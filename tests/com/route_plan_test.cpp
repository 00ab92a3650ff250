#include "chara/boxes/sphere_rules.h"
#include "com/ground_rig.h"
#include "game/game_globals.h"
#include "shell/game_random.h"

namespace comtest {
namespace {

// A wall too high to climb over columns c1..c2 and rows r1..r2.
void Wall(stagegen::StageDesc& d, int c1, int c2, int r1, int r2) { Fill(d.heights, c1, c2, r1, r2, 100); }

// Seeds the generator so that the next draw below 8 is `value`, and returns the seed.
uint32_t SeedForFirstDraw(int value) {
  for (uint32_t seed = 1;; ++seed) {
    SeedRandom(seed);
    if (boxrules::RandomBelow(8) == value) {
      SeedRandom(seed);
      return seed;
    }
  }
}

TEST(RoutePlan, OpenGroundGivesTheDestinationCell) {
  Rig rig;
  rig.Place(stagecell::CellX(5, rig.world.stage().outsideLeft), 3);
  g_routePlanned = 0;
  rig.planner.routeActive = 1;
  rig.planner.waypointIntermediate = 1;
  rig.planner.PlanRouteToCell(30, 7, 0, 68, 28);
  EXPECT_EQ(rig.planner.routeActive, 0);
  EXPECT_EQ(rig.planner.waypointIntermediate, 0);
  EXPECT_EQ(rig.planner.waypointColumn, 30);
  EXPECT_EQ(rig.planner.waypointRow, 7);
  EXPECT_EQ(rig.planner.waypointRight, 1);
  EXPECT_EQ(rig.planner.waypointBelow, 1);
  EXPECT_EQ(g_routePlanned, 1);
}

TEST(RoutePlan, DestinationBehindAndAboveSetsTheSideFlags) {
  Rig rig;
  rig.Place(stagecell::CellX(20, rig.world.stage().outsideLeft), 6);
  rig.planner.PlanRouteToCell(4, 2, 0, 68, 28);
  EXPECT_EQ(rig.planner.waypointColumn, 4);
  EXPECT_EQ(rig.planner.waypointRow, 2);
  EXPECT_EQ(rig.planner.waypointRight, 0);
  EXPECT_EQ(rig.planner.waypointBelow, 0);
}

// With W = 10 and a destination 100 columns away the row sweep tests every column up to 10 columns
// out, then every 10th: a one-column wall between two samples is never seen.
TEST(RoutePlan, RowSweepStridesPastTheFirstWColumns) {
  struct Case {
    int wallOffset;
    bool blocked;
    int recordedOffset;  // the column beyond the last cell reached
  };
  for (const Case& k : {Case{7, true, 7}, Case{10, true, 10}, Case{15, false, 0}, Case{20, true, 11},
                        Case{95, false, 0}, Case{100, true, 91}}) {
    SCOPED_TRACE(k.wallOffset);
    auto d = testworld::FlatStage(110, kRows);
    Wall(d, 2 + k.wallOffset, 2 + k.wallOffset, 0, kRows - 1);
    Rig rig(d);
    rig.Place(stagecell::CellX(2, rig.world.stage().outsideLeft), 4);
    SeedForFirstDraw(2);
    rig.planner.PlanRouteToCell(102, 4, 0, 68, 28);
    if (k.blocked) {
      ASSERT_EQ(rig.planner.sweepRowBlockCols.size(), 1u);
      EXPECT_EQ(rig.planner.sweepRowBlockCols[0], 2 + k.recordedOffset);
      EXPECT_EQ(rig.planner.sweepRowBlockRows[0], 4);
    } else {
      EXPECT_TRUE(rig.planner.sweepRowBlockCols.empty());
      EXPECT_EQ(rig.planner.routeActive, 0);
      EXPECT_EQ(rig.planner.waypointColumn, 102);
    }
  }
}

// A wall across every row the sweeps cross, open only further in depth: the walk around it starts
// where the row sweep stopped and finds the opening toward higher rows.
TEST(RoutePlan, WallAcrossEveryRowWalksAroundIt) {
  auto d = testworld::FlatStage(kColumns, kRows);
  Wall(d, 20, 20, 0, 6);
  Rig rig(d);
  rig.Place(stagecell::CellX(10, rig.world.stage().outsideLeft), 3);
  rig.planner.PlanRouteToCell(30, 3, 0, 68, 28);
  EXPECT_EQ(rig.planner.routeActive, 1);
  EXPECT_EQ(rig.planner.waypointColumn, 20);
  EXPECT_EQ(rig.planner.waypointRow, 7);
  EXPECT_EQ(rig.planner.waypointIntermediate, 1);
  ASSERT_EQ(rig.planner.sweepRowBlockCols.size(), 1u);
  EXPECT_EQ(rig.planner.sweepRowBlockCols[0], 20);
}

TEST(RoutePlan, WaypointAtTheFootOfAWallMovesAwayFromIt) {
  struct Case {
    int wallColumn, want;
  };
  for (const Case& k : {Case{21, 19}, Case{19, 21}}) {
    SCOPED_TRACE(k.wallColumn);
    auto d = testworld::FlatStage(kColumns, kRows);
    Wall(d, k.wallColumn, k.wallColumn, 0, kRows - 1);
    Rig rig(d);
    // The fighter stands on the destination's side of the wall.
    rig.Place(stagecell::CellX(k.wallColumn == 21 ? 10 : 30, rig.world.stage().outsideLeft), 5);
    rig.planner.PlanRouteToCell(20, 5, 0, 68, 28);
    EXPECT_EQ(rig.planner.waypointColumn, k.want);
    EXPECT_EQ(rig.planner.waypointIntermediate, 1);
  }
}

// The walk around an obstacle, called directly from a blocked cell (the wall lies in the wanted direction).
struct WalkCase {
  const char* name;
  void (*edit)(stagegen::StageDesc&);
  uint8_t side;
  int column, row;
  uint8_t active;
  int wantColumn, wantRow;
};

const WalkCase kWalkCases[] = {
    {"OpeningFurtherInDepth", [](auto& d) { Wall(d, 20, 20, 0, 6); }, 0, 19, 3, 1, 20, 7},
    {"OpeningNearerLeftward", [](auto& d) { Wall(d, 20, 20, 3, kRows - 1); }, 1, 21, 5, 1, 20, 2},
    {"NoOpeningLeavesNoRoute", [](auto& d) { Wall(d, 20, 20, 0, kRows - 1); }, 0, 19, 5, 0, -1, -1},
    {"LastRowDependsOnTheOtherPass", [](auto& d) { Wall(d, 20, 20, 3, kRows - 1); }, 0, 19, 8, 1, 20, 2},
    {"SteppedBackReportsTheCellReached",
     [](auto& d) {
       Wall(d, 20, 20, 0, kRows - 1);
       Wall(d, 19, 19, 6, 6);  // the first side step is shut: back one column, then down and right
     },
     0, 19, 5, 1, 18, 7},
};

class RouteWalk : public testing::TestWithParam<WalkCase> {};

TEST_P(RouteWalk, FindsTheOpening) {
  const WalkCase& k = GetParam();
  auto d = testworld::FlatStage(kColumns, kRows);
  k.edit(d);
  Rig rig(d);
  const Stage& st = rig.world.stage();
  rig.Place(stagecell::CellX(k.column, st.outsideLeft), k.row);
  rig.planner.waypointColumn = rig.planner.waypointRow = -1;
  rig.planner.routeActive = 1;
  rig.planner.SearchRouteFromNeighbour(k.side, k.column, k.row, rig.s->x, rig.s->y, 0, 0, 0, 0, 0, 0, 66, 28);
  EXPECT_EQ(rig.planner.routeActive, k.active);
  EXPECT_EQ(rig.planner.waypointColumn, k.wantColumn);
  EXPECT_EQ(rig.planner.waypointRow, k.wantRow);
}

INSTANTIATE_TEST_SUITE_P(Com, RouteWalk, testing::ValuesIn(kWalkCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Openings both ways: each pass's opening wins with some seeds.
TEST(RouteWalk, EitherOpeningMayWin) {
  auto d = testworld::FlatStage(kColumns, kRows);
  Wall(d, 20, 20, 3, 5);
  Rig rig(d);
  rig.Place(stagecell::CellX(19, rig.world.stage().outsideLeft), 4);
  bool below = false, above = false;
  for (uint32_t seed = 1; seed < 64; ++seed) {
    SeedRandom(seed);
    rig.planner.SearchRouteFromNeighbour(0, 19, 4, rig.s->x, rig.s->y, 0, 0, 0, 0, 0, 0, 66, 28);
    ASSERT_EQ(rig.planner.routeActive, 1);
    ASSERT_EQ(rig.planner.waypointColumn, 20);
    below |= rig.planner.waypointRow == 6;
    above |= rig.planner.waypointRow == 2;
  }
  EXPECT_TRUE(below);
  EXPECT_TRUE(above);
}

}  // namespace
}  // namespace comtest
