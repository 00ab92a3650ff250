// The later flights of a held object (spiral, dive, zig-zag, bounding roll, charges) and the shattered
// and crumbling states. "At t" is the frame in which objectState equals t; actionStart marks the
// launch frame; the thrower's stats are hitValue1..10 as in the earlier flights.
#include <cmath>

#include "chara/objects/object_physics.h"
#include "chara/status.h"

namespace objects {
namespace {

double ThrowerKick(const Status& s) { return s.hitValue2; }
double ThrowerThrow(const Status& s) { return s.hitValue4; }
double ThrowerJump(const Status& s) { return s.hitValue6; }
double ThrowerGuard(const Status& s) { return s.hitValue7; }
double ThrowerDefence(const Status& s) { return s.hitValue8; }
double ThrowerSpiritMax(const Status& s) { return s.hitValue9; }

void LateStraightOn(Status& s, double v) {
  s.moveX = Toward(s, v);
  s.moveY = 0;
}

// The aim point lies behind the way the object faces.
bool AimBehind(const Status& s) {
  const double ahead = s.footX - s.x;
  // An aim at the same x is not behind.
  return (s.facing == 0 && ahead < 0) || (s.facing == 1 && ahead > 0);
}

// Loops forward, then strikes down at the aim point.
void Spiral(Status& s) {
  s.gravity = 0;
  const double v = ThrowerSpiritMax(s) / 80 + ThrowerThrow(s) / 80 + 12;
  if (s.objectState > 1) {
    // The angle moves 0.125 a frame as the timer falls. At 130 the angle is 0, giving v/4 forward
    // and -v/2 in depth.
    const double theta = (130 - s.objectState) * 0.125;
    s.moveX = Toward(s, 0.25 * v + v * std::sin(theta));
    s.moveY = -0.5 * v * std::cos(theta);
    s.moveZ = 1;
  } else if (s.objectState == 1) {
    const double d = std::fabs(s.x - s.footX) + std::fabs(s.y - s.footY) + std::fabs(s.z - s.footZ);
    // With no aim point, or one already reached, it just drops at 2.
    if (NoAim(s) || d <= 0.001) {
      s.moveX = s.moveY = 0;
      s.moveZ = -2;
      return;
    }
    // Dividing by the Manhattan gap makes the three speeds' sizes add up to v. The strike aims 32
    // above the aim point.
    s.moveX = (s.footX - s.x) * v / d;
    s.moveY = (s.footY - s.y) * v / d;
    s.moveZ = (s.footZ + 32 - s.z) * v / d;
    if (s.moveZ >= 0) s.moveZ = -2;  // the strike always comes down
  }
}

void Dive(Status& s) {
  s.gravity = 0.05;
  if (s.actionStart) {
    LateStraightOn(s, ThrowerSpiritMax(s) / 30 + ThrowerThrow(s) / 20 + 12);
    // Gravity is 0 only on the launch frame. From then on moveZ is zeroed each frame, keeping the
    // dive at its new height.
    s.moveZ = -32;
    s.gravity = 0;
  } else {
    s.moveZ = 0;
  }
}

void ZigZag(Status& s) {
  s.gravity = 0.05;
  const double v = ThrowerGuard(s) / 100 + ThrowerThrow(s) / 25 + 10;
  if (s.objectState == 16) {
    s.moveX = Toward(s, 0.4 * v);
    s.moveY = 0.5 * v;
    s.moveZ = 0;
  } else if (s.objectState == 12 || s.objectState == 4) {
    // Flipping depth at 12 and 4 turns the sideways drift set at 16 into a zig-zag.
    s.moveY = -s.moveY;
  }
  // From timer 0 on, it flies straight at the full speed with no depth.
  if (s.objectState < 1) LateStraightOn(s, v);
}

void BoundingRoll(Status& s) {
  s.gravity = 0.4;
  const double base = ThrowerThrow(s) / 40 + ThrowerKick(s) / 40;
  // On the ground, friction eats into the speed. For example, base 4 with friction 1.2 gives 7.8,
  // against 7 in the air.
  s.moveX = Height(s) <= 0 ? Toward(s, base + 5 - s.friction) : Toward(s, base + 3);
  s.moveY = 0;
  if (s.actionStart) s.moveZ = 8;
}

void RiseThenCharge(Status& s) {
  s.gravity = 0.5;
  // Above 200 it hovers rising; the charge launches at exactly 200.
  if (s.objectState > 200) {
    s.moveX = s.moveY = 0;
    s.moveZ = 1;
  } else {
    const bool straight = NoAim(s) || AimBehind(s);
    if (s.objectState == 200) {
      const double v = ThrowerDefence(s) / 50 + ThrowerThrow(s) / 50 + ThrowerKick(s) / 50 + 8;
      if (straight) {
        LateStraightOn(s, v);
      } else {
        FloorAim(s, v);
      }
    }
    if (straight) {
      // A straight charge sinks at 4 until z 32. A homing one stops sinking once within 32 of the
      // ground under the aim.
      s.moveZ = s.z > 32 ? -4 : 0;
    } else if (s.z <= s.footGroundZ + 32) {
      s.moveZ = 0;
    }
  }
  if (s.actionStart) s.moveZ = 6;
}

void TwoPushes(Status& s) {
  s.gravity = 0.5;
  const double h = Height(s);
  if (s.objectState == 16 || s.objectState == 1) {
    double v = ThrowerSpiritMax(s) / 120 + ThrowerThrow(s) / 60 + ThrowerKick(s) / 60 + 3;
    if (h == 0) v -= s.friction;
    if (NoAim(s) || AimBehind(s)) {
      LateStraightOn(s, v);
    } else {
      ForwardFloorAim(s, v);
    }
  }
  if (h <= 0) {
    // On the ground it sheds two thirds of the flow drift, against the drift ApplyPhysics adds
    // after this state runs.
    s.moveX -= 2.0 / 3 * s.pushX;
    s.moveY -= 2.0 / 3 * s.pushY;
  }
  if (s.actionStart) s.moveZ = 8;
}

void Hop82(Status& s) {
  s.gravity = 0.05;
  // Only the launch frame changes anything; other frames keep their speeds.
  if (!s.actionStart) return;
  const double v = ThrowerJump(s) / 60 + ThrowerThrow(s) / 60 + ThrowerKick(s) / 60 + 5;
  if (NoAim(s) || AimBehind(s)) {
    LateStraightOn(s, v);
  } else {
    ForwardFloorAim(s, v);
  }
  s.moveZ = 1;
}

void Launch84(Status& s) {
  if (s.actionStart) {
    LateStraightOn(s, ThrowerThrow(s) / 20 + 10);
    s.moveZ = 0;
  } else if (s.objectState == 1) {
    s.moveZ = 6;
  }
  // The gravity rises from 0.2 to 0.5 once the timer falls below 1.
  s.gravity = s.objectState < 1 ? 0.5 : 0.2;
}

// A speed worn down by the floor toward 0, never past it; 0 stays 0.
double SlideToStop(double v, double wear, double drift) {
  if (v > 0) {
    // The drift is taken off both ways. For example, v 3 with wear 0.5 and drift 0.2 gives 2.3.
    v -= wear + drift;
    if (v < 0) v = 0;
  } else if (v < 0) {
    v += wear - drift;
    if (v > 0) v = 0;
  }
  return v;
}

void Shattered(Status& s) {
  s.gravity = 0.5;
  // It stays frozen until 49; after that it only slides while on the ground.
  if (s.objectState < 49) {
    s.moveX = s.moveY = s.moveZ = 0;
    return;
  }
  if (Height(s) > 0.0001) return;
  // Across wears at half the friction and depth at a quarter.
  s.moveX = SlideToStop(s.moveX, s.friction * 0.5, s.pushX);
  s.moveY = SlideToStop(s.moveY, s.friction * 0.25, s.pushY);
}

}  // namespace

bool LateFlightState(Status& s) {
  switch (s.hitType) {
    case 66: Spiral(s); break;
    case 70:
      s.gravity = 0.5;
      if (s.actionStart) {
        // actionStart is cleared here, so the knock-away applies to a single frame.
        s.actionStart = 0;
        s.moveZ = 6;
        // knockSide 0 sends it toward +x.
        s.moveX = s.knockSide == 0 ? 10 : -10;
        s.moveY = 0;
      }
      break;
    case 73: Dive(s); break;
    case 78: ZigZag(s); break;
    case 79: BoundingRoll(s); break;
    case 80: RiseThenCharge(s); break;
    case 81: TwoPushes(s); break;
    case 82: Hop82(s); break;
    case 84: Launch84(s); break;
    case 85:
    case 86: Shattered(s); break;
    case 87:
      s.gravity = 0.5;
      // Gravity is taken off before this runs, so zeroing every frame keeps it from ever falling.
      s.moveX = s.moveY = s.moveZ = 0;
      break;
    default: return false;
  }
  return true;
}

}  // namespace objects
