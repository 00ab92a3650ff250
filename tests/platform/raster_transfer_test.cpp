// Block transfers: every format pair with its conversion rule and the raster operations, the mask pair,
// compositing over a key colour, stretching and mirroring, parallelogram turns, blending, the transparent
// copy, and clipping of rectangles that reach outside either bitmap.
#include <gtest/gtest.h>

#include <climits>

#include "platform/raster.h"
#include "raster_fixtures.h"

using raster_fixtures::Canvas;
using raster_fixtures::Format;
using raster_fixtures::Quad;

namespace raster_transfer_test {

using namespace gdi;

// Defaults for every TransferCase colour: a white source background, and black text on a white
// background in the target. Cases that do not name colours get these.
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);

// 0 black, 1 red, 2 key colour, 3 white, 4 dark blue-grey, 5 and 6 equally far from grey 100, 7 blue;
// 8 to 255 black again (copies of entry 0).
const RGBQUAD kPalette[8] = {Quad(0, 0, 0),      Quad(255, 0, 0),     Quad(0, 200, 200), Quad(255, 255, 255),
                             Quad(10, 20, 30),   Quad(98, 100, 100),  Quad(102, 100, 100), Quad(0, 0, 255)};
// Holds kPalette's entries 3, 0, 7 and 2 at other indices. A copy between the two tables must
// therefore go by colour: source indices 3, 7, 2 (white, blue, key) land on 0, 2, 3.
const RGBQUAD kOtherPalette[4] = {Quad(255, 255, 255), Quad(0, 0, 0), Quad(0, 0, 255), Quad(0, 200, 200)};
// A two-entry table for Dib1 canvases, so that bit 0 reads as red and bit 1 as blue instead of
// black and white.
const RGBQUAD kRedBlue[2] = {Quad(255, 0, 0), Quad(0, 0, 255)};

// Picks the colour table handed to a Canvas. The default is the eight-entry kPalette; {nullptr, 0}
// passes no table at all.
struct TableChoice {
  const RGBQUAD* table = kPalette;
  int size = 8;
};

// One single-row transfer. src and dst hold raw pixel values: packed 0xRRGGBB for Rgb32, indices
// for Dib8, bits for the one-bit formats. expected is the target's values afterwards.
struct TransferCase {
  const char* name;
  Format srcFormat;
  std::vector<uint32_t> src;
  Format dstFormat;
  std::vector<uint32_t> dst;
  uint32_t rop;
  std::vector<uint32_t> expected;
  COLORREF srcBk = kWhite;
  COLORREF dstText = kBlack;
  COLORREF dstBk = kWhite;
  TableChoice srcTable = {};
  TableChoice dstTable = {};
};

