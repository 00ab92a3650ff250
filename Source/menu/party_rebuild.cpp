/*
 * Swaps the members in the party's numbered slots, following the set-up's work choice, and carries
 * each old occupant's stage situation over to the member who takes its slot. RebuildParty first
 * validates the choice through Entrants and snapshots each slot's occupant. It then strips items,
 * boosts and planners from everyone slotted, resets them and takes them out of their slots. Each
 * entrant is put into its slot and either inherits the snapshot or starts in the standing pose at
 * a stand point. Pointers to members left benched are cleared, gauges and items are reapplied, the
 * work counts are committed and the camera is moved last.
 */
#include "menu/party_rebuild.h"

#include <algorithm>
#include <vector>

#include "chara/boxes/base_sphere.h"
#include "chara/boxes/hold_sphere.h"
#include "chara/chara.h"
#include "chara/human.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "game/game_globals.h"
#include "game/menus/menu_kit.h"
#include "game/screen_stage.h"
#include "menu/party_camera.h"
#include "stage/stage.h"
#include "story/party_slots.h"

namespace ingame {

namespace {

// What a slot's fighter leaves to the one who takes its place.
struct SlotSnapshot {
  // False when the slot had no occupant; the entrant then starts fresh instead of inheriting.
  bool taken = false;
  // A full copy of the occupant's status, taken before the reset clears it.
  Status status;
  std::array<int32_t, DrawParam::count> drawParams{};
  int32_t clipA = 0, clipB = 0, clipC = 0, clipD = 0;
  uint8_t headRotation = 0;
  // The grab box passes to the slot's next fighter, or is deleted when no one takes the slot.
  HoldSphere* holdSphere = nullptr;
};

// The draw parameters that stay the fighter's own through a take-over and the standing pose.
bool KeptParam(int i) { return i == DrawParam::unusedParam || i == DrawParam::bodyLift; }

// The stage situation of a slot: where and how its fighter stands, moves and acts, what it carries, and
// the terrain it is in. Everything else (name, numbers, pictures, attributes, gauges, growth, moves,
// item effects, boosts) stays the entrant's own.
void TakeOverSituation(Status& to, const Status& from) {
  // Pointer fields such as takeStatus and holdStatus are copied as they stand, so whatever the old
  // occupant held or carried is now the entrant's.
  to.x = from.x, to.y = from.y, to.z = from.z;
  to.boxX = from.boxX, to.boxWidth = from.boxWidth, to.boxCentre = from.boxCentre;
  to.boxDepth = from.boxDepth, to.boxHeight = from.boxHeight;
  to.facing = from.facing, to.screenX = from.screenX, to.floatZ = from.floatZ, to.gravity = from.gravity;
  to.areaXLA = from.areaXLA, to.areaXMA = from.areaXMA, to.areaXRA = from.areaXRA;
  to.mapColumns = from.mapColumns, to.mapRows = from.mapRows;
  to.moveX = from.moveX, to.moveY = from.moveY, to.moveZ = from.moveZ, to.lastDamage = from.lastDamage;
  to.count = from.count, to.movestate = from.movestate, to.attackType = from.attackType;
  to.hitType = from.hitType, to.downCount = from.downCount, to.holdType = from.holdType;
  to.takeType = from.takeType, to.guarding = from.guarding, to.guardSide = from.guardSide;
  to.removed = from.removed, to.kind = from.kind, to.heldKind = from.heldKind;
  to.knockedAway = from.knockedAway, to.angryCount = from.angryCount, to.hitCount = from.hitCount;
  to.lastAttacker = from.lastAttacker;
  // The further action values.
  to.spareShort1 = from.spareShort1, to.tapTimer = from.tapTimer, to.runTimer = from.runTimer;
  to.actionStart = from.actionStart, to.headDrawY = from.headDrawY, to.bodyDrawY = from.bodyDrawY;
  to.wallCellA = from.wallCellA, to.wallCellB = from.wallCellB, to.throwState = from.throwState;
  to.hitValue4 = from.hitValue4, to.hitValue5 = from.hitValue5, to.hitValue6 = from.hitValue6;
  to.comboCount = from.comboCount, to.objectFlag1 = from.objectFlag1, to.objectFlag2 = from.objectFlag2;
  to.prevAreaXLA = from.prevAreaXLA, to.prevAreaXMA = from.prevAreaXMA, to.prevAreaXRA = from.prevAreaXRA;
  to.prevAreaYA = from.prevAreaYA;
  to.onSlope = from.onSlope, to.waterDepth = from.waterDepth, to.shadowFlag = from.shadowFlag;
  to.waterEntryTimer = from.waterEntryTimer, to.wadeTimer = from.wadeTimer, to.splashTimer = from.splashTimer;
  to.bounceFlag = from.bounceFlag, to.friction = from.friction, to.rampFrames = from.rampFrames;
  to.pushX = from.pushX, to.pushY = from.pushY, to.shadowOff = from.shadowOff, to.drawBehind = from.drawBehind;
  to.fallen = from.fallen, to.collectable = from.collectable, to.areaEntryFlag = from.areaEntryFlag;
  to.moveChosen = from.moveChosen, to.load = from.load, to.loadTaken = from.loadTaken;
  to.airAttackState = from.airAttackState, to.airAttackTimer = from.airAttackTimer;
  to.attackChain = from.attackChain;
  // Carrying, riding, terrain and stage.
  to.takeStatus = from.takeStatus, to.holdStatus = from.holdStatus, to.onStandingBox = from.onStandingBox;
  to.resistType = from.resistType, to.flowSpeed = from.flowSpeed, to.layerKind = from.layerKind;
  to.areaChanged = from.areaChanged, to.destination = from.destination, to.shopValues = from.shopValues;
  to.outOfPlay = from.outOfPlay, to.messagePending = from.messagePending;
}

// A slot is a fighter's side value, with 0 meaning benched. If two party members share a side, the
// later one is returned.
Chara* OccupantOf(const CScreenStage& s, int32_t slot) {
  Chara* found = nullptr;
  for (Chara* c : s.party)
    if (c->status->side == slot) found = c;
  return found;
}

// The entrant of each new slot, or an empty list when the choice is incomplete or names a member twice.
std::vector<Chara*> Entrants(const CScreenStage& s) {
  // Each new slot k takes party[slotCandidates[slotOrder[k]]]. For example, with m = 2, slotOrder
  // {1, 0} and slotCandidates {3, 0}, slot 1 gets party[0] and slot 2 gets party[3].
  const int32_t m = s.workPlayerCount + s.workComCount;
  if (m < 1 || s.slotCandidates.size() != size_t(m) || s.slotOrder.size() != size_t(m)) return {};
  std::vector<Chara*> entrants;
  for (int32_t k = 0; k < m; ++k) {
    const int32_t j = s.slotOrder[size_t(k)];
    if (j < 0 || j >= m) return {};
    const int32_t index = s.slotCandidates[size_t(j)];
    if (index < 0 || size_t(index) >= s.party.size()) return {};
    Chara* e = s.party[size_t(index)];
    // A member chosen twice fails the whole choice, not just this slot.
    if (std::find(entrants.begin(), entrants.end(), e) != entrants.end()) return {};
    entrants.push_back(e);
  }
  return entrants;
}

void TakeBackBoosts(Status& st) {
  // The first eight switch bits line up with these stats in this order.
  int16_t* stats[8] = {&st.punch, &st.kick, &st.weaponSkill, &st.throwing, &st.agility, &st.jump, &st.guard,
                       &st.defence};
  for (size_t bit = 0; bit < st.switches.size(); ++bit) {
    if (!st.switches[bit]) continue;
    // Each set switch gives back its 25-point boost. Bits past the eighth are only cleared.
    if (bit < 8) *stats[bit] = int16_t(*stats[bit] - 25);
    st.switches[bit] = false;
  }
}

void StandingPose(Chara& e) {
  // The first six parameters take these fixed values, parameter 16 becomes 1 and every other
  // parameter that is not kept becomes 0.
  static const int32_t kFirstSix[6] = {16, 8, 0, 0, 17, 24};
  for (int i = 0; i < DrawParam::count; ++i) {
    if (KeptParam(i)) continue;
    e.drawParams[size_t(i)] = i < 6 ? kFirstSix[i] : i == 16 ? 1 : 0;
  }
  e.clipA = e.clipB = e.clipC = e.clipD = 0;
  e.headRotation = 0;
}

// Nothing on the stage keeps a hold of, a carry of, a hit from or a ride on the benched member.
void ForgetBenched(CScreenStage& s, Chara& benched) {
  Status* b = benched.status;
  for (Chara* c : s.charas) {
    Status& cs = *c->status;
    // A chara held by the benched member is let go and set to hit type 11, with its hold type and
    // knock-away flag cleared.
    if (c->holdSphere && c->holdSphere->holder == b) {
      c->holdSphere->holder = nullptr;
      cs.holdType = 0;
      cs.hitType = 11;
      cs.knockedAway = 0;
    }
    if (cs.takeStatus == b) {
      cs.takeStatus = nullptr;
      cs.takeType = 0;
    }
    if (cs.holdStatus == b) cs.holdStatus = nullptr;
    if (cs.lastAttacker == b) cs.lastAttacker = nullptr;
    if (cs.pairedStatus == b) cs.pairedStatus = nullptr;
    // Removes every entry of the benched status from the riders list.
    if (c->baseSphere) std::erase(c->baseSphere->riders, b);
  }
  for (COMAction* planner : s.comActions) {
    if (planner->target == &benched) planner->target = nullptr;
    if (planner->fetchTarget == &benched) planner->fetchTarget = nullptr;
  }
}

}  // namespace

// Returns false and changes nothing when the choice is invalid. On success the changes below all
// happen in this single call.
bool RebuildParty(CScreenStage& s) {
  const std::vector<Chara*> entrants = Entrants(s);
  if (entrants.empty()) return false;
  // n is the old slot count, floored at 0, and m is the new one.
  const int32_t n = std::max(s.playerCount + s.comCount, 0), m = int32_t(entrants.size());
  const int32_t columns = s.stage ? s.stage->mapColumns : 0, rows = s.stage ? s.stage->mapRows : 0;

  std::vector<SlotSnapshot> snapshots(static_cast<size_t>(n));
  for (int32_t k = 1; k <= n; ++k) {
    Chara* old = OccupantOf(s, k);
    if (!old) continue;
    SlotSnapshot& snap = snapshots[size_t(k - 1)];
    snap.taken = true;
    snap.status = *old->status;
    snap.drawParams = old->drawParams;
    snap.clipA = old->clipA, snap.clipB = old->clipB, snap.clipC = old->clipC, snap.clipD = old->clipD;
    snap.headRotation = old->headRotation;
    snap.holdSphere = old->holdSphere;
    // Riders and the standing-box flag are cleared now, before the occupant is reset and removed
    // from its slot.
    if (old->baseSphere) old->baseSphere->riders.clear();
    old->status->onStandingBox = 0;
  }

  for (COMAction* planner : s.comActions) planner->Reset(s.stage);
  // Every planner is reset first; then those driving a slotted fighter are dropped. Planners with
  // no fighter are kept.
  std::erase_if(s.comActions, [](COMAction* p) { return p->fighter && p->fighter->status->side > 0; });
  // Items and boosts are taken back while side still marks each fighter's slot, since the loops
  // test side > 0.
  story::TakeBackSlotItems(s);
  for (Chara* c : s.charas)
    if (c->status->side > 0) TakeBackBoosts(*c->status);
  // The loop runs over a copy, so s.charas can change inside TakeOutOfSlot without disturbing it.
  for (Chara* c : std::vector<Chara*>(s.charas)) {
    if (c->status->side < 1) continue;
    // The grab box now belongs to the slot: whoever takes the slot takes it over (the reset would
    // delete a box still linked).
    c->holdSphere = nullptr;
    c->ResetAll();
    story::TakeOutOfSlot(s, *c);
  }

  for (int32_t k = 1; k <= m; ++k) {
    Chara& e = *entrants[size_t(k - 1)];
    story::PutIntoSlot(s, e, k - 1, s.workPlayerCount);
    // Only a slot that existed before and had an occupant passes on its situation. New slots and
    // empty slots start from the standing pose.
    if (k <= n && snapshots[size_t(k - 1)].taken) {
      const SlotSnapshot& snap = snapshots[size_t(k - 1)];
      for (int i = 0; i < DrawParam::count; ++i)
        if (!KeptParam(i)) e.drawParams[size_t(i)] = snap.drawParams[size_t(i)];
      e.clipA = snap.clipA, e.clipB = snap.clipB, e.clipC = snap.clipC, e.clipD = snap.clipD;
      e.headRotation = snap.headRotation;
      TakeOverSituation(*e.status, snap.status);
      // A benched member's own box is replaced by the slot's.
      if (e.holdSphere && e.holdSphere != snap.holdSphere) delete e.holdSphere;
      e.holdSphere = snap.holdSphere;
      // A box whose holder is the entrant itself is pointed at its former owner before the entrant
      // becomes the owner.
      if (HoldSphere* box = e.holdSphere) {
        if (box->holder == e.status) box->holder = box->owner;
        box->owner = e.status;
      }
    } else {
      StandingPose(e);
      e.ResetForArea(columns, rows);
      if (s.stage) s.stage->PlaceAtStandPoint(*e.status, 0);
    }
  }
  // Slots beyond the new count have no taker, so their boxes are deleted here; a null pointer is a
  // no-op.
  for (int32_t k = m + 1; k <= n; ++k) delete snapshots[size_t(k - 1)].holdSphere;

  // Side 0 is read after slotting, so it now marks only the members left out.
  for (Chara* b : s.party)
    if (b->status->side == 0) ForgetBenched(s, *b);
  story::GiveStageGauges(s);
  story::ApplySlotItems(s, false);
  // Gauges are clamped only after the stage gauges and slot items are reapplied.
  story::ClampGauges(s, true);

  // The work values chosen in the set-up become the live counts and the party-hit setting.
  s.playerCount = s.workPlayerCount;
  s.comCount = s.workComCount;
  g_partyHit = s.workPartyHit;
  s.slotCandidates.clear();
  s.slotOrder.clear();
  s.mode = 2;
  // More than one slot always ends solo play; a single slot leaves the flag as it was.
  if (m > 1) g_soloPlay = 0;
  s.modeFrame = 0;
  s.playerFlags.fill(0);
  menukit::PrepareStageMusic(s);
  // The camera comes last, because it reads the positions and player numbers set above.
  BringCameraToParty(s);
  return true;
}

}  // namespace ingame
