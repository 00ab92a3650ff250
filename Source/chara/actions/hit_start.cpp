// The start of a hit reaction that the action step enters: the landing after being knocked away, lying
// down, defeat, the coin drop of a beaten enemy, the get-ups and the exhausted pause.
#include "chara/hold_sphere.h"
#include "chara/human.h"
#include "chara/sphere_rules.h"
#include "chara/status.h"
#include "game/game_globals.h"

namespace {

constexpr int kDownSound = 10;  // "Sounds/down0.wav"
constexpr int kCoinSound = 36;  // "Sounds/coin0.wav"

// Versus play: the person who knocked the fighter down (or the person behind the thing that did) gains
// a point, and the fighter loses one.
void ScoreKnockDown(Status& s) {
  if (Status* by = s.pairedStatus) {
    Status* credited = nullptr;
    if (by->kind == 1)
      credited = by;
    else if (by->holdStatus && by->holdStatus->kind == 1)
      credited = by->holdStatus;
    if (credited) boxrules::ScorePoints(*credited, 1);
  }
  boxrules::ScorePoints(s, -1);
}

// How long a fighter stays down: less with more spirit and stamina left.
int16_t DownTime(const Status& s) {
  int value = (432 - s.spirit - s.stamina / 4 - s.spiritMax / 4) / 3;
  if (value > 432) value = 0;
  if (s.hurtFlash()) value *= 2;
  return boxrules::Clamp16(value);
}

}  // namespace

void Human::SetHitType(int hitType) {
  Status& s = *status;
  s.hitType = int16_t(hitType);
  switch (hitType) {
    case 10:
      s.movestate = 1;
      s.count = 16;
      s.takeType = 0;
      s.holdStatus = nullptr;
      s.takeStatus = nullptr;
      break;
    case 11:
      if (g_versus) ScoreKnockDown(s);
      s.gravity = 0.5;
      s.movestate = 0;
      s.reactionTimer = 0;
      s.takeType = 0;
      s.holdStatus = nullptr;
      s.takeStatus = nullptr;
      boxrules::ForgetThrower(s);
      if (s.downCount == 0) s.downCount = DownTime(s);
      for (size_t k : {26, 37, 39, 42, 57, 50}) s.itemEffects[k] = 0;
      s.knockDownFlag = 0;
      s.count = 15;
      // Lying down, the fighter can be picked up.
      if (!holdSphere) holdSphere = new HoldSphere(status);
      boxrules::PlayAt(kDownSound, s);
      break;
    case 25:
      s.count = 32;
      boxrules::ScorePoints(s, -10);
      break;
    case 26:
    case 28:
    case 29:
    case 30:
    case 31:
      s.count = 16;
      break;
    case 27:
      s.actionStart = 1;
      s.count = 270;
      s.facing = 0;
      s.collectable = 1;
      // Coins: speed and height offset of each; the staged defeat drops three.
      poseOffsets[0] = -2.0;
      poseOffsets[1] = 0.0;
      if (s.personFlag) {
        poseOffsets[2] = -0.4;
        poseOffsets[3] = -19.0;
        poseOffsets[4] = 0.6;
        poseOffsets[5] = -18.5;
      }
      boxrules::PlayAt(kCoinSound, s);
      break;
    case 33:
      s.count = 72;
      break;
    default:
      break;
  }
}
