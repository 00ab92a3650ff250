// A townsperson: walks, stands, turns its head and talks, but takes no part in the fighting.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "chara/chara.h"

class NeutralHuman : public Chara {
 public:
  // Townspeople: construction, animation, poses, palette and drawing
  // Pictures come as pointers to handles and size records; the values are copied.
  NeutralHuman(gdi::HDC target, const gdi::HDC* facePic, const gdi::HDC* facePicMask, const gdi::HDC* extra,
               const gdi::HDC* extraMask, const gdi::HDC* body, const gdi::HDC* bodyMask,
               const gdi::BITMAP* facePicInfo, const gdi::BITMAP* extraInfo, const gdi::BITMAP* bodyInfo,
               const gdi::HDC* turned0, const gdi::HDC* turnedMask0, const gdi::BITMAP* turnedInfo0,
               const gdi::HDC* turned1, const gdi::HDC* turnedMask1, const gdi::BITMAP* turnedInfo1,
               const gdi::HDC* turned2, const gdi::HDC* turnedMask2, const gdi::BITMAP* turnedInfo2,
               const std::string& name, int32_t graphicIndex, int32_t rowNo, int32_t personNo, double x, double y,
               double z, double topographyZ, const std::vector<uint8_t>& colourA,
               const std::vector<uint8_t>& colourB, const std::vector<uint8_t>& colourC,
               const std::vector<uint8_t>& colourD, int16_t facing);
  ~NeutralHuman() override;
  // Pieces A and C of a pose of the current picture set; B and D are always emptied.
  void SetPose(int pose);
  void Act() override;
  void ApplyPhysics() override;
  void SelectPose() override;
  void Tick() override;
  void DrawDebugState(OstevranDll::CText2D* text) override;
  void SetWaterFlow(int speed, int phase, int influence) override;
  void Draw(gdi::HDC target) override;
  void DrawBox(gdi::HDC target) override;
  void ApplyPalette() override;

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
