// The physics of the ordinary object states, by kind: slides, lying still, plain throws and drops,
// knocks, the spun swing and the rolling of the tyre and the shot ball down slopes. One table gives
// the numbers of each kind; the rules are shared. T, A and J are the thrower's throw, agility and
// jump (hitValue4, hitValue5, hitValue6); actionStart marks the launch frame, bounceFlag a slide start.
#include <cmath>

#include "chara/boxes/sphere_rules.h"
#include "chara/objects/object_kinds.h"
#include "chara/objects/object_physics.h"
#include "chara/status.h"

namespace objects {
namespace {

using boxrules::OneOf;

// How a throw leaves the hand on its launch frame.
enum class Launch {
  hop,    // up at `extra`
  drop,   // down at 24 against a gravity of -24, so it flies level from the next frame and then falls
  level,  // down at `extra` without gravity, then level for the rest of the state
  lob,    // lowered by 24 and up at 4
};

// Speed T / div + add.
struct Speed {
  double div, add;
};

struct ThrowSpeeds {
  Speed speed;
  Launch launch;
  Speed launchSpeed;
  double extra;
};

struct KindRow {
  int kind;
  ThrowSpeeds thrown;    // state 13
  ThrowSpeeds again;     // states 53 and 58
  ThrowSpeeds far;       // state 77
  double hop;      // take-off of the knocks 31 and 88
  double swingDrop;  // launch drop of the spun swing
};

constexpr Launch kHop = Launch::hop, kDrop = Launch::drop, kLevel = Launch::level, kLob = Launch::lob;

constexpr KindRow kRows[] = {
    {kSkateboard, {{20, 7}, kHop, {20, -7}, 1}, {{15, 9}, kHop, {15, -7}, 1}, {{5, 18}, kHop, {15, -7}, 1}, 10, 24},
    {kTrashCan, {{20, 5}, kHop, {20, 15}, 1}, {{15, 7}, kHop, {15, 15}, 1}, {{5, 18}, kHop, {15, 15}, 1}, 12, 24},
    {kTyre, {{20, 5}, kHop, {20, 15}, 1}, {{15, 7}, kHop, {15, 15}, 1}, {{5, 18}, kHop, {15, 15}, 1}, 10, 24},
    {kCrate, {{20, 5}, kHop, {20, 15}, 1}, {{15, 7}, kHop, {15, 15}, 1}, {{5, 18}, kHop, {15, 15}, 1}, 6, 24},
    {kCart, {{20, 5}, kHop, {20, 15}, 1}, {{15, 7}, kHop, {15, 15}, 1}, {{5, 18}, kHop, {15, 15}, 1}, 8, 24},
    {kStone, {{15, 10}, kDrop, {20, 35}, 0}, {{10, 12}, kDrop, {15, 35}, 0}, {{5, 18}, kDrop, {15, 35}, 0}, 12, 24},
    {kWoodenSword, {{15, 10}, kLevel, {20, 25}, 28}, {{10, 12}, kLevel, {15, 25}, 28},
     {{5, 18}, kLevel, {15, 25}, 28}, 10, 24},
    {kIronPipe, {{15, 10}, kLevel, {20, 40}, 32}, {{10, 12}, kLevel, {15, 40}, 32}, {{5, 18}, kLevel, {15, 40}, 32},
     16, 24},
    {kGlove, {{15, 10}, kLevel, {20, 25}, 24}, {{10, 12}, kLevel, {15, 25}, 24}, {{5, 18}, kLevel, {15, 25}, 24},
     16, 24},
    {kChain, {{15, 10}, kLevel, {20, 35}, 44}, {{10, 12}, kLevel, {15, 35}, 44}, {{5, 18}, kLevel, {15, 35}, 44},
     12, 44},
    {kShotBall, {{45, 2}, kHop, {20, 17}, 12}, {{40, 4}, kHop, {15, 17}, 12}, {{10, 6}, kLob, {15, 35}, 0}, 10, 24},
    {kBomb, {{15, 10}, kLob, {20, 35}, 0}, {{10, 12}, kLob, {15, 35}, 0}, {{5, 18}, kLob, {15, 35}, 0}, 10, 24},
};

const KindRow* RowOf(int kind) {
  for (const KindRow& row : kRows)
    if (row.kind == kind) return &row;
  return nullptr;
}

double T(const Status& s) { return s.hitValue4; }
double At(const Status& s, Speed speed) { return T(s) / speed.div + speed.add; }

// The run and jump bonus of a plain throw by the thrower's movestate.
double ThrowBonus(const Status& s) {
  const double a = s.hitValue5 / 25.0, j = s.hitValue6 / 40.0;
  switch (s.throwState) {
    case 2: return a;
    case 3: case 5: return j;
    case 4: case 6: return a + j;
    default: return 0;
  }
}

void ApplyLaunch(Status& s, const ThrowSpeeds& t) {
  if (!s.actionStart) return;
  s.moveX = Toward(s, At(s, t.launchSpeed));
  switch (t.launch) {
    case Launch::hop: s.moveZ = t.extra; break;
    case Launch::drop:
      s.moveZ = -24;
      s.gravity = -24;
      break;
    case Launch::level:
      s.moveZ = -t.extra;
      s.gravity = 0;
      break;
    case Launch::lob:
      s.z -= 24;
      s.moveZ = 4;
      break;
  }
}

// A thrown flight at `speed` toward the facing; level kinds hold their height after the launch.
void Thrown(Status& s, const ThrowSpeeds& t, double speed) {
  s.moveX = Toward(s, speed);
  s.moveY = 0;
  if (t.launch == Launch::level && !s.actionStart) s.moveZ = 0;
  ApplyLaunch(s, t);
}

// Worn down toward 0 in the air too; reaching 0 stops it.
double SteadySlide(const Status& s, double v, double k, double drift) {
  if (v > 0) {
    v -= s.friction * k + drift;
    return v <= 0 ? 0 : v;
  }
  v += s.friction * k - drift;
  return v >= 0 ? 0 : v;
}

// Worn down toward 0 on the ground only, never past it.
double GroundSlide(const Status& s, double v, double k, double drift) {
  if (!Grounded(s)) return v;
  if (v > 0) {
    v -= s.friction * k + drift;
    if (v < 0) v = 0;
  } else if (v < 0) {
    v += s.friction * k - drift;
    if (v > 0) v = 0;
  }
  return v;
}

void StartSlide(Status& s, double r) {
  if (s.moveX > 0) {
    s.moveX = r;
  } else if (s.moveX < 0) {
    s.moveX = -r;
  }
  s.bounceFlag = 0;
}

void SlideX(Status& s, double r, double k) {
  if (s.bounceFlag) {
    StartSlide(s, r);
  } else {
    s.moveX = SteadySlide(s, s.moveX, k, s.pushX);
  }
}

// Out, hovering, then back toward the thrower's aim point.
void SpunSwing(Status& s, const KindRow& row) {
  if (s.objectTimer >= 17) {
    s.moveY = 0;
    if (s.actionStart) {
      s.moveX = Toward(s, T(s) / 20 + 25);
      s.moveZ = -row.swingDrop;
      s.gravity = 0;
    } else {
      s.moveX = Toward(s, T(s) / 15 + 8);
      s.moveZ = 2;
    }
    return;
  }
  if (s.objectTimer >= 1) {
    s.moveX = s.moveY = s.moveZ = 0;
    s.gravity = 0;
    return;
  }
  if (s.moveX == 0 && s.moveY == 0 && s.moveZ == 0) {
    const double v = T(s) / 15 + 15;
    const double d = std::fabs(s.x - s.footX) + std::fabs(s.y - s.footY);
    if (NoAim(s) || d == 0) {
      s.moveX = Toward(s, -v);
      s.moveY = 0;
    } else {
      s.moveX = (s.footX - s.x) * v / d;
      s.moveY = (s.footY - s.y) * v / d;
    }
  }
  s.gravity = 0.3;
}

// The chain's homing throw: across at a speed that drops with the depth still to go, closing in on
// the aim point in depth and height without overshooting it.
void ChainHoming(Status& s) {
  if (s.actionStart) {
    s.moveX = Toward(s, T(s) / 20 - 15);
    s.moveY = 0;
    s.moveZ = -2;
    s.gravity = 0;
    return;
  }
  s.moveX = T(s) / 15 + 10;
  if (NoAim(s)) {
    s.moveY = 0;
    s.moveZ = 0;
  } else {
    const double dy = s.footY - s.y;
    s.moveX = s.moveX / (std::fabs(dy) / 3 + 1);
    s.moveY = T(s) / 25 + 6;
    if (dy < 0) s.moveY = -s.moveY;
    if (std::fabs(dy - s.moveY) >= std::fabs(dy)) s.moveY = dy;
    const double dz = s.footZ - s.z + 32;
    s.moveZ = T(s) / 75 + 2;
    if (s.footZ - s.z < -32) s.moveZ = -s.moveZ;
    if (std::fabs(dz - s.moveZ) >= std::fabs(dz)) s.moveZ = dz;
  }
  if (s.facing == 1) s.moveX = -s.moveX;
}

void TyreSlide(Status& s) {
  if (s.bounceFlag) {
    StartSlide(s, 7);
    return;
  }
  if (!Grounded(s)) return;
  const double c = s.objectFlag1 ? 0.02 : 0.1;
  s.moveX = (s.moveX - s.pushX) / (1 + s.friction * c);
  s.moveY = (s.moveY - s.pushY * 0.5) / (1 + s.friction * c);
  if (std::fabs(s.moveX) < 0.1 && s.floorCode == 0) s.moveX = 0;
  if (std::fabs(s.moveY) < 0.1 && s.floorCode == 0) s.moveY = 0;
}

void BallSlide(Status& s) {
  if (s.bounceFlag) {
    s.bounceFlag = 0;
    return;
  }
  s.moveX = (s.moveX - s.pushX) / (1 + s.friction * 0.005);
  if (std::fabs(s.moveX) < 0.4 && s.floorCode == 0) s.moveX = 0;
  s.moveY = (s.moveY - s.pushY * 0.5) / (1 + s.friction * 0.02);
  if (std::fabs(s.moveY) < 0.2 && s.floorCode == 0) s.moveY = 0;
}

void BallKnocked(Status& s) {
  const bool grounded = Grounded(s);
  s.moveX -= s.pushX;
  if (grounded) s.moveX /= 1 + s.friction * 0.1;
  s.moveY -= s.pushY * 0.5;
  if (grounded) s.moveY /= 1 + s.friction * 0.1;
}

void RollerThrownAgain(Status& s, const KindRow& row) {
  const bool tyre = s.kind == kTyre;
  if (!Grounded(s)) {
    s.moveX = Toward(s, At(s, row.again.speed));
    if (!tyre) s.moveY = 0;
  } else if (tyre) {
    SlideX(s, 7, 0.1);
  } else if (s.bounceFlag) {
    s.bounceFlag = 0;
  } else {
    s.moveX = SteadySlide(s, s.moveX, 0.01, s.pushX);
  }
  ApplyLaunch(s, row.again);
  if (tyre) s.moveY = 0;
}

// Slopes speed up a rolling tyre and a shot ball: across for codes 1..10, in depth for 11..18.
void RollDownSlope(Status& s) {
  const bool tyre = s.kind == kTyre;
  if (!Grounded(s) || s.onStandingBox || (tyre && !s.objectFlag1)) return;
  static constexpr double kSteps[] = {0.0125, 0.025, 0.05, 0.1, 0.2};
  const int code = s.floorCode;
  double ax = 0, ay = 0;
  if (code >= 1 && code <= 5) {
    ax = -kSteps[code - 1];
  } else if (code >= 6 && code <= 10) {
    ax = kSteps[code - 6];
  } else if (code >= 11 && code <= 14) {
    ay = kSteps[code - 10];
  } else if (code >= 15 && code <= 18) {
    ay = -kSteps[code - 14];
  }
  if (!tyre) ax /= 2;
  s.moveX += ax / s.friction;
  s.moveY += ay / s.friction;
}

void StateRule(Status& s, const KindRow& row) {
  const int kind = s.kind;
  const bool tyre = kind == kTyre, ball = kind == kShotBall;
  switch (s.hitType) {
    case 10:
      if (tyre) {
        TyreSlide(s);
      } else if (ball) {
        BallSlide(s);
      } else {
        SlideX(s, 5, 0.5);
        s.moveY = 0;
      }
      break;
    case 11: s.moveX = s.moveY = 0; break;
    case 13: Thrown(s, row.thrown, At(s, row.thrown.speed) + ThrowBonus(s)); break;
    case 17:
    case 18:
      s.moveX = Toward(s, s.hitType == 17 ? -2 : 2);
      s.moveY = 0;
      if (s.actionStart) s.moveZ = 1;
      break;
    case 19:
      if (ball) {
        BallKnocked(s);
      } else {
        s.moveX = GroundSlide(s, s.moveX, 0.5, s.pushX);
        s.moveY = GroundSlide(s, s.moveY, 0.25, s.pushY);
      }
      break;
    case 20:
      if (OneOf(kind, {kGlove, kChain, kShotBall, kBomb}) && s.actionStart) s.moveZ = 4;
      break;
    case 21:
      if (OneOf(kind, {kShotBall, kBomb})) {
        s.moveX = 0;
        if (s.actionStart) s.moveZ = 4;
      }
      break;
    case 22:
      SlideX(s, 5, tyre ? 0.1 : 0.5);
      if (kind != kSkateboard && kind != kTrashCan) s.moveY = 0;
      break;
    case 23: SpunSwing(s, row); break;
    case 25:
      if (kind == kTrashCan) {
        s.moveX = Toward(s, -2);
        s.moveY = 0;
        if (s.actionStart) s.moveZ = 4;
      }
      break;
    case 26:
      if (kind == kChain) ChainHoming(s);
      break;
    case 31:
      if (s.actionStart) s.moveZ = row.hop;
      s.moveX = GroundSlide(s, s.moveX, 0.1, s.pushX);
      break;
    case 53:
    case 58:
      if (tyre || ball) {
        RollerThrownAgain(s, row);
      } else {
        Thrown(s, row.again, At(s, row.again.speed));
      }
      break;
    case 77: Thrown(s, row.far, At(s, row.far.speed)); break;
    case 88:
      if (s.actionStart) s.moveZ = row.hop;
      s.moveY = GroundSlide(s, s.moveY, 0.1, s.pushY);
      break;
    default: break;
  }
}

}  // namespace

void KindStep(Status& s) {
  const KindRow* row = RowOf(s.kind);
  if (!row) return;
  s.gravity = 0.5;
  StateRule(s, *row);
  if (s.kind == kTyre || s.kind == kShotBall) RollDownSlope(s);
}

}  // namespace objects
