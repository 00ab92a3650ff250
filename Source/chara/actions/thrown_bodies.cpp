// Thrown, slammed and strangled bodies, and the damage a throw deals when the body lands.
#include <cmath>

#include "chara/actions/reactions.h"
#include "chara/hold_sphere.h"
#include "chara/human.h"
#include "chara/sphere_rules.h"
#include "chara/status.h"
#include "game/game_globals.h"

namespace fighteractions {

namespace {

// How the thrower moved when it let go: a run or a jump makes the throw harder.
double ThrowStateFactor(const Status& s) {
  switch (s.throwState) {
    case 2:
      return s.hitValue5 * 0.01 + 2;
    case 3:
      return s.hitValue6 * 0.01 + 1.3;
    case 4:
      return s.hitValue6 * 0.01 + 3 + s.hitValue5 * 0.01;
    default:
      return 1;
  }
}

// The thrower of a fighter beaten by the throw: versus points, or experience for beating an enemy, and
// with its item the moves the beaten fighter had mastered.
void RewardThrower(Status& thrower, const Status& beaten) {
  if (g_versus) {
    boxrules::ScorePoints(thrower, 10);
  } else if (beaten.side < 0 && thrower.side > 0) {
    thrower.experience += boxrules::DefeatReward(beaten);
    boxrules::NoteDefeatDifficulty();
    for (int k : {0, 4})
      if (int16_t* point = boxrules::Point(thrower, k)) *point = 0;
  }
  if (thrower.itemEffects[17]) boxrules::CopyMoves(thrower, beaten, g_versus ? 2 : 1, 143);
}

}  // namespace

void LandingDamage(Human& f, double base, bool throwState, bool item48, double guardBase) {
  Status& s = *f.status;
  double d = base + 1;
  if (throwState) d *= ThrowStateFactor(s);
  if (item48 && s.itemEffects[48]) d *= 0.75;
  const double a = 2 * std::pow(d, (g_attackLevel - 2) * 0.1 + 0.6);
  d = a / std::pow(s.guard + 1.0, (g_defenceLevel - 2) * 0.05 + guardBase);
  // A damage that is not a number (a guard below -1) counts as too small.
  if (!(d >= 1)) d = 1;
  s.lastDamage = d;
  if (s.itemEffects[57] && boxrules::RandomBelow(8) == 0) {
    s.paletteFlag() = 1;
    s.spirit = int16_t(s.spirit * 0.9);
  }
  // An endless damage empties the stamina instead of wrapping around.
  if (!s.stageFlag && (s.stamina > 0 || s.spirit > 0))
    s.stamina = boxrules::Clamp16(int64_t(s.stamina) - boxrules::Trunc(d));
  if (s.stamina >= 1) return;
  const int share = boxrules::SpiritCover(s);
  Status* thrower = s.holdStatus;
  if (!thrower) return;
  if (thrower->itemEffects[14]) {
    int spirit = thrower->spirit + share;
    if (spirit > thrower->spiritMax) spirit = thrower->spiritMax;
    thrower->spirit = boxrules::Clamp16(spirit);
  }
  if (s.stamina == 0 && s.spirit == 0) RewardThrower(*thrower, s);
}

namespace {

struct ThrowRow {
  int hitType;
  double (*base)(const Status&);
  bool item48;
  double guardBase;
};

const ThrowRow kThrows[] = {
    {13, [](const Status& s) { return 2.0 * s.hitValue4; }, true, 0.4},
    {14, [](const Status& s) { return 2.0 * s.hitValue4; }, true, 0.4},
    {15, [](const Status& s) { return 2.0 * s.hitValue4; }, true, 0.4},
    {16, [](const Status& s) { return 1.5 * s.hitValue3; }, true, 0.4},
    {34, [](const Status& s) { return 2.5 * s.hitValue4; }, false, 0.3},
    {45, [](const Status& s) { return s.hitValue4 + 0.7 * s.hitValue5 + 0.7 * s.hitValue7; }, false, 0.3},
    {74, [](const Status& s) { return 1.4 * s.hitValue2 + 1.3 * s.hitValue4; }, false, 0.3},
    {83, [](const Status& s) { return 0.2 * s.hitValue3 + s.hitValue4; }, false, 0.3},
};

// A thrown body flies as a weapon and takes the throw's damage when it first lands.
void FlyingThrow(Human& f, const ThrowRow& row) {
  Status& s = *f.status;
  FlyingBoxes(f);
  if (!Landed(s)) return;
  RemoveBoxes(f);
  LandingDamage(f, row.base(s), true, row.item48, row.guardBase);
  f.SetHitType(11);
}

double OnTheGround(const Status& s) { return s.z - s.topographyZ - s.floatZ; }

// Slammed: the body bounces with a live attack box until its time down has run out on the ground.
void Slam(Human& f) {
  Status& s = *f.status;
  if (!f.holdSphere) f.holdSphere = new HoldSphere(f.status);
  if (s.count == 33) LandingDamage(f, 3.5 * s.hitValue4, true, false, 0.3);
  if (OnTheGround(s) == 0) s.movestate = 0;
  if (s.count == 0) {
    // The attack box is renewed every 32 frames and may hit the same charas again.
    RemoveBoxes(f);
    s.count = 32;
  }
  FlyingBoxes(f);
  s.downCount = boxrules::Clamp16(int64_t(s.downCount) - 1);
  if (s.actionStart || s.downCount >= 1 || OnTheGround(s) != 0) return;
  RemoveBoxes(f);
  if (!Alive(s)) {
    Defeat(f);
    return;
  }
  delete f.holdSphere;
  f.holdSphere = nullptr;
  s.knockedAway = 0;
  s.downCount = 0;
  s.hitType = 0;
  s.holdType = 0;
  s.holdStatus = nullptr;
  GetUp(f, true);
}

// Strangled: one damage frame; lifted off the ground late in the hold, the victim slips out of it.
void Strangle(Human& f) {
  Status& s = *f.status;
  s.recoveryPool = 0;
  s.movestate = 1;
  FlyingBoxes(f);
  if (s.count == 196) {
    LandingDamage(f, 1.3 * s.hitValue4, false, false, 0.3);
  } else if (s.z - s.topographyZ > 0 && s.count < 180) {
    s.hitType = 2;
    s.takeType = 0;
    s.holdStatus = nullptr;
    s.takeStatus = nullptr;
    boxrules::ForgetThrower(s);
    RemoveBoxes(f);
  } else if (s.count == 0) {
    RemoveBoxes(f);
    f.SetHitType(10);
  }
}

}  // namespace

bool RunThrownReaction(Human& f) {
  const int hitType = f.status->hitType;
  for (const ThrowRow& row : kThrows)
    if (row.hitType == hitType) {
      FlyingThrow(f, row);
      return true;
    }
  if (hitType == 44) {
    Slam(f);
    return true;
  }
  if (hitType == 62) {
    Strangle(f);
    return true;
  }
  return false;
}

}  // namespace fighteractions
