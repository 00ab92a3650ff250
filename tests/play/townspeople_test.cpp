// Townspeople walking through the sections that have them.
#include <gtest/gtest.h>

#include "catalogue/family.h"
#include "chara/chara.h"
#include "chara/status.h"
#include "play/townspeople.h"
#include "shell/game_random.h"
#include "stage/stage.h"
#include "stage_play_fixture.h"

namespace townspeople_test {

using namespace playtest;

// Townspeople are the charas with neutralFlag set.
std::vector<Chara*> Townspeople(const CScreenStage& s) {
  std::vector<Chara*> out;
  for (Chara* c : s.charas)
    if (c->status->neutralFlag) out.push_back(c);
  return out;
}

TEST(Townspeople, TwoWalkAtATimeAndOneWhoLeavesIsReplacedTheFrameAfter) {
  Play([](StagePlay& w) {
    // The first update brings two, and the second adds none because two already walk.
    play::UpdateTownspeople(w.s);
    ASSERT_EQ(Townspeople(w.s).size(), 2u);
    play::UpdateTownspeople(w.s);
    EXPECT_EQ(Townspeople(w.s).size(), 2u);
    Chara* leaving = Townspeople(w.s)[0];
    leaving->status->name = "leaving";
    // At x -32 it is outside the view on the left, so the next update flags it as removed.
    leaving->status->screenX = -32;
    play::UpdateTownspeople(w.s);
    EXPECT_EQ(leaving->status->removed, 1);
    EXPECT_EQ(Townspeople(w.s).size(), 2u) << "flagged but still counted";
    // Only after RemoveCharas deletes it does the update have a free place to fill.
    w.s.RemoveCharas();
    play::UpdateTownspeople(w.s);
    const auto now = Townspeople(w.s);
    ASSERT_EQ(now.size(), 2u);
    // The replacement has no name, which shows that the renamed one is gone.
    for (Chara* c : now) EXPECT_EQ(c->status->name, "");
  });
}

TEST(Townspeople, ANewTownspersonEntersBesideTheViewWithItsDrawsInOrder) {
  // A flat ground of 10 rows by 60 columns, all at height 0, with 10 columns outside on the left,
  // so every row can be walked.
  stagegen::StageDesc d = Flat();
  d.heights = stagegen::Grid(10, std::vector<int>(60, 0));
  d.slopes = d.floors = d.heights;
  d.outsideLeft = 10;
  Play(d, [](StagePlay& w) {
    for (uint32_t seed = 1; seed < 40; ++seed) {
      SeedRandom(seed);
      // A neutral chara already stands, so the update makes exactly one more.
      Recorder* other = w.Add("other", 1, 100);  // one place left
      other->status->neutralFlag = 1;
      play::UpdateTownspeople(w.s);
      ASSERT_EQ(w.s.charas.size(), 2u);
      const Status& st = *w.s.charas[1]->status;
      // Picture row, row, side, facing, speed: every row of the flat stage can be walked.
      SeedRandom(seed);
      Random();
      const int32_t row = Random() * 10 / 32768;
      const bool left = Random() * 2 / 32768 == 0;
      const bool right = Random() * 2 / 32768 == 1;
      const double speed = Random() * 2 / 32768.0 + 0.5;
      // Worked: a row draw of 16384 gives row 5 and y = 410 - 5 * 4 = 390; row 9 gives 406.
      EXPECT_EQ(st.y, 410 - (10 - row) * 4) << seed;
      EXPECT_EQ(st.x, left ? -32 : 640) << seed;
      EXPECT_EQ(st.facing, right ? 1 : 0) << seed;
      EXPECT_EQ(st.moveX, right ? speed : -speed) << seed;
      // The speed draw runs from 0 to 32767, so the speed runs from 0.5 to just under 2.5.
      EXPECT_GE(speed, 0.5);
      EXPECT_LT(speed, 2.5);
      EXPECT_EQ(st.movestate, 1);
      EXPECT_EQ(st.talkFlag, 1);
      for (Chara* c : w.s.charas) c->status->removed = 1;
      w.s.RemoveCharas();
    }
  });
}

TEST(Townspeople, BesideTheViewTheyStandOnTheHighestPlatformUnderThem) {
  stagegen::StageDesc d = Flat();
  d.heights = stagegen::Grid(10, std::vector<int>(60, 0));
  d.slopes = d.floors = d.heights;
  d.outsideLeft = 10;
  // A platform spans the cells under rows 4 and 5 at x = -32; the other rows have none.
  d.air = {{7, 4, 20, {{3, 3, 3, 3}, {3, 3, 3, 3}}, {{0, 0, 0, 0}, {0, 0, 0, 0}}, {{0, 0, 0, 0}, {0, 0, 0, 0}}}};
  Play(d, [](StagePlay& w) {
    Status st;
    st.boxCentre = 16;
    for (int32_t row : {2, 4, 5, 6}) {
      SeedRandom(3);  // a first draw below 16384: the left side
      play::PlaceBesideView(w.s, st, row);
      EXPECT_EQ(st.x, -32);
      EXPECT_EQ(st.areaXLA, 7);
      EXPECT_EQ(st.areaXMA, 8);
      EXPECT_EQ(st.areaXRA, 10);
      // Rows 4 and 5 stand on the platform at 2 * (3 + 20) = 46; rows without it get -512.
      const double z = row == 4 || row == 5 ? 2 * (3 + 20) : -512;
      EXPECT_EQ(st.z, z) << row;
      EXPECT_EQ(st.topographyZ, z) << row;
    }
  });
}

TEST(Townspeople, OnlyRowsWithoutWallsOrOpenWaterAreWalked) {
  stagegen::StageDesc d = Flat();
  // Water at column 20 blocks every row; row 2 is dried but walled at column 30, and row 7 is
  // dried and open, so only row 7 can be walked.
  for (int r = 0; r < 10; ++r) d.floors[size_t(r)][20] = 2;  // water across every row
  d.heights[2][30] = 256;                                     // except row 2 is walled...
  d.floors[2][20] = 0;
  d.floors[7][20] = 0;                                        // ...and row 7 is dry
  Play(d, [](StagePlay& w) {
    for (int i = 0; i < 10; ++i) {
      play::UpdateTownspeople(w.s);
      // Row 7 puts each townsperson at y = 410 - 3 * 4 = 398.
      for (Chara* c : Townspeople(w.s)) EXPECT_EQ(c->status->y, 410 - (10 - 7) * 4);
      for (Chara* c : w.s.charas) c->status->removed = 1;
      w.s.RemoveCharas();
    }
    // No row left: nobody comes, and the frame goes on.
    w.s.stage->floorGrid[7][20] = 2;
    play::UpdateTownspeople(w.s);
    EXPECT_TRUE(w.s.charas.empty());
  });
}

TEST(Townspeople, AtTheStartOfPlayTheyStandInAnAreaWithinTheView) {
  stagegen::StageDesc d = Flat();
  d.heights = stagegen::Grid(10, std::vector<int>(100, 0));
  d.slopes = d.floors = d.heights;
  // Three follower areas; with the view at the start of the stage only area 1, columns 10 to 16,
  // is in it.
  d.followerAreas = {{60, 0, 0, 66, 9}, {10, 0, 0, 16, 9}, {80, 0, 0, 86, 9}};
  Play(d, [](StagePlay& w) {
    // At the start of play townspeople are placed in an area inside the view rather than beside
    // it.
    w.s.stageStarting = 1;
    play::UpdateTownspeople(w.s);
    EXPECT_EQ(w.s.candidateAreas, std::vector<int32_t>{1});
    for (Chara* c : Townspeople(w.s)) {
      EXPECT_GE(c->status->areaXOA, 10);
      EXPECT_LE(c->status->areaXOA, 16);
    }
  });
}

TEST(Townspeople, TheFrameBringsThemOnlyWhereNoFamilyStands) {
  Play([](StagePlay& w) {
    w.s.stage->townspeopleOn = 1;
    w.s.familyBytes = {std::vector<uint8_t>(8, 0)};
    w.s.familyTexts = {std::vector<std::string>(20, "minor")};
    w.s.minorEnemiesAtOnce = 0;
    auto* f = new Family(0, {}, {}, 0, 0, {}, "", {}, 0, {}, {}, {}, {}, {}, {}, 0, {}, {}, {}, nullptr, nullptr, 0, 1);
    f->stageNo = 0;
    f->areaNo = 0;
    w.s.families.push_back(f);
    // While a family stands on the section and its members are pending, the frame brings no
    // townspeople.
    w.s.pendingMembers = {true};  // its members are out: no wave, no townspeople
    w.Frames();
    EXPECT_TRUE(Townspeople(w.s).empty());
    // Once the family is moved to another area, the same frame brings the usual two.
    f->areaNo = 1;
    w.Frames();
    EXPECT_EQ(Townspeople(w.s).size(), 2u);
  });
}

}  // namespace townspeople_test
