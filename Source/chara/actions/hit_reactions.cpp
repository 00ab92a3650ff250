// The frames of the hit reactions: the shared box and ground operations, the flinches, falls and flying
// bodies, the stagger and the daze. Lying down and thrown bodies have files of their own.
#include <array>

#include "chara/actions/action_boxes.h"
#include "chara/actions/action_steps.h"
#include "chara/actions/reactions.h"
#include "chara/boxes/finish_sphere.h"
#include "chara/boxes/guard_sphere.h"
#include "chara/boxes/hit_sphere.h"
#include "chara/boxes/hold_sphere.h"
#include "chara/human.h"
#include "chara/status.h"

namespace fighteractions {

void RemoveBoxes(Human& f) { DestroyActionBoxes(f); }

void FlyingBoxes(Human& f) {
  if (f.guardSpheres.empty()) f.guardSpheres.push_back(new GuardSphere(f.status, 12));
  if (f.hitSpheres.empty()) f.hitSpheres.push_back(new HitSphere(f.status));
}

bool Landed(const Status& s) { return s.z - s.topographyZ == 0 && !s.actionStart; }

bool DownToGround(const Status& s) { return s.z - s.topographyZ <= 0 && !s.actionStart; }

int16_t HoldPoseReset(int16_t t) {
  if ((t >= 6 && t <= 11) || t == 83) return 6;
  if ((t >= 1 && t <= 5) || (t >= 20 && t <= 30) || (t >= 39 && t <= 71) || t > 72) return 2;
  return t;
}

namespace {

// What a short reaction does in every frame before testing its end.
enum class Work { None, Flinch, Remove, Flying, Flying64, Bounce70, Timed72 };
// When a short reaction ends.
enum class End { CountZero, CountBelow1, Landed, DownOrLetGo, DownToGround };
// What the end leads to: a reaction started through SetHitType, or no reaction.
enum Next : int { kStand = 0, kCrouch = -5 };

struct Row {
  int hitType;
  Work work;
  End end;
  int next;                // a reaction, kStand or kCrouch (no reaction, landing crouch)
  bool removeOnEnd;        // the boxes go before the next reaction starts
  bool clearLaunchAfter;   // carried bodies forget their launch in every frame
};

constexpr std::array<Row, 29> kRows{{
    {1, Work::Flinch, End::CountZero, kStand, false, false},
    {2, Work::Remove, End::Landed, 10, false, false},
    {10, Work::None, End::CountZero, 11, false, false},
    {22, Work::Remove, End::Landed, 11, false, false},
    {23, Work::Remove, End::Landed, 10, false, false},
    {24, Work::Remove, End::Landed, 10, false, false},
    {35, Work::Remove, End::Landed, 11, false, false},
    {37, Work::Remove, End::Landed, 11, false, false},
    {36, Work::Flying, End::Landed, 11, false, false},
    {38, Work::Flying, End::Landed, 11, false, false},
    {43, Work::Flying, End::Landed, 11, false, false},
    {39, Work::None, End::CountZero, 11, false, false},
    {40, Work::None, End::Landed, 11, false, false},
    {48, Work::Remove, End::Landed, 10, false, false},
    {61, Work::Remove, End::Landed, 10, false, false},
    {57, Work::Remove, End::DownOrLetGo, 11, false, true},
    {63, Work::Remove, End::Landed, 11, false, false},
    {69, Work::Remove, End::Landed, 11, false, false},
    {71, Work::Remove, End::Landed, 11, false, false},
    {75, Work::Remove, End::Landed, 11, false, false},
    {76, Work::Remove, End::Landed, 11, false, false},
    {64, Work::Flying64, End::Landed, 11, false, false},
    {65, Work::Flying64, End::Landed, 11, false, false},
    {68, Work::Flying, End::Landed, 10, true, false},
    {70, Work::Bounce70, End::Landed, kCrouch, false, false},
    {72, Work::Timed72, End::CountBelow1, kCrouch, false, false},
    {77, Work::Flinch, End::CountZero, kStand, false, false},
    {78, Work::Remove, End::DownOrLetGo, 10, false, true},
    {84, Work::Remove, End::DownToGround, 11, false, true},
}};

const Row* FindRow(int hitType) {
  for (const Row& r : kRows)
    if (r.hitType == hitType) return &r;
  return nullptr;
}

void NewAttackBoxWhenNone(Human& f) {
  if (f.hitSpheres.empty()) f.hitSpheres.push_back(new HitSphere(f.status));
}

void DoWork(Human& f, Work work) {
  Status& s = *f.status;
  switch (work) {
    case Work::None:
      break;
    case Work::Flinch:
      s.movestate = 0;
      s.takeType = HoldPoseReset(s.takeType);
      break;
    case Work::Remove:
      RemoveBoxes(f);
      break;
    case Work::Flying:
      FlyingBoxes(f);
      break;
    case Work::Flying64:
      if (s.count < 1) s.count = 8;
      NewAttackBoxWhenNone(f);
      break;
    case Work::Bounce70:
      // Each bounce renews the attack box, so it may hit the same charas again.
      if (s.count < 1) s.count = 32;
      if (s.actionStart) RemoveBoxes(f);
      NewAttackBoxWhenNone(f);
      break;
    case Work::Timed72:
      if (s.actionStart) RemoveBoxes(f);
      NewAttackBoxWhenNone(f);
      break;
  }
}

bool Ended(const Human& f, End end) {
  const Status& s = *f.status;
  switch (end) {
    case End::CountZero:
      return s.count == 0;
    case End::CountBelow1:
      return s.count < 1;
    case End::Landed:
      return Landed(s);
    case End::DownOrLetGo:
      return DownToGround(s) || !s.holdStatus;
    case End::DownToGround:
      return DownToGround(s);
  }
  return false;
}

void RunRow(Human& f, const Row& r) {
  Status& s = *f.status;
  DoWork(f, r.work);
  if (Ended(f, r.end)) {
    if (r.removeOnEnd) RemoveBoxes(f);
    if (r.next == kStand) {
      s.hitType = 0;
    } else if (r.next == kCrouch) {
      s.hitType = 0;
      f.SetMoveState(5);
    } else {
      f.SetHitType(r.next);
    }
  }
  if (r.clearLaunchAfter) s.actionStart = 0;
}

void MakeFinishBox(Human& f) {
  if (!f.finishSphere) f.finishSphere = new FinishSphere(f.status);
}

void DestroyHoldBox(Human& f) {
  delete f.holdSphere;
  f.holdSphere = nullptr;
}

// Dazed: others may finish or grab the fighter until the daze runs out; dazed in the air, it falls.
void Dizzy(Human& f) {
  Status& s = *f.status;
  MakeFinishBox(f);
  if (!f.holdSphere) f.holdSphere = new HoldSphere(f.status);
  if (s.itemEffects[24] && s.takeType != 0 && s.takeType != 31 && s.takeType != 32) s.takeType = 2;
  if (s.z - s.topographyZ == 0) {
    if (s.movestate == 3 || s.movestate == 4) {
      DestroyHoldBox(f);
      f.SetHitType(11);
    } else if (s.count < 1) {
      DestroyHoldBox(f);
      s.hitType = 0;
    }
    s.movestate = 0;
  }
}

// Staggering: with less than half its balance left when the stagger ends, the fighter is dazed and
// drops what it carries.
void Stagger(Human& f) {
  Status& s = *f.status;
  s.takeType = HoldPoseReset(s.takeType);
  const int32_t full = s.spirit + s.stamina / 4 + s.spiritMax / 4;
  if (s.recoveryPool < full / 2) {
    MakeFinishBox(f);
    if (s.count == 0) {
      s.recoveryPool = 0;
      s.hitType = 3;
      s.count = 40;
      s.reactionTimer = 40;
      if (!s.itemEffects[24]) {
        s.takeType = 0;
        s.takeStatus = nullptr;
        s.heldKind = 0;
      }
    }
  } else if (s.count == 0) {
    s.hitType = 0;
  }
  s.movestate = 0;
}

}  // namespace

void RunHitReaction(Human& f) {
  const int hitType = f.status->hitType;
  if (hitType == 3) {
    Dizzy(f);
  } else if (hitType == 4) {
    Stagger(f);
  } else if (const Row* row = FindRow(hitType)) {
    RunRow(f, *row);
  } else if (!RunLyingReaction(f)) {
    RunThrownReaction(f);
  }
}

}  // namespace fighteractions
