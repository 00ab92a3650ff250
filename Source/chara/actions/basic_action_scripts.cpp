// The frames of the basic attacks and actions, one script each, written as the rows read.
#include "chara/actions/basic_action_scripts.h"

#include "chara/actions/action_boxes.h"
#include "chara/boxes/guard_sphere.h"
#include "chara/boxes/hit_sphere.h"
#include "chara/human.h"
#include "chara/status.h"
#include "shell/inputconvert.h"

namespace fighteractions {

using namespace framescript;

namespace {

// Compares exactly with no tolerance and leaves floatZ out, so a fighter floating above the
// topography does not count as on the ground here.
bool OnGround(const Status& s) { return s.z - s.topographyZ == 0; }

// The jump attack: a guard box in the take-off frame, the attack box once falling, the end on landing.
void JumpAttack(Human& f) {
  Status& s = *f.status;
  // actionStart marks the take-off frame, so a guard box of size 6 is added on each frame it is
  // set. The hit box waits until the fighter falls (moveZ below zero), and the empty test keeps it
  // to one box.
  if (s.actionStart)
    f.guardSpheres.push_back(new GuardSphere(f.status, 6));
  else if (s.moveZ < 0 && f.hitSpheres.empty())
    f.hitSpheres.push_back(new HitSphere(f.status));
  // The moveZ test keeps the attack alive on a frame where the fighter is at ground height but
  // still rising. Skipping the take-off frame stops the jump from ending the moment it starts.
  if (!s.actionStart && OnGround(s) && !(s.moveZ > 0)) {
    s.attackType = 0;
    s.movestate = 0;
    DestroyBoxes(f.guardSpheres);
    DestroyBoxes(f.hitSpheres);
  }
}

// The air kick stays out while Kick is held after its count runs out, and always ends on landing.
void AirKickEnd(Human& f) {
  Status& s = *f.status;
  // For example, with count 0 and Kick still held the boxes stay out, but touching the ground ends
  // the kick regardless of the button.
  if ((s.count < 1 && f.input->kickHeld == 0) || OnGround(s)) {
    s.attackType = 0;
    DestroyBoxes(f.guardSpheres);
    DestroyBoxes(f.hitSpheres);
  }
}

// A slide ends on the ground once it hit something, met a wall or left a slope of its kind.
template <int kAttack>
void SlideEnd(Human& f) {
  Status& s = *f.status;
  // This check includes floatZ, unlike OnGround, so a floating slide never stops here.
  if (s.z - s.floatZ - s.topographyZ != 0) return;
  const int slope = s.floorCode;
  bool stop = s.attackLanded != 0;
  // Each slide needs its own floor codes. Slide 32 needs 1 to 5 when facing 0 and 6 to 10
  // otherwise, slide 33 needs 11 to 14, and any other value (only 34 here) needs 15 to 18. For
  // example, slide 33 on floor code 15 stops.
  if (kAttack == 32)
    stop = stop || s.wallTouch || (s.facing == 0 && !(slope >= 1 && slope <= 5)) ||
           (s.facing != 0 && !(slope >= 6 && slope <= 10));
  else if (kAttack == 33)
    stop = stop || s.edgeTouch || !(slope >= 11 && slope <= 14);
  else
    stop = stop || s.edgeTouch || !(slope >= 15 && slope <= 18);
  if (stop) {
    s.attackType = 0;
    DestroyBoxes(f.guardSpheres);
    DestroyBoxes(f.hitSpheres);
  }
}

// A swung bomb is put out at the end of the swing when the fighter has the item for it.
void PutOutBomb(Human& f) {
  Status& s = *f.status;
  // This acts only after the swing has ended: attackType is back to 0, count is below 1, and item
  // effect 52 is set.
  if (s.attackType != 0 || s.count >= 1 || !s.itemEffects[52]) return;
  // Only a held take status of kind 17 is touched; its item timer and effect 7 are zeroed.
  if (s.takeStatus && s.takeStatus->kind == 17) {
    s.takeStatus->setItemTimer(0);
    s.takeStatus->itemEffect7() = 0;
  }
}

// The running attacks end as soon as the run stops or the take code changes.
void RunWithTake32(Human& f) {
  Status& s = *f.status;
  if (s.movestate != 2 || s.takeType != 32) {
    s.attackType = 0;
    DestroyBoxes(f.guardSpheres);
    DestroyBoxes(f.hitSpheres);
  }
}
void RunWithTake31(Human& f) {
  Status& s = *f.status;
  // Script 20 only ever adds hit boxes, so unlike RunWithTake32 there are no guard boxes to
  // remove.
  if (s.movestate != 2 || s.takeType != 31) {
    s.attackType = 0;
    DestroyBoxes(f.hitSpheres);
  }
}

// The phases and entries are moved into the script. The wrappers below take a Script by value and
// return it changed, so they nest, as in After(hook, Lost(Held(...))).
Script Row(int attack, std::vector<int> phases, std::vector<Entry> entries) {
  Script s;
  s.attackType = attack;
  s.phases = std::move(phases);
  s.entries = std::move(entries);
  return s;
}
Script Held(Holding holding, Script s) {
  s.holding = holding;
  return s;
}
Script Lost(Script s) {
  s.lost = true;
  return s;
}
Script After(Hook hook, Script s) {
  s.after = hook;
  return s;
}

std::vector<Script> MakeScripts() {
  // One shared entry ends the action when the count reaches zero; it is used by the guard,
  // pick-up, catch and dodge rows.
  const Entry guardEnd = OnZero({End()});
  // FindBasicScript returns the first row that matches. Types 5 and 6 therefore each have a Weapon
  // row and a NotWeapon row that exclude each other. Their lengths match SetAttackType's swing
  // counts: 16 when heldKind is above 10, 24 otherwise.
  std::vector<Script> v = {
      // Strikes.
      Row(1, {16}, {On(16, {G(8)}), On(8, {B(4), H()}), On(3, {C()}), On(1, {W1()}), OnZero({End(), NoG(), NoH()})}),
      Row(2, {16}, {On(16, {G(8)}), On(8, {B(4), H()}), On(3, {C()}), On(1, {W3()}), OnZero({End(), NoG(), NoH()})}),
      Row(3, {28}, {On(28, {G(12)}), On(16, {B(4), H()}), On(3, {C()}), On(1, {W1()}), OnZero({End(), NoG(), NoH()})}),
      Row(4, {24}, {On(24, {G(12)}), On(12, {B(4), H()}), On(3, {C()}), On(1, {W3()}), OnZero({End(), NoG(), NoH()})}),
      Row(14, {16}, {On(16, {H()}), On(8, {B(4)}), On(3, {C()}), OnZero({End(), NoH()})}),
      Row(15, {8}, {On(8, {H(), B(4)}), On(3, {C()}), OnZero({End(), NoH()})}),
      Row(16, {28}, {On(28, {H()}), On(8, {B(4)}), On(3, {C()}), OnZero({End(), NoH()})}),
      Row(31, {16}, {On(8, {B(4), S(61), H()}), On(3, {C()}), On(1, {W1()}), OnZero({End(), NoH()})}),
      Row(-31, {16},
          {On(16, {T(39)}), On(12, {T(40)}), On(8, {T(41), B(4), S(61), H()}), On(3, {C()}), On(1, {W1()}),
           OnZero({End(), T(2), NoH()})}),
      // Feints.
      Row(30, {32}, {On(32, {G(8)}), On(24, {B(4)}), On(16, {NoG()}), OnZero({End()})}),
      Row(-30, {32},
          {On(32, {T(39), G(8)}), On(28, {T(40)}), On(24, {T(39), B(4)}), On(20, {T(40)}), On(16, {NoG()}),
           OnZero({T(2), End()})}),
      // Guard, pick-up, catch and dodge.
      Row(10, {10}, {On(6, {B(4)}), On(3, {C()}), guardEnd, EveryAfter({NoG(), NoH()})}),
      Row(11, {10}, {On(6, {B(4)}), On(3, {C()}), guardEnd, EveryAfter({NoG(), NoH()})}),
      // The pick-up starts at 10, below the catch's entries at 22 and 16.
      Row(22, {10}, {EveryFirst({T(2)}), On(8, {B(4)}), On(3, {C()}), guardEnd}),
      Row(23, {23}, {EveryFirst({T(2)}), On(22, {B(4)}), On(16, {B(4)}), On(8, {B(4)}), On(3, {C()}), guardEnd}),
      Row(26, {8}, {guardEnd}),
      // Airborne attacks.
      After(JumpAttack, Row(17, {0}, {})),
      After(AirKickEnd, Row(27, {14}, {On(14, {G(6)}), On(8, {B(4), H()}), On(3, {C()}), On(1, {W3()})})),
      // Slides down slopes.
      After(SlideEnd<32>, Row(32, {6}, {On(6, {B(6), Gs(6)}), OnZero({Hs()})})),
      After(SlideEnd<33>, Row(33, {6}, {On(6, {B(6), Gs(6)}), OnZero({Hs()})})),
      After(SlideEnd<34>, Row(34, {6}, {On(6, {B(6), Gs(6)}), OnZero({Hs()})})),
      // With a held weapon, object or fighter.
      After(PutOutBomb,
            Lost(Held(Holding::Weapon,
                      Row(5, {16},
                          {On(16, {G(8), T(3)}), On(12, {T(20)}), On(8, {B(4), H(), T(4)}),
                           On(6, {When(T(50), If::ItemAndHeldKind, 51, 12)}), On(3, {C()}), On(1, {W2()}),
                           OnZero({End(), T(2), NoG(), NoH()})})))),
      Lost(Held(Holding::NotWeapon,
                Row(5, {24},
                    {On(24, {G(8), T(3)}), On(16, {B(4), H(), T(4)}), On(3, {C()}), On(1, {W2()}),
                     OnZero({End(), T(2), NoG(), NoH()})}))),
      Held(Holding::Weapon,
           Row(6, {16},
               {On(16, {G(8), T(3), When(S(13), If::HeldKind, 11), When(S(6), If::HeldKindNot, 11)}),
                On(12, {T(20)}), On(8, {B(4), T(5)}), OnZero({End(), T(0), NoG()})})),
      Held(Holding::NotWeapon,
           Row(6, {16}, {On(16, {G(8), T(3), S(6)}), On(8, {B(4), T(5)}), OnZero({End(), T(0), NoG()})})),
      Row(12, {16}, {On(16, {G(8), T(3), S(6)}), On(8, {B(4), T(10)}), OnZero({End(), T(0), NoG()})}),
      Row(13, {16}, {On(16, {G(8), T(3), S(6)}), On(8, {B(4), T(11)}), OnZero({End(), T(0), NoG()})}),
  };
  // Types 7 and 8 differ only in their final T value: 6 for type 7 and 9 for type 8. Across the
  // 52-frame count, the hit box is removed and made again at 40, 28, 16 and 4, so it can land once
  // in each 12-frame stretch.
  for (int attack : {7, 8}) {
    v.push_back(Lost(Row(attack, {52},
                         {On(52, {G(8), T(7)}), On(48, {T(6)}), On(44, {H(), B(4), T(8)}),
                          On(40, {NoH(), F(), H()}), On(36, {T(6), S(6)}), On(32, {T(7)}),
                          On(28, {NoH(), F(), H()}), On(24, {T(6)}), On(20, {T(8)}), On(16, {NoH(), F(), H()}),
                          On(12, {T(6), S(6)}), On(8, {T(7)}), On(4, {NoH(), F(), H()}),
                          OnZero({NoG(), NoH(), T(attack == 7 ? 6 : 9), End()})})));
  }
  v.push_back(Row(18, {28},
                  {On(28, {G(12), T(21), Sw()}), On(16, {T(22)}), On(12, {B(4), H(), T(23)}), On(3, {C()}),
                   On(1, {W2()}), OnZero({End(), T(2), NoG(), NoH()})}));
  v.push_back(Held(Holding::NotWeapon,
                   Row(21, {16}, {On(16, {T(38), S(6)}), On(8, {B(4), T(37)}), OnZero({End()})})));
  v.push_back(Row(24, {16},
                  {On(16, {G(8), T(39)}), On(12, {T(40)}), On(8, {T(41), B(4), H()}), On(3, {C()}), On(1, {W2()}),
                   OnZero({End(), T(2), NoG(), NoH()})}));
  v.push_back(Row(25, {28},
                  {On(28, {G(12), T(42)}), On(16, {B(4), T(43), H()}), On(12, {T(44)}), On(3, {C()}),
                   On(1, {W2()}), OnZero({End(), T(2), NoG(), NoH()})}));
  // At count 24 this row switches the action to -28. The start table has no row for -28, so
  // SetAttackType leaves the count unchanged.
  v.push_back(Row(28, {44},
                  {On(44, {F(), T(143)}), On(36, {T(144), G(4)}), On(32, {T(145)}), On(28, {T(146), H()}),
                   On(24, {T(147), NoG(), NoH(), SetAttack(-28)})}));
  // Entered from 28 at its count 24, so its count runs on from there.
  v.push_back(Row(-28, {24}, {EveryFirst({Hs()}), On(16, {T(148)}), OnZero({End(), T(55), NoH()})}));
  v.push_back(Row(29, {24}, {On(24, {G(8), T(164)}), On(16, {F()}), On(8, {B(4)}), OnZero({End(), T(0), NoG()})}));
  // Rows 19 and 20 have no count. Their EveryFirst boxes are added once, and the After hooks alone
  // end these actions when the run stops.
  v.push_back(After(RunWithTake32, Row(19, {0}, {EveryFirst({Gs(1), Hs()})})));
  v.push_back(After(RunWithTake31, Row(20, {0}, {EveryFirst({Hs()})})));
  return v;
}

}  // namespace

const std::vector<Script>& BasicActionScripts() {
  // The scripts are built once, on the first call, and the same vector is returned afterwards.
  static const std::vector<Script> scripts = MakeScripts();
  return scripts;
}

// This is a linear scan in table order; heldKind above 10 counts as a weapon, and rows without a
// holding match any heldKind. For example, attack 6 with heldKind 5 skips the Weapon row and
// returns the NotWeapon row. Attack 21 with heldKind 12 finds no match and returns null, so
// RunBasicAction does nothing that frame.
const Script* FindBasicScript(int attackType, int heldKind) {
  for (const Script& s : BasicActionScripts()) {
    if (s.attackType != attackType) continue;
    if (s.holding == Holding::Weapon && heldKind <= 10) continue;
    if (s.holding == Holding::NotWeapon && heldKind > 10) continue;
    return &s;
  }
  return nullptr;
}

}  // namespace fighteractions
