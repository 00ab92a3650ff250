// The damage of one hit: the attack value shaped by the attacker's and the target's state, items and
// the overall attack and hardness levels, taken from the target's stamina with spirit covering a
// deficit; a hit that empties both gauges is a defeat, which pays experience, points and moves.
#include <algorithm>

#include "chara/boxes/hit_sphere.h"
#include "chara/boxes/sphere_rules.h"
#include "chara/status.h"
#include "game/game_globals.h"

using boxrules::OneOf;

namespace {

// 2 x v ^ (0.1 a + e1) / (stat + 1) ^ (0.05 d + e2); a stat below 0 counts as 0.
double LevelFormula(double v, double e1, int stat, double e2) {
  // Both levels are measured from 2. A stat below 0 counts as 0 because the divisor base is at
  // least 1: stat -5 gives max(-4, 1) = 1.
  const double a = g_attackLevel - 2, d = g_hardnessLevel - 2;
  return 2 * boxrules::Pow(v, 0.1 * a + e1) / boxrules::Pow(std::max(stat + 1, 1), 0.05 * d + e2);
}

// Adds to the move's point slot and saturates through Clamp16, then masters the move once the slot
// reaches bound. With no slot nothing happens.
void CountAndMaster(Status& a, int point, int move, int bound, int add) {
  int16_t* p = boxrules::Point(a, point);
  if (!p) return;
  *p = boxrules::Clamp16(int64_t(*p) + add);
  if (*p >= bound) boxrules::Master(a, move);
}

// The bit of the held kind counted toward move 153: kinds 1 to 6 and 11 to 17 in turn.
int HeldKindBit(int kind) {
  // Kinds 1 to 6 take bits 0 to 5, and 11 to 17 take bits 6 to 12; kind 11 gives 64. All 13 bits
  // together make 8191, the value that masters move 153.
  if (kind >= 1 && kind <= 6) return 1 << (kind - 1);
  if (kind >= 11 && kind <= 17) return 1 << (kind - 11 + 6);
  return 0;
}

// Outside versus play, only targets with side below 0 pay a reward. It goes to an unheld attacker
// on a positive side, or else to the positive-side chara holding it. In versus play the defeat
// scores 10 points instead.
void Defeat(Status& a, Status& t) {
  Status* h = a.holdStatus;
  if (!g_versus) {
    if (t.side < 0) {
      const int reward = boxrules::DefeatReward(t);
      if (a.side > 0 && !h) {
        a.experience += reward;
        boxrules::NoteDefeatDifficulty();
      } else if (a.kind >= 1 && h && h->side > 0) {
        h->experience += reward;
        boxrules::NoteDefeatDifficulty();
      }
      if (a.side > 0) {
        if (boxrules::CanMaster(a, 144)) {
          if (int16_t* p = boxrules::Point(a, 0)) {
            *p = a.attackType == 101 ? boxrules::Clamp16(*p + 1) : 0;
            if (*p >= 30) boxrules::Master(a, 144);
          }
        }
        if (boxrules::CanMaster(a, 145) && a.attackType == 100 && g_learnWindow > 0) CountAndMaster(a, 1, 145, 10, 1);
        if (boxrules::CanMaster(a, 147) && a.attackType == 119) CountAndMaster(a, 3, 147, 50, 1);
        if (boxrules::CanMaster(a, 153) && a.attackType == 102) {
          if (int16_t* p = boxrules::Point(a, 9)) {
            *p = int16_t(*p | HeldKindBit(a.heldKind));
            if (*p == 8191) boxrules::Master(a, 153);
          }
        }
        if (boxrules::CanMaster(a, 154) && a.attackType == 123) {
          CountAndMaster(a, 10, 154, 3000, boxrules::Trunc(t.lastDamage));
        }
      }
    }
  } else if (a.kind == 1 && !h) {
    boxrules::ScorePoints(a, 10);
  } else if (a.kind >= 1 && h && h->kind == 1) {
    boxrules::ScorePoints(*h, 10);
  }
  // Versus play passes 2 to CopyMoves and other play passes 1.
  const uint8_t copied = g_versus ? 2 : 1;
  if (a.itemEffect12()) boxrules::CopyMoves(a, t, copied, 143);
  if (a.kind >= 1 && h && h->itemEffect12()) boxrules::CopyMoves(*h, t, copied, 143);
}

}  // namespace

