// The motion of the fighter's hit reactions and actions: one step of the physics that replaces the
// walking rules while a reaction or an action with a row of its own runs. Each row sets the velocity
// of this frame (and for some the gravity of the next one); the physics applies it.
#include <cmath>
#include <cstdlib>

#include "chara/human.h"
#include "chara/status.h"
#include "shell/inputconvert.h"

namespace {

// The screen width that hitType 48 wraps the fighter around.
constexpr int kScreenWidth = 640;

// The quantities and directions the rows are written in.
struct Motion {
  // The fighter, its status and the walk speed, which is read once when the Motion is built. The
  // helpers below only write s.
  Human& h;
  Status& s;
  double w;

  explicit Motion(Human& fighter) : h(fighter), s(*fighter.status), w(fighter.walkSpeed) {}

  // actionStart is nonzero on the first frame of a row; most rows use it to give their upward kick
  // (moveZ) only once.
  bool first() const { return s.actionStart != 0; }
  double g() const { return s.z - s.topographyZ; }  // height above the ground
  // An exact comparison: true when this frame's moveZ brings z exactly to the ground, e.g. 6 above
  // it with moveZ -6.
  bool landing() const { return g() + s.moveZ == 0; }
  bool grounded() const { return g() == 0; }
  // Unlike grounded, this also subtracts floatZ, so a fighter floating at its level counts as
  // level.
  bool level() const { return s.z - s.topographyZ - s.floatZ == 0; }  // on the level it stands at
  // Facing 0 means facing toward negative x, so forward(3) is -3; knockSide 0 gives towardKnock(v)
  // = +v.
  double forward(double v) const { return s.facing == 0 ? -v : v; }
  double towardKnock(double v) const { return s.knockSide == 0 ? v : -v; }
  void xForward(double v) { s.moveX = forward(v); }
  void xBack(double v) { s.moveX = -forward(v); }
  void xKnock(double v) { s.moveX = towardKnock(v); }
  // slide damps each axis with its own friction, and scale damps both with the single friction.
  void slide() {
    s.moveX *= s.frictionX;
    s.moveY *= s.frictionY;
  }
  void scale() {
    s.moveX *= s.friction;
    s.moveY *= s.friction;
  }
  // Reads one control through a pointer to member. A fighter with no input reads 0, as if nothing
  // were held.
  int held(int16_t Inputconvert::*control) const { return h.input ? h.input->*control : 0; }
  // The controls that steer: the Y axis, and the X axis or its auxiliary twin.
  int yHeld() const { return held(&Inputconvert::moveYHeld); }
  // True when either X control is at v.
  bool xAt(int v) const { return held(&Inputconvert::moveXHeld) == v || held(&Inputconvert::auxXHeld) == v; }
  // moveY from the Y axis: +w, -w, or unchanged.
  void yFromStick() {
    // Only the sign counts here, with the threshold at 1: any value ≥ 1 gives +w, and any value ≤
    // -1 gives -w.
    if (yHeld() >= 1)
      s.moveY = w;
    else if (yHeld() <= -1)
      s.moveY = -w;
  }
  // Halves the gravity while item effect 37 is on.
  double itemHalved(double gravity) const { return s.itemEffect37() ? gravity / 2 : gravity; }

  // The air steering of an ordinary jump.
  void steerInAir() {
    // Each axis steps and caps smaller when the other axis is also held. With w = 4, X alone steps
    // 0.5 up to 5, and X on a diagonal steps about 0.36 up to about 3.57. A speed already past the
    // cap is pulled back to the cap while that direction is held. Only the Y values exactly ±1
    // steer here, and xIdle looks at moveXHeld alone.
    const bool yIdle = yHeld() == 0, xIdle = held(&Inputconvert::moveXHeld) == 0;
    if (xAt(-1))
      s.moveX = std::max(s.moveX - (yIdle ? 0.125 : 5.0 / 56) * w, -(yIdle ? 1.25 : 50.0 / 56) * w);
    else if (xAt(1))
      s.moveX = std::min(s.moveX + (yIdle ? 0.125 : 5.0 / 56) * w, (yIdle ? 1.25 : 50.0 / 56) * w);
    if (yHeld() == -1)
      s.moveY = std::max(s.moveY - (xIdle ? 0.0625 : 2.5 / 56) * w, -(xIdle ? 0.625 : 25.0 / 56) * w);
    else if (yHeld() == 1)
      s.moveY = std::min(s.moveY + (xIdle ? 0.0625 : 2.5 / 56) * w, (xIdle ? 0.625 : 25.0 / 56) * w);
  }

