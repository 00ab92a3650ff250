// The flights a fighter's moves give a held object: placed beside the aim point, skipping, dashing,
// gliding, homing, scattering, steered and swerving. "At t" is the frame in which the state's timer
// (objectState) equals t. The thrower's stats are hitValue1..10: punch, kick, weapon, throw, agility,
// jump, guard, defence, spirit and stamina maxima; actionStart marks the launch frame.
#include <cmath>
#include <cstdint>

#include "chara/boxes/sphere_rules.h"
#include "chara/objects/object_kinds.h"
#include "chara/objects/object_physics.h"
#include "chara/status.h"

namespace objects {
namespace {

// Each stat is read straight from its hitValue slot; guard (hitValue7) has no reader among these
// flights.
double Punch(const Status& s) { return s.hitValue1; }
double Kick(const Status& s) { return s.hitValue2; }
double WeaponSkill(const Status& s) { return s.hitValue3; }
double Throw(const Status& s) { return s.hitValue4; }
double Agility(const Status& s) { return s.hitValue5; }
double Jump(const Status& s) { return s.hitValue6; }
double Defence(const Status& s) { return s.hitValue8; }
double StaminaMax(const Status& s) { return s.hitValue10; }
double SpiritMax(const Status& s) { return s.hitValue9; }

void Stop(Status& s) { s.moveX = s.moveY = s.moveZ = 0; }
// Leaves moveZ as it was, so each caller sets the height speed itself.
void StraightOn(Status& s, double v) {
  s.moveX = Toward(s, v);
  s.moveY = 0;
}
void KeepBelowCeiling(Status& s) {
  // A height step that would reach z 960 becomes a slow fall of 1 a frame. For example, z 950 with
  // moveZ 12 would reach 962, so moveZ becomes -1.
  if (s.z + s.moveZ >= 960) s.moveZ = -1;
}

// Put beside the aim point, inside the stage's depth.
void PlaceAtAim(Status& s) {
  if (NoAim(s)) {
    // With no aim point, the object is thrown forward instead of placed. For example, Throw 100
    // gives a speed of 12.
    StraightOn(s, Throw(s) / 20 + 7);
    return;
  }
  s.x = s.facing == 1 ? s.footX + 34 : s.footX - 2;
  // The back edge of the stage shrinks with mapRows. For example, 10 rows give 406 - 36 = 370, so
  // y is kept between 370.1 and 401.9.
  const double back = 406 - (4.0 * s.mapRows - 4);
  if (s.footY >= 402) {
    s.y = 401.9;
  } else {
    s.y = s.footY >= back ? s.footY : back + 0.1;
  }
  Stop(s);
  s.z = s.footZ + 48;
  // The aim point is used up here: it is zeroed once the object stands on it.
  s.footX = s.footY = s.footZ = 0;
}

// A dash out, a hang, then a dash at the aim point, scaled by whole-pixel distances.
void TimedDash(Status& s) {
  // After a bounce, the only change made is the launch-frame lift of 8. The other speeds carry on
  // as they were.
  if (s.bounceCount != 0) {
    if (s.actionStart) s.moveZ = 8;
    return;
  }
  // count picks the phase: 125 and up dashes out, 2..124 hangs still, 1 aims once, and 0 or below
  // sinks at 4.
  if (s.count >= 125) {
    StraightOn(s, Throw(s) / 40 + Kick(s) / 40 + 7);
    s.moveZ = s.actionStart ? 1 : 0;
  } else if (s.count >= 2) {
    Stop(s);
  } else if (s.count == 1) {
    if (NoAim(s)) {
      s.moveX = s.moveY = 0;
    } else {
      // n is the sum of whole-pixel gaps across and in depth. For example, x 10.7 against footX 3
      // counts as 7.
      const double n = std::fabs(std::trunc(s.x - s.footX)) + std::fabs(std::trunc(s.y - s.footY));
      s.moveX = Share(s.footX - s.x, 16, n);
      s.moveY = Share(s.footY - s.y, 16, n);
    }
  } else {
    s.moveZ = -4;
  }
}

void LevelGlide(Status& s) {
  // The glide launches at 63 and is held still below 37. Between 37 and 62 it keeps whatever
  // speeds it has.
  if (s.objectState == 63) {
    const double v = Throw(s) / 40 + Kick(s) / 40 + 6;
    if (NoAim(s)) {
      StraightOn(s, v);
    } else {
      ForwardFloorAim(s, v);
    }
  } else if (s.objectState < 37) {
    s.moveX = s.moveY = 0;
  }
  // Height speed is rewritten every frame, so the glide stays level after the launch lift.
  s.moveZ = s.actionStart ? 8 : 0;
}

void KeptAloft(Status& s) {
  if (s.actionStart) {
    s.moveZ = 8;
  } else if (s.moveZ < -4.5) {
    s.moveZ = 4;
  }
  s.moveX = s.moveY = 0;
}

// Homes on the aim point (taken even when it is all zeros); too high up, it gives up and lies.
void HomingInSpace(Status& s) {
  s.gravity = 0.1;
  // The speed grows with the 3D gap to the aim point; a gap of 200 adds 10. It is applied only on
  // the launch frame.
  const double v = Throw(s) / 40 + WeaponSkill(s) / 40 +
                   (std::fabs(s.x - s.footX) + std::fabs(s.y - s.footY) + std::fabs(s.z - s.footZ)) / 20;
  if (s.actionStart) SpaceAim(s, v, 32);
  // Unlike KeepBelowCeiling, this also switches to hitType 11, the state that KindStep stills in
  // both directions.
  if (s.z + s.moveZ >= 960) {
    s.moveZ = -1;
    s.hitType = 11;
  }
}

// One launch at timer 1: rising at the aim point, or forward and down without one.
void RisingLaunch(Status& s, double v) {
  if (s.objectState == 1) {
    if (NoAim(s)) {
      // Without an aim point, two thirds of v go forward and one third goes down. For example, v
      // 30 gives 20 across and -10 in height.
      s.moveX = Toward(s, 2 * v / 3);
      s.moveZ = -v / 3;
    } else {
      RisingAim(s, v, 48);
    }
  }
  // Zeroed every frame, even after RisingAim, so this flight never moves in depth.
  s.moveY = 0;
  KeepBelowCeiling(s);
}

void SpaceLaunch(Status& s) {
  s.gravity = 0.01;
  if (s.objectState == 1) {
    const double v = Throw(s) / 10 + 8;
    if (NoAim(s)) {
      s.moveX = Toward(s, 2 * v / 3);
      s.moveY = 0;
      s.moveZ = -v / 3;
    } else {
      SpaceAim(s, v, 64);
    }
  }
  KeepBelowCeiling(s);
}

void ScatterThenHome(Status& s) {
  s.gravity = 0.05;
  if (s.objectState == 80) {
    const double v = Throw(s) / 20 + 6;
    // The draw r splits v: (6 - r)/6 goes across and r/6 into depth. For example, r 2 and v 11
    // give 7.33 and 3.67.
    const int r = boxrules::RandomBelow(4);
    s.randomValue = r;
    s.moveX = Toward(s, (6 - r) * v / 6);
    s.moveY = r * v / 6;
    const int side = boxrules::RandomBelow(2);
    // randomValue keeps only the last draw, the side.
    s.randomValue = side;
    if (side == 0) s.moveY = -s.moveY;
  } else if (s.objectState == 17) {
    s.moveX = s.moveY = 0;
  } else if (s.objectState == 1) {
    const double v = Throw(s) / 10 + 10;
    if (NoAim(s)) {
      StraightOn(s, v);
    } else {
      FloorAim(s, v);
    }
  }
  // While the timer is positive the scatter stays level; homing starts at 1 after a halt at 17.
  if (s.objectState > 0) s.moveZ = 0;
}

void TowardScreenMiddle(Status& s) {
  s.gravity = 0.5;
  if (!s.actionStart) return;
  // It turns back toward x 304 on screen, and only on the launch frame.
  s.moveX = s.screenX > 304 ? -6 : 6;
  s.moveY = 0;
  s.moveZ = 4;
}

void HoverAndChase(Status& s) {
  const double v = Throw(s) / 40 + 3;
  if (NoAim(s)) {
    StraightOn(s, v);
    if (s.actionStart) s.moveZ = 8;
    return;
  }
  // It stops once within 8 of the spot 16 pixels left of the aim point past its own width.
  // Otherwise it keeps homing.
  if (std::fabs(s.boxWidth + s.x - s.footX - 16) + std::fabs(s.y - s.footY) > 8) {
    FloorAim(s, v);
  } else {
    s.moveX = s.moveY = 0;
  }
  const double across = std::fabs(s.x - s.footX) + std::fabs(s.y - s.footY);
  if (s.actionStart) {
    // The launch overrides the homing: 26 forward and a lift scaled by the gap. For example, a gap
    // of 200 gives a lift of 10.
    s.moveX = Toward(s, 26);
    s.moveZ = across * 0.05;
  } else if (s.moveZ >= -1) {
    // Above 992 it is pulled down hard, and between 960 and 992 it barely sinks. Gravity is added
    // back only while far away, since ApplyPhysics took it off earlier in the frame.
    if (s.z + s.moveZ >= 992) {
      s.moveZ -= 5;
    } else if (s.z + s.moveZ >= 960) {
      s.moveZ = -0.01;
    } else if (across > 96) {
      s.moveZ += s.gravity;  // level flight while far from the aim
    }
  }
}

// Out, then down at the aim point, never turning back across.
void ForwardStrike(Status& s) {
  s.gravity = 0;
  if (s.objectState == 42) {
    StraightOn(s, Throw(s) / 20 + 6);
    s.moveZ = 0.5;
  } else if (s.objectState == 12) {
    const double v = Throw(s) / 10 + 10;
    if (NoAim(s)) {
      StraightOn(s, v);
    } else {
      FloorAim(s, v);
      // An aim behind the object becomes a creep of 1 in the other direction, so the strike never
      // reverses.
      if (s.facing == 0 && s.moveX < 0) s.moveX = 1;
      if (s.facing == 1 && s.moveX > 0) s.moveX = -1;
    }
    s.moveZ = -2;
  }
}

void RiseThenHome(Status& s) {
  s.gravity = 0.25;
  if (s.objectState >= 2) {
    s.moveX = s.moveY = 0;
    // From timer 2 on it rises at 1 a frame. The gravity taken off earlier in the frame is
    // overwritten.
    s.moveZ = 1;
  } else if (s.objectState == 1) {
    // For example, StaminaMax 120, Throw 90 and Kick 60 give 2 + 3 + 2 + 20 = 27.
    const double v = StaminaMax(s) / 60 + Throw(s) / 30 + Kick(s) / 30 + 20;
    if (NoAim(s)) {
      StraightOn(s, v);
    } else {
      SpaceAim(s, v, 64);
    }
  }
  if (s.actionStart) s.moveZ = 6;
}

// Flies forward slowly while its holder steers it in depth with the stick.
void Steered(Status& s) {
  s.gravity = 0;
  if (s.objectState == 1) {
    s.moveX = Toward(s, 1);
    if (NoAim(s)) {
      s.moveZ = -0.2;
    } else {
      const double across = std::fabs(s.x - s.footX);
      // fall is the height change per pixel across needed to reach 32 above the aim. For example,
      // z 200 over footZ 0 with 84 across gives -2.
      const double fall = across == 0 ? 0 : (s.footZ + 32 - s.z) / across;
      // Right over the aim point, or rising toward it, it sinks slowly instead.
      s.moveZ = (across == 0 || fall > 0 || !std::isfinite(fall)) ? -0.1 : fall;
    }
  }
  if (!s.holdStatus) {
    s.moveY = 0;
    return;
  }
  // The stick is read as a signed byte and only its sign counts. The steering speed itself comes
  // from WeaponSkill.
  const int8_t stick = int8_t(s.holdStatus->lastInputY);
  if (stick == 0) {
    s.moveY = 0;
  } else {
    const double v = WeaponSkill(s) / 60 + 0.5;
    s.moveY = stick < 0 ? -v : v;
  }
}

void Swerve54(Status& s) {
  s.gravity = 0.05;
  if (s.objectState == 34) {
    s.moveX = Toward(s, Throw(s) / 20 + 6);
    // At 34 it drifts one way in depth; at 5 it swerves back faster. For example, Punch 180 gives
    // 1.25 and then -3.
    s.moveY = Punch(s) / 240 + 0.5;
  } else if (s.objectState == 5) {
    s.moveX = Toward(s, Throw(s) / 20 + 8);
    s.moveY = -2 - Punch(s) / 180;
  }
  // Height is held level until the timer drops to 24.
  if (s.objectState > 24) s.moveZ = 0;
}

// How far down a low flight is launched, by kind.
double LowLaunchDrop(int kind) {
  switch (kind) {
    case kSkateboard: case kTrashCan: case kTyre: case kCrate: case kCart: return -20;
    case kStone: case kGlove: case kShotBall: case kBomb: return -24;
    case kWoodenSword: return -28;
    case kIronPipe: return -22;
    case kChain: return -34;
    // Kinds not listed launch without a drop.
    default: return 0;
  }
}

void LowFlight(Status& s) {
  s.gravity = 0.5;
  s.moveY = 0;
  // While the timer runs and nothing has been hit, it flies level. The launch frame adds a burst
  // of 20 and the kind's drop.
  if (s.objectState >= 1 && !s.attackLanded) {
    double v = Agility(s) / 100 + Throw(s) / 25 + 4;
    s.moveZ = 0;
    if (s.actionStart) {
      v += 20;
      s.moveZ = LowLaunchDrop(s.kind);
    }
    s.moveX = Toward(s, v);
    return;
  }
  // Afterward it slows by 2% a frame and gets 0.9 of lift while not falling faster than 1.
  s.moveX *= 0.98;
  if (s.moveZ > -1) s.moveZ += 0.9;
  // At the ceiling, or once stalled, it ends in a slow fall of 1 with no across speed.
  if (s.z >= 960 || (std::fabs(s.moveX) < 0.0001 && s.moveZ > -1)) {
    s.moveX = 0;
    s.moveZ = -1;
  }
}

void Spin59(Status& s) {
  s.gravity = 0.5;
  // On the ground it stays still until a launch frame lifts it off at 8.
  if (Height(s) == 0) {
    if (!s.actionStart) {
      s.moveX = s.moveY = 0;
      return;
    }
    const double v = Punch(s) / 100 + Throw(s) / 25 + 10;
    if (NoAim(s)) {
      StraightOn(s, -v);  // off the ground it starts away from its facing
    } else {
      FloorAim(s, v);
    }
    s.moveZ = 8;
  } else if (s.objectState > 0 && s.actionStart) {
    const double v = Punch(s) / 100 + Throw(s) / 25 + 6;
    if (NoAim(s)) {
      StraightOn(s, v);
    } else {
      FloorAim(s, v);
    }
    s.moveZ = 4;
  }
}

void Swerve60(Status& s) {
  s.gravity = 0.05;
  const double v = Defence(s) / 100 + Throw(s) / 25 + 10;
  if (s.objectState == 32) {
    s.moveX = Toward(s, 0.8 * v);
    s.moveY = -0.2 * v;
  } else if (s.objectState == 17) {
    s.moveX = 0;
    s.moveY = 0.4 * v;
    s.moveZ = 0;
  } else if (s.objectState == 1) {
    const double ahead = s.footX - s.x;
    // An aim at the same x as the object counts as behind here, so it flies the fixed swerve.
    const bool behind = (s.facing == 1 && ahead >= 0) || (s.facing == 0 && ahead <= 0);
    if (NoAim(s) || behind) {
      s.moveX = Toward(s, 0.8 * v);
      s.moveY = -0.2 * v;
    } else {
      FloorAim(s, v);
    }
  }
}

}  // namespace

bool FlightState(Status& s) {
  // A hitType not listed returns false, so ApplyPhysics tries LateFlightState and then KindStep.
  switch (s.hitType) {
    case 24: PlaceAtAim(s); break;
    case 27:
      s.gravity = 0.5;
      if (Height(s) == 0 && !s.actionStart) {
        s.moveX = s.moveY = 0;
      } else {
        StraightOn(s, Throw(s) / 40 + Kick(s) / 40 + 3);
      }
      if (s.actionStart) s.moveZ = 6;
      break;
    case 28:
      s.gravity = 0.5;
      StraightOn(s, SpiritMax(s) / 60 + Throw(s) / 30 + 9);
      if (s.actionStart) {
        // Besides PlaceAtAim, this is the only state here that moves the position directly: 4 down
        // on the launch frame.
        s.z -= 4;
        s.moveZ = 4;
      }
      break;
    case 29: TimedDash(s); break;
    case 39: LevelGlide(s); break;
    case 40: KeptAloft(s); break;
    case 41: HomingInSpace(s); break;
    case 42:
      s.gravity = 0.05;
      RisingLaunch(s, Throw(s) / 10 + 12);
      break;
    case 46: SpaceLaunch(s); break;
    case 47: ScatterThenHome(s); break;
    case 48: TowardScreenMiddle(s); break;
    case 49: HoverAndChase(s); break;
    case 50: ForwardStrike(s); break;
    case 51: RiseThenHome(s); break;
    case 52: Steered(s); break;
    case 54: Swerve54(s); break;
    case 55:
      s.gravity = 0.05;
      RisingLaunch(s, Jump(s) / 40 + Throw(s) / 10 + 16);
      break;
    case 56: LowFlight(s); break;
    case 59: Spin59(s); break;
    case 60: Swerve60(s); break;
    default: return false;
  }
  return true;
}

}  // namespace objects
