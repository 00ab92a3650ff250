// The hall's games as a player plays them, twice with the same seed: the built game, headless, loads
// the kept hall save, walks into the hall, throws the dice once with a stake, leaves, comes back and
// plays one deal of the cards to its settlement. Both runs give the same pictures and the same tokens.
#include <gtest/gtest.h>

#include "catalogue/party.h"
#include "game/screen_stage.h"
#include "shell/game_random.h"
#include "town/hall.h"
#include "town/town_run.h"

namespace hall_games_run_test {

struct GamesRun {
  int32_t tokensAtEntry = -1, tokensStaked = -1, tokensAfterDice = -1;
  int64_t dicePayment = -1;
  std::array<uint8_t, 2> dice{};
  int32_t tokensBeforeSettling = -1, tokensAfterCards = -1;
  int64_t cardPayment = -1;
  size_t pileAfterDeal = 0;
  std::vector<uint8_t> dealer;
  int hallVisits = 0;
  std::vector<std::string> shots;  // the pictures' bytes
};

GamesRun Play(const testing_support::TempDir& dir, const std::string& tag) {
  GamesRun r;
  testing_support::InProcessRun run;
  run.script = testing_support::FixtureBytes("town_hall_games.keys");
  run.frames = 1000;
  run.prepare = [](plat::HeadlessBackend&) { g_seedOverride = 7; };
  int32_t previousMode = 0, previousStep = -1;
  townrun::TownShots shots{dir, {}};
  auto shoot = [&](const std::string& what) { shots.Take(tag + what); };
  run.afterFrame = [&](uint64_t) {
    CScreenStage& s = *g_pScreen;
    Party* purse = townrun::TownPurse(s);
    if (s.mode == 50 && previousMode != 50 && s.facility == town::kHall) {
      ++r.hallVisits;
      if (purse && r.tokensAtEntry < 0) r.tokensAtEntry = purse->tokens;
    }
    const bool entered = s.mode == 50 && s.modeStep != previousStep;
    if (entered && purse) {
      switch (s.modeStep) {
        case town::kDiceRollCall: r.tokensStaked = purse->tokens; break;
        case town::kDiceOutcome:
          r.dice = s.diceValues;
          shoot("dice");
          break;
        case town::kDicePayout: r.dicePayment = town::DiceResultOf(s, 0).payment; break;
        case town::kCardBetMenu:
          if (r.pileAfterDeal == 0) {
            r.pileAfterDeal = s.cardPile.size();
            shoot("stakes");
          }
          break;
        case town::kCardPayout:
          r.tokensBeforeSettling = purse->tokens;
          r.cardPayment = town::CardResultOf(s, 0).payment;
          r.dealer = s.dealerCards;
          shoot("table");
          break;
        default: break;
      }
    }
    if (s.mode == 50 && s.modeStep == town::kDiceBetMenuAgain && purse && r.tokensAfterDice < 0)
      r.tokensAfterDice = purse->tokens;
    if (s.mode == 50 && s.modeStep == town::kCardDeal && r.tokensBeforeSettling >= 0 && purse && r.tokensAfterCards < 0)
      r.tokensAfterCards = purse->tokens;
    previousMode = s.mode;
    previousStep = s.mode == 50 ? s.modeStep : -1;
  };
  EXPECT_EQ(testing_support::RunInProcess(dir.path(), run), 0);
  g_seedOverride.reset();
  for (const auto& taken : shots.taken) r.shots.push_back(townrun::ReadTownFile(taken.second));
  return r;
}

TEST(HallGamesRun, SeededDiceAndCardsReplayExactly) {
  testing_support::TempDir dir;
  townrun::InstallTownSave(dir, "town_hall_save.txt");

  const GamesRun first = Play(dir, "a");
  EXPECT_EQ(first.hallVisits, 2);
  EXPECT_EQ(first.tokensAtEntry, 50);
  // One throw: the stake of 10 taken, then twice it back on a right answer.
  EXPECT_EQ(first.tokensStaked, 40);
  for (uint8_t die : first.dice) {
    EXPECT_GE(die, 1);
    EXPECT_LE(die, 6);
  }
  EXPECT_EQ(first.dicePayment, (first.dice[0] + first.dice[1]) % 2 == 0 ? 20 : 0) << "the leader answered even";
  EXPECT_EQ(first.tokensAfterDice, 40 + first.dicePayment);
  // One deal: five cards out of forty, the stake of 10 taken and the settlement paid.
  EXPECT_EQ(first.pileAfterDeal, 35u);
  EXPECT_GE(first.dealer.size(), 2u);
  EXPECT_EQ(first.tokensBeforeSettling, first.tokensAfterDice - 10);
  EXPECT_EQ(first.tokensAfterCards, first.tokensBeforeSettling + first.cardPayment);
  ASSERT_EQ(first.shots.size(), 3u);

  const GamesRun second = Play(dir, "b");
  EXPECT_EQ(second.dice, first.dice);
  EXPECT_EQ(second.dealer, first.dealer);
  EXPECT_EQ(second.tokensAfterDice, first.tokensAfterDice);
  EXPECT_EQ(second.tokensAfterCards, first.tokensAfterCards);
  ASSERT_EQ(second.shots.size(), first.shots.size());
  for (size_t i = 0; i < first.shots.size(); ++i) EXPECT_TRUE(second.shots[i] == first.shots[i]) << "picture " << i;
}

}  // namespace hall_games_run_test
