// The stage's region boxes: exits and shop doors, warps, and fall-out holes.
#include <gtest/gtest.h>

#include "game/game_globals.h"
#include "slot_sound.h"
#include "stage/stage_cells.h"
#include "stage_fixture.h"

namespace regions_test {

using namespace stagetest;

constexpr int kRows = 10;
// The exit box of the line ",10,3,0,12,5,8,2,1,0,1,": columns 16..18, rows 3..5, 0..16 pixels.
constexpr double kXL = 256, kXR = 304, kYB = 410 - (kRows - 3 + 1) * 4.0, kYF = 410 - (kRows - 5) * 4.0;

// A fighter whose cell fields are those its position gives.
Status Fighter(double x, double y, double z = 0) {
  Status s = Person(x, y, z);
  s.areaXLA = int(x / 16);
  s.areaXMA = int((x + 16) / 16);
  s.areaXRA = int((x + 31.9999) / 16);
  s.areaXOA = s.areaXMA;
  s.areaYA = 9 - int((406 - y) / 4);
  return s;
}

struct Axes {
  int x = 0, y = 0;
};

TEST(AreaChange, ADoorNeedsThePushOnlyToEnter) {
  std::string bytes = Lines({"#HEIGHTSTART#"});
  for (int r = 0; r < kRows; ++r) bytes += Lines({",0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,"});
  bytes += Lines({"#HEIGHTEND#", "#AREACHANGESTART#", ",10,3,0,12,5,8,2,1,0,1,", "#AREACHANGEEND#"});
  auto stage = LoadBytes(bytes);
  ASSERT_EQ(stage->changeCol1.size(), 1u);
  EXPECT_EQ(stage->changeCol1[0], 16);
  EXPECT_EQ(stage->changeZ2[0], 8);
  EXPECT_EQ(stage->changeKind[0], 1);

  Status s = Fighter(kXL - 32, RowY(4, kRows));  // the right edge on the box's left edge
  stage->CheckAreaChange(s, Held(0, 0));
  EXPECT_EQ(s.areaChanged, 0);
  stage->CheckAreaChange(s, Held(1, 0));
  EXPECT_EQ(s.areaChanged, 1);
  EXPECT_EQ(s.destination, (std::array<int32_t, 3>{2, 1, 0}));
  EXPECT_EQ(s.areaEntryFlag, 1);
  // Staying against the door: no direction needed, still hidden.
  s.areaChanged = 0;
  s.destination = {-1, -1, -1};
  stage->CheckAreaChange(s, Held(0, 0));
  EXPECT_EQ(s.areaChanged, 1);
  EXPECT_EQ(s.areaEntryFlag, 1);
  // Stepping away shows it again.
  Status away = s;
  away.x -= 4;
  stage->CheckAreaChange(away, Held(0, 0));
  EXPECT_EQ(away.areaChanged, 0);
  EXPECT_EQ(away.areaEntryFlag, 0);
  // Above the box's heights: no match.
  Status high = Fighter(kXL - 32, RowY(4, kRows), 17);
  stage->CheckAreaChange(high, Held(1, 0));
  EXPECT_EQ(high.areaChanged, 0);
}

TEST(AreaChange, BoxKindsAndEdges) {
  auto desc = FlatStage(40, kRows);
  desc.areaChanges = {{{16, 3, 0, 18, 5, 8}, 2, 1, 0, 0},   // walk-in
                      {{16, 3, 0, 18, 5, 8}, 3, 0, 1, 1}};  // door
  auto walkIn = desc;
  walkIn.areaChanges.resize(1);
  auto door = desc;
  door.areaChanges.erase(door.areaChanges.begin());
  auto walkStage = Load(walkIn), doorStage = Load(door);
  struct Case {
    const char* what;
    Stage* stage;
    double x, y;
    Axes held;
    bool staying, match;
  } cases[] = {
      {"inside", walkStage.get(), 260, RowY(4, kRows), {}, false, true},
      {"straddling the left column", walkStage.get(), 250, RowY(4, kRows), {}, false, false},
      {"back edge, pushing", doorStage.get(), 260, kYB, {0, 1}, false, true},
      {"back edge, a tenth behind", doorStage.get(), 260, kYB - 0.1, {0, 1}, false, true},
      {"back edge, further behind", doorStage.get(), 260, kYB - 0.2, {0, 1}, false, false},
      {"back edge, pushing away", doorStage.get(), 260, kYB, {0, -1}, false, false},
      {"front edge, pushing", doorStage.get(), 260, kYF, {0, -1}, false, true},
      {"front edge, a tenth in front", doorStage.get(), 260, kYF + 0.1, {0, -1}, false, true},
      {"inside the rows, away from the edges", doorStage.get(), 260, 384, {0, 1}, false, false},
      {"back edge, body straddling a column", doorStage.get(), 250, kYB, {0, 1}, false, false},
      {"back edge, straddling but staying", doorStage.get(), 250, kYB, {}, true, true},
      {"right edge, pushing left", doorStage.get(), kXR - 8, RowY(4, kRows), {-1, 0}, false, true},
  };
  for (const Case& c : cases) {
    Status s = Fighter(c.x, c.y);
    s.areaEntryFlag = c.staying ? 1 : 0;
    c.stage->CheckAreaChange(s, Held(c.held.x, c.held.y));
    EXPECT_EQ(s.areaChanged, c.match ? 1 : 0) << c.what;
  }
}

TEST(AreaChange, ShopsAndExitsTogether) {
  auto desc = FlatStage(40, kRows, 4);                      // box columns 16..18: x 192 to 240
  desc.areaChanges = {{{16, 3, 0, 18, 5, 8}, 2, 1, 5, 0}};  // walk-in exit
  stagegen::Shop side{{16, 3, 0, 18, 5, 8}, 3, 7, 2, {}};
  side.points = {{{1, 1, 1}, {2, 2, 2}, {2, 6, 5}, {4, 4, 4}}};
  stagegen::Shop depth{{16, 3, 0, 18, 5, 8}, 5, 9, 1, {}};
  desc.shops = {side, depth};
  auto stage = Load(desc);
  EXPECT_EQ(stage->shopPointCol, (Stage::Grid{{1, 2, 2, 4}, {0, 0, 0, 0}}));

  // Inside the exit and pressing the side door from the right: the exit's stage and area, the shop's
  // line and values. The depth door ignores the side edge.
  Status s = Person(220, RowY(4, kRows));
  s.areaXLA = 17, s.areaXMA = 18, s.areaXRA = 18, s.areaYA = 4;
  Status carried;
  s.takeStatus = &carried;
  stage->CheckAreaChange(s, Held(-1, 0));
  EXPECT_EQ(s.areaChanged, 1);
  EXPECT_EQ(s.destination, (std::array<int32_t, 3>{2, 1, 0}));
  EXPECT_EQ(s.shopValues, (std::array<int16_t, 2>{3, 7}));
  EXPECT_EQ(carried.areaEntryFlag, 1);  // hidden with its carrier
  // Stepped out next frame: both are shown again.
  s.areaXLA = s.areaXMA = s.areaXRA = 30;
  s.x = 400;
  s.destination = {-1, -1, -1};
  s.shopValues = {-1, -1};
  stage->CheckAreaChange(s, Held(0, 0));
  EXPECT_EQ(s.areaChanged, 0);
  EXPECT_EQ(s.areaEntryFlag, 0);
  EXPECT_EQ(carried.areaEntryFlag, 0);

  // The depth door from its front edge, by the centre column alone; the side door ignores depth edges.
  Status front = Person(100, kYF);
  front.areaXLA = 15, front.areaXMA = 17, front.areaXRA = 17, front.areaYA = 5;
  stage->CheckAreaChange(front, Held(0, -1));
  EXPECT_EQ(front.destination, (std::array<int32_t, 3>{-1, -1, 1}));
  EXPECT_EQ(front.shopValues, (std::array<int16_t, 2>{5, 9}));

  // Party slot 3 at line 0: values 16 to 18 of the line; column 2 left of outsideLeft 4.
  Status member;
  member.side = 3;
  stage->PlaceAtShopPoint(member, 0);
  EXPECT_EQ(member.x, -32.0 - 0.0001);
  EXPECT_EQ(member.y, RowY(6, kRows));
  EXPECT_EQ(member.z, 10);
  EXPECT_EQ(member.topographyZ, 10);
  EXPECT_EQ(member.areaXRA, 2);
  EXPECT_EQ(member.prevAreaYA, 6);
  // A slot or a line the table lacks places nobody.
  Status stranger = Person(5, 300);
  stranger.side = 5;
  stage->PlaceAtShopPoint(stranger, 0);
  EXPECT_EQ(stranger.x, 5);
  stage->PlaceAtShopPoint(member, 2);
  EXPECT_EQ(member.x, -32.0 - 0.0001);

  // No boxes at all: nothing matches and the hiding ends.
  auto empty = Load(FlatStage(40, kRows));
  Status hidden = Fighter(100, RowY(4, kRows));
  hidden.areaEntryFlag = 1;
  empty->CheckAreaChange(hidden, Held());
  EXPECT_EQ(hidden.areaChanged, 0);
  EXPECT_EQ(hidden.areaEntryFlag, 0);
}

TEST(Warp, BoxesEdgesAndTheLastMatch) {
  auto desc = FlatStage(40, kRows, 2);
  desc.warps = {{{10, 3, 0, 12, 5, 8}, 0, {20, 7, 3}},   // box
                {{10, 3, 0, 12, 5, 8}, 0, {1, 8, 0}},    // the same box: the later row wins
                {{20, 2, 0, 20, 4, 8}, 0, {2, 2, 0}},    // one column wide: no body fits
                {{24, 3, 0, 26, 5, 8}, 2, {30, 3, 0}},   // side edges
                {{30, 3, 0, 32, 5, 8}, 1, {30, 3, 0}},   // depth edges
                {{34, 3, 0, 36, 5, 8}, 7, {30, 3, 0}}};  // an unknown kind never triggers
  auto stage = Load(desc);
  const double xl = (24 - 2) * 16.0, yb = 410 - (kRows - 3 + 1) * 4.0, yf = 410 - (kRows - 5) * 4.0;
  struct Case {
    const char* what;
    double x, y;
    int left, centre, right;
    Axes held;
    bool warps;
  } cases[] = {
      {"in the box", 0, RowY(4, kRows), 10, 11, 11, {}, true},
      {"straddling", 0, RowY(4, kRows), 9, 10, 10, {}, false},
      {"narrow box", 0, RowY(3, kRows), 20, 20, 21, {}, false},
      {"side edge, pushing in", xl - 32, RowY(4, kRows), 0, 0, 0, {1, 0}, true},
      {"side edge, not pushing", xl - 32, RowY(4, kRows), 0, 0, 0, {0, 0}, false},
      {"side edge, pushing away", xl - 32, RowY(4, kRows), 0, 0, 0, {-1, 0}, false},
      {"side edge, short of the mark", xl - 32.2, RowY(4, kRows), 0, 0, 0, {1, 0}, false},
      {"depth edge, behind, pushing", 0, yb - 0.1, 29, 30, 31, {0, 1}, true},
      {"depth edge, in front, pushing", 0, yf + 0.1, 29, 30, 31, {0, -1}, true},
      {"depth edge, centre outside", 0, yb, 28, 29, 30, {0, 1}, false},
      {"unknown kind", 0, RowY(4, kRows), 34, 35, 35, {}, false},
  };
  for (const Case& c : cases) {
    Status s = Person(c.x, c.y);
    s.areaXLA = c.left, s.areaXMA = c.centre, s.areaXRA = c.right;
    s.areaYA = stagecell::Row(c.y, kRows);
    stage->CheckWarp(s, Held(c.held.x, c.held.y));
    EXPECT_EQ(stage->warped, c.warps ? 1 : 0) << c.what;
  }
  // The later of two matching rows, a column left of outsideLeft: x = (c - outsideLeft) x 16 + 0.0001.
  Status s = Person(0, RowY(4, kRows), 3);
  s.areaXLA = 10, s.areaXMA = 11, s.areaXRA = 11, s.areaYA = 4;
  s.moveX = 2;
  stage->CheckWarp(s, Held());
  EXPECT_EQ(s.x, -16.0 + 0.0001);
  EXPECT_EQ(s.y, RowY(8, kRows));
  EXPECT_EQ(s.z, 0);
  EXPECT_EQ(s.topographyZ, 0);
  EXPECT_EQ(s.screenX, 304.0);
  EXPECT_EQ(s.areaXRA, 1);
  EXPECT_EQ(s.prevAreaYA, 8);
  EXPECT_EQ(s.moveX, 2);
  // A weapon lying in the box stays and is marked.
  Status weapon = Person(7, RowY(4, kRows));
  weapon.kind = 11;
  weapon.areaXLA = 10, weapon.areaXRA = 11, weapon.areaYA = 4;
  stage->CheckWarp(weapon, Held());
  EXPECT_EQ(stage->warped, 1);
  EXPECT_EQ(weapon.x, 7);
  EXPECT_EQ(weapon.warpFlag, 1);
  // Without WARP lines nothing warps.
  auto none = Load(FlatStage(40, kRows));
  none->warped = 1;
  none->CheckWarp(s, Held());
  EXPECT_EQ(none->warped, 0);
}

TEST(FallOut, HolesTakeCharactersOffByWhoTheyAreAndWhatIsPlayed) {
  auto desc = FlatStage(40, kRows);
  desc.deleteAreas = {{10, 3, 0, 14, 5, 8}, {10, 3, 0, 14, 5, 8}};  // two overlapping holes, up to 16 px
  auto stage = Load(desc);
  auto inHole = [](double z, int kind, int side) {
    Status s = Person(170, RowY(4, kRows), z);
    s.kind = int16_t(kind);
    s.side = int16_t(side);
    s.areaXLA = 10, s.areaXRA = 12, s.areaYA = 4;
    return s;
  };
  struct Case {
    const char* what;
    double z;
    int kind, side;
    uint8_t versus, host, judge;
    int removed, fallen, outOfPlay, reenter, carriedRemoved, carriedFallen, sounds;
  } cases[] = {
      // Each hole sounds the fall again, but a story enemy, once taken off, falls no more.
      {"above the hole", 20, 1, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      {"story enemy", 8, 1, -1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 1},
      {"object, two holes", 8, 3, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 2},
      {"party fighter", 8, 1, 2, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0},
      {"versus, drops back in", 8, 1, 2, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0},
      {"versus, hosted", 8, 1, -2, 1, 1, 0, 1, 0, 1, 0, 1, 0, 2},
      {"versus, judge on", 8, 1, 3, 1, 0, 1, 0, 0, 1, 0, 1, 0, 0},
      {"no kind", 8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SlotSound out(34);
    g_versus = c.versus, g_host = c.host, g_duelEnemyAttackJudge = c.judge;
    Status carried;
    carried.kind = 4;
    Status s = inHole(c.z, c.kind, c.side);
    s.takeStatus = &carried;
    stage->CheckDeleteArea(s);
    EXPECT_EQ(s.fallDrawFlag, 0) << c.what;
    EXPECT_EQ(s.removed, c.removed) << c.what;
    EXPECT_EQ(s.fallen, c.fallen) << c.what;
    EXPECT_EQ(s.outOfPlay, c.outOfPlay) << c.what;
    EXPECT_EQ(s.deleteAreaFlag, c.reenter) << c.what;
    EXPECT_EQ(carried.removed, c.carriedRemoved) << c.what;
    EXPECT_EQ(carried.fallen, c.carriedFallen) << c.what;
    EXPECT_EQ(out.Playing(), c.sounds) << c.what;
  }
  g_versus = g_host = g_duelEnemyAttackJudge = 0;
  // Away from the holes the shadow is drawn.
  Status away = inHole(8, 1, 1);
  away.areaXLA = 20, away.areaXRA = 22;
  stage->CheckDeleteArea(away);
  EXPECT_EQ(away.fallDrawFlag, 1);
  EXPECT_EQ(away.fallen, 0);
}

}  // namespace regions_test
