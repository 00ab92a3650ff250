/*
 * These tests build face, panel, weapon and damage-digit holders from small test pictures and read
 * their pixels back as 0xRRGGBB. The fixture installs an 8-bit palette behind g_pPaletteInfo and a
 * 32-bit g_dibHeader before each test. The holders write their own sizes into these globals, so
 * the tests check them alongside the pixels. Each source picture lives in its own device context,
 * and its BITMAP info supplies the holder's width and height.
 */
#include <gtest/gtest.h>

#include <memory>

#include "game/graphics/game_palette.h"
#include "shell/consumption_graphic.h"
#include "shell/damage_graphic.h"
#include "shell/face_graphic.h"
#include "shell/picture_info.h"
#include "shell/weapon_graphic.h"
#include "support/bmp_bytes.h"
#include "support/temp_dir.h"

namespace picture_holders_test {

using namespace testing_support;

// The background colour of the test pictures; the weapon test counts any pixel of another colour
// as marked.
constexpr uint32_t kKey = 0x00C8C8;

// Packs the COLORREF into the same 0xRRGGBB form that TestPicture values use, so the two compare
// directly.
uint32_t Shown(const gdi::Bitmap* b, int x, int y) {
  gdi::COLORREF c = b->PixelColor(x, y);
  return uint32_t(gdi::GetRValue(c)) << 16 | uint32_t(gdi::GetGValue(c)) << 8 | gdi::GetBValue(c);
}

// A source picture in its own context, 32-bit as a loaded sheet is.
class Source {
 public:
  // The pixels are copied, the bitmap is selected into the context, and GetObject fills info with
  // the size the holders read.
  explicit Source(const TestPicture& p)
      : dc(gdi::CreateCompatibleDC(nullptr)), bitmap(gdi::CreateCompatibleBitmap(nullptr, p.width, p.height)) {
    for (int y = 0; y < p.height; ++y)
      for (int x = 0; x < p.width; ++x) bitmap->SetPixelValue(x, y, p.at(x, y));
    gdi::SelectObject(dc, bitmap);
    gdi::GetObject(bitmap, sizeof info, &info);
  }
  // The context is deleted before the bitmap that is selected into it.
  ~Source() {
    gdi::DeleteDC(dc);
    gdi::DeleteObject(bitmap);
  }
  gdi::HDC dc;
  gdi::HBITMAP bitmap;
  gdi::BITMAP info{};
};

// g_pPaletteInfo points at this fixture's member, so TearDown must clear it before palette_ goes
// away.
class PictureHolders : public ::testing::Test {
 protected:
  void SetUp() override {
    // The game palette with red, green, blue and yellow as its first rows.
    auto table = GamePalette({{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 0}});
    palette_.bmiHeader.biBitCount = 8;
    std::copy(table.begin(), table.end(), palette_.bmiColors);
    g_pPaletteInfo = &palette_;
    g_dibHeader = gdi::BITMAPINFOHEADER{};
    g_dibHeader.biBitCount = 32;
  }
  void TearDown() override { g_pPaletteInfo = nullptr; }
  gdi::BITMAPINFO palette_{};
};

// A 1 × 1 picture doubles to 2 × 2, and its mirror beside that makes the holder 4 × 2.
TEST_F(PictureHolders, FaceIsDoubledWithItsMirrorBeside) {
  TestPicture one(1, 1, 0xFF0000);
  Source tiny(one);
  FaceGraphic face(tiny.dc, tiny.info);
  EXPECT_EQ(face.holderInfo.bmWidth, 4);
  EXPECT_EQ(face.holderInfo.bmHeight, 2);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 4; ++x) EXPECT_EQ(Shown(face.holderBitmap, x, y), 0xFF0000u);
  EXPECT_EQ(g_pPaletteInfo->bmiHeader.biWidth, 4);
  EXPECT_EQ(g_pPaletteInfo->bmiHeader.biHeight, 2);

  TestPicture row(3, 1, kKey);
  row.at(0, 0) = 0xFF0000;
  row.at(1, 0) = 0x00FF00;
  Source three(row);
  FaceGraphic wide(three.dc, three.info);
  // In the 3-pixel row, row 1 holds the doubled picture and row 0 holds its mirror from the right
  // edge. For x = 0, pixel (0,1) and pixel (11,0) both show red, the colour of source pixel 0.
  for (int x = 0; x < 6; ++x) {
    EXPECT_EQ(Shown(wide.holderBitmap, x, 1), row.at(x / 2, 0));
    EXPECT_EQ(Shown(wide.holderBitmap, 11 - x, 0), row.at(x / 2, 0));
  }
}

TEST_F(PictureHolders, PanelPictureRecolouredInItsPair) {
  TestPicture row(3, 1);
  row.at(0, 0) = 0xC8C8C8;
  row.at(1, 0) = kKey;
  row.at(2, 0) = 0x102030;
  Source system(row);
  // The pixel 0xC8C8C8 takes the first colour and kKey takes the second; 0x102030 stays as it is.
  // Each pixel is doubled, so 3 × 1 becomes 6 × 2.
  ConsumptionGraphic panel(gdi::RGB(255, 191, 179), gdi::RGB(0, 151, 0), system.dc, system.info);
  EXPECT_EQ(panel.holderInfo.bmWidth, 6);
  EXPECT_EQ(panel.holderInfo.bmHeight, 2);
  const uint32_t expected[3] = {0xFFBFB3, 0x009700, 0x102030};
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 6; ++x) EXPECT_EQ(Shown(panel.holderBitmap, x, y), expected[x / 2]) << x;
  EXPECT_EQ(panel.workDC, nullptr);
  EXPECT_EQ(g_dibHeader.biWidth, 6);
}

