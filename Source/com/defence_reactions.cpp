// After the program: the answer to a blow the fighter is guarding against, the look-out for attackers
// and flying things that will reach it within a few frames (turning toward them, then an evasion
// chosen by the style's mask and carried out every frame), and the two carrying states that ride on.
#include "chara/boxes/guard_sphere.h"
#include "chara/boxes/sphere_rules.h"
#include "chara/chara.h"
#include "chara/human.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "com/programs/program_frame.h"
#include "shell/inputconvert.h"

namespace {

using comprog::MoveOn;
using comprog::RequestMove;

constexpr int kLookAhead = 14;

// A threatening chara and how its reach is seen from the fighter.
struct Threat {
  const Chara& c;
  bool fromLeft;
  bool attacks;        // attackType not 0
  bool guardBox;       // it has a guard box; g is the newest one's forward reach (half units)
  double g;
};

// Its guarded blow reaches the fighter within `frames` frames.
bool ReachesWithin(const Threat& th, const Status& f, double frames) {
  const Status& c = *th.c.status;
  // The threat's right edge plus twice g is set against the fighter's left edge. With x=100,
  // boxWidth=10, g=5, moveX=2 over 9 frames it gives 148, short of a still fighter at 150.
  if (th.fromLeft) return c.x + 2 * c.boxWidth + 2 * th.g + frames * c.moveX >= f.x + frames * f.moveX;
  return c.x - 2 * th.g + frames * c.moveX <= f.x + 2 * f.boxWidth + frames * f.moveX;
}

}  // namespace