// Worked examples from the table below. AND: 0xF0F00F & 0x3C3C3C = 0x30300C. MERGEPAINT is (not
// source) or target: ~0xFFFFFF | 0x123456 = 0x123456, and ~0 | 0x123456 = 0xFFFFFF. Inversion
// keeps only 24 bits, so ~0x0000FF gives 0xFFFF00.
TEST(RasterTransfer, ConvertsAndCombinesEveryFormatPair) {
  // Colour to one bit gives 1 only for an exact match with the source's background colour, so
  // 0x00C8C9, one off the key, gives 0. Nearest-entry cases: 0x0B141E (11, 20, 30) is nearest
  // entry 4 (10, 20, 30). Grey 100 ties 5 and 6 and takes 5. In 8-bit index arithmetic, not 1 is
  // 254 and 1 or 4 is 5.
  const std::vector<TransferCase> cases = {
      {"32 to 32 copy", Format::Rgb32, {0x112233, 0xFFFFFF}, Format::Rgb32, {0, 0}, SRCCOPY, {0x112233, 0xFFFFFF}},
      {"32 to 32 or", Format::Rgb32, {0xF0F00F, 0x000000}, Format::Rgb32, {0x0F0FF0, 0x123456}, SRCPAINT,
       {0xFFFFFF, 0x123456}},
      {"32 to 32 and", Format::Rgb32, {0xF0F00F, 0xFFFFFF}, Format::Rgb32, {0x3C3C3C, 0x123456}, SRCAND,
       {0x30300C, 0x123456}},
      {"32 to 32 inverted copy keeps 24 bits", Format::Rgb32, {0x0000FF, 0xFFFFFF}, Format::Rgb32, {7, 7},
       NOTSRCCOPY, {0xFFFF00, 0x000000}},
      {"32 to 32 merge paint", Format::Rgb32, {0xFFFFFF, 0x000000}, Format::Rgb32, {0x123456, 0x123456},
       MERGEPAINT, {0x123456, 0xFFFFFF}},
      {"8 to 32 through the source table", Format::Dib8, {1, 2, 4}, Format::Rgb32, {0, 0, 0}, SRCCOPY,
       {0xFF0000, 0x00C8C8, 0x0A141E}},
      {"8 to 32 inverted", Format::Dib8, {1}, Format::Rgb32, {0}, NOTSRCCOPY, {0x00FFFF}},
      {"1 DIB to 32 through its own table", Format::Dib1, {0, 1}, Format::Rgb32, {0, 0}, SRCCOPY,
       {0xFF0000, 0x0000FF}, kWhite, RGB(1, 2, 3), RGB(4, 5, 6), {kRedBlue, 2}},
      {"1 DIB to 32 or (first half of a mask pair)", Format::Dib1, {0, 1}, Format::Rgb32, {0x0A141E, 0x0A141E},
       SRCPAINT, {0x0A141E, 0xFFFFFF}, kWhite, kBlack, kWhite, {nullptr, 0}},
      {"1 (not DIB) to 32 through the target's text and background colours", Format::Mono, {0, 1},
       Format::Rgb32, {0, 0}, SRCCOPY, {0x010203, 0x040506}, kWhite, RGB(1, 2, 3), RGB(4, 5, 6)},
      {"32 to 1 by the source's background colour", Format::Rgb32, {0x00C8C8, 0x00C8C9, 0xFFFFFF}, Format::Mono,
       {1, 1, 1}, SRCCOPY, {1, 0, 0}, RGB(0, 200, 200)},
      {"8 to 1 by the source's background colour", Format::Dib8, {2, 3, 2}, Format::Mono, {0, 0, 0}, SRCCOPY,
       {1, 0, 1}, RGB(0, 200, 200)},
      {"1 to 1 inverted", Format::Mono, {0, 1}, Format::Mono, {0, 0}, NOTSRCCOPY, {1, 0}},
      {"1 to 1 DIB inverted", Format::Mono, {0, 1}, Format::Dib1, {0, 0}, NOTSRCCOPY, {1, 0}},
      {"32 to 8 nearest entry, lowest index on a tie", Format::Rgb32, {0xFF0000, 0x0B141E, 0x646464, 0x000000},
       Format::Dib8, {9, 9, 9, 9}, SRCCOPY, {1, 4, 5, 0}},
      {"8 to 8 with the same table copies indices", Format::Dib8, {9, 2, 200}, Format::Dib8, {0, 0, 0}, SRCCOPY,
       {9, 2, 200}},
      {"8 to 8 with another table goes by colour", Format::Dib8, {3, 7, 2}, Format::Dib8, {1, 1, 1}, SRCCOPY,
       {0, 2, 3}, kWhite, kBlack, kWhite, {}, {kOtherPalette, 4}},
      {"8 to 8 or works on the index bits", Format::Dib8, {1, 4}, Format::Dib8, {4, 3}, SRCPAINT, {5, 7}},
      {"8 to 8 inverted works on the index bits", Format::Dib8, {1}, Format::Dib8, {0}, NOTSRCCOPY, {254}},
      {"1 (not DIB) to 8 through the target's colours", Format::Mono, {0, 1}, Format::Dib8, {0, 0}, SRCCOPY,
       {1, 7}, kWhite, RGB(255, 0, 0), RGB(0, 0, 255)},
      {"1 DIB to 8 through its own table", Format::Dib1, {0, 1}, Format::Dib8, {0, 0}, SRCCOPY, {1, 7}, kWhite,
       kBlack, kWhite, {kRedBlue, 2}},
  };
  for (const TransferCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The width comes from the source count, so dst and expected must list the same number of
    // pixels.
    const auto width = int32_t(c.src.size());
    Canvas src(c.srcFormat, width, 1, c.srcTable.table, c.srcTable.size);
    Canvas dst(c.dstFormat, width, 1, c.dstTable.table, c.dstTable.size);
    src.Set(c.src);
    dst.Set(c.dst);
    // The source's background colour is what the colour-to-one-bit cases compare each pixel
    // against.
    SetBkColor(src.dc, c.srcBk);
    // In a non-DIB one-bit source, bit 0 takes the target's text colour and bit 1 its background
    // colour. For example, {0, 1} becomes 0x010203 and 0x040506.
    SetTextColor(dst.dc, c.dstText);
    SetBkColor(dst.dc, c.dstBk);
    ASSERT_TRUE(BitBlt(dst.dc, 0, 0, width, 1, src.dc, 0, 0, c.rop));
    EXPECT_EQ(dst.Values(), c.expected);
  }
}

