// The stage's fixed points and the placements onto them, the scenery rows of OBJECTDATA, and FIELDTYPE.
#include <gtest/gtest.h>

#include <set>

#include "shell/game_random.h"
#include "stage/stage_cells.h"
#include "stage_fixture.h"

namespace placement_test {

using namespace stagetest;

// Twenty rows: RowY(r, 20) is 410 - (20 - r) * 4, so row 0 lies at 330 and the front row 19 at
// 406.
constexpr int kRows = 20;
// Columns at or right of outsideLeft map to x = (column - 4) * 16; those left of it get a small
// extra amount per placement kind.
constexpr int kLeft = 4;  // outsideLeft

TEST(Placements, CellToPositionPerKindOfPoint) {
  auto desc = FlatStage(48, kRows, kLeft);
  // Stand row 0: columns outsideLeft, +2, -1 and the front row; row 1: the back row at height 0x20.
  desc.standPoints = {{{{kLeft, 5, 0}, {kLeft + 2, 5, 0}, {kLeft - 1, 5, 0}, {7, kRows - 1, 0}}},
                      {{{8, 0, 0x20}, {8, 0, 0}, {8, 0, 0}, {8, 0, 0}}}};
  // Boss sides are negative, and side -2 takes the second entry of a row, here {kLeft - 1, 6, 0}.
  desc.bossPoints = {{{{1, 1, 1}, {2, 2, 2}, {3, 3, 3}, {4, 4, 4}}},
                     {{{9, 9, 9}, {kLeft - 1, 6, 0}, {1, 1, 1}, {1, 1, 1}}}};
  desc.duelPoints[5] = {kLeft - 1, 3, 2};
  desc.weaponPoints = {{kLeft - 1, 2, 1}};
  auto stage = Load(desc);

  // Each side picks one of the four entries of the chosen stand row. The z height unit is two
  // pixels, so 0x20 becomes z 64.
  struct Case {
    int side, row;
    double x, y, z;
  } stands[] = {{1, 0, 0.0, RowY(5, kRows), 0},
                {2, 0, 32.0, RowY(5, kRows), 0},
                {3, 0, -16.0 + 0.001, RowY(5, kRows), 0},
                {4, 0, 48.0, 406, 0},
                {1, 1, 64.0, 410 - 4.0 * kRows, 64}};
  // Every stand placement copies z into topographyZ and sets the same screenX of 304, whatever the
  // column.
  for (const Case& c : stands) {
    Status s;
    s.side = int16_t(c.side);
    stage->PlaceAtStandPoint(s, c.row);
    EXPECT_EQ(s.x, c.x) << c.side << "/" << c.row;
    EXPECT_EQ(s.y, c.y);
    EXPECT_EQ(s.z, c.z);
    EXPECT_EQ(s.topographyZ, c.z);
    EXPECT_EQ(s.screenX, 304.0);
  }
  // The column left of outsideLeft: each placement adds its own small amount, and the column rule
  // gives it back only for the stand, object and follower points.
  Status stand, boss, duel, weapon;
  stand.side = 3;
  stage->PlaceAtStandPoint(stand, 0);
  boss.side = -2;
  stage->PlaceAtBossPoint(boss, 1);
  duel.hudSlot = 5;
  stage->PlaceAtDuelStandPoint(duel);
  stage->PlaceAtWeaponPoint(weapon, 0);
  // Worked: column 3 with outsideLeft 4 is (3 - 4) * 16 = -16. The boss subtracts 0.0001, the duel
  // adds nothing and the stand and weapon points add 0.001.
  EXPECT_EQ(boss.x, -16.0 - 0.0001);
  EXPECT_EQ(duel.x, -16.0);
  EXPECT_EQ(weapon.x, -16.0 + 0.001);
  // An exact -16 counts as column kLeft - 2, so only the +0.001 placements land back in the
  // point's column.
  EXPECT_EQ(stagecell::Column(stand.x, kLeft), kLeft - 1);
  EXPECT_EQ(stagecell::Column(boss.x, kLeft), kLeft - 2);
  EXPECT_EQ(stagecell::Column(duel.x, kLeft), kLeft - 2);
  // areaXOA comes from the point's column, not from x, so all four agree even where Column(x)
  // differs.
  for (const Status* s : {&stand, &boss, &duel, &weapon}) EXPECT_EQ(s->areaXOA, kLeft - 1);
  EXPECT_EQ(boss.areaXLA, kLeft - 1);
  EXPECT_EQ(boss.prevAreaXOA, kLeft - 1);
  // The boss placement also fills the previous-frame cell fields from the point, here row 6.
  EXPECT_EQ(boss.prevAreaYA, 6);
  EXPECT_EQ(duel.z, 4);
  // The weapon placement copies the map's size into the Status.
  EXPECT_EQ(weapon.mapColumns, 48);
  EXPECT_EQ(weapon.mapRows, kRows);
}

TEST(Placements, PointsTheTablesLackLeaveTheCharacterWhereItIs) {
  auto desc = FlatStage(48, kRows, kLeft);
  desc.bossPoints.clear();
  desc.followerAreas.clear();
  auto stage = Load(desc);
  Status s = Person(123, 345, 6);
  // A copy taken before any call, so each check compares against the starting position and not
  // against an earlier placement.
  const Status before = s;
  auto unchanged = [&](const char* what) {
    EXPECT_EQ(s.x, before.x) << what;
    EXPECT_EQ(s.y, before.y) << what;
    EXPECT_EQ(s.z, before.z) << what;
  };
  s.side = 1;
  // FlatStage supplies one stand row, so row 1 is past its end.
  stage->PlaceAtStandPoint(s, 1);  // no row 1
  unchanged("stand row");
  s.side = 5;
  // Stand rows hold four entries, sides 1 to 4, so side 5 finds none.
  stage->PlaceAtStandPoint(s, 0);  // no party slot 5
  unchanged("stand side");
  s.side = -1;
  stage->PlaceAtBossPoint(s, 0);  // no BOSSPOINT rows
  unchanged("boss");
  // Slot 8 lies past the eight duel points, slots 0 to 7.
  s.hudSlot = 8;
  stage->PlaceAtDuelStandPoint(s);
  unchanged("duel");
  stage->PlaceAtWeaponPoint(s, 0);
  unchanged("weapon");
  stage->PlaceInFollowerArea(s, 0);
  unchanged("follower");
}

TEST(Placements, FollowerCellsAreDrawnColumnFirstInsideTheBox) {
  auto desc = FlatStage(48, kRows, kLeft);
  // A one-column box gives its first column or the one before it, except at the map's left edge.
  desc.followerAreas = {
      {0x10, 3, 2, 0x12, 3}, {0x10, 3, 0, 0x20, 7}, {0x10, 3, 0, 0x10, 3}, {0, 3, 0, 0, 3}, {1, 3, 0, 1, 3}};
  auto stage = Load(desc);
  struct Case {
    int box, minColumn, maxColumn, minRow, maxRow;
  } cases[] = {{0, 0x10, 0x10, 3, 3}, {1, 0x10, 0x1D, 3, 7}, {2, 0x0F, 0x10, 3, 3}, {3, 0, 0, 3, 3}, {4, 0, 1, 3, 3}};
  for (const Case& c : cases) {
    std::set<int> columns, rows;
    SeedRandom(99);
    // 4000 seeded draws per box are enough for the set's smallest and largest members to reach the
    // range ends.
    for (int k = 0; k < 4000; ++k) {
      Status s;
      stage->PlaceInFollowerArea(s, c.box);
      columns.insert(s.areaXOA);
      rows.insert(s.areaYA);
      EXPECT_EQ(s.areaXLA, s.areaXOA);
      EXPECT_EQ(s.prevAreaYA, s.areaYA);
      EXPECT_EQ(s.y, RowY(s.areaYA, kRows));
      // Follower cells use the same 0.001 addition as stand points for columns left of
      // outsideLeft.
      EXPECT_EQ(s.x, stagecell::CellX(s.areaXOA, kLeft) + (s.areaXOA < kLeft ? 0.001 : 0));
    }
    EXPECT_EQ(*columns.begin(), c.minColumn) << c.box;
    EXPECT_EQ(*columns.rbegin(), c.maxColumn) << c.box;
    EXPECT_EQ(*rows.begin(), c.minRow) << c.box;
    EXPECT_EQ(*rows.rbegin(), c.maxRow) << c.box;
  }
  // Two draws per call, the column first.
  SeedRandom(7);
  int d1 = Random(), d2 = Random(), d3 = Random();
  SeedRandom(7);
  Status s;
  stage->PlaceInFollowerArea(s, 1);
  // Scale(d, n) puts a draw onto n values counted from 0, as box 1's fourteen columns show.
  EXPECT_EQ(s.areaXOA, 0x10 + stagecell::Scale(d1, 0x20 - 0x10 - 2));
  EXPECT_EQ(s.areaYA, 3 + stagecell::Scale(d2, 5));
  // The third draw comes out unchanged, so each call takes exactly two draws.
  EXPECT_EQ(Random(), d3);
  Status raised;
  stage->PlaceInFollowerArea(raised, 0);
  // Box 0's z value of 2 becomes 4 pixels, stored in both z and topographyZ.
  EXPECT_EQ(raised.z, 4);
  EXPECT_EQ(raised.topographyZ, 4);
}

TEST(StageTables, PointSectionsReadAFixedNumberOfValues) {
  const std::string height = Lines({"#HEIGHTSTART#", ",0,0,0,0,", "#HEIGHTEND#"});
  auto stage = LoadBytes(height + Lines({
                                      "#STANDPOINTSTART#",
                                      ",1,2,0,3,2,0,5,2,0,7,2,0,",
                                      ",1,2,3,4,5,6,7,8,9,a,b,c,d,e,f,",
                                      "#STANDPOINTEND#",
                                      "#DUELSTANDPOINTSTART#",
                                      ",0,1,2,3,4,5,6,7,8,9,a,b,c,d,e,f,10,11,12,13,14,15,16,17,",
                                      ",9,9,9,",
                                      "#DUELSTANDPOINTEND#",
                                      "#WEAPONTYPESTART#",
                                      ",1,",
                                      ",2,",
                                      "#WEAPONTYPEEND#",
                                      "#WEAPONPOINTSTART#",
                                      ",3,4,5,",
                                      "#WEAPONPOINTEND#",
                                  }));
  // A STANDPOINT line gives four points of column, row and z; the second line's points start at 1,
  // 4, 7 and 10.
  EXPECT_EQ(stage->standPointCol, (Stage::Grid{{1, 3, 5, 7}, {1, 4, 7, 10}}));
  EXPECT_EQ(stage->standPointRow[0], (std::vector<int16_t>{2, 2, 2, 2}));
  EXPECT_EQ(stage->standPointZ[1], (std::vector<int16_t>{3, 6, 9, 12}));  // values 13 to 15 are not read
  // One DUELSTANDPOINT line supplies all eight points, 24 values, and its second line is never
  // read.
  EXPECT_EQ(stage->duelPointCol, (std::vector<int16_t>{0, 3, 6, 9, 12, 15, 18, 21}));
  EXPECT_EQ(stage->duelPointZ[7], 23);
  // WEAPONTYPE takes one value per line, while WEAPONPOINT takes column, row and z from one line.
  EXPECT_EQ(stage->weaponTypes, (std::vector<int16_t>{1, 2}));
  EXPECT_EQ(stage->weaponPointCol, (std::vector<int16_t>{3}));
  Status s;
  s.side = 3;
  stage->PlaceAtStandPoint(s, 0);
  EXPECT_EQ(s.areaXOA, 5);
  // Without its section, DUELSTANDPOINT reads the file's second line.
  auto missing = LoadBytes(Lines({"#HEIGHTSTART#", ",4,5,6,7,8,9,a,b,", "#HEIGHTEND#"}));
  // Past the last comma the reads give the empty text after it, then the empty label, then start again.
  EXPECT_EQ(missing->duelPointCol, (std::vector<int16_t>{4, 7, 0xa, 0, 6, 9, 0, 5}));
  // A start marker on the file's last line leaves no line to read: eight points at the first cell.
  auto last = LoadBytes(Lines({"#HEIGHTSTART#", ",4,5,", "#HEIGHTEND#", "#DUELSTANDPOINTSTART#"}));
  // With nothing to read, every value is 0 and a warning is recorded.
  EXPECT_EQ(last->duelPointCol, std::vector<int16_t>(8, 0));
  EXPECT_EQ(last->duelPointZ, std::vector<int16_t>(8, 0));
  EXPECT_FALSE(last->loadWarnings.empty());
}

TEST(StageTables, ObjectDataAndFieldType) {
  std::string bytes = Lines({"#HEIGHTSTART#"});
  for (int r = 0; r < 32; ++r) bytes += Lines({",0,0,0,"});
  bytes += Lines({"#HEIGHTEND#", "#OUTSIDELEFTSTART#", ",2,", "#OUTSIDELEFTEND#", "#OBJECTDATASTART#",
                  ",10001,10001,10001,10001,10001,14,10,3,2,3,8,", ",0,0,0,0,0,-1,0,0,0,0,0,", "#OBJECTDATAEND#",
                  "#FIELDTYPESTART#", ",101,4,ff,FF,", ",0,0,0,0,", "#FIELDTYPEEND#"});
  auto stage = LoadBytes(bytes);
  // Values are hexadecimal and kept to 16 bits, so 10001 reads as 1.
  EXPECT_EQ(stage->objectData1, (std::vector<int16_t>{1, 0}));
  EXPECT_EQ(stage->objectData5, (std::vector<int16_t>{1, 0}));
  // Worked: with outsideLeft 2, column 0x14 gives (20 - 2) * 16 = 288 and column -1 gives -48. Row
  // 0x10 of 32 gives 406 - (31 - 16) * 4 = 346.
  EXPECT_EQ(stage->objectX, (std::vector<double>{288, -48}));
  EXPECT_EQ(stage->objectY[0], 346);
  EXPECT_EQ(stage->objectY[1], 406 - 31 * 4.0);
  // Units: z times 2, width times 16, depth times 4 and height times 2, so 3, 2, 3 and 8 become 6,
  // 32, 12 and 16.
  EXPECT_EQ(stage->objectZ[0], 6);
  EXPECT_EQ(stage->objectWidth[0], 32);
  EXPECT_EQ(stage->objectDepth[0], 12);
  EXPECT_EQ(stage->objectHeight[0], 16);
  // 0x101 reads as 1, and both ff and FF switch their flags on, so hex case does not matter.
  EXPECT_EQ(stage->fieldType, 1);
  EXPECT_EQ(stage->fieldType2, 4);
  EXPECT_EQ(stage->bossMusicOn, 1);
  EXPECT_EQ(stage->townspeopleOn, 1);
  // A colour scheme the game does not have is not handed on.
  auto odd =
      LoadBytes(Lines({"#HEIGHTSTART#", ",0,", "#HEIGHTEND#", "#FIELDTYPESTART#", ",0,a,0,0,", "#FIELDTYPEEND#"}));
  EXPECT_EQ(odd->fieldType2, 0);
  EXPECT_FALSE(odd->loadWarnings.empty());
}

// A place or size that becomes pixels stays within what the game's whole-pixel positions and 16-bit
// boxes hold: places at most 1048576 cells out, sizes and drawing offsets at most 32767 pixels; the
// section, its first such line and the value as written are named.
TEST(StageTables, PlacesAndSizesAreKeptWithinWhatTheGameHolds) {
  std::string bytes = Lines({"#HEIGHTSTART#"});
  for (int r = 0; r < 32; ++r) bytes += Lines({",0,0,0,"});
  const std::string far = "7fffffff,-80000000,7fffffff,", wide = "7fffffff,7fffffff,7fffffff,",
                    narrow = "-80000000,-80000000,-80000000,";
  bytes += Lines({"#HEIGHTEND#", "#OUTSIDELEFTSTART#", ",2,", "#OUTSIDELEFTEND#", "#OBJECTDATASTART#",
                  ",0,0,0,0,0,ffff,10,3,2,3,8,", ",0,0,0,0,0," + far + wide, ",0,0,0,0,0,0,0,0," + narrow,
                  "#OBJECTDATAEND#", "#MOVEGRAPHICSTART#", ",0,0,8,8,1,2,3,", ",0,0,8,8," + wide, ",0,0,8,8," + narrow,
                  "#MOVEGRAPHICEND#", "#MOVEOBJECTSTART#", ",0,0,0,0,0,1,1,1,", ",0,0," + far + wide,
                  ",0,0,0,0,0," + narrow, "#MOVEOBJECTEND#"});
  auto stage = LoadBytes(bytes);
  // Worked: column 7fffffff is held to 1048576, less outsideLeft 2, then times 16. Row -80000000
  // is held to -1048576, which puts it 32 + 1048576 - 1 rows from the front.
  const double farX = (1048576.0 - 2) * 16, farY = 406 - (32 + 1048576.0 - 1) * 4, farZ = 1048576.0 * 2;
  struct Case {
    const char* what;
    std::vector<double> got, expected;
  };
  const Case cases[] = {
      {"OBJECTDATA x", stage->objectX, {65533 * 16.0, farX, -32}},
      {"OBJECTDATA y", stage->objectY, {346, farY, 406 - 31 * 4.0}},
      {"OBJECTDATA z", stage->objectZ, {6, farZ, 0}},
      {"OBJECTDATA width", stage->objectWidth, {32, 2047 * 16, -32768}},
      {"OBJECTDATA depth", stage->objectDepth, {12, 8191 * 4, -32768}},
      {"OBJECTDATA height", stage->objectHeight, {16, 16383 * 2, -32768}},
      {"MOVEGRAPHIC offsets", {stage->moveGraphicX[0], stage->moveGraphicY[0], stage->moveGraphicZ[0]}, {16, 8, 6}},
      {"MOVEGRAPHIC far offsets", {stage->moveGraphicX[1], stage->moveGraphicY[1], stage->moveGraphicZ[1]},
       {2047 * 16, 8191 * 4, 16383 * 2}},
      {"MOVEGRAPHIC far back", {stage->moveGraphicX[2], stage->moveGraphicY[2], stage->moveGraphicZ[2]},
       {-32768, -32768, -32768}},
      {"MOVEOBJECT x", stage->moveObjectX, {-32, farX, -32}},
      {"MOVEOBJECT y", stage->moveObjectY, {406 - 31 * 4.0, farY, 406 - 31 * 4.0}},
      {"MOVEOBJECT width", stage->moveObjectWidth, {16, 2047 * 16, -32768}},
      {"MOVEOBJECT depth", stage->moveObjectDepth, {4, 8191 * 4, -32768}},
      {"MOVEOBJECT height", stage->moveObjectHeight, {2, 16383 * 2, -32768}},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.expected) << c.what;
  const std::string tail = ": \"7fffffff\" lies beyond what the game can hold (places up to 1048576 cells out, sizes "
                           "and offsets up to 32767 pixels); the nearest value within is used, here and in any later line";
  EXPECT_EQ(stage->loadWarnings, (std::vector<std::string>{"OBJECTDATA line 1" + tail, "MOVEGRAPHIC line 1" + tail,
                                                           "MOVEOBJECT line 1" + tail}));
}

}  // namespace placement_test
