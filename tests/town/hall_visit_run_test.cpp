// A visit to the gambling hall as a player makes it: the built game, headless, loads the kept hall save
// through the load screen; the story opens the hall as stage play begins; the leader walks along the
// street into the hall's door, buys tokens, exchanges some for a prize and leaves with the partner.
// Pictures of the menu, the purchase and the prize list are kept as screenshots.
#include <gtest/gtest.h>

#include <map>

#include "catalogue/party.h"
#include "game/screen_stage.h"
#include "town/hall.h"
#include "town/hall_texts.h"
#include "town/town_draw_log.h"
#include "town/town_run.h"

namespace hall_visit_run_test {

// The scripted game runs 520 frames and the afterFrame hook only records values; every check below
// runs after the run ends, so a failed expectation never stops the frames midway.
TEST(HallVisitRun, BuyTokensExchangeAPrizeAndLeave) {
  testing_support::TempDir dir;
  townrun::InstallTownSave(dir, "town_hall_save.txt");

  // The log is hooked into town drawing only while the hall is open and is emptied after every
  // frame, so each Drew check sees only that frame's drawing.
  town::DrawLog log;
  // -1 and false mean "never seen": for example, price stays -1 if the confirm step never came,
  // and the equality checks then fail.
  int32_t tokensAtEntry = -1, moneyAtEntry = -1, price = -1, bought = -1, moneyAfter = -1, tokensAfter = -1;
  int32_t tokensAfterPrize = -1, prizeCost = -1;
  size_t bagAtEntry = 0, bagAfter = 0;
  int16_t prize = -1;
  bool storyOpened = false, entered = false, menuDrawn = false, purchaseDrawn = false, prizesDrawn = false;
  bool leftToStreet = false, listsEmptied = false;
  std::string music;
  townrun::TownShots shots{dir, {}};
  int32_t previousMode = 0;
  testing_support::InProcessRun run;
  run.script = testing_support::FixtureBytes("town_hall.keys");
  run.frames = 520;
  run.afterFrame = [&](uint64_t) {
    CScreenStage& s = *g_pScreen;
    Party* purse = townrun::TownPurse(s);
    if (s.mode == 0 && s.stage && s.storySwitch) storyOpened = true;
    // Entry is the frame on which mode turns to 50; tokens, money, bag size and music read here
    // are the baselines for the later differences.
    if (s.mode == 50 && previousMode != 50 && purse) {
      entered = s.facility == town::kHall;
      tokensAtEntry = purse->tokens;
      moneyAtEntry = purse->money;
      bagAtEntry = purse->items.size();
      music = s.pathBuffer;
      town::g_townDrawLog = &log;
    }
    // Only the leader's own turns are recorded.
    if (s.mode == 50 && s.facility == town::kHall && s.currentPlayer == 0 && purse) {
      if (s.modeStep == town::kHallMenu && !menuDrawn && townrun::Drew(log, town::Hall().joinRow, 288, 144)) {
        // The cursor mark sits 32 pixels lower per row: with cursorY 0 it is at y 144, beside the
        // join row.
        menuDrawn = townrun::Drew(log, "1P", 272, 144 + 32 * s.cursorY);
        shots.Take("menu");
      }
      if (s.modeStep == town::kTokenAmountEntry && town::TokenAmount(s) == 11 && !purchaseDrawn) {
        purchaseDrawn = townrun::Drew(log, town::Hall().carried, 288, 176);
        shots.Take("tokens");
      }
      // This is read on every frame of the confirm step, so the last frame's price and amount are
      // kept.
      if (s.modeStep == town::kTokenPriceConfirm) price = int32_t(town::TokenPrice(s)), bought = int32_t(town::TokenAmount(s));
      // The moneyAfter < 0 guard keeps only the first frame of the bought step.
      if (s.modeStep == town::kTokenBought && moneyAfter < 0) moneyAfter = purse->money, tokensAfter = purse->tokens;
      if (s.modeStep == town::kPrizeMenu && s.cursorY == 4 && !prizesDrawn) {
        prizesDrawn = townrun::Drew(log, town::Hall().noExchangeRow, 288, 336);
        const std::vector<int32_t> prizes = town::OfferedGoods(s);
        // With fewer than five prizes offered, prizeCost stays -1 and the ASSERT_GT below fails.
        if (prizes.size() > 4) prize = int16_t(prizes[4]), prizeCost = town::PrizeCost(s, prizes[4]);
        shots.Take("prizes");
      }
      if (s.modeStep == town::kPrizeReceived) tokensAfterPrize = purse->tokens;
      bagAfter = purse->items.size();
    }
    log = {};
    if (previousMode == 50 && s.mode == 0) {
      leftToStreet = true;
      // Leaving must empty the entrants, the typed digits and the balloons before the street runs.
      listsEmptied = s.hallEntrants.empty() && s.amountDigits.empty() && s.balloons.empty();
      town::g_townDrawLog = nullptr;
    }
    previousMode = s.mode;
  };
  ASSERT_EQ(testing_support::RunInProcess(dir.path(), run), 0);
  // The hook is cleared again here, so the global never points at the local log after the test.
  town::g_townDrawLog = nullptr;

  EXPECT_TRUE(storyOpened) << "the story's row opens the hall";
  ASSERT_TRUE(entered);
  EXPECT_EQ(music, "Bgms/Opening.wav");
  EXPECT_EQ(tokensAtEntry, 50);
  EXPECT_EQ(moneyAtEntry, 200);
  EXPECT_TRUE(menuDrawn);
  EXPECT_TRUE(purchaseDrawn);
  EXPECT_TRUE(prizesDrawn);
  EXPECT_EQ(bought, 11);
  EXPECT_EQ(price, 110);
  // 11 tokens at 110 means 10 money each: 200 - 110 leaves 90.
  EXPECT_EQ(moneyAfter, moneyAtEntry - price);
  EXPECT_EQ(tokensAfter, tokensAtEntry + bought);
  ASSERT_GT(prizeCost, 0);
  EXPECT_EQ(tokensAfterPrize, tokensAfter - prizeCost);
  EXPECT_EQ(bagAfter, bagAtEntry + 1);
  EXPECT_TRUE(leftToStreet);
  EXPECT_TRUE(listsEmptied);

  // The screenshots: each screen's own rows stand beside the room.
  ASSERT_EQ(shots.taken.size(), 3u);
  std::map<std::string, plat::RgbImage> images;
  ASSERT_TRUE(shots.ReadAll(images));
  EXPECT_GT(townrun::OffBand(images["menu"], 288, 144, 128, 16), 50) << "the first row's words";
  EXPECT_GT(townrun::OffBand(images["menu"], 288, 240, 64, 16), 20) << "the leave row";
  EXPECT_GT(townrun::OffBand(images["tokens"], 432, 240, 112, 16), 50) << "the amount";
  // The same rectangle is measured in the menu picture and must be 0 there, so the amount is drawn
  // only on the token screen.
  EXPECT_EQ(townrun::OffBand(images["menu"], 432, 240, 112, 16), 0) << "no amount in the menu";
  EXPECT_GT(townrun::OffBand(images["prizes"], 288, 336, 96, 16), 20) << "the row that exchanges nothing";
  EXPECT_GT(townrun::OffBand(images["prizes"], 416, 272, 144, 16), 20) << "the fifth prize's cost";
}

}  // namespace hall_visit_run_test
