// The raster's fast paths (vector kernels, 1:1 clipping, the one-pass mask pair, converted pictures, the
// fill) against its general per-pixel paths: every case is drawn twice on identical bitmaps, once each way,
// and the pixels must agree exactly.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>

#include "platform/raster_internal.h"
#include "raster_fixtures.h"

using raster_fixtures::Canvas;
using raster_fixtures::FastPaths;
using raster_fixtures::Format;
using raster_fixtures::Scramble;

namespace raster_fast_paths_test {

using namespace gdi;

namespace {

// Draws into `fast` with the fast paths on and into `general` with them off; true when both draws
// returned the same.
template <class Draw>
bool SameResultBothWays(Canvas& fast, Canvas& general, Draw draw) {
  bool fastResult, generalResult;
  {
    FastPaths on(true);
    fastResult = draw(fast);
  }
  {
    FastPaths off(false);
    generalResult = draw(general);
  }
  return fastResult == generalResult;
}

const char* FormatName(Format f) {
  switch (f) {
    case Format::Rgb32: return "32";
    case Format::Dib8: return "8";
    case Format::Dib1: return "1 DIB";
    case Format::Mono: return "1";
  }
  return "?";
}

std::vector<RGBQUAD> RandomTable(std::mt19937& random) {
  std::vector<RGBQUAD> table(256);
  for (auto& q : table) q = RGBQUAD{uint8_t(random()), uint8_t(random()), uint8_t(random()), uint8_t(random())};
  return table;
}

struct Geometry {
  const char* name;
  int32_t x, y, w, h, sx, sy, sw, sh;  // sw, sh: the source extent (equal to w, h for a 1:1 transfer)
};

// Source bitmaps are 37 x 21, destinations 29 x 17: odd widths that leave tails after every vector step.
const Geometry kGeometries[] = {
    {"1:1 inside", 3, 2, 17, 9, 5, 4, 17, 9},
    {"1:1 one pixel", 0, 0, 1, 1, 36, 20, 1, 1},
    {"1:1 odd width 9", 1, 1, 9, 5, 0, 0, 9, 5},
    {"1:1 clipped left and top by the target", -4, -3, 15, 11, 2, 2, 15, 11},
    {"1:1 clipped right and bottom by the target", 20, 10, 15, 11, 0, 0, 15, 11},
    {"1:1 clipped by the source", 2, 2, 20, 12, 25, 15, 20, 12},
    {"1:1 source origin outside", 2, 2, 20, 12, -5, -3, 20, 12},
    {"1:1 larger than both", -10, -10, 80, 60, -2, -1, 80, 60},
    {"1:1 wholly outside", 40, 0, 5, 5, 0, 0, 5, 5},
    {"1:1 whole target", 0, 0, 29, 17, 4, 2, 29, 17},
    {"stretch doubled", 1, 1, 26, 14, 3, 3, 13, 7},
    {"stretch rows only", 0, 0, 17, 16, 2, 1, 17, 8},
    {"mirrored across", 28, 0, -25, 15, 36, 2, -25, 15},
    {"mirrored down", 0, 16, 21, -13, 1, 20, 21, -13},
    {"mirrored both ways, clipped", 30, 20, -33, -25, 36, 20, -33, -25},
};

const uint32_t kRops[] = {SRCCOPY, SRCPAINT, SRCAND, NOTSRCCOPY, MERGEPAINT};

}  // namespace

TEST(RasterFastPaths, TransfersMatchTheGeneralPathForEveryFormatGeometryAndOperation) {
  std::mt19937 random(11);
  const std::vector<RGBQUAD> sourceTable = RandomTable(random), targetTable = RandomTable(random);
  for (Format srcFormat : {Format::Rgb32, Format::Dib8, Format::Dib1, Format::Mono})
    for (Format dstFormat : {Format::Rgb32, Format::Dib8, Format::Mono})
      for (const Geometry& g : kGeometries)
        for (uint32_t rop : kRops) {
          SCOPED_TRACE(std::string(FormatName(srcFormat)) + " to " + FormatName(dstFormat) + ", " + g.name +
                       ", rop " + std::to_string(rop));
          // The same source and two identical targets.
          Canvas src(srcFormat, 37, 21, sourceTable.data(), srcFormat == Format::Dib8 ? 256 : 0);
          Canvas fast(dstFormat, 29, 17, targetTable.data(), dstFormat == Format::Dib8 ? 256 : 0);
          Canvas general(dstFormat, 29, 17, targetTable.data(), dstFormat == Format::Dib8 ? 256 : 0);
          Scramble(src, random);
          Scramble(fast, random);
          general.Set(fast.Values());
          for (Canvas* c : {&fast, &general}) {
            SetTextColor(c->dc, RGB(12, 34, 56));
            SetBkColor(c->dc, RGB(200, 100, 50));
          }
          SetBkColor(src.dc, src.bitmap->PixelColor(3, 3));  // some pixels match the key of a mono target
          EXPECT_TRUE(SameResultBothWays(fast, general, [&](Canvas& c) {
            return StretchBlt(c.dc, g.x, g.y, g.w, g.h, src.dc, g.sx, g.sy, g.sw, g.sh, rop);
          }));
          ASSERT_EQ(fast.Values(), general.Values());
        }
}

TEST(RasterFastPaths, SelfTransfersMatchTheGeneralPath) {
  std::mt19937 random(5);
  for (const Geometry& g : kGeometries) {
    SCOPED_TRACE(g.name);
    Canvas fast(Format::Rgb32, 37, 21), general(Format::Rgb32, 37, 21);
    Scramble(fast, random);
    general.Set(fast.Values());
    {
      FastPaths on(true);
      StretchBlt(fast.dc, g.x, g.y, g.w, g.h, fast.dc, g.sx, g.sy, g.sw, g.sh, SRCPAINT);
    }
    {
      FastPaths off(false);
      StretchBlt(general.dc, g.x, g.y, g.w, g.h, general.dc, g.sx, g.sy, g.sw, g.sh, SRCPAINT);
    }
    ASSERT_EQ(fast.Values(), general.Values());
  }
}

TEST(RasterFastPaths, TransfersWithinOneBitmapMatchTheGeneralPathApartOrOverlapping) {
  // Rectangles that lie apart read straight from the bitmap; overlapping ones must still read the old pixels.
  const Geometry cases[] = {
      {"1:1 apart", 20, 0, 17, 10, 0, 11, 17, 10},
      {"1:1 touching edges", 17, 0, 17, 21, 0, 0, 17, 21},
      {"1:1 overlapping by one column", 16, 0, 17, 21, 0, 0, 17, 21},
      {"mirrored across beside its source", 19, 0, 18, 21, 17, 0, -18, 21},
      {"mirrored across over its source", 10, 0, 18, 21, 17, 0, -18, 21},
      {"doubled below its source", 0, 8, 30, 12, 0, 0, 15, 6},
      {"doubled over its source", 0, 2, 30, 12, 0, 0, 15, 6},
  };
  std::mt19937 random(21);
  const std::vector<RGBQUAD> table = RandomTable(random);
  for (Format format : {Format::Rgb32, Format::Dib8, Format::Mono})
    for (const Geometry& g : cases)
      for (uint32_t rop : {SRCCOPY, SRCPAINT}) {
        SCOPED_TRACE(std::string(FormatName(format)) + ", " + g.name + ", rop " + std::to_string(rop));
        Canvas fast(format, 37, 21, table.data(), 256), general(format, 37, 21, table.data(), 256);
        Scramble(fast, random);
        general.Set(fast.Values());
        {
          FastPaths on(true);
          StretchBlt(fast.dc, g.x, g.y, g.w, g.h, fast.dc, g.sx, g.sy, g.sw, g.sh, rop);
        }
        {
          FastPaths off(false);
          StretchBlt(general.dc, g.x, g.y, g.w, g.h, general.dc, g.sx, g.sy, g.sw, g.sh, rop);
        }
        ASSERT_EQ(fast.Values(), general.Values());
      }
}

TEST(RasterFastPaths, ParallelogramsMatchTheGeneralPath) {
  struct Turn {
    const char* name;
    POINT points[3];
    int32_t sx, sy, w, h;
    bool self;  // drawn within the source bitmap
  };
  // Sources are 23 x 13; targets 37 x 29.
  const Turn turns[] = {
      {"quarter turn anticlockwise", {{0, 23}, {0, 0}, {13, 23}}, 0, 0, 23, 13, false},
      {"quarter turn clockwise", {{13, 0}, {13, 23}, {0, 0}}, 0, 0, 23, 13, false},
      {"quarter turn of part, clipped", {{-3, 20}, {-3, 2}, {9, 20}}, 4, 1, 18, 12, false},
      {"skewed", {{2, 1}, {30, 9}, {6, 20}}, 0, 0, 23, 13, false},
      {"skewed and mirrored, odd sizes", {{35, 3}, {4, 11}, {31, 27}}, 1, 2, 21, 11, false},
      {"stretched down to one pixel", {{5, 5}, {5, 6}, {6, 5}}, 0, 0, 23, 13, false},
      {"quarter turn below its source", {{0, 37}, {0, 14}, {13, 37}}, 0, 0, 23, 13, true},
      {"quarter turn over its source", {{0, 23}, {0, 0}, {13, 23}}, 0, 0, 23, 13, true},
  };
  std::mt19937 random(8);
  const std::vector<RGBQUAD> table = RandomTable(random);
  for (Format format : {Format::Rgb32, Format::Dib8})
    for (const Turn& t : turns) {
      SCOPED_TRACE(std::string(FormatName(format)) + ", " + t.name);
      Canvas src(format, 23, 13, table.data(), 256);
      Canvas fast(format, 37, 29, table.data(), 256), general(format, 37, 29, table.data(), 256);
      Scramble(src, random);
      Scramble(fast, random);
      general.Set(fast.Values());
      {
        FastPaths on(true);
        PlgBlt(fast.dc, t.points, t.self ? fast.dc : src.dc, t.sx, t.sy, t.w, t.h, nullptr, 0, 0);
      }
      {
        FastPaths off(false);
        PlgBlt(general.dc, t.points, t.self ? general.dc : src.dc, t.sx, t.sy, t.w, t.h, nullptr, 0, 0);
      }
      ASSERT_EQ(fast.Values(), general.Values());
    }
}

namespace {

// A picture with its mask and two identical backgrounds, drawn once in one pass and once as two transfers.
struct MaskPairScene {
  std::vector<RGBQUAD> table;
  Canvas picture, mask, fast, general;
  MaskPairScene(std::mt19937& random, Format maskFormat, int32_t width, int32_t height, int32_t maskWidth,
                int32_t maskHeight)
      : table(RandomTable(random)),
        picture(Format::Dib8, width, height, table.data(), 256),
        mask(maskFormat, maskWidth, maskHeight),
        fast(Format::Rgb32, 41, 23),
        general(Format::Rgb32, 41, 23) {
    table[253] = RGBQUAD{255, 255, 255, 0};
    SetDIBColorTable(picture.dc, 0, 256, table.data());
    Scramble(picture, random);
    Scramble(mask, random);
    Scramble(fast, random);
    general.Set(fast.Values());
    for (Canvas* c : {&fast, &general}) {
      SetTextColor(c->dc, RGB(1, 2, 3));
      SetBkColor(c->dc, RGB(250, 240, 230));
    }
  }
  void Draw(const Geometry& g) {
    {
      FastPaths on(true);
      BitBltMaskPair(fast.dc, g.x, g.y, g.w, g.h, mask.dc, picture.dc, g.sx, g.sy);
    }
    FastPaths off(false);
    BitBlt(general.dc, g.x, g.y, g.w, g.h, mask.dc, g.sx, g.sy, SRCPAINT);
    BitBlt(general.dc, g.x, g.y, g.w, g.h, picture.dc, g.sx, g.sy, SRCAND);
  }
};

}  // namespace

TEST(RasterFastPaths, MaskPairInOnePassMatchesTheTwoTransfers) {
  std::mt19937 random(3);
  for (Format maskFormat : {Format::Dib1, Format::Mono})
    for (const Geometry& g : kGeometries) {
      if (g.w != g.sw || g.h != g.sh || g.w < 0 || g.h < 0) continue;  // a mask pair is drawn 1:1
      SCOPED_TRACE(std::string(FormatName(maskFormat)) + " mask, " + g.name);
      MaskPairScene same(random, maskFormat, 37, 21, 37, 21);
      // Repeated draws make the converted picture; every draw must show the same pixels.
      for (int repeat = 0; repeat < 12; ++repeat) same.Draw(g);
      ASSERT_EQ(same.fast.Values(), same.general.Values());
      MaskPairScene smallerMask(random, maskFormat, 37, 21, 20, 15);  // clips apart: drawn as two transfers
      smallerMask.Draw(g);
      ASSERT_EQ(smallerMask.fast.Values(), smallerMask.general.Values());
    }
}

TEST(RasterFastPaths, ConvertedPicturesFollowColourTableAndPixelChanges) {
  std::mt19937 random(9);
  const Geometry whole{"whole", 0, 0, 37, 21, 0, 0, 37, 21};
  MaskPairScene scene(random, Format::Dib1, 37, 21, 37, 21);
  Canvas copyFast(Format::Rgb32, 37, 21), copyGeneral(Format::Rgb32, 37, 21);
  auto drawAll = [&] {
    scene.Draw(whole);
    {
      FastPaths on(true);
      BitBlt(copyFast.dc, 0, 0, 37, 21, scene.picture.dc, 0, 0, SRCAND);
    }
    FastPaths off(false);
    BitBlt(copyGeneral.dc, 0, 0, 37, 21, scene.picture.dc, 0, 0, SRCAND);
  };
  for (int i = 0; i < 4; ++i) drawAll();  // the converted picture exists by now
  ASSERT_TRUE(scene.picture.bitmap->converted.valid);

  // A new colour in the table shows at once, and so does the old colour again.
  const RGBQUAD old = scene.table[7], red{0, 0, 255, 0};
  SetDIBColorTable(scene.picture.dc, 7, 1, &red);
  drawAll();
  EXPECT_EQ(scene.fast.Values(), scene.general.Values());
  SetDIBColorTable(scene.picture.dc, 7, 1, &old);
  for (int i = 0; i < 4; ++i) drawAll();
  EXPECT_EQ(scene.fast.Values(), scene.general.Values());
  // The table written straight into the bitmap's record counts too.
  scene.picture.bitmap->colors[9] = RGBQUAD{1, 2, 3, 0};
  drawAll();
  EXPECT_EQ(scene.fast.Values(), scene.general.Values());

  // Pixels changed by drawing into the picture, or by a single pixel, show at once.
  Canvas patch(Format::Dib8, 5, 5, scene.table.data(), 256);
  patch.Fill(7);
  BitBlt(scene.picture.dc, 3, 3, 5, 5, patch.dc, 0, 0, SRCCOPY);
  drawAll();
  EXPECT_EQ(scene.fast.Values(), scene.general.Values());
  scene.picture.bitmap->SetPixelValue(36, 20, 2);
  drawAll();
  EXPECT_EQ(scene.fast.Values(), scene.general.Values());
  EXPECT_EQ(copyFast.Values(), copyGeneral.Values());
}

namespace {

// A drawn figure: a 1-bit mask (white where opaque) and an 8-bit picture whose key entry shows white, with
// long opaque and clear runs, a fringe of clear pixels that are not white (drawn mixed), short runs, and a
// white pixel inside the figure. Wider than a few blocks of columns, so that windows start mid-row.
struct FigureScene {
  static constexpr uint8_t kKey = 253;
  static constexpr int32_t kWidth = 150, kHeight = 40;
  std::vector<RGBQUAD> table;
  std::unique_ptr<Canvas> picture;
  Canvas mask, fast, general;
  explicit FigureScene(std::mt19937& random)
      : table(RandomTable(random)), mask(Format::Dib1, kWidth, kHeight), fast(Format::Rgb32, 160, 50),
        general(Format::Rgb32, 160, 50) {
    table[kKey] = RGBQUAD{255, 255, 255, 0};
    picture = MakePicture(random);
    std::vector<uint32_t> bits(size_t(kWidth) * kHeight);
    for (int32_t y = 0; y < kHeight; ++y)
      for (int32_t x = 0; x < kWidth; ++x) bits[size_t(y) * kWidth + size_t(x)] = Opaque(x, y) ? 1 : 0;
    mask.Set(bits);
    Scramble(fast, random);
    general.Set(fast.Values());
  }
  static bool Opaque(int32_t x, int32_t y) {
    const int32_t dx = x % 50 - 25, dy = y - 20;
    return dx * dx + 2 * dy * dy < 300 || (y % 9 == 4 && x % 50 < 5);  // a blob and a short bar
  }
  std::unique_ptr<Canvas> MakePicture(std::mt19937& random) {
    auto made = std::make_unique<Canvas>(Format::Dib8, kWidth, kHeight, table.data(), 256);
    std::vector<uint32_t> indices(size_t(kWidth) * kHeight);
    for (int32_t y = 0; y < kHeight; ++y)
      for (int32_t x = 0; x < kWidth; ++x) {
        uint32_t& v = indices[size_t(y) * kWidth + size_t(x)];
        v = Opaque(x, y) ? random() % 250 : kKey;
        if (!Opaque(x, y) && (x % 50 == 47 || (y == 7 && x % 13 == 0))) v = random() % 250;  // fringe
        if (x == 25 && y == 20) v = kKey;  // white inside the figure
      }
    made->Set(indices);
    return made;
  }
  void Draw(const Geometry& g) {
    {
      FastPaths on(true);
      BitBltMaskPair(fast.dc, g.x, g.y, g.w, g.h, mask.dc, picture->dc, g.sx, g.sy);
    }
    FastPaths off(false);
    BitBlt(general.dc, g.x, g.y, g.w, g.h, mask.dc, g.sx, g.sy, SRCPAINT);
    BitBlt(general.dc, g.x, g.y, g.w, g.h, picture->dc, g.sx, g.sy, SRCAND);
  }
};

const Geometry kFigureWindows[] = {
    {"whole figure", 3, 4, 150, 40, 0, 0, 150, 40},
    {"one cell", 10, 2, 50, 40, 50, 0, 50, 40},
    {"starting inside runs", 0, 0, 61, 33, 13, 5, 61, 33},
    {"clipped left and top", -20, -7, 90, 40, 30, 0, 90, 40},
    {"clipped right and bottom", 120, 30, 40, 30, 100, 0, 40, 30},
    {"one long row", 0, 10, 149, 1, 1, 20, 149, 1},
    {"odd window", 7, 9, 37, 23, 101, 11, 37, 23},
};

}  // namespace

TEST(RasterFastPaths, MaskPairRunsMatchTheTwoTransfers) {
  std::mt19937 random(21);
  FigureScene scene(random);
  auto drawAll = [&](const char* step) {
    SCOPED_TRACE(step);
    for (int repeat = 0; repeat < 3; ++repeat)
      for (const Geometry& g : kFigureWindows) {
        SCOPED_TRACE(g.name);
        scene.Draw(g);
        ASSERT_EQ(scene.fast.Values(), scene.general.Values());
      }
  };
  drawAll("first draws");  // the runs are worked out along the way

  // Every change to what the runs were worked out from shows at once.
  Canvas patch(Format::Dib8, 9, 6, scene.table.data(), 256);
  patch.Fill(FigureScene::kKey);
  BitBlt(scene.picture->dc, 20, 15, 9, 6, patch.dc, 0, 0, SRCCOPY);  // clear pixels inside the figure
  drawAll("picture drawn into");
  scene.picture->bitmap->SetPixelValue(60, 3, 17);
  drawAll("one picture pixel");
  const RGBQUAD grey{128, 128, 128, 0}, white{255, 255, 255, 0};
  SetDIBColorTable(scene.picture->dc, FigureScene::kKey, 1, &grey);  // the key no longer shows white
  drawAll("key turned grey");
  SetDIBColorTable(scene.picture->dc, 17, 1, &white);  // another entry turns white
  drawAll("another entry white");
  SetDIBColorTable(scene.picture->dc, FigureScene::kKey, 1, &white);
  drawAll("key white again");
  scene.mask.bitmap->SetPixelValue(75, 20, 0);
  BitBlt(scene.mask.dc, 0, 30, 40, 5, scene.mask.dc, 50, 0, SRCCOPY);
  drawAll("mask changed");

  // Another picture with the same mask, then a new picture in place of a deleted one.
  std::unique_ptr<Canvas> first = std::move(scene.picture);
  scene.picture = scene.MakePicture(random);
  drawAll("second picture");
  scene.picture.reset();
  first.reset();
  scene.picture = scene.MakePicture(random);
  drawAll("picture made again");

  // Mask colours other than black and white take every pixel through both sides.
  const RGBQUAD colours[2] = {{10, 20, 30, 0}, {255, 255, 254, 0}};
  SetDIBColorTable(scene.mask.dc, 0, 2, colours);
  drawAll("mask in colours");
}

TEST(RasterFastPaths, AFrameCopiedIntoTheWindowThatShowsItAlreadyChangesNothing) {
  std::mt19937 random(5);
  Canvas frame(Format::Rgb32, 29, 17), window(Format::Rgb32, 29, 17);
  window.dc->isWindow = true;
  Scramble(frame, random);
  enum class Before { Nothing, FramePixel, FrameSame, WindowPixel };
  struct Step {
    const char* name;
    Before before;
    int32_t x, y, w, h, sx, sy, sw, sh;
    bool repeat = false;  // the last copy again, nothing changed since
  };
  const Step steps[] = {
      {"first copy", Before::Nothing, 0, 0, 29, 17, 0, 0, 29, 17},
      {"same frame again", Before::Nothing, 0, 0, 29, 17, 0, 0, 29, 17, true},
      {"frame pixel changed", Before::FramePixel, 0, 0, 29, 17, 0, 0, 29, 17},
      {"frame pixel set to what it was", Before::FrameSame, 0, 0, 29, 17, 0, 0, 29, 17},
      {"window pixel changed", Before::WindowPixel, 0, 0, 29, 17, 0, 0, 29, 17},
      {"shifted part", Before::Nothing, 3, 2, 20, 10, 0, 0, 20, 10},
      {"same part again", Before::Nothing, 3, 2, 20, 10, 0, 0, 20, 10, true},
      {"stretched", Before::Nothing, 0, 0, 29, 17, 1, 1, 15, 9},
      {"same stretch again", Before::Nothing, 0, 0, 29, 17, 1, 1, 15, 9, true},
      {"stretch after a frame change", Before::FramePixel, 0, 0, 29, 17, 1, 1, 15, 9},
      {"stretch after a window change", Before::WindowPixel, 0, 0, 29, 17, 1, 1, 15, 9},
      {"mirrored", Before::Nothing, 28, 0, -29, 17, 0, 0, 29, 17},
      {"same mirror again", Before::Nothing, 28, 0, -29, 17, 0, 0, 29, 17, true},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    if (step.before == Before::FramePixel) frame.bitmap->SetPixelValue(8, 5, frame.At(8, 5) ^ 0x10101);
    if (step.before == Before::FrameSame) frame.bitmap->SetPixelValue(8, 5, frame.At(8, 5));
    if (step.before == Before::WindowPixel) window.bitmap->SetPixelValue(2, 1, window.At(2, 1) ^ 0x10101);
    Canvas expected(Format::Rgb32, 29, 17);
    expected.Set(window.Values());
    {
      FastPaths off(false);
      StretchBlt(expected.dc, step.x, step.y, step.w, step.h, frame.dc, step.sx, step.sy, step.sw, step.sh, SRCCOPY);
    }
    const bool showsAlready = expected.Values() == window.Values();
    const uint64_t generation = window.bitmap->generation();
    StretchBlt(window.dc, step.x, step.y, step.w, step.h, frame.dc, step.sx, step.sy, step.sw, step.sh, SRCCOPY);
    EXPECT_EQ(window.Values(), expected.Values());
    // A 1:1 copy is compared; any copy that repeats the last one unchanged is left out.
    if (step.sw == step.w && step.sh == step.h) { EXPECT_EQ(window.bitmap->generation() == generation, showsAlready); }
    if (step.repeat) { EXPECT_EQ(window.bitmap->generation(), generation); }
  }
}

TEST(RasterFastPaths, FillsMatchTheGeneralPath) {
  struct Box { int32_t l, t, r, b; };
  const Box boxes[] = {{0, 0, 30, 18}, {-5, -5, 100, 100}, {3, 2, 4, 3}, {1, 1, 28, 16}, {10, 5, 40, 9}, {5, 5, 5, 9}};
  for (Format format : {Format::Rgb32, Format::Dib8})
    for (const Box& box : boxes)
      for (bool pen : {false, true}) {
        SCOPED_TRACE(std::string(FormatName(format)) + (pen ? " with pen" : " without pen") + " box at " +
                     std::to_string(box.l) + "," + std::to_string(box.t));
        std::mt19937 random(1);
        const std::vector<RGBQUAD> table = RandomTable(random);
        Canvas fast(format, 29, 17, table.data(), 256), general(format, 29, 17, table.data(), 256);
        Scramble(fast, random);
        general.Set(fast.Values());
        HBRUSH brush = CreateSolidBrush(RGB(9, 99, 199));
        HPEN line = CreatePen(PS_SOLID, 3, RGB(200, 1, 2));
        for (Canvas* c : {&fast, &general}) {
          FastPaths paths(c == &fast);
          HGDIOBJ oldBrush = SelectObject(c->dc, brush);
          HGDIOBJ oldPen = SelectObject(c->dc, pen ? static_cast<HGDIOBJ>(line) : GetStockObject(NULL_PEN));
          Rectangle(c->dc, box.l, box.t, box.r, box.b);
          SelectObject(c->dc, oldBrush);
          SelectObject(c->dc, oldPen);
        }
        DeleteObject(brush);
        DeleteObject(line);
        ASSERT_EQ(fast.Values(), general.Values());
      }
}

TEST(RasterFastPaths, BlendsMatchTheGeneralPath) {
  std::mt19937 random(17);
  const std::vector<RGBQUAD> table = RandomTable(random);
  for (Format srcFormat : {Format::Rgb32, Format::Dib8})
    for (const Geometry& g : kGeometries)
      for (uint8_t alpha : {uint8_t(0), uint8_t(1), uint8_t(128), uint8_t(254), uint8_t(255)}) {
        SCOPED_TRACE(std::string(FormatName(srcFormat)) + " source, " + g.name + ", alpha " + std::to_string(alpha));
        Canvas src(srcFormat, 37, 21, table.data(), srcFormat == Format::Dib8 ? 256 : 0);
        Canvas fast(Format::Rgb32, 29, 17), general(Format::Rgb32, 29, 17);
        Scramble(src, random);
        Scramble(fast, random);
        general.Set(fast.Values());
        BLENDFUNCTION blend{};
        blend.SourceConstantAlpha = alpha;
        EXPECT_TRUE(SameResultBothWays(fast, general, [&](Canvas& c) {
          return AlphaBlend(c.dc, g.x, g.y, g.w, g.h, src.dc, g.sx, g.sy, g.sw, g.sh, blend);
        }));
        ASSERT_EQ(fast.Values(), general.Values());
      }
  // A bitmap blended onto itself reads the pixels as they were before the blend.
  Canvas fast(Format::Rgb32, 37, 21), general(Format::Rgb32, 37, 21);
  Scramble(fast, random);
  general.Set(fast.Values());
  BLENDFUNCTION half{};
  half.SourceConstantAlpha = 128;
  for (Canvas* c : {&fast, &general}) {
    FastPaths paths(c == &fast);
    ASSERT_TRUE(AlphaBlend(c->dc, 2, 1, 30, 18, c->dc, 5, 2, 30, 18, half));
  }
  ASSERT_EQ(fast.Values(), general.Values());
}

// A large picture is converted and its mask's runs worked out only where draws reach: tiles no draw has
// reached stay unmade, and tiles made through an older table or older pixels are made again before use.
TEST(RasterFastPaths, PicturesAreConvertedOnlyWhereDrawn) {
  std::mt19937 random(33);
  FigureScene scene(random);
  // None reaches the first tile (columns 0-127 of rows 0-15); together they cross tile and band edges.
  const Geometry partial[] = {
      {"right edge", 2, 3, 20, 30, 130, 2, 20, 30},
      {"lower rows", 9, 1, 50, 20, 40, 20, 50, 20},
      {"across the tile column edge", 30, 30, 40, 8, 100, 16, 40, 8},
  };
  auto drawPartial = [&](const char* step) {
    SCOPED_TRACE(step);
    for (int repeat = 0; repeat < 8; ++repeat)  // enough to take the converted form and the runs
      for (const Geometry& g : partial) {
        SCOPED_TRACE(g.name);
        scene.Draw(g);
        ASSERT_EQ(scene.fast.Values(), scene.general.Values());
      }
  };
  drawPartial("partial draws");
  const ConvertedPixels& converted = scene.picture->bitmap->converted;
  ASSERT_TRUE(converted.valid);
  EXPECT_NE(converted.tileStamps[0], converted.epoch);
  EXPECT_EQ(converted.tileStamps[1], converted.epoch);

  const RGBQUAD red{0, 0, 255, 0};
  SetDIBColorTable(scene.picture->dc, 5, 1, &red);
  drawPartial("partial draws in a new colour");
  scene.picture->bitmap->SetPixelValue(140, 5, 9);
  drawPartial("partial draws of changed pixels");
  for (const Geometry& g : kFigureWindows) {
    SCOPED_TRACE(g.name);
    scene.Draw(g);
    ASSERT_EQ(scene.fast.Values(), scene.general.Values());
  }
}

}  // namespace raster_fast_paths_test
