// The last stage of a planning frame: the requests left by the stages before become button presses
// (jump buttons, timed steps), the overrides of carrying, hazards, held moves and being down have
// their say, and a beaten fighter speaks its line.
#include "chara/boxes/sphere_rules.h"
#include "chara/human.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "com/planner_controls.h"
#include "com/way_terms.h"

namespace {

int16_t TowardZero(int16_t v) { return v > 0 ? int16_t(v - 1) : v < 0 ? int16_t(v + 1) : v; }

}  // namespace

void COMAction::OutputControls() {
  Status& s = *fighter->status;
  Inputconvert& in = *fighter->input;
  const bool air = comway::InAir(s);

  sideStep = TowardZero(sideStep);
  depthStep = TowardZero(depthStep);

  // Jump buttons. A request ends in the first frame after its press in which the fighter stands.
  if (jumpKind >= 1 && jumpKind <= 3) {
    if (jumpPressed && s.z - s.topographyZ == 0) {
      jumpKind = 0;
      jumpPressed = 0;
    } else if (jumpKind == 1) {
      if (!jumpPressed && !air) {
        comcontrols::PressBoth(in);
        jumpPressed = 1;
      }
      if (jumpPressed && air) in.punchHeld = in.kickHeld = 0;
    } else {
      // Kinds 2 and 3 also press again for an air jump once the rise is over.
      const bool airJumpReady = s.itemEffects[30] && !s.moveStartFlag && s.moveZ <= 0;
      if ((!jumpPressed && !air) || airJumpReady) {
        comcontrols::PressBoth(in);
        jumpPressed = 1;
        if (jumpKind == 2) jumpHoldCount = 8;
      }
      if (jumpPressed && air) {
        const int16_t hold = jumpKind == 3 || jumpHoldCount >= 1 ? 1 : 0;
        in.punchHeld = in.kickHeld = hold;
      }
      if (jumpKind == 2) --jumpHoldCount;
    }
  }

  // The timed step: across (walking or running) with the way judged ahead, in depth with the path
  // judged, or the stick let go on an axis.
  if (stepTimer < 1) {
    stepDirection = 0;
  } else {
    in.auxXHeld = 0;
    in.auxXPushed = 0;
  }
  if (stepTimer >= 1 && stepDirection >= 1 && stepDirection <= 8) {
    static constexpr int kAcross[9] = {0, 1, 1, 0, -1, -1, -1, 0, 1};
    static constexpr int kDepth[9] = {0, 0, 1, 1, 1, 0, -1, -1, -1};
    const int across = kAcross[stepDirection], depth = kDepth[stepDirection];
    if (across == 0) {
      in.moveXHeld = 0;
    } else {
      const int16_t away = across > 0 ? 0 : 1;  // facing the other way
      const bool running = s.movestate == 2;
      if (runFlag == 0) {
        in.moveXPushed = int16_t(running && s.facing == away ? across : 0);
        CheckWayAcross(nullptr, across > 0 ? 1 : 0, jumpHeight[0], jumpDistance[0]);
      } else if (runFlag == 1) {
        in.moveXPushed = int16_t(!running || s.facing == away ? across : 0);
        CheckWayAcross(nullptr, across > 0 ? 1 : 0, jumpHeight[1], jumpDistance[1]);
      }
    }
    if (depth == 0)
      in.moveYHeld = 0;
    else
      CheckWayInDepth(nullptr, depth > 0 ? 1 : 0, jumpHeight[0], jumpDistance[0]);
  }

  // Carrying and holding states, the first that applies.
  const bool flameBomb = s.itemEffects[52] && s.attackType == 0 && s.takeStatus && s.takeStatus->kind == 17 &&
                         s.takeStatus->itemEffects[12];
  if (s.takeType == 33) {
    comcontrols::PressBoth(in);
  } else if (s.takeType == 35 || s.takeType == 72) {
    if (s.learnedMoves.size() > 55 && s.learnedMoves[55] == 2)
      program = 155;
    else
      in.punchPushed = in.kickPushed = 0;
    in.moveXPushed = s.facing == 0 ? -1 : 1;
    if (s.screenX - 0.01 <= -32)
      in.moveXPushed = 1;
    else if (s.screenX + 0.01 >= 640)
      in.moveXPushed = -1;
    if (edgeStopped) in.moveXPushed = s.facing == 0 ? 1 : -1;
    in.auxXPushed = 0;
    in.auxXHeld = 0;
  } else if (flameBomb) {
    in.punchPushed = 1;
    in.kickPushed = in.punchHeld = in.kickHeld = 0;
  } else if (s.takeType == 36) {
    in.punchPushed = 0;
    in.kickPushed = 1;
  } else if (s.holdType == 36) {
    jumpKind = 2;
    comcontrols::PressBoth(in);
  } else if (s.onStandingBox && !air) {
    jumpKind = boxrules::RandomBelow(3) + 1;
    comcontrols::PressBoth(in);
    for (size_t move : {size_t(8), size_t(44), size_t(51)})
      if (move < in.moveFlagsB.size()) in.moveFlagsB[move] = 0;
  }

  GuardHazards();

  // Moves that need the buttons kept as they are.
  const int16_t at = s.attackType;
  if ((at == 114 && program != 114 && program != -114) || (at == -114 && program != -114) ||
      (at == 117 && program != 117)) {
    comcontrols::PressBoth(in);
  } else if (at == 123) {
    comcontrols::ReleaseAll(in);
  } else if (at == 124 && program != 124) {
    comcontrols::ReleaseAll(in);
    in.punchPushed = 1;
  }

  if (holdFire) comcontrols::ReleaseAll(in);

  if (s.hitType == 11 || s.hitType == 12) {
    if (s.personFlag && s.downCount >= 2)
      in.punchPushed = 1;
    else
      in.punchPushed = in.kickPushed = 0;
  }

  if (s.hitType == 25 && s.count == 32 && !s.personFlag) {
    pick = boxrules::RandomBelow(4);
    SayBattleLine(1, pick);
  }
}
