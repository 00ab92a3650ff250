// The state's own part of the object's action step: the boxes it keeps, its relaunches, re-aims and
// flashes, and the ends of slides, floats and flights.
#include <cmath>

#include "chara/base_sphere.h"
#include "chara/guard_sphere.h"
#include "chara/hit_sphere.h"
#include "chara/hold_sphere.h"
#include "chara/objects/object_kinds.h"
#include "chara/objects/object_sounds.h"
#include "chara/objects/object_states.h"
#include "chara/sphere_rules.h"
#include "chara/status.h"
#include "chara/weapon.h"

using boxrules::OneOf;

namespace {

double Height(const Status& s) { return s.z - s.topographyZ - s.floatZ; }
// An exact test against 0, unlike the tolerances used by states 11 and 81 and by SelectPose.
bool OnGround(const Status& s) { return Height(s) == 0; }
// Reaim and several states set all three foot coordinates to zero, and that zero triple is read as
// no aim point.
bool NoAim(const Status& s) { return s.footX == 0 && s.footY == 0 && s.footZ == 0; }
bool BouncyKind(const Status& s) { return s.kind == objects::kShotBall || s.kind == objects::kBomb; }

// The picture of the rising flight by its timer: three frames that repeat on the way up.
uint8_t RisingFrame(int32_t timer) {
  // Outside 13 to 90 the first picture shows. For example, timer 40 gives phase 5 and picture 2,
  // and timer 90 gives phase 11 and picture 1.
  if (timer < 13 || timer >= 91) return 0;
  const int32_t phase = (timer - 13) % 22;  // 13..18: 2, 19..24: 1, 25..34: 0, then again
  if (phase < 6) return 2;
  if (phase < 12) return 1;
  return 0;
}

}  // namespace

