// The runner of the fighters' frame scripts.
#include "chara/actions/frame_script.h"

#include <cstdlib>

#include "chara/actions/action_boxes.h"
#include "chara/actions/reactions.h"
#include "chara/boxes/guard_sphere.h"
#include "chara/boxes/hit_sphere.h"
#include "chara/boxes/sphere_rules.h"
#include "chara/human.h"
#include "chara/status.h"

namespace framescript {

namespace {

// Evaluates an effect's condition against the fighter's status. ItemByte and ItemAndHeldKind check
// condA against the size of itemEffects first, so an index outside the table makes the condition
// false instead of reading past it.
bool Holds(const Human& f, const Effect& e) {
  const Status& s = *f.status;
  switch (e.cond) {
    case If::Always:
      return true;
    case If::InAir:
      return s.z - s.topographyZ > 0;
    case If::WeaponInHand:
      return s.heldKind > 10;
    case If::Carrying:
      return s.takeStatus != nullptr;
    case If::ItemByte:
      return e.condA >= 0 && e.condA < int(s.itemEffects.size()) && s.itemEffects[e.condA] != 0;
    case If::HeldKind:
      return s.heldKind == e.condA;
    case If::HeldKindNot:
      return s.heldKind != e.condA;
    case If::ItemAndHeldKind:
      return e.condA >= 0 && e.condA < int(s.itemEffects.size()) && s.itemEffects[e.condA] != 0 &&
             s.heldKind == e.condB;
  }
  return false;
}

// Entries with At::EveryFirst or At::EveryAfter fall to the default and never match here, so they
// run only in Run's own first and last passes. A modulo entry with n of zero or less never
// matches. With n 4 and r 1 it matches counts 1, 5 and 9, but not -3, because C++ gives -3 % 4 as
// -3.
bool Matches(const Entry& e, int32_t count) {
  switch (e.at) {
    case At::Count:
      return count == e.n;
    case At::Zero:
      return count < 1;
    case At::AtOrBelow:
      return count <= e.n;
    case At::Modulo:
      return e.n > 0 && count % e.n == e.r;
    default:
      return false;
  }
}

// Effects run in the order written, and each one tests its own condition separately.
void RunAll(Human& f, const std::vector<Effect>& effects) {
  for (const Effect& e : effects) Apply(f, e);
}

}  // namespace

// A failing condition makes the whole effect a no-op, including the box and sound effects.
void Apply(Human& f, const Effect& e) {
  if (!Holds(f, e)) return;
  Status& s = *f.status;
  switch (e.op) {
    case Op::Guard:
      // Boxes are allocated with new and stay in the fighter's vectors until DropGuards or
      // DropHits destroys them.
      f.guardSpheres.push_back(new GuardSphere(f.status, e.arg));
      break;
    case Op::GuardIfNone:
      if (f.guardSpheres.empty()) f.guardSpheres.push_back(new GuardSphere(f.status, e.arg));
      break;
    case Op::Hit:
      f.hitSpheres.push_back(new HitSphere(f.status));
      break;
    case Op::HitIfNone:
      if (f.hitSpheres.empty()) f.hitSpheres.push_back(new HitSphere(f.status));
      break;
    case Op::AirHitIfNone:
      // Tests the height itself, so it stays airborne-only even when the effect's condition is
      // Always.
      if (s.z - s.topographyZ > 0 && f.hitSpheres.empty()) f.hitSpheres.push_back(new HitSphere(f.status));
      break;
    case Op::DropGuards:
      fighteractions::DestroyBoxes(f.guardSpheres);
      break;
    case Op::DropHits:
      fighteractions::DestroyBoxes(f.hitSpheres);
      break;
    case Op::Sound:
      boxrules::PlayAt(e.arg, s);
      break;
    case Op::SwingSound:
      boxrules::PlayAt(s.heldKind == 11 ? 13 : s.heldKind == 15 ? 20 : 6, s);
      break;
    case Op::Take:
      s.takeType = int16_t(e.arg);
      break;
    case Op::Brake:
      s.runTimer = e.arg;
      break;
    case Op::Flip:
      // Swaps 0 and 1. Any other value v becomes |v-1|, so a facing of 2 becomes 1.
      s.facing = int16_t(std::abs(s.facing - 1));
      break;
    case Op::Cancel:
      s.attackChain = 1;
      break;
    case Op::Window1:
      s.preserveFlag = 1;
      break;
    case Op::Window2:
      s.dashFlag = 1;
      break;
    case Op::Window3:
      s.specialReady = 1;
      break;
    case Op::Aim:
      s.frameFlagA = 1;
      // Aim also sets frameFlagA, while ClearAim only zeroes the aim point.
      s.footX = s.footY = s.footZ = 0;
      break;
    case Op::ClearAim:
      s.footX = s.footY = s.footZ = 0;
      break;
    case Op::SetCount:
      // Run has already captured count for this frame, so later entries in the same frame still
      // match the old value.
      s.count = e.arg;
      break;
    case Op::SetAttack:
      s.attackType = int16_t(e.arg);
      break;
    case Op::End:
      s.attackType = 0;
      break;
  }
}

// L2 and L3 both need the height to be exactly equal to the ground, with no tolerance. L3 also
// adds this frame's moveZ and requires movestate 3 or 4.
bool Landed(const Human& f, Landing test) {
  const Status& s = *f.status;
  switch (test) {
    case Landing::None:
      return false;
    case Landing::L1:
      return fighteractions::Landed(s);
    case Landing::L2:
      return s.z - s.topographyZ == 0;
    case Landing::L3:
      return s.z - s.topographyZ + s.moveZ == 0 && (s.movestate == 3 || s.movestate == 4);
  }
  return false;
}

// Hooks and phase are resolved before any entry runs. The entries then play in three passes:
// EveryFirst, the count entries of the phase, and EveryAfter.
void Run(Human& f, const Script& script) {
  if (script.before) script.before(f);
  const int phase = script.phaseOf ? script.phaseOf(f) : 0;
  const int32_t count = f.status->count;
  for (const Entry& e : script.entries)
    if (e.at == At::EveryFirst && e.phase == phase) RunAll(f, e.effects);
  for (const Entry& e : script.entries)
    if (e.phase == phase && Matches(e, count)) RunAll(f, e.effects);
  for (const Entry& e : script.entries)
    if (e.at == At::EveryAfter && e.phase == phase) RunAll(f, e.effects);
  if (script.landing != Landing::None && Landed(f, script.landing)) RunAll(f, script.onLanding);
  // Once the carried thing is gone, attackType and takeType are both cleared, which ends the
  // action.
  if (script.lost && f.status->takeStatus == nullptr) {
    f.status->attackType = 0;
    f.status->takeType = 0;
  }
  if (script.after) script.after(f);
}

}  // namespace framescript
