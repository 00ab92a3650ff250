// The standing box: lets charas stand on an object and ride it. The weight of the riders is kept in
// the owner's record (load), not in the box.
#pragma once
#include <vector>

#include "chara/sphere.h"

class BaseSphere : public Sphere {
 public:
  // ===== Stand-in until the standing box is built: made for its owner, it holds nobody up =====
  BaseSphere() = default;
  explicit BaseSphere(Status* boxOwner) { owner = boxOwner; }
  bool Test(Status*) override { return false; }
  void Update() override {}
  void Draw(gdi::HDC) override {}

  std::vector<Status*> riders;  // charas standing on the owner, in the order they stepped on (not owned)
};
