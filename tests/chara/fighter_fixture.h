// Small fixtures for the fighter's poses and drawing: a fighter whose other operations do nothing,
// 8-bit sheets with masks made the way the game makes them, and a 32-bit target to draw into.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>

#include "chara/human.h"
#include "chara/status.h"
#include "platform/raster.h"

namespace charatest {

// A fighter with every operation that is not about poses, drawing or motion left empty.
class TestFighter : public Human {
 public:
  TestFighter() {
    status->boxWidth = 16;
    status->boxCentre = 16;
    status->boxDepth = 8;
    status->boxHeight = 32;
    status->mainFace = 1;
    colourA = {10, 20, 30};
    colourB = {40, 50, 60};
    colourC = {70, 80, 90};
    colourD = {100, 110, 120};
  }
  void Act() override {}
  void CheckContact(Status*) override {}
  void UpdateBodySize() override {}
  void ApplyPhysics() override {}
  void Move() override {}
  void ResetForStage(int, int) override {}
  void ResetForArea(int, int) override {}
  void ResetAll() override {}
  void Tick() override {}
  void DrawDebugState(OstevranDll::CText2D*) override {}
  void SetWaterFlow(int, int, int) override {}
  void DrawBox(gdi::HDC) override {}
  void DrawGauges(gdi::HDC, int) override {}
  void DrawGaugesTransparent(gdi::HDC, int) override {}
  void SetGaugeGraphics(const gdi::HDC&, const gdi::HDC&, const gdi::BITMAP&, const gdi::HDC&, const gdi::HDC&,
                        const gdi::BITMAP&) override {}
};

constexpr uint8_t kKey = 253;

// The colour an index of a fixture sheet shows: every entry its own colour, the reserved ones as the
// game's palette has them before recolouring, and the key entry white (as after making a mask).
inline gdi::RGBQUAD FixtureColour(int i) {
  switch (i) {
    case 248: return {250, 0, 250, 0};
    case 249: return {250, 250, 250, 0};
    case 250: return {4, 4, 4, 0};
    case 251: return {100, 120, 250, 0};
    case 252: return {200, 200, 200, 0};
    case kKey: return {255, 255, 255, 0};
    default: return {uint8_t(i), uint8_t(255 - i), uint8_t(i / 2 + 64), 0};
  }
}

// An 8-bit sheet and its 1-bit mask (white where the sheet shows), in their own contexts.
class Sheet {
 public:
  Sheet(int32_t w, int32_t h) {
    gdi::BITMAPINFO info{};
    info.bmiHeader.biWidth = w;
    info.bmiHeader.biHeight = -h;
    info.bmiHeader.biBitCount = 8;
    for (int i = 0; i < 256; ++i) info.bmiColors[i] = FixtureColour(i);
    void* bits = nullptr;
    bitmap = gdi::CreateDIBSection(nullptr, &info, gdi::DIB_RGB_COLORS, &bits, nullptr, 0);
    for (int32_t y = 0; y < h; ++y)
      for (int32_t x = 0; x < w; ++x) bitmap->SetPixelValue(x, y, kKey);
    dc = gdi::CreateCompatibleDC(nullptr);
    gdi::SelectObject(dc, bitmap);
    maskBitmap = gdi::CreateBitmap(w, h, 1, 1, nullptr);
    mask = gdi::CreateCompatibleDC(nullptr);
    gdi::SelectObject(mask, maskBitmap);
    gdi::GetObject(bitmap, sizeof(info_), &info_);
  }
  ~Sheet() {
    gdi::DeleteDC(dc);
    gdi::DeleteDC(mask);
    gdi::DeleteObject(bitmap);
    gdi::DeleteObject(maskBitmap);
  }
  Sheet(const Sheet&) = delete;
  Sheet& operator=(const Sheet&) = delete;

  // Paints a rectangle of one index, and the mask under it.
  void Fill(int32_t x, int32_t y, int32_t w, int32_t h, uint8_t index) {
    for (int32_t j = y; j < y + h; ++j)
      for (int32_t i = x; i < x + w; ++i) {
        if (i < 0 || j < 0 || i >= bitmap->width() || j >= bitmap->height()) continue;
        bitmap->SetPixelValue(i, j, index);
        maskBitmap->SetPixelValue(i, j, index == kKey ? 0 : 1);
      }
  }
  const gdi::BITMAP& info() const { return info_; }

  gdi::HDC dc = nullptr, mask = nullptr;
  gdi::HBITMAP bitmap = nullptr, maskBitmap = nullptr;

 private:
  gdi::BITMAP info_{};
};

// A 32-bit picture to draw into, filled with one colour.
class Target {
 public:
  explicit Target(int32_t w = 640, int32_t h = 480, uint32_t fill = 0x102030) {
    gdi::BITMAPINFO info{};
    info.bmiHeader.biWidth = w;
    info.bmiHeader.biHeight = -h;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    bitmap = gdi::CreateDIBSection(nullptr, &info, gdi::DIB_RGB_COLORS, &bits, nullptr, 0);
    for (int32_t y = 0; y < h; ++y)
      for (int32_t x = 0; x < w; ++x) bitmap->SetPixelValue(x, y, fill);
    dc = gdi::CreateCompatibleDC(nullptr);
    gdi::SelectObject(dc, bitmap);
  }
  ~Target() {
    gdi::DeleteDC(dc);
    gdi::DeleteObject(bitmap);
  }
  Target(const Target&) = delete;
  Target& operator=(const Target&) = delete;
  uint32_t At(int32_t x, int32_t y) const { return bitmap->PixelValue(x, y) & 0xFFFFFF; }

  gdi::HDC dc = nullptr;
  gdi::HBITMAP bitmap = nullptr;
};

inline uint32_t Rgb(const gdi::RGBQUAD& q) { return uint32_t(q.rgbRed) << 16 | uint32_t(q.rgbGreen) << 8 | q.rgbBlue; }

// Gives a fighter its pictures: the body sheet and the face sheet (also as follower and turned copies).
inline void GivePictures(Human& h, const Sheet& body, const Sheet& face) {
  h.bodyDC = body.dc, h.bodyMaskDC = body.mask, h.bodyInfo = body.info();
  h.facePicDC = face.dc, h.facePicMaskDC = face.mask, h.facePicInfo = face.info();
  h.followerPicDC = face.dc, h.followerPicMaskDC = face.mask, h.followerPicInfo = face.info();
  for (auto* turned : {&h.facePicTurned, &h.followerPicTurned})
    for (TurnedPicture& t : *turned) t = {face.dc, face.mask, face.info()};
}

}  // namespace charatest
