// The fighter's action step: one call a frame, after the boxes of the frame have been tested and before
// the body box, the physics and the movement.
#include <cstdlib>

#include "chara/actions/action_steps.h"
#include "chara/boxes/sphere_rules.h"
#include "chara/human.h"
#include "chara/status.h"
#include "game/game_globals.h"
#include "shell/inputconvert.h"

namespace {

constexpr double kGroundTolerance = 0.0001;

double HeightAboveGround(const Status& s) { return s.z - s.topographyZ - s.floatZ; }

bool Airborne(const Status& s) { return HeightAboveGround(s) > kGroundTolerance; }

// Trips a fighter that lands with the tripping item: a fifth of the time it falls on landing.
void TripOnLanding(Human& f) {
  Status& s = *f.status;
  if (!s.itemEffects[45]) return;
  if (boxrules::RandomBelow(5) != 0) return;
  if (HeightAboveGround(s) == 0 && (s.movestate == 3 || s.movestate == 4) && !s.actionStart && s.hitType == 0 &&
      (s.attackType == 0 || s.count == 0)) {
    f.SetHitType(10);
    s.knockSide = ((s.facing == 0 && s.moveX < 0) || (s.facing == 1 && s.moveX <= 0)) ? 1 : 0;
  }
}

// What a reaction lets the fighter do after its frame; true when the step goes straight to the timers.
bool AfterReaction(Human& f) {
  Status& s = *f.status;
  const Inputconvert& in = *f.input;
  switch (s.hitType) {
    case 0:
      return false;
    case 3:
      // Shaking off the daze with move 23.
      if (in.moveFlagsB[23]) {
        f.SetAttackType(123);
        s.hitType = 0;
      }
      return true;
    case 11:
    case 12:
      // Mashing the buttons shortens the time down.
      if (f.cooldownTimer == 0 && (in.punchPushed || in.kickPushed)) {
        s.downCount = boxrules::Clamp16(s.downCount - 3);
        f.cooldownTimer = 2;
      }
      return true;
    case 33:
      if (in.moveXHeld || in.moveYHeld || in.punchPushed || in.kickPushed) {
        s.hitType = 0;
        f.SetMoveState(0);
      }
      return true;
    default:
      return true;
  }
}

void RunCurrentAction(Human& f) {
  const int a = std::abs(int(f.status->attackType));
  if (a < 100)
    fighteractions::RunBasicAction(f);
  else if (a > 199) {
    if (a < 300) fighteractions::RunMove200To299(f);
  } else if (a <= 134)
    fighteractions::RunSpecialMove100To134(f);
  else
    fighteractions::RunSpecialMove135To199(f);
}

// The landing crouch: started on touching the ground with no action running, ended when its count runs
// out; at its count 8 it takes what the grab boxes reached.
void LandAndCrouch(Human& f) {
  Status& s = *f.status;
  const bool landing = !Airborne(s) && !s.actionStart && s.attackType == 0;
  if (landing && s.movestate == 3) {
    f.SetMoveState(5);
  } else if (landing && s.movestate == 4) {
    f.SetMoveState(6);
  } else if (s.movestate == 5 || s.movestate == 6) {
    if (s.count == 0) {
      s.movestate = 0;
      if (!s.takeStatus) s.takeType = 0;
      if (s.knockFlag) f.SetHitType(33);
      s.knockFlag = 0;
    }
    if (s.count == 8 && s.attackType == 0 && s.takeType == 0 && s.guarding == 0 && s.backGuarded == 0) {
      const int take = s.carryMode;
      const bool twoHands = take == 2 || take == 31 || take == 33;
      if ((s.grabbedBy && twoHands) || (s.grabbedKind && take == 6) || (s.grabbedDir && twoHands))
        s.takeType = int16_t(take);
    }
  }
}

// Frames of braking after pushing against the run, by the floor under the fighter.
int32_t BrakeLength(const Status& s) {
  int32_t frames = 10;
  if (s.resistType >= 1 && s.resistType <= 20 && !s.itemEffects[3])
    frames = 16;
  else if (s.resistType == 21 && !s.itemEffects[1])
    frames = 6;
  else if (s.resistType == 23 && !s.itemEffects[0])
    frames = 20;
  else if (s.resistType == 24 && !s.itemEffects[2])
    frames = 16;
  if (s.itemEffects[31]) frames *= 2;
  return frames;
}

void RunAndWalk(Human& f) {
  Status& s = *f.status;
  const Inputconvert& in = *f.input;
  const bool runFree = s.attackType == 0 || s.attackType == 19 || s.attackType == 20;
  if ((s.movestate != 0 && s.movestate != 1 && s.movestate != 8) || s.attackType != 0 ||
      (s.takeType >= 142 && s.takeType <= 148)) {
    if (s.movestate != 2) {
      s.runTimer = 0;
      s.runCarry = 0;
    } else if (s.runTimer == 0) {
      if (s.runFrames < 80) s.runFrames += 1;
      if (s.count == 0 && runFree) s.count = 8;
      const int against = s.facing == 0 ? 1 : -1;
      if ((in.moveXPushed == against || in.auxXPushed == against) && runFree) {
        s.runTimer = BrakeLength(s);
        s.rampFrames = 0;
      }
    }
  } else {
    // The run double tap: two pushes the same way within the window.
    const int push = in.moveXPushed;
    bool run = false;
    if (s.tapTimer == 0) {
      if (push == -1 && s.facing == 0) s.tapTimer = -16;
      if (push == 1 && s.facing == 1) s.tapTimer = 16;
    } else if (s.tapTimer < 0) {
      if (push == -1) run = true;
      if (push == 1) s.tapTimer = 16;
    } else {
      if (push == 1) run = true;
      if (push == -1) s.tapTimer = -16;
    }
    if (run) {
      s.movestate = 2;
      s.tapTimer = 0;
      s.count = 8;
    }
  }

  const bool anyAxis = in.moveXHeld || in.moveYHeld || in.auxXHeld || in.auxYHeld;
  if ((s.movestate == 1 || s.movestate == 7) && s.attackType == 0 && !anyAxis) {
    s.movestate = 0;
    s.count = 0;
    s.moveStartFlag = 0;
  } else if (s.attackType == 0) {
    if (s.movestate == 1 && (in.auxXHeld || in.auxYHeld))
      s.movestate = 7;
    else if (s.movestate == 7 && in.moveXHeld)
      s.movestate = 1;
  }

  if (s.movestate == 0 && s.attackType == 0) {
    s.moveStartFlag = 0;
    if (in.auxXHeld == -1 || in.auxXHeld == 1) {
      s.movestate = 7;
      s.count = 24;
    } else if (in.moveXHeld == -1 || in.moveXHeld == 1 || in.moveYHeld == -1 || in.moveYHeld == 1) {
      s.movestate = 1;
      s.count = 24;
    }
  }

  if ((s.movestate == 1 || s.movestate == 7 || s.movestate == 8) && s.count == 0) s.count = 24;
  if (s.movestate == 3 || s.movestate == 4)
    s.objectState += 1;
  else
    s.objectState = 0;
}

void ClosingTimers(Human& f) {
  Status& s = *f.status;
  const Inputconvert& in = *f.input;
  if (!((s.movestate == 2 || s.movestate == 4) && s.runTimer == 0)) s.runFrames = 0;
  if (in.moveXPushed > 0) s.commandTimer1 = 16;
  if (in.moveXPushed < 0) s.commandTimer1 = -16;
  if (in.moveYPushed > 0) s.commandTimer2 = 16;
  if (in.moveYPushed < 0) s.commandTimer2 = -16;
  s.guardSuccess = 0;
}

}  // namespace

void Human::Act() {
  Status& s = *status;
  // 1. The held axes as low bytes.
  s.lastInputX = uint8_t(input->moveXHeld);
  s.lastInputY = uint8_t(input->moveYHeld);
  // 2. Move requests.
  fighteractions::MoveCommands(*this);
  // 3. Speeds from the effective stats.
  walkSpeed = s.agility / 60.0 + 1.75;
  jumpSpeed = s.jump / 60.0 + 8;
  // 4. Growth.
  if (!g_versus && s.side >= 0 && s.experience >= growthThreshold) fighteractions::GrowthStep(*this);
  // 5. Upkeep.
  fighteractions::Upkeep(*this);
  // 6. Tripping on landing.
  TripOnLanding(*this);
  // 7. The hit reaction.
  if (s.hitType != 0) fighteractions::RunHitReaction(*this);
  // 8. A reaction skips the action steps.
  if (!AfterReaction(*this)) {
    // 9. The next action.
    fighteractions::SelectAction(*this);
    // 10. The current action.
    RunCurrentAction(*this);
    // 11. Landing and crouch.
    LandAndCrouch(*this);
    // 12. Running and walking.
    RunAndWalk(*this);
  }
  // 13. Closing timers.
  ClosingTimers(*this);
}
