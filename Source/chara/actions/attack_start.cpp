// The start of a fighter's action: the per-action flags cleared, the action's length, its start sound,
// the few fields its first frame needs, and the attack type stored last.
#include <cstdint>
#include <cstdlib>
#include <unordered_map>
#include <vector>

#include "chara/actions/action_boxes.h"
#include "chara/actions/stick_facing.h"
#include "chara/boxes/sphere_rules.h"
#include "chara/human.h"
#include "chara/status.h"
#include "game/game_globals.h"
#include "shell/inputconvert.h"

namespace {

// What a start does besides its length and sound, applied in this order.
enum Rule : uint32_t {
  kPower = 1u << 0,         // power roll: one draw; a fifth of the time, or always with the luck bit, a power hit
  kPowerDraw = 1u << 1,     // power roll decided by the draw alone
  kTakeOff = 1u << 2,       // the landing tests skip this frame
  kNoReaction = 1u << 3,    // ends the hit reaction
  kFaceStick = 1u << 4,     // turns toward a held or pushed X axis
  kAirborne = 1u << 5,      // airborne without a take-off (no jump sound, the carrying code kept)
  kJumpSide = 1u << 6,      // remembers the side faced for the jump
  kCombo = 1u << 7,         // next combo step, 1, 2, 3, 0
  kCharge = 1u << 8,        // the charge starts empty
  kNoBoxes = 1u << 9,       // removes every guard and attack box
  kFresh = 1u << 10,        // no start sound while the same action is still running
  kAirPractice = 1u << 11,  // counts air starts toward mastering move 156
  kBounces = 1u << 12,      // three bounces
  kPull = 1u << 13,         // brakes 8 frames, keeps the stance 32 frames, pulls the objects in
  kRise = 1u << 14,         // movestate 3 directly
  kAirMove = 1u << 15,      // the one air move is used
  kKeep16 = 1u << 16,       // keeps the stance 16 frames
  kTurn = 1u << 17,         // faces the other way
  kSwing = 1u << 18,        // the swing of what is held: length and sound by the held kind
};

constexpr int kKept = -1;  // count keeps the running action's value
constexpr int kSilent = -1;

struct StartRow {
  std::vector<int> types;
  int count;
  int slot;
  uint32_t rules;
};

// Effect-sound slots of the start sounds.
enum : int {
  kPunch = 0,
  kKick = 1,
  kGuard = 5,
  kWeapon01 = 6,
  kCatch0 = 9,
  kWeapon06 = 13,
  kJump = 15,
  kWeapon12 = 20,
  kSp00 = 25,
  kSp01 = 26,
  kSp02 = 28,
  kSp03 = 29,
  kSp04 = 30,
  kSp06 = 32,
  kSp07 = 35,
  kTransfer = 39,
  kSp08 = 41,
  kSp09 = 42,
  kSp10 = 43,
  kSp11 = 45,
  kSp12 = 47,
  kSp13 = 48,
  kSp14 = 50,
  kSp15 = 51,
  kSp16 = 52,
  kSp17 = 53,
  kSp18 = 54,
  kSp19 = 55,
  kSp20 = 58,
  kSp22 = 60,
  kSp23 = 61,
  kSp24 = 62,
  kSp25 = 63,
  kSp26 = 73,
  kSp27 = 76,
};

constexpr uint32_t kLHFM = kTakeOff | kNoReaction | kFaceStick | kAirborne;
constexpr uint32_t kLFM = kTakeOff | kFaceStick | kAirborne;

const std::vector<StartRow>& StartTable() {
  static const std::vector<StartRow> rows = {
      {{-1000}, kKept, kSilent, 0},
      {{1, 31, -31, 257}, 16, kPunch, 0},
      {{2}, 16, kKick, 0},
      {{3}, 28, kPunch, 0},
      {{4}, 24, kKick, 0},
      {{5}, 24, kWeapon01, kPower | kSwing},
      {{6, 12, 13, 21, 113}, 16, kSilent, 0},
      {{7, 8}, 52, kSilent, 0},
      {{10, 144}, 8, kGuard, kFresh},
      {{14}, 16, kSilent, kCombo},
      {{15}, 8, kSilent, kCombo},
      {{16}, 28, kSilent, kCombo},
      {{17}, 0, kSilent, 0},
      {{18}, 28, kSilent, kPowerDraw},
      {{22}, 10, kCatch0, 0},
      {{24}, 16, kPunch, kPower},
      {{25}, 28, kPunch, kPower},
      {{26}, 8, kSp25, 0},
      {{27}, 14, kKick, 0},
      {{28}, 44, kSilent, 0},
      {{29}, 24, kWeapon01, 0},
      {{30, -30}, 32, kPunch, 0},
      {{32, 33, 34}, 6, kSp09, 0},
      {{100, 101}, 18, kSilent, 0},
      {{102, -100}, 18, kSilent, kPower},
      {{103}, 18, kSilent, kCombo},
      {{104, -104}, 78, kSilent, 0},
      {{105}, 0, kSilent, kBounces},
      {{106, 117}, 20, kSilent, 0},
      {{107}, 25, kSilent, 0},
      {{108}, 24, kSp11, kFresh | kAirPractice},
      {{109}, 32, kSp03, 0},
      {{110, 137, 161, 162, 163, 164, 166, 167, 183, 189, 190, 191, 192,
        196, 197, 202, 203, 204, 205, 244, 245, 246, 247, 248, 249, 254},
       16,
       kSp07,
       0},
      {{111}, 38, kSp12, 0},
      {{112}, 48, kSp24, 0},
      {{114}, 24, kJump, 0},
      {{115, -115}, 26, kSilent, 0},
      {{116}, 24, kSilent, 0},
      {{118}, 26, kPunch, 0},
      {{119}, 30, kSp02, 0},
      {{120}, 20, kWeapon01, 0},
      {{121}, 22, kSilent, 0},
      {{122}, kKept, kTransfer, 0},
      {{123}, 62, kSp06, kNoReaction},
      {{124}, 20, kSp20, kPull},
      {{125}, 36, kSp09, kLFM},
      {{126}, 4, kSp00, kLHFM},
      {{127, -127}, 8, kSp01, kLFM},
      {{128, 146}, 8, kSp01, 0},
      {{129}, 4, kSp01, kLHFM},
      {{130, -130}, 8, kSp13, kLFM},
      {{131}, 20, kSp02, kTakeOff | kJumpSide | kAirborne},
      {{132}, 46, kSp03, kLHFM},
      {{133}, 16, kSilent, kTakeOff},
      {{134}, 14, kSilent, 0},
      {{135}, 30, kWeapon01, 0},
      {{136, -136}, 56, kSp04, kCharge},
      {{138}, 16, kSilent, kTakeOff | kJumpSide | kAirborne},
      {{139, -139}, 98, kSp10, kCharge},
      {{140}, 24, kWeapon01, kLHFM},
      {{141}, 24, kSp08, 0},
      {{142}, 40, kSp04, kPower},
      {{143}, 84, kSilent, 0},
      {{145}, 4, kWeapon01, kTakeOff},
      {{147, 148, -153}, 8, kSilent, 0},
      {{149}, 32, kSilent, kTakeOff | kNoBoxes},
      {{150}, 16, kSp09, kTakeOff},
      {{151}, 12, kGuard, kFresh},
      {{152, 198}, 40, kSp22, 0},
      {{153}, 16, kSp23, kTakeOff | kRise},
      {{154}, 21, kSilent, 0},
      {{-154}, 21, kSilent, kPower},
      {{155}, 28, kSilent, kTakeOff},
      {{156}, 32, kSp03, kAirMove},
      {{157}, 36, kSp03, kTakeOff | kNoReaction | kAirborne},
      {{158}, 60, kSp03, kPower},
      {{159}, 20, kSp07, 0},
      {{160, -160}, 57, kSp03, kAirborne},
      {{165}, 16, kSp01, kPower},
      {{168}, 12, kPunch, 0},
      {{169}, 72, kSp03, 0},
      {{170}, 56, kSilent, kTakeOff | kKeep16},
      {{171, 194}, 8, kPunch, 0},
      {{-171}, 8, kPunch, kPower},
      {{172}, 40, kSp14, 0},
      {{173}, 60, kSilent, kAirMove},
      {{174}, 18, kSp15, kLFM},
      {{175}, 4, kSilent, kBounces},
      {{176}, 36, kSp17, 0},
      {{177}, 18, kSp17, 0},
      {{178}, 18, kSp16, 0},
      {{179}, 12, kSp16, 0},
      {{180}, 60, kSp15, 0},
      {{181}, 12, kSp14, 0},
      {{182}, 18, kSp18, 0},
      {{184}, 24, kSp18, kLHFM},
      {{185}, 14, kSp19, 0},
      {{186}, 34, kKick, kLHFM},
      {{187}, 4, kPunch, kPower},
      {{188}, 12, kSp15, kPower | kLFM},
      {{193}, 0, kPunch, 0},
      {{195}, 30, kSp16, 0},
      {{199, 207, 253}, 16, kSp26, 0},
      {{200}, 62, kWeapon06, 0},
      {{201}, 20, kSilent, kPower},
      {{206}, 16, kSp19, kPower},
      {{250}, 24, kSp04, 0},
      {{251}, 47, kWeapon01, kTakeOff},
      {{252}, 17, kPunch, 0},
      {{255}, 24, kSp27, kPower},
      {{256}, 8, kSp08, 0},
      {{-257}, 96, kSilent, kTurn},
  };
  return rows;
}

const StartRow* RowOf(int attackType) {
  static const std::unordered_map<int, const StartRow*> index = [] {
    std::unordered_map<int, const StartRow*> map;
    for (const StartRow& row : StartTable())
      for (int type : row.types) map.emplace(type, &row);
    return map;
  }();
  auto it = index.find(attackType);
  return it == index.end() ? nullptr : it->second;
}

// One draw of the game's generator; a power hit a fifth of the time, or always when `lucky`.
void PowerRoll(Status& s, bool lucky) {
  if (!s.itemEffects[20]) return;
  const bool fifth = boxrules::RandomBelow(5) == 0;
  if (fifth || lucky) {
    s.chargeFlag = 1;
    s.hitFlashTimer = 30;
  }
}

// Air starts of move 156's practice: twenty in a row master it; a start on the ground begins again.
void AirPractice(Status& s) {
  constexpr int kMove = 156;
  constexpr int kCounter = 12;
  if (g_versus || s.side <= 0) return;
  if (size_t(kMove) >= s.masteredMoves.size() || s.masteredMoves[kMove] != 0) return;
  int16_t* counter = boxrules::Point(s, kCounter);
  if (!counter) return;
  if (s.z - s.topographyZ > 0)
    *counter = boxrules::Clamp16(int64_t(*counter) + 1);
  else
    *counter = 0;
  if (*counter >= 20) boxrules::Master(s, kMove);
}

}  // namespace