void COMAction::ReactAfterProgram() {
  if (!fighter || !fighter->input) return;
  Status& f = *fighter->status;
  Inputconvert& in = *fighter->input;
  // Carrying with move 144 available counts as free; a negative takeType never does.
  const bool carryFree = f.takeType == 0 || (f.takeType > 0 && MoveOn(f, 144));
  auto chance = [this, &f] {
    // One in three with personFlag, else one in five; every draw in this method leaves its result
    // in pick.
    pick = boxrules::RandomBelow(f.personFlag ? 3 : 5);
    return pick == 0;
  };

  // The answer to a blow being guarded against.
  if (f.guardSide == 2) {
    // While move 151 is unavailable or something is carried, the stick is pushed against the
    // facing instead.
    if (!MoveOn(f, 151) || f.takeType != 0) in.moveXPushed = f.facing == 1 ? -1 : 1;
    else if (chance()) RequestMove(in, 151);
  } else if (f.guardSide == 1) {
    in.moveXPushed = 0;
    if (chance()) {
      // This is not part of the chain below, so one frame can request 151 and also 153 or 108.
      if (MoveOn(f, 151) && f.takeType == 0) RequestMove(in, 151);
      if (f.takeType == 2 && MoveOn(f, 144)) RequestMove(in, 144);
      else if (MoveOn(f, 153) && f.guardedThisFrame && f.movestate != 3 && f.movestate != 4 && f.takeType == 0)
        RequestMove(in, 153);
      else if (MoveOn(f, 108) && f.takeType == 0) RequestMove(in, 108);
      else if (f.takeType == 0) in.punchPushed = 1, in.kickPushed = 0;
      jumpKind = 0;
      stepTimer = 0;
    }
  }

  // The evasion against a threat the fighter faces, chosen once while the threat lasts.
  auto chooseEvasion = [&](const Threat& th) {
    const Status& c = *th.c.status;
    // The entry is read as a bit mask: 4 adds 5 or 3 at even odds, 2 adds 4, 1 adds 1 or 2. A 7
    // with a blow that will not arrive gives three choices.
    int32_t v = StyleEntry(mood + 19);
    evasionChoices.clear();
    if (v >= 4) {
      pick = boxrules::RandomBelow(2);
      evasionChoices.push_back(pick == 1 ? 5 : 3);
      v %= 4;
    }
    // A threat arrives when it attacks and either has no guard box or its guarded blow reaches
    // within 9 frames.
    const bool arrives = th.attacks && (!th.guardBox || ReachesWithin(th, f, 9));
    if (v >= 2) {
      if (!arrives) evasionChoices.push_back(4);
      v %= 2;
    }
    if (v == 1 && !arrives) {
      // If the threat's top after t frames is 16 or more above the fighter's feet, the choice is
      // 1, else 2; a fighter holding something always gets 1.
      const double t = th.fromLeft ? 14 : 12;
      if (f.heldKind != 0) evasionChoices.push_back(1);
      else evasionChoices.push_back((c.z + 2 * c.boxHeight + t * c.moveZ) - (f.z + t * f.moveZ) >= 16 ? 1 : 2);
    }
    if (th.attacks) evasionChoices.push_back(carryFree ? 0 : 5);
    // When free, 0 goes in twice, weighting it; this also keeps the list non-empty for the draw.
    if (carryFree || evasionChoices.empty()) evasionChoices.push_back(0);
    pick = boxrules::RandomBelow(int(evasionChoices.size()));
    evasion = evasionChoices[size_t(pick)];
    // These attack types force 5 whatever was drawn.
    if (boxrules::OneOf(c.attackType, {100, 101, 102, 111, 115, 116, 119, 131, 134, 141, 158, 160, 167, 180, 195}))
      evasion = 5;
    evasionChoices.clear();
  };

  // The look-out over every chara, fourteen frames ahead.
  bool found = false;
  const double n = kLookAhead;
  for (const Chara* chara : charas) {
    if (!chara || !chara->status) continue;
    const Status& c = *chara->status;
    // Objects count only with hit spheres, and kind-1 charas only while attacking or in movestate
    // 2 or 4.
    const bool candidate = (c.kind >= 2 && !chara->hitSpheres.empty()) ||
                           (c.kind == 1 && (c.attackType >= 1 || c.movestate == 2 || c.movestate == 4));
    // A chara whose holdStatus points at the fighter's own status is skipped.
    if (!candidate || c.holdStatus == &f) continue;
    // The depth spans after n frames must overlap: y=50, boxDepth=4, moveY=1 spans 60 to 68, which
    // misses a still fighter spanning 30 to 38.
    const double cLow = c.y - c.boxDepth + n * c.moveY, cHigh = c.y + c.boxDepth + n * c.moveY;
    const double fLow = f.y - f.boxDepth + n * f.moveY, fHigh = f.y + f.boxDepth + n * f.moveY;
    if (cHigh < fLow || fHigh < cLow) continue;

    Threat th{*chara, true, c.attackType != 0, !chara->guardSpheres.empty(), 0};
    if (th.guardBox) th.g = chara->guardSpheres.back()->frontWidth;
    // This is either a mover wholly to the left whose right edge catches the fighter, or an
    // attacker facing 1 whose guarded blow reaches it, both within n frames.
    const bool fromLeft =
        (c.moveX > 0 && c.x + 2 * c.boxWidth < f.x && c.x + 2 * c.boxWidth + n * c.moveX >= f.x + n * f.moveX) ||
        (th.attacks && c.facing == 1 && th.guardBox && c.x < f.x && ReachesWithin(th, f, n));
    if (fromLeft) {
      // A fighter facing away only turns; an evasion is drawn only for a faced threat and only
      // while none is set (-1).
      if (f.facing == 1) {
        in.moveXPushed = -1;
      } else {
        if (evasion == -1) chooseEvasion(th);
        found = true;
      }
      continue;
    }
    th.fromLeft = false;
    const bool fromRight =
        (c.moveX < 0 && c.x > f.x + 2 * f.boxWidth && c.x + n * c.moveX <= f.x + 2 * f.boxWidth + n * f.moveX) ||
        (th.attacks && c.facing == 0 && th.guardBox && c.x > f.x && ReachesWithin(th, f, n));
    if (fromRight) {
      if (f.facing == 0) {
        in.moveXPushed = 1;
      } else {
        if (evasion == -1) chooseEvasion(th);
        found = true;
      }
    }
  }
  // Without a faced threat this frame the evasion lapses; while one is found, the first draw
  // stays.
  if (!found) evasion = -1;

  // Carrying out the evasion.
  auto timedStep = [this] {
    // A running step timer is kept; a new one lasts 30 to 39 frames.
    if (stepTimer == 0) {
      pick = boxrules::RandomBelow(10);
      stepTimer = 30 + pick;
    }
  };
  switch (evasion) {
    case 1:
      in.punchPushed = f.attackType == 0 ? 1 : 0;
      in.kickPushed = 0;
      break;
    case 2:
      in.punchPushed = 0;
      in.kickPushed = f.attackType == 0 ? 1 : 0;
      break;
    case 3:
      pick = boxrules::RandomBelow(8);
      if (pick == 0) in.punchPushed = 1, in.kickPushed = 0;
      else if (pick == 1) in.punchPushed = 0, in.kickPushed = 1;
      if (jumpKind == 0) {
        pick = boxrules::RandomBelow(2);
        jumpKind = pick == 0 ? 2 : 3;
      }
      break;
    case 4:
      if (f.movestate == 2) {
        pick = boxrules::RandomBelow(3);
        jumpKind = 1 + pick;
      }
      if (stepDirection == 0) {
        pick = boxrules::RandomBelow(2);
        stepDirection = pick == 0 ? 3 : 7;
      }
      timedStep();
      break;
    case 5: {
      if (jumpKind == 0) {
        pick = boxrules::RandomBelow(3);
        jumpKind = 1 + pick;
      }
      static constexpr int32_t kAway[6] = {2, 3, 4, 6, 7, 8};
      if (stepDirection == 0) {
        pick = boxrules::RandomBelow(6);
        stepDirection = kAway[pick];
      }
      timedStep();
      break;
    }
    default: break;
  }

  // The carrying states: 31 keeps switching, 32 rides on in the facing direction.
  if (f.takeType == 31) {
    in.punchPushed = 1;
    in.kickPushed = 0;
  } else if (f.takeType == 32) {
    in.punchPushed = 0;
    pick = boxrules::RandomBelow(3000);
    in.kickPushed = pick == 0 ? 1 : 0;
    // Backing off clears both sticks; in movestate 2 it pushes against the facing.
    if (backStep != 0) {
      in.moveXPushed = in.moveXHeld = 0;
      if (f.movestate == 2) in.moveXPushed = f.facing == 1 ? -1 : 1;
    }
    if (edgeStopped) {
      backStep = 0;
      // After CheckEdge stops the fighter, backing ends and the stick goes against the facing,
      // opposite to the ride-on push below.
      in.moveXPushed = in.moveXHeld = f.facing == 0 ? 1 : -1;
    } else {
      if (backStep > 0) {
        in.auxXHeld = -1;
      } else if (backStep < 0) {
        in.auxXHeld = 1;
      } else {
        in.moveXPushed = f.facing == 1 ? 1 : -1;
        // A jump across in the facing direction, checked with the second jump height and distance,
        // reverses the push when blocked.
        CheckWayAcross(fetchTarget, f.facing == 1 ? 1 : 0, jumpHeight[1], jumpDistance[1]);
        if (jumpBlocked) in.moveXPushed = int16_t(-in.moveXPushed);
        in.auxXPushed = in.auxXHeld = 0;
        if (f.movestate != 2 && f.movestate != 4) in.punchPushed = in.kickPushed = in.punchHeld = in.kickHeld = 0;
      }
    }
    // Past -32 or 640 on the screen the push turns inward, overriding those above.
    if (f.screenX - 0.01 <= -32) in.moveXPushed = 1;
    else if (f.screenX + 0.01 >= 640) in.moveXPushed = -1;
    // These are cleared so no evasion jump or step acts while carrying.
    jumpKind = 0;
    stepDirection = 0;
  }
}
