// The object's physics step: the speeds of this frame from its state, its thrower's stats, its aim
// point and last frame's terrain. The position changes only where a state places the object; the
// movement step adds the speeds later in the frame.
#include <cmath>

#include "chara/objects/object_physics.h"
#include "chara/status.h"
#include "chara/weapon.h"

namespace {

// Friction of the floor under a moving object; floating on water never adds any.
void SetFriction(Status& s) {
  if (!s.onStandingBox) s.friction = 1.0;
  if (s.floatZ != 0 || (s.moveX == 0 && s.moveY == 0)) return;
  const int code = s.resistType;
  if (code >= 1 && code <= 20) {
    s.friction = 1.2;
  } else if (code == 21) {
    s.friction = 2.0;
  } else if (code == 23) {
    s.friction = 0.5;
  } else if (code == 24) {
    s.friction = 0.7;
  }
}

// The wall-rebound speed the terrain step gives back is worn down by the floor while on the ground.
void WearRebound(Status& s) {
  if (!(objects::Height(s) <= 0.0001 || s.onStandingBox)) return;
  if (s.reboundSpeed > 0) {
    s.reboundSpeed -= s.friction * 0.5 + s.pushX;
    if (s.reboundSpeed <= 0) s.reboundSpeed = 0;
  } else {
    s.reboundSpeed += s.friction * 0.5 - s.pushX;
    if (s.reboundSpeed >= 0) s.reboundSpeed = 0;
  }
}

// Flowing water and conveyors build a drift of a hundredth of the flow setting a frame, up to the
// setting; the drift rides on top of the state's speeds and is lost off the ground.
void Drift(Status& s) {
  const double h = objects::Height(s);
  if (std::fabs(h) >= 0.001 || s.onStandingBox) {
    s.pushX = s.pushY = 0;
    return;
  }
  const int code = s.resistType;
  const int speed = s.flowSpeed;
  if (speed >= 1 && speed <= 4) {
    const double step = 0.01 * speed;
    if (code >= 5 && code <= 8) {
      if (s.pushX < speed) s.pushX += step;
    } else if (code >= 9 && code <= 12) {
      if (s.pushX > -speed) s.pushX -= step;
    } else if (code >= 13 && code <= 16) {
      if (s.pushY < speed) s.pushY += step;
    } else if (code >= 17 && code <= 20) {
      if (s.pushY > -speed) s.pushY -= step;
    }
  }
  // Conveyors move at one pixel a frame whatever the flow setting.
  switch (code) {
    case 29: s.pushX = 1, s.pushY = 0; break;
    case 30: s.pushX = -1, s.pushY = 0; break;
    case 31: s.pushX = 0, s.pushY = 1; break;
    case 32: s.pushX = 0, s.pushY = -1; break;
    default: break;
  }
  if ((code >= 1 && code <= 20) || (code >= 29 && code <= 32)) {
    s.moveX += s.pushX;
    s.moveY += s.pushY * 0.5;
  } else {
    s.pushX = s.pushY = 0;
  }
}

}  // namespace

void Weapon::ApplyPhysics() {
  Status& s = *status;
  s.stepHeight = s.z;
  // A held object goes with its holder and keeps everything else for when it is let go.
  if (s.holdType != 0) {
    s.moveX = s.moveY = s.moveZ = 0;
    return;
  }
  if (s.onStandingBox) s.moveX = s.moveY = s.moveZ = 0;

  const double h = objects::Height(s);
  if (h > 0) s.moveZ -= s.gravity;
  if (h + s.moveZ < 0) s.moveZ = -h;  // lands exactly on the ground
  SetFriction(s);

  if (s.objectHit) {
    s.moveX = s.moveY = s.moveZ = 0;
  } else if (!objects::FlightState(s) && !objects::LateFlightState(s)) {
    objects::KindStep(s);
  }

  s.actionStart = 0;
  WearRebound(s);
  if (objects::Height(s) == 0 && s.moveZ < 0) s.moveZ = 0;
  Drift(s);
}
