// Starting the hit reactions that the action step enters: landing, lying down, defeat, the coin drop,
// the get-ups and the exhausted pause.
#include <gtest/gtest.h>

#include <vector>

#include "../action_fixture.h"
#include "chara/boxes/hold_sphere.h"

namespace {

using actiontest::ActionTest;

class HitStart : public ActionTest {
 protected:
  Human* f = NewFighter();
  Status& s = *f->status;
};

TEST_F(HitStart, LengthsOfTheReactions) {
  struct Case {
    int code;
    int32_t count;
  } cases[] = {{10, 16}, {11, 15}, {25, 32}, {26, 16}, {27, 270}, {28, 16}, {29, 16}, {30, 16}, {31, 16}, {33, 72}};
  for (const Case& c : cases) {
    s.count = 5;
    f->SetHitType(c.code);
    EXPECT_EQ(s.hitType, c.code);
    EXPECT_EQ(s.count, c.count) << c.code;
  }
}

// Code 40 has no set-up. Only hitType changes, the other fields keep their preset values, and no
// sound is played.
TEST_F(HitStart, ACodeWithoutSetUpIsOnlyStored) {
  s.count = 5, s.movestate = 2, s.takeType = 6, s.versusPoints = 3;
  f->SetHitType(40);
  EXPECT_EQ(s.hitType, 40);
  EXPECT_EQ(s.count, 5);
  EXPECT_EQ(s.movestate, 2);
  EXPECT_EQ(s.takeType, 6);
  EXPECT_EQ(s.versusPoints, 3);
  EXPECT_TRUE(TakeSlots().empty());
}

TEST_F(HitStart, LandingAfterBeingKnockedAwayLetsGo) {
  Status other;
  s.takeType = 12, s.holdStatus = &other, s.takeStatus = &other;
  // Landing with code 10 sets movestate 1, ends the take, and drops both status pointers.
  f->SetHitType(10);
  EXPECT_EQ(s.movestate, 1);
  EXPECT_EQ(s.takeType, 0);
  EXPECT_EQ(s.holdStatus, nullptr);
  EXPECT_EQ(s.takeStatus, nullptr);
}

TEST_F(HitStart, TheTimeDownFallsWithSpiritAndStamina) {
  struct Case {
    int16_t spirit, stamina, spiritMax;
    uint8_t longDown;
    int16_t downCount;
  } cases[] = {{40, 100, 80, 0, 115},
               {40, 100, 80, 1, 230},
               {0, 0, 0, 0, 144},
               {0, 0, 0, 1, 288},
               {0, -4000, 0, 0, 0}};  // above 432: none
  // hurtFlash doubles the time down, for example from 115 to 230 and from 144 to 288. A very
  // negative stamina gives no time down at all.
  for (const Case& c : cases) {
    s.spirit = c.spirit, s.stamina = c.stamina, s.spiritMax = c.spiritMax;
    s.hurtFlash() = c.longDown;
    s.downCount = 0;
    f->SetHitType(11);
    EXPECT_EQ(s.downCount, c.downCount) << c.spirit << " " << c.stamina << " " << c.spiritMax;
  }
  s.downCount = 7;
  f->SetHitType(11);
  EXPECT_EQ(s.downCount, 7) << "a time already running is kept";
}

TEST_F(HitStart, LyingDownClearsTheLauncherAndTheBlowFlags) {
  s.gravity = 2, s.movestate = 3, s.reactionTimer = 9, s.throwState = 4;
  // Each of these is preset to a non-zero value so the test can see which ones lying down clears.
  s.hitValue1 = s.hitValue5 = s.hitValue7 = s.hitValue9 = s.hitValue10 = 3;
  s.hitValue8 = 6;
  for (size_t k : {26, 37, 39, 42, 50, 57, 27}) s.itemEffects[k] = 1;
  s.knockDownFlag = 1;
  f->SetHitType(11);
  EXPECT_EQ(s.gravity, 0.5);
  EXPECT_EQ(s.movestate, 0);
  EXPECT_EQ(s.reactionTimer, 0);
  EXPECT_EQ(s.throwState, 0);
  EXPECT_EQ(s.hitValue1 + s.hitValue5 + s.hitValue7 + s.hitValue9 + s.hitValue10, 0);
  EXPECT_EQ(s.hitValue8, 6) << "the launcher's defence stays";
  for (size_t k : {26, 37, 39, 42, 50, 57}) EXPECT_EQ(s.itemEffects[k], 0) << k;
  EXPECT_EQ(s.itemEffects[27], 1);
  EXPECT_EQ(s.knockDownFlag, 0);
}

TEST_F(HitStart, LyingDownTwiceMakesOneGrabBoxAndTwoSounds) {
  // A second lie-down reuses the existing hold sphere but still plays slot 10 again.
  f->SetHitType(11);
  HoldSphere* box = f->holdSphere;
  ASSERT_NE(box, nullptr);
  f->SetHitType(11);
  EXPECT_EQ(f->holdSphere, box);
  EXPECT_EQ(TakeSlots(), (std::vector<int>{10, 10}));
}

TEST_F(HitStart, VersusScoringOfAKnockDown) {
  struct Case {
    int16_t hitterKind;
    int16_t behindKind;  // 0: nobody behind the hitter
    bool noHitter;
    int16_t hitterPoints, behindPoints;
  } cases[] = {
      {1, 0, false, 1, 0},   // a person
      {11, 1, false, 0, 1},  // a thing thrown by a person
      {11, 0, false, 0, 0},  // a thing nobody threw
      {1, 0, true, 0, 0},    // nobody recorded
  };
  g_versus = 1;
  // A person hitter earns the point. A thrown thing passes the point to its holder, if it has one.
  // With no holder, or no hitter recorded, nobody scores. In every case the fallen fighter loses
  // one point, with a 32-frame display.
  for (const Case& c : cases) {
    Status hitter, behind;
    hitter.kind = c.hitterKind;
    behind.kind = 1;
    if (c.behindKind) hitter.holdStatus = &behind;
    s.pairedStatus = c.noHitter ? nullptr : &hitter;
    s.versusPoints = 0;
    f->SetHitType(11);
    EXPECT_EQ(hitter.versusPoints, c.hitterPoints);
    EXPECT_EQ(behind.versusPoints, c.behindPoints);
    EXPECT_EQ(s.versusPoints, -1);
    EXPECT_EQ(s.pointsGained, -1);
    EXPECT_EQ(s.pointsTimer, 32);
  }
}

// Outside versus, lying down (code 11) scores nothing for either side. Defeat (code 25) takes 10
// points from the fallen fighter.
TEST_F(HitStart, ScoringOutsideVersusOnlyOnDefeat) {
  Status hitter;
  hitter.kind = 1;
  s.pairedStatus = &hitter;
  f->SetHitType(11);
  EXPECT_EQ(s.versusPoints, 0);
  EXPECT_EQ(s.pointsTimer, 0);
  EXPECT_EQ(hitter.versusPoints, 0);
  f->SetHitType(25);
  EXPECT_EQ(s.versusPoints, -10);
  EXPECT_EQ(s.pointsGained, -10);
  EXPECT_EQ(s.pointsTimer, 32);
}

TEST_F(HitStart, TheCoinDropOfAStagedDefeatDropsThreeCoins) {
  for (uint8_t staged : {0, 1}) {
    // Both variants set actionStart 1, turn facing to 0, set collectable, and play slot 36. Both
    // write the first two pose offsets. Only the staged defeat rewrites the last four, so the
    // unstaged run leaves them at 9.
    f->poseOffsets = {9, 9, 9, 9, 9, 9};
    s.personFlag = staged;
    s.facing = 1;
    f->SetHitType(27);
    EXPECT_EQ(s.actionStart, 1);
    EXPECT_EQ(s.facing, 0);
    EXPECT_EQ(s.collectable, 1);
    const std::array<double, 6> want =
        staged ? std::array<double, 6>{-2.0, 0.0, -0.4, -19.0, 0.6, -18.5} : std::array<double, 6>{-2.0, 0, 9, 9, 9, 9};
    EXPECT_EQ(f->poseOffsets, want);
    EXPECT_EQ(TakeSlots(), std::vector<int>{36});
  }
}

}  // namespace
