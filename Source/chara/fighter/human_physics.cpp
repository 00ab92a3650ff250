// The fighter's physics: the velocity of the frame from gravity, the floor under the fighter (water,
// slow floors, ice, currents and conveyors), walking, running and jumping by the controls and the
// motion of the current action; then the move itself with the water-entry splash and the wading
// ripples. The terrain is read only through what the terrain movement left in the record last frame.
// Heights are compared exactly: landing leaves them exactly 0.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>

#include "chara/human.h"
#include "chara/status.h"
#include "shell/inputconvert.h"
#include "stage/stage_sounds.h"

namespace {

constexpr int kWaterSound = 21;  // "Sounds/water.wav"

bool OneOf(int value, std::initializer_list<int> values) {
  for (int v : values)
    if (value == v) return true;
  return false;
}

// Height above the level the fighter stands at (the ground, or the float height on water).
double Height(const Status& s) { return s.z - s.topographyZ - s.floatZ; }
// Height above the ground.
double GroundHeight(const Status& s) { return s.z - s.topographyZ; }

// |trunc(value)| as a frame count; speeds beyond any real slide, and values that are not numbers,
// give a count that stays finite.
int32_t SlideLength(double value) {
  const double length = std::fabs(std::trunc(value));
  if (!(length < 1e9)) return length > 0 ? 1000000000 : 0;
  return int32_t(length);
}

// v in the fighter's facing direction (forward) or against it.
double Forward(const Status& s, double v) { return s.facing == 0 ? -v : v; }
double Back(const Status& s, double v) { return -Forward(s, v); }

// The speed keeping the sign of the current one: -v, +v, or 0 when there is none.
double SameSign(double current, double v) { return current < 0 ? -v : current > 0 ? v : 0; }

// Slow floors and water: the speed grows by `step` a frame in motion, up to `limit` frames.
void Ramp(Status& s, bool moving, int32_t limit, double step) {
  if (moving) {
    s.rampFrames = std::min(s.rampFrames + 1, limit);
    s.friction = step * s.rampFrames;
  } else {
    s.friction = 1;
    s.rampFrames = 0;
  }
  s.frictionX = s.frictionY = 0;
}

// On ice the carried share of the velocity wears off by 1 / (slide length + 1) a frame.
void DecayX(Status& s) {
  if (s.frictionX > 0) s.frictionX -= 1.0 / (double(s.rampFrames) + 1);
  if (s.frictionX < 0.5) s.frictionX = 0;
}
void DecayY(Status& s) {
  if (s.frictionY > 0) s.frictionY -= 1.0 / (double(s.rampFramesY) + 1);
  if (s.frictionY < 0.5) s.frictionY = 0;
}

void FloorFactors(Status& s, const Inputconvert& in) {
  const bool moving = s.moveX != 0 || s.moveY != 0;
  if (s.onStandingBox || (s.floating && s.takeType != 33)) {
    s.frictionX = s.frictionY = 0;
    s.friction = 1;
    s.rampFrames = 0;
    return;
  }
  const int floor = s.resistType;
  if (floor >= 1 && floor <= 20 && !s.itemEffect4()) {
    Ramp(s, moving, 10, 0.1);
  } else if (floor == 21 && !s.itemEffect2()) {
    Ramp(s, moving, 40, 0.025);
  } else if (floor == 24 && !s.itemEffect3()) {
    Ramp(s, moving, 20, 0.05);
  } else if (floor == 23 && !s.itemEffect1()) {
    s.friction = 1;
    if (Height(s) > 0) {
      s.frictionX = s.frictionY = 1;
      s.rampFrames = SlideLength(s.moveX * 32);
      s.rampFramesY = SlideLength(s.moveY * 16);
    } else if (s.movestate == 2) {
      s.frictionX = s.frictionY = 0.99;
    } else if (s.movestate == 1 && s.hitType == 0) {
      if (in.moveXHeld != 0) {
        s.frictionX = 1;
        s.rampFrames = SlideLength(s.moveX * 32);
      } else {
        DecayX(s);
      }
      if (in.moveYHeld != 0) {
        s.frictionY = 1;
        s.rampFramesY = SlideLength(s.moveY * 16);
      } else {
        DecayY(s);
      }
    } else {
      DecayX(s);
      DecayY(s);
    }
  } else {
    s.rampFrames = moving ? std::min(s.rampFrames + 1, 40) : 0;
    s.frictionX = s.frictionY = 0;
    s.friction = 1;
  }
}

void Slide(Status& s) {
  s.moveX *= s.frictionX;
  s.moveY *= s.frictionY;
}

void Scale(Status& s) {
  s.moveX *= s.friction;
  s.moveY *= s.friction;
}

// -v, +v or 0 by the depth control.
double ByDepthControl(const Inputconvert& in, double v) { return in.moveYHeld == -1 ? -v : in.moveYHeld == 1 ? v : 0; }

void Jump(Human& fighter, const Inputconvert& in) {
  Status& s = *fighter.status;
  const double w = fighter.walkSpeed, j = fighter.jumpSpeed;
  const int at = s.attackType;
  const bool first = s.actionStart != 0;
  const bool left = in.moveXHeld == -1 || in.auxXHeld == -1;
  const bool right = in.moveXHeld == 1 || in.auxXHeld == 1;
  const bool depth = in.moveYHeld != 0, across = in.moveXHeld != 0;

  if (first) {
    if (at == 17 || at == 105) {
      s.moveZ = 6;
      s.moveX = 0;
      s.moveY = 0;
    } else if (s.movestate == 3) {
      s.moveZ = j;
      if (at == 114 || at == -114)
        s.moveX = SameSign(s.moveX, w);
      else if (left && !depth)
        s.moveX = -w;
      else if (right && !depth)
        s.moveX = w;
      else if (left)
        s.moveX = -0.625 * w;
      else if (right)
        s.moveX = 0.625 * w;
      else
        s.moveX = 0;
      if (in.moveYHeld == -1)
        s.moveY = across ? -(5.0 / 14.0 * w) : -0.5 * w;
      else if (in.moveYHeld == 1)
        s.moveY = across ? 5.0 / 14.0 * w : 0.5 * w;
      else
        s.moveY = 0;
    } else {
      s.moveZ = j;
      s.moveX = OneOf(at, {114, -114, 117}) ? SameSign(s.moveX, 2 * w) : Forward(s, 2 * w);
      s.moveY = ByDepthControl(in, 0.5 * w);
      s.moveZ *= 1.2;
      if (s.runFrames >= 80) s.moveZ *= 1.2;
    }
  } else if (s.movestate == 3) {
    // Steering in the air: a little each frame, up to a limit.
    if (left && !depth)
      s.moveX = std::max(s.moveX - 0.125 * w, -1.25 * w);
    else if (right && !depth)
      s.moveX = std::min(s.moveX + 0.125 * w, 1.25 * w);
    else if (left)
      s.moveX = std::max(s.moveX - 5.0 / 56.0 * w, -(50.0 / 56.0 * w));
    else if (right)
      s.moveX = std::min(s.moveX + 5.0 / 56.0 * w, 50.0 / 56.0 * w);
    if (in.moveYHeld == -1 && !across)
      s.moveY = std::max(s.moveY - 0.0625 * w, -0.625 * w);
    else if (in.moveYHeld == 1 && !across)
      s.moveY = std::min(s.moveY + 0.0625 * w, 0.625 * w);
    else if (in.moveYHeld == -1)
      s.moveY = std::max(s.moveY - 2.5 / 56.0 * w, -(25.0 / 56.0 * w));
    else if (in.moveYHeld == 1)
      s.moveY = std::min(s.moveY + 2.5 / 56.0 * w, 25.0 / 56.0 * w);
  } else {
    if (left)
      s.moveX = std::max(s.moveX - 0.125 * w, -2.5 * w);
    else if (right)
      s.moveX = std::min(s.moveX + 0.125 * w, 2.5 * w);
    if (in.moveYHeld == -1)
      s.moveY = std::max(s.moveY - 0.0625 * w, -0.625 * w);
    else if (in.moveYHeld == 1)
      s.moveY = std::min(s.moveY + 0.0625 * w, 0.625 * w);
  }

  // Holding Punch and Kick with the glide item floats down slowly.
  if (s.itemEffect5() && in.punchHeld >= 1 && in.kickHeld >= 1) {
    s.gravity = 0.15;
  } else if (at == 112) {
    s.gravity = 0.01;
    s.moveY = 0;
    s.moveZ = -0.4;
  }
  if (OneOf(at, {111, 119, 121, 123, 124, 135, 143, 158, 198})) s.moveY = 0;
  // Letting go of both buttons while rising makes a short jump.
  if (s.moveZ > 0 && in.punchHeld == 0 && in.kickHeld == 0) s.moveZ *= at == 105 ? 0.9 : 2.0 / 3.0;
  // Touching down during an action.
  if (at != 0 && !first && GroundHeight(s) == 0) {
    if (at == 114 || at == -114 || at == 117) {
      if (at == 117)
        s.moveX = SameSign(s.moveX, 2 * w);
      else if (s.moveX < 0 || (s.moveX == 0 && s.facing == 0))
        s.moveX = -2 * w;
      else if (s.moveX > 0 || (s.moveX == 0 && s.facing == 1))
        s.moveX = 2 * w;
      s.moveY = ByDepthControl(in, w);
      Scale(s);
    } else {
      s.moveX *= s.frictionX;
      s.moveY = 0;
    }
  }
  if (at == 105) s.moveX = 0;
}

// Actions whose velocity only slides on (ice) while they last: false when the action has no such rule
// or its condition does not hold.
bool GroundSlide(Status& s) {
  const int at = s.attackType;
  const bool ground = GroundHeight(s) == 0;
  if ((at >= 1 && at <= 8) || (at >= 12 && at <= 16) ||
      OneOf(at, {24,   25,  26,   28,  -28, 29,  30,   -30, 31,  -31, 100, -100, 101, 102, 103, 104,
                 -104, 107, 111,  112, 113, 115, -115, 116, 118, 119, 121, 124,  134, 135, 136, -136,
                 137,  139, -139, 142, 143, 161, 162,  163, 164, 166, 172, 181,  183, 190, 196, 198,
                 199,  200, 206,  207, 245, 246, 247,  248, 250, 253, 254, 255,  257, -257})) {
    if (!ground || s.movestate == 2) return false;
    Slide(s);
    return true;
  }
  if (OneOf(at, {10, 22, 123, 144, 151})) {
    if (!ground) return false;
    Slide(s);
    return true;
  }
  if (OneOf(at, {11, 23, -108, -144})) {
    s.moveX = Back(s, 2);
    s.moveY *= s.frictionY;
    return true;
  }
  if (at == -151) {
    if (s.count < 13)
      s.moveX *= s.frictionX;
    else
      s.moveX = s.knockSide == 0 ? 2 : -2;
    s.moveY *= s.frictionY;
    return true;
  }
  return false;
}

void Walk(Human& fighter, const Inputconvert& in) {
  Status& s = *fighter.status;
  const double w = fighter.walkSpeed;
  // With the auxiliary control the fighter walks at three quarters of its speed.
  const bool aux = s.movestate == 7;
  const int16_t xHeld = aux ? in.auxXHeld : in.moveXHeld;
  const double xSpeed = aux ? 0.75 * w : w;
  const double xDiagonal = aux ? 5.0 / 7.0 * 0.75 * w : 5.0 / 7.0 * w;
  const bool depth = in.moveYHeld != 0;
  if (xHeld == -1)
    s.moveX = depth ? -xDiagonal : -xSpeed;
  else if (xHeld == 1)
    s.moveX = depth ? xDiagonal : xSpeed;
  else
    s.moveX *= s.frictionX;
  const double ySpeed = 0.75 * w, yDiagonal = 5.0 / 7.0 * 0.75 * w;
  if (in.moveYHeld == -1)
    s.moveY = xHeld != 0 ? -yDiagonal : -ySpeed;
  else if (in.moveYHeld == 1)
    s.moveY = xHeld != 0 ? yDiagonal : ySpeed;
  else
    s.moveY *= s.frictionY;
  Scale(s);
}

void Locomotion(Human& fighter, const Inputconvert& in) {
  Status& s = *fighter.status;
  const double w = fighter.walkSpeed;
  const int at = s.attackType;
  const bool freeToRun = at == 0 || at == 19 || at == 20;
  if (s.movestate == 2 && s.runCarry) {
    Slide(s);
    if (at == 0) {
      s.movestate = 0;
      s.runCarry = 0;
    }
  } else if (s.movestate == 2 && s.runTimer == 0) {
    s.moveX = Forward(s, 2 * w);
    s.moveY = freeToRun ? ByDepthControl(in, w) : 0;
    Scale(s);
  } else if (s.movestate == 2) {
    // Coasting out of a run at walking speed.
    s.moveX = SameSign(s.moveX, w);
    s.moveY = 0;
    s.runTimer -= 1;
    if (s.runTimer == 0) {
      if (freeToRun)
        s.movestate = 0;
      else
        s.runCarry = 1;
    }
  } else if (s.movestate == 3 || s.movestate == 4) {
    Jump(fighter, in);
  } else if (s.movestate == 5) {
    s.moveX *= s.frictionX;
    s.moveY = 0;
  } else if (s.movestate == 6 && at == 0) {
    // Landing: a jump without x speed slides on in the direction it was made.
    if (s.moveX != 0)
      s.moveX = SameSign(s.moveX, w);
    else
      s.moveX = s.jumpKind == 0 ? -w : s.jumpKind == 1 ? w : 0;
    s.moveY = 0;
  } else if (at == 0 || !GroundSlide(s)) {
    Walk(fighter, in);
  }
}

// Currents of flowing water and conveyors carry the fighter while it stands on them.
void Currents(Status& s) {
  if (std::fabs(Height(s)) >= 0.001 || s.onStandingBox) {
    s.pushX = s.pushY = 0;
    return;
  }
  // Step and limit of the build-up by the flow-speed setting.
  static constexpr double kSteps[] = {0, 0.01, 0.02, 0.03, 0.04};
  static constexpr double kLimits[] = {0, 1, 2, 3, 4};
  double step = 0, limit = 0;
  if (!s.itemEffect4() && s.flowSpeed >= 0 && s.flowSpeed <= 4) {
    step = kSteps[s.flowSpeed];
    limit = kLimits[s.flowSpeed];
  }
  if (s.hitType != 11 && s.takeType != 33) {
    if (s.flowInfluence == 0) {
      step = limit = 0;
    } else if (s.flowInfluence == 1) {
      step *= 0.5;
      limit *= 0.5;
    }
  }
  auto up = [&](double& push) {
    if (push < limit) push += step;
  };
  auto down = [&](double& push) {
    if (push > -limit) push -= step;
  };
  // The reversing item turns every current and conveyor around.
  const bool reversed = s.itemEffect33() != 0;
  const double belt = reversed ? -1 : 1;
  const int floor = s.resistType;
  if (floor >= 5 && floor <= 8) {
    reversed ? down(s.pushX) : up(s.pushX);
  } else if (floor >= 9 && floor <= 12) {
    reversed ? up(s.pushX) : down(s.pushX);
  } else if (floor >= 13 && floor <= 16) {
    reversed ? down(s.pushY) : up(s.pushY);
  } else if (floor >= 17 && floor <= 20) {
    reversed ? up(s.pushY) : down(s.pushY);
  } else if (floor == 29 || floor == 30) {
    s.pushX = floor == 29 ? belt : -belt;
    s.pushY = 0;
  } else if (floor == 31 || floor == 32) {
    s.pushX = 0;
    s.pushY = floor == 31 ? belt : -belt;
  }
  if ((floor >= 1 && floor <= 20) || (floor >= 29 && floor <= 32)) {
    s.moveX += s.pushX;
    s.moveY += 0.5 * s.pushY;
  } else {
    s.pushX = s.pushY = 0;
  }
}

}  // namespace