void fighteractions::FaceStick(Status& s, const Inputconvert* in) {
  if (!in) return;
  if (s.facing == 0 && (in->moveXHeld == 1 || in->moveXPushed == 1))
    s.facing = 1;
  else if (s.facing == 1 && (in->moveXHeld == -1 || in->moveXPushed == -1))
    s.facing = 0;
}

void Human::SetAttackType(int attackType) {
  Status& s = *status;
  // The repeat test looks at the action as it was before this call.
  const bool stillRunning = (s.attackType == attackType || s.attackType == -attackType) && s.count > 2;

  s.chargeFlag = 0;
  s.attackChain = 0;
  if (s.movestate == 1 || s.movestate == 7) s.movestate = 0;

  if (const StartRow* row = RowOf(attackType)) {
    const uint32_t r = row->rules;
    if (r & kPower) PowerRoll(s, boxrules::Lucky(s));
    if (r & kPowerDraw) PowerRoll(s, false);

    int slot = row->slot;
    if (r & kSwing) {
      // A weapon swings quicker than an object; the stone and the chain have their own sounds.
      if (s.heldKind > 10) {
        s.count = 16;
        slot = s.heldKind == 11 ? kWeapon06 : s.heldKind == 15 ? kWeapon12 : kWeapon01;
      } else {
        s.count = 24;
      }
    } else if (row->count != kKept) {
      s.count = row->count;
    }

    if (r & kTakeOff) s.actionStart = 1;
    if (r & kNoReaction) s.hitType = 0;
    if (r & kFaceStick) fighteractions::FaceStick(s, input);
    if (r & kAirborne) s.movestate = (s.movestate == 2 || s.movestate == 6) ? 4 : 3;
    if (r & kJumpSide) s.jumpKind = s.facing > 0 ? 1 : 0;
    if (r & kCombo) {
      s.comboCount += 1;
      if (s.comboCount > 3) s.comboCount = 0;
    }
    if (r & kCharge) {
      s.specialActive = 0;
      s.specialPower = 0.0;
      s.specialFlag = 0;
      s.preserveCount = 0;
    }
    if (r & kNoBoxes) fighteractions::DestroyActionBoxes(*this);
    if (r & kBounces) s.bounceCount = 3;
    if (r & kPull) {
      s.runTimer = 8;
      s.preserveCount = 32;
      s.attackFlag = 1;
    }
    if (r & kRise) s.movestate = 3;
    if (r & kAirMove) s.specialUsed = 1;
    if (r & kKeep16) s.preserveCount = 16;
    if (r & kTurn) s.facing = int16_t(std::abs(s.facing - 1));
    if (r & kAirPractice) AirPractice(s);

    if (slot != kSilent && !((r & kFresh) && stillRunning)) boxrules::PlayAt(slot, s);
  }

  s.attackType = attackType == -1000 ? 0 : int16_t(attackType);
}
