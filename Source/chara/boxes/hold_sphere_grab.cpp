// The grab test: a chara standing with its centre in the owner's span and depth band and its feet in
// one of the four height bands may take hold of the owner, by the states of both: the grab of a
// downed fighter, attack 114 on a slammed one, the pick-up or catch of an object, an object landing
// over a fighter's head, a fighter landing on another's shoulders, the grab of a staggered fighter.
#include <algorithm>
#include <cmath>

#include "chara/boxes/base_sphere.h"
#include "chara/boxes/hold_sphere.h"
#include "chara/boxes/sphere_rules.h"
#include "chara/status.h"
#include "game/game_globals.h"

using boxrules::OneOf;
namespace slot = boxrules;

namespace {

class Grab {
 public:
  Grab(HoldSphere& box, Status& o, Status& t) : b_(box), o_(o), t_(t) {}

  bool InBand(size_t k) const { return b_.boxBottom[k] < t_.z && t_.z < b_.boxBottom[k] + 2 * b_.boxHalfHeight[k]; }
  void Link() {
    b_.holder = &t_;
    t_.takeStatus = &o_;
    o_.holdStatus = &t_;
  }
  void ScorePoint() {
    if (g_versus) boxrules::ScorePoints(t_, 1);
  }
  static bool Airborne(const Status& s) { return s.z - s.topographyZ - s.floatZ > 0; }

  void DownedFighter();
  void SlammedFighter();
  void OtherOwner(HoldSphere* targetCarriedBox, bool ownerHasAttackBoxes);
  void StaggeredFighter();

 private:
  void TakeDowned();
  void PickUp();
  void Catch(HoldSphere* targetCarriedBox);
  void SlamDamage();