TEST_F(PictureHolders, WeaponInFourOrientationsAndMirrored) {
  // An 8 × 8 weapon with one marked corner pixel (upper left) and one on the upper edge.
  TestPicture weapon(8, 8, kKey);
  weapon.at(0, 0) = 0xFF0000;
  weapon.at(4, 0) = 0x00FF00;
  Source source(weapon);
  WeaponGraphic holder(source.dc, source.info);
  // An 8 × 8 weapon gives 16 × 16 frames, stacked as four turned bands of 16 rows on the left and
  // mirrored on the right, which makes the bitmap 32 × 64.
  EXPECT_EQ(holder.holderInfo.bmWidth, 16);
  EXPECT_EQ(holder.holderInfo.bmHeight, 16);
  ASSERT_EQ(holder.holderBitmap->width(), 32);
  ASSERT_EQ(holder.holderBitmap->height(), 64);
  EXPECT_EQ(g_pPaletteInfo->bmiHeader.biWidth, 32);
  EXPECT_EQ(g_pPaletteInfo->bmiHeader.biHeight, 64);

  // Where the doubled upper-left pixel (a 2 × 2 block) and the edge pixel land in each band.
  struct Band {
    int top, cornerX, cornerY, edgeX, edgeY;
  } bands[4] = {
      {0, 0, 0, 8, 0},      // upright
      {16, 0, 14, 0, 6},    // a quarter turn anticlockwise: the top faces left
      {32, 14, 14, 6, 14},  // a half turn
      {48, 14, 0, 14, 8},   // a quarter turn clockwise: the top faces right
  };
  const gdi::Bitmap* b = holder.holderBitmap;
  for (const Band& band : bands) {
    for (int dy = 0; dy < 2; ++dy)
      for (int dx = 0; dx < 2; ++dx) {
        EXPECT_EQ(Shown(b, band.cornerX + dx, band.top + band.cornerY + dy), 0xFF0000u) << band.top;
        EXPECT_EQ(Shown(b, band.edgeX + dx, band.top + band.edgeY + dy), 0x00FF00u) << band.top;
      }
    int marked = 0;
    for (int y = band.top; y < band.top + 16; ++y)
      for (int x = 0; x < 16; ++x) marked += Shown(b, x, y) != kKey;
    // Two marked pixels, each doubled to a 2 × 2 block, make 8 pixels in every band.
    EXPECT_EQ(marked, 8) << band.top;
  }
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 16; ++x) ASSERT_EQ(b->PixelValue(x, y), b->PixelValue(31 - x, y)) << x << "," << y;
}

// The digit sheet is read from Graphics/damagepoint.bmp under the current directory, so the
// directory is switched for the load and restored afterwards. The second holder is built after the
// file is removed.
TEST_F(PictureHolders, DamageDigitsDrawOnlyTheirPixels) {
  TempDir dir;
  TestPicture digits(80, 8, kKey);
  for (int d = 0; d < 10; ++d) digits.at(8 * d + 3, 4) = 0xFF0000;
  dir.Write("Graphics/damagepoint.bmp", BmpBytes(digits));
  std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(dir.path());
  auto holder = std::make_unique<DamageGraphic>();
  std::filesystem::remove(dir / "Graphics/damagepoint.bmp");
  auto missing = std::make_unique<DamageGraphic>();
  std::filesystem::current_path(before);

  EXPECT_EQ(holder->holderInfo.bmWidth, 160);
  EXPECT_EQ(holder->holderInfo.bmHeight, 16);
  Source target(TestPicture(40, 20, 0x123456));
  for (gdi::HDC mask : {holder->digitMaskDC, missing->digitMaskDC}) {
    gdi::HDC picture = mask == holder->digitMaskDC ? holder->holderDC : missing->holderDC;
    // Digit 7 starts at x = 16 × 7 = 112. Its red pixel at (59,4) doubles to columns 118 and 119
    // and rows 8 and 9, which is offset 6 and 7 across and 8 and 9 down. Blitted at (4,2), it
    // lands at columns 10–11 and rows 10–11. The missing holder's pair must leave every pixel as
    // it was.
    gdi::BitBlt(target.dc, 4, 2, 16, 16, mask, 16 * 7, 0, gdi::SRCPAINT);
    gdi::BitBlt(target.dc, 4, 2, 16, 16, picture, 16 * 7, 0, gdi::SRCAND);
  }
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 40; ++x) {
      const bool digit = x >= 4 + 6 && x < 4 + 8 && y >= 2 + 8 && y < 2 + 10;
      EXPECT_EQ(Shown(target.bitmap, x, y), digit ? 0xFF0000u : 0x123456u) << x << "," << y;
    }
}

}  // namespace picture_holders_test