  // The depth y of a target point kept inside the stage's walkable rows.
  double depthAt(double footY) const {
    // The front edge moves up 4 for each map row past the first; for example, 20 rows give 406 -
    // 76 = 330. The result stays between front (or front + 0.1 when the point is in front of it)
    // and 401.9.
    const double front = 406 - (s.mapRows * 4 - 4);
    if (footY >= 402) return 401.9;
    if (footY >= front) return footY;
    return front + 0.1;
  }
  // x kept inside the stage: R = (mapColumns - 2 x outsideLeft) x 16.
  void limitX() {
    // For example, 50 columns and outsideLeft 5 give right = 640; an x of 640 or more becomes 608,
    // and an x of 0 or less becomes 0.
    const double right = (s.mapColumns - 2 * s.outsideLeft) * 16.0;
    if (s.x >= right)
      s.x = right - 32;
    else if (s.x <= 0)
      s.x = 0;
  }
};

// In running state 2, moveX is pinned to ±w with its sign kept (0 stays 0). runTimer counts down,
// and movestate drops to 0 when it reaches 0. In states 3 and 4, at count 40 a moveX heading
// against the knock side is halved. Otherwise, count 40 adds a 0.25 push toward the knock side,
// and every other count applies frictionX.
void Reaction3(Motion& m) {
  Status& s = m.s;
  if (s.movestate == 2 && s.runTimer != 0) {
    if (s.moveX < 0)
      s.moveX = -m.w;
    else if (s.moveX > 0)
      s.moveX = m.w;
    s.moveY = 0;
    if (--s.runTimer == 0) s.movestate = 0;
  } else if (s.movestate == 3 || s.movestate == 4) {
    if (s.count == 40 && ((s.knockSide == 0 && s.moveX < 0) || (s.knockSide == 1 && s.moveX > 0))) s.moveX *= 0.5;
  } else {
    if (s.count == 40)
      s.moveX += m.towardKnock(0.25);
    else
      s.moveX *= s.frictionX;
    s.moveY = 0;
  }
}

void Reaction1(Motion& m) {
  Status& s = m.s;
  // At count 8 the push toward the knock side is added. Friction and the stop on the Y axis are
  // applied only on the frame that lands.
  if (s.count == 8) {
    s.moveX += m.towardKnock(0.25);
  } else if (m.landing()) {
    s.moveX *= s.frictionX;
    s.moveY = 0;
  }
}

// State 0 pushes back 5 + 0.05 × hitValue4, e.g. 7 for hitValue4 40. States 1 and 2 set gravity
// 0.7 and go back to state 0 once level; state 1 gives a 10 kick and stops X on its first frame.
// Friction is applied only when level.
void Reaction44(Motion& m) {
  Status& s = m.s;
  switch (s.slideState) {
    case 0:
      if (m.first()) s.moveZ = 1;
      m.xBack(5 + 0.05 * s.hitValue4);
      break;
    case 1:
      s.gravity = 0.7;
      if (m.first()) s.moveZ = 10, s.moveX = 0;
      if (m.level()) s.slideState = 0;
      break;
    case 2:
      s.gravity = 0.7;
      m.xBack(2);
      if (m.level()) s.slideState = 0;
      break;
    default:
      break;
  }
  s.moveY = 0;
  if (m.level()) m.scale();
}

// Pulls the fighter toward the foot point, aiming 32 above footZ. The speed grows with the sum of
// distances d along the axes. For example, with d = 100 and both hit values 0, speed = 5, so an x
// gap of 60 gives moveX 3. Nothing is set once count is 0 or less.
void Reaction68(Motion& m) {
  Status& s = m.s;
  s.gravity = 0.1;
  const double d = std::fabs(s.x - s.footX) + std::fabs(s.y - s.footY) + std::fabs(s.z - s.footZ);
  const double speed = 0.05 * d + 0.01 * s.hitValue4 + 0.02 * s.hitValue9;
  if (s.count > 0) {
    if (d < 1) {
      // On the target point the pull has no direction: the fighter stays where it is.
      s.moveX = s.moveY = s.moveZ = 0;
    } else {
      s.moveX = (s.footX - s.x) * speed / d;
      s.moveY = (s.footY - s.y) * speed / d;
      s.moveZ = (s.footZ + 32 - s.z) * speed / d;
    }
    // Clears the first-frame flag on every pulling frame; ApplyReactionMotion already read it into
    // first.
    s.actionStart = 0;
  }
}

}  // namespace