  HoldSphere& b_;
  Status& o_;
  Status& t_;
};

// The downed owner is taken: 30 more down frames, the link, and the grabber's air attack held off.
void Grab::TakeDowned() {
  o_.downCount = boxrules::Clamp16(o_.downCount + 30);
  Link();
  t_.airAttackState = -1000;
  t_.airAttackTimer = 2;
  t_.heldKind = o_.kind;
  o_.hitType = 12;
}

void Grab::DownedFighter() {
  if (InBand(0)) {
    t_.grabbedBy = 1;
    if (t_.takeType == 2 && !t_.takeStatus && t_.hitType == 0) {
      TakeDowned();
      t_.loadTaken = o_.load;
      ScorePoint();
    }
  }
  if (InBand(1)) {
    t_.grabbedKind = 2;
    if (t_.takeType == 6 && !t_.takeStatus && t_.hitType == 0) {
      TakeDowned();
      ScorePoint();
    }
  }
  if (!InBand(2)) return;
  // Stepping across a downed fighter's depth line picks it up by the legs.
  t_.grabbedDir = 3;
  t_.grabState = t_.y >= b_.boxY ? 1 : 2;
  if (t_.grabBlock != 0 && t_.grabBlock != t_.grabState && !t_.takeStatus && t_.z - t_.topographyZ - t_.floatZ == 0 &&
      t_.kind == 1 && t_.takeType == 0 && t_.hitType == 0 && t_.attackType == 0 && !t_.outOfPlay && !t_.fallen) {
    o_.downCount = boxrules::Clamp16(o_.downCount + 45);
    Link();
    t_.takeType = 12;
    ScorePoint();
  }
  t_.grabBlock = t_.grabState;
}

void Grab::SlammedFighter() {
  if (!(InBand(2) && t_.attackType == 114 && !t_.takeStatus)) return;
  o_.downCount = boxrules::Clamp16(o_.downCount + 30);
  Link();
  t_.heldKind = o_.kind;
  t_.takeType = 94;
  t_.attackType = -114;
  t_.count = 0;
  o_.count = 0;
  o_.hitType = 12;
  SlamDamage();
  boxrules::PlayAt(slot::kDown0, t_);
}

// Attack 114 on a slammed fighter hurts it by the grabber's punch and defence and the slam's momentum.
void Grab::SlamDamage() {
  double d = 1.6 * t_.punch + 1.6 * t_.defence + 1;
  if (o_.throwState == 2) {
    d = d * (2 + 0.01 * o_.hitValue5);
  } else if (o_.throwState == 3) {
    d = d * (1.3 + 0.01 * o_.hitValue6);
  } else if (o_.throwState == 4) {
    d = d * (3 + 0.01 * o_.hitValue6 + 0.01 * o_.hitValue5);
  }
  d = boxrules::Pow(d, 0.1 * (g_attackLevel - 2) + 0.6) * 2 /
      boxrules::Pow(std::max(o_.defence + 1, 1), 0.05 * (g_hardnessLevel - 2) + 0.3);
  if (!(d >= 1)) d = 1;
  o_.lastDamage = d;
  if (!o_.stageFlag && (o_.stamina > 0 || o_.spirit > 0)) {
    o_.stamina = boxrules::Clamp16(int64_t(o_.stamina) - boxrules::Trunc(d));
  }
  if (o_.stamina <= 0) {
    const int given = boxrules::SpiritCover(o_);
    if (t_.itemEffect9()) t_.spirit = boxrules::Clamp16(std::min(t_.spirit + given, int(t_.spiritMax)));
  }
  if (o_.stamina == 0 && o_.spirit == 0) {
    if (!g_versus) {
      if (o_.side < 0) {
        if (t_.side > 0) t_.experience += boxrules::DefeatReward(o_);
        if (t_.itemEffect12()) boxrules::CopyMoves(t_, o_, 1, o_.masteredMoves.size());
      }
    } else {
      boxrules::ScorePoints(t_, 10);
    }
    return;
  }
  if (!g_versus && t_.side > 0 && boxrules::CanMaster(t_, 157) && o_.side < 0 && g_learnWindow > 0) {
    if (int16_t* p = boxrules::Point(t_, 13)) {
      if (t_.z - t_.topographyZ <= 0.001) *p = boxrules::Clamp16(*p + 1);
      if (*p >= 5) boxrules::Master(t_, 157);
    }
  }
}

// The target takes the object up: what it was doing in the air decides how.
void Grab::PickUp() {
  Link();
  t_.heldKind = o_.kind;
  t_.airAttackState = 0;
  t_.airAttackTimer = 2;
  if (o_.hitType == 66) o_.objectFlag4 = 1;
  o_.objectFlag1 = 0;
  t_.loadTaken = o_.load;
  if (o_.hitType != 11) {
    if (OneOf(o_.throwState, {2, 4}) || (o_.hitType >= 23 && o_.hitType != 31 && o_.hitType != 48)) {
      t_.attackType = 23;
      t_.count = o_.hitType < 23 || o_.hitType == 31 || o_.hitType == 48 ? 17 : 23;
    } else {
      t_.count = 11;
    }
  }
  o_.hitType = 12;
  ScorePoint();
}

// A thrown object caught in the air: the catcher drops what it carried.
void Grab::Catch(HoldSphere* targetCarriedBox) {
  b_.holder = &t_;
  if (Status* m = t_.takeStatus) {
    if (!((m->kind == 1 && (m->hitType == 25 || m->hitType == 26)) || m->outOfPlay)) {
      m->hitType = m->kind == 1 ? 22 : 17;
      m->actionStart = 1;
    }
    const int32_t r = m->randomValue;
    switch (m->kind) {
      case 3:
      case 5:
        m->objectFrame = uint8_t(int64_t(r) * 4 / 32768);
        break;
      case 4:
      case 16:
        m->objectFlag1 = 1;
        m->objectFrame = uint8_t(int64_t(r) * 4 / 32768);
        break;
      case 12:
      case 13:
        m->objectFrame = uint8_t(int64_t(r) * 8 / 32768);
        break;
      case 15:
        m->objectFrame = uint8_t(int64_t(r) * 5 / 32768);
        break;
      case 14:
        m->objectFrame = 0;
        break;
      default:
        break;
    }
    m->downCount = boxrules::Clamp16(m->downCount - 30);
    t_.gravity = 0.5;
    m->holdStatus = nullptr;
    m->areaEntryFlag = 0;
    m->holdType = 0;
    t_.takeStatus = nullptr;
    if (targetCarriedBox) {
      if (Status* carrier = targetCarriedBox->holder) {
        carrier->gravity = 0.5;
        carrier->takeStatus = nullptr;
      }
      targetCarriedBox->holder = nullptr;
    }
  }
  t_.takeType = 72;
  t_.takeStatus = &o_;
  o_.holdStatus = &t_;
  t_.heldKind = o_.kind;
  o_.hitType = 12;
  o_.objectFlag1 = 0;
  t_.loadTaken = o_.load;
}

void Grab::OtherOwner(HoldSphere* targetCarriedBox, bool ownerHasAttackBoxes) {
  const bool object = o_.kind >= 2;
  // A moving object with an attack box is only reached from the side it comes from.
  const bool reach = !ownerHasAttackBoxes || (t_.facing == 0 && o_.moveX >= 0) || (t_.facing == 1 && o_.moveX <= 0);
  const bool free = !t_.takeStatus && t_.hitType == 0;
  if (InBand(2) && object) {
    if (!reach) return;
    t_.grabbedDir = o_.kind == 6 ? 5 : o_.kind == 3 && o_.objectFrame == 0 ? 6 : 4;
    if ((t_.takeType == 2 || (t_.takeType == 31 && o_.kind == 6) || (t_.takeType == 33 && o_.kind == 3)) && free) {
      PickUp();
    }
  } else if (InBand(0) && object) {
    if (!reach) return;
    t_.grabbedBy = o_.kind == 6 ? 5 : 4;
    if (o_.hitType == 26 && &t_ != o_.holdStatus && &t_ != o_.takeStatus && t_.kind == 1 && !t_.shadowOff &&
        !OneOf(t_.hitType, {11, 12, 25, 26, 28, 29, 30, 31}) && !t_.talkFlag && !t_.collectable && !t_.outOfPlay &&
        !t_.fallen) {
      Catch(targetCarriedBox);
    } else if ((t_.takeType == 2 || (t_.takeType == 31 && o_.kind == 6)) && free) {
      PickUp();
    }
  } else if (InBand(3)) {
    const bool targetIdle = t_.kind == 1 && t_.takeType == 0 && t_.hitType == 0 && t_.attackType == 0;
    if (o_.kind == 3 && Airborne(o_) && targetIdle) {
      // A trash can coming down over a fighter's head.
      t_.takeType = 35;
      Link();
      t_.heldKind = o_.kind;
      if (o_.hitType == 66) o_.objectFlag4 = 1;
      o_.hitType = 12;
      o_.objectFlag1 = 0;
      t_.loadTaken = o_.load;
      boxrules::PlayAt(slot::kWeapon05, t_);
    } else if (o_.kind == 1 && o_.hitType == 0 && o_.attackType == 0 && Airborne(o_) && o_.moveZ < 0 && !o_.outOfPlay &&
               !o_.fallen && targetIdle && !t_.outOfPlay && !t_.fallen) {
      // A fighter landing on another's shoulders rides there.
      t_.takeType = 36;
      o_.holdType = 36;
      t_.airAttackState = 0;
      Link();
      t_.heldKind = o_.kind;
      o_.movestate = 5;
      o_.count = 12;
      t_.loadTaken = o_.load;
    }
  }
}

void Grab::StaggeredFighter() {
  if (!(o_.kind == 1 && o_.hitType == 3)) return;
  const double centre = t_.x + 16;
  const double left = b_.boxLeft, span = 2 * b_.width;
  const bool towards = (o_.facing == 0 && left - 16 < centre && centre < left - 16 + span && t_.lastInputX == 1) ||
                       (o_.facing == 1 && left + 16 < centre && centre < left + 16 + span && int8_t(t_.lastInputX) < 0);
  if (!towards || !(b_.boxY - 2 * b_.depth < t_.y && t_.y < b_.boxY + 2 * b_.depth) || !InBand(1)) return;
  if (t_.movestate == 3 || t_.movestate == 4 || t_.hitType != 0 || t_.takeStatus || !t_.itemEffect17() ||
      t_.facing == o_.facing) {
    return;
  }
  Link();
  t_.heldKind = o_.kind;
  t_.takeType = 142;
  t_.count = 0;
  o_.count = 0;
  o_.hitType = 12;
  o_.downCount = 89;
  o_.knockedAway = 1;
  o_.takeType = 0;
  o_.takeStatus = nullptr;
  o_.heldKind = 0;
  boxrules::PlayAt(slot::kCatch1, t_);
  t_.movestate = 0;
  t_.moveX = 0;
  t_.moveY = 0;
  t_.attackType = 0;
  t_.airAttackState = 0;
  o_.attackType = 0;
  o_.airAttackState = 0;
}

}  // namespace

