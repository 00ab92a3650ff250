// The two tables of a blow on a person: the power of every attack and hit type the power table lists,
// and every reaction row with each of its conditions, the code, count and sound it gives, and whether a
// target in a kept code keeps it; the blows just outside the rows' conditions flinch a standing target.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../action_fixture.h"
#include "../box_fixture.h"
#include "chara/boxes/hit_sphere.h"
#include "chara/boxes/weapon_status.h"
#include "chara/status.h"

namespace reaction_table_test {

// Effect-sound slots of the hit sounds.
constexpr int kNoSound = -1, kHit1 = 2, kHit2 = 3, kHit3 = 4, kWeapon02 = 7, kHit4 = 27, kHit5 = 44, kHit6 = 56;

// ===== The power table =====

struct PowerCase {
  // A label, the attacker's attackType, hitType and count, and the BlowPower expected from the
  // primes below. Each label gives the entry's formula, where s and t are the swing and throw
  // factors.
  const char* entry;
  int16_t attackType, hitType;
  int32_t count;
  int power;
};

// Worked entries: attack 5 gives 17 × 1.375 × 100 = 2337.5, truncated to 2337. Hit type 13 gives
// 61 × 0.5625 × 1.5 × 100 = 5146.875, shown as 5146. Attack 9 has no entry and gives 0. For attack
// -115, counts 8 and 9 choose different shares of punch and weaponSkill.
TEST(ReactionTable, ThePowerOfEveryBlowTheTableLists) {
  // Stats of distinct primes, a swing factor s of 1.375 and a throw factor t of 0.5625: every product
  // with a factor that is not an integer ends off a whole number, so its truncation shows.
  Status attacker = boxtest::Fighter(100);
  attacker.punch = 11, attacker.kick = 13, attacker.weaponSkill = 17, attacker.throwing = 19;
  attacker.agility = 23, attacker.jump = 29, attacker.guard = 31, attacker.defence = 37;
  attacker.spirit = 41, attacker.spiritMax = 43;
  attacker.hitValue1 = 47, attacker.hitValue2 = 53, attacker.hitValue3 = 58, attacker.hitValue4 = 61;
  attacker.hitValue5 = 67, attacker.hitValue7 = 71, attacker.lastDamage = 73;
  const PowerCase cases[] = {
      {"1: 100 punch", 1, 0, 0, 1100},
      {"2: 100 kick", 2, 0, 0, 1300},
      {"27: 100 kick", 27, 0, 0, 1300},
      {"3: 150 punch", 3, 0, 0, 1650},
      {"4: 150 kick", 4, 0, 0, 1950},
      {"5: weaponSkill s 100", 5, 0, 0, 2337},
      {"h 13: hitValue4 t 1.5 100", 0, 13, 0, 5146},
      {"h 10: hitValue4 t 1.5 100", 0, 10, 0, 5146},
      {"h 20: hitValue4 t 1.5 100", 0, 20, 0, 5146},
      {"7: weaponSkill s 70", 7, 0, 0, 1636},
      {"8: weaponSkill s 70", 8, 0, 0, 1636},
      {"h 14: hitValue4 t 1.2 100", 0, 14, 0, 4117},
      {"h 15: hitValue4 t 1.5 100", 0, 15, 0, 5146},
      {"h 16: hitValue3 t 1.5 100", 0, 16, 0, 4893},
      {"14: 100 punch", 14, 0, 0, 1100},
      {"16: 100 punch", 16, 0, 0, 1100},
      {"15: 100 weaponSkill", 15, 0, 0, 1700},
      {"17: 50 kick + 50 jump", 17, 0, 0, 2100},
      {"h 19: lastDamage t 1.5 100", 0, 19, 0, 6159},
      {"18: weaponSkill s 150", 18, 0, 0, 3506},
      {"24: punch s 80 + weaponSkill s 20", 24, 0, 0, 1677},
      {"25: punch s 120 + weaponSkill s 30", 25, 0, 0, 2516},
      {"28: weaponSkill s 20 + throwing s 80", 28, 0, 0, 2557},
      {"32: 100 punch + 100 agility", 32, 0, 0, 3400},
      {"33: 100 punch + 100 agility", 33, 0, 0, 3400},
      {"34: 100 punch + 100 agility", 34, 0, 0, 3400},
      {"-100: punch s 48 + weaponSkill s 12", -100, 0, 0, 1006},
      {"104: weaponSkill s 70 0.6", 104, 0, 0, 981},
      {"-104: weaponSkill s 70 0.6", -104, 0, 0, 981},
      {"105: (50 kick + 50 jump) 0.6", 105, 0, 0, 1260},
      {"106: 200 defence + 100 jump", 106, 0, 0, 10300},
      {"108: 40 guard", 108, 0, 0, 1240},
      {"-108: 40 guard", -108, 0, 0, 1240},
      {"111: 0", 111, 0, 0, 0},
      {"-115 at count 8: punch s 72 + weaponSkill s 18", -115, 0, 8, 1509},
      {"-115 at count 9: punch s 48 + weaponSkill s 12", -115, 0, 9, 1006},
      {"117: 200 defence + 50 jump", 117, 0, 0, 8850},
      {"h 41: (hitValue3 + hitValue4) t 1.8 50", 0, 41, 0, 6024},
      {"133: weaponSkill s 80", 133, 0, 0, 1870},
      {"138: (50 punch + 50 kick) 1.5", 138, 0, 0, 1800},
      {"139: 50 punch + 25 spirit + 25 spiritMax", 139, 0, 0, 2650},
      {"-139: (40 punch + 10 weaponSkill + 25 spirit + 25 spiritMax) t 1.5", -139, 0, 0, 2286},
      {"h 34: hitValue4 t 1.5 100", 0, 34, 0, 5146},
      {"154: 250 punch", 154, 0, 0, 2750},
      {"-154: punch s 200 + weaponSkill s 50", -154, 0, 0, 4193},
      {"155: 100 kick", 155, 0, 0, 1300},
      {"h 43: (100 hitValue4 + 50 hitValue1) t", 0, 43, 0, 4753},
      {"h 45: 50 (hitValue4 + hitValue5 + hitValue7) t", 0, 45, 0, 5596},
      {"172: weaponSkill s 120", 172, 0, 0, 2805},
      {"173: 75 punch + 75 defence", 173, 0, 0, 3600},
      {"174: 85 punch + 65 kick", 174, 0, 0, 1780},
      {"175: 100 punch + 50 jump", 175, 0, 0, 2550},
      {"h 36: (75 hitValue2 + 75 hitValue4) t", 0, 36, 0, 4809},
      {"181: 120 punch + 30 weaponSkill", 181, 0, 0, 1830},
      {"h 38: (30 hitValue1 + 120 hitValue4) t", 0, 38, 0, 4910},
      {"187: 140 weaponSkill t", 187, 0, 0, 1338},
      {"188: (120 weaponSkill + 40 defence) t", 188, 0, 0, 1980},
      {"195: 150 kick", 195, 0, 0, 1950},
      {"h 54: (168 hitValue4 + 42 hitValue1) t", 0, 54, 0, 6874},
      {"200: 120 kick", 200, 0, 0, 1560},
      {"206: weaponSkill s 150", 206, 0, 0, 3506},
      {"h 84: hitValue4 t 220", 0, 84, 0, 7548},
      {"no entry", 9, 0, 0, 0},
      // The first entry that matches gives the power.
      {"5 before h 13", 5, 13, 0, 2337},
      {"h 13 before 7", 7, 13, 0, 5146},
      {"h 19 before 18", 18, 19, 0, 6159},
  };
  // The last three cases set both an attack and a hit type that each have an entry. Attack 5 wins
  // over hit 13, but hit 13 wins over attack 7 and hit 19 over attack 18, following the order of
  // the table.
  for (const PowerCase& c : cases) {
    attacker.attackType = c.attackType;
    attacker.hitType = c.hitType;
    attacker.count = c.count;
    // A fresh box for every case; the weapon's heldPower and thrownPower are set to s and t after
    // construction and before BlowPower reads them.
    HitSphere box(&attacker);
    box.weapon->heldPower = 1.375;
    box.weapon->thrownPower = 0.5625;
    EXPECT_EQ(box.BlowPower(), c.power) << c.entry;
  }
}

// ===== The reaction rows =====

// A blow on a person: the attacker's fields the rows read, and the target's state before it. The
// attacker has the stats punch 11, throwing 19, agility 23 and jump 29 (charge threshold C of 139:
// 1.1 x 11 + 0.4 x 50 + 0.2 x 50 = 42.1; of -139: 0.9 x 11 + 30 = 39.9); the target stands with a
// balance of 100, spirit and spiritMax 100, count 5.
struct Blow {
  // The defaults describe a plain blow by a standing fighter (kind 1) with attack and hit type 0,
  // on a standing target with balance 100 and no itemEffect21. Conditions override fields through
  // designated initialisers, which must name them in this declaration order.
  int16_t attackType = 0, hitType = 0;
  int32_t count = 0;
  int16_t kind = 1, movestate = 0, throwState = 0, heldKind = 0;
  uint8_t objectHit = 0, throwHit = 0, boxFlagC = 0, boxFlagD = 0, itemEffect38 = 0, chargeFlag = 0;
  double specialPower = 0;
  int16_t targetHitType = 0;
  int32_t balance = 100;
  uint8_t targetItemEffect21 = 0;
};

// One way into a row: a label, the blow, and the effect-sound slot it must play.
struct Condition {
  const char* what;
  Blow blow;
  int sound;
};

// Marks a row whose code and count must stay as the target had them; no row expects -100 for
// either.
constexpr int kUnchanged = -100;

// Every condition of a row must give the same code, count and credit. When more is set, it runs
// extra checks on both records after each strike.
struct Row {
  const char* row;
  int hitType;    // the target's code after the blow (kUnchanged: the one it had)
  int32_t count;  // the target's count after it (kUnchanged: 5, as before)
  bool credits;   // the target's last attacker is the attacker (an object's: the one that threw it)
  int keptGives;  // the code a target in code 16 ends with (0: not tried)
  std::vector<Condition> conditions;
  std::function<void(const Status& attacker, const Status& target)> more;
};

class ReactionRows : public actiontest::ActionTest {
 protected:
  ReactionRows() { g_learnWindow = 0; }

