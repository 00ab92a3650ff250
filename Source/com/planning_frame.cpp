// One planning frame of a computer fighter: the stages in their fixed order with the rules that skip
// them, and the set-up every frame starts with.
#include <algorithm>

#include "chara/boxes/sphere_rules.h"
#include "chara/human.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "com/planner_controls.h"
#include "game/game_globals.h"

namespace {

// Frames a rise is followed at most: a gravity of 0.01 brings even the highest jump stat a 16-bit
// field holds to its apex well within it, and a gravity of 0 or less would never end the rise.
constexpr int kRiseFrameCap = 100000;

// Actions the planner leaves alone: no new target, no new tactic while one runs.
bool LockedAction(const Status& s) {
  return boxrules::OneOf(s.attackType, {117, 124, 139, -139}) || s.airAttackState == 124;
}

}  // namespace

void COMAction::Think() {
  if (!fighter || !fighter->input || !stage) return;
  const Status& s = *fighter->status;

  SetUp();

  const bool lockedBy114 = program == -114 && s.attackType != -114;
  if ((retargetTimer == 0 || s.lastAttacker || !target) && !LockedAction(s) && !lockedBy114) ChooseTarget();

  MeasureSituation();
  if (!HasUsableTarget()) {
    BehaveWithoutTarget();
    OutputControls();
    return;
  }

  if ((tacticTimer == 0 || chooseTacticAgain) && program != 114 && program != -114 && !LockedAction(s))
    ChooseTactic();
  if (target && target->status->collectable) tactic = 4;
  BehaveByTactic();

  if (ProgramChoiceDue()) ChooseProgram();
  FollowPattern();
  KeepTimers();
  RunProgram();
  ReactAfterProgram();
  OutputControls();
}

void COMAction::MeasureJumpReach() {
  const Status& s = *fighter->status;
  jumpHeight = {};
  jumpDistance = {};
  static constexpr double kLift[3] = {1, 1.2, 1.44};
  for (size_t k = 0; k < 3; ++k) {
    double v = (s.jump / 60.0 + 8) * kLift[k];
    const double step = (k == 0 ? 1 : 2) * (s.agility / 60.0 + 1.75);
    for (int frame = 0; v > 0 && frame < kRiseFrameCap; ++frame) {
      jumpHeight[k] += v;
      jumpDistance[k] += step;
      v -= s.gravity;
    }
  }
}

bool COMAction::IsOpponent(const Status& c) const {
  const Status& f = *fighter->status;
  if (c.kind != 1 || c.outOfPlay || c.fallen) return false;
  if (f.side == 0) return true;
  if (!g_versus) return (f.side > 0 && c.side <= 0) || (f.side < 0 && c.side >= 0);
  return c.side != f.side || (!obedient && g_duelPartyHit);
}

void COMAction::SetUp() {
  Status& s = *fighter->status;
  comcontrols::ClearAll(*fighter->input);
  MeasureJumpReach();

  jumpBlocked = 0;
  depthBlocked = 0;
  if (s.z - s.topographyZ - s.floatZ == 0) ledgeJump = 0;
  holdFire = 0;

  if (grabCooldown >= 1) --grabCooldown;
  if (backStep > 0) backStep = int16_t(backStep - 1);
  else if (backStep < 0) backStep = int16_t(backStep + 1);

  // Mood: many hits raise the third block, anger or a provocation the second.
  auto raise = [this](uint8_t to) {
    mood = to;
    moodTimer = 2700;
    tacticTimer = 0;
    retargetTimer = 0;
  };
  if (s.hitCount >= 10 - 2 * StyleEntry(1)) {
    raise(36);
    s.hitCount -= 14;
  }
  if (s.angryCount >= 9 - 2 * StyleEntry(0)) {
    raise(18);
    s.angryCount -= 14;
  }
  if (s.planHitFlag()) {
    raise(18);
    s.planHitFlag() = 0;
  }

  // Obedience for the decision period that starts now: by personality and mood, with a second chance.
  if (decisionTimer == 0) {
    static constexpr uint8_t kObeys[8][3] = {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}, {0, 1, 0},
                                             {1, 1, 0}, {0, 1, 1}, {1, 0, 1}, {1, 1, 1}};
    const int32_t personality = StyleEntry(2);
    if (personality >= 0 && personality <= 7 && mood % 18 == 0 && mood <= 36)
      obedient = kObeys[personality][mood / 18];
    if (!obedient) {
      if (!g_versus) {
        pick = boxrules::RandomBelow(5);
        obedient = pick == 0;
      } else {
        switch (StyleEntry(3)) {
          case 0: pick = boxrules::RandomBelow(3), obedient = pick == 0; break;
          case 1: pick = boxrules::RandomBelow(3), obedient = pick >= 1; break;
          case 2: pick = boxrules::RandomBelow(5), obedient = pick >= 1; break;
          default: break;
        }
      }
    }
  }

  // A new attacker: a line, then by the re-target period whether to turn on it.
  if (s.lastAttacker && target && s.lastAttacker != target->status) {
    pick = boxrules::RandomBelow(4);
    SayBattleLine(7, pick);
    const int32_t period = StyleEntry(mood + 5);
    const int32_t n = StyleEntry(mood + 4) == 5 ? 2 * period + 1 : 4 * period + 3;
    pick = boxrules::RandomBelow(n);
    if (pick >= 1 && retargetTimer != 0) s.lastAttacker = nullptr;
  } else {
    s.lastAttacker = nullptr;
  }

  if (target) {
    const bool listed = std::find(charas.begin(), charas.end(), target) != charas.end();
    if (!listed || target->status->outOfPlay || target->status->fallen) target = nullptr;
  }

  int opponents = 0, conspicuous = 0;
  for (const Chara* c : charas) {
    if (!IsOpponent(*c->status)) continue;
    ++opponents;
    if (!c->status->itemEffects[35]) ++conspicuous;
  }
  allInconspicuous = opponents > 0 && conspicuous == 0;
}

