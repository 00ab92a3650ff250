// A picture doubled a band of rows at a time is the picture doubled at once, and a stopped doubling leaves
// the rows it did not reach.
#include "shell/picture_making.h"

#include <gtest/gtest.h>

#include <atomic>

#include "platform/raster_fixtures.h"

namespace picture_making_test {

using raster_fixtures::Canvas;
using raster_fixtures::Format;

constexpr uint32_t kUntouched = 0x123456;

// A source of w × h pixels, each a value of its own.
void FillDistinct(Canvas& source, int32_t w, int32_t h) {
  std::vector<uint32_t> values;
  for (int32_t y = 0; y < h; ++y)
    for (int32_t x = 0; x < w; ++x) values.push_back(uint32_t(y * 977 + x * 13 + 1));
  source.Set(values);
}

TEST(DrawDoubledInBands, EqualsTheWholeDoublingForHeightsAroundTheBand) {
  constexpr int32_t w = 7;
  for (int32_t h : {1, 31, 32, 33, 100}) {
    Canvas source(Format::Rgb32, w, h);
    FillDistinct(source, w, h);
    // Drawn at an offset into a larger target, so that rows outside the picture show as well.
    Canvas whole(Format::Rgb32, 2 * w + 3, 2 * h + 5), banded(Format::Rgb32, 2 * w + 3, 2 * h + 5);
    whole.Fill(kUntouched);
    banded.Fill(kUntouched);
    DrawDoubled(whole.dc, 1, 2, source.dc, w, h);
    const std::atomic<bool> stop{false};
    EXPECT_TRUE(DrawDoubled(banded.dc, 1, 2, source.dc, w, h, stop)) << h;
    EXPECT_EQ(banded.Values(), whole.Values()) << h;
    EXPECT_EQ(banded.At(1, 2), source.At(0, 0)) << h;
    EXPECT_EQ(banded.At(2 * w, 2 * h + 1), source.At(w - 1, h - 1)) << h;
  }
}

TEST(DrawDoubledInBands, StoppedDrawsNothingMore) {
  Canvas source(Format::Rgb32, 4, 100);
  FillDistinct(source, 4, 100);
  Canvas target(Format::Rgb32, 8, 200);
  target.Fill(kUntouched);
  const std::atomic<bool> stop{true};
  EXPECT_FALSE(DrawDoubled(target.dc, 0, 0, source.dc, 4, 100, stop));
  EXPECT_EQ(target.Values(), std::vector<uint32_t>(8 * 200, kUntouched));
  // An empty picture is drawn at once, whatever the stop says.
  EXPECT_TRUE(DrawDoubled(target.dc, 0, 0, source.dc, 0, 100, stop));
}

}  // namespace picture_making_test
