// From the title to a started free battle on a copy of the data folder, with the input script kept
// beside this test: 4 places, 2 players, 2 teams, Start's random fill and the first duel stage. During
// the countdown the frame shows the stage picture with the four fighters on their stand points.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "chara/back.h"
#include "chara/chara.h"
#include "chara/status.h"
#include "duel_fixture.h"
#include "game/game_globals.h"
#include "platform/raster.h"
#include "stage/stage.h"
#include "stage/stage_cells.h"
#include "support/build_paths.h"

namespace free_battle_run_test {

using namespace title_fixture;

std::string Script() {
  std::ifstream in(testing_support::SourceDir() / "tests/duel/free_battle_start.input");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Pixels of the rectangle whose frame colour differs from the stage picture's colour there.
int Differing(const CScreenStage& s, int32_t x0, int32_t y0, int32_t w, int32_t h) {
  const int32_t left = s.background->drawX, top = 400 - s.pictureInfo[1].bmHeight;
  int count = 0;
  for (int32_t y = y0; y < y0 + h; ++y)
    for (int32_t x = x0; x < x0 + w; ++x)
      count += (s.backBitmap->PixelValue(x, y) & 0xFFFFFF) !=
               (s.stageDC->bitmap->PixelValue(x - left, y - top) & 0xFFFFFF);
  return count;
}

TEST(FreeBattleRun, TitleToTheCountdownOnTheFirstDuelStage) {
  testing_support::TempDir dir;
  MakeTitleData(dir.path());
  const std::string script = Script();
  ASSERT_FALSE(script.empty());
  std::map<int, std::function<void(CScreenStage&)>> checks = {
      {58, [](CScreenStage& s) {
         EXPECT_EQ(s.mode, -7);
         EXPECT_EQ(s.modeStep, 13);
         EXPECT_EQ(s.duelFighterCount, 4);
         EXPECT_EQ(s.playerCount, 2);
         EXPECT_EQ(s.teamSizes, (std::vector<int32_t>{2, 2}));
       }},
      {69, [](CScreenStage& s) {
         EXPECT_EQ(s.mode, 0);
         EXPECT_EQ(s.modeStep, 13);
         EXPECT_EQ(s.duelStageFlag, 1);
         EXPECT_EQ(s.stageNumber, 0);
         ASSERT_TRUE(s.stage);
         EXPECT_EQ(s.stage->loadFailed, 0);
         EXPECT_GT(s.fightEndCount, 32);
         EXPECT_EQ(s.nextRank, 4);
         ASSERT_GE(s.charas.size(), 4u);
         for (size_t i = 0; i < 4; ++i) {
           const Status& st = *s.charas[i]->status;
           EXPECT_EQ(st.hudSlot, int16_t(i));
           EXPECT_EQ(st.playerNo, i < 2 ? int16_t(i + 1) : int16_t(0));
           EXPECT_DOUBLE_EQ(st.x, stagecell::CellX(s.stage->duelPointCol.at(i), s.stage->outsideLeft)) << i;
         }
         EXPECT_EQ(s.comActions.size(), 2u);
       }},
      {100, [](CScreenStage& s) {
         EXPECT_EQ(s.mode, 0);
         EXPECT_GT(s.fightEndCount, 0) << "still counting down";
         ASSERT_TRUE(s.background && s.stageDC && s.backBitmap);
         EXPECT_GE(s.pictureInfo[1].bmWidth, 640) << "the doubled picture";
         EXPECT_LT(Differing(s, 0, 100, 640, 40), 640 * 40 / 20) << "the sky of the stage picture";
         for (size_t i = 0; i < 4; ++i) {
           const Status& st = *s.charas[i]->status;
           const int32_t x = int32_t(st.x + s.scrollX), y = int32_t(st.y - st.z);
           EXPECT_GT(Differing(s, x - 8, y - 150, 48, 150), 100) << "fighter " << i << " drawn over the stage";
         }
       }},
  };
  title_fixture::RunTitle(dir, 100, script, checks);
}

}  // namespace free_battle_run_test
