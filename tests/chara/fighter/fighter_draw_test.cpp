// Human::Draw and Human::ApplyPalette on small fixture sheets: where the pieces land, what water cuts
// off, the shadow, the turned heads, the third coin, and the colours each fighter writes.
#include <gtest/gtest.h>

#include <cmath>

#include "../fighter_fixture.h"
#include "chara/status.h"
#include "game/game_globals.h"
#include "shell/picture_info.h"

namespace {

using P = DrawParam;
using charatest::Rgb;
using charatest::Sheet;
using charatest::Target;

// Every target pixel the draw leaves untouched has this colour, and Painted and the At checks
// compare against it.
constexpr uint32_t kDrawBackground = 0x102030;

// Each test starts with a fighter standing at y 300, z 0 and screen x 100. Its draw parameters are
// zeroed and its pictures are the body and face sheets. The five palette indices are 252 down to
// 248.
class FighterDrawTest : public testing::Test {
 protected:
  // A body sheet 1024 wide (512 half pixels) and a face sheet of 320 × 64 (two character rows).
  Sheet body{1024, 200};
  Sheet face{320, 64};
  Target target;
  charatest::TestFighter fighter;
  Status& s = *fighter.status;

  void SetUp() override {
    // These are the palette entries that ApplyPalette writes and the palette tests read, from 252
    // for index 0 down to 248.
    for (int i = 0; i < 5; ++i) g_paletteIndex[i] = uint8_t(252 - i);
    g_versus = 0;
    charatest::GivePictures(fighter, body, face);
    fighter.drawParams.fill(0);
    // The expected positions below, such as partY 300 - 48, are derived from these values.
    s.y = 300, s.z = 0, s.screenX = 100;
  }
  // Sizes, source and offset are in half pixels and are drawn doubled. Body(17, 24, ...) covers 34
  // × 48 sheet pixels and puts the piece 48 rows above y. The y offset is copied into bodyDrawY as
  // well.
  void Body(int w, int h, int sx, int sy, int dx, int dy) {
    auto& d = fighter.drawParams;
    d[P::bodyWidth] = w, d[P::bodyHeight] = h, d[P::bodySourceX] = sx, d[P::bodySourceY] = sy;
    d[P::bodyOffsetX] = dx, d[P::bodyOffsetY] = dy;
    s.bodyDrawY = int16_t(dy);
  }
  // Same as Body, for the head piece and headDrawY.
  void Head(int w, int h, int sx, int sy, int dx, int dy) {
    auto& d = fighter.drawParams;
    d[P::headWidth] = w, d[P::headHeight] = h, d[P::headSourceX] = sx, d[P::headSourceY] = sy;
    d[P::headOffsetX] = dx, d[P::headOffsetY] = dy;
    s.headDrawY = int16_t(dy);
  }
  // The rows of the target column x that are not the background, top to bottom.
  int Painted(int x, int y0, int y1) const {
    int n = 0;
    for (int y = y0; y < y1; ++y) n += target.At(x, y) != kDrawBackground;
    return n;
  }
};

// Rounding is half up on both sides of zero: -2.5 gives -2, 2.5 gives 3, and -0.51 gives -1.
TEST_F(FighterDrawTest, HalvesRoundUpAlsoBelowZero) {
  for (auto [screenX, rounded] : {std::pair{-2.5, -2.0}, std::pair{2.5, 3.0}, std::pair{-0.51, -1.0}}) {
    s.screenX = screenX;
    fighter.Draw(target.dc);
    EXPECT_EQ(fighter.roundedScreenX, rounded) << screenX;
  }
}

// The same block is filled at the left and right edges of the sheet. Facing 1 shifts the piece by
// the doubled offset -1, so partX is 98 and column 97 stays background. Facing 0 gives partX 100
// and partY 300 - 48.
TEST_F(FighterDrawTest, PiecesMirrorAboutTheBodyBox) {
  Body(17, 24, 0, 0, -1, 0);
  body.Fill(0, 0, 34, 48, 40);
  body.Fill(1024 - 34, 0, 34, 48, 40);
  s.facing = 1;
  fighter.Draw(target.dc);
  EXPECT_EQ(fighter.partX[2], 100 - 2);
  EXPECT_EQ(target.At(98, 290), Rgb(charatest::FixtureColour(40)));
  EXPECT_EQ(target.At(97, 290), kDrawBackground);
  s.facing = 0;
  fighter.Draw(target.dc);
  EXPECT_EQ(fighter.partX[2], 100);
  EXPECT_EQ(fighter.partY[2], 300 - 48);
}

// With the surface 10 above the feet, clipC is 10. Column 110 paints the 38 body rows above water
// plus 16 head rows: row 289 is the last painted and row 290 is background.
TEST_F(FighterDrawTest, WaterCutsOffTheRowsBelowItsSurface) {
  Body(17, 24, 0, 0, -1, 0);
  Head(16, 8, 0, 0, 0, 0);
  body.Fill(0, 0, 34, 48, 40);
  face.Fill(0, 0, 32, 16, 41);
  s.topographyZ = 0, s.waterDepth = 10;  // the surface 10 pixels above the feet
  fighter.Draw(target.dc);
  EXPECT_EQ(fighter.clipC, 10);
  EXPECT_EQ(fighter.clipA, 0);
  EXPECT_EQ(Painted(110, 230, 310), 48 - 10 + 16);
  EXPECT_EQ(target.At(110, 289), Rgb(charatest::FixtureColour(40)));
  EXPECT_EQ(target.At(110, 290), kDrawBackground);
  // A second body piece wholly under water is not drawn.
  auto& d = fighter.drawParams;
  // The extra piece covers 8 × 4 pixels at sheet x 200. With its bottom 4 rows cut (clipD 4), none
  // of its colour reaches rows 280 to 299 of its column.
  d[P::bodyExtraWidth] = 4, d[P::bodyExtraHeight] = 2, d[P::bodyExtraSourceX] = 100, d[P::bodyExtraOffsetX] = 20;
  body.Fill(200, 0, 8, 4, 42);
  fighter.Draw(target.dc);
  EXPECT_EQ(fighter.clipD, 4);
  for (int y = 280; y < 300; ++y) EXPECT_NE(target.At(fighter.partX[3], y), Rgb(charatest::FixtureColour(42))) << y;
}

TEST_F(FighterDrawTest, ShadowOnlyUnderAFighterAboveItsGround) {
  // The fighter draws from the larger sheet, where the shadow block sits at (178, 384). Its colour
  // is looked for at row 296, which is y 300 minus 4.
  body.Fill(89, 192, 16, 4, 43);  // the shadow at pixel (178, 384) of the doubled sheet is half of this
  Sheet big{1024, 800};
  big.Fill(178, 384, 32, 8, 43);
  charatest::GivePictures(fighter, big, face);
  const uint32_t shadow = Rgb(charatest::FixtureColour(43));
  auto shadowAt = [&](int y) { return target.At(100, y) == shadow; };
  s.fallDrawFlag = 1;
  fighter.Draw(target.dc);
  EXPECT_FALSE(shadowAt(296)) << "standing";
  s.z = 20;
  fighter.Draw(target.dc);
  EXPECT_TRUE(shadowAt(296)) << "jumping: at y - topographyZ - 4";
  // A fresh target keeps the shadow from the jumping draw out of these checks.
  Target again;
  s.holdType = 5;
  fighter.Draw(again.dc);
  EXPECT_NE(again.At(100, 296), shadow) << "held";
  s.holdType = 0, s.fallDrawFlag = 0;
  fighter.Draw(again.dc);
  EXPECT_NE(again.At(100, 296), shadow) << "over a pit";
  // Over water: every second frame, on the surface.
  s.fallDrawFlag = 1, s.waterDepth = 6, s.z = 20;
  int shown = 0;
  for (int frame = 0; frame < 4; ++frame) {
    // Each frame gets its own target. The shadow lies on the water surface at 300 - 6 - 4 = 290
    // and shows in two of the four frames.
    Target t;
    fighter.Draw(t.dc);
    shown += t.At(100, 300 - 6 - 4) == shadow;
  }
  EXPECT_EQ(shown, 2);
}

// Head source x 8 facing 1 reads x 160 + 2·8 = 176 of the turned copy. The fill there covers rows
// 48 to 63.
TEST_F(FighterDrawTest, HalfTurnedHeadFacingRightReadsTheTurnedCopyFromItsMiddle) {
  // Turned copy [1] of a face picture FW = 320 wide: facing 1 reads x = FW/2 + 2sx.
  Sheet turned{320, 64};
  turned.Fill(160 + 2 * 8, 64 - 16, 16, 16, 44);
  fighter.facePicTurned[1] = {turned.dc, turned.mask, turned.info()};
  Head(8, 8, 8, 0, 0, 0);
  fighter.headRotation = 2;
  s.facing = 1;
  fighter.Draw(target.dc);
  EXPECT_EQ(target.At(fighter.partX[0], fighter.partY[0]), Rgb(charatest::FixtureColour(44)));
}

// hitType 27 with personFlag 1 draws the extra piece a third time. Its sheet block is 8 × 8 at x
// 20.
TEST_F(FighterDrawTest, ThirdCoinStandsRightOfTheSecondWhateverTheFacing) {
  auto& d = fighter.drawParams;
  d[P::bodyExtraWidth] = 4, d[P::bodyExtraHeight] = 4, d[P::bodyExtraSourceX] = 10, d[P::bodyExtraOffsetX] = 0;
  body.Fill(20, 0, 8, 8, 45);
  s.hitType = 27, s.personFlag = 1, s.facing = 1;
  fighter.poseOffsets[5] = 0;
  fighter.Draw(target.dc);
  // Facing-0 place of D: rsx + 2 (16 - 4 - 0) = 124; the third piece 32 further right.
  EXPECT_EQ(target.At(124 + 32, 295), Rgb(charatest::FixtureColour(45)));
}

// A picture row past the face sheet (or before it) draws no head and reads nothing outside the picture.
TEST_F(FighterDrawTest, FaceRowsOutsideTheFaceSheetDrawNoHead) {
  // Rows 4 and 1000 lie past the two face rows, and -3 lies before them. Every seventh row of
  // column 110 is sampled.
  Head(16, 8, 0, 0, 0, 0);
  face.Fill(0, 0, 320, 64, 46);
  for (int row : {4, 1000, -3, 2'000'000'000}) {
    Target t;
    s.graphicIndex = row;
    fighter.Draw(t.dc);
    for (int y = 0; y < 480; y += 7) EXPECT_NE(t.At(110, y), Rgb(charatest::FixtureColour(46))) << row;
  }
}

// ---------------------------------------------------------------------------------------------------

class FighterPaletteTest : public FighterDrawTest {
 protected:
  // Reads palette entry i of the sheet's bitmap, in blue, green, red order.
  gdi::RGBQUAD Entry(const Sheet& sheet, int i) const { return sheet.bitmap->colors[size_t(i)]; }
  uint32_t EntryRgb(const Sheet& sheet, int i) const { return Rgb(Entry(sheet, i)); }
};

// Entries 252 to 249 take the fighter's colours. Entry 248 repeats 250 outside versus play, and
// the face gets the same 252.
TEST_F(FighterPaletteTest, WritesTheFightersColoursIntoTheReservedEntries) {
  fighter.ApplyPalette();
  EXPECT_EQ(EntryRgb(body, 252), 0x0A141Eu);
  EXPECT_EQ(EntryRgb(body, 251), 0x28323Cu);
  EXPECT_EQ(EntryRgb(body, 250), 0x46505Au);
  EXPECT_EQ(EntryRgb(body, 249), 0x646E78u);
  EXPECT_EQ(EntryRgb(body, 248), 0x46505Au) << "outside versus play the marker is the outline colour";
  EXPECT_EQ(EntryRgb(face, 252), 0x0A141Eu);
}

TEST_F(FighterPaletteTest, FlashesChangeOnlyThisDrawsSkin) {
  // Each case sets the attack, hit, hurtFlash and paletteFlag state and checks skin entry 251.
  // Only that entry changes, never colourB. With no flash it keeps the plain 0x28323C.
  struct Case {
    int attackType, hitType;
    bool hurt, palette;
    uint32_t skin;
  };
  for (const Case& c :
       {Case{30, 11, true, false, 0xA70000}, Case{-31, 0, false, true, 0xA70000}, Case{0, 12, true, false, 0xF3BF3F},
        Case{0, 1, true, true, 0x8300F3}, Case{0, 0, false, false, 0x28323C}}) {
    s.attackType = int16_t(c.attackType), s.hitType = int16_t(c.hitType);
    s.hurtFlash() = c.hurt, s.paletteFlag() = c.palette;
    fighter.ApplyPalette();
    EXPECT_EQ(EntryRgb(body, 251), c.skin) << c.attackType << " " << c.hitType;
    EXPECT_EQ(fighter.colourB, (std::vector<uint8_t>{40, 50, 60}));
  }
}

// Side 3 marks body entry 248, while face entry 248 keeps its fixture colour. Side 9 leaves the
// preset {1, 2, 3} as 0x030201.
TEST_F(FighterPaletteTest, VersusSidesMarkTheBodyAndNeverTheFaces) {
  g_versus = 1;
  s.side = 3;
  fighter.ApplyPalette();
  EXPECT_EQ(EntryRgb(body, 248), 0xDB2B00u);
  EXPECT_EQ(EntryRgb(face, 248), 0xFA00FAu);
  s.side = 9;
  body.bitmap->colors[248] = {1, 2, 3, 0};
  fighter.ApplyPalette();
  EXPECT_EQ(EntryRgb(body, 248), 0x030201u) << "a side above 8 leaves the marker as it was";
  g_versus = 0;
}

// A one-value row gives red 7 with green and blue 0, and an empty row gives black.
TEST_F(FighterPaletteTest, ShortColourRowsReadZeroForWhatTheyLack) {
  fighter.colourA = {7};
  fighter.colourD = {};
  fighter.ApplyPalette();
  EXPECT_EQ(EntryRgb(body, 252), 0x070000u);
  EXPECT_EQ(EntryRgb(body, 249), 0x000000u);
}

}  // namespace
