#include "chara/back_attack_box.h"

#include "chara/hit_sphere.h"
#include "chara/status.h"

namespace backbox {

namespace {

// Stands in for the attack box until the box code is part of the game: it holds the owner and the
// owner's action like a real box and hits nothing.
class PendingAttackBox : public HitSphere {
 public:
  explicit PendingAttackBox(Status* owner) {
    this->owner = owner;
    boxType = owner->attackType;
    boxFacing = owner->facing;
  }
  bool Test(Status*) override { return false; }
  void Update() override {}
  void Draw(gdi::HDC) override {}
};

}  // namespace

HitSphere* NewAttackBox(Status* owner) { return owner ? new PendingAttackBox(owner) : nullptr; }

}  // namespace backbox
