// Townspeople: their walking and talking cycles, their two picture sets, water and palette.
#include "chara/background/neutral_human.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../fighter_fixture.h"
#include "chara/status.h"
#include "shell/picture_info.h"

namespace {

using charatest::Rgb;
using charatest::Sheet;
using charatest::Target;
using P = DrawParam;

// Each person is built from three sheets: face, extra and body. The face sheet also fills the
// three later picture slots, so only these three sheets matter to the draws checked here.
class NeutralHumanTest : public testing::Test {
 protected:
  Sheet face{320, 32};
  Sheet extra{128, 96};
  Sheet body{1024, 2600};
  std::unique_ptr<NeutralHuman> person;

  void SetUp() override {
    // Slots 252 down to 248 are where recolouring writes.
    // OtherPictureSetsDrawNothingButStillRecolour reads back slots 252 and 248.
    for (int i = 0; i < 5; ++i) g_paletteIndex[i] = uint8_t(252 - i);
    person = Make(0, 0);
  }
  // rowNo picks the picture set (0, 1 or 2 below) and graphicIndex the head row, as
  // HeadRowsOutsideThePictureDrawNoHead uses it. Every person stands at (100, 300, 0) with person
  // number 3.
  std::unique_ptr<NeutralHuman> Make(int rowNo, int graphicIndex) {
    const gdi::HDC faceDC = face.dc, faceMask = face.mask, extraDC = extra.dc, extraMask = extra.mask;
    const gdi::HDC bodyDC = body.dc, bodyMask = body.mask;
    const gdi::BITMAP faceInfo = face.info(), extraInfo = extra.info(), bodyInfo = body.info();
    return std::make_unique<NeutralHuman>(
        nullptr, &faceDC, &faceMask, &extraDC, &extraMask, &bodyDC, &bodyMask, &faceInfo, &extraInfo, &bodyInfo,
        &faceDC, &faceMask, &faceInfo, &faceDC, &faceMask, &faceInfo, &faceDC, &faceMask, &faceInfo,
        std::string("town"), graphicIndex, rowNo, 3, 100.0, 300.0, 0.0, 0.0, std::vector<uint8_t>{1, 2, 3},
        std::vector<uint8_t>{4, 5, 6}, std::vector<uint8_t>{7, 8, 9}, std::vector<uint8_t>{10, 11, 12}, int16_t(0));
  }
  // One frame as the stage play runs it.
  int Frame(NeutralHuman& p) {
    // Tick, then Act, then SelectPose is the order the stage play uses; the body source row comes
    // out of SelectPose.
    p.Tick();
    p.Act();
    p.SelectPose();
    return p.drawParams[P::bodySourceY];
  }
};

TEST_F(NeutralHumanTest, ConstructionMakesATalkingNeutralPerson) {
  const Status& s = *person->status;
  EXPECT_EQ(s.boxWidth, 16);
  EXPECT_EQ(s.boxHeight, 32);
  EXPECT_EQ(s.neutralFlag, 1);
  EXPECT_EQ(s.talkFlag, 1);
  EXPECT_EQ(s.name, "town");
  EXPECT_EQ(s.personNo, 3);
  EXPECT_EQ(person->colourD, (std::vector<uint8_t>{10, 11, 12}));
}

// In set 0 each walking picture is held for 8 frames. The rows 576, 948, 576 and 969 give a
// 32-frame cycle, so 64 frames show it twice.
TEST_F(NeutralHumanTest, WalkingCyclesStandStepStandStep) {
  person->status->movestate = 1;
  std::vector<int> rows;
  for (int frame = 0; frame < 64; ++frame) rows.push_back(Frame(*person));
  std::vector<int> expected;
  for (int k = 0; k < 2; ++k)
    for (int row : {576, 948, 576, 969})
      for (int i = 0; i < 8; ++i) expected.push_back(row);
  EXPECT_EQ(rows, expected);
  // Picture set 1 has no step pictures: it keeps standing.
  auto other = Make(1, 0);
  other->status->movestate = 1;
  for (int frame = 0; frame < 32; ++frame) EXPECT_EQ(Frame(*other), 0) << frame;
}

// Gesture 14 starting at count 3 shows row 935 for two frames, then holds 1230. The count settles
// at 0 instead of starting over.
TEST_F(NeutralHumanTest, GesturesDoNotRestartAndTheWaveEndsOnItsLastPicture) {
  Status& s = *person->status;
  s.movestate = 14, s.count = 3;
  std::vector<int> poses;
  for (int frame = 0; frame < 5; ++frame) poses.push_back(Frame(*person));
  EXPECT_EQ(poses, (std::vector<int>{935, 935, 1230, 1230, 1230}));
  EXPECT_EQ(s.count, 0);
}

// A water depth of 10 cuts 10 rows from the body (clipC) and none from the head.
TEST_F(NeutralHumanTest, WaterCutsTheBodyNotTheHead) {
  Status& s = *person->status;
  s.waterDepth = 10;
  person->SelectPose();  // pose 0 of set 0: body 21 high, head offset 1
  Target t;
  person->Draw(t.dc);
  EXPECT_EQ(person->clipC, 10);
  EXPECT_EQ(person->clipA, 0);
  EXPECT_EQ(person->extraClipB, 0);
}

// Halves round up: -0.5 gives 0, -0.51 gives -1 and 2.5 gives 3.
TEST_F(NeutralHumanTest, RoundsHalvesUp) {
  for (auto [screenX, rounded] : {std::pair{-0.5, 0.0}, std::pair{-0.51, -1.0}, std::pair{2.5, 3.0}}) {
    person->status->screenX = screenX;
    Target t;
    person->Draw(t.dc);
    EXPECT_EQ(person->roundedScreenX, rounded) << screenX;
  }
}

// Set 2 leaves column 110 at the target's background even with a filled body sheet. Its palettes
// are still rewritten from the colour lists.
TEST_F(NeutralHumanTest, OtherPictureSetsDrawNothingButStillRecolour) {
  auto other = Make(2, 0);
  other->SetPose(0);
  body.Fill(0, 0, 1024, 2600, 30);
  Target t;
  other->Draw(t.dc);
  for (int y = 0; y < 480; y += 5) EXPECT_EQ(t.At(110, y), 0x102030u);
  EXPECT_EQ(Rgb(body.bitmap->colors[252]), 0x010203u);
  EXPECT_EQ(Rgb(body.bitmap->colors[248]), 0x070809u) << "the marker takes the outline colour";
  EXPECT_EQ(Rgb(face.bitmap->colors[248]), 0x070809u);
}

// Rows 4, -1 and 100000000 all fall outside the extra sheet, so its colour 31 must never appear.
TEST_F(NeutralHumanTest, HeadRowsOutsideThePictureDrawNoHead) {
  extra.Fill(0, 0, 128, 96, 31);
  for (int row : {4, -1, 100000000}) {
    auto p = Make(0, row);
    p->status->movestate = 0;
    p->SelectPose();
    Target t;
    p->Draw(t.dc);
    for (int y = 0; y < 480; y += 3) EXPECT_NE(t.At(110, y), Rgb(charatest::FixtureColour(31))) << row;
  }
}

}  // namespace
