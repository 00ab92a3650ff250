// Where the engine's 2-D text lands in the frame.
#include <gtest/gtest.h>

#include "engine/text2d_layout.h"

namespace {

TEST(TextLayout, WindowTakesFramePixels) {
  engine::TextPlacement at = engine::PlaceText(0, 460, 15, true, 1920, 1080);
  EXPECT_EQ(at.x, 0);
  EXPECT_EQ(at.y, 460);
  EXPECT_EQ(at.fontHeight, 15);
}

// The game places the frame-rate line at screen height × 460 / 480 and sizes the font screen height ×
// 15 / 480 in full screen: the line comes back to the frame's 460 on every screen, the font to 15 give
// or take the pixel the game's own division dropped.
TEST(TextLayout, FullScreenScalesScreenPixelsToTheFrame) {
  const int sizes[][2] = {{640, 480},   {800, 600},   {1024, 768},  {1280, 1024},
                          {1680, 1050}, {1920, 1080}, {1920, 1200}, {3840, 2160}};
  for (const auto& size : sizes) {
    int width = size[0], height = size[1];
    engine::TextPlacement at = engine::PlaceText(0, height * 460 / 480, height * 15 / 480, false, width, height);
    EXPECT_EQ(at.x, 0) << height;
    EXPECT_EQ(at.y, 460) << height;
    EXPECT_NEAR(at.fontHeight, 15, 1) << height;
  }
}

TEST(TextLayout, OddInputsStayDefined) {
  EXPECT_EQ(engine::ScreenToFrame(-10, 1280, 640), -5);  // rounds alike on both sides of 0
  EXPECT_EQ(engine::ScreenToFrame(77, 0, 480), 77);      // no screen size: unchanged
}

}  // namespace
