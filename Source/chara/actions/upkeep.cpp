// The fighter's upkeep at the start of every action step: regeneration and timed boosts, the take-off,
// the grab box, the take and hold resets, the boxes of an interrupted action, the damage numbers and the
// refill of the balance.
#include <cstddef>

#include "chara/actions/action_boxes.h"
#include "chara/actions/action_steps.h"
#include "chara/boxes/damage_chara.h"
#include "chara/boxes/finish_sphere.h"
#include "chara/boxes/hold_sphere.h"
#include "chara/boxes/sphere_rules.h"
#include "chara/human.h"
#include "chara/status.h"

namespace fighteractions {

namespace {

constexpr double kGroundTolerance = 0.0001;
constexpr int32_t kRegenPeriod = 960;

bool Air(const Status& s) { return s.movestate == 3 || s.movestate == 4; }

// Hit reactions during which the fighter still acts as the one holding or thrown.
bool HoldingReaction(int hitType) { return boxrules::OneOf(hitType, {64, 65, 70, 72}); }

int16_t& BoostedStat(Status& s, size_t k) {
  int16_t* stats[] = {&s.punch, &s.kick, &s.weaponSkill, &s.throwing, &s.agility, &s.jump, &s.guard, &s.defence};
  return *stats[k];
}

void SetPoint(Status& s, int k, int16_t value) {
  if (int16_t* p = boxrules::Point(s, k)) *p = value;
}

void Regenerate(Status& s) {
  if (!s.itemEffects[5] || s.itemTimer() != 0) return;
  int stamina = s.stamina + 4;
  if (boxrules::Lucky(s)) stamina += 4;
  if (stamina > s.staminaMax) stamina = s.staminaMax;
  s.stamina = boxrules::Clamp16(stamina);
  s.setItemTimer(kRegenPeriod);
}

void ExpireBoosts(Status& s) {
  if (s.messageTimer != 0) return;
  for (size_t k = 0; k < s.switches.size(); ++k) {
    if (!s.switches[k]) continue;
    s.switches[k] = false;
    if (k < 8) BoostedStat(s, k) = boxrules::Clamp16(BoostedStat(s, k) - 25);
  }
}

void RemoveExpiredNumbers(Chara& c) {
  for (size_t i = 0; i < c.damageCharas.size();) {
    if (c.damageCharas[i]->expired) {
      delete c.damageCharas[i];
      c.damageCharas.erase(c.damageCharas.begin() + std::ptrdiff_t(i));
    } else {
      ++i;
    }
  }
}

}  // namespace

void Upkeep(Human& f) {
  Status& s = *f.status;
  // 1-2. Regeneration and the end of the timed boosts.
  Regenerate(s);
  ExpireBoosts(s);

  // 3. Off the ground without a jump: airborne, unless standing on something or carried.
  const bool carried = f.holdSphere && f.holdSphere->holder;
  if (!Air(s) && s.z - s.topographyZ - s.floatZ > kGroundTolerance && !s.onStandingBox && !carried)
    f.SetMoveState(s.movestate == 2 ? 4 : 3);

  // 4. The fastest fall of the airborne phase; in the air the fighter can be caught.
  if (Air(s)) {
    if (s.moveZ < 0 && -s.moveZ > s.chargeValue) s.chargeValue = -s.moveZ;
    if (!f.holdSphere && s.hitType == 0) f.holdSphere = new HoldSphere(f.status);
  } else {
    s.chargeValue = 0;
    s.specialUsed = 0;
  }

  // 5. Nobody holds a free fighter.
  if (s.hitType == 0 && s.holdType == 0) {
    s.holdStatus = nullptr;
    s.pairedStatus = nullptr;
    SetPoint(s, 8, 0);
  }

  // 6. The rest timer of a fighter down in the water or carried in posture 33.
  if (s.splashTimer == 0 &&
      ((s.floating && !s.onSlope && boxrules::OneOf(s.hitType, {11, 25, 26})) || s.takeType == 33))
    s.splashTimer = 16;

  // 7. An action cut short by a reaction, or over, loses its boxes.
  if (!s.holdStatus && !HoldingReaction(s.hitType) && (s.hitType != 0 || s.attackType == 0)) {
    EndActionBoxes(f);
    if (s.takeType == 38) s.takeType = 36;
    s.attackType = 0;
  }

  // 8. The finishing-blow box lives only through the daze.
  if (s.hitType != 3 && f.finishSphere) {
    delete f.finishSphere;
    f.finishSphere = nullptr;
  }

  // 9. The grab box goes when the fighter is neither airborne, held nor lying.
  if ((s.hitType != 0 || !Air(s)) && s.holdType == 0 && !boxrules::OneOf(s.hitType, {3, 11, 12, 32, 44, 57}) &&
      f.holdSphere) {
    delete f.holdSphere;
    f.holdSphere = nullptr;
    s.knockedAway = 0;
  }

  // 10. A take ends with its action, or when the taken one is out or beaten.
  const Status* taken = s.takeStatus;
  if ((!taken && (s.count == 0 || boxrules::OneOf(s.takeType, {2, 3, 4, 20, 55}))) ||
      (taken && (taken->outOfPlay || taken->hitType == 25 || taken->hitType == 26))) {
    s.takeType = 0;
    s.takeStatus = nullptr;
    s.heldKind = 0;
    s.comboCount = 0;
  }

  // 11. The take of a landing lasts only through the crouch.
  if (s.movestate != 5 && s.movestate != 6) s.carryMode = 0;

  // 12. No action, no action flags.
  if (s.attackType == 0 && !HoldingReaction(s.hitType)) {
    s.attackLanded = s.cleanHit = s.wallHit = s.chargeFlag = s.damageFlag = 0;
    SetPoint(s, 7, 0);
  }

  // 13. A throw that caught nobody is over.
  if (s.attackType == 252 && !s.takeStatus && !s.attackLanded) {
    s.attackType = 0;
    s.takeType = 0;
    s.heldKind = 0;
    s.comboCount = 0;
  }

  // 14.
  if (s.holdType == 36 && !s.holdStatus) s.holdType = 0;

  // 15. Becoming held: the holder takes the grab box.
  if (s.reactFlag) {
    if (!f.holdSphere) f.holdSphere = new HoldSphere(f.status);
    f.holdSphere->holder = s.holdStatus;
  }

  // 16-17.
  if (s.attackType != 127 && s.movestate != 5 && s.movestate != 6) SetPoint(s, 6, 0);
  s.comboHit = 0;
  s.reactFlag = 0;

  // 18-19. The damage taken shows as a rising number; expired numbers go.
  if (s.lastDamage != 0) {
    f.damageCharas.push_back(new DamageChara(f.status, f.gaugeDC3, f.gaugeDC4));
    s.lastDamage = 0;
  }
  RemoveExpiredNumbers(f);

  // 20. The balance refills after its delay.
  if (s.reactionTimer != 0) {
    s.reactionTimer -= 1;
  } else {
    s.recoveryPool = (s.stamina == 0 && s.spirit == 0) ? 0 : s.spirit + s.stamina / 4 + s.spiritMax / 4;
  }
  if (s.itemEffects[28]) s.recoveryPool = 0;

  // 21. Revival.
  if (s.stageFlag) {
    s.outOfPlay = 0;
    if (boxrules::OneOf(s.hitType, {25, 26, 27})) s.hitType = 11;
  }

  // 22.
  if (s.grabbedDir == 0) {
    s.grabState = 0;
    s.grabBlock = 0;
  }

  // 23. Posture 142 keeps no boxes at all.
  if (s.takeType == 142) DestroyActionBoxes(f);
}

}  // namespace fighteractions
