// A movable thing of the stage: the five objects (skateboard, trash can, tyre, wooden crate, cart)
// and the seven weapons (stone, wooden sword, iron pipe, knuckle glove, chain, shot ball, bomb).
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "chara/chara.h"

class Weapon : public Chara {
 public:
  void CheckContact(Status*) override {}
  void ResetForArea(int, int) override {}
  void ResetAll() override {}
  void DrawBand(gdi::HDC) override {}
  void DrawGauges(gdi::HDC, int) override {}
  void DrawGaugesTransparent(gdi::HDC, int) override {}
  void SetGaugeGraphics(const gdi::HDC&, const gdi::HDC&, const gdi::BITMAP&, const gdi::HDC&,
                        const gdi::HDC&, const gdi::BITMAP&) override {}
  void ApplyPalette() override {}

  // The object sheet (all objects, four turned copies) and its mask belong to the picture holders.
  gdi::HDC sheetDC = nullptr;
  gdi::HDC sheetMaskDC = nullptr;
  gdi::HBITMAP sheetBitmap = nullptr;  // kept, never read
  gdi::BITMAP sheetInfo;               // size of the doubled sheet
  // The main sprite cell: size, place in the sheet, screen offset (half pixels).
  int32_t cellWidth = 0;
  int32_t cellHeight = 0;
  int32_t cellX = 0;
  int32_t cellY = 0;
  int32_t cellOffsetX = 0;
  int32_t cellOffsetY = 0;
  // The second cell: the bomb's fuse, the halves of a breaking object.
  int32_t cell2Width = 0;
  int32_t cell2Height = 0;
  int32_t cell2X = 0;
  int32_t cell2Y = 0;
  int32_t cell2OffsetX = 0;
  int32_t cell2OffsetY = 0;
  std::array<int32_t, 4> savedCell{};  // scratch copy of a cell for the pose choice
  uint8_t spinDelay = 0;               // frame divider of the rolling animation
  double wholeScreenX = 0;             // screenX rounded to a whole pixel by the drawing
  // Parallel particle lists of the effect drawing.
  std::vector<int32_t> particleAnchorX;
  std::vector<int32_t> particleAnchorY;
  std::vector<int32_t> particleSrcX;
  std::vector<int32_t> particleSrcY;
  std::vector<int32_t> particleWidth;
  std::vector<int32_t> particleHeight;
};
