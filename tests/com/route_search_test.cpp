#include "com/ground_rig.h"

namespace comtest {
namespace route_search_test {

// A fighter 30 pixels tall standing on the ground or on top of a platform (altitude z) in a cell.
void Stand(Rig& rig, int column, int row, double z) {
  rig.s->boxHeight = 15;
  rig.Place(stagecell::CellX(column, rig.world.stage().outsideLeft), row, z);
}

double X(Rig& rig, int column) { return stagecell::CellX(column, rig.world.stage().outsideLeft); }
double Y(int row) { return testworld::RowY(row, kRows); }

TEST(RouteSearch, BothOnTopOfOnePlatformFindsNothing) {
  auto d = testworld::FlatStage(kColumns, kRows);
  d.air.push_back(Platform(10, 2, 20, 6, 5, 0));
  Rig rig(d);
  Stand(rig, 11, 3, 40);
  rig.planner.waypointColumn = -7;
  EXPECT_EQ(rig.planner.SearchRoute(X(rig, 13), Y(4), 40, 0, 0, 66, 28), 0);
  EXPECT_EQ(rig.planner.waypointColumn, -7);
  EXPECT_EQ(rig.planner.routeActive, 0);
}

TEST(RouteSearch, OnTopWithTheDestinationUnderneathGetsAnExitBeside) {
  auto d = testworld::FlatStage(kColumns, kRows);
  d.air.push_back(Platform(10, 2, 20, 6, 5, 0));  // columns 10..15, rows 2..6, 40 pixels up
  Rig rig(d);
  Stand(rig, 11, 3, 40);
  ASSERT_EQ(rig.planner.SearchRoute(X(rig, 13), Y(4), 0, 0, 0, 66, 28), 1);
  const int c = rig.planner.waypointColumn, r = rig.planner.waypointRow;
  const bool beside = (c == 8 || c == 17) && r >= 2 && r <= 6;
  const bool beforeOrBehind = (r == 1 || r == 7) && c >= 10 && c <= 15;
  EXPECT_TRUE(beside || beforeOrBehind) << c << "," << r;
  EXPECT_EQ(rig.planner.routeActive, 1);
  EXPECT_EQ(rig.planner.waypointZ, 0);
}

// The fighter on top of platform A (columns 5..9), the destination under platform B: a waypoint is
// found only when B is connected to A.
TEST(RouteSearch, ConnectedPlatforms) {
  struct Case {
    int bColumn, bBase;
    int want;
  };
  for (const Case& k : {Case{11, 20, 1}, Case{12, 20, 0}, Case{11, 35, 0}, Case{11, 34, 1}}) {
    SCOPED_TRACE(k.bColumn * 100 + k.bBase);
    auto d = testworld::FlatStage(kColumns, kRows);
    d.air.push_back(Platform(5, 2, 20, 5, 5, 0));
    d.air.push_back(Platform(k.bColumn, 2, k.bBase, 5, 5, 0));
    Rig rig(d);
    Stand(rig, 6, 4, 40);
    EXPECT_EQ(rig.planner.SearchRoute(X(rig, k.bColumn + 2), Y(4), 0, 0, 0, 66, 28), k.want);
  }
}

// The fighter on top of a platform that reaches a map edge, the destination under it nearest that edge,
// and every side cell by the destination too high to pass under: the walk for a way in leaves the side
// outside the map for the next side round (left, bottom, right, top), finds its way in there, and the
// fighter is sent to an exit beside that way in.
TEST(RouteSearch, TheEntryWalkPassesOverASideOutsideTheMap) {
  struct Cell {
    int column, row;
  };
  struct Case {
    const char* edge;
    int column, row;     // the platform's first cell; it is 10 columns wide and 6 rows deep
    Cell stand, dest;
    Cell raised[3];      // the side cells by the destination
    Cell exits[2];       // the first and the last exit of the walk round the platform
  };
  const Case cases[] = {
      // The right side lies outside: the walk goes on along the top side, from its right end.
      {"right", 30, 2, {32, 4}, {38, 5}, {{29, 5}, {38, 8}, {38, 1}}, {{39, 1}, {38, 1}}},
      // The bottom side lies outside: the walk goes on up the right side.
      {"bottom", 10, 3, {12, 5}, {15, 8}, {{15, 2}, {20, 8}, {9, 8}}, {{21, 7}, {21, 6}}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.edge);
    auto d = testworld::FlatStage(kColumns, kRows);
    d.air.push_back(Platform(k.column, k.row, 20, 10, 6, 0));
    for (const Cell& c : k.raised) d.heights[size_t(c.row)][size_t(c.column)] = 20;
    Rig rig(d);
    Stand(rig, k.stand.column, k.stand.row, 40);
    ASSERT_EQ(rig.planner.SearchRoute(X(rig, k.dest.column), Y(k.dest.row), 0, 0, 0, 66, 28), 1);
    const Cell got{rig.planner.waypointColumn, rig.planner.waypointRow};
    const bool beside = (got.column == k.exits[0].column && got.row == k.exits[0].row) ||
                        (got.column == k.exits[1].column && got.row == k.exits[1].row);
    EXPECT_TRUE(beside) << got.column << "," << got.row;
    EXPECT_EQ(rig.planner.waypointZ, 0);
  }
}

// A platform flush with every map edge leaves no side to get on by; with an empty air object beside
// it the searches and the whole planning still end.
TEST(RouteSearch, PlatformFlushWithTheMapEdgesEnds) {
  auto d = testworld::FlatStage(kColumns, kRows);
  d.air.push_back(Platform(0, 0, 40, kColumns, kRows, 0));
  d.air.push_back(Platform(kColumns, 0, 40, 0, 0, 0));
  Rig rig(d);
  Stand(rig, 5, 4, 0);
  EXPECT_EQ(rig.planner.SearchRoute(X(rig, 20), Y(4), 80, 0, 0, 66, 28), 0);
  rig.planner.PlanRouteToCell(20, 4, 80, 68, 28);
  EXPECT_EQ(rig.planner.waypointRow, 4);
}

}  // namespace route_search_test
}  // namespace comtest
