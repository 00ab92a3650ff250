// The battle-size pages: places, players, teams and the even spread.
#include <gtest/gtest.h>

#include "duel/setup_pages.h"
#include "duel_fixture.h"

using duel_fixture::MenuSounds;
using duel_fixture::WithGame;
using duel_fixture::Push;

namespace {

// Each call builds controls with only A and B set and the stick at rest, so a case tests the
// buttons alone.
duel::MenuControls Button(bool a, bool b) {
  duel::MenuControls in;
  in.a = a;
  in.b = b;
  return in;
}

// Multiplayer (mode 0) keeps the count in 2..8 and survival (mode 1) lets it reach 1. Up or Down
// steps by one and sounds only when the count moves: 2 up stays 2 silently, and 3 down gives 4
// with one sound. Right jumps to 8 and Left to the bottom, and both sound even when already there,
// as 8 with Right shows.
TEST(DuelBattleSize, FighterCountKeepsItsRangeAndJumps) {
  WithGame([](CScreenStage& s) {
    MenuSounds sounds;
    struct Case {
      uint8_t survival;
      int32_t from;
      duel::MenuControls in;
      int32_t to;
      int sounds;
    };
    const Case cases[] = {
        {0, 2, Push(0, -1), 2, 0}, {0, 8, Push(0, 1), 8, 0}, {0, 3, Push(0, 1), 4, 1},
        {0, 3, Push(1, 0), 8, 1},  {0, 8, Push(1, 0), 8, 1}, {0, 5, Push(-1, 0), 2, 1},
        {1, 2, Push(0, -1), 1, 1}, {1, 1, Push(0, -1), 1, 0}, {1, 5, Push(-1, 0), 1, 1},
    };
    for (const Case& c : cases) {
      // Every case starts again on the fighter-count step, so an earlier case that left the page
      // cannot carry over.
      s.modeStep = 6;
      s.duelMode = c.survival;
      s.duelFighterCount = c.from;
      duel::FighterCountPage(s, c.in);
      EXPECT_EQ(s.duelFighterCount, c.to) << int(c.survival) << " from " << c.from;
      // Take hands back the count and zeroes it, so each case sees only the sounds of its own
      // push.
      EXPECT_EQ(sounds.Take(), c.sounds) << int(c.survival) << " from " << c.from;
    }
  });
}

// Up from five teams of one over five places, then Down back, in both kinds of battle.
TEST(DuelBattleSize, TeamCountSpreadsThePlacesEvenly) {
  // With five fighters, each Up merges a team: 1,1,1,1,1 becomes 2,1,1,1, then 2,2,1, then 3,2.
  // Survival can go on to a single team of 5, while multiplayer stops at 3,2.
  WithGame([](CScreenStage& s) {
    MenuSounds sounds;
    for (uint8_t survival : {0, 1}) {
      s.duelMode = survival;
      s.modeStep = 7;
      s.duelFighterCount = 5;
      s.playerCount = 2;
      s.teamSizes.clear();
      s.placePlayers.clear();
      duel::PlayerCountPage(s, Button(true, false));
      ASSERT_EQ(s.modeStep, 8);
      EXPECT_EQ(s.teamSizes, std::vector<int32_t>(5, 1));
      // Two players take the first two places in order, and the other three places stay with the
      // computer (0).
      EXPECT_EQ(s.placePlayers, (std::vector<int16_t>{1, 2, 0, 0, 0}));
      const std::vector<std::vector<int32_t>> ups = {
          {2, 1, 1, 1}, {2, 2, 1}, {3, 2}, survival ? std::vector<int32_t>{5} : std::vector<int32_t>{3, 2}};
      sounds.Take();
      for (const std::vector<int32_t>& sizes : ups) {
        duel::TeamCountPage(s, Push(0, -1));
        EXPECT_EQ(s.teamSizes, sizes) << int(survival);
      }
      // The fourth Up in multiplayer changes nothing but still sounds, so the count is 4 in both
      // modes.
      EXPECT_EQ(sounds.Take(), 4) << "every push sounds, also when nothing changes";
      for (int k = 0; k < 5; ++k) duel::TeamCountPage(s, Push(0, 1));
      EXPECT_EQ(s.teamSizes, std::vector<int32_t>(5, 1));
      // A and B pressed together go back to the player-count step and empty both lists.
      duel::TeamCountPage(s, Button(true, true));
      EXPECT_EQ(s.modeStep, 7) << "B wins over A";
      EXPECT_TRUE(s.teamSizes.empty() && s.placePlayers.empty());
    }
    s.duelMode = 0;
    s.duelFighterCount = 8;
    s.teamSizes = {1, 1, 1};
    // With no push, a stale spread of three teams over eight fighters is rebuilt evenly, with the
    // larger teams first: 8 = 3 + 3 + 2.
    duel::TeamCountPage(s, {});
    EXPECT_EQ(s.teamSizes, (std::vector<int32_t>{3, 3, 2}));
  });
}

// A player count still above a lowered fighter count gives player numbers to the places there are.
TEST(DuelBattleSize, PlayersBeyondThePlacesAreNotWrittenPastThem) {
  WithGame([](CScreenStage& s) {
    s.modeStep = 7;
    s.duelFighterCount = 3;
    s.playerCount = 8;
    s.teamSizes.clear();
    s.placePlayers.clear();
    // Eight players over three places fill places 1..3 only, and the player count drops to the
    // place count.
    duel::PlayerCountPage(s, Button(true, false));
    EXPECT_EQ(s.placePlayers, (std::vector<int16_t>{1, 2, 3}));
    EXPECT_EQ(s.playerCount, 3);
  });
}

TEST(DuelBattleSize, LeavingTheFighterCountBackwards) {
  WithGame([](CScreenStage& s) {
    s.modeStep = 6;
    s.duelMode = 0;
    s.saveCharaValues.assign(8, {});
    s.savePlayerBags.assign(8, {});
    // B from the multiplayer fighter count returns to step 1 with the cursor on row 3 and drops
    // the saved characters and bags.
    duel::FighterCountPage(s, Button(true, true));
    EXPECT_EQ(s.modeStep, 1);
    EXPECT_EQ(s.cursorY, 3);
    EXPECT_TRUE(s.saveCharaValues.empty() && s.savePlayerBags.empty());

    s.modeStep = 6;
    s.duelMode = 1;
    s.survivalRounds = 4;
    s.survivalRoundsPlayed = 2;
    s.duelScores = {3};
    s.totalTimeMinutes = 7;
    // In survival, B returns to step 0 with the cursor on row 1 and a fresh first frame, and
    // clears the round counts, scores and total time.
    duel::FighterCountPage(s, Button(false, true));
    EXPECT_EQ(s.modeStep, 0);
    EXPECT_EQ(s.cursorY, 1);
    EXPECT_EQ(s.firstFrame, 1);
    EXPECT_EQ(s.survivalRounds, 0);
    EXPECT_EQ(s.survivalRoundsPlayed, 0);
    EXPECT_TRUE(s.duelScores.empty());
    EXPECT_EQ(s.totalTimeMinutes, 0);
  });
}

}  // namespace
