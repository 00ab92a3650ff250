// The look-up and the runner of the special-move scripts, and the small pieces the families share.
#include "chara/specials/special_scripts.h"

#include "chara/actions/action_boxes.h"
#include "chara/actions/action_steps.h"
#include "chara/human.h"
#include "chara/status.h"
#include "shell/inputconvert.h"

namespace specials {

using namespace framescript;

namespace {

// The families are gathered in this order, and FindSpecialScript takes the first row that fits, so
// a family added earlier wins over a later one when two rows share an attack type and a holding
// rule.
std::vector<Script> MakeScripts() {
  std::vector<Script> v;
  AddGroundStrikes(v);
  AddAirborneMoves(v);
  AddCarryingAndHeldMoves(v);
  AddThrowFamily(v);
  AddSwingsAndGrabs(v);
  return v;
}

}  // namespace

const std::vector<Script>& SpecialMoveScripts() {
  static const std::vector<Script> scripts = MakeScripts();
  return scripts;
}

// Linear scan: a held kind above 10 counts as a weapon, so with heldKind 11 the NotWeapon rows are
// skipped and with heldKind 10 the Weapon rows are; rows with neither rule fit any held kind.
const Script* FindSpecialScript(int attackType, int heldKind) {
  for (const Script& s : SpecialMoveScripts()) {
    if (s.attackType != attackType) continue;
    if (s.holding == Holding::Weapon && heldKind <= 10) continue;
    if (s.holding == Holding::NotWeapon && heldKind > 10) continue;
    return &s;
  }
  return nullptr;
}

void RunSpecialScript(Human& fighter) {
  const Status& s = *fighter.status;
  if (const Script* script = FindSpecialScript(s.attackType, s.heldKind)) Run(fighter, *script);
}

// Strictly above the ground: a fighter standing exactly at topographyZ is not in the air.
bool InAir(const Status& s) { return s.z - s.topographyZ > 0; }

void EndMove(Human& f) {
  f.status->attackType = 0;
  fighteractions::DestroyBoxes(f.guardSpheres);
  fighteractions::DestroyBoxes(f.hitSpheres);
}

bool BothButtons(const Human& f) {
  // Without input, for example a fighter with no controller, this is always false.
  if (!f.input) return false;
  const Inputconvert& in = *f.input;
  return in.punchHeld == 1 && in.kickHeld == 1 && (in.punchPushed == 1 || in.kickPushed == 1);
}

void AimAtTarget(Status& s) {
  s.eventFlag = 1;
  // Clearing the aim point makes NoAimPoint true until the requested position is written into it.
  s.footX = s.footY = s.footZ = 0;
}

bool NoAimPoint(const Status& s) { return s.footX == 0 && s.footY == 0 && s.footZ == 0; }

Script Row(int attackType, int startCount, std::vector<Entry> entries) {
  Script s;
  s.attackType = attackType;
  s.phases = {startCount};
  s.entries = std::move(entries);
  return s;
}

Script WithHooks(Script s, Hook before, Hook after) {
  s.before = before;
  s.after = after;
  return s;
}

}  // namespace specials

namespace fighteractions {

// Attack types 200 to 299 go through the same lookup; a type without a row plays nothing this
// frame.
void RunMove200To299(Human& fighter) { specials::RunSpecialScript(fighter); }

}  // namespace fighteractions
