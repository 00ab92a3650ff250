// The finishing-blow box: a fixed box around a staggered fighter that marks every chara standing in
// it. It keeps nothing beyond the base box.
#pragma once
#include "chara/boxes/sphere.h"

class FinishSphere : public Sphere {
 public:
  // Finishing-blow box behaviour
  FinishSphere() = default;
  explicit FinishSphere(Status* owner);
  bool Test(Status* target) override;
  void Update() override;
  void Draw(gdi::HDC target) override;
  // End of finishing-blow box behaviour
};
