// The frames of the hit reactions: flinches and falls, flying bodies and their boxes, the stagger and
// the daze, lying down, getting up and defeat.
#include <gtest/gtest.h>

#include "../action_fixture.h"
#include "catalogue/party.h"
#include "chara/actions/action_steps.h"
#include "chara/actions/reactions.h"
#include "chara/boxes/finish_sphere.h"
#include "chara/boxes/guard_sphere.h"
#include "chara/boxes/hit_sphere.h"
#include "chara/boxes/hold_sphere.h"

namespace {

using actiontest::ActionTest;
using fighteractions::RunHitReaction;

// Every test works on a fresh fighter f, and s is a reference to its status.
class ReactionFrames : public ActionTest {
 protected:
  Human* f = NewFighter();
  Status& s = *f->status;

  // The height is measured from topographyZ, so the default 0 puts the fighter on the ground.
  // actionStart is cleared so that a launch frame is not assumed.
  void Start(int hitType, int count = 0, double height = 0) {
    s.hitType = int16_t(hitType);
    s.count = count;
    s.z = s.topographyZ + height;
    s.actionStart = 0;
  }
};

TEST_F(ReactionFrames, AKnockedUpFighterLandsOnlyAfterItsLaunchFrame) {
  Start(2);
  // While actionStart is set the fighter is still on its launch frame, so touching the ground does
  // not land it yet.
  s.actionStart = 1;
  RunHitReaction(*f);
  EXPECT_EQ(s.hitType, 2);
  s.actionStart = 0;
  RunHitReaction(*f);
  // The landing turns reaction 2 into 10 with a count of 16.
  EXPECT_EQ(s.hitType, 10);
  EXPECT_EQ(s.count, 16);
}

TEST_F(ReactionFrames, HoldPoseReset) {
  const int16_t cases[][2] = {{72, 72}, {73, 2}, {83, 6}, {8, 6}, {6, 6}, {11, 6}, {35, 35}, {0, 0}, {1, 2},
                              {12, 12}, {20, 2}, {31, 31}, {39, 2}, {71, 2}, {-4, -4}, {200, 2}};
  // Values 73, 1, 20, 39, 71 and 200 reset to 2, and 83, 8 and 11 reset to 6. The others,
  // including 0 and the negative -4, come back unchanged.
  for (const auto& c : cases) EXPECT_EQ(fighteractions::HoldPoseReset(c[0]), c[1]) << c[0];
}

TEST_F(ReactionFrames, AStaggerTurnsIntoADazeBelowHalfItsBalance) {
  // full = 40 + 40 / 4 + 40 / 4 = 60
  s.spirit = s.stamina = s.spiritMax = 40;
  Status carried;
  struct Case {
    int32_t pool;
    int count;
    uint8_t keepItem;
    int hitType;
  } cases[] = {{30, 0, 0, 0}, {29, 5, 0, 4}, {29, 0, 0, 3}, {29, 0, 1, 3}};
  for (const Case& c : cases) {
    Start(4, c.count);
    s.recoveryPool = c.pool;
    s.itemEffects[24] = c.keepItem;
    // A carried thing is set up in each round to show that the daze drops it unless item slot 24
    // is set.
    s.takeType = 2, s.takeStatus = &carried, s.heldKind = 5;
    // Every row, daze or not, puts the fighter's movestate back to 0.
    s.movestate = 3;
    RunHitReaction(*f);
    EXPECT_EQ(s.hitType, c.hitType) << c.pool << " " << c.count;
    EXPECT_EQ(s.movestate, 0);
    EXPECT_EQ(f->finishSphere != nullptr, c.pool < 30);
    if (c.hitType == 3) {
      EXPECT_EQ(s.count, 40);
      EXPECT_EQ(s.reactionTimer, 40);
      EXPECT_EQ(s.recoveryPool, 0);
      EXPECT_EQ(s.takeStatus == &carried, bool(c.keepItem)) << "the carried thing is dropped";
      EXPECT_EQ(s.takeType, c.keepItem ? 2 : 0);
    }
    // The finish box is deleted between rounds so that the next round's check starts from null.
    delete f->finishSphere;
    f->finishSphere = nullptr;
  }
}

TEST_F(ReactionFrames, TheDazeEndsOnTheGroundOrFallsOnLanding) {
  Start(3, 5);
  // The first daze frame makes both the finish box and a hold box. The second frame keeps the same
  // finish box.
  RunHitReaction(*f);
  ASSERT_NE(f->finishSphere, nullptr);
  ASSERT_NE(f->holdSphere, nullptr);
  FinishSphere* finish = f->finishSphere;
  RunHitReaction(*f);
  EXPECT_EQ(f->finishSphere, finish) << "made once";
  s.count = 0;
  // At count 0 on the ground the daze ends and the hold box is removed.
  RunHitReaction(*f);
  EXPECT_EQ(s.hitType, 0);
  EXPECT_EQ(f->holdSphere, nullptr);

  Start(3, 30);
  // Started in the air with movestate 4, the daze turns into the fall 11 and resets movestate.
  s.movestate = 4;
  RunHitReaction(*f);
  EXPECT_EQ(s.hitType, 11) << "dazed in the air, it falls down on landing";
  EXPECT_EQ(s.movestate, 0);
}

TEST_F(ReactionFrames, FlyingBodiesCarryOneBoxOfEachKind) {
  struct Case {
    int hitType, next;
    size_t boxesAfterLanding;
  } cases[] = {{36, 11, 1}, {38, 11, 1}, {43, 11, 1}, {68, 10, 0}};
  for (const Case& c : cases) {
    Start(c.hitType, 0, 20);
    // Two airborne frames still leave one box of each kind, so the second frame does not add more.
    RunHitReaction(*f);
    RunHitReaction(*f);
    EXPECT_EQ(f->guardSpheres.size(), 1u) << c.hitType;
    EXPECT_EQ(f->hitSpheres.size(), 1u);
    s.z = s.topographyZ;
    // On landing, 36, 38 and 43 become 11 and keep their boxes, while 68 becomes 10 and drops
    // both.
    RunHitReaction(*f);
    EXPECT_EQ(s.hitType, c.next);
    EXPECT_EQ(f->guardSpheres.size(), c.boxesAfterLanding) << c.hitType;
    EXPECT_EQ(f->hitSpheres.size(), c.boxesAfterLanding);
    // Boxes kept on landing would carry into the next case, so they are removed here.
    fighteractions::RemoveBoxes(*f);
  }
}

TEST_F(ReactionFrames, ABouncingBodyGetsAFreshAttackBoxWhenRelaunched) {
  Status target;
  Start(70, 5, 20);
  RunHitReaction(*f);
  ASSERT_EQ(f->hitSpheres.size(), 1u);
  // A target is put on the hit list so that the next checks can tell a kept box from a fresh one.
  f->hitSpheres[0]->hitList.push_back(&target);
  RunHitReaction(*f);
  EXPECT_EQ(f->hitSpheres[0]->hitList.size(), 1u) << "kept while it flies";
  // Setting actionStart marks a relaunch, and the body then gets a hit box with an empty hit list.
  s.actionStart = 1;
  RunHitReaction(*f);
  ASSERT_EQ(f->hitSpheres.size(), 1u);
  EXPECT_TRUE(f->hitSpheres[0]->hitList.empty());
  s.actionStart = 0;
  s.z = s.topographyZ;
  // The landing ends the bounce with the landing crouch, movestate 5.
  RunHitReaction(*f);
  EXPECT_EQ(s.hitType, 0);
  EXPECT_EQ(s.movestate, 5) << "the landing crouch";
}

TEST_F(ReactionFrames, UnlistedReactionsChangeNothing) {
  Start(41, 0, 20);
  // 41 has no frame behaviour here: the reaction stays 41 and no box appears even in the air.
  RunHitReaction(*f);
  EXPECT_EQ(s.hitType, 41);
  EXPECT_TRUE(f->hitSpheres.empty());
}

// ---- Lying down, getting up, defeat ----

TEST_F(ReactionFrames, ACarriedFighterStaysDownUntilTheHoldIsGone) {
  Status holder;
  holder.x = 300;
  // Each round ends the hold a different way. First knockedAway is cleared, then the hold box
  // loses its holder, then holdStatus is cleared. Any one of them lets the fighter up.
  for (int gone = 0; gone < 3; ++gone) {
    Start(11, 10);
    s.downCount = 1;
    s.knockedAway = 1;
    s.holdStatus = &holder;
    // The previous round removes the hold box, so it is made again only when missing.
    if (!f->holdSphere) f->holdSphere = new HoldSphere(f->status);
    f->holdSphere->holder = &holder;
    // While the hold lasts, the time down runs from 1 to 0 but the fighter stays lying (11).
    RunHitReaction(*f);
    EXPECT_EQ(s.hitType, 11);
    EXPECT_EQ(s.downCount, 0);
    if (gone == 0) s.knockedAway = 0;
    if (gone == 1) f->holdSphere->holder = nullptr;
    if (gone == 2) s.holdStatus = nullptr;
    RunHitReaction(*f);
    EXPECT_EQ(s.hitType, 0) << gone;
    EXPECT_EQ(f->holdSphere, nullptr);
    EXPECT_EQ(s.movestate, 5) << "stands up through the landing crouch";
    EXPECT_EQ(s.holdStatus, nullptr);
  }
}

TEST_F(ReactionFrames, TheGetUpFollowsTheHeldAxes) {
  struct Case {
    int lying;
    int16_t x, y, stamina;
    int hitType;
    uint8_t stun;
  } cases[] = {
      {11, 1, 0, 40, 28, 0}, {11, -1, 0, 40, 29, 0}, {11, 0, 1, 40, 30, 0}, {11, 0, -1, 40, 31, 0},
      {11, 0, 0, 10, 0, 0},  {11, 0, 0, 9, 0, 1},    {32, 0, 0, 9, 0, 0},   {44, 0, 0, 9, 0, 1},
  };
  s.staminaMax = 40;
  for (const Case& c : cases) {
    Start(c.lying, 10);
    s.downCount = 0;
    s.stamina = c.stamina;
    // knockFlag is cleared in each case so that only this get-up can set it.
    s.knockFlag = 0;
    f->input->moveXHeld = c.x, f->input->moveYHeld = c.y;
    RunHitReaction(*f);
    EXPECT_EQ(s.hitType, c.hitType) << c.lying << " " << c.x << " " << c.y << " " << c.stamina;
    EXPECT_EQ(s.knockFlag, c.stun) << c.lying << " " << c.stamina;
    // Removes any boxes the get-up made before the next case.
    fighteractions::RemoveBoxes(*f);
  }
}

TEST_F(ReactionFrames, ABreakFreePutsTheCentreOnTheHolders) {
  Status holder;
  holder.x = 300, holder.boxCentre = 16, holder.facing = 1;
  s.boxCentre = 10;
  s.holdStatus = &holder;
  // Facing 1, the freed fighter is placed at holder.x + 2 * 16 - 2 * 10 = 312. Facing 0, it is
  // placed at the holder's own x of 300. Both cases clear holdStatus.
  fighteractions::BreakFree(s);
  EXPECT_EQ(s.x, 300 + 32 - 20);
  EXPECT_EQ(s.holdStatus, nullptr);
  holder.facing = 0;
  s.holdStatus = &holder;
  fighteractions::BreakFree(s);
  EXPECT_EQ(s.x, 300);
}

TEST_F(ReactionFrames, BroughtBackALyingFighterGetsUpButNotAfterASpecialThrow) {
  s.stamina = s.spirit = 0;
  s.stageFlag = 1;
  Start(11, 10);
  s.downCount = 0;
  // Even with no stamina or spirit, stageFlag lets a fighter lying in 11 get up.
  RunHitReaction(*f);
  EXPECT_EQ(s.hitType, 0);
  Start(32, 10);
  // Lying after 32, the same fighter goes to the defeat 25 instead.
  RunHitReaction(*f);
  EXPECT_EQ(s.hitType, 25);
}

TEST_F(ReactionFrames, AHeldFighterFallsBackAndBreaksFreeInOneFrame) {
  Status holder;
  Start(12, 10, 0);
  s.holdStatus = &holder;
  f->holdSphere = new HoldSphere(f->status);
  s.downCount = 5;
  // With a hold box and 5 frames down, reaction 12 falls back to lying (11).
  RunHitReaction(*f);
  EXPECT_EQ(s.hitType, 11) << "its holder has let go";
  Start(12, 10, 0);
  s.downCount = 1;
  s.holdStatus = &holder;
  // With 1 frame down it breaks free in the same frame. It jumps (movestate 3) with actionStart
  // set, and the hold box is deleted.
  RunHitReaction(*f);
  EXPECT_EQ(s.hitType, 0);
  EXPECT_EQ(s.movestate, 3) << "it jumps out of the hold";
  EXPECT_EQ(s.actionStart, 1);
  EXPECT_EQ(f->holdSphere, nullptr);
}

TEST_F(ReactionFrames, ADefeatedMemberHalvesItsPartysMoneyOutsideVersusPlay) {
  Party party;
  party.money = 101;
  s.side = 1;
  s.party = &party;
  Start(25, 0);
  // Outside versus play, 101 is halved to 50 with the odd unit dropped. The fighter leaves play
  // and a message is flagged.
  RunHitReaction(*f);
  EXPECT_EQ(party.money, 50);
  EXPECT_EQ(s.outOfPlay, 1);
  EXPECT_EQ(s.messagePending, 1);

  s.outOfPlay = s.messagePending = 0;
  // In versus play, running the defeat again halves nothing and flags no message.
  g_versus = 1;
  RunHitReaction(*f);
  EXPECT_EQ(party.money, 50);
  EXPECT_EQ(s.outOfPlay, 1);
  EXPECT_EQ(s.messagePending, 0);

  // Versus play is switched off again so that only the missing party differs in the last part.
  g_versus = 0;
  s.party = nullptr;
  s.outOfPlay = 0;
  RunHitReaction(*f);
  EXPECT_EQ(s.outOfPlay, 1) << "without a party nothing is halved";
}

TEST_F(ReactionFrames, ABeatenFighterWithNoPartyHalvesOnceInTheWorld) {
  Party party;
  party.money = 80;
  s.party = &party;
  s.stamina = s.spirit = 0;
  f->SetHitType(25);
  // Forty world steps halve 80 to 40 once, not once per frame.
  for (int i = 0; i < 40; ++i) world.Step();
  EXPECT_EQ(s.outOfPlay, 1);
  EXPECT_EQ(party.money, 40);
}

TEST_F(ReactionFrames, AnEnemyWithoutAStagedDefeatIsRemovedAfter302Frames) {
  Human* enemy = NewFighter({.side = -1, .x = 600});  // out of the other fighter's reach
  enemy->status->stamina = enemy->status->spirit = 0;
  enemy->SetHitType(25);
  // The enemy counts as present while the world's chara list still holds its pointer.
  auto present = [&] {
    for (Chara* c : world.charas)
      if (c == enemy) return true;
    return false;
  };
  // After 301 steps the enemy is in reaction 27 but not yet marked removed.
  for (int i = 0; i < 301; ++i) world.Step();
  ASSERT_TRUE(present());
  EXPECT_EQ(enemy->status->hitType, 27);
  EXPECT_EQ(enemy->status->removed, 0);
  // The 302nd step marks it removed, and the step after that takes it out of the world.
  world.Step();
  EXPECT_EQ(enemy->status->removed, 1);
  world.Step();
  EXPECT_FALSE(present()) << "the world deletes it";
}

TEST_F(ReactionFrames, AStagedDefeatWaitsUntilTheFighterVanishes) {
  s.side = -1;
  s.personFlag = 1;
  s.stamina = s.spirit = 0;
  Start(11, 10);
  // For an enemy with personFlag and no stamina or spirit, lying 11 turns into 26.
  RunHitReaction(*f);
  EXPECT_EQ(s.hitType, 26);
  s.count = 0;
  // When the count runs out while the fighter is not collectable, 26 refills its count to 16 and
  // waits.
  RunHitReaction(*f);
  EXPECT_EQ(s.count, 16);
  EXPECT_EQ(s.hitType, 26);
  // Once collectable is set, the staged defeat moves on to 27.
  s.collectable = 1;
  RunHitReaction(*f);
  EXPECT_EQ(s.hitType, 27);
}

TEST_F(ReactionFrames, ATiredFighterStandsUpAndIsThenWinded) {
  s.stamina = 5;
  s.staminaMax = 40;
  s.hitType = 11;
  s.count = 15;
  s.downCount = 1;
  int windedFrames = 0;
  bool winded = false;
  // The loop stops once the winded reaction 33 has been seen and the fighter is back to 0, with a
  // cap of 200 frames.
  for (int i = 0; i < 200 && !(winded && s.hitType == 0); ++i) {
    world.Step();
    if (s.hitType == 33) winded = true, ++windedFrames;
  }
  EXPECT_TRUE(winded);
  EXPECT_EQ(s.hitType, 0);
  // With 5 of 40 stamina the fighter is winded for exactly 72 frames after it stands up.
  EXPECT_EQ(windedFrames, 72);
}

}  // namespace
