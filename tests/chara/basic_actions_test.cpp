// The basic attacks and the actions with a held thing, frame by frame.
#include <gtest/gtest.h>

#include <vector>

#include "action_fixture.h"
#include "chara/actions/action_steps.h"
#include "chara/weapon.h"

namespace {

using actiontest::ActionTest;

// One fighter, f, whose status is driven straight through RunBasicAction without a world step.
class BasicActions : public ActionTest {
 protected:
  // Runs the action branch for each count from `from` down to 0, as the frames would.
  template <typename Each>
  void CountDown(int from, Each each) {
    // The test runs before each call, so `each` sees the count of every call that ran, including
    // the call that ended the attack.
    for (int c = from; c >= 0 && s.attackType != 0; --c) {
      s.count = c;
      fighteractions::RunBasicAction(*f);
      each(c);
    }
  }
  // f must be declared before s because s binds to f's status. Reordering these fields would
  // dereference an unset pointer.
  Human* f = NewFighter();
  Status& s = *f->status;
};

// A punch pushed alone is queued for two frames, then runs its row: guard box, blow, recovery, window.
TEST_F(BasicActions, APunchFromThePadRunsItsFrames) {
  Human* p = NewPlayer();
  Status& ps = *p->status;
  testworld::Pad& pad = world.pad(*p);
  pad.punch = 1;
  // A lone punch is only queued at first: airAttackState 1 with a two-frame timer. The attack
  // starts on the third step.
  world.Step();
  EXPECT_EQ(ps.airAttackState, 1);
  EXPECT_EQ(ps.airAttackTimer, 2);
  pad.punch = 0;
  world.Step();
  EXPECT_EQ(ps.attackType, 0);
  world.Step();  // frame F
  ASSERT_EQ(ps.attackType, 1);
  EXPECT_EQ(p->guardSpheres.size(), 1u);
  EXPECT_TRUE(p->hitSpheres.empty());
  // Steps are counted from frame F. The attack box appears at 8, the chain flag at 13 and the
  // preserve window at 15, and the attack ends at 16 with both boxes cleared.
  int hitAt = -1, cancelAt = -1, windowAt = -1, endAt = -1;
  for (int i = 1; i <= 20 && endAt < 0; ++i) {
    world.Step();
    if (hitAt < 0 && !p->hitSpheres.empty()) hitAt = i;
    if (cancelAt < 0 && ps.attackChain) cancelAt = i;
    if (windowAt < 0 && ps.preserveFlag) windowAt = i;
    if (ps.attackType == 0) endAt = i;
  }
  EXPECT_EQ(hitAt, 8);
  EXPECT_EQ(cancelAt, 13);
  EXPECT_EQ(windowAt, 15);
  EXPECT_EQ(endAt, 16);
  EXPECT_TRUE(p->hitSpheres.empty());
  EXPECT_TRUE(p->guardSpheres.empty());
}

// An air kick at count 14 above the ground gets a guard box. Landing by count 10 ends it before
// any attack box exists.
TEST_F(BasicActions, AnAirKickThatLandsEarlyMakesNoAttackBox) {
  s.movestate = 3;
  s.z = s.topographyZ + 1;
  s.attackType = 27;
  s.count = 14;
  fighteractions::RunBasicAction(*f);
  EXPECT_EQ(f->guardSpheres.size(), 1u);
  s.z = s.topographyZ;
  s.count = 10;
  fighteractions::RunBasicAction(*f);
  EXPECT_EQ(s.attackType, 0);
  EXPECT_TRUE(f->hitSpheres.empty());
  EXPECT_TRUE(f->guardSpheres.empty());
}

// With kick held, counting down to 0 in the air keeps attack 27 and its one attack box. Without it
// the kick ends early. Either way, landing at count -5 ends it.
TEST_F(BasicActions, HoldingKickKeepsTheAirKickOutUntilTheLanding) {
  for (int16_t kick : {0, 1}) {
    s.z = s.topographyZ + 50;
    s.attackType = 27;
    f->input->kickHeld = kick;
    CountDown(14, [](int) {});
    EXPECT_EQ(s.attackType, kick ? 27 : 0) << kick;
    EXPECT_EQ(f->hitSpheres.size(), kick ? 1u : 0u) << kick;
    s.count = -5;
    s.z = s.topographyZ;
    fighteractions::RunBasicAction(*f);
    EXPECT_EQ(s.attackType, 0);
  }
}

// The jump attack: guard box on take-off, attack box from the first falling frame to the landing.
TEST_F(BasicActions, TheJumpAttackStrikesWhileFalling) {
  // Take-off (actionStart 1, rising at 6) gives the guard box. A level frame gives no attack box,
  // and the box only shows after falling frames.
  s.attackType = 17;
  s.actionStart = 1;
  s.z = s.topographyZ + 1;
  s.moveZ = 6;
  fighteractions::RunBasicAction(*f);
  EXPECT_EQ(f->guardSpheres.size(), 1u);
  s.actionStart = 0;
  s.z += 20;
  s.moveZ = 0;
  fighteractions::RunBasicAction(*f);
  EXPECT_TRUE(f->hitSpheres.empty());
  s.moveZ = -1;
  fighteractions::RunBasicAction(*f);
  fighteractions::RunBasicAction(*f);
  EXPECT_EQ(f->hitSpheres.size(), 1u);
  s.z = s.topographyZ;
  s.movestate = 3;
  // On landing, both the attack and movestate 3 reset to 0.
  fighteractions::RunBasicAction(*f);
  EXPECT_EQ(s.attackType, 0);
  EXPECT_EQ(s.movestate, 0);
  EXPECT_TRUE(f->hitSpheres.empty());
}

TEST_F(BasicActions, ASlideStopsOnTheGroundWhenItMustStop) {
  struct Case {
    int attack, facing, slope;
    bool wall, edge, hit, airborne, stops;
  };
  // Slide 32 at count 0 stops on floor code 7 when facing 0, on a wall while on the ground, or
  // after landing a hit. Slide 33 stops at an edge. Slide 34 stops on code 12 but not on 16.
  for (const Case& c : {Case{32, 0, 3, false, false, false, false, false}, Case{32, 0, 7, false, false, false, false, true},
                        Case{32, 1, 7, false, false, false, false, false}, Case{32, 0, 3, true, false, false, false, true},
                        Case{32, 0, 3, false, false, true, false, true}, Case{32, 0, 3, true, false, false, true, false},
                        Case{33, 0, 12, false, false, false, false, false}, Case{33, 0, 12, false, true, false, false, true},
                        Case{34, 0, 12, false, false, false, false, true}, Case{34, 0, 16, false, false, false, false, false}}) {
    // Each case gets a fresh world, so no flag from an earlier case carries over.
    testworld::TestWorld w;
    Human* h = w.AddFighter({});
    Status& hs = *h->status;
    hs.attackType = int16_t(c.attack);
    hs.count = 0;
    hs.facing = int16_t(c.facing);
    hs.floorCode = int16_t(c.slope);
    hs.wallTouch = c.wall;
    hs.edgeTouch = c.edge;
    hs.attackLanded = c.hit;
    hs.z = hs.topographyZ + (c.airborne ? 5 : 0);
    fighteractions::RunBasicAction(*h);
    EXPECT_EQ(hs.attackType == 0, c.stops) << c.attack << " slope " << c.slope;
    EXPECT_EQ(h->hitSpheres.empty(), c.stops) << c.attack << " slope " << c.slope;
  }
}

// Held kind 13 with take type 3 at count 12 ends the swing and the take at once.
TEST_F(BasicActions, ASwingWhoseWeaponIsKnockedAwayEndsAtOnce) {
  s.attackType = 5;
  s.heldKind = 13;
  s.takeType = 3;
  s.count = 12;
  fighteractions::RunBasicAction(*f);
  EXPECT_EQ(s.attackType, 0);
  EXPECT_EQ(s.takeType, 0);
}

TEST_F(BasicActions, TheWoodenSwordPoseAndTheBombPutOut) {
  Status thing;
  for (uint8_t item : {0, 1}) {
    thing.kind = 17;
    thing.setItemTimer(100);
    thing.itemEffect7() = 1;
    s.takeStatus = &thing;
    s.heldKind = 12;
    // When item effects 51 and 52 are set, count 6 shows take type 50 and clears the thing's timer
    // and effect 7. Otherwise it shows 4 and leaves them alone. Both paths end at take type 2.
    s.itemEffects[51] = item;
    s.itemEffects[52] = item;
    s.attackType = 5;
    int takeAt6 = -1;
    CountDown(16, [&](int c) {
      if (c == 6) takeAt6 = s.takeType;
    });
    EXPECT_EQ(takeAt6, item ? 50 : 4);
    EXPECT_EQ(s.takeType, 2);
    EXPECT_EQ(thing.itemTimer(), item ? 0 : 100);
    EXPECT_EQ(thing.itemEffect7(), item ? 0 : 1);
  }
  // thing is a local, so the fixture must not keep pointing at it.
  s.takeStatus = nullptr;
}

TEST_F(BasicActions, TheGiantSwingTurnsFourTimesThenThrowsOrKeepsCarrying) {
  Status body;
  for (int attack : {7, 8}) {
    s.takeStatus = &body;
    s.attackType = int16_t(attack);
    s.facing = 0;
    std::vector<int> flips;
    int last = 0;
    CountDown(52, [&](int c) {
      if (s.facing != last) flips.push_back(c);
      last = s.facing;
    });
    // The facing flips every 12 counts, from 40 down to 4. Attack 7 then throws (take type 6) and
    // attack 8 keeps carrying (take type 9).
    EXPECT_EQ(flips, (std::vector<int>{40, 28, 16, 4})) << attack;
    EXPECT_EQ(s.takeType, attack == 7 ? 6 : 9);
    EXPECT_TRUE(f->hitSpheres.empty());
  }
  s.takeStatus = nullptr;
}

TEST_F(BasicActions, TheTurnAndSlamHandsOverWithoutRestartingCount) {
  Status body;
  s.takeStatus = &body;
  s.attackType = 28;
  std::vector<int> attacks;
  CountDown(44, [&](int c) {
    if (c == 24 || c == 23) attacks.push_back(s.attackType);
    if (c == 16) { EXPECT_EQ(s.takeType, 148); }
  });
  // At counts 24 and 23 the attack is negated to -28 rather than restarted. Take type 148 is shown
  // at 16, and the action ends on 55.
  EXPECT_EQ(attacks, (std::vector<int>{-28, -28}));
  EXPECT_EQ(s.takeType, 55);
  s.takeStatus = nullptr;
}

TEST_F(BasicActions, TheRunningAttackEndsWhenTheRunStops) {
  s.attackType = 19;
  s.takeType = 32;
  s.movestate = 2;
  s.count = 0;
  // While running (movestate 2), attack 19 keeps both boxes across calls; movestate 0 ends it and
  // clears the attack box.
  fighteractions::RunBasicAction(*f);
  fighteractions::RunBasicAction(*f);
  EXPECT_EQ(s.attackType, 19);
  EXPECT_EQ(f->hitSpheres.size(), 1u);
  EXPECT_EQ(f->guardSpheres.size(), 1u);
  s.movestate = 0;
  fighteractions::RunBasicAction(*f);
  EXPECT_EQ(s.attackType, 0);
  EXPECT_TRUE(f->hitSpheres.empty());
}

}  // namespace