void Human::ApplyReactionMotion() {
  Motion m(*this);
  Status& s = *status;
  // first and strong are read before the switch, so a row that clears actionStart does not change
  // them for this frame.
  const bool first = m.first();
  const bool strong = s.knockDownFlag != 0;
  // Each hitType sets this frame's velocity; unlisted types only apply friction on the landing
  // frame.
  switch (s.hitType) {
    case 1:
      Reaction1(m);
      break;
    case 2:
      // A knockdown kicks higher and pushes farther: 10 up and 4 aside instead of 8 and 2.
      if (first) s.moveZ = strong ? 10 : 8;
      m.xKnock(strong ? 4 : 2), s.moveY = 0;
      break;
    case 3:
      Reaction3(m);
      break;
    case 4:
      m.xKnock(2), s.moveY = 0;
      break;
    case 10:
      // At count 16, both axes are cut to 0.7 and then friction is applied on top.
      if (s.count == 16) s.moveX *= 0.7, s.moveY *= 0.7, m.scale();
      break;
    case 11:
    case 25:
    case 26:
    case 27:
    case 32:
    case 33:
    case 39:
    case 84:
      m.slide();
      break;
    // Type 12 leaves the velocity exactly as it is.
    case 12:
      break;
    case 13:
      if (first) s.moveZ = 1;
      // Gravity changes only while item effect 37 is on: (0.8 or 0.5) / 2, depending on effect 26.
      if (s.itemEffect37()) s.gravity = (s.itemEffect26() ? 0.8 : 0.5) / 2;
      m.xBack(5 + 0.05 * s.hitValue4), s.moveY = 0;
      break;
    case 14:
      s.gravity = m.itemHalved(0.05), m.xBack(10 + 0.05 * s.hitValue4), s.moveY = 0;
      break;
    case 15:
      if (first) s.moveZ = 10;
      s.gravity = m.itemHalved(0.7), s.moveX = 0, s.moveY = 0;
      break;
    case 16:
      s.gravity = m.itemHalved(0.7), m.xBack(2), s.moveY = 0;
      break;
    case 22:
      if (first) s.moveZ = strong ? 10 : 6;
      m.xKnock(1.5), s.moveY = 0;
      break;
    case 23:
    case 36:
    case 43:
      if (first) s.moveZ = 6;
      m.xKnock(8), s.moveY = 0;
      break;
    case 24:
      if (first) s.moveZ = 8;
      m.xKnock(4), s.moveY = 0;
      break;
    case 28:
      // Types 28 and 29 run at 1.5 × w forward or back, with depth from the Y stick.
      m.xForward(1.5 * m.w), m.yFromStick();
      break;
    case 29:
      m.xBack(1.5 * m.w), m.yFromStick();
      break;
    case 30:
      // Types 30 and 31 walk in depth at ±w while X runs down with friction.
      s.moveX *= s.friction, s.moveY = m.w;
      break;
    case 31:
      s.moveX *= s.friction, s.moveY = -m.w;
      break;
    case 34:
      if (first) s.moveZ = 8;
      m.xForward(5 + 0.05 * s.hitValue4), s.moveY = 0;
      break;
    case 35:
      if (first) s.moveZ = 12;
      m.xKnock(2), s.moveY = 0;
      break;
    case 37:
      if (first) s.moveZ = 8;
      m.xKnock(10), s.moveY = 0;
      break;
    case 38:
      if (first) s.moveZ = 8;
      m.xKnock(6), s.moveY = 0;
      break;
    case 40:
      if (first) s.moveZ = 6;
      // The push depends on the knock side: +4 for knockSide 0, -6 otherwise.
      s.moveX = s.knockSide == 0 ? 4 : -6, s.moveY = 0;
      break;
    case 44:
      Reaction44(m);
      break;
    case 45:
      // On the first frame, z is also raised by 8 at once, not only through moveZ.
      if (first) s.moveZ = 8, s.z += 8;
      m.xForward(4 + 0.04 * s.hitValue4), s.moveY = 0;
      break;
    case 48:
      if (first) s.moveZ = 12;
      m.xKnock(10), s.moveY = 0;
      // The fighter leaves the screen at one edge and comes back at the other.
      if (s.screenX >= kScreenWidth && s.moveX > 0)
        s.x -= 2 * s.boxWidth + s.screenX;
      else if (2 * s.boxWidth + s.screenX <= 0 && s.moveX < 0)
        s.x += kScreenWidth - s.screenX;
      break;
    case 61:
      if (first) s.moveZ = 10;
      m.xKnock(8), s.moveY = 0;
      break;
    case 62:
      m.xForward(2.75 + 0.0125 * (s.agility + s.hitValue4)), m.scale();
      // moveY is -2 only on count 196 and 0 on every other count.
      s.moveY = s.count == 196 ? -2 : 0;
      break;
    case 63:
      if (first) s.moveZ = 6;
      // The push goes away from the knock side, the opposite of xKnock.
      s.moveX = -m.towardKnock(8), s.moveY = 0;
      break;
    case 64:
      if (first) s.moveZ = 8;
      // The push is 2 after the attack landed and 6 before; moveY is left unchanged.
      m.xKnock(s.attackLanded ? 2 : 6);
      break;
    case 65:
      if (first) s.moveZ = 12;
      m.xKnock(4);
      break;
    case 67:
      // Every frame stops X and Y and sets a steady moveZ of 1.
      s.moveX = 0, s.moveY = 0, s.moveZ = 1;
      break;
    case 68:
      Reaction68(m);
      break;
    case 69:
      // Only the first frame acts: a resting fighter gets a 0.5 push toward the knock side, and a
      // moving one has its X and Y speed doubled.
      if (first) {
        s.moveZ = 8;
        if (s.moveX == 0 && s.moveY == 0)
          m.xKnock(0.5);
        else
          s.moveX *= 2, s.moveY *= 2;
      }
      break;
    case 70:
      // Every change is made on the first frame only; later frames keep the velocity they have.
      if (first) s.moveZ = 6, m.xKnock(8), s.moveY = 0;
      break;
    case 71:
      if (first) s.moveZ = 8, s.moveY = 2;
      break;
    case 72:
      if (first) m.xKnock(7), s.moveY = 0;
      // Each frame with a hit takes a quarter off moveX, and moveZ is held at 0.
      if (s.hitThisFrame) s.moveX *= 0.75;
      s.moveZ = 0;
      break;
    case 74:
      if (first) s.moveZ = 4;
      m.xForward(5 + 0.025 * s.hitValue2 + 0.025 * s.hitValue4), s.moveY = 0;
      break;
    case 75:
      if (first) s.moveZ = 6, s.moveY = 1;
      break;
    case 76:
      if (first) s.moveZ = 6;
      m.xKnock(4), s.moveY = 0;
      break;
    case 77:
      // The same as type 1, with vertical speed removed.
      Reaction1(m), s.moveZ = 0;
      break;
    case 83:
      // For example, hitValue3 100 and hitValue4 50 give a kick of 6 + 1 + 0.5 = 7.5 and a push of
      // 5 + 1 + 2 = 8.
      if (first) s.moveZ = 6 + 0.02 * s.hitValue4 + 0.005 * s.hitValue3;
      m.xForward(5 + 0.01 * s.hitValue3 + 0.04 * s.hitValue4), s.moveY = 0;
      break;
    default:
      if (m.landing()) m.scale();
      break;
  }
}

