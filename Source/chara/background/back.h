// background/: what stands on a stage without fighting: layers, scenery, moving objects, traps, townspeople.
// A background object: the stage background layer, a scenery sprite of the object layer, or a moving
// object or trap of the stage's move-object table. It only refers to the stage pictures.
#pragma once
#include <cstdint>
#include <vector>

#include "chara/chara.h"

class Back : public Chara {
 public:
  // Background objects: construction, action, trap frames and drawing
  // The background layer or a scenery sprite of the stage object layer. The handles and the record are
  // copied from what the pointers name; the target is not kept.
  Back(gdi::HDC target, const gdi::HDC* sheet, const gdi::HDC* mask, const gdi::BITMAP* info, int32_t rowNo,
       int16_t cellX, int16_t cellY, int16_t cellWidth, int16_t cellHeight, int16_t layerKind, double x, double y,
       double z, double width, double depth, double height);
  // A moving object or trap of the stage's move-object table, with its parameter list.
  Back(gdi::HDC target, const gdi::HDC* sheet, const gdi::HDC* mask, const gdi::BITMAP* info, int32_t rowNo,
       int16_t backType, int16_t objectIndex, double x, double y, double z, int16_t width, int16_t depth,
       int16_t height, std::vector<int16_t> params);
  ~Back() override;
  // Binds the reloaded stage picture; the mask stays.
  void SetGraphic(gdi::HDC sheet, gdi::BITMAP info);
  void Act() override;
  void ApplyPhysics() override;
  void SelectPose() override;
  void Tick() override;
  void DrawDebugState(OstevranDll::CText2D* text) override;
  void SetWaterFlow(int speed, int phase, int influence) override;
  void Draw(gdi::HDC target) override;
  void DrawBand(gdi::HDC target) override;
  void DrawBox(gdi::HDC target) override;

  void CheckContact(Status*) override {}
  void UpdateBodySize() override {}
  void Move() override {}
  void ResetForStage(int, int) override {}
  void ResetForArea(int, int) override {}
  void ResetAll() override {}
  void DrawGauges(gdi::HDC, int) override {}
  void DrawGaugesTransparent(gdi::HDC, int) override {}
  void SetGaugeGraphics(const gdi::HDC&, const gdi::HDC&, const gdi::BITMAP&, const gdi::HDC&,
                        const gdi::HDC&, const gdi::BITMAP&) override {}
  void ApplyPalette() override {}

  gdi::HDC sheetDC = nullptr;      // the stage picture or the stage object layer
  gdi::HDC sheetMaskDC = nullptr;  // white where the picture is (masked drawing only)
  gdi::BITMAP sheetInfo;
  int32_t drawX = 0;       // screen x of the latest draw
  int32_t drawY = 0;       // y - z of the latest draw of a moving object
  int32_t cellX = 0;       // sprite cell of a scenery sprite, half pixels
  int32_t cellY = 0;
  int32_t cellWidth = 0;
  int32_t cellHeight = 0;
  int32_t waterPhase = 0;  // water-flow phase handed over each frame
  int32_t animCount = 0;   // animation counter of the cycling layers
  int32_t waterFrame = 0;  // water frame 0..2 of the latest draw
};