void Weapon::StateStep() {
  using namespace objects;
  Status& s = *status;
  // The state's table row settles boxes and flashing before the state-specific work below.
  const StateBoxes row = BoxesOf(s.hitType);
  switch (row.boxes) {
    case Boxes::keep:
      KeepBoxes(row.guardLead);
      break;
    case Boxes::keepAtSix:
      // Boxes are made only on the step where count is 6.
      if (s.count == 6) KeepBoxes(row.guardLead);
      break;
    case Boxes::dropAll:
      DropBoxes();
      break;
    default:
      break;
  }
  if (row.flash) Flash();

  switch (s.hitType) {
    case 10:
      // A slide ends when motion stops on both axes. Shot ball and bomb then rest in state 21;
      // other kinds lie in state 11.
      if (s.moveX == 0 && s.moveY == 0) SetAction(BouncyKind(s) ? 21 : 11);
      break;
    case 11:
      // These are set on every lying step, not only when the state is entered.
      s.gravity = 0.5;
      s.attackLanded = 0;
      s.cleanHit = 0;
      if (!s.itemEffect7()) {
        // The thrower is forgotten; a lit bomb keeps who threw it for its blast.
        s.holdStatus = nullptr;
        s.holdType = 0;
        boxrules::ForgetThrower(s);
      }
      if (OneOf(s.kind, {kSkateboard, kStone, kGlove, kBomb})) {
        s.objectFlag1 = 0;
        s.objectFrame = 0;
      }
      // A shot ball set moving on a slope rolls away.
      if (s.kind == kShotBall && Height(s) <= 0.0001 && !s.onStandingBox && (s.moveX != 0 || s.moveY != 0) &&
          s.floorCode != 0) {
        s.hitType = 10;
        s.objectFlag1 = 1;
      }
      break;
    case 12:
      // A direct assignment, so the lying setup in SetAction, such as making the hold sphere, is
      // skipped.
      if (!s.holdStatus && !s.objectHit) s.hitType = 11;
      s.attackLanded = 0;
      s.objectFlag2 = 1;
      break;
    case 17:
    case 18:
      SettleSmallThings();
      if (OnGround(s) && s.count == 0) SetAction(BouncyKind(s) ? 21 : 10);
      break;
    case 19:
      // A crate turns one frame on each odd count and wraps after frame 3.
      if (s.kind == kCrate && s.count > 0 && s.count % 2 == 1)
        s.objectFrame = s.objectFrame >= 3 ? 0 : uint8_t(s.objectFrame + 1);
      if (std::fabs(s.moveX) <= 0.1 && std::fabs(s.moveY) <= 0.1) SetAction(11);
      break;
    case 22:
      // Both tests can fire in the same step; SetAction(11) then overrides the slide.
      if (s.floatZ == 0) s.hitType = 10;
      if (s.moveX == 0) SetAction(11);
      break;
    case 23:
      // On the step where objectTimer is 1, the object gets a fresh guard sphere and its aim is
      // cleared.
      if (s.objectTimer == 1) {
        Rearm();
        s.objectFlag5 = 1;
        s.footX = s.footY = s.footZ = 0;
      }
      break;
    case 25:
      if (OnGround(s)) SetAction(11);
      break;
    case 27:
      // Each landing while objectState is 0 counts a bounce and sets actionStart. The landing that
      // takes bounceCount past 6 ends in a slide and resets the count.
      if (OnGround(s) && !s.actionStart) {
        SettleSmallThings();
        if (s.objectState == 0) {
          s.actionStart = 1;
          s.bounceCount += 1;
        }
        if (s.bounceCount > 6) {
          SetAction(10);
          s.bounceCount = 0;
        }
      }
      break;
    case 28:
      if (OnGround(s) && !s.actionStart) {
        SettleSmallThings();
        SetAction(10);
      }
      break;
    case 29:
      // By count: at 140 both kinds of sphere appear, at 120 they go, at 4 the guard comes back,
      // at 2 a new aim is asked for, and from 0 down a hit sphere is kept.
      if (s.count == 140) KeepBoxes(row.guardLead);
      if (s.count == 120) DropBoxes();
      if (s.count == 4 && guardSpheres.empty()) guardSpheres.push_back(new GuardSphere(status, row.guardLead));
      if (s.count == 2) {
        s.frameFlagA = 1;
        s.footX = s.footY = s.footZ = 0;
      }
      if (s.count < 1 && hitSpheres.empty()) hitSpheres.push_back(new HitSphere(status));
      if (OnGround(s) && !s.actionStart) {
        SettleSmallThings();
        // The second landing, or a landing with no aim point, ends in a slide. Otherwise
        // actionStart is set for another hop.
        if (s.bounceCount == 1 || NoAim(s)) {
          SetAction(10);
          s.bounceCount = 0;
        } else {
          s.actionStart = 1;
        }
        s.bounceCount += 1;
      }
      break;
    case 31:
      if (OnGround(s) && s.moveX == 0) SetAction(11);
      break;
    case 39:
      // Each time objectState runs out, the glide relaunches with 64 steps, a new guard and a new
      // aim, up to six times. The seventh time ends in a slide.
      if (s.objectState < 1) {
        s.bounceCount += 1;
        if (s.bounceCount < 7) {
          s.objectState = 64;
          Rearm();
          Reaim();
        } else {
          SetAction(10);
          s.bounceCount = 0;
        }
      }
      break;
    case 40:
      if (OnGround(s)) s.actionStart = 1;
      break;
    case 41:
      if (NoAim(s)) SetAction(11);
      break;
    case 46:
      // A new random blink starts only once the last one has ended.
      if (s.objectBlink == 0) s.objectBlink = uint8_t(boxrules::RandomBelow(16));
      break;
    case 47:
      if (s.objectState == 2) {
        Rearm();
        Reaim();
      }
      break;
    case 48:
      SettleSmallThings();
      s.objectFlag2 = 1;
      if (OnGround(s) && s.count == 0) SetAction(BouncyKind(s) ? 21 : 10);
      break;
    case 49:
      s.frameFlagA = 1;
      if (s.actionStart) s.footX = s.footY = s.footZ = 0;
      break;
    case 50:
      if (s.objectState == 13) Reaim();
      break;
    case 51:
      // The picture follows the state timer on every step.
      s.objectFrame = RisingFrame(s.objectState);
      if (s.objectState == 2) {
        Rearm();
        Reaim();
        boxrules::PlayAt(kSoundSpecial07, s);
      }
      break;
    case 53:
    case 58:
      // Only the tyre and the shot ball end here; other kinds stay in the state.
      if (OnGround(s) && s.moveX == 0) {
        if (s.kind == kTyre) SetAction(11);
        if (s.kind == kShotBall) SetAction(21);
      }
      break;
    case 54:
      // Setting objectState back to 4 whenever it reaches 0 keeps the state from running out.
      if (s.objectState == 0) s.objectState = 4;
      break;
    case 56:
      // Ends one step early, when this step's vertical move would reach or pass the ground.
      if (Height(s) + s.moveZ <= 0) SetAction(11);
      break;
    case 59:
      if (OnGround(s)) {
        if (s.objectState == 1) {
          s.frameFlagA = 1;
          s.footX = s.footY = s.footZ = 0;
        } else if (s.objectState == 0) {
          s.actionStart = 1;
          Rearm();
        }
      } else if (Height(s) > 0 && s.objectState > 0) {
        s.objectState += 1;  // held still in the air while Tick counts it down
      }
      // Facing flips each time objectTimer runs out, and the timer is then reset to 6.
      if (s.objectTimer < 1) {
        s.facing = s.facing == 0 ? 1 : 0;
        s.objectTimer = 6;
      }
      // count is refilled to 5 when it runs out. Otherwise SpinByKind turns the object on the step
      // where count is 1.
      if (s.count < 1)
        s.count = 5;
      else
        SpinByKind();
      break;
    case 60:
      if (s.objectState == 2) Reaim();
      break;
    case 61:
      if (s.objectState < 1) s.removed = 1;
      break;
    case 66:
      if (s.objectState == 2) {
        Reaim();
        // The owner is set to -1 on the same step as the re-aim, and objectFlag3 is set below 2.
        s.objectOwner = -1;
      }
      if (s.objectState < 2) s.objectFlag3 = 1;
      break;
    case 70:
      if (s.actionStart) DropBoxes();
      if (hitSpheres.empty()) hitSpheres.push_back(new HitSphere(status));
      break;
    case 78:
      // Fixed resting frames by kind. Frame 21 is the step SelectPose draws as the sword's or
      // pipe's mirrored edge cell without lift.
      switch (s.kind) {
        case kTrashCan:
          s.objectFrame = 1;
          break;
        case kTyre:
        case kShotBall:
          s.objectFrame = 0;
          break;
        case kCrate:
        case kChain:
        case kBomb:
          s.objectFrame = 3;
          break;
        case kWoodenSword:
        case kIronPipe:
          s.objectFrame = 21;
          break;
        default:
          break;
      }
      break;
    case 79:
      if (s.objectState < 1) SetAction(10);
      break;
    case 80:
      // 201 is where SelectPose's charge pictures change from the fixed run to the 20-step cycle.
      // The object is re-armed and re-aimed there.
      if (s.objectState == 201) {
        Rearm();
        Reaim();
      }
      if (s.objectState < 1) SetAction(10);
      break;
    case 81:
      // Everything in this state happens only within 0.001 of the ground.
      if (Height(s) <= 0.001) {
        // As in state 39, there are up to six relaunches, here of 17 steps each, and the seventh
        // time ends in a slide.
        if (s.objectState < 1) {
          s.bounceCount += 1;
          if (s.bounceCount < 7) {
            s.objectState = 17;
            Rearm();
            Reaim();
          } else {
            SetAction(10);
            s.bounceCount = 0;
          }
        }
        if (s.objectState == 2) {
          Rearm();
          Reaim();
        }
        if (s.objectState == 1) s.actionStart = 1;
      }
      break;
    case 85:
    case 86:
      // The object is removed when the split that SelectPose shows for these states runs out.
      if (s.objectState == 0) s.removed = 1;
      break;
    case 87:
      // At 24 the object turns into a stone, and at 0 it lies down.
      if (s.objectState == 24) BecomeStone();
      if (s.objectState == 0) SetAction(11);
      break;
    case 88:
      if (OnGround(s) && s.moveY == 0) SetAction(11);
      break;
    default:
      break;
  }
}

// Turning into a stone clears the bomb timer and effect 7, so SelectPose no longer hides the
// object as a bomb going off. It then copies the stone's first body box into the status and
// remakes the spheres sized from it.
void Weapon::BecomeStone() {
  Status& s = *status;
  s.kind = objects::kStone;
  s.objectFrame = 0;
  s.objectFlag1 = 0;
  s.setItemTimer(0);
  s.itemEffect7() = 0;
  objects::BodyBox box{};
  objects::FirstBodyBox(objects::kStone, box);
  s.boxX = box.boxX;
  s.boxWidth = box.boxWidth;
  s.boxCentre = box.boxCentre;
  s.boxDepth = box.boxDepth;
  s.boxHeight = box.boxHeight;
  RebuildBoxesForSize();
}

void Weapon::RebuildBoxesForSize() {
  // The grab and standing boxes take their size from the kind when they are made; whoever stood on
  // the old standing box is no longer carried by it.
  if (holdSphere) {
    // Only spheres that exist are remade; a missing one stays missing.
    delete holdSphere;
    holdSphere = new HoldSphere(status);
  }
  if (baseSphere) {
    delete baseSphere;
    baseSphere = new BaseSphere(status);
  }
}