// An 8-bit bitmap stores indices. The colour each index stands for is looked up again on every
// transfer, so a table edit changes later copies without touching the pixels.
TEST(RasterTransfer, ColourTableChangesShowOnTheNextRead) {
  RGBQUAD palette[256] = {};
  palette[253] = Quad(0, 200, 200);
  Canvas sheet(Format::Dib8, 2, 1, palette, 256);
  Canvas frame(Format::Rgb32, 2, 1);
  sheet.Set({253, 0});
  BitBlt(frame.dc, 0, 0, 2, 1, sheet.dc, 0, 0, SRCCOPY);
  EXPECT_EQ(frame.At(0, 0), 0x00C8C8u);

  const RGBQUAD white = Quad(255, 255, 255);
  // The return value is the number of entries written, here the single entry 253.
  EXPECT_EQ(SetDIBColorTable(sheet.dc, 253, 1, &white), 1u);
  EXPECT_EQ(sheet.Values(), (std::vector<uint32_t>{253, 0}));  // the pixels keep their indices
  EXPECT_EQ(sheet.bitmap->PixelColor(0, 0), kWhite);
  BitBlt(frame.dc, 0, 0, 2, 1, sheet.dc, 0, 0, SRCCOPY);
  // The same index 253 now reads as white, because the table entry was replaced after the first
  // copy.
  EXPECT_EQ(frame.At(0, 0), 0xFFFFFFu);
}

TEST(RasterTransfer, MaskPairDrawsThePictureOverTheBackground) {
  // Picture: red, key (entry 2, turned white), blue. Mask: white where the picture is opaque.
  RGBQUAD palette[8];
  // The copy is edited, not kPalette itself. Entry 2 becomes white so that the final AND leaves
  // the background unchanged at that pixel.
  std::copy(kPalette, kPalette + 8, palette);
  palette[2] = Quad(255, 255, 255);
  Canvas picture(Format::Dib8, 3, 1, palette, 8);
  picture.Set({1, 2, 7});
  for (Format maskFormat : {Format::Dib1, Format::Mono}) {
    SCOPED_TRACE(maskFormat == Format::Dib1 ? "DIB mask" : "monochrome bitmap mask");
    Canvas mask(maskFormat, 3, 1);
    mask.Set({0, 1, 0});  // 1 = transparent before inversion...
    Canvas inverted(maskFormat, 3, 1);
    BitBlt(inverted.dc, 0, 0, 3, 1, mask.dc, 0, 0, NOTSRCCOPY);  // ...so the drawn mask is white on the picture
    Canvas back(Format::Rgb32, 3, 1);
    back.Fill(0x0A141E);
    // Trace: the mask {0, 1, 0} inverted gives {1, 0, 1}. OR-ing it makes the ends white and
    // leaves the middle as 0x0A141E. AND-ing the picture then keeps red and blue at the ends, and
    // white AND the background leaves the middle alone.
    BitBlt(back.dc, 0, 0, 3, 1, inverted.dc, 0, 0, SRCPAINT);
    BitBlt(back.dc, 0, 0, 3, 1, picture.dc, 0, 0, SRCAND);
    EXPECT_EQ(back.Values(), (std::vector<uint32_t>{0xFF0000, 0x0A141E, 0x0000FF}));
  }
}

