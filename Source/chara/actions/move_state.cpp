// Changes of a fighter's motion state: a take-off (3, 4) plays the jump sound, puts what it carries in
// its airborne form and ends an ordinary action; a landing (5, 6) gets its length.
#include "chara/actions/action_boxes.h"
#include "chara/boxes/sphere_rules.h"
#include "chara/human.h"
#include "chara/status.h"

namespace {

constexpr int kJumpSound = 15;  // "Sounds/jump.wav"

bool In(int v, int low, int high) { return v >= low && v <= high; }

// The carrying code of a fighter that leaves the ground.
int16_t AirborneTake(int16_t take) {
  if (take == 83) return 6;
  const bool carried = In(take, 1, 5) || In(take, 20, 30) || In(take, 39, 71) || In(take, 77, 155) || take >= 160;
  if (carried && take != 167 && take != 172) return 2;
  if (In(take, 6, 11)) return 6;
  return take;
}

// How long a running jump's landing lasts on the floor under the fighter; an item that cancels that
// floor's effect gives the plain length.
int32_t RunningLandingLength(const Status& s) {
  int32_t frames = 12;
  if (In(s.resistType, 1, 20) && !s.itemEffects[3])
    frames = 18;
  else if (s.resistType == 21 && !s.itemEffects[1])
    frames = 10;
  else if (s.resistType == 23 && !s.itemEffects[0])
    frames = 24;
  else if (s.resistType == 24 && !s.itemEffects[2])
    frames = 18;
  if (s.itemEffects[31]) frames *= 2;
  return frames;
}

}  // namespace

void Human::SetMoveState(int movestate) {
  Status& s = *status;
  s.movestate = int16_t(movestate);
  const int a = s.attackType;
  switch (movestate) {
    case 3:
    case 4:
      if (s.hitType == 0 && !boxrules::OneOf(a, {106, 117, 133, 159, 251, 252})) boxrules::PlayAt(kJumpSound, s);
      s.takeType = AirborneTake(s.takeType);
      s.jumpKind = s.facing > 0 ? 1 : 0;
      if (a == 107) {
        const double speed = (s.agility / 60.0 + 1.75) * 2;
        s.moveX = s.facing != 0 ? speed : -speed;
      }
      // The actions that take off by themselves go on in the air; any other ends here.
      if (!boxrules::OneOf(a, {106, 107, 114, -114, 117, 133, 159, 201, 251, 252}) && s.hitType == 0) {
        s.attackType = 0;
        s.airAttackState = 0;
        s.airAttackTimer = 0;
        s.count = 0;
        fighteractions::EndActionBoxes(*this);
      }
      if (s.z - s.topographyZ - s.floatZ > 0) s.moveStartFlag = 1;
      if (s.hitType == 0) s.moveY = 0;
      break;
    case 5:
      s.count = 10;
      s.moveStartFlag = 0;
      break;
    case 6:
      s.count = RunningLandingLength(s);
      s.moveStartFlag = 0;
      break;
    default:
      break;
  }
}
