// The presenter draws the window's pixels itself: the picture must be the one SDL's software renderer drew
// when it was handed the surface (fitted to the window as a logical size, letterboxed, nearest neighbour).
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <random>

#include "platform/frame_map.h"
#include "platform/raster.h"
#include "platform/raster_internal.h"
#include "platform/sdl/sdl_backend.h"
#include "raster_fixtures.h"

namespace sdl_present_test {

std::vector<uint32_t> RandomPicture(int width, int height, std::mt19937& random) {
  std::vector<uint32_t> values(size_t(width) * size_t(height));
  for (auto& v : values) v = random() & 0xFFFFFFu;
  return values;
}

// What SDL's software renderer shows of a picture fitted to an output of outWidth x outHeight.
std::vector<uint32_t> RendererPicture(const std::vector<uint32_t>& picture, int width, int height, int outWidth,
                                      int outHeight) {
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, outWidth, outHeight, 32, SDL_PIXELFORMAT_RGB888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
  SDL_Texture* texture =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, width, height);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
  SDL_UpdateTexture(texture, nullptr, picture.data(), width * 4);
  SDL_RenderSetLogicalSize(renderer, width, height);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  SDL_RenderCopy(renderer, texture, nullptr, nullptr);
  SDL_RenderFlush(renderer);
  std::vector<uint32_t> out;
  for (int y = 0; y < outHeight; ++y) {
    const auto* row =
        reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(target->pixels) + y * target->pitch);
    for (int x = 0; x < outWidth; ++x) out.push_back(row[x] & 0xFFFFFFu);
  }
  SDL_DestroyTexture(texture);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(target);
  return out;
}

struct Fit {
  int width, height, outWidth, outHeight;
};
// Same sizes, letterboxed, side bars, equal aspect, shrinking, sizes a pixel off.
const Fit kFits[] = {{640, 480, 640, 480},   {640, 480, 1920, 1080}, {640, 480, 1917, 1079}, {800, 600, 1920, 1080},
                     {1280, 720, 1920, 1080}, {1920, 1080, 1000, 700}, {1000, 700, 1600, 1000}, {320, 240, 321, 239},
                     {37, 23, 100, 100}};

TEST(SdlPresenter, PlacesAPictureWhereSdlsSoftwareRendererPutsIt) {
  std::mt19937 random(3);
  for (const Fit& fit : kFits) {
    SCOPED_TRACE(testing::Message() << fit.width << "x" << fit.height << " on " << fit.outWidth << "x"
                                    << fit.outHeight);
    const std::vector<uint32_t> picture = RandomPicture(fit.width, fit.height, random);
    plat::FrameMap placement;
    ASSERT_TRUE(plat::SoftwareRendererPlacement(fit.width, fit.height, fit.outWidth, fit.outHeight, placement));
    std::vector<uint32_t> drawn(size_t(fit.outWidth) * size_t(fit.outHeight), 0x777777u);
    plat::DrawFrame(picture.data(), placement, drawn.data(), size_t(fit.outWidth), true);
    EXPECT_EQ(drawn, RendererPicture(picture, fit.width, fit.height, fit.outWidth, fit.outHeight));
    // The presenter draws a picture of the window's own size without asking: SDL copies it as it is.
    if (fit.width == fit.outWidth && fit.height == fit.outHeight) {
      EXPECT_EQ(placement, plat::StretchMap(fit.width, fit.height, fit.width, fit.height));
    }
  }
  plat::FrameMap placement;
  EXPECT_FALSE(plat::SoftwareRendererPlacement(0, 480, 640, 480, placement));
  EXPECT_FALSE(plat::SoftwareRendererPlacement(5000, 480, 640, 480, placement));
}

// A window of SDL's offscreen driver, whose pixels the test can read.
class OffscreenWindow : public testing::Test {
 protected:
  void SetUp() override {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_OVERRIDE);
    std::string error;
    if (!sdl.Start(error)) GTEST_SKIP() << "SDL's offscreen video does not start: " << error;
  }
  std::vector<uint32_t> WindowPixels() {
    SDL_Surface* out = SDL_GetWindowSurface(sdl.sdlWindow());
    std::vector<uint32_t> pixels;
    if (!out) return pixels;
    for (int y = 0; y < out->h; ++y) {
      const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(out->pixels) + y * out->pitch);
      for (int x = 0; x < out->w; ++x) pixels.push_back(row[x] & 0xFFFFFFu);
    }
    return pixels;
  }
  plat::SdlBackend sdl;
};

TEST_F(OffscreenWindow, ShowsTheFrameStretchedOverTheSurfaceThenFittedToTheWindow) {
  std::mt19937 random(8);
  struct Case {
    const char* name;
    bool windowSurface;  // the paint of the drawing mode with a window procedure; else a frame presented as it is
    int surfaceWidth, surfaceHeight, windowWidth, windowHeight;
  };
  const Case cases[] = {{"painted, window of the surface's size", true, 800, 600, 800, 600},
                        {"painted, larger window", true, 800, 600, 1000, 700},
                        {"painted, smaller window", true, 1280, 960, 900, 500},
                        {"frame as it is, larger window", false, 640, 480, 1000, 700}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(sdl.OpenWindow("test", c.surfaceWidth, c.surfaceHeight, false, true));
    sdl.PlaceWindow(0, 0, c.windowWidth, c.windowHeight);
    // The bitmaps outlive the contexts they are selected into.
    gdi::Bitmap frame(640, 480, 32, false), stretched(c.surfaceWidth, c.surfaceHeight, 32, false);
    gdi::WindowSurface surface(c.surfaceWidth, c.surfaceHeight);
    gdi::Dc frameDc, stretchedDc, windowDc;
    gdi::SelectObject(&frameDc, &frame);
    gdi::SelectObject(&stretchedDc, &stretched);
    windowDc.isWindow = true;
    gdi::SelectObject(&windowDc, &surface);
    // Three frames: a new one, another, and the second again.
    const std::vector<uint32_t> pictures[2] = {RandomPicture(640, 480, random), RandomPicture(640, 480, random)};
    for (int shown : {0, 1, 1}) {
      std::copy(pictures[shown].begin(), pictures[shown].end(), frame.pixels32.begin());
      frame.PixelsChanged();
      std::vector<uint32_t> onSurface = pictures[shown];
      if (c.windowSurface) {
        gdi::StretchBlt(&windowDc, 0, 0, c.surfaceWidth, c.surfaceHeight, &frameDc, 0, 0, 640, 480, gdi::SRCCOPY);
        ASSERT_NE(surface.frame(), nullptr);
        sdl.Present(surface);
        // What the two scalings one after the other showed: the stretch into the surface, then SDL's fit.
        {
          raster_fixtures::FastPaths general(false);
          gdi::StretchBlt(&stretchedDc, 0, 0, c.surfaceWidth, c.surfaceHeight, &frameDc, 0, 0, 640, 480, gdi::SRCCOPY);
        }
        onSurface.assign(stretched.pixels32.begin(), stretched.pixels32.end());
      } else {
        sdl.Present(frame);
      }
      EXPECT_EQ(WindowPixels(),
                RendererPicture(onSurface, c.surfaceWidth, c.surfaceHeight, c.windowWidth, c.windowHeight))
          << "frame " << shown;
    }
    sdl.CloseWindow();
  }
}

}  // namespace sdl_present_test
