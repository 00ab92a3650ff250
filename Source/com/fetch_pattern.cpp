// Movement pattern 4: the fighter walks or runs to the object it is to fetch, jumps up to it when it
// lies high, and picks it up with a button press once it stands over it.
#include "chara/boxes/sphere_rules.h"
#include "chara/chara.h"
#include "chara/human.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "com/stick_terms.h"

using namespace comstick;

// Without a target, one chara of kind 2 or more is drawn evenly, counted down in list order.
void COMAction::FollowFetchPattern() {
  const Status& s = *fighter->status;
  Inputconvert& in = *fighter->input;

  if (!fetchTarget) {
    objectCount = 0;
    for (const Chara* c : charas) objectCount += c->status->kind >= 2;
    pick = boxrules::RandomBelow(objectCount);
    int32_t place = pick;
    for (Chara* c : charas) {
      if (c->status->kind < 2) continue;
      if (place-- == 0) {
        fetchTarget = c;
        break;
      }
    }
  }
  // On grab cooldown, while holding something, or with no target, the fighter only stops running.
  if (grabCooldown != 0 || s.heldKind != 0 || !fetchTarget) {
    PushAgainstRun(in, s);
    return;
  }

  // The object two frames ahead, the fighter with its drift in flowing water.
  const Status& o = *fetchTarget->status;
  const double ox = o.x + 2 * o.moveX, oy = o.y + 2 * o.moveY;
  // The fighter's x drift counts twice, its y drift once.
  const double fx = s.x + 2 * s.pushX, fy = s.y + s.pushY;
  const double a = ox - fx, e = oy - fy, dz = o.z - s.z;

  if (runFlag == 0 || runFlag == 1) {
    Approach step;
    step.chara = fetchTarget;
    step.x = ox, step.y = oy, step.z = o.z, step.centre = o.boxCentre, step.height = o.boxHeight;
    step.d = a, step.e = e;
    step.running = runFlag == 1;
    step.rightGap = (ox + 2.0 * o.boxWidth) - (fx + 2.0 * s.boxWidth);
    step.walkWindow = 4;
    step.centreGap = (ox + o.boxWidth) - (fx + s.boxWidth);
    step.depthWindow = 2;
    step.sideSignInPick = true;
    step.runSideWindow = 16;
    step.sideWindowWithoutRoute = std::pair<double, double>(-16, 32);
    step.jumpWhenLevel = true;
    step.sideFromX = fx;
    ApproachStep(step);
  }

  // Within 8 behind to 24 ahead in x and 8 in depth, the fighter stops running and runFlag returns
  // to 0.
  if (a >= -8 && a <= 24 && e >= -8 && e <= 8) {
    PushAgainstRun(in, s);
    runFlag = 0;
  }

  const double centre = fx + s.boxWidth;
  const double width = 2.0 * o.boxWidth;
  // A wide object (boxWidth 9 or more) needs the centre strictly over it; a narrow one gets 8 more
  // on each side, so boxWidth 4 at ox=100 takes 92 to 116.
  const bool over = o.boxWidth >= 9 ? ox < centre && centre < ox + width : ox - 8 < centre && centre < ox + width + 8;
  if (!over || e < -8 || e > 8 || s.hitType != 0) return;

  // Close in height, a punch (one in three) or kick grabs the object with a 20-frame cooldown. Far
  // above, jump kind 3 is set; below, a random step is taken eight times in nine. A dz of exactly
  // 64 or -4 does nothing.
  if (dz > -4 && dz < 64) {
    pick = boxrules::RandomBelow(3);
    if (pick == 0) in.punchPushed = 1;
    else in.kickPushed = 1;
    grabCooldown = 20;
    pick = boxrules::RandomBelow(4);
    SayBattleLine(0, pick);
    grabCooldown = 20;
    lineSpoken = 1;
  } else if (dz > 64) {
    jumpKind = 3;
  } else if (dz < -4) {
    pick = boxrules::RandomBelow(9);
    if (pick < 8 && stepDirection == 0) {
      stepDirection = pick + 1;
      // The step timer, 0 to 59, is set only when none is running.
      if (stepTimer == 0) stepTimer = pick = boxrules::RandomBelow(60);
    }
  }
}