TEST(RasterTransfer, CompositingOverAKeyColourShowsTheBackgroundOnlyAtTheKey) {
  constexpr COLORREF kKey = RGB(0, 200, 200);
  Canvas picture(Format::Rgb32, 3, 1);
  picture.Set({0x102030, 0x00C8C8, 0x405060});
  Canvas background(Format::Rgb32, 3, 1);
  background.Set({0x111111, 0x222222, 0x333333});

  // With the key as the source's background colour, the copy into the one-bit mask sets 1 exactly
  // at key pixels: {0, 1, 0}.
  const COLORREF saved = SetBkColor(picture.dc, kKey);
  HDC maskDc = CreateCompatibleDC(nullptr);
  HBITMAP maskBitmap = CreateBitmap(3, 1, 1, 1, nullptr);
  HGDIOBJ maskStock = SelectObject(maskDc, maskBitmap);
  BitBlt(maskDc, 0, 0, 3, 1, picture.dc, 0, 0, SRCCOPY);
  HDC scratchDc = CreateCompatibleDC(nullptr);
  HBITMAP scratchBitmap = CreateCompatibleBitmap(nullptr, 3, 1);
  HGDIOBJ scratchStock = SelectObject(scratchDc, scratchBitmap);
  // The expected result needs the scratch to read white where the picture is opaque and black at
  // the key. The MERGEPAINT then leaves opaque picture pixels and whitens the key pixel. The OR
  // whitens the background only under opaque pixels, and the AND combines the two.
  BitBlt(scratchDc, 0, 0, 3, 1, maskDc, 0, 0, NOTSRCCOPY);
  // Restores the picture's background colour before the picture becomes the target of the three
  // transfers below.
  SetBkColor(picture.dc, saved);

  BitBlt(picture.dc, 0, 0, 3, 1, scratchDc, 0, 0, MERGEPAINT);
  BitBlt(background.dc, 0, 0, 3, 1, scratchDc, 0, 0, SRCPAINT);
  BitBlt(background.dc, 0, 0, 3, 1, picture.dc, 0, 0, SRCAND);
  EXPECT_EQ(background.Values(), (std::vector<uint32_t>{0x102030, 0x222222, 0x405060}));

  // The stock bitmaps are selected back first. With both bitmaps out of their contexts and the
  // contexts deleted, the test expects DeleteObject to succeed.
  SelectObject(maskDc, maskStock);
  SelectObject(scratchDc, scratchStock);
  DeleteDC(maskDc);
  DeleteDC(scratchDc);
  EXPECT_TRUE(DeleteObject(maskBitmap));
  EXPECT_TRUE(DeleteObject(scratchBitmap));
}

