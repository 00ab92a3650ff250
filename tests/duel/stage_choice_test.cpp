// The map choice: the list's cursor with its wrap at both ends and the index of a stage.
#include <gtest/gtest.h>

#include "duel/duel_start.h"
#include "duel/setup_pages.h"
#include "duel_fixture.h"
#include "shell/game_random.h"
#include "stage/stage.h"

using duel_fixture::MenuSounds;
using duel_fixture::WithGame;

namespace {

// The counts give stage 0 two areas, stage 1 none and stage 2 three, so indices 0 to 4 are story
// areas and 5 on are duel stages: index 7 minus the five story areas gives duel stage 2.
TEST(DuelStageChoice, IndexNamesAnAreaOrADuelStage) {
  const std::vector<int32_t> counts = {2, 0, 3};
  struct Case {
    int32_t index, stage, area;
    uint8_t duel;
  } cases[] = {{0, 0, 0, 0}, {1, 0, 1, 0}, {2, 2, 0, 0}, {3, 2, 1, 0}, {4, 2, 2, 0}, {5, 0, 0, 1}, {7, 2, 0, 1}};
  for (const Case& c : cases) {
    const duel::StageChoice got = duel::StageAtIndex(counts, c.index);
    EXPECT_EQ(got.duel, c.duel) << c.index;
    EXPECT_EQ(got.stage, c.stage) << c.index;
    // A duel pick's area is left unchecked; only story picks are expected to name one.
    if (!c.duel) { EXPECT_EQ(got.area, c.area) << c.index; }
  }
  // Stages 0 and 1 have no areas, so index 0 falls on stage 2's first area.
  EXPECT_EQ(duel::StageAtIndex({0, 0, 1}, 0).stage, 2) << "leading stages without areas are skipped";
  EXPECT_EQ(duel::StageAtIndex({}, 0).duel, 1) << "no story areas at all";
}

// Each case below is a single push from `from`: up and down step by one and wrap, so 0 up gives 15
// and 15 down gives 0, while the left and right cases pin where the sideways moves land.
TEST(DuelStageChoice, CursorWrapsAtBothEndsAndRepeatsWhenHeld) {
  WithGame([](CScreenStage& s) {
    // 12 story areas and 3 duel stages: positions 0..15.
    s.countryNames.assign(15, "x");
    s.areaStageCounts = {4, 4, 4};
    s.modeStep = 13;
    const int32_t mode = s.mode;
    MenuSounds sounds;
    struct Case {
      int32_t from;
      int x, y;
      int32_t to;
    } cases[] = {{0, 0, -1, 15}, {15, 0, 1, 0}, {10, 1, 0, 0}, {3, -1, 0, 15}, {5, 1, 0, 14}, {7, 0, 1, 8}};
    for (const Case& c : cases) {
      s.stageChoiceCursor = c.from;
      // Both repeat counters are zeroed so no delay left by the previous case holds this push
      // back.
      s.repeatDelayX = s.repeatDelayY = 0;
      duel::MenuControls in;
      // A fresh push is both pressed and held in its own frame.
      in.x = in.heldX = c.x;
      in.y = in.heldY = c.y;
      duel::StageChoicePage(s, in);
      EXPECT_EQ(s.stageChoiceCursor, c.to) << c.from << " by " << c.x << "," << c.y;
      EXPECT_EQ(sounds.Take(), 1);
    }
    EXPECT_EQ(s.mode, mode) << "moving never starts the battle";
    EXPECT_EQ(s.stage, nullptr);

    // Held down: one step on the push, the next on the 32nd frame, then every 4 frames.
    s.stageChoiceCursor = 0;
    s.repeatDelayY = 0;
    duel::MenuControls push;
    push.y = push.heldY = 1;
    duel::StageChoicePage(s, push);
    duel::MenuControls hold;
    hold.heldY = 1;
    std::vector<int32_t> seen;
    // The push moved the cursor to 1 on frame 1; sampling frames 31/32, 35/36 and 40 brackets the
    // first repeat and the two 4-frame repeats after it.
    for (int frame = 2; frame <= 40; ++frame) {
      duel::StageChoicePage(s, hold);
      if (frame == 31 || frame == 32 || frame == 35 || frame == 36 || frame == 40) seen.push_back(s.stageChoiceCursor);
    }
    EXPECT_EQ(seen, (std::vector<int32_t>{1, 2, 2, 3, 4}));
    // Four sounds: the push and the repeats at frames 32, 36 and 40.
    EXPECT_EQ(sounds.Take(), 4);
    duel::MenuControls b;
    b.b = b.select = true;
    duel::StageChoicePage(s, b);
    EXPECT_EQ(s.modeStep, 13) << "no way back";
    EXPECT_EQ(sounds.Take(), 0);
  });
}

TEST(DuelStageChoice, RandomEntryDrawsOverEveryStageAndLoadsIt) {
  WithGame([](CScreenStage& s) {
    const int32_t n = int32_t(s.countryNames.size());
    ASSERT_GE(n, 2);
    SeedRandom(99);
    // Random() scaled by n/32768 gives a position from 0 to n − 1; with n = 15, a draw of 16384
    // gives 7. Seeding again makes the page draw the same value.
    const int32_t expected = int32_t(int64_t(Random()) * n / 32768);
    SeedRandom(99);
    s.modeStep = 13;
    s.stageChoiceCursor = 0;
    duel::MenuControls a;
    a.a = true;
    duel::StageChoicePage(s, a);
    // With the cursor at 0, A makes the draw and moves the cursor to the drawn position.
    EXPECT_EQ(s.stageChoiceCursor, expected);
    const duel::StageChoice want = duel::StageAtIndex(s.areaStageCounts, expected);
    EXPECT_EQ(s.duelStageFlag, want.duel);
    EXPECT_EQ(s.stageNumber, want.stage);
    ASSERT_NE(s.stage, nullptr);
    EXPECT_EQ(s.stage->loadFailed, 0);
    EXPECT_EQ(s.mode, 0);
    EXPECT_EQ(s.modeStep, 13);
  });
}

}  // namespace
