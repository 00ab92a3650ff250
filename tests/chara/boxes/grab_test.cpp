// The grab test: who may take hold of a box's owner, from which band, in which states.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "../box_fixture.h"
#include "chara/boxes/base_sphere.h"
#include "chara/boxes/hold_sphere.h"
#include "chara/status.h"
#include "stage/slot_sound.h"

namespace {

class Grab : public boxtest::Settings {
 protected:
  // A chara whose centre is in a box made at x 100 (span 100..136 for a person, 100..132 for most
  // objects) at height `z`.
  static Status Grabber(double z = 0, int16_t facing = 0) {
    // Its x 90 plus the Fighter boxCentre 16 puts its centre at 106, inside the 100..136 span.
    Status s = boxtest::Fighter(90, 300, facing, 1);
    s.z = z;
    return s;
  }
  // A hold is complete only when all three links point at each other: the box's holder, the
  // holder's takeStatus and the owner's holdStatus.
  static void Linked(const HoldSphere& box, const Status& owner, const Status& holder) {
    EXPECT_EQ(box.holder, &holder);
    EXPECT_EQ(holder.takeStatus, &owner);
    EXPECT_EQ(owner.holdStatus, &holder);
  }
};

TEST_F(Grab, ANewPersonsBoxSitsAtItsFeet) {
  Status owner = boxtest::Fighter(100, 300, 0);
  HoldSphere box(&owner);
  // Facing 0 puts boxLeft at the owner's x. Facing 1 moves it by 2 * (body width 16 - box width
  // 18), to 96.
  EXPECT_EQ(box.boxLeft, 100);
  EXPECT_EQ(box.width, 18);
  EXPECT_EQ(box.depth, 10);
  EXPECT_EQ(box.boxBottom, (std::array<double, 4>{-48, -28, -20, -68}));
  owner.facing = 1;
  HoldSphere mirrored(&owner);
  EXPECT_EQ(mirrored.boxLeft, 100 + 2 * (16 - 18));
}

TEST_F(Grab, NeitherTheOwnerNorItsRidersAreTested) {
  Status owner = boxtest::Object(5, 100);
  HoldSphere box(&owner);
  BaseSphere base(&owner);
  Status rider = Grabber();
  rider.takeType = 2;
  base.riders.push_back(&rider);
  // A rider on the owner's base only sets targetOnBase: its takeType 2 grabs nothing and its
  // grabbedDir stays 0. The owner tested against its own box is not taken either.
  box.TestGrab(&rider, nullptr, false, &base);
  EXPECT_EQ(box.targetOnBase, 1);
  EXPECT_EQ(box.holder, nullptr);
  EXPECT_EQ(rider.grabbedDir, 0);
  box.TestGrab(&owner, nullptr, false, nullptr);
  EXPECT_EQ(box.holder, nullptr);
}

TEST_F(Grab, AnObjectIsPickedUpOnceAndMarksWhatLiesInReachAlways) {
  // Holders first: a box that ends lets go of its holder.
  Status idle = Grabber(), picker = Grabber(), second = Grabber();
  Status crate = boxtest::Object(5, 100);
  HoldSphere box(&crate);
  box.TestGrab(&idle, nullptr, false, nullptr);
  EXPECT_EQ(idle.grabbedDir, 4) << "set by position alone";
  EXPECT_EQ(box.holder, nullptr);

  // takeType 2 completes the pick-up. The picker's heldKind copies the crate's kind 5, its count
  // becomes 11, and the crate's hitType becomes 12.
  picker.takeType = 2;
  box.TestGrab(&picker, nullptr, false, nullptr);
  Linked(box, crate, picker);
  EXPECT_EQ(picker.heldKind, 5);
  EXPECT_EQ(picker.count, 11);
  EXPECT_EQ(crate.hitType, 12);

  second.takeType = 2;
  box.TestGrab(&second, nullptr, false, nullptr);
  EXPECT_EQ(second.takeStatus, nullptr);
  EXPECT_EQ(box.holder, &picker);
}

TEST_F(Grab, AMovingObjectIsOnlyReachedFromTheSideItComesFrom) {
  Status stone = boxtest::Object(11, 100);
  stone.moveX = 3;  // flying toward +x
  HoldSphere box(&stone);
  Status facingIt = Grabber(0, 0);
  Status turnedAway = Grabber(0, 1);
  // With the third argument true, only the grabber facing the stone's flight is marked. With it
  // false, the turned-away grabber is marked too.
  box.TestGrab(&facingIt, nullptr, true, nullptr);
  box.TestGrab(&turnedAway, nullptr, true, nullptr);
  EXPECT_EQ(facingIt.grabbedDir, 4);
  EXPECT_EQ(turnedAway.grabbedDir, 0);
  box.TestGrab(&turnedAway, nullptr, false, nullptr);
  EXPECT_EQ(turnedAway.grabbedDir, 4) << "without attack boxes from any side";
}

TEST_F(Grab, AThrownObjectIsCaughtByAnyoneButItsThrower) {
  // The stone flies 30 pixels up: a fighter below is in band 0 only.
  Status thrower = Grabber(), catcher = Grabber();
  Status stone = boxtest::Object(11, 100);
  stone.z = 30;
  stone.hitType = 26;
  stone.holdStatus = &thrower;
  HoldSphere box(&stone);
  // The thrower recorded in holdStatus only gets grabbedBy 4 and is not made the holder.
  box.TestGrab(&thrower, nullptr, false, nullptr);
  EXPECT_EQ(box.holder, nullptr);
  EXPECT_EQ(thrower.grabbedBy, 4);

  // A catcher carrying a crate drops it first.
  Status crate = boxtest::Object(5, 90);
  HoldSphere crateBox(&crate);
  crateBox.holder = &catcher;
  catcher.takeStatus = &crate;
  catcher.takeType = 2;
  crate.holdStatus = &catcher;
  crate.holdType = 2;
  // The crate's box passed as the second argument is released: its holder and holdStatus are
  // cleared and its hitType set to 17. The stone is then linked, with catcher takeType 72 and
  // stone hitType 12.
  box.TestGrab(&catcher, &crateBox, false, nullptr);
  Linked(box, stone, catcher);
  EXPECT_EQ(catcher.takeType, 72);
  EXPECT_EQ(stone.hitType, 12);
  EXPECT_EQ(crate.hitType, 17);
  EXPECT_EQ(crate.holdStatus, nullptr);
  EXPECT_EQ(crateBox.holder, nullptr);
}

TEST_F(Grab, ASpentBombCannotBePickedUp) {
  for (bool spent : {true, false}) {
    Status picker = Grabber();
    picker.takeType = 2;
    Status bomb = boxtest::Object(17, 100);
    // A bomb with itemEffect7 set and its item timer at 0 cannot be picked up. With itemEffect7
    // clear, the same pick-up succeeds.
    bomb.itemEffect7() = spent ? 1 : 0;
    bomb.setItemTimer(0);
    HoldSphere box(&bomb);
    box.TestGrab(&picker, nullptr, false, nullptr);
    EXPECT_EQ(box.holder, spent ? nullptr : &picker) << spent;
  }
}

TEST_F(Grab, TheLegsOfADownedFighterAreTakenByCrossingItsDepthLine) {
  Status walker = Grabber();
  Status downed = boxtest::Fighter(100, 300, 0, -1);
  downed.hitType = 11;
  HoldSphere box(&downed);
  // The walker starts on the y 305 side of the downed fighter's line at y 300.
  walker.y = 305;
  box.TestGrab(&walker, nullptr, false, nullptr);
  EXPECT_EQ(walker.grabbedBy, 1);
  EXPECT_EQ(walker.grabbedKind, 2);
  EXPECT_EQ(walker.grabbedDir, 3);
  EXPECT_EQ(walker.grabBlock, 1);
  EXPECT_EQ(box.holder, nullptr) << "the first test only records the side";
  box.TestGrab(&walker, nullptr, false, nullptr);
  EXPECT_EQ(box.holder, nullptr) << "no crossing";
  // Stepping to 295 crosses the line, and the legs are taken without takeType 2: the walker's
  // takeType becomes 12, the downed fighter's downCount 45, and its hitType stays 11.
  walker.y = 295;
  box.TestGrab(&walker, nullptr, false, nullptr);
  Linked(box, downed, walker);
  EXPECT_EQ(walker.takeType, 12);
  EXPECT_EQ(downed.downCount, 45);
  EXPECT_EQ(downed.hitType, 11);
}

TEST_F(Grab, AGrabberTakesADownedFighterByItsCollar) {
  g_versus = 1;
  Status grabber = Grabber();
  Status downed = boxtest::Fighter(100, 300, 0, 2);
  downed.hitType = 11;
  downed.load = 24;
  HoldSphere box(&downed);
  grabber.takeType = 2;
  // With versus on, the collar grab sets hitType 12 and downCount 30, copies the downed fighter's
  // load 24 into loadTaken, and scores 1 point with pointsTimer 32.
  box.TestGrab(&grabber, nullptr, false, nullptr);
  Linked(box, downed, grabber);
  EXPECT_EQ(downed.hitType, 12);
  EXPECT_EQ(downed.downCount, 30);
  EXPECT_EQ(grabber.airAttackState, -1000);
  EXPECT_EQ(grabber.loadTaken, 24);
  EXPECT_EQ(grabber.versusPoints, 1);
  EXPECT_EQ(grabber.pointsTimer, 32);
}

class Slam : public Grab {
 protected:
  // A slammed fighter and its grabber, starting attack 114 in band 2.
  Status slammed = Slammed();
  Status grabber = Attacker();
  static Status Slammed() {
    Status s = boxtest::Fighter(100, 300, 0, -1);
    s.hitType = 44;
    s.defence = 10;
    return s;
  }
  static Status Attacker() {
    Status s = Grabber();
    s.attackType = 114;
    s.punch = 40;
    s.defence = 20;
    return s;
  }
  // 2 * (1.6*40 + 1.6*20 + 1)^0.6 / (10 + 1)^0.3 = 2 * 97^0.6 / 11^0.3, about 15.2, so int gives
  // 15. The grabber's punch and defence both weigh 1.6 against the slammed fighter's defence plus
  // 1.
  double Expected() const { return 2 * std::pow(1.6 * 40 + 1.6 * 20 + 1, 0.6) / std::pow(11, 0.3); }
  void Test() {
    // reset ends the previous box first, so only one box at a time is built over the slammed
    // record.
    box.reset();
    box = std::make_unique<HoldSphere>(&slammed);
    box->TestGrab(&grabber, nullptr, false, nullptr);
  }
  std::unique_ptr<HoldSphere> box;  // ended before the two records
};

TEST_F(Slam, Attack114HurtsTheSlammedFighter) {
  stagetest::SlotSound down(10);
  Test();
  EXPECT_EQ(grabber.takeType, 94);
  EXPECT_EQ(grabber.attackType, -114);
  EXPECT_EQ(slammed.hitType, 12);
  EXPECT_EQ(slammed.lastDamage, Expected());
  EXPECT_EQ(slammed.stamina, 100 - int(Expected()));
  EXPECT_EQ(down.Playing(), 1);
}

TEST_F(Slam, AtLeastOneAndNothingOffAStagedFighter) {
  // Punch and defence 0 against defence 3000 give far below 1. lastDamage is raised to 1, and
  // stageFlag keeps the stamina at 100.
  grabber.punch = 0;
  grabber.defence = 0;
  slammed.defence = 3000;
  slammed.stageFlag = 1;
  Test();
  EXPECT_EQ(slammed.lastDamage, 1);
  EXPECT_EQ(slammed.stamina, 100);
}

TEST_F(Slam, ADefeatedEnemyPaysExperienceOrPoints) {
  slammed.stamina = 1;
  slammed.spirit = 0;
  slammed.basePunch = 50;
  Test();
  // Experience is (basePunch 50 + 4) / 10 in integer division, so 5.
  EXPECT_EQ(grabber.experience, (50 + 4) / 10);

  g_versus = 1;
  // The first slam changed both records, so they are rebuilt before the versus slam.
  slammed = Slammed();
  slammed.stamina = 1;
  slammed.spirit = 0;
  grabber = Attacker();
  Test();
  EXPECT_EQ(grabber.versusPoints, 10);
  EXPECT_EQ(grabber.experience, 0);
}

TEST_F(Slam, SpiritPaysFourTimesTheOverdraft) {
  slammed.stamina = 1;
  slammed.spirit = 100;
  Test();
  // With damage of about 15.2 on stamina 1, over = 15 - 1 = 14: the stamina ends at 14 and the
  // spirit at 100 - 56 = 44.
  const int over = int(Expected()) - 1;
  EXPECT_EQ(slammed.stamina, over);
  EXPECT_EQ(slammed.spirit, 100 - 4 * over);
}

TEST_F(Slam, FiveGroundSlamsInTheLearnWindowTeachMove157) {
  g_learnWindow = 100;
  for (int i = 0; i < 4; ++i) {
    slammed = Slammed();
    grabber.attackType = 114;
    // Each slam turns attackType to -114 and sets takeStatus, so both are reset. The grabber
    // record itself is kept, so its counters build up across slams.
    grabber.takeStatus = nullptr;
    grabber.z = i == 1 ? 10 : 0;  // one made in the air does not count
    Test();
  }
  // Of the four slams, the one made at z 10 is skipped, so three count.
  EXPECT_EQ(grabber.specialPoint[13], 3);
  for (int i = 0; i < 2; ++i) {
    slammed = Slammed();
    grabber.attackType = 114;
    grabber.takeStatus = nullptr;
    grabber.z = 0;
    Test();
  }
  EXPECT_EQ(grabber.masteredMoves[157], 2);
  EXPECT_EQ(grabber.masteredMove, 157);
}

TEST_F(Grab, AStaggeredFighterIsGrabbedFromBandOneWithTheStickTowardIt) {
  struct Case {
    const char* what;
    double z;
    int16_t facing;
    uint8_t stick;
    bool grabbed;
  };
  // The grabber starts at x 90, left of the staggered fighter. It must face 1, opposite the
  // target's 0, hold stick 1 and stand at z 0; at z -40 it is only in band 0.
  const Case cases[] = {
      {"stick toward it, facing it", 0, 1, 1, true},
      {"stick away", 0, 1, 255, false},
      {"same facing", 0, 0, 1, false},
      {"in band 0 only", -40, 1, 1, false},
  };
  for (const Case& c : cases) {
    Status grabber = Grabber(c.z, c.facing);
    Status staggered = boxtest::Fighter(100, 300, 0, -1);
    staggered.hitType = 3;
    HoldSphere box(&staggered);
    grabber.lastInputX = c.stick;
    grabber.itemEffect17() = 1;
    box.TestGrab(&grabber, nullptr, false, nullptr);
    EXPECT_EQ(box.holder, c.grabbed ? &grabber : nullptr) << c.what;
    if (c.grabbed) {
      EXPECT_EQ(grabber.takeType, 142);
      EXPECT_EQ(staggered.hitType, 12);
      EXPECT_EQ(staggered.downCount, 89);
    }
  }
}

TEST_F(Grab, AFallingFighterLandsOnAnothersShoulders) {
  Status below = Grabber();
  Status jumper = boxtest::Fighter(100, 300, 0, 1);
  // z 64 is twice the Fighter boxHeight of 32, and moveZ -2 means falling. The fighter below is
  // linked without any takeType: it takes takeType 36, while the jumper gets holdType 36,
  // movestate 5 and count 12.
  jumper.z = 64;
  jumper.moveZ = -2;
  HoldSphere box(&jumper);
  box.TestGrab(&below, nullptr, false, nullptr);
  Linked(box, jumper, below);
  EXPECT_EQ(below.takeType, 36);
  EXPECT_EQ(jumper.holdType, 36);
  EXPECT_EQ(jumper.movestate, 5);
  EXPECT_EQ(jumper.count, 12);
}

}  // namespace