  // Strikes the target with the blow; the target starts in the blow's `targetHitType`, or in `kept`.
  void Strike(const Blow& b, int16_t kept = 0) {
    // Both records are rebuilt on every strike, so a second strike with a kept code starts from
    // the same state as the first apart from the target's code.
    attacker = boxtest::Fighter(100, 300, 0, 1);
    attacker.punch = 11, attacker.throwing = 19, attacker.agility = 23, attacker.jump = 29;
    attacker.attackType = b.attackType;
    attacker.hitType = b.hitType;
    attacker.count = b.count;
    attacker.kind = b.kind;
    attacker.movestate = b.movestate;
    attacker.throwState = b.throwState;
    attacker.heldKind = b.heldKind;
    attacker.objectHit = b.objectHit;
    attacker.throwHit() = b.throwHit;
    attacker.boxFlagC() = b.boxFlagC;
    attacker.boxFlagD() = b.boxFlagD;
    attacker.itemEffect38() = b.itemEffect38;
    attacker.chargeFlag = b.chargeFlag;
    attacker.specialPower = b.specialPower;
    // Any non-fighter attacker is held by the thrower, which is the record the loop below expects
    // to be credited.
    if (b.kind != 1) attacker.holdStatus = &thrower;
    target = boxtest::Fighter(70, 300, 1, -1);
    // A non-zero kept code replaces the blow's own starting code.
    target.hitType = kept ? kept : b.targetHitType;
    // The blow's balance goes into the target's recoveryPool, which rows 1, 17, 18 and 19 check
    // after the strike.
    target.recoveryPool = b.balance;
    target.itemEffect21() = b.targetItemEffect21;
    // Count 5 is what the kUnchanged rows expect, and moves of 3 let row 14 show them zeroed.
    target.count = 5;
    target.moveX = target.moveY = target.moveZ = 3;
    // Drains the slots played during setup, so the loop's TakeSlots sees only the sounds of this
    // blow.
    TakeSlots();
    HitSphere box(&attacker);
    box.HitReaction(&target);
  }

