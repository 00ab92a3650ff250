// Background objects: the trap cycle and its picture frames, the attack boxes of moving objects, the
// cycling background layers, the water frames and the scenery sprites.
#include "chara/back.h"

#include <gtest/gtest.h>

#include <vector>

#include "chara/status.h"
#include "fighter_fixture.h"

namespace {

using charatest::Rgb;
using charatest::Sheet;
using charatest::Target;

constexpr uint32_t kBackTestBackground = 0x102030;

std::vector<int16_t> NoParams() { return {}; }

// A moving object or trap at (x, y, z) = (200, 300, 0), 32 wide.
Back MakeMover(const Sheet& sheet, int16_t type) {
  const gdi::HDC dc = sheet.dc, mask = sheet.mask;
  const gdi::BITMAP info = sheet.info();
  return Back(nullptr, &dc, &mask, &info, 0, type, 0, 200, 300, 0, 32, 16, 32, NoParams());
}

// A layer or scenery sprite of kind `kind`, cell (cellX, cellY, 8, 8).
Back MakeLayer(const Sheet& sheet, int16_t kind, int16_t cellX = 4, int16_t cellY = 0) {
  const gdi::HDC dc = sheet.dc, mask = sheet.mask;
  const gdi::BITMAP info = sheet.info();
  return Back(nullptr, &dc, &mask, &info, 0, cellX, cellY, 8, 8, kind, 0, 300, 0, 16, 8, 16);
}

class TrapTest : public testing::Test {
 protected:
  Sheet sheet{64, 64};
  Back trap = MakeMover(sheet, 5);
  Status& s = *trap.status;