void Human::ApplyPhysics() {
  Status& s = *status;
  static const Inputconvert kNoControls;
  const Inputconvert& in = input ? *input : kNoControls;

  s.stepHeight = s.z;
  if (s.onStandingBox) s.moveX = s.moveY = s.moveZ = 0;
  // Gravity, with the value the previous frame left; the fall ends exactly on the fighter's level.
  const double h = Height(s);
  if (h > 0) {
    if (s.attackType == 105) s.moveZ -= 1.5 * s.gravity;
    s.moveZ -= s.gravity;
    s.rampFrames = 0;
    if (h + s.moveZ < 0) s.moveZ = -h;
  }
  s.gravity = 0.5;
  if (s.itemEffect26()) s.gravity += 0.3;
  FloorFactors(s, in);
  // The current's share is taken out here and put back, renewed, at the end.
  s.moveX -= s.pushX;
  s.moveY -= 0.5 * s.pushY;

  if (s.hitType != 0) {
    ApplyReactionMotion();
  } else if (s.takeType == 142) {
    Slide(s);
  } else if (!ApplyActionMotion()) {
    Locomotion(*this, in);
  }

  if (Height(s) == 0) s.reboundSpeed *= s.friction;
  if (GroundHeight(s) == 0 && s.moveZ < 0) s.moveZ = 0;
  Currents(s);
  s.onStandingBox = 0;
}

void Human::Move() {
  Status& s = *status;
  // A held fighter is placed by its holder.
  if (s.holdType != 0) {
    s.moveX = s.moveY = s.moveZ = 0;
    s.wadeTimer = 0;
    return;
  }
  const bool jumping = s.movestate == 3 || s.movestate == 4;
  // The feet pass below the water surface in this frame.
  if (s.waterDepth > 0 && s.resistType != 22 && jumping && s.stepHeight - s.topographyZ - s.waterDepth >= 0 &&
      s.z + s.moveZ - s.topographyZ - s.waterDepth < 0) {
    s.waterEntryTimer = 26;
    if (!s.fallen && !s.outOfPlay) stagesound::PlayAtChara(kWaterSound, s);
  }
  if (s.waterEntryTimer == 0 && s.waterDepth > 0 && s.topographyZ + s.waterDepth > s.z && s.resistType != 22 &&
      !jumping && (s.moveX != 0 || s.moveY != 0)) {
    s.wadeTimer = s.wadeTimer <= 1 ? 24 : s.wadeTimer - 1;
  } else {
    s.wadeTimer = 0;
  }
  s.x += s.moveX;
  s.y += s.moveY;
  s.z += s.moveZ;
}
