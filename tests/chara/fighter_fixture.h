// Small fixtures for the fighter's poses and drawing: a fighter whose other operations do nothing,
// 8-bit sheets with masks made the way the game makes them, and a 32-bit target to draw into.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>

#include "chara/human.h"
#include "chara/status.h"
#include "platform/raster.h"
#include "support/test_world.h"

namespace charatest {

// A fighter made by the fighter's own constructor, with plain values and four distinct colours,
// facing toward smaller x.
class TestFighter : public Human {
 public:
  TestFighter() : TestFighter(Args()) {}
  explicit TestFighter(const testworld::FighterArgs& f)
      : Human(f.target, f.pictures.face, f.pictures.faceMask, f.pictures.follower, f.pictures.followerMask,
              f.pictures.body, f.pictures.bodyMask, f.pictures.faceInfo, f.pictures.followerInfo, f.pictures.bodyInfo,
              f.pictures.faceTurned[0].dc, f.pictures.faceTurned[0].maskDC, f.pictures.faceTurned[0].info,
              f.pictures.faceTurned[1].dc, f.pictures.faceTurned[1].maskDC, f.pictures.faceTurned[1].info,
              f.pictures.faceTurned[2].dc, f.pictures.faceTurned[2].maskDC, f.pictures.faceTurned[2].info,
              f.pictures.followerTurned[0].dc, f.pictures.followerTurned[0].maskDC, f.pictures.followerTurned[0].info,
              f.pictures.followerTurned[1].dc, f.pictures.followerTurned[1].maskDC, f.pictures.followerTurned[1].info,
              f.pictures.followerTurned[2].dc, f.pictures.followerTurned[2].maskDC, f.pictures.followerTurned[2].info,
              f.name, f.controls, f.playerNo, f.side, f.styleNo, f.graphicIndex, f.mainFace, f.personNo, f.personFlag,
              f.rewardMoney, f.x, f.y, f.z, f.topographyZ, f.facing, f.stats[0], f.stats[1], f.stats[2], f.stats[3],
              f.stats[4], f.stats[5], f.stats[6], f.stats[7], f.spirit, f.spiritMax, f.stamina, f.staminaMax, f.learned,
              f.colours[0], f.colours[1], f.colours[2], f.colours[3], f.hudSlot) {}
  static testworld::FighterArgs Args() {
    testworld::FighterArgs a;
    a.facing = 0;
    a.x = 0, a.y = 0;
    a.colours = {{{10, 20, 30}, {40, 50, 60}, {70, 80, 90}, {100, 110, 120}}};
    return a;
  }
};

constexpr uint8_t kKey = 253;

// The colour an index of a fixture sheet shows: every entry its own colour, the reserved ones as the
// game's palette has them before recolouring, and the key entry white (as after making a mask).
inline gdi::RGBQUAD FixtureColour(int i) {
  switch (i) {
    case 248:
      return {250, 0, 250, 0};
    case 249:
      return {250, 250, 250, 0};
    case 250:
      return {4, 4, 4, 0};
    case 251:
      return {100, 120, 250, 0};
    case 252:
      return {200, 200, 200, 0};
    case kKey:
      return {255, 255, 255, 0};
    default:
      return {uint8_t(i), uint8_t(255 - i), uint8_t(i / 2 + 64), 0};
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
