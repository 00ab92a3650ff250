// Lying down, being held down, getting up, the winded pause and defeat.
#include "catalogue/party.h"
#include "chara/actions/reactions.h"
#include "chara/boxes/hold_sphere.h"
#include "chara/boxes/sphere_rules.h"
#include "chara/human.h"
#include "chara/status.h"
#include "game/game_globals.h"
#include "shell/inputconvert.h"

namespace fighteractions {

// A fighter counts as alive while stamina or spirit is nonzero, or while stageFlag is set.
bool Alive(const Status& s) { return s.stamina != 0 || s.spirit != 0 || s.stageFlag; }

void Defeat(Human& f) {
  const Status& s = *f.status;
  // A person on a negative side starts the staged defeat, 26. Every other fighter starts 25.
  f.SetHitType(s.personFlag && s.side < 0 ? 26 : 25);
}

// With a holder facing nonzero, the fighter is mirrored about the holder's box centre. For
// example, holder x 100, holder centre 10 and own centre 4 give x 112. Without a holder nothing
// moves.
void BreakFree(Status& s) {
  const Status* holder = s.holdStatus;
  if (!holder) return;
  if (holder->facing != 0)
    s.x = 2.0 * holder->boxCentre + holder->x - 2.0 * s.boxCentre;
  else
    s.x = holder->x;
  s.holdStatus = nullptr;
}

// Horizontal input wins over vertical: toward the facing direction gives 28, away gives 29, then
// up gives 30 and down 31. With no input the fighter just stands. With stunRule, stamina under a
// quarter of its max sets knockFlag: max 100 and stamina 24 gives 96 < 100.
void GetUp(Human& f, bool stunRule) {
  Status& s = *f.status;
  const int x = f.input->moveXHeld, y = f.input->moveYHeld;
  const bool toward = (x > 0 && s.facing == 1) || (x < 0 && s.facing == 0);
  if (toward) {
    f.SetHitType(28);
  } else if (x != 0) {
    f.SetHitType(29);
  } else if (y > 0) {
    f.SetHitType(30);
  } else if (y < 0) {
    f.SetHitType(31);
  } else {
    f.SetMoveState(5);
    if (stunRule && 4 * s.stamina < s.staminaMax) s.knockFlag = 1;
  }
}

namespace {

// Counts down to zero and never below it; a negative value becomes 0.
void CountDown(Status& s) { s.downCount = s.downCount > 0 ? int16_t(s.downCount - 1) : int16_t(0); }

void DestroyLyingHoldBox(Human& f) {
  delete f.holdSphere;
  f.holdSphere = nullptr;
}

// The end of lying: the grab box goes and the fighter is free of every hold.
void LeaveTheGround(Human& f) {
  Status& s = *f.status;
  DestroyLyingHoldBox(f);
  s.knockedAway = 0;
  s.downCount = 0;
  s.hitType = 0;
  s.holdType = 0;
}

void LyingDown(Human& f) {
  Status& s = *f.status;
  s.airAttackState = 0;
  CountDown(s);
  if (s.z - s.topographyZ == 0 && !s.actionStart) s.movestate = 0;
  // Nobody carries the fighter any more unless the grab box, its holder and the held link are all there.
  if (!f.holdSphere || !f.holdSphere->holder || !s.holdStatus) s.knockedAway = 0;
  // Defeat is tested before the grab box is restored, so a defeated fighter gets no new box.
  if (!Alive(s)) {
    Defeat(f);
    return;
  }
  if (!f.holdSphere) f.holdSphere = new HoldSphere(f.status);
  if (s.downCount < 1 && !s.knockedAway) {
    LeaveTheGround(f);
    BreakFree(s);
    GetUp(f, true);
  }
}

void HeldWhileLying(Human& f) {
  Status& s = *f.status;
  s.airAttackState = 0;
  CountDown(s);
  RemoveBoxes(f);
  // Losing the holder or the box's holder drops the fighter back to plain lying. The jump-out test
  // below still runs in the same frame.
  if (!s.holdStatus || (f.holdSphere && !f.holdSphere->holder)) s.hitType = 11;
  if (s.downCount < 1 && !s.knockedAway) {
    // The fighter jumps out of the hold.
    s.downCount = 0;
    s.hitType = 0;
    s.holdType = 0;
    BreakFree(s);
    DestroyLyingHoldBox(f);
    f.SetMoveState(3);
    s.actionStart = 1;
  }
}

void LyingAfterSpecialThrow(Human& f) {
  Status& s = *f.status;
  CountDown(s);
  // Unlike LyingDown, stageFlag does not keep the fighter alive here. If count runs out before
  // downCount, the fighter falls back to ordinary lying.
  if (s.stamina == 0 && s.spirit == 0) {
    Defeat(f);
    return;
  }
  if (!f.holdSphere) f.holdSphere = new HoldSphere(f.status);
  if (s.downCount < 1 && !s.knockedAway) {
    LeaveTheGround(f);
    // The hold is dropped without BreakFree, so the fighter keeps its position.
    s.holdStatus = nullptr;
    GetUp(f, false);
  } else if (s.count == 0) {
    f.SetHitType(11);
  }
}

void Defeated(Human& f) {
  Status& s = *f.status;
  // Nothing happens until count reaches zero.
  if (s.count != 0) return;
  if (s.side < 0) {
    f.SetHitType(27);
    return;
  }
  s.outOfPlay = 1;
  if (!g_versus) {
    s.messagePending = 1;
    // Integer halving, so 7 becomes 3.
    if (s.party) s.party->money /= 2;
  }
}

}  // namespace

// Returns false for any hitType not handled here, so the caller can try the thrown reactions next.
bool RunLyingReaction(Human& f) {
  Status& s = *f.status;
  switch (s.hitType) {
    case 11:
      LyingDown(f);
      return true;
    case 12:
      HeldWhileLying(f);
      return true;
    case 32:
      LyingAfterSpecialThrow(f);
      return true;
    case 28:
    case 29:
    case 30:
    case 31:
      if (s.count == 0) {
        s.hitType = 0;
        f.SetMoveState(5);
      }
      return true;
    case 33:
      s.holdType = 0;
      s.movestate = 0;
      s.holdStatus = nullptr;
      if (s.count == 0) {
        s.hitType = 0;
        f.SetMoveState(0);
      }
      return true;
    case 25:
      Defeated(f);
      return true;
    case 26:
      // The count is rearmed to 16 each time it runs out, and this repeats until collectable is
      // set.
      if (s.count == 0) s.count = 16;
      if (s.collectable) f.SetHitType(27);
      return true;
    case 27:
      if (s.count == 0 && s.side < 0) s.removed = 1;
      return true;
    default:
      return false;
  }
}

}  // namespace fighteractions
