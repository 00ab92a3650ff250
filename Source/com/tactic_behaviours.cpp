// The behaviour of each tactic, every frame with a target: the movement pattern, the timed steps and
// jumps it asks for, and when an attack program may start. Fetching an object has its own file.
#include "chara/boxes/sphere_rules.h"
#include "chara/chara.h"
#include "chara/human.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "stage/stage.h"

namespace {

bool LockedAction(const Status& s) {
  return boxrules::OneOf(s.attackType, {117, 124, 139, -139}) || s.airAttackState == 124;
}

}  // namespace

void COMAction::BehaveByTactic() {
  switch (tactic) {
    case 0: KeepPosition(); break;
    case 1: Attack(); break;
    case 2: Fetch(); break;
    case 3: KeepAway(); break;
    case 4: StayUntouchable(); break;
    default: break;
  }
}

void COMAction::StepOutOfMargin() {
  const Status& s = *fighter->status;
  const int32_t margin = stage->outsideLeft;
  // A fresh step of the three given (by a draw below 3) for a random time, unless one of them still runs.
  auto stepAmong = [this](int32_t a, int32_t b, int32_t c) {
    if (stepTimer != 0 && (stepDirection == a || stepDirection == b || stepDirection == c)) return;
    pick = boxrules::RandomBelow(3);
    stepDirection = pick == 0 ? a : pick == 1 ? b : c;
    pick = boxrules::RandomBelow(60);
    stepTimer = pick;
  };
  if (s.areaXRA < margin) stepAmong(1, 2, 8);
  else if (s.areaXLA >= stage->mapColumns - margin) stepAmong(4, 5, 6);
}

void COMAction::KeepPosition() {
  const Status& s = *fighter->status;
  program = 0;
  if (decisionTimer == 0) {
    pick = boxrules::RandomBelow(3);
    if (pick == 0 && !opponentNear) {
      pattern = 0;
    } else if (!opponentNear) {
      pick = boxrules::RandomBelow(9);
      if (pick == 8) {
        pattern = 2;
      } else if (stepDirection == 0) {
        stepDirection = pick + 1;
        if (stepTimer == 0) stepTimer = pick = boxrules::RandomBelow(60);
      }
    }
    if (!s.personFlag) {
      pick = boxrules::RandomBelow(24);
      if (pick < StyleEntry(mood + 21)) tactic = 3, pattern = 2;
    }
    pick = boxrules::RandomBelow(3);
    backAwayDepth = uint8_t(pick);
  }

  if (opponentNear) {
    // Away from the nearest opponent: rows by its band across, columns by its band in depth.
    static constexpr int32_t kAway[3][3] = {{2, 1, 8}, {3, 0, 7}, {4, 5, 6}};
    if (opponentAcross >= 1 && opponentAcross <= 3 && opponentDepth >= 1 && opponentDepth <= 3) {
      const int32_t away = kAway[opponentAcross - 1][opponentDepth - 1];
      if (away != 0) {
        stepDirection = away;
      } else if (stepDirection == 0) {
        pick = boxrules::RandomBelow(8);
        stepDirection = pick + 1;
      }
    }
    if (stepTimer == 0) stepTimer = pick = boxrules::RandomBelow(60);
  }

  StepOutOfMargin();
  if (jumpBlocked || ((stepDirection == 3 || stepDirection == 7) && depthBlocked)) chooseTacticAgain = 1;
}

void COMAction::Attack() {
  const Status& s = *fighter->status;
  const Status& t = *target->status;
  if (programTimer == 0 && program != -114 && !LockedAction(s)) attackPressed = 1;

  const bool decision = decisionTimer == 0;
  if (decision) {
    stepDirection = 0;
    pick = boxrules::RandomBelow(5);
    pattern = pick >= 2 ? 1 : 2;
    pick = boxrules::RandomBelow(3);
    backAwayDepth = uint8_t(pick);
    pick = boxrules::RandomBelow(6);
    runFlag = pick < StyleEntry(mood + 16) ? 1 : 0;
    chooseTacticAgain = 0;
  }

  // Closing in: forward while the target lies outside the band of the order or the style.
  int32_t band = -1;
  if (obedient && orderStyle != 0) {
    band = orderStyle == 1 ? 0 : orderStyle == 3 ? 1 : orderStyle == 2 ? 2 : -1;
  } else {
    const int32_t level = StyleEntry(mood + 6);
    if (level >= 0 && level <= 2) band = level;
    if (level == 3) {
      if (decision) approachBand = uint8_t(pick = boxrules::RandomBelow(3));
      band = approachBand;
    }
  }
  const uint8_t inside = band == 0 ? nearBand : band == 1 ? middleBand : band == 2 ? farBand : 1;
  if (band >= 0 && band <= 2 && !inside) pattern = 1;

  // Close range: back off or stand, unless the target is turned away and stunned for a back attack.
  const bool backAttack = t.hitType == 3 && s.itemEffects[22] && s.takeType == 0 && s.facing != t.facing;
  if (inReach && t.hitType != 11 && !backAttack) {
    if (program == 0) {
      pattern = 2;
    } else if (closeTimer == 0) {
      pick = boxrules::RandomBelow(5);
      pattern = pick >= 1 ? 0 : 2;
      pick = boxrules::RandomBelow(60);
      closeTimer = 60 + pick;
    }
  }

  // A jump at a target within jump reach, eagerer when it has just come within it.
  const int32_t eagerness = StyleEntry(mood + 15);
  if (eagerness != 0 && jumpReach && jumpKind == 0) {
    pick = boxrules::RandomBelow(jumpReachNew ? 40 - 5 * eagerness : 480 - 60 * eagerness);
    bool safe = true;
    if (s.movestate == 2) {
      CheckJumpLanding(uint8_t(s.facing), jumpHeight[1], jumpDistance[1]);
      safe = !unsafeLanding;
    }
    if (safe && pick >= 0 && pick <= 2) jumpKind = pick + 1;
  }

  if (t.playerNo < 1) StepOutOfMargin();
}

void COMAction::KeepAway() {
  program = 0;
  stepDirection = 0;
  if (decisionTimer != 0 || pattern == 5) return;
  pick = boxrules::RandomBelow(4);
  if (pick != 0) return;
  pattern = 5;
  pick = boxrules::RandomBelow(4);
  SayBattleLine(4, pick);
}

void COMAction::StayUntouchable() {
  pattern = 1;
  program = 0;
  attackPressed = 0;
  stepDirection = 0;
  if (!target->status->collectable) chooseTacticAgain = 1;
  if (fighter->status->side < 0) retargetTimer = 0;
}