namespace {

// Two fighters face to face: a punch of the player reaches the other in the frame after its attack box.
TEST(BasicActionsInTheWorld, APunchGivesTheOtherFighterItsReaction) {
  // Versus mode is switched off before the world is built.
  g_versus = 0;
  testworld::TestWorld w;
  testworld::FighterArgs a;
  a.x = 100;
  Human* p = w.AddPlayer(a);
  testworld::FighterArgs b;
  b.x = 130;
  b.side = -1;
  b.facing = 0;
  Human* other = w.AddFighter(b);
  other->status->recoveryPool = 100;
  testworld::Pad& pad = w.pad(*p);
  pad.punch = 1;
  w.Step();
  pad.punch = 0;
  int boxAt = -1, hitAt = -1;
  for (int i = 0; i < 20 && hitAt < 0; ++i) {
    w.Step();
    if (boxAt < 0 && !p->hitSpheres.empty()) boxAt = i;
    if (other->status->hitType != 0) hitAt = i;
  }
  ASSERT_GE(boxAt, 0);
  // A hit reaction is registered one step after the attack box first appears.
  EXPECT_EQ(hitAt, boxAt + 1);
}

}  // namespace

namespace {

// A player takes a lying object with one button, carries it and throws it with Kick.
TEST(BasicActionsInTheWorld, APlayerTakesCarriesAndThrowsAnObject) {
  g_versus = 0;
  testworld::TestWorld w;
  Human* p = w.AddPlayer({});
  Status& s = *p->status;
  // The object lies at the player's own position, so the punch button takes it instead of
  // swinging.
  Weapon* thing = w.AddObject(3, s.x, s.y, 0, 0);
  testworld::Pad& pad = w.pad(*p);
  w.Step();
  pad.punch = 1;
  w.Step();
  pad.punch = 0;
  for (int i = 0; i < 30 && s.takeStatus == nullptr; ++i) w.Step();
  // The grab fields are printed only to explain a failure.
  ASSERT_EQ(s.takeStatus, thing->status) << int(s.grabbedBy) << " " << int(s.grabbedKind) << " " << int(s.grabbedDir);
  w.Step(5);
  pad.kick = 1;
  w.Step();
  pad.kick = 0;
  bool thrown = false;
  for (int i = 0; i < 30 && !thrown; ++i) {
    w.Step();
    thrown = s.takeStatus == nullptr;
  }
  ASSERT_TRUE(thrown);
  EXPECT_EQ(s.attackType, 6);
  // The throw is attack 6, which lets go while its count is 8. Eight more steps end both the
  // attack and the take.
  EXPECT_EQ(s.count, 8) << "released in the frame of t 5";
  w.Step(8);
  EXPECT_EQ(s.attackType, 0);
  EXPECT_EQ(s.takeType, 0);
}

}  // namespace
