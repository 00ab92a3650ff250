// What a blow does to its target: guards, the balance that staggers or fells, warps, moves learnt by
// repetition, and objects sent flying.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "../box_fixture.h"
#include "chara/boxes/hit_sphere.h"
#include "chara/boxes/hold_sphere.h"
#include "chara/status.h"
#include "stage/slot_sound.h"

namespace {

// Each test starts from an attacker at x 100 facing 0 on side 1 and a target at x 70 facing 1 on
// side -1, so the target stands in front of the attacker's blow.
class Reaction : public boxtest::Settings {
 protected:
  Status attacker = boxtest::Fighter(100, 300, 0, 1);
  Status target = boxtest::Fighter(70, 300, 1, -1);

  // Builds a fresh box on the attacker for every call, so repeated calls count as separate blows
  // instead of being refused by one box's hit-once rule; the box ends when the call returns.
  void React() {
    HitSphere box(&attacker);
    box.HitReaction(&target);
  }
  // The balance cost of a blow of power p on the target.
  int Cost(double p) const { return int(std::pow(p, 0.6) / std::pow(target.defence + 1.0, 0.2) * 0.5); }
};

// The target is itself in attack 10 with knockSide 1 when attack 120 meets it, so it guards: its
// attack becomes 11 only when the attacker runs (movestate 2), its count is set to 10 and hitType
// stays 0.
TEST_F(Reaction, AGuardFacingTheBlowTurnsWithTheAttackersMovement) {
  // Slots 3 and 4 are watched so the last check can show that neither plays for a guarded blow in
  // either loop.
  stagetest::SlotSound hit2(3), hit3(4);
  for (int16_t movestate : {0, 2}) {
    target = boxtest::Fighter(70, 300, 1, -1);
    target.attackType = 10;
    target.knockSide = 1;
    attacker.movestate = movestate;
    attacker.cleanHit = 1;
    attacker.attackType = 120;
    attacker.specialPoint[4] = 5;
    React();
    EXPECT_EQ(target.attackType, movestate == 2 ? 11 : 10);
    EXPECT_EQ(target.count, 10);
    EXPECT_EQ(target.hitType, 0);
    EXPECT_EQ(attacker.cleanHit, 0);
    EXPECT_EQ(attacker.specialPoint[4], 0) << "a guarded blow restarts the count";
  }
  EXPECT_EQ(hit2.Playing() + hit3.Playing(), 0);
}

// A pool of 1 is emptied by any cost of at least 1, which sends a standing target into hitType 3
// for 40 frames; hitReactionValue records the cost of a power of 100.
TEST_F(Reaction, AStandingBlowThatEmptiesTheBalanceStaggers) {
  attacker.attackType = 1;
  target.recoveryPool = 1;
  React();
  EXPECT_EQ(target.hitType, 3);
  EXPECT_EQ(target.count, 40);
  EXPECT_EQ(target.reactionTimer, 40);
  EXPECT_EQ(target.runTimer, 4);
  EXPECT_EQ(target.hitReactionValue, Cost(100));
}

// hitType 22 is treated as down: the blow plays slot 3 but leaves hitType, count and the pool of
// 100 untouched.
TEST_F(Reaction, ABlowOnADownedTargetOnlySounds) {
  stagetest::SlotSound hit2(3);
  attacker.attackType = 1;
  target.hitType = 22;
  target.count = 5;
  React();
  EXPECT_EQ(target.hitType, 22);
  EXPECT_EQ(target.count, 5);
  EXPECT_EQ(target.recoveryPool, 100);
  EXPECT_EQ(hit2.Playing(), 1);
}

// Powers traced with 100 * punch + 100: punch 134 gives 13500, doubled to 27000 when running;
// punch 30 gives 3100, or 6200 running; punch 60 gives 6100. The light running blow fells (hitType
// 2) only through the pool of 50, and then without the flag; with a full pool of 100 it gives
// hitType 4.
TEST_F(Reaction, TheKnockdownFlagNeedsAHeavyBlow) {
  struct Case {
    const char* what;
    int16_t punch, movestate, hitType;
    int32_t balance;
    int expectedHitType;
    bool flag;
  };
  // Moving blows (running: power x 2) fell at L >= 150 for the flag; standing blows on an empty
  // balance at L >= 80.
  const Case cases[] = {
      {"a heavy running blow", 134, 2, 0, 100, 2, true},
      {"a light running blow through a low balance", 30, 2, 0, 50, 2, false},
      {"a light running blow", 30, 2, 0, 100, 4, false},
      {"a standing blow on an empty balance", 60, 0, 0, 0, 22, true},
      {"a light one on an empty balance", 30, 0, 0, 0, 22, false},
  };
  for (const Case& c : cases) {
    target = boxtest::Fighter(70, 300, 1, -1);
    target.recoveryPool = c.balance;
    attacker.attackType = 1;
    attacker.punch = c.punch;
    attacker.movestate = c.movestate;
    React();
    // Mirrors the power formula only to print the cost beside a failing case; the checks compare
    // the fixed expectations of the table.
    const int power = 100 * c.punch + 100;
    const int cost = Cost(c.movestate == 2 ? power * 2 : power);
    EXPECT_EQ(target.hitType, c.expectedHitType) << c.what;
    EXPECT_EQ(target.knockDownFlag, c.flag ? 1 : 0) << c.what << " cost " << cost;
  }
}

// Punch -200 gives a power of -19900 and defence -30 makes defence + 1 equal -29; the cost must
// still come out 0 and the target takes hitType 1.
TEST_F(Reaction, ABalanceCostOfStatsBelowZeroIsDefined) {
  attacker.attackType = 1;
  attacker.punch = -200;  // a power below zero
  target.defence = -30;
  React();
  EXPECT_EQ(target.hitReactionValue, 0);
  EXPECT_EQ(target.hitType, 1);
}

// Attack 146 empties the pool in each of the three cases; the reaction depends on state: a
// standing target gives 3, one in hitType 5 gives 22, and an attacker in movestate 4 gives 4.
TEST_F(Reaction, Attack146BreaksTheBalance) {
  attacker.attackType = 146;
  React();
  EXPECT_EQ(target.hitType, 3);
  EXPECT_EQ(target.recoveryPool, 0);

  target = boxtest::Fighter(70, 300, 1, -1);
  target.hitType = 5;  // not standing
  React();
  EXPECT_EQ(target.hitType, 22);
  EXPECT_EQ(target.recoveryPool, 0);

  target = boxtest::Fighter(70, 300, 1, -1);
  attacker.movestate = 4;
  React();
  EXPECT_EQ(target.hitType, 4);
  EXPECT_EQ(target.recoveryPool, 0);
}

// The target is not reset between the two blows, so the second still meets hitType 15: kept under
// row 107, replaced by 63 under row 152.
TEST_F(Reaction, KeptCodesStayUnderRowsMarkedSo) {
  target.hitType = 15;
  attacker.attackType = 107;  // a knock-down row
  React();
  EXPECT_EQ(target.hitType, 15);
  attacker.attackType = 152;  // a row without the mark
  React();
  EXPECT_EQ(target.hitType, 63);
}

// Builds a trap chara of kind 0 whose backType picks the warp and whose backParams carry the point
// list the warp reads.
struct Warp {
  Status trap;
  explicit Warp(int16_t type, std::vector<int16_t> points) {
    trap.kind = 0;
    trap.backType = type;
    trap.backParams = std::move(points);
  }
};

// With outsideLeft 2 the column 12 becomes x (12 - 2) * 16 = 160, and row 20 on a 30-row map
// becomes y 406 - (30 - 20 - 1) * 4 = 370; the warp makes exactly one draw, plays slot 68 and
// turns takeType 5 into 2.
TEST_F(Reaction, AWarpTrapPlacesItsTargetAndDrawsOnce) {
  stagetest::SlotSound launcher(68);
  Warp warp(3, {1, 12, 20, 3, 0, 40, 5, 0});
  target.outsideLeft = 2;
  target.mapRows = 30;
  target.takeType = 5;
  const uint32_t seed = 77;
  SeedRandom(seed);
  HitSphere box(&warp.trap);
  box.HitReaction(&target);
  EXPECT_TRUE(boxtest::DrawnSince(seed, 1));
  EXPECT_EQ(target.hitType, 70);
  EXPECT_EQ(target.count, 32);
  EXPECT_EQ(target.knockSide, 1);
  EXPECT_EQ(target.x, (12 - 2) * 16);
  EXPECT_EQ(target.y, 406 - (30 - 20 - 1) * 4);
  EXPECT_EQ(target.z, 6);
  EXPECT_EQ(target.screenX, 304);
  EXPECT_EQ(target.takeType, 2);
  EXPECT_EQ(launcher.Playing(), 1);
}

// Searches for a seed whose first 2-way draw equals the wanted value, then replays it: draw 1
// picks the point at column 12 (x 192), draw 0 the one at column 40 (x 640).
TEST_F(Reaction, ARandomWarpChoosesItsPointByTheDraw) {
  for (int wanted : {0, 1}) {
    uint32_t seed = 1;
    while (boxtest::Draws(seed, 1, 2)[0] != wanted) ++seed;
    Warp warp(4, {1, 12, 20, 3, 0, 40, 5, 0});
    target = boxtest::Fighter(70, 300, 1, -1);
    target.mapRows = 30;
    SeedRandom(seed);
    HitSphere box(&warp.trap);
    box.HitReaction(&target);
    EXPECT_EQ(target.hitType, 72);
    EXPECT_EQ(target.count, 60);
    EXPECT_EQ(target.x, wanted == 1 ? 12 * 16 : 40 * 16) << wanted;
  }
}

// Type 3 with three values and type 4 with seven are too short: no draw is made, x stays 70 and
// hitType stays 0, while the four-value list of the next test is enough for type 3.
TEST_F(Reaction, AWarpWithoutItsPointsSendsNobody) {
  for (auto [type, points] : {std::pair<int16_t, std::vector<int16_t>>{3, {1, 12, 20}},
                              std::pair<int16_t, std::vector<int16_t>>{4, {1, 12, 20, 3, 0, 40, 5}}}) {
    Warp warp(type, points);
    target = boxtest::Fighter(70, 300, 1, -1);
    const uint32_t seed = 5;
    SeedRandom(seed);
    HitSphere box(&warp.trap);
    box.HitReaction(&target);
    EXPECT_TRUE(boxtest::DrawnSince(seed, 0)) << type;
    EXPECT_EQ(target.x, 70) << type;
    EXPECT_EQ(target.hitType, 0) << type;
  }
}

// The target is held through its own grab box; the warp must cut the box's holder, the holder's
// take fields and the target's holdStatus.
TEST_F(Reaction, AWarpTakesAHeldTargetOutOfTheHold) {
  Warp warp(3, {0, 30, 20, 0});
  Status holder = boxtest::Fighter(200, 300, 0, 1);
  target.mapRows = 30;
  HoldSphere grab(&target);
  grab.holder = &holder;
  holder.takeStatus = &target;
  holder.takeType = 2;
  holder.heldKind = 1;
  target.holdStatus = &holder;
  target.holdType = 2;
  target.hitType = 12;

  HitSphere box(&warp.trap);
  box.HitReaction(&target);
  EXPECT_EQ(grab.holder, nullptr);
  EXPECT_EQ(holder.takeStatus, nullptr);
  EXPECT_EQ(holder.takeType, 0);
  EXPECT_EQ(holder.heldKind, 0);
  EXPECT_EQ(target.holdStatus, nullptr);

  // The hold steps of the frame leave the warped chara where the warp put it.
  grab.ProcessHold();
  // After the hold steps run, x is still 30 * 16 = 480 and hitType 70, so the cut hold does not
  // pull the target back to its holder.
  grab.Update();
  EXPECT_EQ(target.x, 30 * 16);
  EXPECT_EQ(target.hitType, 70);
}

// Each React uses a new box, so specialPoint[4] climbs by one per blow: 29 leaves move 148
// unlearned, and the 30th sets it to 2 in both tables, records it as masteredMove and plays slot
// 38.
TEST_F(Reaction, ThirtyBlowsOf120InARowTeachMove148) {
  stagetest::SlotSound up(38);
  attacker.attackType = 120;
  for (int i = 0; i < 29; ++i) React();
  EXPECT_EQ(attacker.masteredMoves[148], 0);
  EXPECT_EQ(attacker.specialPoint[4], 29);
  React();
  EXPECT_EQ(attacker.masteredMoves[148], 2);
  EXPECT_EQ(attacker.learnedMoves[148], 2);
  EXPECT_EQ(attacker.masteredMove, 148);
  EXPECT_EQ(up.Playing(), 1);
}

// Groups the object tests under the same attacker and target setup.
class ObjectBlows : public Reaction {};

// Attack 198 on objects: kind 5 moves at 4 and kind 11 at 8, with knockSide 1 reversing the sign,
// and kind 16 at -4 on side 1; kinds 7 and 10 are not moved and keep hitType 0, while moved ones
// take hitType 19.
TEST_F(ObjectBlows, KnockAwaySpeedByKind) {
  struct Case {
    int16_t kind;
    int16_t knockSide;
    double moveX;
  };
  const Case cases[] = {{5, 0, 4}, {11, 0, 8}, {11, 1, -8}, {16, 1, -4}, {7, 0, 0}, {10, 1, 0}};
  attacker.attackType = 198;
  for (const Case& c : cases) {
    Status thing = boxtest::Object(c.kind, 70);
    thing.knockSide = c.knockSide;
    HitSphere box(&attacker);
    box.HitObject(&thing);
    EXPECT_EQ(thing.moveX, c.moveX) << c.kind;
    EXPECT_EQ(thing.hitType, c.moveX == 0 ? 0 : 19) << c.kind;
  }
}

// A blast object (kind 17, objectHit 1) sets off another kind-17 object: blast power 3 gives 8 and
// 8 gives 27, item effect 7 is set, the item timer is zeroed and the bomb's holdStatus points back
// at the blast.
TEST_F(ObjectBlows, ABombInABlastGoesOffHarder) {
  for (auto [power, expected] : {std::pair{3, 8}, std::pair{8, 27}}) {
    Status blast = boxtest::Object(17, 100);
    blast.objectHit = 1;
    blast.hitValue4 = power;
    Status bomb = boxtest::Object(17, 70);
    HitSphere box(&blast);
    box.HitReaction(&bomb);
    EXPECT_EQ(bomb.hitValue4, expected);
    EXPECT_EQ(bomb.itemEffect7(), 1);
    EXPECT_EQ(bomb.itemTimer(), 0);
    EXPECT_EQ(bomb.holdStatus, &blast);
  }
}

// Attack 142 on a kind-3 object lifted to z 10 sends it off with hitType 19, moveX 8 and moveZ 8 /
// 3, and uses one draw for moveY.
TEST_F(ObjectBlows, ObjectsStruckInTheAirScatter) {
  attacker.attackType = 142;
  Status crate = boxtest::Object(3, 70);
  crate.z = 10;
  const uint32_t seed = 9;
  SeedRandom(seed);
  HitSphere box(&attacker);
  box.HitReaction(&crate);
  EXPECT_EQ(crate.hitType, 19);
  EXPECT_EQ(crate.moveX, 8);
  SeedRandom(seed);
  // Reseeding replays the same draw r and maps it around 0: r 0 gives (0 - 1) * 8 * 0.5 = -4, and
  // r 16384 gives 0.
  const double expectedY = (Random() * 2.0 / 32768 - 1) * 8 * 0.5;
  EXPECT_EQ(crate.moveY, expectedY);
  EXPECT_EQ(crate.moveZ, 8.0 / 3);

  // Without the lift of z 10 the object gets no scatter: moveY stays 0 and its moveZ of 1.5 is
  // kept.
  Status grounded = boxtest::Object(3, 70);
  grounded.moveZ = 1.5;
  HitSphere again(&attacker);
  again.HitReaction(&grounded);
  EXPECT_EQ(grounded.moveY, 0);
  EXPECT_EQ(grounded.moveZ, 1.5);
}

// With itemEffect39 and heldKind 12 set on the attacker, a kind-5 object takes hitType 85 on draw
// 0 and 86 on draw 1, gets objectState 65, and the box keeps the draw in lastRoll.
TEST_F(ObjectBlows, AWoodenSwordWithTheCuttingSkillCutsObjects) {
  attacker.itemEffect39() = 1;
  attacker.heldKind = 12;
  for (int wanted : {0, 1}) {
    uint32_t seed = 1;
    while (boxtest::Draws(seed, 1, 2)[0] != wanted) ++seed;
    Status crate = boxtest::Object(5, 70);
    HitSphere box(&attacker);
    box.HitReaction(&crate);
    EXPECT_EQ(crate.hitType, wanted == 0 ? 85 : 86);
    EXPECT_EQ(crate.objectState, 65);
    EXPECT_EQ(box.lastRoll, wanted);
  }
}

}  // namespace
