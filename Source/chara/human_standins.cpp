// Fighter operations whose full bodies come with the fighter's actions, poses, drawing, palette and
// motion tables. Until then the action step sets only the walking and jumping speeds that the physics
// reads, a reaction moves the fighter only where it lands, and no action has motion of its own.
#include "chara/human.h"
#include "chara/status.h"

void Human::Act() {
  walkSpeed = status->agility / 60.0 + 1.75;
  jumpSpeed = status->jump / 60.0 + 8;
}

void Human::SelectPose() {}
void Human::Draw(gdi::HDC) {}
void Human::ApplyPalette() {}

void Human::ApplyReactionMotion() {
  Status& s = *status;
  if (s.hitType != 12 && s.z - s.topographyZ + s.moveZ == 0) {
    s.moveX *= s.friction;
    s.moveY *= s.friction;
  }
}

bool Human::ApplyActionMotion() { return false; }
