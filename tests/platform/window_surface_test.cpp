// The window's client surface keeps a painted frame small and makes its own pixels only when needed; the
// frame maps draw a frame scaled as the raster and the presenter scale it.
#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "platform/fonts.h"
#include "platform/frame_map.h"
#include "platform/raster.h"
#include "platform/raster_internal.h"
#include "raster_fixtures.h"

namespace window_surface_test {

using namespace gdi;
using raster_fixtures::Canvas;
using raster_fixtures::FastPaths;
using raster_fixtures::Format;
using raster_fixtures::Scramble;

// The picture a surface shows: its held frame stretched over it by the general raster, or its own pixels.
std::vector<uint32_t> Shown(const WindowSurface& surface) {
  Canvas picture(Format::Rgb32, surface.width(), surface.height());
  if (const Bitmap* frame = surface.frame()) {
    Canvas source(Format::Rgb32, frame->width(), frame->height());
    source.Set(std::vector<uint32_t>(frame->pixels32.begin(), frame->pixels32.end()));
    FastPaths general(false);
    StretchBlt(picture.dc, 0, 0, surface.width(), surface.height(), source.dc, 0, 0, frame->width(), frame->height(),
               SRCCOPY);
  } else {
    picture.Set(std::vector<uint32_t>(surface.pixels32.begin(), surface.pixels32.end()));
  }
  return picture.Values();
}

TEST(WindowSurface, ShowsWhatAPlainBitmapShowsThroughEveryKindOfDrawing) {
  std::mt19937 random(11);
  constexpr int32_t kWidth = 37, kHeight = 23;
  Canvas a(Format::Rgb32, 16, 12), b(Format::Rgb32, 16, 12), small(Format::Rgb32, 10, 7), same(Format::Rgb32, 37, 23);
  for (Canvas* c : {&a, &b, &small, &same}) Scramble(*c, random);
  Canvas mask(Format::Mono, 9, 6), picture(Format::Dib8, 9, 6), read(Format::Rgb32, kWidth, kHeight);
  Scramble(mask, random);
  Scramble(picture, random);

  WindowSurface* surface = new WindowSurface(kWidth, kHeight);
  Dc window;
  window.isWindow = true;
  HGDIOBJ stock = SelectObject(&window, surface);
  // The same drawing on a plain bitmap through the general raster.
  Canvas plain(Format::Rgb32, kWidth, kHeight);
  plain.dc->isWindow = true;

  enum class Held { Yes, No, Either };
  // What a step checks besides the picture: `read` got the picture shown before it, or the count of
  // changes stayed where it was.
  enum class Also { Nothing, ReadGetsTheShownPicture, CountUnchanged };
  struct Step {
    const char* name;
    std::function<void(HDC)> draw;
    Held held;
    Also also = Also::Nothing;
  };
  auto wholeFrame = [](Canvas& frame) {
    return [&frame](HDC dc) {
      StretchBlt(dc, 0, 0, kWidth, kHeight, frame.dc, 0, 0, frame.bitmap->width(), frame.bitmap->height(), SRCCOPY);
    };
  };
  const Step steps[] = {
      {"a whole frame", wholeFrame(a), Held::Yes},
      {"the same frame again", wholeFrame(a), Held::Yes, Also::CountUnchanged},
      {"another frame", wholeFrame(b), Held::Yes},
      {"a rectangle over it", [](HDC dc) { Rectangle(dc, 3, 2, 30, 9); }, Held::No},
      {"a frame of another size", wholeFrame(small), Held::Yes},
      {"read into another bitmap", [&](HDC dc) { BitBlt(read.dc, 0, 0, kWidth, kHeight, dc, 0, 0, SRCCOPY); },
       Held::No, Also::ReadGetsTheShownPicture},
      {"a frame of the surface's size", wholeFrame(same), Held::Yes},
      {"a part copied", [&](HDC dc) { BitBlt(dc, 4, 3, 10, 8, a.dc, 2, 1, SRCCOPY); }, Held::No},
      {"a frame", wholeFrame(b), Held::Yes},
      {"a frame blended over it",
       [&](HDC dc) { AlphaBlend(dc, 1, 1, 20, 15, a.dc, 0, 0, 16, 12, BLENDFUNCTION{0, 0, 100, 0}); }, Held::No},
      {"a frame", wholeFrame(a), Held::Yes},
      {"a mask pair", [&](HDC dc) { BitBltMaskPair(dc, 5, 4, 9, 6, mask.dc, picture.dc, 0, 0); }, Held::No},
      {"a frame", wholeFrame(small), Held::Yes},
      {"turned within itself", [](HDC dc) {
         const POINT corners[3] = {{20, 2}, {30, 6}, {16, 12}};
         PlgBlt(dc, corners, dc, 0, 0, 12, 9, nullptr, 0, 0);
       }, Held::No},
      {"a frame", wholeFrame(b), Held::Yes},
      {"a mirrored frame",
       [&](HDC dc) { StretchBlt(dc, kWidth - 1, 0, -kWidth, kHeight, a.dc, 0, 0, 16, 12, SRCCOPY); }, Held::No},
      {"a frame", wholeFrame(a), Held::Yes},
      {"keyed copy",
       [&](HDC dc) { TransparentBlt(dc, 2, 2, 30, 18, b.dc, 0, 0, 16, 12, detail::RgbToColorref(b.At(3, 3))); },
       Held::No},
      {"a frame", wholeFrame(same), Held::Yes},
      {"text", [](HDC dc) { TextOut(dc, 1, 1, "Ab", 2); }, Held::Either},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    const uint64_t before = surface->generation();
    const std::vector<uint32_t> shownBefore = Shown(*surface);
    step.draw(&window);
    if (step.also == Also::ReadGetsTheShownPicture) { EXPECT_EQ(read.Values(), shownBefore); }
    {
      FastPaths general(false);
      step.draw(plain.dc);
    }
    if (step.held != Held::Either) { EXPECT_EQ(surface->frame() != nullptr, step.held == Held::Yes); }
    EXPECT_EQ(Shown(*surface), plain.Values());
    // A picture that changed moves the count of changes; painting the frame shown already does not.
    if (Shown(*surface) != shownBefore) { EXPECT_NE(surface->generation(), before); }
    if (step.also == Also::CountUnchanged) { EXPECT_EQ(surface->generation(), before); }
  }
  surface->Settle();
  EXPECT_EQ(surface->frame(), nullptr);
  EXPECT_EQ(Shown(*surface), plain.Values());
  SelectObject(&window, stock);
  DeleteObject(surface);
}

// A frame with a distinct value in every pixel, so that a pixel taken from the wrong place shows.
std::vector<uint32_t> Numbered(int32_t width, int32_t height) {
  std::vector<uint32_t> values(size_t(width) * size_t(height));
  for (size_t i = 0; i < values.size(); ++i) values[i] = uint32_t(i * 2654435761u) & 0xFFFFFFu;
  return values;
}

TEST(FrameMap, DrawsWhatStretchBltDrawsAtAnySize) {
  struct Size {
    int32_t frameWidth, frameHeight, width, height;
  };
  const Size sizes[] = {{16, 12, 16, 12}, {16, 12, 48, 36}, {16, 12, 36, 27}, {16, 12, 41, 17},
                        {16, 12, 7, 5},   {16, 12, 1, 1},   {3, 2, 64, 9},    {640, 480, 1283, 957}};
  for (const Size& size : sizes) {
    SCOPED_TRACE(testing::Message() << size.frameWidth << "x" << size.frameHeight << " over " << size.width << "x"
                                    << size.height);
    Canvas frame(Format::Rgb32, size.frameWidth, size.frameHeight), expected(Format::Rgb32, size.width, size.height);
    frame.Set(Numbered(size.frameWidth, size.frameHeight));
    {
      FastPaths general(false);
      StretchBlt(expected.dc, 0, 0, size.width, size.height, frame.dc, 0, 0, size.frameWidth, size.frameHeight,
                 SRCCOPY);
    }
    // Rows further apart than the picture is wide, the gap left as it was.
    const size_t pitch = size_t(size.width) + 3;
    std::vector<uint32_t> out(pitch * size_t(size.height), 0xABCDEFu);
    const plat::FrameMap map = plat::StretchMap(size.frameWidth, size.frameHeight, size.width, size.height);
    plat::DrawFrame(frame.bitmap->pixels32.data(), map, out.data(), pitch, true);
    std::vector<uint32_t> drawn;
    for (int32_t y = 0; y < size.height; ++y) {
      const auto row = out.begin() + ptrdiff_t(size_t(y) * pitch);
      drawn.insert(drawn.end(), row, row + size.width);
      for (size_t x = size_t(size.width); x < pitch; ++x) EXPECT_EQ(out[size_t(y) * pitch + x], 0xABCDEFu);
    }
    EXPECT_EQ(drawn, expected.Values());
  }
}

TEST(FrameMap, APlacedPictureIsBothScalingsInOneAndItsBarsAreDrawnOnlyWhenAsked) {
  // A 20 x 10 picture of a 7 x 5 frame, placed 3 columns and 2 rows in on a 26 x 15 output at half size in
  // height (every picture row twice, the last one cut).
  const plat::FrameMap inner = plat::StretchMap(7, 5, 20, 10);
  plat::FrameMap outer{20, 10, std::vector<int32_t>(26, -1), std::vector<int32_t>(15, -1)};
  for (int32_t x = 0; x < 20; ++x) outer.columns[size_t(x + 3)] = x;
  for (int32_t y = 0; y < 12; ++y) outer.rows[size_t(y + 2)] = y / 2;
  const plat::FrameMap map = plat::Compose(outer, inner);
  ASSERT_EQ(map.width(), 26);
  ASSERT_EQ(map.height(), 15);
  const std::vector<uint32_t> frame = Numbered(7, 5);
  std::vector<uint32_t> picture(20 * 10), expected(26 * 15, 0);
  plat::DrawFrame(frame.data(), inner, picture.data(), 20, true);
  for (int32_t y = 0; y < 15; ++y)
    for (int32_t x = 0; x < 26; ++x) {
      const int32_t px = outer.columns[size_t(x)], py = outer.rows[size_t(y)];
      if (px >= 0 && py >= 0) expected[size_t(y) * 26 + size_t(x)] = picture[size_t(py) * 20 + size_t(px)];
    }
  for (bool bars : {true, false}) {
    SCOPED_TRACE(bars ? "bars" : "no bars");
    constexpr uint32_t kUntouched = 0x123456;
    std::vector<uint32_t> out(26 * 15, kUntouched);
    plat::DrawFrame(frame.data(), map, out.data(), 26, bars);
    for (size_t i = 0; i < out.size(); ++i) {
      const bool inBar = map.columns[i % 26] < 0 || map.rows[i / 26] < 0;
      EXPECT_EQ(out[i], inBar && !bars ? kUntouched : expected[i]) << "pixel " << i % 26 << "," << i / 26;
    }
  }
}

}  // namespace window_surface_test
