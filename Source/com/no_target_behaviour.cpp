// A computer fighter without a target it can fight: it turns to a target standing by, walks off the
// stage when it is leaving, or follows one of the human players at the distance its style keeps.
#include <cmath>

#include "chara/boxes/sphere_rules.h"
#include "chara/human.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "com/stick_terms.h"

using namespace comstick;

void COMAction::BehaveWithoutTarget() {
  Status& s = *fighter->status;
  Inputconvert& in = *fighter->input;

  // Standing by: only turn toward the target.
  const bool targetWaits = target && (boxrules::OneOf(target->status->hitType, {25, 26}) || target->status->talkFlag);
  if (targetWaits || s.talkFlag) {
    if (target) FaceToward(in, s, target->status->x - s.x);
    PushAgainstRun(in, s);
    return;
  }

  // Leaving: away from the target (without one, toward the nearer screen edge) until off the screen
  // or out of time.
  if (s.stageFlag) {
    if (backStep != 0) {
      BackOff(in, s, backStep);
    } else {
      const bool left = target ? target->status->x - s.x >= 0 : s.screenX + s.boxCentre < 320;
      WalkOff(left);
    }
    RemoveWhenOffScreen(leaveTimer <= 0);
    --leaveTimer;
    return;
  }

  // Following a player.
  program = 0;
  followList.clear();
  for (size_t i = 0; i < charas.size(); ++i)
    if (charas[i]->status->playerNo >= 1 && !charas[i]->status->outOfPlay) followList.push_back(int32_t(i));
  if (!followList.empty()) {
    stepTimer = 0;
    jumpKind = 0;
    pick = boxrules::RandomBelow(int32_t(followList.size()));
    Chara* p = charas[size_t(followList[size_t(pick)])];
    const Status& ps = *p->status;
    const double dx = std::fabs(ps.x - s.x), dy = std::fabs(ps.y - s.y), dz = std::fabs(ps.z - s.z);
    auto within = [&](double x, double y, double z) { return dx <= x && dy <= y && dz <= z; };
    inReach = within(40, 10, 80);
    nearBand = within(80, 24, 120);
    middleBand = within(160, 48, 160);
    farBand = within(240, 96, 200);
    const int32_t keep = StyleEntry(3);
    const bool close = (inReach && keep == 2) || (nearBand && keep == 1) || (middleBand && keep == 0);
    const bool walk = (nearBand && keep == 2) || (middleBand && keep == 1) || (farBand && keep == 0);
    if (close) {
      in.auxXHeld = in.auxXPushed = in.moveXPushed = in.moveXHeld = in.moveYPushed = in.moveYHeld = 0;
      FaceToward(in, s, ps.x - s.x);
      PushAgainstRun(in, s);
    } else {
      Approach a;
      a.chara = p;
      a.x = ps.x, a.y = ps.y, a.z = ps.z, a.centre = ps.boxCentre, a.height = ps.boxHeight;
      a.d = ps.x - s.x, a.e = ps.y - s.y;
      a.running = !walk;
      a.pushTowardWaypoint = true;
      a.rightWhenLevel = true;
      a.depthSignInSidePick = true;
      a.runSideWindow = 16;
      a.runSideShortJump = true;
      ApproachStep(a);
    }
  }

  if (replanTimer <= 0) {
    pick = boxrules::RandomBelow(120);
    replanTimer = int16_t(60 + pick);
  }
  replanTimer = int16_t(replanTimer - 1);
}
