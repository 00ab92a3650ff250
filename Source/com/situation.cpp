// Where the target stands this frame: the distance flags, the nearest opposing person's bands, whether
// a jump reaches the target, and whether a fetch has ended with something in the hands.
#include <cstdlib>

#include "chara/boxes/sphere_rules.h"
#include "chara/chara.h"
#include "chara/human.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "com/programs/program_frame.h"
#include "game/game_globals.h"

namespace {

bool Within(double dx, double dy, double dz, double across, double depth, double height) {
  return std::abs(dx) <= across && std::abs(dy) <= depth && std::abs(dz) <= height;
}

// Bands 1 (below -limit), 2 (within), 3 (above limit).
uint8_t Band(double d, double limit) { return d > limit ? 3 : d < -limit ? 1 : 2; }

}  // namespace

bool COMAction::HasUsableTarget() const {
  const Status& s = *fighter->status;
  return target && !boxrules::OneOf(target->status->hitType, {25, 26}) && !target->status->talkFlag &&
         !s.talkFlag && !boxrules::OneOf(s.hitType, {25, 26, 27}) && !s.stageFlag;
}

void COMAction::MeasureSituation() {
  const Status& s = *fighter->status;
  retargetTimer = retargetTimer - 1 > 0 ? retargetTimer - 1 : 0;
  closeTimer = closeTimer - 1 > 0 ? closeTimer - 1 : 0;
  jumpNeeded = 0;
  if (!HasUsableTarget()) return;
  const Status& t = *target->status;

  const double dx = t.x - s.x, dy = t.y - s.y, dz = t.z - s.z;
  inReach = Within(dx, dy, dz, 2.0 * (comprog::SituationReach(s.heldKind) + 19), 10, 80);
  nearBand = Within(dx, dy, dz, 80, 24, 120);
  middleBand = Within(dx, dy, dz, 160, 48, 160);
  farBand = Within(dx, dy, dz, 240, 96, 200);

  // The nearest opposing person by this stage's own side rule (no obedience, no hiding).
  opponentNear = 0;
  const Status* nearest = nullptr;
  double nearestDistance = 0;
  for (const Chara* c : charas) {
    const Status& o = *c->status;
    if (o.kind != 1 || o.outOfPlay || o.fallen) continue;
    bool opposing = s.side == 0;
    if (!opposing && !g_versus) opposing = (s.side > 0 && o.side <= 0) || (s.side < 0 && o.side >= 0);
    if (!opposing && g_versus) opposing = o.side != s.side || g_duelPartyHit;
    if (!opposing) continue;
    if (Within(o.x - s.x, o.y - s.y, o.z - s.z, 160, 48, 160)) opponentNear = 1;
    const double d = std::abs((o.x + o.y + o.z) - (s.x + s.y + s.z));
    if (!nearest || d < nearestDistance) nearest = &o, nearestDistance = d;
  }
  if (nearest) {
    opponentAcross = Band(nearest->x - s.x, 120);
    opponentDepth = Band(nearest->y - s.y, 8);
  }

  // Jump reach with the jump the fighter's motion gives: standing or walking, a short run, a long run.
  jumpReachNew = 0;
  const bool running = s.movestate == 2 || s.movestate == 4;
  const int kind = !running ? 1 : s.runFrames < 80 ? 2 : 3;
  const double reach = 2 * jumpDistance[size_t(kind - 1)] + 80;
  if (t.x >= s.x - reach && t.x <= s.x + reach) {
    if (kind >= 2 && jumpReach == 0) jumpReachNew = 1;
    jumpReach = 1;
  } else {
    jumpReach = 0;
  }

  if (s.takeType > 0 && tactic == 2) chooseTacticAgain = 1;
}
