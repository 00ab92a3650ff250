// The shipped tables can fill an arena show: once the scenario row that brings the first family is
// done, its family type is a candidate and a show opens with at least four entrants.
#include <gtest/gtest.h>

#include "arena/arena_entry.h"
#include "arena/arena_show.h"
#include "duel/duel_fixture.h"
#include "game/screen_stage.h"
#include "shell/game_random.h"
#include "stage/stage.h"

namespace arena_content_test {

TEST(ArenaContent, TheFirstFamilysRowGivesAShowOfFourEntrantsOrMore) {
  duel_fixture::WithGame([](CScreenStage& s) {
    // The first scenario row that makes a family (kind 0).
    size_t row = 0;
    while (row < s.processList.size() && s.processList[row] != 0) ++row;
    ASSERT_LT(row, s.processRows.size()) << "a row that brings a family";
    s.defeatedFamilies.assign(s.processRows.size(), false);
    s.defeatedFamilies[row] = true;
    ASSERT_LT(row, s.processSetRows.size());
    for (int16_t x : s.processSetRows[row]) {
      ASSERT_GE(x, 0);
      if (size_t(x) >= s.totalSwitches.size()) s.totalSwitches.resize(size_t(x) + 1, false);
      s.totalSwitches[size_t(x)] = true;
    }
    s.arenaState.arenaCandidates.clear();
    arena::GatherCandidates(s);
    ASSERT_EQ(s.arenaState.arenaCandidates.size(), 1u) << "the family's type may enter the arena";
    EXPECT_EQ(s.arenaState.arenaCandidates[0], s.processParams[row]);
    s.arenaState.expertCount = 4;
    s.arenaState.expertPredictions.resize(4);
    for (uint32_t seed : {1u, 2u, 3u}) {
      SeedRandom(seed);
      ASSERT_TRUE(arena::OpenShow(s));
      EXPECT_GE(s.arenaState.arenaEntrants.size(), arena::kFewestEntrants);
      ASSERT_NE(s.stage, nullptr);
      EXPECT_EQ(s.stage->loadFailed, 0) << "the show's stage " << s.arenaStageIndex;
    }
  });
}

}  // namespace arena_content_test
