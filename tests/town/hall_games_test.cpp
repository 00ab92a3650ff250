// The hall's games: the shared settlement rule and its words, the hall master's draws, the shuffle,
// the dice game's stakes, answers and payouts with the per-member lists, the card game's withdrawal,
// leaving, empty deals and settlement order, and the card table's results.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "chara/status.h"
#include "shell/game_random.h"
#include "text/speak_chara.h"
#include "text/speech.h"
#include "town/hall.h"
#include "town/hall_texts.h"
#include "town/town_fixture.h"
#include "town/town_texts.h"

namespace hall_games_test {

using partytest::Keys;
using partytest::PartyStage;
using towntest::Visit;

const Keys kGamePunch{0, 0, 1};
const Keys kGameKick{0, 0, 0, 1};
const Keys kGameDown{0, 1};
const Keys kGameUp{0, -1};
const Keys kGameRight{1};

std::string GameText(const CScreenStage& s, int32_t k) { return s.speeches[3]->Text(k); }

TEST(HallCards, OneRuleSettlesAndWordsEveryHand) {
  using town::CardWord;
  struct Case {
    std::vector<uint8_t> hand, dealer;
    CardWord word;
    int64_t payment;  // for a stake of 10
  };
  const Case cases[] = {
      {{1, 7, 1}, {4, 4, 4}, CardWord::Scissors, 70},  // before the hall master's triple
      {{2, 2, 2}, {4, 4, 4}, CardWord::Lose, 0},       // his triple before the bettor's
      {{1, 1, 1}, {5, 2}, CardWord::Storm, 30},         // a triple, not 1-x-1
      {{4, 1}, {9, 1}, CardWord::Lose, 0},              // his 9-1 before the bettor's 4-1
      {{1, 4}, {3, 2}, CardWord::FourOne, 20},
      {{9, 8}, {3, 2}, CardWord::Win, 20},
      {{10, 10, 7}, {10, 7}, CardWord::Draw, 10},       // 17 and 27: the stake back
      {{10, 10}, {1, 10}, CardWord::Lose, 0},           // 0 is the lowest value
  };
  partytest::WithParty([&](PartyStage& p) {
    Visit v(p, town::kHall, 1, 1);
    v.s.storySwitch = 1;
    v.Frame();
    for (const Case& c : cases) {
      v.s.cardHands = {{}, {}, c.hand, {}};
      v.s.dealerCards = c.dealer;
      v.s.handOfMember = {2};
      v.s.betAmounts = {10};
      v.s.betPlaced = {true};
      const town::CardResult r = town::CardResultOf(v.s, 0);
      EXPECT_EQ(r.word, c.word) << int(c.hand[0]) << int(c.hand[1]);
      EXPECT_EQ(r.payment, c.payment) << int(c.hand[0]) << int(c.hand[1]);
      // The announced word is the paid one.
      v.s.currentPlayer = 0;
      v.s.modeStep = town::kCardPayout;
      v.s.firstFrame = 1;
      town::BuildFacilityLines(v.s);
      ASSERT_EQ(v.s.balloons2.size(), 1u);
      const std::string& line = v.s.balloons2[0]->line1;
      EXPECT_NE(line.find(town::CardWordText(c.word) + GameText(v.s, 31)), std::string::npos);
      EXPECT_EQ(v.s.balloons2[0]->line2, "");
    }
  });
}

TEST(HallCards, HallMasterDrawsByHisValue) {
  struct Case {
    std::vector<uint8_t> cards;
    int draws;  // 1 always, 0 never, -1 by chance
  };
  const Case cases[] = {{{10, 10}, 1}, {{5, 6}, 1}, {{1, 1}, 1}, {{9, 10}, 0}, {{9, 1}, 0}, {{1, 9}, 0},
                        {{1, 2}, -1},  {{2, 2}, -1}, {{3, 2}, -1}, {{3, 3}, -1}, {{3, 4}, -1}, {{4, 4}, -1}};
  for (const Case& c : cases) {
    // The generator's next number tells how many were drawn.
    SeedRandom(77);
    const int32_t first = Random(), second = Random();
    SeedRandom(77);
    const bool draws = town::DealerDraws(c.cards);
    const int32_t next = Random();
    if (c.draws >= 0) {
      EXPECT_EQ(draws, c.draws == 1);
      EXPECT_EQ(next, first) << "no number drawn for " << int(c.cards[0]) << "," << int(c.cards[1]);
    } else {
      EXPECT_EQ(next, second) << "one number drawn for " << int(c.cards[0]) << "," << int(c.cards[1]);
    }
  }
  // Value 3 draws unless the number is below 1 in 100; value 8 only then.
  SeedRandom(1);
  int threes = 0, eights = 0;
  for (int i = 0; i < 2000; ++i) threes += town::DealerDraws({1, 2});
  for (int i = 0; i < 2000; ++i) eights += town::DealerDraws({4, 4});
  EXPECT_GT(threes, 1900);
  EXPECT_LT(eights, 20);
}

TEST(HallCards, SeededShuffleIsTheInsertionOfEachCardAndTheDealStartsWithTheDealer) {
  partytest::WithParty([](PartyStage& p) {
    CScreenStage& s = p.s;
    SeedRandom(1234);
    std::vector<uint8_t> reference;
    for (size_t k = 0; k < 40; ++k) {
      const size_t r = size_t(Random()) * (k + 1) / 32768;
      const uint8_t card = uint8_t(k / 4 + 1);
      if (r == k)
        reference.push_back(card);
      else
        reference.insert(reference.begin() + std::ptrdiff_t(r), card);
    }
    ASSERT_EQ(s.cardDeck.size(), 40u);
    SeedRandom(1234);
    town::ShuffleAndDeal(s);
    ASSERT_EQ(s.cardPile.size(), 35u);
    EXPECT_TRUE(std::equal(s.cardPile.begin(), s.cardPile.end(), reference.begin()));
    ASSERT_EQ(s.dealerCards.size(), 1u);
    EXPECT_EQ(s.dealerCards[0], reference[39]);
    ASSERT_EQ(s.cardHands.size(), 4u);
    for (size_t h = 0; h < 4; ++h) EXPECT_EQ(s.cardHands[h], std::vector<uint8_t>{reference[38 - h]}) << h;
  });
}

// A hall of three members at the game choice: members 0 and 2 joined, member 1 stays out.
void SeatAtTheGames(Visit& v, int32_t row) {
  v.s.storySwitch = 1;
  v.s.hallEntrants = {true, false, true};
  v.s.currentPlayer = 3;
  v.s.modeStep = town::kGameChoice;
  v.s.firstFrame = 1;
  v.s.cursorY = row;
  v.Frame();
  v.Push(kGamePunch);
}

void Rows(Visit& v, int down) {
  for (int i = 0; i < down; ++i) v.Push(kGameDown);
}

TEST(HallDice, StakesAnswersPayoutsAndLeaving) {
  partytest::WithParty([](PartyStage& p) {
    Visit v(p, town::kHall, 3, 2);
    v.purse(0).tokens = 399;
    v.purse(2).tokens = 0;
    SeatAtTheGames(v, 0);
    ASSERT_EQ(v.s.modeStep, town::kDiceBetMenu);
    ASSERT_EQ(v.s.currentPlayer, 0);
    v.Frame();
    // 400 with 399 tokens: refused, and the same member chooses again.
    Rows(v, 2);
    v.Push(kGamePunch);
    EXPECT_EQ(v.s.modeStep, town::kDiceNoTokens);
    EXPECT_EQ(v.s.gestureKinds[0], 1);
    v.Frame();
    v.Push(kGamePunch);
    EXPECT_EQ(v.s.modeStep, town::kDiceBetMenuAgain);
    EXPECT_EQ(v.s.currentPlayer, 0);
    // Half of 7 is 3; no in the confirmation takes nothing.
    v.purse(0).tokens = 7;
    v.Frame();
    v.Push(kGameDown);
    ASSERT_EQ(v.s.cursorY, 3);
    v.Push(kGamePunch);
    ASSERT_EQ(v.s.modeStep, town::kDiceBetConfirm);
    v.Frame();
    v.Push(kGameKick);
    EXPECT_EQ(v.s.modeStep, town::kDiceBetMenuAgain);
    EXPECT_EQ(v.purse(0).tokens, 7);
    v.Frame();
    v.Push(kGamePunch);
    v.Frame();
    v.Push(kGamePunch);
    EXPECT_EQ(v.purse(0).tokens, 4);
    // Member 1 is passed over with an empty stake; member 2 (a partner, no tokens) is asked.
    EXPECT_EQ(v.s.betPlaced, (std::vector<bool>{true, false}));
    EXPECT_EQ(v.s.betAmounts, (std::vector<int32_t>{3, 0}));
    ASSERT_EQ(v.s.currentPlayer, 2);
    ASSERT_EQ(v.s.modeStep, town::kDiceBetMenu);
    for (int row = 0; row < 5; ++row) {
      v.s.cursorY = row;
      v.s.modeStep = town::kDiceBetMenu;
      v.Frame();
      v.Push(kGamePunch);
      EXPECT_EQ(v.s.modeStep, town::kDiceNoTokens) << "row " << row << " with no tokens";
    }
    // Kick jumps to the throw without a stake, a second Kick chooses it: accepted.
    v.s.modeStep = town::kDiceBetMenu;
    v.s.cursorY = 0;
    v.Frame();
    v.Push(kGameKick);
    EXPECT_EQ(v.s.cursorY, 5);
    v.Push(kGameKick);
    ASSERT_EQ(v.s.modeStep, town::kDiceBetConfirm);
    v.Frame();
    v.Push(kGamePunch);
    ASSERT_EQ(v.s.modeStep, town::kDiceRollCall);
    EXPECT_EQ(v.s.betPlaced, (std::vector<bool>{true, false, false}));
    EXPECT_EQ(v.s.betAmounts, (std::vector<int32_t>{3, 0, 0}));
    // The call waits 80 frames; then only member 0 holds a stake and answers.
    v.Frame();
    v.Push(kGamePunch);
    EXPECT_EQ(v.s.modeStep, town::kDiceRollCall);
    v.Frames(80);
    v.Push(kGamePunch);
    ASSERT_EQ(v.s.modeStep, town::kDiceGuess);
    EXPECT_EQ(v.s.currentPlayer, 0);
    EXPECT_GE(v.s.diceValues[0], 1);
    EXPECT_LE(v.s.diceValues[1], 6);
    v.Frame();
    v.Push(kGamePunch);  // even
    ASSERT_EQ(v.s.modeStep, town::kDiceOutcome);
    EXPECT_EQ(v.s.oddBets, (std::vector<bool>{false, false, false}));
    // Dice 3 and 5: the announcement, and the even answer wins twice the stake.
    v.s.diceValues = {3, 5};
    v.Frame();
    ASSERT_EQ(v.s.balloons2.size(), 1u);
    const town::HallTexts& t = town::Hall();
    EXPECT_EQ(v.s.balloons2[0]->line1,
              t.label + "30" + town::kBlankCell + "50" + t.of + t.speakerName + t.set + GameText(v.s, 29));
    v.Push(kGamePunch);
    ASSERT_EQ(v.s.modeStep, town::kDicePayout);
    v.Frame();
    EXPECT_NE(v.s.balloons2[0]->line1.find(t.winWord), std::string::npos);
    v.Push(kGamePunch);
    EXPECT_EQ(v.purse(0).tokens, 10);
    // The next throw from member 0, with fresh lists.
    ASSERT_EQ(v.s.modeStep, town::kDiceBetMenuAgain);
    EXPECT_EQ(v.s.currentPlayer, 0);
    EXPECT_TRUE(v.s.oddBets.empty());
    // Member 0 leaves: one entry for it and one for the member passed over; member 2 stakes under its own
    // number: half of 1 token is a stake of 0, still asked for an answer.
    v.purse(2).tokens = 1;
    v.Frame();
    Rows(v, 6);
    v.Push(kGamePunch);
    EXPECT_EQ(v.s.hallEntrants, (std::vector<bool>{false, false, true}));
    ASSERT_EQ(v.s.currentPlayer, 2);
    EXPECT_EQ(v.s.betPlaced, (std::vector<bool>{false, false}));
    v.s.cursorY = 3;
    v.Frame();
    v.Push(kGamePunch);
    v.Frame();
    v.Push(kGamePunch);
    EXPECT_EQ(v.s.betPlaced, (std::vector<bool>{false, false, true}));
    EXPECT_EQ(v.s.betAmounts, (std::vector<int32_t>{0, 0, 0}));
    v.Frames(81);
    v.Push(kGamePunch);
    EXPECT_EQ(v.s.modeStep, town::kDiceGuess);
    EXPECT_EQ(v.s.currentPlayer, 2);
    EXPECT_EQ(v.s.oddBets, (std::vector<bool>{false, false}));
  });
}

TEST(HallDice, TheLastEntrantLeavingEndsTheVisit) {
  partytest::WithParty([](PartyStage& p) {
    Visit v(p, town::kHall, 3, 2);
    SeatAtTheGames(v, 0);
    v.Frame();
    Rows(v, 6);
    v.Push(kGamePunch);
    ASSERT_EQ(v.s.currentPlayer, 2);
    v.Frame();
    Rows(v, 6);
    v.Push(kGamePunch);
    ASSERT_EQ(v.s.modeStep, town::kHallFarewell);
    v.Frame();
    v.Push(kGamePunch);
    EXPECT_EQ(v.s.mode, 0);
    EXPECT_TRUE(v.s.betPlaced.empty() && v.s.hallEntrants.empty());
  });
}

TEST(HallDice, WinningsStopAtTheLargestCount) {
  partytest::WithParty([](PartyStage& p) {
    Visit v(p, town::kHall, 1, 1);
    v.Frame();
    Party& purse = v.purse(0);
    purse.tokens = std::numeric_limits<int32_t>::max() - 5;
    town::AddTokens(purse, 2 * int64_t(std::numeric_limits<int32_t>::max()));
    EXPECT_EQ(purse.tokens, std::numeric_limits<int32_t>::max());
  });
}

// Cards of a deal laid out by hand: the pile is cut so that the next cards dealt are `next`, last first.
void Pile(CScreenStage& s, std::vector<uint8_t> next) {
  std::reverse(next.begin(), next.end());
  s.cardPile = next;
}

TEST(HallCards, WithdrawalLeavingEmptyDealsAndSettlementOrder) {
  partytest::WithParty([](PartyStage& p) {
    Visit v(p, town::kHall, 3, 2);
    v.purse(0).tokens = 100;
    v.purse(2).tokens = 100;
    SeatAtTheGames(v, 1);
    ASSERT_EQ(v.s.modeStep, town::kCardDeal);
    EXPECT_EQ(v.s.leadMember, 0);
    // The deal waits 40 frames.
    v.Frame();
    v.Push(kGamePunch);
    EXPECT_EQ(v.s.modeStep, town::kCardDeal);
    v.Frames(40);
    v.Push(kGamePunch);
    ASSERT_EQ(v.s.modeStep, town::kCardBetMenu);
    ASSERT_EQ(v.s.cardHands.size(), 4u);
    // Member 0 stakes 10 on hand 0; member 2 stakes 10 and takes the next free hand.
    v.s.cardHands = {{4}, {3}, {2}, {5}};
    v.s.dealerCards = {2};
    v.Frame();
    v.Push(kGameDown);
    v.Push(kGamePunch);
    v.Frame();
    v.Push(kGamePunch);
    ASSERT_EQ(v.s.modeStep, town::kCardHandChoice);
    EXPECT_EQ(v.purse(0).tokens, 90);
    v.Frame();
    v.Push(kGamePunch);
    v.Frame();
    v.Push(kGamePunch);
    ASSERT_EQ(v.s.modeStep, town::kCardBetMenu);
    ASSERT_EQ(v.s.currentPlayer, 2);
    EXPECT_EQ(v.s.handOfMember, (std::vector<uint8_t>{0, 11, 11}));
    v.Frame();
    v.Push(kGameDown);
    v.Push(kGamePunch);
    v.Frame();
    v.Push(kGamePunch);
    v.Frame();
    EXPECT_EQ(v.s.cursorY, 1) << "hand 0 is held";
    v.Push(kGamePunch);
    v.Frame();
    v.Push(kGamePunch);
    ASSERT_EQ(v.s.modeStep, town::kCardDrawOffer);
    EXPECT_EQ(v.s.currentPlayer, 0) << "the first bettor from the lead";
    // Member 0 gets a 6 to its 4: it may take the stake back, and does.
    Pile(v.s, {6, 9, 5, 1});
    v.Frame();
    v.Push(kGamePunch);
    ASSERT_EQ(v.s.modeStep, town::kCardSpecialAsk);
    v.Frame();
    v.Push({-1});
    v.Push(kGamePunch);
    ASSERT_EQ(v.s.modeStep, town::kCardDrawn);
    EXPECT_EQ(v.purse(0).tokens, 100);
    EXPECT_FALSE(v.s.betPlaced[0]);
    v.Frames(20);
    v.Push(kGamePunch);
    ASSERT_EQ(v.s.modeStep, town::kCardDrawOffer);
    ASSERT_EQ(v.s.currentPlayer, 2);
    v.Frame();
    v.Push(kGamePunch);  // a 9 to its 3: value 2
    ASSERT_EQ(v.s.modeStep, town::kCardDrawAsk);
    v.Frame();
    v.Push(kGamePunch);  // no (the offer starts on no)
    ASSERT_EQ(v.s.modeStep, town::kCardDrawn);
    v.Frame();
    v.Push(kGamePunch);
    ASSERT_EQ(v.s.modeStep, town::kDealerTurn);
    EXPECT_EQ(v.s.dealerCards, (std::vector<uint8_t>{2, 5}));
    // 2 + 5 is 7: a tenth of the time he draws; here he stands or takes the 1.
    v.Frames(20);
    v.Push(kGamePunch);
    if (v.s.modeStep == town::kDealerDraw) {
      v.Frames(20);
      v.Push(kGamePunch);
    }
    ASSERT_EQ(v.s.modeStep, town::kCardShowdown);
    v.Frame();
    v.Push(kGamePunch);
    ASSERT_EQ(v.s.modeStep, town::kDealerOutcome);
    v.Frame();
    v.Push(kGamePunch);
    ASSERT_EQ(v.s.modeStep, town::kCardPayout);
    EXPECT_EQ(v.s.currentPlayer, 2) << "the withdrawn member has no result";
    v.Frame();
    v.Push(kGamePunch);
    // The next deal: the next lead, every stake cleared.
    ASSERT_EQ(v.s.modeStep, town::kCardDeal);
    EXPECT_EQ(v.s.leadMember, 2);
    EXPECT_EQ(v.s.currentPlayer, 2);
    EXPECT_EQ(v.s.handOfMember, (std::vector<uint8_t>{11, 11, 11}));
    EXPECT_EQ(v.s.hallWait, 39);
    // Nobody stakes: the hall master still draws and shows, then the lead moves on.
    v.Frames(40);
    v.Push(kGamePunch);
    for (int member = 0; member < 2; ++member) {
      ASSERT_EQ(v.s.modeStep, town::kCardBetMenu);
      v.Frame();
      v.Push(kGameKick);
      v.Push(kGameKick);
      v.Frame();
      v.Push(kGamePunch);
    }
    ASSERT_EQ(v.s.modeStep, town::kDealerTurn);
    EXPECT_EQ(v.s.dealerCards.size(), 2u);
    for (int i = 0; i < 6 && v.s.modeStep != town::kCardDeal; ++i) {
      v.Frames(20);
      v.Push(kGamePunch);
    }
    ASSERT_EQ(v.s.modeStep, town::kCardDeal);
    EXPECT_EQ(v.s.leadMember, 0);
    // The last members leave the table: the visit ends.
    v.Frames(40);
    v.Push(kGamePunch);
    v.Frame();
    Rows(v, 6);
    v.Push(kGamePunch);
    EXPECT_EQ(v.s.leadMember, 2) << "the leaving lead hands the lead on";
    EXPECT_EQ(v.s.currentPlayer, 2);
    v.Frame();
    Rows(v, 6);
    v.Push(kGamePunch);
    ASSERT_EQ(v.s.modeStep, town::kHallFarewell);
    v.Frame();
    v.Push(kGamePunch);
    EXPECT_EQ(v.s.mode, 0);
  });
}

TEST(HallCards, HandChoiceStopsWhenEveryHandIsHeld) {
  partytest::WithParty([](PartyStage& p) {
    Visit v(p, town::kHall, 1, 1);
    v.s.storySwitch = 1;
    v.Frame();
    v.s.currentPlayer = 0;
    v.s.handOfMember = {11, 0, 1, 2, 3};
    v.s.modeStep = town::kCardHandChoice;
    v.s.cursorY = 2;
    v.Push(kGameRight);
    EXPECT_EQ(v.s.cursorY, 2);
    v.s.handOfMember = {11, 0, 2};
    v.Push(kGameRight);
    EXPECT_EQ(v.s.cursorY, 3);
    v.Push(kGameRight);
    EXPECT_EQ(v.s.cursorY, 3);
    v.Push({-1});
    EXPECT_EQ(v.s.cursorY, 1);
  });
}

TEST(HallScreens, CardTableResultsAndTheHallMastersCards) {
  partytest::WithParty([](PartyStage& p) {
    Visit v(p, town::kHall, 2, 2);
    v.s.storySwitch = 1;
    v.s.modeStep = town::kDealerTurn;
    v.s.cardHands = {{1, 1, 1}, {1, 5, 1}, {1, 1, 5}, {10, 9, 7}};
    v.s.dealerCards = {9, 1};
    v.s.handOfMember = {2, 11};
    v.Frame();
    const town::HallTexts& t = town::Hall();
    EXPECT_EQ(v.TextAt(288, 304)->text, t.handStorm);
    EXPECT_EQ(v.TextAt(352, 304)->text, t.handScissors);
    EXPECT_EQ(v.TextAt(432, 304)->text, "70");
    EXPECT_EQ(v.TextAt(496, 304)->text, "60");
    EXPECT_EQ(v.TextAt(288, 240)->text, town::kBlankCell + "10");
    EXPECT_EQ(v.TextAt(480, 176)->text, "1000");
    EXPECT_EQ(v.TextAt(400, 176)->text, "1P") << "member 0 over its hand";
    EXPECT_EQ(v.TextAt(368, 336)->text, town::kFaceDown);
    EXPECT_EQ(v.TextAt(384, 368)->text, town::kQuestionMark);
    v.s.modeStep = town::kDealerOutcome;
    v.Frame();
    EXPECT_EQ(v.TextAt(368, 368)->text, t.dealerNineOneMark);
    EXPECT_EQ(v.TextAt(416, 336)->text, town::kBlankCell + "10");
    // The stake menu's hand row shows each hand's last card, and nothing for an empty hand.
    v.s.modeStep = town::kCardBetMenu;
    v.s.cardHands = {{3}, {}, {10}, {7}};
    v.Frame();
    EXPECT_EQ(v.TextAt(304, 368)->text, town::kBlankCell + "30");
    EXPECT_EQ(v.TextAt(368, 368), nullptr);
    EXPECT_EQ(v.TextAt(432, 368)->text, "1000");
    EXPECT_EQ(v.TextAt(416, 368)->text, "1P");
    EXPECT_EQ(v.TextAt(208, 368)->text, t.handsLabel);
    v.s.modeStep = town::kDiceBetMenu;
    v.Frame();
    EXPECT_EQ(v.TextAt(208, 368), nullptr) << "no hand row in the dice game";
  });
}

}  // namespace hall_games_test
