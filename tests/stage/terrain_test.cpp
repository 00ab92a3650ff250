// Raised platforms, the terrain queries that combine them with the map, and the surfaces sampled where
// two cells meet.
#include <gtest/gtest.h>

#include <tuple>

#include "stage/slope_shapes.h"
#include "stage/stage_cells.h"
#include "stage_fixture.h"

namespace terrain_test {

using namespace stagetest;

stagegen::AirObject Platform(int column, int row, int base, int width, int depth, int height, int slope = 0,
                             int floor = 0) {
  auto grid = [&](int v) { return stagegen::Grid(size_t(depth), std::vector<int>(size_t(width), v)); };
  return {column, row, base, grid(height), grid(slope), grid(floor)};
}

TEST(AirObjects, CoordinatesAndBlocksAreReadInOrder) {
  const std::string height = Lines({"#HEIGHTSTART#", ",0,0,0,0,", ",0,0,0,0,", "#HEIGHTEND#"});
  auto stage = LoadBytes(height + Lines({
                                      "#AIROBJECTHEIGHTSTART#",
                                      ",8,8,8,",
                                      ",1,2,3,",
                                      "#AIROBJECTHEIGHTEND#",
                                      "#AIROBJECTCOORDINATESTART#",
                                      ",1A,3,10,",
                                      ",1A,3,10",
                                      "",
                                      ",2,3",
                                      ",0,0,FFFF,",
                                      "#AIROBJECTCOORDINATEEND#",  //
                                      "#AIROBJECTSLOPESTART#",
                                      ",1,",
                                      "#AIROBJECTSLOPEEND#",
                                      "unrelated line between the blocks",  //
                                      "#AIROBJECTSLOPESTART#",
                                      ",2,",
                                      ",3,",
                                      ",4,",
                                      "#AIROBJECTSLOPEEND#",
                                      "#AIROBJECTFLOORSTART#",
                                      ",8,8,8",
                                      "#AIROBJECTFLOOREND#",
                                  }));
  EXPECT_EQ(stage->airColumns, (std::vector<int16_t>{26, 26, 0, 2, 0}));
  EXPECT_EQ(stage->airRows, (std::vector<int16_t>{3, 3, 0, 3, 0}));
  // No final comma still reads the base; with two values the base is the empty label, 0.
  EXPECT_EQ(stage->airBases, (std::vector<int16_t>{16, 16, 0, 0, -1}));
  ASSERT_EQ(stage->airHeightGrids.size(), 5u);
  // One height block serves every object; slope blocks go by their own order.
  for (const auto& grid : stage->airHeightGrids) EXPECT_EQ(grid, (Stage::Grid{{8, 8, 8}, {1, 2, 3}}));
  EXPECT_EQ(stage->airSlopeGrids[0], (Stage::Grid{{1}}));
  EXPECT_EQ(stage->airSlopeGrids[1], (Stage::Grid{{2}, {3}, {4}}));
  EXPECT_EQ(stage->airSlopeGrids[4], (Stage::Grid{{2}, {3}, {4}}));
  EXPECT_EQ(stage->airFloorGrids[0], (Stage::Grid{{8, 8}}));  // without the final comma: two values
  EXPECT_FALSE(stage->loadWarnings.empty());                  // the objects' grids differ in shape
}

TEST(TerrainQueries, PlatformsAreGroundForABodyReachingAboveTheirUnderside) {
  auto desc = FlatStage(6, 4);
  Fill(desc.heights, 0, 5, 0, 3, 40);
  Fill(desc.slopes, 0, 5, 0, 3, 3);
  Fill(desc.floors, 0, 5, 0, 3, 2);
  desc.air = {Platform(0, 0, 32, 2, 1, 10, 7, 5),   // underside 64 px
              Platform(0, 1, 31, 2, 1, 10, 7, 5),   // underside 62 px
              Platform(2, 0, 30, 1, 1, 10, 8, 6),   // surfaces at 40: the map's codes stay
              Platform(3, 0, 30, 1, 1, 15, 9, 7),   // two equal surfaces at 45: the first one's codes
              Platform(3, 0, 25, 1, 1, 20, 10, 9),  //
              Platform(4, 0, 50, 1, 2, 1, 0, 0),    // two ceilings: the lower base counts
              Platform(4, 0, 40, 1, 2, 1, 0, 0)};
  auto stage = Load(desc);
  struct Case {
    int column, row;
    double z;
    int bodyHeight;
    double margin;
    int height, slope, floor, ceiling;
  } cases[] = {
      {0, 0, 0, 32, 0, 40, 3, 2, 32},      // top 64 = underside: ceiling
      {0, 0, 0, 32, 1, 42, 7, 5, 1024},    // the vertical speed in topMargin lifts the top past it
      {0, 1, 0, 32, 0, 41, 7, 5, 1024},    // underside 62 < 64: ground
      {2, 0, 0, 32, 0, 40, 3, 2, 1024},    // equal heights: the map wins
      {3, 0, 0, 32, 0, 45, 9, 7, 1024},    // equal platform surfaces: the lower number wins
      {4, 0, 0, 32, 0, 40, 3, 2, 40},      // bases 50 and 40 above the body
      {-1, 0, 0, 32, 0, 512, 0, 0, 1024},  // outside the map
      {0, 4, 0, 32, 0, 512, 0, 0, 1024},   //
  };
  for (const Case& c : cases) {
    stage->topMargin = c.margin;
    EXPECT_EQ(stage->GetHeightAt(c.column, c.row, c.z, c.bodyHeight), c.height) << c.column << "," << c.row;
    EXPECT_EQ(stage->GetSlopeAt(c.column, c.row, c.z, c.bodyHeight), c.slope) << c.column << "," << c.row;
    EXPECT_EQ(stage->GetFloorAt(c.column, c.row, c.z, c.bodyHeight), c.floor) << c.column << "," << c.row;
    EXPECT_EQ(stage->GetCeilingAt(c.column, c.row, c.z, c.bodyHeight), c.ceiling) << c.column << "," << c.row;
  }
  Status s = Person(0, 0, 0);
  stage->topMargin = 0;
  EXPECT_EQ(stage->GetHeight(0, 1, s), 41);  // the record's forms read z and boxHeight
  // A platform whose surface lies below the map changes nothing.
  auto low = FlatStage(2, 1);
  Fill(low.heights, 0, 1, 0, 0, 40);
  low.air = {Platform(0, 0, 0, 1, 1, 5, 4, 4)};
  EXPECT_EQ(Load(low)->GetSlopeAt(0, 0, 0, 32), 0);
  // A platform whose slope and floor blocks cover less than its height block: beyond them its codes do
  // not count, those of the map or of a lower platform that covers the cell do.
  auto narrow = FlatStage(3, 1);
  Fill(narrow.heights, 0, 2, 0, 0, 10);
  Fill(narrow.slopes, 0, 2, 0, 0, 3);
  Fill(narrow.floors, 0, 2, 0, 0, 2);
  stagegen::AirObject wide = Platform(0, 0, 0, 3, 1, 20, 7, 5);
  wide.slopes = {{7}};
  wide.floors = {{5, 5}};
  narrow.air = {Platform(2, 0, 0, 1, 1, 15, 9, 6), wide};
  auto mixed = Load(narrow);
  struct Cell {
    int column, height, slope, floor;
  } cells[] = {{0, 20, 7, 5}, {1, 20, 3, 5}, {2, 20, 9, 6}};
  for (const Cell& c : cells) {
    const Stage::Ground ground = mixed->GroundAt(c.column, 0, 0, 32);
    EXPECT_EQ(std::tuple(ground.height, ground.slope, ground.floor), std::tuple(c.height, c.slope, c.floor))
        << "column " << c.column;
  }
}

TEST(TerrainQueries, CellRulesAtTheBorders) {
  struct X {
    double x;
    int column;
  } xs[] = {{0, 3}, {15.999, 3}, {16, 4}, {-0.5, 2}, {-15.999, 2}, {-16, 1}};
  for (const X& c : xs) EXPECT_EQ(stagecell::Column(c.x, 3), c.column) << c.x;
  struct Y {
    double y;
    int row;
  } ys[] = {{406, 19}, {409.9, 19}, {402.5, 19}, {402, 18}, {410, 20}, {330, 0}, {326, -1}};
  for (const Y& c : ys) EXPECT_EQ(stagecell::Row(c.y, 20), c.row) << c.y;
  EXPECT_EQ(stagecell::ProbeRow(409, 20), 19);
  EXPECT_EQ(stagecell::ProbeRow(200, 20), -1);  // far behind: -1
}

TEST(SurfaceSampling, BorderSurfacesAndWaterDepths) {
  auto desc = FlatStage(8, 3);
  // Row 1: (H10 code 3 | H14 code 0), (H10 code 8 | H10 code 3), two code-12 cells, water 21 | 22.
  int heights[8] = {10, 14, 10, 10, 10, 10, 0, 0};
  int slopes[8] = {3, 0, 8, 3, 12, 12, 19, 0};
  int floors[8] = {0, 0, 0, 0, 0, 0, 21, 22};
  for (int c = 0; c < 8; ++c) {
    desc.heights[1][size_t(c)] = heights[c];
    desc.slopes[1][size_t(c)] = slopes[c];
    desc.floors[1][size_t(c)] = floors[c];
  }
  // A ridge across rows: back cell code 15, front cell code 11, both H 5.
  desc.heights[0][0] = 5, desc.slopes[0][0] = 15;
  desc.heights[1][0] = 10;
  auto stage = Load(desc);
  const double rowFront = 406 - 4.0 * (3 - 1 - 1);  // front edge of row 1
  double l = -7, r = -7, ld = -7, rd = -7;
  stage->SampleSurfaceRight(0, 1, rowFront, 0, 32, 0, l, r, ld, rd);
  EXPECT_EQ(l, 28);
  EXPECT_EQ(r, 28);
  stage->SampleSurfaceLeft(3, 1, rowFront, 0, 32, 0, l, r, ld, rd);
  EXPECT_EQ(l, 20);
  EXPECT_EQ(r, 20);
  stage->SampleSurfaceRight(4, 1, rowFront - 2, 0, 32, 0, l, r, ld, rd);  // two pixels behind the front
  EXPECT_EQ(l, 22);
  EXPECT_EQ(r, 22);
  // Code 19 has no shape: its output keeps what it held; the water depths are always written.
  l = -7, r = -7;
  stage->SampleSurfaceRight(6, 1, rowFront, 0, 32, 0, l, r, ld, rd);
  EXPECT_EQ(l, -7);
  EXPECT_EQ(r, 0);
  EXPECT_EQ(ld, 0);
  EXPECT_EQ(rd, 16);
  // The neighbour outside the map.
  stage->SampleSurfaceRight(7, 1, rowFront, 0, 32, 0, l, r, ld, rd);
  EXPECT_EQ(r, 1024);
  EXPECT_EQ(rd, 0);
  // The By twin with n = 1 gives the direct result.
  double l2 = 0, r2 = 0, ld2 = 0, rd2 = 0;
  stage->SampleSurfaceRight(0, 1, rowFront, 0, 32, 0, l, r, ld, rd);
  stage->SampleSurfaceRightBy(0, 1, rowFront, 0, 32, 0, l2, r2, ld2, rd2, 1);
  EXPECT_EQ(std::tie(l, r, ld, rd), std::tie(l2, r2, ld2, rd2));

  auto ridge = FlatStage(2, 2);
  ridge.heights[0][0] = 5, ridge.slopes[0][0] = 15;
  ridge.heights[1][0] = 5, ridge.slopes[1][0] = 11;
  auto ridgeStage = Load(ridge);
  double back = 0, front = 0, back2 = 0, front2 = 0;
  ridgeStage->SampleSurfaceNextRow(0, 0, 3, 0, 16, 32, 0, back, front);
  EXPECT_EQ(back, 12);
  EXPECT_EQ(front, 12);
  ridgeStage->SampleSurfacePrevRowBy(0, 1, 3, 0, 16, 32, 0, back2, front2, 1);
  EXPECT_EQ(back2, 12);
  EXPECT_EQ(front2, 12);
}

TEST(SurfaceSampling, WaterDepthOfFloorCodes) {
  struct Case {
    int floor;
    double depth;
  } cases[] = {{0, 0}, {1, 16}, {2, 32}, {3, 48}, {4, 64}, {5, 16}, {20, 64}, {21, 0}, {22, 16}, {23, 0}, {-3, 0}};
  for (const Case& c : cases) EXPECT_EQ(stageshape::FloorDepth(c.floor), c.depth) << c.floor;
}

}  // namespace terrain_test
