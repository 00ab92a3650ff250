// The gambling hall's visit: the closed hall's two lines, the open hall's menu, joining, leaving when
// nobody joined, who steers, the game choice's set-up of the per-member lists, and the hall master's
// lines (member labels, the price line, the stake menus' balloon, the guess's yes/no line).
#include <gtest/gtest.h>

#include "platform/encoding.h"
#include "shell/sound.h"
#include "text/speak_chara.h"
#include "text/speech.h"
#include "town/hall.h"
#include "town/hall_texts.h"
#include "town/town_fixture.h"
#include "town/town_texts.h"

namespace hall_flow_test {

using partytest::Keys;
using partytest::PartyStage;
using towntest::Visit;

const Keys kHallPunch{0, 0, 1};
const Keys kHallKick{0, 0, 0, 1};
const Keys kHallDown{0, 1};
const Keys kHallRight{1};

std::string ShopText(const CScreenStage& s, int32_t k) { return s.speeches[3]->Text(k); }

TEST(HallLines, MemberLabelsAndPriceText) {
  struct LabelCase {
    int32_t member, players;
    std::string label;
  };
  const LabelCase labels[] = {
      {0, 1, "\x82\x50\x82\x6F"}, {3, 4, "\x82\x53\x82\x6F"}, {1, 1, "\x82\x50\x82\x62"},
      {2, 2, "\x82\x50\x82\x62"}, {3, 2, "\x82\x51\x82\x62"}, {4, 1, "\x82\x53\x82\x62"},
      {6, 2, ""},                 {-1, 1, ""},
  };
  for (const LabelCase& c : labels)
    EXPECT_EQ(town::HallMemberLabel(c.member, c.players), c.label) << c.member << " of " << c.players;
  EXPECT_EQ(enc::Cp932ToUtf8(town::HallMemberLabel(2, 2)), "１Ｃ");

  // The price line of the confirmation, built from the digits and the member's surcharge.
  struct PriceCase {
    std::vector<uint8_t> digits;
    bool surcharge;
    std::string text;
  };
  const PriceCase prices[] = {
      {{2, 1, 0, 0, 0, 0}, true, "103020"},         // 12 tokens: 132
      {{2, 1, 0, 0, 0, 0}, false, "102000"},        // 120
      {{0, 0, 0, 0, 0, 0}, true, "10"},             // nothing typed: 1
      {{0, 0, 0, 0, 0, 0}, false, "00"},            // 0
      {{0, 0, 0, 0, 0, 1}, false, "000000000000"},  // 1,000,000: its lowest six digits
      {{9, 9, 9, 9, 9, 9}, true, "909090908090"},   // 10,999,989
  };
  partytest::WithParty([&](PartyStage& p) {
    Visit v(p, town::kHall, 1, 1);
    v.s.storySwitch = 1;
    v.Frame();
    for (const PriceCase& c : prices) {
      v.members[0]->status->itemEffects[54] = c.surcharge;
      v.s.amountDigits = c.digits;
      v.s.modeStep = town::kTokenPriceConfirm;
      v.s.firstFrame = 1;
      v.Frame();
      const std::string text = c.text + enc::Gbk("元");
      EXPECT_EQ(v.s.workText, text);
      ASSERT_EQ(v.s.balloons2.size(), 1u);
      EXPECT_EQ(v.s.balloons2[0]->line1, town::Hall().label + text + ShopText(v.s, 21));
      EXPECT_EQ(v.s.balloons2[0]->line2, town::Texts().yesNo);
    }
    EXPECT_EQ(town::TokenPrice(v.s), 10999989);
  });
}

TEST(HallLines, StakeMenuGuessAndPrizeLines) {
  partytest::WithParty([](PartyStage& p) {
    ItemList& items = *p.s.itemList;
    const int32_t prize = towntest::FindItem(items, [](int32_t) { return true; });
    Visit v(p, town::kHall, 4, 2, std::vector<int32_t>{prize});
    v.s.storySwitch = 1;
    // The third member of two players and two partners is the first partner.
    v.s.currentPlayer = 2;
    for (const auto& [step, text] : {std::pair{town::kDiceBetMenu, 24}, std::pair{town::kCardBetMenu, 32}}) {
      v.s.modeStep = step;
      v.s.firstFrame = 1;
      v.Frame();
      ASSERT_EQ(v.s.balloons.size(), 1u);
      EXPECT_EQ(v.s.balloons[0]->line1, town::Hall().label + ShopText(v.s, text));
      EXPECT_EQ(v.s.balloons[0]->line2, town::kFourBlanks + "\x82\x50\x82\x62" + ShopText(v.s, 25));
    }
    // The guess asks with fourteen blanks after its answers and starts with the first answer hidden.
    v.s.cursorX = 1;
    v.s.modeStep = town::kDiceGuess;
    v.s.firstFrame = 1;
    v.Frame();
    ASSERT_EQ(v.s.balloons2.size(), 1u);
    EXPECT_EQ(v.s.balloons2[0]->line2, town::Texts().yesNo.substr(0, 42));
    EXPECT_EQ(v.s.cursorX, 0);
    // The deal's balloon is empty but still spoken, with the dealing gesture.
    v.s.modeStep = town::kCardDeal;
    v.s.firstFrame = 1;
    v.Frame();
    ASSERT_EQ(v.s.balloons.size(), 1u);
    EXPECT_EQ(v.s.balloons[0]->line1, "");
    EXPECT_EQ(v.s.talkStep, 4);
    // The prize received names the member served and the prize under the cursor.
    v.s.currentPlayer = 1;
    v.s.cursorY = 0;
    v.s.modeStep = town::kPrizeReceived;
    v.s.firstFrame = 1;
    v.Frame();
    ASSERT_EQ(v.s.balloons.size(), 1u);
    EXPECT_EQ(v.s.balloons[0]->line1,
              "M1" + town::Texts().possessive + items.names[size_t(prize)] + town::Texts().obtained);
    // The closed hall has lines for its first two steps only.
    v.s.storySwitch = 0;
    v.s.modeStep = 2;
    v.s.firstFrame = 1;
    v.Frame();
    EXPECT_TRUE(v.s.balloons.empty() && v.s.balloons2.empty());
  });
}

TEST(HallFlow, ClosedHallSpeaksTwoLinesAndTheMusicComesBack) {
  partytest::WithParty([](PartyStage& p) {
    Visit v(p, town::kHall, 2, 1);
    for (const bool second : {false, true}) {
      story::BeginTownVisit(v.s);
      v.s.storySwitch = 0;
      v.s.stageNumber = 1;
      v.s.hudPage = 1;
      delete v.s.bgm2;
      v.s.bgm2 = new Sound("Bgms/Stage0.wav", "Bgms/Stage0.txt");
      v.s.bgm2Active = second;
      v.Frame();
      ASSERT_EQ(v.s.balloons.size(), 1u);
      EXPECT_EQ(v.s.balloons[0]->line1, town::Hall().label + ShopText(v.s, 16));
      EXPECT_EQ(v.s.talkStep, 1);
      // Each line goes on by its time alone.
      int frames = 1;
      while (v.s.mode == 50 && frames < 2000) v.Frame(), ++frames;
      EXPECT_EQ(v.s.mode, 0);
      const int time = 500 / (v.s.speakSpeed + 1);
      EXPECT_GT(frames, 2 * time - 5) << "two whole balloon times";
      EXPECT_LT(frames, 2 * time + 5);
      EXPECT_TRUE(v.s.balloons.empty());
      EXPECT_EQ(v.s.hudPage, 0);
      EXPECT_EQ(v.s.hudSlide, 0);
      EXPECT_STREQ(v.s.pathBuffer, "Bgms/Stage1.wav");
      EXPECT_EQ(v.s.bgm2->IsPlaying(), second);
      EXPECT_EQ(v.s.bgm->IsPlaying(), !second);
      v.s.bgm2->Stop();
      v.s.bgm2Active = 0;
    }
  });
}

TEST(HallFlow, MenuKicksAndNobodyJoining) {
  partytest::WithParty([](PartyStage& p) {
    Visit v(p, town::kHall, 2, 1);
    v.s.storySwitch = 1;
    v.s.amountDigits = {1};
    v.Frame();
    v.Push(kHallPunch);
    ASSERT_EQ(v.s.modeStep, town::kHallMenu);
    // Kick and Punch together on the first row: to the leave row, and farewell at once.
    v.Frame();
    v.Push({0, 0, 1, 1});
    EXPECT_EQ(v.s.modeStep, town::kHallFarewell);
    EXPECT_EQ(v.s.hallEntrants.size(), 0u);
    v.Frame();
    v.Push(kHallPunch);
    EXPECT_EQ(v.s.hallEntrants, std::vector<bool>{false});
    EXPECT_EQ(v.s.currentPlayer, 1);
    // The partner's visit is steered by the player: one Kick to the leave row, a second one says farewell.
    v.Frame();
    v.Push(kHallPunch);
    v.Frame();
    p.sounds.clear();
    v.Push(kHallKick);
    EXPECT_EQ(v.s.cursorY, 3);
    EXPECT_EQ(v.s.modeStep, town::kHallMenu);
    v.Push(kHallKick);
    EXPECT_EQ(v.s.modeStep, town::kHallFarewell);
    EXPECT_EQ(p.Count(23), 2);
    v.Frame();
    v.Push(kHallPunch);
    EXPECT_EQ(v.s.mode, 0) << "nobody joined: the party leaves";
    EXPECT_TRUE(v.s.hallEntrants.empty());
    EXPECT_TRUE(v.s.amountDigits.empty());
    EXPECT_TRUE(v.s.gestureKinds.empty());
  });
}

TEST(HallFlow, JoiningSteeringAndTheGameChoice) {
  partytest::WithParty([](PartyStage& p) {
    // Two players and a partner: player 0 stays out, player 1 and the partner join.
    Visit v(p, town::kHall, 3, 2);
    v.s.storySwitch = 1;
    v.Frame();
    v.Push(kHallPunch);
    v.Frame();
    v.Push({0, 0, 0, 1});
    v.Push({0, 0, 0, 1});
    ASSERT_EQ(v.s.modeStep, town::kHallFarewell);
    v.Frame();
    v.Push(kHallPunch);
    for (int member = 1; member < 3; ++member) {
      ASSERT_EQ(v.s.currentPlayer, member);
      v.Frame(1);
      v.Frame(1, kHallPunch);  // greeting → menu
      v.Frame(1);
      v.Frame(1, kHallPunch);  // join
      ASSERT_EQ(v.s.modeStep, town::kHallJoinAsk);
      v.Frame(1);
      v.Frame(1, kHallRight);
      v.Frame(1, kHallKick);
      EXPECT_EQ(v.s.modeStep, town::kHallMenuAgain) << "Kick answers no";
      EXPECT_EQ(v.s.cursorX, 0);
      v.Frame(1);
      v.Frame(1, kHallPunch);
      v.Frame(1);
      v.Frame(1, kHallPunch);  // yes
      ASSERT_EQ(v.s.modeStep, town::kHallJoined);
      v.Frame(1);
      v.Frame(1, kHallPunch);
    }
    ASSERT_EQ(v.s.modeStep, town::kGameChoice);
    EXPECT_EQ(v.s.hallEntrants, (std::vector<bool>{false, true, true}));
    v.Frame();
    // Player 0 took no part and cannot steer while player 1 did.
    v.Frame(0, kHallDown);
    EXPECT_EQ(v.s.cursorY, 0);
    EXPECT_EQ(v.s.talkStep, 0);
    v.Frame(1, kHallDown);
    EXPECT_EQ(v.s.cursorY, 1);
    EXPECT_EQ(v.s.talkStep, 3) << "at the card table before anything is chosen";
    // Cards: every member gets an empty stake and no hand; the first entrant leads; the deal waits.
    v.Frame(1, kHallPunch);
    EXPECT_EQ(v.s.modeStep, town::kCardDeal);
    EXPECT_EQ(v.s.betPlaced, (std::vector<bool>{false, false, false}));
    EXPECT_EQ(v.s.betAmounts, (std::vector<int32_t>{0, 0, 0}));
    EXPECT_EQ(v.s.handOfMember, (std::vector<uint8_t>{11, 11, 11}));
    EXPECT_EQ(v.s.leadMember, 1);
    EXPECT_EQ(v.s.currentPlayer, 1);
    EXPECT_EQ(v.s.hallWait, 39) << "40, counted once at the end of the choosing frame";
    // Dice: member 0 is passed over with an empty stake; the first entrant's turn.
    v.s.modeStep = town::kGameChoice;
    v.s.cursorY = 0;
    v.s.oddBets = {true};
    v.Frame(1, kHallPunch);
    EXPECT_EQ(v.s.modeStep, town::kDiceBetMenu);
    EXPECT_EQ(v.s.betPlaced, std::vector<bool>{false});
    EXPECT_EQ(v.s.betAmounts, std::vector<int32_t>{0});
    EXPECT_TRUE(v.s.oddBets.empty() && v.s.handOfMember.empty());
    EXPECT_EQ(v.s.currentPlayer, 1);
    EXPECT_EQ(v.s.cursorY, 0);
  });
}

}  // namespace hall_flow_test