  // The stage play answers the trap's request with the nearest person's position.
  void Answer(double x, double y, double z) { s.footX = x, s.footY = y, s.footZ = z; }
};

TEST_F(TrapTest, FiresAtTheEdgesOfItsArea) {
  struct Case {
    double x, y, z;
    bool fires;
  };
  for (const Case& c :
       {Case{200 - 16, 300 + 32, 0, true}, Case{200 - 16, 300 + 32.5, 0, false}, Case{200 - 17, 310, 0, false},
        Case{200 + 32 - 16, 300, 5, true}, Case{200 + 32 - 15, 300, 0, false}, Case{210, 299.9, 0, false},
        Case{210, 310, -0.1, false}, Case{0, 0, 0, false}}) {
    Back t = MakeMover(sheet, 5);
    t.status->footX = c.x, t.status->footY = c.y, t.status->footZ = c.z;
    t.Act();
    EXPECT_EQ(t.status->count, c.fires ? 54 : 0) << c.x << " " << c.y << " " << c.z;
    EXPECT_EQ(t.status->frameFlagD, 1);
    EXPECT_EQ(t.status->footX, 0);
  }
}

// Frame by frame as the stage play runs it: the count moves, the boxes are tested, then the trap acts.
TEST_F(TrapTest, BoxLivesForThreeTestsAndTheTrapRestsFor54Frames) {
  Answer(210, 310, 0);
  trap.Act();
  ASSERT_EQ(s.count, 54);
  std::vector<int> testedAt;
  int fired = 0;
  for (int frame = 0; frame < 60; ++frame) {
    trap.Tick();
    if (!trap.hitSpheres.empty()) testedAt.push_back(s.count);
    Answer(210, 310, 0);  // someone keeps standing in it
    trap.Act();
    fired += s.count == 54;
  }
  EXPECT_EQ(testedAt, (std::vector<int>{26, 25, 24}));
  EXPECT_EQ(fired, 1) << "fires again only once it is back at rest";
}

TEST_F(TrapTest, FramesNeverReachLeftOfTheSheet) {
  trap.drawParams[DrawParam::bodyWidth] = 8;
  struct Case {
    int base, count, sourceX, shift;
  };
  for (const Case& c : {Case{40, 50, 48, 0}, Case{40, 45, 32, 0}, Case{40, 30, 72, 32}, Case{40, 10, 32, 0},
                        Case{40, 0, 40, 0}, Case{4, 45, 4, 0}, Case{0, 10, 0, 0}}) {
    trap.poseFrame = c.base;
    trap.drawParams[DrawParam::bodySourceX] = 99;
    trap.drawParams[DrawParam::bodyOffsetY] = 0;
    s.count = c.count;
    trap.SelectPose();
    EXPECT_EQ(trap.drawParams[DrawParam::bodySourceX], c.sourceX) << c.base << " " << c.count;
    EXPECT_GE(trap.drawParams[DrawParam::bodySourceX], 0);
    EXPECT_EQ(trap.drawParams[DrawParam::bodyOffsetY], c.shift) << c.count;
  }
}

TEST(BackObjects, MovingObjectsKeepOrRenewTheirAttackBox) {
  Sheet sheet{8, 8};
  Back still = MakeMover(sheet, 2);
  still.Act();
  still.Act();
  EXPECT_EQ(still.hitSpheres.size(), 1u);
  Back warp = MakeMover(sheet, 3);
  for (int frame = 0; frame < 3; ++frame) warp.Act();
  EXPECT_EQ(warp.hitSpheres.size(), 1u);
}

TEST(BackObjects, ConstructionHalvesTheSizesAndSetsTheDrawingOrder) {
  Sheet sheet{8, 8};
  Back sprite = MakeLayer(sheet, 5);
  EXPECT_EQ(sprite.status->boxWidth, 8);
  EXPECT_EQ(sprite.status->boxDepth, 4);
  EXPECT_EQ(sprite.status->drawBehind, 1);
  EXPECT_EQ(sprite.status->shadowOff, 1);
  EXPECT_EQ(MakeLayer(sheet, -2).status->drawBehind, 0);
  Back mover = MakeMover(sheet, 1);
  EXPECT_EQ(mover.status->boxCentre, 16);
  EXPECT_EQ(mover.status->drawBehind, 1);
  EXPECT_EQ(mover.status->backType, 1);
  EXPECT_NE(mover.fillBrush, nullptr);
}

// Layer -2 shows each of its three stacked frames for 24 drawn frames; frames not drawn do not count.
TEST(BackLayers, CycleAdvancesOnlyWhenDrawn) {
  Sheet sheet{4, 6};
  sheet.Fill(0, 0, 4, 2, 10);
  sheet.Fill(0, 2, 4, 2, 11);
  sheet.Fill(0, 4, 4, 2, 12);
  Back layer = MakeLayer(sheet, -2);
  std::vector<int> shown;
  for (int frame = 0; frame < 72 + 24; ++frame) {
    if (frame == 10) layer.Tick();  // a frame without drawing changes nothing
    Target t;
    layer.Draw(t.dc);
    const uint32_t c = t.At(0, 399);
    shown.push_back(c == Rgb(charatest::FixtureColour(10)) ? 0 : c == Rgb(charatest::FixtureColour(11)) ? 1 : 2);
  }
  std::vector<int> expected;
  for (int count = 1; count <= 72 + 24; ++count) expected.push_back((count % 72) / 24);
  EXPECT_EQ(shown, expected);
}

TEST(BackLayers, WaterFramesFollowTheFlowSpeedAndPhase) {
  Sheet sheet{4, 6};
  Back water = MakeLayer(sheet, -3);
  struct Case {
    int speed, phase, frame;
  };
  for (const Case& c : {Case{4, 3, 0}, Case{4, 7, 1}, Case{4, 8, 2}, Case{0, 21, 0}, Case{0, 22, 1}, Case{0, 44, 2},
                        Case{2, 16, 2}, Case{7, 60, 0}}) {
    water.SetWaterFlow(c.speed, c.phase, 2);
    Target t;
    water.Draw(t.dc);
    EXPECT_EQ(water.waterFrame, c.frame) << c.speed << " " << c.phase;
  }
}

TEST(BackLayers, SpritesDrawMaskedAndTheFarLayerMovesAtAnEighth) {
  Sheet sheet{64, 16};
  sheet.Fill(8, 0, 16, 16, 20);
  sheet.Fill(8 + 12, 0, 1, 16, 21);  // source x 2 cellX + 12
  Back far = MakeLayer(sheet, 2);
  far.status->screenX = -100;
  Target t;
  far.Draw(t.dc);
  EXPECT_EQ(far.drawX, -12);
  EXPECT_EQ(t.At(0, 300 - 16 - 2), Rgb(charatest::FixtureColour(21)));
  EXPECT_EQ(t.At(3, 300 - 16 - 2), Rgb(charatest::FixtureColour(20)));
  EXPECT_EQ(t.At(4, 300 - 16 - 2), kBackTestBackground);
  EXPECT_EQ(t.At(4, 10), kBackTestBackground) << "sprites do not fill the screen";
  Back hidden = MakeLayer(sheet, 3);
  hidden.status->screenX = 10;
  Target none;
  hidden.Draw(none.dc);
  EXPECT_EQ(none.At(12, 300 - 16 - 2), kBackTestBackground);
}

// A scenery cell that the stage file places partly outside its picture shows only what the picture holds.
TEST(BackLayers, CellsOutsideThePictureDrawOnlyWhatItHolds) {
  Sheet sheet{16, 16};
  sheet.Fill(0, 0, 16, 16, 22);
  Back odd = MakeLayer(sheet, 0, 6, 6);  // doubled: (12, 12) to (28, 28) of a 16 x 16 picture
  odd.status->screenX = 100;
  Target t;
  odd.Draw(t.dc);
  const int top = 300 - 16 - 2;
  EXPECT_EQ(t.At(100, top), Rgb(charatest::FixtureColour(22)));
  EXPECT_EQ(t.At(103, top + 3), Rgb(charatest::FixtureColour(22)));
  EXPECT_EQ(t.At(104, top), kBackTestBackground);
  EXPECT_EQ(t.At(100, top + 4), kBackTestBackground);
}

TEST(BackLayers, BackgroundFillsTheScreenBeforeItsPicture) {
  Sheet sheet{8, 10};
  sheet.Fill(0, 0, 8, 10, 23);
  Back layer = MakeLayer(sheet, -1);
  layer.status->screenX = -3;
  Target t;
  layer.Draw(t.dc);
  EXPECT_EQ(t.At(639, 479), 0x050505u);
  EXPECT_EQ(t.At(0, 390), Rgb(charatest::FixtureColour(23)));
  EXPECT_EQ(t.At(5, 395), 0x050505u) << "8 wide, 3 cut on the left";
  EXPECT_EQ(t.At(0, 389), 0x050505u) << "bottom edge on row 400";
}

TEST(BackLayers, BackgroundIsItsFillWhereverItsPictureIsNot) {
  // A 700 x 30 picture (a stacked layer: three frames of 10 rows), each pixel its own index.
  Sheet sheet{700, 30};
  for (int32_t y = 0; y < 30; ++y)
    for (int32_t x = 0; x < 700; ++x) sheet.Fill(x, y, 1, 1, uint8_t((x * 7 + y * 13) % 250));
  struct Case {
    int16_t kind;
    double screenX;
  } cases[] = {{-1, 0}, {-1, -3}, {-1, -690}, {-1, -700}, {-1, -900}, {-1, 5}, {-1, 639}, {-1, 640}, {-1, 2000},
               {-2, 0}, {-2, -65}, {-2, 100}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " at " << c.screenX);
    Back layer = MakeLayer(sheet, c.kind);
    layer.status->screenX = c.screenX;
    Target t;
    layer.Draw(t.dc);
    // The frame drawn: the first one (a stacked layer's count starts at 0 and steps to 1 on its first draw,
    // still frame 0).
    const int32_t rows = c.kind == -1 ? 30 : 10, top = 400 - rows, shift = int32_t(c.screenX);
    int wrong = 0;
    for (int32_t y = 0; y < 480 && wrong < 5; ++y)
      for (int32_t x = 0; x < 640 && wrong < 5; ++x) {
        const int32_t sx = x - shift, sy = y - top;
        const bool picture = sx >= 0 && sx < 700 && sy >= 0 && sy < rows;
        const uint32_t expected = picture ? Rgb(charatest::FixtureColour((sx * 7 + sy * 13) % 250)) : 0x050505u;
        if (t.At(x, y) != expected) {
          ADD_FAILURE() << "pixel " << x << "," << y;
          ++wrong;
        }
      }
  }
}

}  // namespace