TEST(RasterTransfer, StretchDoublesAndMirrors) {
  Canvas ab(Format::Rgb32, 2, 1);
  ab.Set({0xA, 0xB});
  Canvas doubled(Format::Rgb32, 4, 2);
  // Nearest-neighbour doubling: each source pixel covers two columns and both rows.
  ASSERT_TRUE(StretchBlt(doubled.dc, 0, 0, 4, 2, ab.dc, 0, 0, 2, 1, SRCCOPY));
  EXPECT_EQ(doubled.Values(), (std::vector<uint32_t>{0xA, 0xA, 0xB, 0xB, 0xA, 0xA, 0xB, 0xB}));

  Canvas abcd(Format::Rgb32, 4, 1);
  abcd.Set({0xA, 0xB, 0xC, 0xD});
  Canvas mirrored(Format::Rgb32, 4, 1);
  // A negative source width reads leftwards from the origin, giving columns 3, 2, 1, 0 in that
  // order.
  ASSERT_TRUE(StretchBlt(mirrored.dc, 0, 0, 4, 1, abcd.dc, 3, 0, -4, 1, SRCCOPY));
  EXPECT_EQ(mirrored.Values(), (std::vector<uint32_t>{0xD, 0xC, 0xB, 0xA}));

  // Within one bitmap, as the face holders do: the right half becomes the left half mirrored.
  Canvas holder(Format::Dib8, 8, 2, kPalette, 8);
  holder.Set({1, 2, 3, 4, 0, 0, 0, 0, 5, 6, 7, 1, 0, 0, 0, 0});
  // Source columns 3 down to 0 go to target columns 4 to 7 of the same bitmap. The source and
  // target areas do not overlap, so every row ends symmetric.
  ASSERT_TRUE(StretchBlt(holder.dc, 4, 0, 4, 2, holder.dc, 3, 0, -4, 2, SRCCOPY));
  EXPECT_EQ(holder.Values(), (std::vector<uint32_t>{1, 2, 3, 4, 4, 3, 2, 1, 5, 6, 7, 1, 1, 7, 6, 5}));

  // A mirrored doubling keeps both rules at once.
  Canvas wide(Format::Rgb32, 4, 1);
  // Origin 1 with width -2 reads columns 1 then 0, and each read column fills two target columns.
  ASSERT_TRUE(StretchBlt(wide.dc, 0, 0, 4, 1, ab.dc, 1, 0, -2, 1, SRCCOPY));
  EXPECT_EQ(wide.Values(), (std::vector<uint32_t>{0xB, 0xB, 0xA, 0xA}));
}

TEST(RasterTransfer, OverlappingTransferWithinOneBitmapReadsTheOldPixels) {
  Canvas canvas(Format::Rgb32, 4, 1);
  canvas.Set({1, 2, 4, 8});
  // Each target pixel ORs its left neighbour's old value: {1, 1|2, 2|4, 4|8}. Reading already
  // written pixels left to right would instead give 1, 3, 7, 15.
  ASSERT_TRUE(BitBlt(canvas.dc, 1, 0, 3, 1, canvas.dc, 0, 0, SRCPAINT));
  EXPECT_EQ(canvas.Values(), (std::vector<uint32_t>{1, 3, 6, 12}));
  // The leftward copy reads columns 1 to 3 into 0 to 2. Column 3 is outside the target and keeps
  // 12.
  ASSERT_TRUE(BitBlt(canvas.dc, 0, 0, 3, 1, canvas.dc, 1, 0, SRCCOPY));
  EXPECT_EQ(canvas.Values(), (std::vector<uint32_t>{3, 6, 12, 12}));
}

// The weapon holder's three turns of a band of W by H held at (0, 0), with the points the game uses.
void TurnBands(Canvas& holder, int32_t W, int32_t H) {
  // Each array gives the target's upper-left, upper-right and lower-left corners. The three turned
  // bands land in rows H to 2H, 2H to 3H and 3H to 4H, below the source band. The half turn's
  // corners sit one pixel in, at W - 1, -1 and 3H - 1, so the turned band covers the same pixels
  // as the others.
  const POINT ccw[3] = {{0, 2 * H}, {0, H}, {W, 2 * H}};
  const POINT half[3] = {{W - 1, 3 * H - 1}, {-1, 3 * H - 1}, {W - 1, 2 * H - 1}};
  const POINT cw[3] = {{W, 3 * H}, {W, 4 * H}, {0, 3 * H}};
  ASSERT_TRUE(PlgBlt(holder.dc, ccw, holder.dc, 0, 0, W, H, nullptr, 0, 0));
  ASSERT_TRUE(PlgBlt(holder.dc, half, holder.dc, 0, 0, W, H, nullptr, 0, 0));
  ASSERT_TRUE(PlgBlt(holder.dc, cw, holder.dc, 0, 0, W, H, nullptr, 0, 0));
}