// Returns true when the attackType has a row here and that row applied this frame. Returns false
// for any other type, for 107 at any count but 24, and for the 114 group in movestates 3 and 4.
bool Human::ApplyActionMotion() {
  Motion m(*this);
  Status& s = *status;
  const bool first = m.first();
  const int c = s.count;
  switch (s.attackType) {
    case 32:
      // Velocity is set only while count is 0 or less; frictionX is forced to 1 so X is not
      // damped.
      if (c <= 0) m.xForward(2 * m.w), s.moveY = 0, s.frictionX = 1, m.scale();
      return true;
    case 33:
    case 34:
      // 33 moves in depth at +w and 34 at -w, while count is 0 or less.
      s.moveY = c <= 0 ? (s.attackType == 33 ? m.w : -m.w) : 0;
      s.frictionY = 1;
      m.scale();
      return true;
    case 107: {
      if (c != 24) return false;
      // Appear beside the target point.
      s.x = s.facing == 0 ? s.footX + 32 + 5 * m.w : s.footX - 32 - 5 * m.w;
      m.limitX();
      s.screenX = 304;
      s.moveX = s.moveY = s.moveZ = 0;
      s.y = m.depthAt(s.footY);
      s.z = s.footGroundZ - 32;
      return true;
    }
    case 109:
      // Counts 32 and 16 each give a 2 lift; every other count sets gravity 0.4.
      if (c == 32 || c == 16)
        s.moveZ = 2;
      else
        s.gravity = 0.4;
      s.moveY = 0;
      return true;
    case 114:
    case -114:
    case 117: {
      if (s.movestate == 3 || s.movestate == 4) return false;
      // For 114 and -114 a standing fighter starts moving the way it faces; for 117, moveX stays 0
      // from a standstill.
      const bool any = s.attackType != 117;
      if (s.moveX < 0 || (any && s.moveX == 0 && s.facing == 0))
        s.moveX = -2 * m.w;
      else if (s.moveX > 0 || (any && s.moveX == 0 && s.facing == 1))
        s.moveX = 2 * m.w;
      s.moveY = m.yHeld() == -1 ? -m.w : m.yHeld() == 1 ? m.w : 0;
      m.scale();
      return true;
    }
    case 125:
      // First-frame kick: 6 before the attack landed, 8 after it landed with X held, and none
      // after it landed with X released.
      if (first) {
        if (!s.attackLanded)
          s.moveZ = 6;
        else if (m.held(&Inputconvert::moveXHeld) != 0)
          s.moveZ = 8;
      }
      if (!s.attackLanded)
        s.gravity = 0.4, m.xForward(8);
      else
        m.xForward(4);
      s.moveY = 0;
      return true;
    case 126:
      if (first) s.moveZ = 8;
      if (s.attackLanded)
        m.xBack(4);
      else
        m.xForward(6);
      s.moveY = 0;
      return true;
    case 127:
    case -127:
      if (first) s.moveZ = 6;
      m.xForward(8), s.moveY = 0;
      return true;
    case 129:
    case 131:
    case 138:
    case 188:
      if (first) s.moveZ = s.attackType == 131 ? 6 : 8;
      m.xForward(6), s.moveY = 0;
      return true;
    case 130:
    case -130:
      if (first) s.moveZ = 4;
      m.xForward(1), s.moveY = 0;
      return true;
    case 132:
      // Exact comparisons on moveZ: 4 means the kick of this first frame, and 0 stops X and Y.
      if (first) s.moveZ = s.attackLanded ? 4 : 12;
      if (!s.attackLanded) {
        m.steerInAir();
        if (s.moveZ == 4) m.xForward(6), s.moveY = 0;
        if (s.moveZ == 0) s.moveX = 0, s.moveY = 0;
      } else {
        m.xBack(6), s.moveY = 0;
      }
      return true;
    case 133:
    case -133:
      if (first)
        s.moveZ = 5;
      else
        s.gravity = 0.1, s.moveX = 0, s.moveY = 0;
      return true;
    case 140:
      // The kick is 3/4 of the fighter's jump speed.
      if (first) s.moveZ = 0.75 * jumpSpeed;
      s.moveX = 0, s.moveY = 0;
      return true;
    case 145:
      if (first)
        s.moveZ = 4;
      else
        s.gravity = 0.6, s.moveX = 0, s.moveY = 0;
      return true;
    case 147:
    case 148:
      if (first) s.moveZ = 3;
      // The forward drift applies only while the fighter has no guard spheres.
      if (guardSpheres.empty()) m.xForward(1);
      return true;
    case 149:
      if (first) {
        s.moveZ = 10;
        // The first frame takes its X direction from the stick. While count is above 27, holding
        // against the motion stops X.
        s.moveX = m.xAt(-1) ? -4 : m.xAt(1) ? 4 : 0;
      } else {
        if (c > 27 && ((s.moveX > 0 && m.xAt(-1)) || (s.moveX < 0 && m.xAt(1)))) s.moveX = 0;
        s.moveY = 0;
      }
      return true;
    case 150:
      if (first) {
        s.moveZ = 6;
      } else {
        s.gravity = 0.8;
        if (c < 5) m.xForward(6);
        s.moveY = 0;
      }
      return true;
    case 152:
    case 158:
      // Type 152 halves moveX at count 24. Both types stop X below count 13 and apply friction on
      // landing otherwise.
      if (s.attackType == 152 && c == 24)
        s.moveX *= 0.5;
      else if (c < 13)
        s.moveX = 0;
      else if (m.landing())
        s.moveX *= s.friction;
      s.moveY = 0;
      return true;
    case 153:
      if (first) {
        // A hit that is not clean throws the fighter 16 forward and 24 up; a clean hit pushes 6
        // back and 10 up. Above z 720, moveZ is forced to -1.
        if (!s.cleanHit)
          m.xForward(16), s.moveZ = 24;
        else
          m.xBack(6), s.moveZ = 10;
      } else {
        if (!s.cleanHit) s.moveX = 0;
        if (s.z > 720) s.moveZ = -1;
        s.moveY = 0;
      }
      return true;
    case 155:
      s.gravity = 0.3;
      return true;
    case 156:
      s.moveZ = 0;
      return true;
    case 157:
      if (first) s.moveZ = 4;
      if (c < 28) s.moveZ = 0;
      return true;
    case 160:
    case -160:
      // From count 31 upward the fighter moves forward with a 1 lift; count 30 stops X and lifts
      // 4; below 30, gravity 0.2 is set.
      if (c >= 31)
        m.xForward(6), s.moveZ = 1;
      else if (c == 30)
        s.moveX = 0, s.moveZ = 4;
      else
        s.gravity = 0.2;
      s.moveY = 0;
      return true;
    case 165:
      if (c == 16) s.moveX += m.forward(1);
      s.moveY = 0;
      return true;
    case 168:
      // Only a clean hit moves the fighter: 1 back between counts 4 and 18, and stopped otherwise.
      if (s.cleanHit) {
        if (c > 3 && c < 19)
          m.xBack(1);
        else
          s.moveX = 0;
      }
      s.moveY = 0;
      return true;
    case 169:
      if (c < 33)
        s.moveX = 0;
      else
        m.xBack(6);
      s.moveY = 0;
      if (m.landing()) m.scale();
      return true;
    case 170:
      if (first) s.moveZ = 4, m.xBack(2);
      if (c > 16 && c < 49)
        s.moveX = 0, s.moveZ = 0;
      else if (c < 17)
        m.xForward(6);
      s.moveY = 0;
      return true;
    case 171:
    case -171:
      s.moveY = 0;
      if (s.cleanHit) {
        // With no target point, counts 66, 56, 46 and 26 give timed 12 dashes, below 17 the
        // fighter backs off, and other counts stop. With a target point, one frame jumps 6 past it
        // and 44 above it. For example, footX 500, x 460 and facing 1 give moveX 46. A jump larger
        // than 60, 60 or 80 is cancelled. The point is cleared afterward, so the following frames
        // take the timed path.
        if (s.footX == 0 && s.footY == 0 && s.footZ == 0) {
          if (c == 66 || c == 56)
            m.xForward(12), s.moveZ = 0;
          else if (c == 46)
            m.xForward(12), s.moveZ = 16;
          else if (c == 26)
            m.xForward(12), s.moveZ = -24;
          else if (c < 17) {
            m.xBack(6);
            if (first) s.moveZ = 4;
          } else {
            s.moveX = 0, s.moveZ = 0;
          }
          s.moveY = 0;
        } else {
          s.moveX = s.footX - s.x + (s.facing == 0 ? -6 : 6);
          s.moveY = s.footY - s.y;
          s.moveZ = s.footZ - s.z + 44;
          if (std::fabs(s.moveX) > 60 || std::fabs(s.moveY) > 60 || std::fabs(s.moveZ) > 80)
            s.moveX = s.moveY = s.moveZ = 0;
          s.footX = s.footY = s.footZ = 0;
        }
      }
      return true;
    case 173:
      s.moveZ = 0, s.moveY = 0;
      return true;
    case 174:
      if (first) {
        // The stick gives the direction once, on the first frame only: ±6 on X and ±1.5 on Y.
        const int x = m.held(&Inputconvert::moveXHeld), y = m.yHeld();
        s.moveZ = 8;
        s.moveX = x == 1 ? 6 : x == -1 ? -6 : 0;
        s.moveY = y == 1 ? 1.5 : y == -1 ? -1.5 : 0;
      }
      return true;
    case 175:
      if (first)
        s.moveZ = 6;
      else
        s.gravity = 0.3, m.xForward(4);
      return true;
    case 176:
      // Every count but 1 stops the fighter. At count 1 it moves straight onto the target point,
      // if one is set, and is kept on the stage.
      if (c != 1) {
        s.moveX = s.moveY = s.moveZ = 0;
      } else if (s.footX != 0 || s.footY != 0 || s.footZ != 0) {
        // Jump onto the target point.
        s.moveX = s.moveY = s.moveZ = 0;
        s.x = s.footX;
        s.y = m.depthAt(s.footY);
        s.z = s.footZ;
        m.limitX();
        s.screenX = 304;
      }
      return true;
    case 179:
      if (s.cleanHit) {
        // Only a clean hit moves the fighter: stopped below count 11, backing 1 from count 11 on.
        if (c < 11)
          s.moveX = 0;
        else
          m.xBack(1);
      }
      s.moveY = 0;
      return true;
    case 180:
      m.xForward(6), s.moveY = 0;
      if (m.landing()) m.scale();
      return true;
    case 184:
      s.moveZ = 4, m.xForward(4), s.moveY = 0;
      return true;
    case 185:
      if (s.cleanHit && c < 12) s.moveX = 0;
      s.moveY = 0;
      return true;
    case 186:
      if (first) s.moveZ = 12;
      s.moveX = 0, s.moveY = 0;
      return true;
    case 193:
      if (first) s.moveZ = 6, m.xBack(4);
      s.moveY = 0;
      return true;
    case 194:
      if (first)
        s.moveZ = 10, m.xBack(4);
      else if (m.grounded())
        m.slide();
      s.moveY = 0;
      return true;
    case 195:
      // The step at count 30 is skipped in movestate 2.
      if (c == 30 && s.movestate != 2) m.xForward(1);
      s.moveX *= s.friction;
      s.moveY = 0;
      return true;
    case 201:
      // The dash grows 8, 16, 48, 64 over counts 13 to 16, steps 1 at count 1 and stops at every
      // other count.
      switch (c) {
        case 16:
          m.xForward(64);
          break;
        case 15:
          m.xForward(48);
          break;
        case 14:
          m.xForward(16);
          break;
        case 13:
          m.xForward(8);
          break;
        case 1:
          m.xForward(1);
          break;
        default:
          s.moveX = 0;
          break;
      }
      s.moveY = 0;
      return true;
    case 251:
      if (first) s.moveZ = 4, s.moveX = 0;
      if (c > 10) s.gravity = 0.2;
      s.moveY = 0;
      return true;
    case 252:
      if (first) {
        // After the attack landed, the first frame kicks back and up; before it landed, the
        // fighter keeps moving forward at 1.5 × w and gets friction on landing.
        if (s.attackLanded)
          m.xBack(4), s.moveY = 0, s.moveZ = 10;
        else
          s.moveZ = 8;
      }
      if (!s.attackLanded) {
        m.xForward(1.5 * m.w), s.moveY = 0;
        if (!first && m.landing()) m.scale();
      }
      return true;
    case 256:
      // Pushes forward 8 with a steady downward moveZ of -1 every frame.
      m.xForward(8), s.moveZ = -1, s.moveY = 0;
      return true;
    default:
      return false;
  }
}
