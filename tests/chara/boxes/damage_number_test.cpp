// The floating damage number: its digits drawn right to left from the digit picture, rising one pixel
// a frame until it expires; and the finishing-blow box that marks whoever stands in it.
#include <gtest/gtest.h>

#include "../box_fixture.h"
#include "chara/boxes/damage_chara.h"
#include "chara/boxes/finish_sphere.h"
#include "chara/status.h"
#include "platform/raster_fixtures.h"

namespace {

using raster_fixtures::Canvas;
using raster_fixtures::Format;

// Differs from every DigitColour value, so a pixel still in this colour was not drawn.
constexpr uint32_t kNumberBackground = 0x00203040;
// Each digit gets its own colour, 0x010203 times d + 1, running from 0x010203 for 0 to 0x0A141E
// for 9.
uint32_t DigitColour(int d) { return 0x00010203u * uint32_t(d + 1); }

// Digit pictures whose every cell is all digit: the mask white, the sheet in the digit's colour.
struct Digits {
  Canvas sheet{Format::Rgb32, 160, 16};
  Canvas mask{Format::Rgb32, 160, 16};
  // Cell d spans x 16d to 16d + 15 of the sheet.
  Digits() {
    mask.Fill(0x00FFFFFF);
    for (int32_t y = 0; y < 16; ++y)
      for (int32_t x = 0; x < 160; ++x) sheet.bitmap->SetPixelValue(x, y, DigitColour(x / 16));
  }
};

struct Frame {
  Canvas screen{Format::Rgb32, 640, 480};
  Frame() { screen.Fill(kNumberBackground); }
};

Status Damaged(double lastDamage, double screenX = 100) {
  Status s = boxtest::Fighter(100, 300);
  s.screenX = screenX;
  s.lastDamage = lastDamage;
  return s;
}

TEST(DamageNumber, DigitsStandRightToLeftFromTheUnits) {
  Digits digits;
  Frame frame;
  Status owner = Damaged(1234.9);
  DamageChara number(&owner, digits.sheet.dc, digits.mask.dc);
  EXPECT_EQ(number.value, 1234);
  number.Update();
  number.Draw(frame.screen.dc);
  // One Update lifts the number to 300 - 1 - 80 = 219. Cells sit 16 apart leftward from the units
  // cell at 118..133, so the thousands cell ends at 70, and x 69 and x 134 stay background.
  const int y = 300 - 1 - 80;
  EXPECT_EQ(frame.screen.At(118, y), DigitColour(4));
  EXPECT_EQ(frame.screen.At(102, y), DigitColour(3));
  EXPECT_EQ(frame.screen.At(86, y), DigitColour(2));
  EXPECT_EQ(frame.screen.At(70, y + 15), DigitColour(1));
  EXPECT_EQ(frame.screen.At(69, y), kNumberBackground);
  EXPECT_EQ(frame.screen.At(134, y), kNumberBackground);
}

TEST(DamageNumber, RisesOnePixelAFrameForThirtyTwoFrames) {
  Digits digits;
  Status owner = Damaged(7);
  DamageChara number(&owner, digits.sheet.dc, digits.mask.dc);
  for (int frameNo = 1; frameNo <= 32; ++frameNo) {
    Frame frame;
    number.Update();
    ASSERT_FALSE(number.expired) << frameNo;
    number.Draw(frame.screen.dc);
    // After frame n, the 16-row cell starts at 300 - n - 80, one pixel higher each frame.
    const int top = 300 - frameNo - 80;
    EXPECT_EQ(frame.screen.At(118, top), DigitColour(7)) << frameNo;
    EXPECT_EQ(frame.screen.At(118, top - 1), kNumberBackground) << frameNo;
    EXPECT_EQ(frame.screen.At(118, top + 16), kNumberBackground) << frameNo;
  }
  // The 33rd Update expires the number. Draw then paints nothing, leaving the screen equal to a
  // fresh one.
  number.Update();
  EXPECT_TRUE(number.expired);
  Frame frame;
  number.Draw(frame.screen.dc);
  EXPECT_EQ(frame.screen.Values(), Frame().screen.Values());
}

TEST(DamageNumber, ZeroIsOneDigitAndCellsClipAtTheEdge) {
  Digits digits;
  {
    Frame frame;
    // 0.5 truncates to 0, which is shown as a single units digit with no tens cell at 102.
    Status owner = Damaged(0.5);
    DamageChara number(&owner, digits.sheet.dc, digits.mask.dc);
    number.Update();
    number.Draw(frame.screen.dc);
    EXPECT_EQ(frame.screen.At(118, 219), DigitColour(0));
    EXPECT_EQ(frame.screen.At(102, 219), kNumberBackground);
  }
  {
    Frame frame;
    Status owner = Damaged(12, -20);  // units at x -2, tens wholly off the left edge
    DamageChara number(&owner, digits.sheet.dc, digits.mask.dc);
    number.Update();
    number.Draw(frame.screen.dc);
    // The units cell is drawn at screenX + 18, here -2..13, so columns 0..13 show and the two
    // columns left of 0 are clipped.
    EXPECT_EQ(frame.screen.At(0, 219), DigitColour(2));
    EXPECT_EQ(frame.screen.At(13, 219), DigitColour(2));
    EXPECT_EQ(frame.screen.At(14, 219), kNumberBackground);
  }
}

// The owner stands at x 100. Another fighter is marked up to 63 ahead but not at 64, whatever its
// boxX. On the left it is marked at x - 61 but not at x - 62, where its right edge reaches x - 30.
// In depth it is marked at 23 but not at 24, which is 8 plus its own depth of 16.
TEST(FinishingBlowBox, MarksWhoeverStandsInIt) {
  Status owner = boxtest::Fighter(100);
  FinishSphere box(&owner);
  struct Case {
    const char* what;
    double dx, dy;
    int16_t boxX;
    bool marked;
  };
  const Case cases[] = {
      {"63 ahead", 63, 0, 0, true},
      {"64 ahead", 64, 0, 0, false},
      {"64 ahead whatever its box offset", 64, 0, 8, false},
      {"its right edge at x - 30", -30 - 32, 0, 0, false},
      {"just inside on the left", -30 - 31, 0, 0, true},
      {"deeper by 8 + its depth", 0, 8 + 16, 0, false},
      {"just less deep", 0, 8 + 15, 0, true},
  };
  for (const Case& c : cases) {
    Status other = boxtest::Fighter(100 + c.dx, 300 + c.dy, 0, -1);
    other.boxX = c.boxX;
    box.Test(&other);
    EXPECT_EQ(other.finishHit, c.marked ? 1 : 0) << c.what;
  }
  // The owner is not marked, although another fighter at the same place would be.
  box.Test(&owner);
  EXPECT_EQ(owner.finishHit, 0);

  // The box follows its owner from the frame's update on.
  owner.x = 300;
  // Update makes the box measure from the owner's new x 300, so a fighter 63 ahead of that x is
  // marked.
  box.Update();
  Status far = boxtest::Fighter(300 + 63);
  box.Test(&far);
  EXPECT_EQ(far.finishHit, 1);
}

}  // namespace