TEST(RasterTransfer, ParallelogramQuarterAndHalfTurnsAreExact) {
  // Every pixel of a 4 by 4 band is distinct, so each turn is checked pixel for pixel.
  constexpr int32_t N = 4;
  // The holder is twice the band's width, so columns N to 2N - 1 must stay zero. It is four bands
  // tall: the source plus three turns.
  Canvas holder(Format::Dib8, 2 * N, 4 * N, kPalette, 8);
  for (int32_t y = 0; y < N; ++y)
    for (int32_t x = 0; x < N; ++x) holder.bitmap->SetPixelValue(x, y, uint32_t(10 + y * N + x));
  TurnBands(holder, N, N);
  for (int32_t y = 0; y < N; ++y)
    for (int32_t x = 0; x < N; ++x) {
      SCOPED_TRACE(testing::Message() << "band pixel " << x << "," << y);
      auto source = [&](int32_t sx, int32_t sy) { return uint32_t(10 + sy * N + sx); };
      // For N = 4, band pixel (0, 0) of the left turn must be source (3, 0): the source's
      // top-right corner moves to the top-left.
      EXPECT_EQ(holder.At(x, N + y), source(N - 1 - y, x));              // top faces left
      EXPECT_EQ(holder.At(x, 2 * N + y), source(N - 1 - x, N - 1 - y));  // upside down
      EXPECT_EQ(holder.At(x, 3 * N + y), source(y, N - 1 - x));          // top faces right
    }
  for (int32_t y = 0; y < 4 * N; ++y)
    for (int32_t x = N; x < 2 * N; ++x) EXPECT_EQ(holder.At(x, y), 0u) << "written outside the bands";
}

TEST(RasterTransfer, ParallelogramTurnsStretchIntoAWideBand) {
  // A 2 by 1 picture (M, N) doubled into a 4 by 2 band, then turned and stretched back into 4 by 2 bands.
  constexpr uint32_t M = 1, N = 7;
  Canvas holder(Format::Dib8, 8, 8, kPalette, 8);
  // Eight values per row, so the 4 by 2 source band has both rows reading M M N N. The three 4 by
  // 2 bands fill rows 2 to 7.
  holder.Set({M, M, N, N, 0, 0, 0, 0, M, M, N, N});
  TurnBands(holder, 4, 2);
  std::vector<uint32_t> bands;
  // Collects the 24 pixels of rows 2 to 7 in columns 0 to 3, in band order.
  for (int32_t y = 2; y < 8; ++y)
    for (int32_t x = 0; x < 4; ++x) bands.push_back(holder.At(x, y));
  // Turned left: N on top, M below. Upside down: N before M. Turned right: M on top, N below.
  EXPECT_EQ(bands, (std::vector<uint32_t>{N, N, N, N, M, M, M, M, N, N, M, M, N, N, M, M, M, M, M, M, N, N, N, N}));
}

