// A townsperson: walks, stands, turns its head and talks, but takes no part in the fighting.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "chara/chara.h"

class NeutralHuman : public Chara {
 public:
  void CheckContact(Status*) override {}
  void UpdateBodySize() override {}
  void Move() override {}
  void ResetForStage(int, int) override {}
  void ResetForArea(int, int) override {}
  void ResetAll() override {}
  void DrawBand(gdi::HDC) override {}
  void DrawGauges(gdi::HDC, int) override {}
  void DrawGaugesTransparent(gdi::HDC, int) override {}
  void SetGaugeGraphics(const gdi::HDC&, const gdi::HDC&, const gdi::BITMAP&, const gdi::HDC&,
                        const gdi::HDC&, const gdi::BITMAP&) override {}

  std::array<int32_t, 4> partX{};  // screen corners of the pieces A, B, C, D, from the latest draw
  std::array<int32_t, 4> partY{};
  double extraClipB = 0;           // rows of pieces B and D below the water surface
  double extraClipD = 0;
  double roundedScreenX = 0;       // floor(screenX + 0.5)
  std::vector<uint8_t> colourA;    // clothes colour (red, green, blue)
  std::vector<uint8_t> colourB;    // skin
  std::vector<uint8_t> colourC;    // outline
  std::vector<uint8_t> colourD;    // eyes
};
