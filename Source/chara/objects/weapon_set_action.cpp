// Entering an object action state, and the box work the states share.
#include "chara/boxes/guard_sphere.h"
#include "chara/boxes/hit_sphere.h"
#include "chara/boxes/hold_sphere.h"
#include "chara/boxes/sphere_rules.h"
#include "chara/objects/object_kinds.h"
#include "chara/objects/object_sounds.h"
#include "chara/status.h"
#include "chara/weapon.h"

namespace {

// A chara the object struck and carries along is let go when the object settles.
void LetGoOfStruck(Status& s) {
  // Only takeType 151 and 176 change. Any other value, including 152 and 177, stays as it is.
  if (s.takeType == 151) s.takeType = 152;
  if (s.takeType == 176) s.takeType = 177;
}

}  // namespace

// hitType is stored before the setup below, so every state is entered even when it is not listed.
// Unlisted states change nothing else.
void Weapon::SetAction(int state) {
  using namespace objects;
  Status& s = *status;
  s.hitType = int16_t(state);
  switch (state) {
    case 10:  // sliding
      LetGoOfStruck(s);
      s.bounceFlag = 1;
      // Slide length in count steps: a tyre gets 120 when objectFlag1 is set and 5 otherwise, a
      // shot ball gets 120, and every other kind gets 4.
      if (s.kind == kTyre)
        s.count = s.objectFlag1 ? 120 : 5;
      else if (s.kind == kShotBall)
        s.count = 120;
      else
        s.count = 4;
      if (s.kind == kSkateboard || s.kind == kStone || s.kind == kGlove) {
        s.objectFlag1 = 0;
        s.objectFrame = 0;
      }
      break;
    case 11:  // lying
      s.count = 15;
      s.objectFlag2 = 1;
      // The thrower's item effects that the flight carried.
      for (size_t k : {26u, 37u, 42u, 57u, 50u}) s.itemEffects[k] = 0;
      s.takeStatus = nullptr;
      // The hold sphere is made only once and kept when this state is entered again.
      // RebuildBoxesForSize replaces it when the size changes.
      if (!holdSphere) holdSphere = new HoldSphere(status);
      if (s.kind == kTyre || s.kind == kShotBall) s.objectFlag1 = 0;
      if (s.kind == kTyre || s.kind == kChain || s.kind == kShotBall || s.kind == kBomb) s.objectFrame = 0;
      break;
    case 20:  // bounced
    case 21:  // bounced, resting
      s.actionStart = 1;
      s.objectFlag2 = 0;
      break;
    case 22:  // floating
      LetGoOfStruck(s);
      s.bounceFlag = 1;
      if (s.kind == kTyre) {
        s.objectFlag1 = 1;
        s.count = 120;
      } else if (s.kind == kShotBall) {
        s.count = 120;
      } else {
        s.count = 16;
        if (s.kind == kBomb) {
          s.objectFlag1 = 0;
          s.objectFrame = 0;
        }
      }
      break;
    case 30:  // exploding
      s.objectHit = 1;
      s.count = 12;
      boxrules::PlayAt(kSoundExplosion, s);
      // Every guard and hit sphere is deleted right after the explosion sound starts.
      DropBoxes();
      break;
    default:
      break;
  }
}

void Weapon::KeepBoxes(int guardLead) {
  // Each list gets one sphere only when it is empty. guardLead matters only at that moment, so a
  // later lead leaves an existing guard sphere unchanged.
  if (guardSpheres.empty()) guardSpheres.push_back(new GuardSphere(status, guardLead));
  if (hitSpheres.empty()) hitSpheres.push_back(new HitSphere(status));
}

void Weapon::DropBoxes() {
  // Deletes each owned sphere before popping its pointer, last one first, and leaves both lists
  // empty.
  while (!guardSpheres.empty()) {
    delete guardSpheres.back();
    guardSpheres.pop_back();
  }
  while (!hitSpheres.empty()) {
    delete hitSpheres.back();
    hitSpheres.pop_back();
  }
}

// Replaces every guard sphere with a single new one of lead 32. Hit spheres stay.
void Weapon::Rearm() {
  while (!guardSpheres.empty()) {
    delete guardSpheres.back();
    guardSpheres.pop_back();
  }
  guardSpheres.push_back(new GuardSphere(status, 32));
}

void Weapon::Reaim() {
  Status& s = *status;
  s.frameFlagA = 1;  // stage play gives the object a new aim point
  // StateStep's NoAim test reads all three at zero as having no aim point.
  s.footX = s.footY = s.footZ = 0;
}

void Weapon::Flash() {
  // Starts an 8-step blink only when none is running, so repeated calls do not restart it.
  if (status->objectBlink == 0) status->objectBlink = 8;
}

void Weapon::SettleSmallThings() {
  Status& s = *status;
  if (s.kind == objects::kSkateboard || s.kind == objects::kStone || s.kind == objects::kGlove) {
    s.objectFlag1 = 0;
    s.objectFrame = 0;
  }
}

void Weapon::SpinByKind() {
  using namespace objects;
  Status& s = *status;
  // Acts only on the step where count is 1.
  if (s.count != 1) return;
  // Advances the frame and wraps after last: step(3) cycles 0, 1, 2, 3, 0. A frame already past
  // last goes back to 0.
  auto step = [&](int last) { s.objectFrame = s.objectFrame >= last ? 0 : uint8_t(s.objectFrame + 1); };
  switch (s.kind) {
    case kTrashCan:
    case kCrate:
    case kCart:
      step(3);
      break;
    case kWoodenSword:
    case kIronPipe:
      step(7);
      break;
    case kChain:
      step(4);
      break;
    case kGlove:
      s.objectFrame = 0;
      break;
    case kTyre:
    case kShotBall:
    case kBomb:
      s.objectFlag1 = 1;
      break;
    default:  // the skateboard and the stone do not spin
      break;
  }
}