void HitSphere::CalcDamage(Status* target) {
  if (!owner || !target) return;
  Status& a = *owner;
  Status& t = *target;
  Status* h = a.holdStatus;

  // Adding 1 makes a move with attack value 0 still count before the multipliers below.
  double v = AttackValue() + 1;
  // The attacker's own item effect and crisis are tried first. The holder's are checked only when
  // the attacker's do not apply, so the value doubles at most once here.
  if (a.itemEffect36() && boxrules::InCrisis(a)) {
    v *= 2;
  } else if (h && h->itemEffect36() && boxrules::InCrisis(*h)) {
    v *= 2;
  }
  if (a.damageFlag) v *= 0.5;
  // Momentum: the attacker's own, or for a thrown body its thrower's.
  if (a.movestate == 2) {
    v *= 0.01 * a.agility + 1.5;
  } else if (a.movestate == 3 || a.movestate == 5) {
    v *= 0.01 * a.jump + 1.3;
  } else if (a.movestate == 4 || a.movestate == 6) {
    v *= 0.01 * a.agility + 0.01 * a.jump + 1.8;
  } else if (a.throwState == 2) {
    v *= 0.01 * a.hitValue5 + 1.5;
  } else if (a.throwState == 3 || a.throwState == 5) {
    v *= 0.01 * a.hitValue6 + 1.3;
  } else if (a.throwState == 4 || a.throwState == 6) {
    v *= 0.01 * a.hitValue5 + 0.01 * a.hitValue6 + 1.8;
  }
  if (t.itemEffect36() && boxrules::InCrisis(t)) v *= 0.5;
  if (a.chargeFlag) v *= 1.5;
  // A guarding target divides the value: guard 50 gives v / 3. The listed attack types ignore the
  // guard.
  if ((t.hitType == 10 || t.hitType == 11) && !OneOf(a.attackType, {14, 15, 16, 17, 103, 105, 121})) {
    v = v / (0.02 * t.guard + 2);
  }
  if (t.takeType == 33 || t.takeType == 35) v *= 0.5;

  // The exponents vary by attack. Background objects of backType 2 skip the formula and deal 12
  // plus RandomBelow(8) whatever the attack.
  if (a.attackType == 31 || a.attackType == 123) {
    v = LevelFormula(v, 0.7, t.defence, 0.4);
  } else if (OneOf(a.attackType, {-28, 112, -133, 145, 153, 193, 194, 252, -257})) {
    v = LevelFormula(v, 0.7, t.guard, 0.4);
  } else if (a.attackType == 181) {
    v = LevelFormula(v, 0.6, t.defence, 0.3);
  } else if (a.objectHit) {
    v = LevelFormula(v, 0.6, t.defence, 0.2);
  } else if (a.backType == 2) {
    v = 12 + boxrules::RandomBelow(8);
  } else {
    v = LevelFormula(v, 0.6, t.defence, 0.45);
  }
  if (a.hitType == 64 || a.hitType == 65) v = 1 + boxrules::RandomBelow(4);
  // Written as !(v >= 1) so that a NaN result is raised to 1 as well.
  if (!(v >= 1)) v = 1;
  // Stored before the dodge and immunity checks, so it is kept even for a hit that deals nothing.
  attackValue = v;

  bool dodged = false;
  if (t.itemEffect22()) {
    const int roll = boxrules::RandomBelow(8);
    dodged = roll == 0 || boxrules::Lucky(t);
  }
  // This stamina point is taken before the dodge check, so it is lost even when the hit is dodged.
  if (a.itemEffect35() && OneOf(t.attackType, {10, 11, 108, -108, 144, -144}) && t.knockSide == t.facing &&
      t.stamina > 0) {
    t.stamina -= 1;
  }
  if (dodged) {
    t.hitFlashTimer = 30;
    return;
  }
  // In these cases the target takes nothing and lastDamage is not updated.
  if (t.attackType == 151 || t.attackType == -151 || a.attackType == 257 || OneOf(a.backType, {3, 4, 5}) ||
      (OneOf(t.attackType, {10, 11, 108, -108, 144, -144, -153}) && t.knockSide == t.facing)) {
    return;
  }

  t.lastDamage = v;
  // Only kind 1 charas off stage with some stamina or spirit left lose gauges. Other targets only
  // have lastDamage set.
  if (t.kind == 1 && !t.stageFlag && (t.stamina > 0 || t.spirit > 0)) {
    if (a.itemEffect44() || a.boxFlagE()) {
      const int roll = boxrules::Lucky(t) ? 0 : boxrules::RandomBelow(8);
      if (roll == 0) {
        t.paletteFlag() = 1;
        t.spirit = int16_t(boxrules::Trunc(t.spirit * 0.9));
      }
    }
    // The value is truncated before it is subtracted, so 7.9 takes 7 stamina.
    t.stamina = boxrules::Clamp16(int64_t(t.stamina) - boxrules::Trunc(v));
    if (!g_versus) {
      if (t.side < 0 && a.attackType == 128 && a.side > 0) {
        if (int16_t* p = boxrules::Point(t, 8)) {
          *p = boxrules::Clamp16(*p + 1);
          if (*p >= 5 && boxrules::CanMaster(a, 152)) boxrules::Master(a, 152);
        }
      }
      if (a.side > 0 && boxrules::CanMaster(a, 155) && g_learnWindow > 0) {
        CountAndMaster(a, 11, 155, 500, a.attackType == 111 ? boxrules::Trunc(t.lastDamage) : 0);
      }
    }
    // Spirit covers the deficit only once stamina is at or below 0. The amount it gives is passed
    // on to a spirit-absorbing attacker or holder.
    const int given = t.stamina <= 0 ? boxrules::SpiritCover(t) : 0;
    if (a.itemEffect9() && !h) {
      boxrules::AbsorbSpirit(a, given);
    } else if (a.kind >= 1 && h && h->itemEffect9()) {
      boxrules::AbsorbSpirit(*h, given);
    }
    // Requires both gauges to be exactly 0.
    if (t.stamina == 0 && t.spirit == 0) Defeat(a, t);
  }
  // Thorns: the attacker is pricked by every hit that lands.
  if (t.itemEffect18()) {
    // Runs on every hit that got past the dodge and immunity returns, including hits on targets
    // other than kind 1.
    a.lastDamage = 1;
    if (!a.stageFlag && a.stamina > 0) a.stamina -= 1;
  }
}
