// The planner's count-down timers: refilled with a fresh period once they have run out, then counted
// down, in a fixed order so that the draws come in that order.
#include "chara/boxes/sphere_rules.h"
#include "com/com_action.h"

void COMAction::KeepTimers() {
  if (decisionTimer <= 0) decisionTimer = int16_t(30 + boxrules::RandomBelow(90));
  decisionTimer = int16_t(decisionTimer - 1);
  if (programTimer <= 0) programTimer = int16_t(10 + boxrules::RandomBelow(20));
  programTimer = int16_t(programTimer - 1);
  if (tacticTimer <= 0) tacticTimer = 180 + boxrules::RandomBelow(240);
  --tacticTimer;
  if (stepTimer >= 1) --stepTimer;
  if (--moodTimer <= 0) {
    moodTimer = 0;
    mood = 0;
  }
  if (moveCooldown >= 1) --moveCooldown;
  if (replanTimer <= 0) replanTimer = int16_t(60 + boxrules::RandomBelow(120));
  replanTimer = int16_t(replanTimer - 1);
}