  // Kept as members so the loop can read both records after Strike returns.
  Status attacker, target;
  Status thrower = boxtest::Fighter(0);
};

TEST_F(ReactionRows, EveryRowWithEachOfItsConditions) {
  // Returns a copy of the blow with its movestate set; row 17's labels call 2 walking and 4
  // running.
  const auto moves = [](int16_t movestate, Blow b = {}) {
    b.movestate = movestate;
    return b;
  };
  // Rows 6 and 7: the target faces the attacker's way and carries its stats.
  const auto thrownAlongTheAttacker = [](const Status& a, const Status& t) {
    // Unlike row 5, these rows leave the target at facing 0 and also copy punch 11 into hitValue1.
    EXPECT_EQ(t.facing, 0);
    EXPECT_EQ(t.knockSide, 0);
    EXPECT_EQ(t.throwState, 3);
    EXPECT_EQ(t.hitValue1, 11);
    EXPECT_EQ(t.hitValue4, 19);
    EXPECT_EQ(t.hitValue5, 23);
    EXPECT_EQ(t.hitValue6, 29);
    EXPECT_EQ(t.holdStatus, &a);
  };
  // Rows labelled 17 and 19 are split by the target's balance and charge. A walking blow flinches
  // a target at balance 100 to code 4 with count 10, but at balance 1 it knocks the target down to
  // code 2. chargeFlag turns row 16's code 2 into 24, and turns row 19's knock flying at an empty
  // balance, code 22, into 24 as well. A stunning blow on a target already in code 3 falls through
  // to the plain flinch of row 19.
  const std::vector<Row> rows = {
      {"1: a stunning blow staggers a standing target",
       3, 79, true, 0,
       {{"itemEffect38", {.itemEffect38 = 1}, kHit2},
        {"boxFlagD", {.boxFlagD = 1}, kHit2},
        {"swung weapon", {.heldKind = 2, .itemEffect38 = 1}, kWeapon02},
        {"attack 118", {.attackType = 118, .itemEffect38 = 1}, kWeapon02},
        {"attack 134", {.attackType = 134, .itemEffect38 = 1}, kHit4},
        {"attack 146", {.attackType = 146, .itemEffect38 = 1}, kHit4},
        {"a shot ball", {.kind = 16, .itemEffect38 = 1}, kHit6},
        {"a bomb", {.kind = 17, .itemEffect38 = 1}, kHit6}},
       [](const Status&, const Status& t) {
         EXPECT_EQ(t.reactionTimer, 79);  // (320 - (100 + 100 / 4)) / 5 + 40
         EXPECT_EQ(t.runTimer, 4);
         EXPECT_EQ(t.recoveryPool, 0);
       }},
      {"1: a stunning blow knocks flying",
       22, 79, true, 0,
       {{"a target with itemEffect21", {.itemEffect38 = 1, .targetItemEffect21 = 1}, kHit3},
        {"a target without balance", {.boxFlagD = 1, .balance = 0}, kHit3},
        {"a target not standing", {.itemEffect38 = 1, .targetHitType = 5}, kHit3}},
       nullptr},
      {"2", 22, 0, true, 16,
       {{"hit type 62", {.hitType = 62}, kHit3},
        {"100 at count 2", {.attackType = 100, .count = 2}, kHit3},
        {"101 at count 2", {.attackType = 101, .count = 2}, kHit3},
        {"102 at count 2", {.attackType = 102, .count = 2}, kHit3},
        {"134 at count 2", {.attackType = 134, .count = 2}, kHit4},
        {"115 at count 8", {.attackType = 115, .count = 8}, kHit3},
        {"116 at count 8", {.attackType = 116, .count = 8}, kHit3},
        {"132", {.attackType = 132}, kHit3},
        {"141", {.attackType = 141}, kHit3},
        {"hit type 77", {.hitType = 77}, kHit3},
        {"256", {.attackType = 256}, kHit4}},
       nullptr},
      {"3", 23, 0, true, 23,
       {{"an exploding object", {.objectHit = 1}, kHit6},
        {"boxFlagC", {.boxFlagC = 1}, kHit6},
        {"31", {.attackType = 31}, kHit3},
        {"-31", {.attackType = -31}, kHit3},
        {"126", {.attackType = 126}, kHit3},
        {"127", {.attackType = 127}, kHit3},
        {"-127", {.attackType = -127}, kHit3},
        {"136", {.attackType = 136}, kHit3},
        {"-136", {.attackType = -136}, kHit3},
        {"139 charged to C + 0.1", {.attackType = 139, .specialPower = 42.25}, kHit5},
        {"-139 charged to C + 0.1", {.attackType = -139, .specialPower = 40.05}, kHit5},
        {"142", {.attackType = 142}, kHit3},
        {"177", {.attackType = 177}, kHit3},
        {"178", {.attackType = 178}, kHit3},
        {"180", {.attackType = 180}, kHit3},
        {"182", {.attackType = 182}, kHit3},
        {"198", {.attackType = 198}, kHit3},
        {"hit type 53", {.hitType = 53}, kHit3},
        {"hit type 58", {.hitType = 58}, kHit3}},
       [](const Status& a, const Status&) {
         // Only attack 139 marks specialPoint[7]; -139 in the same row leaves it at 0.
         EXPECT_EQ(a.specialPoint[7], a.attackType == 139 ? 1 : 0) << "blows of 139 count toward move 151";
       }},
      {"4", 35, 0, true, 35,
       {{"130", {.attackType = 130}, kHit3},
        {"-130", {.attackType = -130}, kHit3},
        {"165", {.attackType = 165}, kHit3},
        {"186", {.attackType = 186}, kHit3},
        {"200 at count 30", {.attackType = 200, .count = 30}, kHit3}},
       nullptr},
      {"5", 36, 0, true, 36,
       {{"179", moves(3, {.attackType = 179}), kHit3}},
       [](const Status& a, const Status& t) {
         // Row 5 turns the target to facing 1 and copies throwing, agility and jump into hitValue4
         // to 6, but leaves hitValue1 at 0, where rows 6 and 7 copy punch.
         EXPECT_EQ(t.facing, 1) << "away from the attacker's facing 0";
         EXPECT_EQ(t.knockSide, 1);
         EXPECT_EQ(t.throwState, 3);
         EXPECT_EQ(t.hitValue4, 19);
         EXPECT_EQ(t.hitValue5, 23);
         EXPECT_EQ(t.hitValue6, 29);
         EXPECT_EQ(t.hitValue1, 0);
         EXPECT_EQ(t.holdStatus, &a);
       }},
      {"6", 38, 0, true, 38, {{"185", moves(3, {.attackType = 185}), kHit3}}, thrownAlongTheAttacker},
      {"7", 43, 0, true, 43, {{"168", moves(3, {.attackType = 168}), kHit3}}, thrownAlongTheAttacker},
      {"8", 37, 0, true, 37,
       {{"an exploding thrown object", {.objectHit = 1, .throwHit = 1}, kHit6},
        {"129", {.attackType = 129}, kHit3},
        {"hit type 55", {.hitType = 55}, kHit3}},
       nullptr},
      {"9", 48, 0, true, 48,
       {{"140", {.attackType = 140}, kHit3},
        {"hit type 42", {.hitType = 42}, kHit3},
        {"hit type 52", {.hitType = 52}, kHit3}},
       nullptr},
      {"10", 2, 0, true, 16,
       {{"19", {.attackType = 19}, kHit3},
        {"107", {.attackType = 107}, kHit3},
        {"119", {.attackType = 119}, kHit3},
        {"123", {.attackType = 123}, kNoSound},
        {"128", {.attackType = 128}, kHit4},
        {"131", {.attackType = 131}, kHit3},
        {"147", {.attackType = 147}, kHit3},
        {"148", {.attackType = 148}, kHit3},
        {"150", {.attackType = 150}, kHit3},
        {"156", {.attackType = 156}, kHit3},
        {"157", {.attackType = 157}, kHit3},
        {"158", {.attackType = 158}, kHit3},
        {"159", {.attackType = 159}, kHit3},
        {"160", {.attackType = 160}, kHit3},
        {"-160", {.attackType = -160}, kHit3},
        {"169", {.attackType = 169}, kHit3},
        {"170", {.attackType = 170}, kHit3},
        {"201", {.attackType = 201}, kHit3},
        {"111 at count 24", {.attackType = 111, .count = 24}, kHit3},
        {"118 at count 16", {.attackType = 118, .count = 16}, kWeapon02},
        {"hit type 44", {.hitType = 44}, kHit3},
        {"hit type 49", {.hitType = 49}, kHit3},
        {"hit type 74", {.hitType = 74}, kHit3},
        {"hit type 83", {.hitType = 83}, kHit3},
        {"an object in hit type 23", {.hitType = 23, .kind = 5}, kHit3}},
       nullptr},
      {"11", 24, 0, true, 24,
       {{"an object in hit type 24", {.hitType = 24, .kind = 5}, kHit3},
        {"an object in hit type 27", {.hitType = 27, .kind = 5}, kHit3},
        {"an object in hit type 28", {.hitType = 28, .kind = 5}, kHit3},
        {"an object in hit type 29", {.hitType = 29, .kind = 5}, kHit3},
        {"hit type 39", {.hitType = 39}, kHit3},
        {"hit type 46", {.hitType = 46}, kHit3},
        {"hit type 47", {.hitType = 47}, kHit3},
        {"hit type 50", {.hitType = 50}, kHit3},
        {"hit type 51", {.hitType = 51}, kHit3},
        {"hit type 59", {.hitType = 59}, kHit3},
        {"hit type 60", {.hitType = 60}, kHit3},
        {"hit type 66", {.hitType = 66}, kHit3},
        {"hit type 70", {.hitType = 70}, kHit3},
        {"hit type 72", {.hitType = 72}, kHit3},
        {"hit type 73", {.hitType = 73}, kHit3},
        {"hit type 79", {.hitType = 79}, kHit3},
        {"hit type 80", {.hitType = 80}, kHit3},
        {"hit type 81", {.hitType = 81}, kHit3},
        {"hit type 82", {.hitType = 82}, kHit3},
        {"109", {.attackType = 109}, kHit3},
        {"114", {.attackType = 114}, kHit3},
        {"-114", {.attackType = -114}, kHit3},
        {"120", {.attackType = 120}, kHit3},
        {"125", {.attackType = 125}, kHit3},
        {"149", {.attackType = 149}, kHit3},
        {"184", {.attackType = 184}, kHit3},
        {"255", {.attackType = 255}, kHit3},
        {"a box of 167", {.attackType = 167}, kHit3}},
       nullptr},
      {"12", 63, 0, true, 63, {{"152", {.attackType = 152}, kHit3}}, nullptr},
      {"13", 1, 8, true, 16, {{"an object in hit type 26", {.hitType = 26, .kind = 5}, kHit1}}, nullptr},
      {"14", 77, 40, false, 16,
       {{"171 at count 27", {.attackType = 171, .count = 27}, kHit1},
        {"171 at count 16", {.attackType = 171, .count = 16}, kHit1},
        {"-171 at count 27", {.attackType = -171, .count = 27}, kHit1}},
       [](const Status&, const Status& t) {
         // Row 14 stops the target: each move, set to 3 before the strike, ends at 0.
         EXPECT_EQ(t.moveX, 0);
         EXPECT_EQ(t.moveY, 0);
         EXPECT_EQ(t.moveZ, 0);
       }},
      {"15", 39, 8, true, 16,
       {{"171 at count 17", {.attackType = 171, .count = 17}, kHit3},
        {"171 at count 26", {.attackType = 171, .count = 26}, kHit3},
        {"-171 at count 20", {.attackType = -171, .count = 20}, kHit3}},
       nullptr},
      {"16", 2, 0, true, 16,
       {{"hit type 13", {.hitType = 13}, kHit3},
        {"hit type 10", {.hitType = 10}, kHit3},
        {"hit type 20", {.hitType = 20}, kHit3},
        {"hit type 34", {.hitType = 34}, kHit3},
        {"hit type 45", {.hitType = 45}, kHit3},
        {"hit type 68", {.hitType = 68}, kHit3},
        {"118", {.attackType = 118, .hitType = 13, .count = 20}, kWeapon02},
        {"134", {.attackType = 134, .hitType = 13, .count = 3}, kHit4},
        {"139", {.attackType = 139, .hitType = 13}, kHit5},
        {"-139", {.attackType = -139, .hitType = 13}, kHit5}},
       nullptr},
      {"16, charged", 24, 0, true, 16, {{"hit type 13", {.hitType = 13, .chargeFlag = 1}, kHit3}}, nullptr},
      {"17: a moving blow flinches", 4, 10, true, 0,
       {{"walking", moves(2), kHit1},
        {"running", moves(4), kHit1},
        {"thrown running", {.throwState = 4}, kHit1},
        {"hit type 14", {.hitType = 14}, kHit1},
        {"hit type 15", {.hitType = 15}, kHit1},
        {"hit type 16", {.hitType = 16}, kHit1},
        {"an object in hit type 13", {.hitType = 13, .kind = 5}, kHit1},
        {"an object in hit type 10", {.hitType = 10, .kind = 5}, kHit1},
        {"an object in hit type 20", {.hitType = 20, .kind = 5}, kHit1},
        {"an object in hit type 90", {.hitType = 90, .kind = 5}, kHit1},
        {"running 146", moves(4, {.attackType = 146}), kHit4},
        {"106", {.attackType = 106}, kHit1},
        {"117", {.attackType = 117}, kHit1},
        {"154", {.attackType = 154}, kHit1},
        {"swung weapon", moves(2, {.heldKind = 2}), kWeapon02},
        {"118", moves(2, {.attackType = 118, .count = 20}), kWeapon02},
        {"134", moves(2, {.attackType = 134, .count = 3}), kHit4}},
       [](const Status& a, const Status& t) {
         // In this row, only the running 146 is checked, and it drains recoveryPool from 100 to 0.
         if (a.attackType == 146) {
           EXPECT_EQ(t.recoveryPool, 0);
         }
       }},
      {"17: a moving blow through the balance knocks down", 2, 0, true, 0,
       {{"walking", moves(2, {.balance = 1}), kHit3},
        {"118", moves(2, {.attackType = 118, .count = 20, .balance = 1}), kWeapon02},
        {"134", moves(2, {.attackType = 134, .count = 3, .balance = 1}), kHit4},
        {"139 charged to C - 0.1", moves(2, {.attackType = 139, .specialPower = 42.05}), kHit5},
        {"running 146", moves(4, {.attackType = 146, .balance = 1}), kHit4},
        {"a shot ball", {.hitType = 90, .kind = 16, .balance = 1}, kHit6}},
       nullptr},
      {"18: a target already down only sounds", kUnchanged, kUnchanged, false, 0,
       {{"in 2", {.targetHitType = 2}, kHit2},
        {"in 15", {.targetHitType = 15}, kHit2},
        {"in 16", {.targetHitType = 16}, kHit2},
        {"in 22", {.targetHitType = 22}, kHit2},
        {"in 23", {.targetHitType = 23}, kHit2},
        {"in 24", {.targetHitType = 24}, kHit2},
        {"in 28", {.targetHitType = 28}, kHit2},
        {"in 29", {.targetHitType = 29}, kHit2},
        {"in 30", {.targetHitType = 30}, kHit2},
        {"in 31", {.targetHitType = 31}, kHit2},
        {"swung weapon", {.heldKind = 2, .targetHitType = 22}, kWeapon02},
        {"118", {.attackType = 118, .count = 20, .targetHitType = 22}, kWeapon02},
        {"134", {.attackType = 134, .count = 3, .targetHitType = 22}, kHit4},
        {"a shot ball", {.kind = 16, .targetHitType = 22}, kHit6},
        {"a bomb", {.kind = 17, .targetHitType = 22}, kHit6}},
       [](const Status&, const Status& t) { EXPECT_EQ(t.recoveryPool, 100); }},
      {"19: a standing blow flinches, also the blows just outside the rows above", 1, 8, false, 0,
       {{"a plain blow", {}, kHit1},
        {"swung weapon", {.heldKind = 2}, kWeapon02},
        {"118 at count 17", {.attackType = 118, .count = 17}, kWeapon02},
        {"134 at count 3", {.attackType = 134, .count = 3}, kHit4},
        {"a stunning blow on a staggered target", {.itemEffect38 = 1, .targetHitType = 3}, kHit1},
        {"100 at count 3", {.attackType = 100, .count = 3}, kHit1},
        {"101 at count 3", {.attackType = 101, .count = 3}, kHit1},
        {"102 at count 3", {.attackType = 102, .count = 3}, kHit1},
        {"115 at count 9", {.attackType = 115, .count = 9}, kHit1},
        {"116 at count 9", {.attackType = 116, .count = 9}, kHit1},
        {"139 below C - 0.1", {.attackType = 139, .specialPower = 41.95}, kHit1},
        {"200 at count 31", {.attackType = 200, .count = 31}, kHit1},
        {"111 at count 25", {.attackType = 111, .count = 25}, kHit1},
        {"a person in hit type 23", {.hitType = 23}, kHit1},
        {"a person in hit type 24", {.hitType = 24}, kHit1},
        {"a person in hit type 26", {.hitType = 26}, kHit1},
        {"an object in hit type 41", {.hitType = 41, .kind = 5}, kHit1}},
       nullptr},
      {"19: a standing blow through the balance staggers", 3, 40, true, 0,
       {{"a plain blow", {.balance = 1}, kHit2},
        {"swung weapon", {.heldKind = 2, .balance = 1}, kWeapon02},
        {"118", {.attackType = 118, .count = 20, .balance = 1}, kWeapon02},
        {"134", {.attackType = 134, .count = 3, .balance = 1}, kHit4},
        {"146 on a full balance", {.attackType = 146}, kHit4},
        {"a shot ball", {.kind = 16, .balance = 1}, kHit6}},
       [](const Status& a, const Status& t) {
         // The stagger's timer matches its count of 40, with runTimer 4 as in row 1's stagger; a
         // blow of 146 drains even a full balance of 100 to 0.
         EXPECT_EQ(t.reactionTimer, 40);
         EXPECT_EQ(t.runTimer, 4);
         if (a.attackType == 146) {
           EXPECT_EQ(t.recoveryPool, 0);
         }
       }},
      {"19: a standing blow on an empty balance, or charged to C - 0.1, knocks flying", 22, 0, true, 0,
       {{"a plain blow", {.balance = 0}, kHit3},
        {"118", {.attackType = 118, .count = 20, .balance = 0}, kWeapon02},
        {"134", {.attackType = 134, .count = 3, .balance = 0}, kHit4},
        {"139 charged to C - 0.1", {.attackType = 139, .specialPower = 42.05}, kHit5},
        {"-139 charged to C - 0.1", {.attackType = -139, .specialPower = 39.85}, kHit5},
        {"146", {.attackType = 146, .balance = 0}, kHit4},
        {"a shot ball", {.kind = 16, .balance = 0}, kHit6}},
       nullptr},
      {"19: a charged blow on an empty balance", 24, 0, true, 0,
       {{"a plain blow", {.chargeFlag = 1, .balance = 0}, kHit3}},
       nullptr},
  };
  // Each condition is struck once with its own starting code and, for rows with keptGives, again
  // on a target already in code 16.
  for (const Row& row : rows) {
    for (const Condition& c : row.conditions) {
      // Labels any failure with its row and condition.
      SCOPED_TRACE(std::string("row ") + row.row + ", " + c.what);
      Strike(c.blow);
      // kUnchanged rows compare against the code the blow started the target in; for example, a
      // target in 22 stays in 22.
      EXPECT_EQ(target.hitType, row.hitType == kUnchanged ? c.blow.targetHitType : row.hitType);
      EXPECT_EQ(target.count, row.count == kUnchanged ? 5 : row.count);
      // Each blow plays exactly one slot, except row 10's attack 123, which plays none.
      EXPECT_EQ(TakeSlots(), c.sound == kNoSound ? std::vector<int>{} : std::vector<int>{c.sound});
      // A fighter attacker is credited itself; any other kind credits the thrower that Strike set
      // as its holder.
      const Status* credited = attacker.kind == 1 ? &attacker : &thrower;
      EXPECT_EQ(target.lastAttacker, row.credits ? credited : nullptr);
      if (row.more) row.more(attacker, target);
      // Rows 2, 10 and 13 to 16 leave a target in code 16 at 16, while rows 3 to 9, 11 and 12
      // replace 16 with their own code; row 3, for example, gives 23.
      if (row.keptGives) {
        Strike(c.blow, 16);
        EXPECT_EQ(target.hitType, row.keptGives) << "on a target in code 16";
      }
    }
  }
}

}  // namespace reaction_table_test