// Each channel is mixed as src * alpha / 255 + dst * (255 - alpha) / 255, rounded to nearest.
// Alpha 51 on 0x00FFC8 over 0xFF0064 gives R 204, G 51, B 40 + 80 = 120, so 0xCC3378. Alpha 0
// keeps the target, and alpha 255 gives the source.
TEST(RasterTransfer, AlphaBlendMixesByTheConstantAlpha) {
  Canvas src(Format::Rgb32, 3, 1);
  src.Set({0xFF0000, 0x00FFC8, 0x123456});
  const struct {
    uint8_t alpha;
    std::vector<uint32_t> expected;
  } cases[] = {
      {0, {0x000000, 0xFF0064, 0x050505}},
      {255, {0xFF0000, 0x00FFC8, 0x123456}},
      {51, {0x330000, 0xCC3378, 0x080E15}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.alpha));
    Canvas dst(Format::Rgb32, 3, 1);
    dst.Set({0x000000, 0xFF0064, 0x050505});
    BLENDFUNCTION blend;
    blend.SourceConstantAlpha = c.alpha;
    ASSERT_TRUE(AlphaBlend(dst.dc, 0, 0, 3, 1, src.dc, 0, 0, 3, 1, blend));
    EXPECT_EQ(dst.Values(), c.expected);
  }
  // An 8-bit target stores the nearest entry of the mixed colour.
  Canvas indexed(Format::Dib8, 1, 1, kPalette, 8);
  indexed.Set({0});
  BLENDFUNCTION half;
  half.SourceConstantAlpha = 128;
  Canvas white(Format::Rgb32, 1, 1);
  white.Set({0xC8C8C8});
  // 200 * 128 / 255 is about 100.4, so the mix is grey 100. That ties entries 5 and 6, and the
  // lower index wins.
  ASSERT_TRUE(AlphaBlend(indexed.dc, 0, 0, 1, 1, white.dc, 0, 0, 1, 1, half));
  EXPECT_EQ(indexed.At(0, 0), 5u);  // (100, 100, 100): tie between 5 and 6
  // Forms it does not do fail and leave the target alone, so the caller's plain copy takes over.
  BLENDFUNCTION perPixel;
  // A per-pixel alpha form. The failing call must leave dst at its initial zeros, as checked
  // below.
  perPixel.AlphaFormat = 1;
  Canvas dst(Format::Rgb32, 3, 1);
  EXPECT_FALSE(AlphaBlend(dst.dc, 0, 0, 3, 1, src.dc, 0, 0, 3, 1, perPixel));
  EXPECT_FALSE(AlphaBlend(dst.dc, 0, 0, -3, 1, src.dc, 0, 0, 3, 1, BLENDFUNCTION{}));
  EXPECT_EQ(dst.Values(), (std::vector<uint32_t>{0, 0, 0}));
}

TEST(RasterTransfer, TransparentCopySkipsTheKeyColour) {
  Canvas picture(Format::Dib8, 3, 1, kPalette, 8);
  picture.Set({1, 2, 7});
  Canvas dst(Format::Rgb32, 6, 2);
  dst.Fill(0x0A141E);
  // The 3 by 1 picture is doubled both ways. Entry 2 matches the key colour, so its two columns
  // keep the fill 0x0A141E in both rows.
  ASSERT_TRUE(TransparentBlt(dst.dc, 0, 0, 6, 2, picture.dc, 0, 0, 3, 1, RGB(0, 200, 200)));
  const std::vector<uint32_t> row = {0xFF0000, 0xFF0000, 0x0A141E, 0x0A141E, 0x0000FF, 0x0000FF};
  std::vector<uint32_t> expected = row;
  expected.insert(expected.end(), row.begin(), row.end());
  EXPECT_EQ(dst.Values(), expected);
}

