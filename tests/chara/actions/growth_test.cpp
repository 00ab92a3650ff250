// Growth during play: the attributes grow by their growth bytes up to the cap, a move may be learned
// by a weighted draw, and the threshold of the next growth.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "../action_fixture.h"
#include "chara/actions/action_steps.h"
#include "chara/actions/growth.h"

namespace {

using actiontest::ActionTest;
using fighteractions::GrowthStep;

class Growth : public ActionTest {
 protected:
  // Both global switches are reset on entry and on exit, so a case that turns one on cannot affect
  // later tests.
  Growth() { g_statCap255 = 0, g_learnTechniques = 0; }
  ~Growth() override { g_statCap255 = 0, g_learnTechniques = 0; }

  Human* f = NewFighter();
  Status& s = *f->status;

  void SetBases(int16_t value) {
    // Sets all ten base attributes to the same value, so the base sum is ten times that value.
    for (int16_t* b : {&s.basePunch, &s.baseKick, &s.baseWeapon, &s.baseThrow, &s.baseAgility, &s.baseJump,
                       &s.baseGuard, &s.baseDefence, &s.baseSpirit, &s.baseStamina})
      *b = value;
  }
  // Grows until a learning draw has been made (a sixth of the steps draw).
  bool GrowUntilADraw() {
    for (int i = 0; i < 200; ++i) {
      // The candidate list is cleared before each step, so a non-empty list means this step made
      // the draw. After 200 steps with no draw, false is returned and the ASSERT reports it.
      f->learnCandidates.clear();
      GrowthStep(*f);
      if (!f->learnCandidates.empty()) return true;
    }
    return false;
  }
};

TEST_F(Growth, AttributesGrowUpToTheCap) {
  struct Case {
    int16_t base;
    uint8_t growth, doubling, cap255;
    int16_t baseAfter, statGain;
  } cases[] = {
      {125, 3, 1, 0, 127, 2}, {125, 3, 0, 0, 127, 2}, {100, 3, 1, 0, 106, 6},
      {127, 3, 0, 0, 127, 0}, {125, 3, 1, 1, 131, 6}, {255, 3, 1, 1, 255, 0},
  };
  // Worked cases. Base 125 doubled by growth 3 would reach 131, but it is capped at 127, a gain of
  // 2. Undoubled it would reach 128, also capped at 127. Base 100 doubled reaches 106, a gain of
  // 6. With the 255 cap on, 125 doubled reaches 131, while 255 stays where it is.
  for (const Case& c : cases) {
    SetBases(c.base);
    s.growth.fill(c.growth);
    s.itemEffects[15] = c.doubling;
    g_statCap255 = c.cap255;
    s.punch = s.defence = 10;
    s.spirit = 7, s.spiritMax = 200, s.staminaMax = 300;
    GrowthStep(*f);
    EXPECT_EQ(s.basePunch, c.baseAfter) << c.base << " " << int(c.doubling) << " " << int(c.cap255);
    EXPECT_EQ(s.punch, 10 + c.statGain);
    EXPECT_EQ(s.defence, 10 + c.statGain);
    EXPECT_EQ(s.baseSpirit, c.baseAfter);
    EXPECT_EQ(s.spiritMax, 200 + 2 * c.statGain) << "the maxima grow twice as fast";
    EXPECT_EQ(s.staminaMax, 300 + 2 * c.statGain);
    EXPECT_EQ(s.spirit, 7) << "the gauge itself is left";
  }
}

TEST_F(Growth, EachGrowthCostsItsThresholdAndSetsTheNext) {
  SetBases(9);  // sum 90 + 9 after the growth by 1 each: level 10
  s.growth.fill(0);
  s.growth[0] = 6;
  // The step takes threshold 20 from experience 50, which leaves 30. The next threshold is then
  // worked out from the new base sum.
  f->growthThreshold = 20;
  s.experience = 50;
  const uint64_t frame = world.frames;
  GrowthStep(*f);
  EXPECT_EQ(s.experience, 30);
  EXPECT_EQ(f->growthThreshold, 37) << "base sum 96";
  EXPECT_EQ(world.SlotsInFrame(frame), std::vector<int>{38});
}

TEST_F(Growth, TheThresholdIsNeverBelowOne) {
  struct Case {
    int16_t punch;
    int32_t threshold;
  } cases[] = {{96, 37}, {5, 1}, {0, 1}, {-40, 1}, {15, 1}, {16, 3}, {26, 6}};
  SetBases(0);
  for (const Case& c : cases) {
    s.basePunch = c.punch;
    EXPECT_EQ(fighteractions::GrowthThreshold(s), c.threshold) << c.punch;
  }
}

TEST_F(Growth, AWeakFighterDoesNotGrowEveryFrame) {
  // This fighter's threshold is already the minimum of 1. Even so, five world steps never play
  // slot 38 and never raise its punch.
  Human* weak = NewFighter({.x = 400, .stats = {5, 0, 0, 0, 0, 0, 0, 0}, .spirit = 0, .spiritMax = 0,
                            .stamina = 1, .staminaMax = 0});
  EXPECT_EQ(weak->growthThreshold, 1);
  weak->status->growth.fill(0);
  world.Step(5);
  for (const auto& played : world.sounds) EXPECT_NE(played.slot, 38);
  EXPECT_EQ(weak->status->basePunch, 5);
}

TEST_F(Growth, NoGrowthInVersusPlayOrForEnemies) {
  s.growth.fill(1);
  // Variant 0 is versus play with a party side. Variant 1 is an enemy side outside versus. Neither
  // may grow or spend experience. Only the last run, a party member outside versus, spends it.
  for (int variant = 0; variant < 2; ++variant) {
    g_versus = variant == 0;
    s.side = variant == 0 ? 1 : -1;
    s.experience = 100000;
    const int16_t before = s.basePunch;
    f->Act();
    EXPECT_EQ(s.basePunch, before) << variant;
    EXPECT_EQ(s.experience, 100000);
  }
  g_versus = 0;
  s.side = 1;
  f->Act();
  EXPECT_LT(s.experience, 100000) << "a party member grows";
}

TEST_F(Growth, TheLearningListIsWeightedByTheGrowthBytes) {
  g_learnTechniques = 1;
  SetBases(0);
  s.growth.fill(0);
  ASSERT_TRUE(GrowUntilADraw());
  const std::vector<uint8_t> singles{4,  14, 15, 16, 17, 22, 23, 24, 25, 26, 29, 30, 31, 32,
                                     33, 34, 36, 52, 64, 65, 67, 69, 70, 83, 85, 91, 98, 100};
  // With all growth bytes at zero, each of these 28 moves is a candidate exactly once.
  EXPECT_EQ(f->learnCandidates, singles);

  s.growth[3] = 3;  // throw: moves 10, 13, 43, ... six times each
  ASSERT_TRUE(GrowUntilADraw());
  // Throw growth 3 adds 48 more entries, which is eight throw moves at six copies each.
  EXPECT_EQ(f->learnCandidates.size(), 28u + 48u);
  EXPECT_EQ(std::count(f->learnCandidates.begin(), f->learnCandidates.end(), uint8_t(43)), 6);
}

TEST_F(Growth, ADrawnMoveIsLearnedOnceAndAMasteredOneTeachesNothing) {
  g_learnTechniques = 1;
  s.growth.fill(0);
  ASSERT_TRUE(GrowUntilADraw());
  // The drawn move is recorded and marked 2 in both the learned and the mastered arrays.
  const int16_t learned = s.masteredMove;
  ASSERT_GE(learned, 0);
  EXPECT_EQ(s.learnedMoves[size_t(learned)], 2);
  EXPECT_EQ(s.masteredMoves[size_t(learned)], 2);

  // With every move mastered and none learned, a draw still happens but teaches nothing.
  // masteredMove therefore stays -1.
  std::fill(s.masteredMoves.begin(), s.masteredMoves.end(), 2);
  std::fill(s.learnedMoves.begin(), s.learnedMoves.end(), 0);
  s.masteredMove = -1;
  ASSERT_TRUE(GrowUntilADraw());
  EXPECT_EQ(s.masteredMove, -1);
  EXPECT_EQ(std::count(s.learnedMoves.begin(), s.learnedMoves.end(), 2), 0);
}

}  // namespace
