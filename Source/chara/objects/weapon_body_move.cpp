// The object's body box for the frame, and its movement at the end of the frame.
#include "chara/boxes/sphere_rules.h"
#include "chara/objects/object_kinds.h"
#include "chara/objects/object_sounds.h"
#include "chara/status.h"
#include "chara/weapon.h"

void Weapon::UpdateBodySize() {
  Status& s = *status;
  auto set = [&](int16_t boxX, int16_t width, int16_t depth, int16_t height) {
    s.boxX = boxX;
    s.boxWidth = width;
    s.boxDepth = depth;
    s.boxHeight = height;
  };
  // A few flights have a box of their own; otherwise the kind decides.
  if (s.hitType == 28) {
    set(0, 24, 15, 24);
  } else if (s.hitType == 42) {
    set(0, 12, 4, 12);
  } else if (s.hitType == 46 && s.count <= 4) {
    set(-4, 12, 4, 12);
  } else if (s.hitType == 73) {
    set(0, 15, 4, 13);
  } else if (s.hitType == 82) {
    set(0, 22, 15, 22);
  } else if (int16_t width, height; objects::KindBoxSize(s.kind, s.objectFlag1 != 0, s.objectFrame, width, height)) {
    set(0, width, 4, height);
  }
  // An object at facing 1 is drawn mirrored; its box follows about the centre.
  if (s.facing == 1) s.boxX = boxrules::Clamp16(int64_t(s.boxWidth) - s.boxCentre - s.boxX);
}

void Weapon::Move() {
  Status& s = *status;
  s.onStandingBox = 0;

  // Ripples beside a floating object at rest: 24 down to 1, over and over.
  if (s.waterEntryTimer == 0 && s.floating && !s.onSlope && s.hitType != 12)
    s.wadeTimer = s.wadeTimer <= 1 ? 24 : s.wadeTimer - 1;
  else
    s.wadeTimer = 0;

  // A held object goes where its holder puts it.
  if (s.holdType != 0) {
    s.moveX = s.moveY = s.moveZ = 0;
    return;
  }

  // Dropping through the water surface this frame: a splash, or a thud on floor 22.
  if (s.waterDepth > 0 && s.onSlope && s.stepHeight - s.topographyZ - s.waterDepth > 0 &&
      s.z + s.moveZ - s.topographyZ - s.waterDepth <= 0) {
    if (s.resistType == 22) {
      boxrules::PlayAt(objects::kSoundDown0, s);
    } else {
      s.waterEntryTimer = 26;
      boxrules::PlayAt(objects::kSoundWater, s);
    }
  }

  s.x += s.moveX;
  s.y += s.moveY;
  s.z += s.moveZ;
}