TEST(RasterTransfer, RectanglesOutsideEitherBitmapAreClipped) {
  Canvas src(Format::Rgb32, 3, 2);
  src.Set({1, 2, 3, 4, 5, 6});
  // The fill value. In Dib8 it is index 15, which lies past kPalette's eight entries.
  const uint32_t F = 0xF;
  const struct {
    const char* name;
    int32_t x, y, w, h, sx, sy;
    std::vector<uint32_t> expected;
  } cases[] = {
      {"source partly left and above", 0, 0, 3, 2, -1, -1, {F, F, F, F, 1, 2}},
      {"source partly right and below", 0, 0, 3, 2, 1, 1, {5, 6, F, F, F, F}},
      {"source wholly outside", 0, 0, 3, 2, 3, 0, {F, F, F, F, F, F}},
      {"target partly left", -2, 0, 3, 2, 0, 0, {3, F, F, 6, F, F}},
      {"target partly right and below", 2, 1, 3, 2, 0, 0, {F, F, F, F, F, 1}},
      {"target wholly outside", 0, 2, 3, 2, 0, 0, {F, F, F, F, F, F}},
      {"huge rectangle", INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN, {F, F, F, F, F, F}},
      {"far origins", INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, 0, 0, {F, F, F, F, F, F}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Both formats run every case so that clipping is exercised on each pixel size, but only the
    // Rgb32 values are compared.
    for (Format format : {Format::Rgb32, Format::Dib8}) {
      Canvas dst(format, 3, 2, kPalette, 8);
      dst.Fill(F);
      // The copy and then the equal-size OR read the same source pixels, so the result equals the
      // plain copy. For example, "target partly left" at x = -2 puts source column 2 (3 and 6)
      // into column 0.
      BitBlt(dst.dc, c.x, c.y, c.w, c.h, src.dc, c.sx, c.sy, SRCCOPY);
      StretchBlt(dst.dc, c.x, c.y, c.w, c.h, src.dc, c.sx, c.sy, c.w, c.h, SRCPAINT);
      if (format == Format::Rgb32) {
        EXPECT_EQ(dst.Values(), c.expected);
      }
    }
  }
  // Negative sizes: BitBlt draws nothing; the stretching copies stay inside both bitmaps.
  Canvas dst(Format::Rgb32, 3, 2);
  dst.Fill(F);
  EXPECT_FALSE(BitBlt(dst.dc, 2, 1, -3, -2, src.dc, 2, 1, SRCCOPY));
  EXPECT_EQ(dst.Values(), (std::vector<uint32_t>(6, F)));
  // Only pixel (0, 0) is written, with source value 1. Every other pixel keeps F.
  EXPECT_TRUE(StretchBlt(dst.dc, 0, 0, -5, -5, src.dc, 0, 0, -7, -9, SRCCOPY));
  EXPECT_EQ(dst.Values(), (std::vector<uint32_t>{1, F, F, F, F, F}));
  // From here on only the return values are checked. These calls reach far outside both bitmaps,
  // including the INT32 extremes.
  EXPECT_TRUE(StretchBlt(dst.dc, 5, 1, -9, 2, src.dc, 9, 0, -9, 1, SRCCOPY));
  EXPECT_TRUE(StretchBlt(dst.dc, INT32_MAX, INT32_MIN, INT32_MIN, INT32_MAX, src.dc, INT32_MIN, 0, INT32_MIN,
                         INT32_MAX, SRCCOPY));
  EXPECT_TRUE(TransparentBlt(dst.dc, -5, -5, 100, 100, src.dc, -3, -3, 9, 9, 0));
  EXPECT_TRUE(AlphaBlend(dst.dc, -5, -5, 100, 100, src.dc, -3, -3, 9, 9, BLENDFUNCTION{}));
  const POINT far[3] = {{-100000, 5}, {100000, -7}, {3, 900000}};
  EXPECT_TRUE(PlgBlt(dst.dc, far, src.dc, -2, -2, 50, 50, nullptr, 0, 0));
  const POINT tooFar[3] = {{INT32_MIN, 0}, {INT32_MAX, 0}, {0, INT32_MAX}};
  // Corners at the INT32 extremes make the call fail instead of drawing.
  EXPECT_FALSE(PlgBlt(dst.dc, tooFar, src.dc, 0, 0, 3, 2, nullptr, 0, 0));
}

TEST(RasterTransfer, RefusesWhatItCannotDo) {
  Canvas src(Format::Rgb32, 2, 2);
  Canvas dst(Format::Rgb32, 2, 2);
  EXPECT_FALSE(BitBlt(dst.dc, 0, 0, 2, 2, src.dc, 0, 0, 0x00660046));  // SRCINVERT is not used
  EXPECT_FALSE(BitBlt(nullptr, 0, 0, 2, 2, src.dc, 0, 0, SRCCOPY));
  EXPECT_FALSE(BitBlt(dst.dc, 0, 0, 2, 2, nullptr, 0, 0, SRCCOPY));
  // A zero source width is refused.
  EXPECT_FALSE(StretchBlt(dst.dc, 0, 0, 2, 2, src.dc, 0, 0, 0, 2, SRCCOPY));
  const POINT points[3] = {{0, 0}, {2, 0}, {0, 2}};
  // Passing a mask bitmap makes PlgBlt fail.
  EXPECT_FALSE(PlgBlt(dst.dc, points, src.dc, 0, 0, 2, 2, src.bitmap, 0, 0));  // masks are not supported
}

}  // namespace raster_transfer_test