void HoldSphere::TestGrab(Status* target, HoldSphere* targetCarriedBox, bool ownerHasAttackBoxes,
                          BaseSphere* ownerBase) {
  if (!owner || !target) return;
  Status& o = *owner;
  Status& t = *target;
  // A link whose held side was cut is cut on the holder's side too.
  if (!o.holdStatus && t.takeStatus == &o) t.takeStatus = nullptr;
  targetOnBase =
      ownerBase && std::find(ownerBase->riders.begin(), ownerBase->riders.end(), &t) != ownerBase->riders.end();
  if (&t == &o || holder || (t.takeStatus && o.hitType != 26) || OneOf(o.hitType, {85, 86, 87}) || targetOnBase ||
      (o.kind != 1 && o.itemEffect7() && o.itemTimer() <= 0)) {
    return;
  }
  Grab grab(*this, o, t);
  const double centre = t.x + t.boxCentre;
  if (centre >= boxLeft && centre <= boxLeft + 2 * width && t.y >= boxY - 2 * depth && t.y <= boxY + 2 * depth) {
    if (o.kind == 1 && o.hitType == 11) {
      grab.DownedFighter();
    } else if (o.kind == 1 && o.hitType == 44) {
      grab.SlammedFighter();
    } else {
      grab.OtherOwner(targetCarriedBox, ownerHasAttackBoxes);
    }
  }
  grab.StaggeredFighter();
}
