// A floating damage number over a fighter: a box without a test that rises one pixel a frame and
// expires after 32 frames.
#pragma once
#include <cstdint>

#include "chara/boxes/sphere.h"

class DamageChara : public Sphere {
 public:
  // A number touches nothing.
  bool Test(Status*) override { return false; }

  // Damage number behaviour
  DamageChara() = default;
  // The number of the chara's last damage, drawn from the fighter's digit picture and mask.
  DamageChara(Status* damaged, gdi::HDC digits, gdi::HDC digitMask);
  void Update() override;
  void Draw(gdi::HDC target) override;
  void DrawTransparent(gdi::HDC target) override;
  // End of damage number behaviour

  int32_t value = 0;              // the number shown
  gdi::HDC digitSheet = nullptr;  // digits 0..9 as 16 x 16 cells (the fighter's, not owned)
  gdi::HDC digitMask = nullptr;   // their mask (not owned)
  int32_t count = 0;              // frames the number has existed
  uint8_t expired = 0;            // set once count exceeds 32
};
