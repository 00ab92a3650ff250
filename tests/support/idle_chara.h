// A chara of class Base whose every operation does nothing: for tests that fill the game's lists with
// charas, or that move a chara's record and boxes themselves.
#pragma once
#include "chara/chara.h"

namespace testing_support {

template <class Base = Chara>
class IdleChara : public Base {
 public:
  using Base::Base;
  void Act() override {}
  void CheckContact(Status*) override {}
  void UpdateBodySize() override {}
  void ApplyPhysics() override {}
  void Move() override {}
  void ResetForStage(int, int) override {}
  void ResetForArea(int, int) override {}
  void ResetAll() override {}
  void SelectPose() override {}
  void Tick() override {}
  void DrawDebugState(OstevranDll::CText2D*) override {}
  void SetWaterFlow(int, int, int) override {}
  void Draw(gdi::HDC) override {}
  void DrawBand(gdi::HDC) override {}
  void DrawBox(gdi::HDC) override {}
  void DrawGauges(gdi::HDC, int) override {}
  void DrawGaugesTransparent(gdi::HDC, int) override {}
  void SetGaugeGraphics(const gdi::HDC&, const gdi::HDC&, const gdi::BITMAP&, const gdi::HDC&, const gdi::HDC&,
                        const gdi::BITMAP&) override {}
  void ApplyPalette() override {}
};

}  // namespace testing_support
