#include <array>

#include "com/ground_rig.h"
#include "game/game_globals.h"
#include "shell/game_random.h"

namespace comtest {
namespace route_fallback_test {

double X(Rig& rig, int column) { return stagecell::CellX(column, rig.world.stage().outsideLeft); }
double Y(int row) { return testworld::RowY(row, kRows); }

// A fighter 30 pixels tall at a cell, at altitude z.
void Stand(Rig& rig, int column, int row, double z) {
  rig.s->boxHeight = 15;
  rig.Place(X(rig, column), row, z);
}

// A platform 40 pixels up over columns 10..15, rows 2..6, walled in by ground too high to climb on
// every side but the left, where columns 8 and 9 are open (column 8 slightly raised): the walks around
// an obstacle find nothing, and the platform's only exits lie to its left.
stagegen::StageDesc Enclosure() {
  auto d = testworld::FlatStage(kColumns, kRows, 100);
  Fill(d.heights, 8, 15, 2, 6, 0);
  Fill(d.heights, 8, 8, 2, 6, 3);
  d.air.push_back(Platform(10, 2, 20, 6, 5, 0));
  return d;
}

TEST(RouteFallback, ExitsOfThePlatformThenTheOtherRememberedExit) {
  Rig rig(Enclosure());
  Stand(rig, 15, 4, 40);
  auto search = [&](uint8_t side, int column, int row) {
    rig.planner.SearchRouteFromNeighbour(side, column, row, X(rig, column), Y(row), rig.s->z, X(rig, 30), Y(4), 0, 0,
                                         15, 66, 28);
  };
  search(0, 15, 4);
  ASSERT_EQ(rig.planner.routeActive, 1);
  EXPECT_EQ(rig.planner.firstExit, (std::array<int32_t, 2>{8, 6}));
  EXPECT_EQ(rig.planner.lastExit, (std::array<int32_t, 2>{8, 2}));
  EXPECT_EQ(rig.planner.waypointColumn, 8);
  EXPECT_TRUE(rig.planner.waypointRow == 6 || rig.planner.waypointRow == 2) << rig.planner.waypointRow;
  EXPECT_EQ(rig.planner.waypointZ, 6);  // the stage's own ground there, not the platform

  // Blocked again at one remembered exit while on a detour: head for the other one.
  struct Case {
    int column, row;
    uint8_t detour;
    int wantRow;
  };
  for (const Case& k : {Case{8, 6, 1, 2}, Case{8, 2, 1, 6}}) {
    SCOPED_TRACE(k.row);
    rig.planner.waypointIntermediate = k.detour;
    rig.planner.waypointZ = 77;
    search(1, k.column, k.row);
    EXPECT_EQ(rig.planner.routeActive, 1);
    EXPECT_EQ(rig.planner.waypointColumn, 8);
    EXPECT_EQ(rig.planner.waypointRow, k.wantRow);
    EXPECT_EQ(rig.planner.waypointZ, 77);
    EXPECT_EQ(rig.planner.firstExit, (std::array<int32_t, 2>{8, 6}));
  }
}

// Under the platform the exit lies at the altitude of the platform's base; without a remembered exit
// at the start cell (no detour) the exits are searched anew.
TEST(RouteFallback, UnderThePlatform) {
  Rig rig(Enclosure());
  Stand(rig, 14, 4, 0);
  rig.planner.firstExit = {15, 4};
  rig.planner.waypointIntermediate = 0;
  rig.planner.SearchRouteFromNeighbour(0, 15, 4, X(rig, 15), Y(4), 0, X(rig, 30), Y(4), 0, 0, 15, 66, 28);
  ASSERT_EQ(rig.planner.routeActive, 1);
  EXPECT_EQ(rig.planner.waypointColumn, 8);
  EXPECT_EQ(rig.planner.waypointZ, 40);
  EXPECT_EQ(rig.planner.firstExit[0], 8);
}

// On open ground with the destination on a platform beyond a wall across the map: the way onto the
// platform from a side drawn at random, at the altitude the entry gives.
TEST(RouteFallback, OntoTheDestinationsPlatform) {
  auto d = testworld::FlatStage(kColumns, kRows);
  Fill(d.heights, 20, 20, 0, kRows - 1, 100);
  d.air.push_back(Platform(25, 2, 20, 6, 5, 0));
  for (uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
    SCOPED_TRACE(seed);
    Rig rig(d);
    Stand(rig, 10, 4, 0);
    SeedRandom(seed);
    rig.planner.SearchRouteFromNeighbour(0, 19, 4, X(rig, 19), Y(4), 0, X(rig, 27), Y(4), 40, 0, 15, 66, 28);
    ASSERT_EQ(rig.planner.routeActive, 1);
    const int c = rig.planner.waypointColumn, r = rig.planner.waypointRow;
    const bool beside = (c == 24 || c == 31) && r >= 2 && r <= 6;
    const bool beforeOrBehind = (r == 1 || r == 7) && c >= 25 && c <= 30;
    EXPECT_TRUE(beside || beforeOrBehind) << c << "," << r;
    EXPECT_EQ(rig.planner.waypointZ, 40 - 30 - 2);
  }
}

// Platforms flush with a map edge, so that the sides there lie off the map, with an empty air object
// beside them: every search ends, with the fighter under the platform and the destination on top, and
// with the fighter on open ground and the destination on the platform.
TEST(RouteFallback, PlatformsFlushWithTheMapEdgesEnd) {
  struct Case {
    int column, row, width, depth;
    int fighterColumn, fighterRow;  // a cell outside the platform
  };
  for (const Case& k : {Case{0, 0, kColumns, kRows, 0, 0}, Case{0, 2, 6, 5, 20, 4}, Case{34, 2, 6, 5, 10, 4},
                        Case{10, 0, 6, 5, 20, 7}, Case{10, 5, 6, 5, 20, 2}, Case{0, 0, 6, kRows, 20, 4}}) {
    SCOPED_TRACE(testing::Message() << k.column << "," << k.row << " " << k.width << "x" << k.depth);
    auto d = testworld::FlatStage(kColumns, kRows);
    d.air.push_back(Platform(k.column, k.row, 40, k.width, k.depth, 0));
    d.air.push_back(Platform(k.column + k.width, k.row, 40, 0, 0, 0));
    const int inColumn = k.column + k.width / 2, inRow = k.row + k.depth / 2;
    for (uint32_t seed : {1u, 2u, 3u, 4u}) {
      Rig rig(d);
      SeedRandom(seed);
      Stand(rig, inColumn, inRow, 0);
      rig.planner.PlanRouteToCell(inColumn, inRow, 80, 68, 28);
      for (uint8_t side = 0; side < 4; ++side)
        rig.planner.SearchRouteFromNeighbour(side, inColumn, inRow, X(rig, inColumn), Y(inRow), 0, X(rig, inColumn),
                                             Y(inRow), 80, 0, 15, 66, 28);
      if (k.fighterColumn != 0 || k.fighterRow != 0) {
        Stand(rig, k.fighterColumn, k.fighterRow, 0);
        rig.planner.PlanRouteToCell(inColumn, inRow, 80, 68, 28);
        for (uint8_t side = 0; side < 4; ++side)
          rig.planner.SearchRouteFromNeighbour(side, k.fighterColumn, k.fighterRow, X(rig, k.fighterColumn),
                                               Y(k.fighterRow), 0, X(rig, inColumn), Y(inRow), 80, 0, 15, 66, 28);
      }
    }
  }
}

}  // namespace route_fallback_test
}  // namespace comtest
