// The object's action step: one frame of landings, airborne spins, the bomb, the rolling picture and
// the boxes of its state.
#include "chara/boxes/hold_sphere.h"
#include "chara/boxes/sphere_rules.h"
#include "chara/objects/object_kinds.h"
#include "chara/objects/object_sounds.h"
#include "chara/objects/object_states.h"
#include "chara/status.h"
#include "chara/weapon.h"
#include "shell/game_random.h"

using boxrules::OneOf;

namespace {

// Height above the ground or the water it floats on; a landing needs exactly 0.
double Height(const Status& s) { return s.z - s.topographyZ - s.floatZ; }

}  // namespace

void Weapon::Act() {
  Status& s = *status;
  // Every object draws one number every frame, whether it uses it or not.
  s.randomValue = Random();
  // A grab box lost to a blast or a break comes back, so the thing can be picked up again.
  if (!holdSphere) holdSphere = new HoldSphere(status);
  if (s.hitType == 20 || s.hitType == 21) s.actionStart = 0;

  const bool fires = s.itemEffect7() && s.itemTimer() <= 0;
  if (!fires) {
    GroundContact();
  } else {
    // The bomb goes off, in a hand or not; the blast lasts until count falls below 2.
    if (s.hitType != 30 && !s.objectHit) SetAction(30);
    KeepBoxes(objects::BoxesOf(30).guardLead);
    if (s.count < 2) s.removed = 1;
    s.holdStatus = nullptr;
  }

  if (s.hitType == 79) {
    s.objectFrame = 0;
    if (s.count < 1) s.count = 16;
    spinDelay = 1;
  } else if (s.hitType == 81) {
    s.objectFrame = 0;
    if (s.count < 1) s.count = 8;
  }

  // Resting on the ground (16 frames after the last rest) tells the terrain step it lies still.
  if (s.floatZ >= 0 && !s.onSlope && s.splashTimer == 0 && s.hitType != 12) s.splashTimer = 16;

  Roll();
  StateStep();

  if (objects::IsPassive(s.hitType)) {
    if (s.takeType == 151) s.takeType = 152;
    if (s.takeType == 176) s.takeType = 177;
    DropBoxes();
    s.objectBlink = 0;
  }
}

void Weapon::GroundContact() {
  Status& s = *status;
  const double height = Height(s);
  // onSlope holds whether the object was in the air the frame before.
  if ((height == 0 || s.onStandingBox) && !s.actionStart) {
    const int state = s.hitType;
    if (state == 40) {
      boxrules::PlayAt(objects::kSoundDown0, s);
    } else if (!s.onSlope || OneOf(state, {12, 27, 29, 40, 79, 81, 85, 86}) || (state == 59 && s.objectState > 0)) {
      // No landing: it rested already, or the state handles its own ground contact.
      if (OneOf(state, {13, 17, 18}) && s.count == 0) SetAction(10);
    } else if (s.floatZ <= 0 || s.onStandingBox) {
      Land();
    } else {
      SetAction(22);  // came down on water: it floats, silently
    }
    s.onSlope = 0;
  } else if (height > 0 && !s.onStandingBox) {
    s.onSlope = 1;
    Airborne();
  }
}

void Weapon::Land() {
  using namespace objects;
  Status& s = *status;
  const int state = s.hitType;
  // A shot ball or a bomb bounces once, higher while it still strikes; a resting bounce ends lying.
  auto bounce = [&] {
    if (s.objectFlag2)
      SetAction(hitSpheres.empty() ? 21 : 20);
    else
      SetAction(state == 21 ? 11 : 10);
  };
  switch (s.kind) {
    case kTrashCan:
      boxrules::PlayAt(kSoundDown0, s);
      SetAction(state == 25 ? 11 : 10);
      break;
    case kTyre:
      boxrules::PlayAt(kSoundDown0, s);
      if (state != 53 && state != 58) SetAction(10);
      break;
    case kStone:
    case kWoodenSword:
      boxrules::PlayAt(kSoundWeapon07, s);
      SetAction(10);
      break;
    case kIronPipe:
      boxrules::PlayAt(kSoundWeapon09, s);
      SetAction(10);
      break;
    case kGlove:
    case kChain:
      boxrules::PlayAt(kSoundWeapon07, s);
      SetAction(s.objectFlag2 ? 20 : 10);
      break;
    case kShotBall:
      boxrules::PlayAt(kSoundWeapon11, s);
      if (state != 53 && state != 58) bounce();
      break;
    case kBomb:
      bounce();
      break;
    default:
      boxrules::PlayAt(kSoundDown0, s);
      SetAction(10);
      break;
  }
}

void Weapon::Airborne() {
  Status& s = *status;
  auto cycle = [&](int last) { s.objectFrame = s.objectFrame >= last ? 0 : uint8_t(s.objectFrame + 1); };
  switch (s.hitType) {
    case 27:
      if (s.count < 1) s.count = 5;
      if (s.count == 1) cycle(1);
      spinDelay = 1;
      s.objectState = 16;
      break;
    case 28:
    case 42:
      if (s.count < 1) s.count = 7;
      if (s.count == 1) cycle(2);
      spinDelay = 1;
      break;
    case 29:
      if (s.bounceCount == 0) {
        if (s.objectState < 1) s.objectState = 5;
        if (s.objectState == 1) cycle(1);
      }
      spinDelay = 1;
      break;
    case 46:
    case 55:
    case 82:
    case 71:
      s.objectFrame = 0;
      if (s.count < 1) s.count = s.hitType == 71 ? 16 : 8;
      spinDelay = 1;
      break;
    case 12:
    case 40:
    case 41:
    case 59:
    case 81:
    case 85:
    case 86:
    case 87:
      break;
    default:
      if (s.count < 1)
        s.count = 5;
      else
        SpinByKind();
      break;
  }
}

void Weapon::Roll() {
  Status& s = *status;
  if (!s.objectFlag1 || OneOf(s.hitType, {85, 86, 87})) return;
  spinDelay = spinDelay >= 4 ? 0 : uint8_t(spinDelay + 1);
  if (spinDelay != 0) return;
  // Forward is the way it moves in its own sense of facing (0 moves toward +x).
  const bool forward = (s.facing == 0 && s.moveX > 0) || (s.facing == 1 && s.moveX < 0);
  if (forward)
    s.objectFrame = s.objectFrame >= 3 ? 0 : uint8_t(s.objectFrame + 1);
  else
    s.objectFrame = s.objectFrame == 0 ? 3 : uint8_t(s.objectFrame - 1);
}
