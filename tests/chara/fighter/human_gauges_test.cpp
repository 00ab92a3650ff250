// The stamina and spirit bars in the HUD strip and the body-box outline, probed on the test world's
// 640 x 480 frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chara/human.h"
#include "chara/status.h"
#include "support/test_world.h"

namespace {

using testworld::kFrameFill;
using testworld::kGauge1;
using testworld::kGauge2;

// Reads one pixel of the frame through the device context's bitmap.
gdi::COLORREF At(gdi::HDC dc, int32_t x, int32_t y) { return dc->bitmap->PixelColor(x, y); }

// Counts every pixel of the 640 x 480 frame that differs from the fill colour, so a test can prove
// nothing was drawn beyond the blocks it expects.
int64_t PixelsNotFill(gdi::HDC dc) {
  int64_t n = 0;
  for (int32_t y = 0; y < 480; ++y)
    for (int32_t x = 0; x < 640; ++x) n += At(dc, x, y) != kFrameFill ? 1 : 0;
  return n;
}

// A row of blocks 8 pixels apart from x0; the place of the next block stays empty.
struct GaugeRow {
  // `y` is the top pixel row of the blocks, `blocks` how many stand in the row, and `height` how
  // tall each one is.
  int32_t y, blocks, height;
  gdi::COLORREF colour;
};

// `hudSlot` and `stripOffset` decide where the bars go, and `x0` is the expected left edge of the
// first block; slot 2 sits 160 pixels right of slot 0, and slots 1 and 3 sit 40 pixels lower.
struct GaugeCase {
  std::string what;
  int16_t hudSlot;
  int stripOffset;
  int16_t stamina, spirit;
  int32_t x0;
  std::vector<GaugeRow> rows;
};

// The cases pin one block per 16 points, rounded up: 17 gives two blocks and 150 gives ten. Past
// 128 points the bar splits into two shorter rows, and past 256 it switches to the second picture.
TEST(Gauges, BlocksStandAtTheirPlaces) {
  const GaugeCase cases[] = {
      {"nothing", 0, 0, 0, 0, 88, {}},
      {"one stamina block", 0, 0, 1, 0, 88, {{14, 1, 12, kGauge1.staminaRow}}},
      {"16 points, one block", 0, 0, 16, 0, 88, {{14, 1, 12, kGauge1.staminaRow}}},
      {"17 points, two blocks", 0, 0, 17, 0, 88, {{14, 2, 12, kGauge1.staminaRow}}},
      {"one full row", 0, 0, 128, 0, 88, {{14, 8, 12, kGauge1.staminaRow}}},
      {"two rows", 0, 0, 129, 0, 88, {{4, 8, 10, kGauge1.staminaTwoRows}, {16, 1, 10, kGauge1.staminaTwoRows}}},
      {"second picture", 0, 0, 257, 0, 88, {{4, 8, 10, kGauge2.staminaTwoRows}, {16, 8, 10, kGauge2.staminaTwoRows}}},
      {"negative stamina", 0, 0, -40, 0, 88, {}},
      {"spirit", 2, 0, 0, 33, 248, {{28, 3, 6, kGauge1.spiritRow}}},
      {"spirit in two rows",
       2,
       -16,
       0,
       150,
       232,
       {{28, 8, 4, kGauge1.spiritTwoRows}, {34, 2, 4, kGauge1.spiritTwoRows}}},
      {"spirit from the second picture",
       0,
       0,
       0,
       300,
       88,
       {{28, 8, 4, kGauge2.spiritTwoRows}, {34, 8, 4, kGauge2.spiritTwoRows}}},
      {"lower row", 3, 20, 40, 20, 268, {{54, 3, 12, kGauge1.staminaRow}, {68, 2, 6, kGauge1.spiritRow}}},
      {"lower row, two rows",
       1,
       0,
       200,
       130,
       88,
       {{44, 8, 10, kGauge1.staminaTwoRows},
        {56, 5, 10, kGauge1.staminaTwoRows},
        {68, 8, 4, kGauge1.spiritTwoRows},
        {74, 1, 4, kGauge1.spiritTwoRows}}},
      {"no HUD slot", -1, 0, 100, 100, 0, {}},
  };
  for (const GaugeCase& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh world for each case keeps one case's drawing out of the next case's pixel count.
    testworld::TestWorld world;
    Human* fighter = world.AddFighter({});
    fighter->status->hudSlot = c.hudSlot;
    fighter->status->stamina = c.stamina;
    fighter->status->spirit = c.spirit;
    world.DrawFrame(c.stripOffset);
    int64_t area = 0;
    for (const GaugeRow& row : c.rows) {
      for (int32_t i = 0; i < row.blocks; ++i) {
        // Each block is 6 pixels wide with a 2-pixel gap, so block i spans x0 + 8i to x0 + 8i + 5.
        const int32_t x = c.x0 + 8 * i;
        EXPECT_EQ(At(world.frame, x, row.y), row.colour) << "block " << i << " at y " << row.y;
        EXPECT_EQ(At(world.frame, x + 5, row.y + row.height - 1), row.colour) << "block " << i;
        EXPECT_EQ(At(world.frame, x + 6, row.y), kFrameFill) << "gap after block " << i;
      }
      // A full row has no ninth place to check.
      if (row.blocks < 8) {
        EXPECT_EQ(At(world.frame, c.x0 + 8 * row.blocks, row.y), kFrameFill);
      }
      // For example, 17 stamina points give 2 blocks of 6 x 12, so 144 pixels.
      area += int64_t(row.blocks) * 6 * row.height;
    }
    EXPECT_EQ(PixelsNotFill(world.frame), area);
  }
}

TEST(Gauges, TransparentDisplayKeepsTheKeyColourAndSkipsLongBars) {
  struct Case {
    int16_t hudSlot, stamina, spirit;
    int64_t pixels;  // drawn: the blocks less their one key-coloured pixel each
  } cases[] = {
      {0, 16, 16, (72 - 1) + (36 - 1)},
      {0, 129, 16, 9 * (60 - 1) + (36 - 1)},
      {0, 257, 300, 0},     // bars of more than 16 blocks are not shown
      {-1, 16, 0, 72 - 1},  // drawn whatever the slot
  };
  for (const Case& c : cases) {
    testworld::TestWorld world;
    // Marks one pixel in the left column of the gauge picture at four rows; each drawn block is
    // expected to skip exactly one such pixel.
    for (int32_t y : {0, 12, 18, 28}) world.gauge->bitmap->SetPixelValue(0, y, 0x00C8C8);
    Human* fighter = world.AddFighter({});
    fighter->status->hudSlot = c.hudSlot;
    fighter->status->stamina = c.stamina;
    fighter->status->spirit = c.spirit;
    fighter->DrawGaugesTransparent(world.frame, 0);
    EXPECT_EQ(PixelsNotFill(world.frame), c.pixels) << "slot " << c.hudSlot << " stamina " << c.stamina;
    if (c.pixels > 0) {
      // The row checked depends on the case: 54 when there is no slot, 4 for a two-row stamina
      // bar, otherwise 14. Column 88 is the marked pixel, which stays unfilled, and column 89 next
      // to it is drawn.
      const int32_t y = c.hudSlot < 0 ? 54 : c.stamina > 128 ? 4 : 14;
      EXPECT_EQ(At(world.frame, 88, y), kFrameFill);
      EXPECT_NE(At(world.frame, 89, y), kFrameFill);
    }
  }
}

TEST(BodyBoxDisplay, OutlinesTheBoxInGrey) {
  const gdi::COLORREF grey = gdi::RGB(127, 127, 127);
  testworld::TestWorld world;
  Human* fighter = world.AddFighter({});
  fighter->roundedScreenX = 100;
  fighter->status->y = 390;
  fighter->status->z = 0;
  fighter->DrawBox(world.frame);
  // The pen is expected to be released once the outline is drawn.
  EXPECT_EQ(fighter->pen, nullptr);
  // left 101, right 132, top 327, bottom 390: the outline runs along 101, 131, 327 and 389.
  EXPECT_EQ(At(world.frame, 101, 360), grey);
  // The right and bottom edges are exclusive, so the outline lands one pixel inside them: 132 - 1
  // = 131.
  EXPECT_EQ(At(world.frame, 131, 360), grey);
  EXPECT_EQ(At(world.frame, 116, 327), grey);
  EXPECT_EQ(At(world.frame, 116, 389), grey);
  EXPECT_EQ(At(world.frame, 116, 360), kFrameFill);  // outline only
  EXPECT_EQ(At(world.frame, 116, 392), kFrameFill);
  EXPECT_EQ(At(world.frame, 98, 360), kFrameFill);

  // A box far off the left of the picture is not outlined at all.
  testworld::TestWorld far;
  Human* away = far.AddFighter({});
  // At -200 the whole box lies left of column 0.
  away->roundedScreenX = -200;
  away->status->y = 390;
  away->DrawBox(far.frame);
  EXPECT_EQ(PixelsNotFill(far.frame), 0);
}

}  // namespace
