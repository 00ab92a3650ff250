// Tokens bought and exchanged in the hall: typing the amount, the price with and without the surcharge,
// refusals, the prize list's costs, the full bag, the prize entering the bag at the receipt, and the
// hall's menu screens.
#include <gtest/gtest.h>

#include <limits>

#include "chara/status.h"
#include "text/speak_chara.h"
#include "town/hall.h"
#include "town/hall_texts.h"
#include "town/town_fixture.h"
#include "town/town_texts.h"

namespace hall_exchange_test {

using partytest::Keys;
using partytest::PartyStage;
using towntest::Visit;

const Keys kExPunch{0, 0, 1};
const Keys kExKick{0, 0, 0, 1};
const Keys kExUp{0, -1};
const Keys kExDown{0, 1};
const Keys kExLeft{-1};
const Keys kExRight{1};

// A visit of one player standing at the hall's menu.
void OpenHallMenu(Visit& v) {
  v.s.storySwitch = 1;
  v.Frame();
  v.Push(kExPunch);
  v.Frame();
  ASSERT_EQ(v.s.modeStep, town::kHallMenu);
}

void OpenTokenPurchase(Visit& v) {
  OpenHallMenu(v);
  v.Push(kExDown);
  v.Push(kExPunch);
  ASSERT_EQ(v.s.modeStep, town::kTokenAmountEntry);
  ASSERT_EQ(v.s.amountDigits, std::vector<uint8_t>(6, 0));
  v.Frame();
}

TEST(HallTokens, TypingTheAmount) {
  partytest::WithParty([](PartyStage& p) {
    Visit v(p, town::kHall, 1, 1);
    OpenTokenPurchase(v);
    p.sounds.clear();
    // Down on a 0 gives 9, up on a 9 gives 0; every push sounds.
    v.Push(kExDown);
    EXPECT_EQ(v.s.amountDigits[0], 9);
    v.Push(kExUp);
    EXPECT_EQ(v.s.amountDigits[0], 0);
    EXPECT_EQ(p.Count(23), 2);
    // The digit cursor: right at the ones and left at the highest place stay without a sound.
    p.sounds.clear();
    v.Push(kExRight);
    EXPECT_EQ(v.s.amountDigitCursor, 0);
    for (int i = 0; i < 6; ++i) v.Push(kExLeft);
    EXPECT_EQ(v.s.amountDigitCursor, 5);
    EXPECT_EQ(p.Count(23), 5);
    // A held up: once on the push, on the 32nd frame of the hold, then every 4 frames.
    v.Push(kExRight);
    v.Push(kExRight);
    v.Push(kExRight);
    v.Push(kExRight);
    ASSERT_EQ(v.s.amountDigitCursor, 1);
    v.s.inputs[0]->moveYHeld = -1;
    v.Push(kExUp);
    for (int frame = 2; frame <= 40; ++frame) v.Frame();
    v.s.inputs[0]->moveYHeld = 0;
    v.Frame();
    EXPECT_EQ(v.s.amountDigits[1], 4) << "frames 1, 32, 36 and 40";
    EXPECT_EQ(town::TokenAmount(v.s), 40);
    // Nothing is spent on Punch or Kick in the entry; Kick goes back to the menu and forgets the amount.
    p.sounds.clear();
    v.Push(kExKick);
    EXPECT_EQ(v.s.modeStep, town::kHallMenuAgain);
    EXPECT_TRUE(v.s.amountDigits.empty());
    EXPECT_EQ(v.s.amountDigitCursor, 0);
    EXPECT_EQ(p.Count(23), 0);
  });
}

TEST(HallTokens, PricesPurchasesAndRefusals) {
  struct Case {
    int amount;
    bool surcharge;
    int32_t money, tokens;
    int step;  // after Punch in the entry
  };
  const Case cases[] = {
      {0, false, 1000, 0, town::kTokenAmountEntry},      // nothing typed: nothing happens
      {0, true, 1000, 0, town::kTokenAmountEntry},
      {1, true, 11, 0, town::kTokenPriceConfirm},        // 11 a token with the surcharge
      {10, true, 109, 0, town::kTokenNoMoney},           // 110 for ten
      {10, true, 110, 5, town::kTokenPriceConfirm},      // a price equal to the money
      {7, false, 70, std::numeric_limits<int32_t>::max() - 7, town::kTokenPriceConfirm},
      {7, false, 70, std::numeric_limits<int32_t>::max() - 6, town::kTokenNoMoney},  // tokens past the top
  };
  partytest::WithParty([&](PartyStage& p) {
    Visit v(p, town::kHall, 1, 1);
    OpenTokenPurchase(v);
    Party& purse = v.purse(0);
    for (const Case& c : cases) {
      SCOPED_TRACE(c.amount);
      v.members[0]->status->itemEffects[54] = c.surcharge;
      purse.money = c.money;
      purse.tokens = c.tokens;
      v.s.modeStep = town::kTokenAmountEntry;
      v.s.amountDigits = {uint8_t(c.amount % 10), uint8_t(c.amount / 10), 0, 0, 0, 0};
      v.s.amountDigitCursor = 2;
      v.s.gestureKinds[0] = 0;
      p.sounds.clear();
      v.Push(kExPunch);
      EXPECT_EQ(v.s.modeStep, c.step);
      EXPECT_EQ(p.Count(23), 0) << "no sound on Punch";
      if (c.step == town::kTokenNoMoney) {
        v.Frame();
        v.Push(kExPunch);
        EXPECT_EQ(v.s.modeStep, town::kTokenAmountEntry);
        EXPECT_EQ(town::TokenAmount(v.s), c.amount) << "the amount is kept";
      }
      if (c.step != town::kTokenPriceConfirm) {
        EXPECT_EQ(purse.money, c.money);
        continue;
      }
      EXPECT_EQ(v.s.gestureKinds[0], 1);
      // No, or Kick, keeps the digits; yes pays.
      v.Frame();
      v.Push(kExRight);
      v.Push(kExPunch);
      EXPECT_EQ(v.s.modeStep, town::kTokenAmountEntry);
      EXPECT_EQ(town::TokenAmount(v.s), c.amount);
      v.Push(kExPunch);
      v.Push(kExKick);
      EXPECT_EQ(v.s.modeStep, town::kTokenAmountEntry);
      EXPECT_EQ(town::TokenAmount(v.s), c.amount);
      v.Push(kExPunch);
      v.Frame();
      v.Push(kExPunch);
      ASSERT_EQ(v.s.modeStep, town::kTokenBought);
      EXPECT_EQ(purse.money, c.money - (c.surcharge ? 11 : 10) * c.amount);
      EXPECT_EQ(purse.tokens, c.tokens + c.amount);
      EXPECT_EQ(v.s.amountDigits, std::vector<uint8_t>(6, 0));
      EXPECT_EQ(v.s.amountDigitCursor, 0);
      EXPECT_EQ(v.s.gestureKinds[0], 2);
      EXPECT_EQ(v.s.gestureFrames[0], 19);
      v.Frame();
      v.Push(kExPunch);
      EXPECT_EQ(v.s.modeStep, town::kTokenAmountEntry) << "another purchase";
    }
  });
}

TEST(HallTokens, PurchaseScreen) {
  partytest::WithParty([](PartyStage& p) {
    Visit v(p, town::kHall, 1, 1);
    OpenTokenPurchase(v);
    v.purse(0).tokens = 12345678;
    v.s.amountDigits = {5, 0, 3, 0, 0, 0};
    for (const uint8_t cursor : {0, 3, 5}) {
      v.s.amountDigitCursor = cursor;
      v.s.modeFrame = 15;
      v.Frame();
      EXPECT_EQ(v.TextAt(512 - 16 * cursor, 256), nullptr) << "the mark blinks";
      v.s.modeFrame = 16;
      v.Frame();
      ASSERT_NE(v.TextAt(512 - 16 * cursor, 256), nullptr);
      EXPECT_EQ(v.TextAt(512 - 16 * cursor, 256)->text, town::kDigitMark);
    }
    EXPECT_EQ(v.TextAt(288, 176)->text, town::Hall().carried);
    EXPECT_EQ(v.TextAt(416, 176)->text, "20304050607080" + town::Texts().tokenUnit) << "the low seven digits";
    EXPECT_EQ(v.TextAt(432, 240)->text, "000000300050" + town::Texts().tokenUnit);
    EXPECT_EQ(v.TextAt(88, 16), nullptr) << "no token strip while buying";
  });
}

TEST(HallPrizes, CostsRefusalsAndTheReceipt) {
  partytest::WithParty([](PartyStage& p) {
    ItemList& items = *p.s.itemList;
    const int32_t a = towntest::FindItem(items, [&](int32_t i) { return items.takeAway[size_t(i)] == 1; });
    const int32_t b = towntest::FindItem(items, [&](int32_t i) { return items.takeAway[size_t(i)] == 0; });
    ASSERT_GE(a, 0);
    ASSERT_GE(b, 0);
    items.prices[size_t(a)] = 9;
    items.prices[size_t(b)] = 129;
    Visit v(p, town::kHall, 1, 1, std::vector<int32_t>{a, b, a, b, a, b});
    Party& purse = v.purse(0);
    purse.tokens = 0;
    purse.items.clear();
    purse.inUse.clear();
    OpenHallMenu(v);
    v.Push(kExDown);
    v.Push(kExDown);
    v.Push(kExPunch);
    ASSERT_EQ(v.s.modeStep, town::kPrizeMenu);
    EXPECT_EQ(v.s.cursorY, 0);
    v.Frame();
    // Six prizes: the row that exchanges nothing at y 336; costs in tokens are price / 10.
    const std::string blank = town::kBlankCell;
    EXPECT_EQ(v.TextAt(288, 336)->text, town::Hall().noExchangeRow);
    EXPECT_EQ(v.TextAt(416, 144)->text, blank + blank + blank + blank + blank + blank + blank + "00" + town::Texts().tokenUnit);
    EXPECT_EQ(v.TextAt(416, 176)->text, blank + blank + blank + blank + blank + blank + "1020" + town::Texts().tokenUnit);
    EXPECT_EQ(v.TextAt(272, 144)->text, "1P");
    // Kick on a prize row only goes to the last row.
    v.Push(kExKick);
    EXPECT_EQ(v.s.cursorY, 6);
    EXPECT_EQ(v.s.modeStep, town::kPrizeMenu);
    EXPECT_EQ(v.TextAt(272, 336)->text, "1P");
    v.Push(kExUp);
    v.Push(kExUp);
    v.Push(kExUp);
    v.Push(kExUp);
    v.Push(kExUp);
    ASSERT_EQ(v.s.cursorY, 1);
    ASSERT_EQ(v.s.balloons.size(), 1u) << "the description of the prize under the cursor";
    // Too few tokens: refused, nothing changes.
    v.Push(kExPunch);
    EXPECT_EQ(v.s.modeStep, town::kPrizeNoTokens);
    v.Frame();
    v.Push(kExPunch);
    EXPECT_EQ(v.s.modeStep, town::kPrizeMenu);
    // A cost equal to the tokens: taken, and the prize enters the bag only at the receipt.
    purse.tokens = 12;
    v.Frame();
    v.Push(kExPunch);
    ASSERT_EQ(v.s.modeStep, town::kPrizeConfirm);
    v.Frame();
    v.Push(kExPunch);
    ASSERT_EQ(v.s.modeStep, town::kPrizeHandOver);
    EXPECT_EQ(purse.tokens, 0);
    EXPECT_TRUE(purse.items.empty());
    v.Frame();
    v.Push(kExPunch);
    ASSERT_EQ(v.s.modeStep, town::kPrizeReceived);
    EXPECT_EQ(v.s.gestureKinds[0], 5);
    v.Frame();
    EXPECT_TRUE(purse.items.empty());
    v.Push(kExPunch);
    EXPECT_EQ(purse.items, std::vector<int16_t>{int16_t(b)});
    EXPECT_EQ(purse.inUse, std::vector<bool>{false});
    EXPECT_EQ(v.s.modeStep, town::kPrizeMenu);
    EXPECT_EQ(v.s.cursorY, 1) << "back on the prize just taken";
    // A price below 10 costs nothing and needs no tokens; no keeps the tokens.
    v.Frame();
    v.Push(kExUp);
    v.Push(kExPunch);
    ASSERT_EQ(v.s.modeStep, town::kPrizeConfirm);
    v.Frame();
    v.Push(kExRight);
    v.Push(kExPunch);
    EXPECT_EQ(v.s.modeStep, town::kPrizeMenu);
    EXPECT_EQ(v.s.gestureKinds[0], 2);
    // With 16 entries in the bag only a prize that is carried away is refused; every prize exchanged
    // joins the bag, so one used on the spot makes a 17th entry.
    purse.items.assign(16, 1);
    purse.inUse.assign(16, false);
    purse.tokens = 100;
    struct FullBagCase {
      int row;
      int step;
    } fullBag[] = {{0, town::kPrizeBagFull}, {1, town::kPrizeConfirm}};
    for (const FullBagCase& c : fullBag) {
      SCOPED_TRACE(c.row);
      v.s.cursorY = c.row;
      v.Frame();
      v.Push(kExPunch);
      EXPECT_EQ(v.s.modeStep, c.step);
      EXPECT_EQ(purse.tokens, 100);
      EXPECT_EQ(purse.items.size(), 16u);
      if (c.step == town::kPrizeBagFull) {
        v.Frame();
        v.Push(kExPunch);
        EXPECT_EQ(v.s.modeStep, town::kPrizeMenu);
      }
    }
    for (int step : {town::kPrizeHandOver, town::kPrizeReceived, town::kPrizeMenu}) {
      v.Frame();
      v.Push(kExPunch);
      ASSERT_EQ(v.s.modeStep, step);
    }
    EXPECT_EQ(purse.tokens, 88);
    ASSERT_EQ(purse.items.size(), 17u);
    EXPECT_EQ(purse.items.back(), b);
    EXPECT_EQ(purse.inUse.size(), 17u);
    // Kick on the last row goes back to the menu.
    v.Frame();
    v.Push(kExKick);
    v.Push(kExKick);
    EXPECT_EQ(v.s.modeStep, town::kHallMenuAgain);
    EXPECT_EQ(v.s.cursorY, 0);
  });
}

TEST(HallScreens, MenusByStepAndNothingWhileClosed) {
  partytest::WithParty([](PartyStage& p) {
    Visit v(p, town::kHall, 2, 1);
    v.s.storySwitch = 0;
    v.Frame();
    EXPECT_EQ(v.TextAt(288, 144), nullptr) << "the closed hall shows no menu";
    v.s.storySwitch = 1;
    v.s.modeStep = town::kHallJoinAsk;
    v.s.cursorY = 0;
    v.s.currentPlayer = 1;
    v.s.firstFrame = 1;
    v.Frame();
    EXPECT_EQ(v.TextAt(288, 144)->text, town::Hall().joinRow);
    EXPECT_EQ(v.TextAt(288, 240)->text, town::Hall().leaveRow);
    EXPECT_EQ(v.TextAt(272, 144)->text, "Co");
    EXPECT_EQ(v.TextAt(192, 448), nullptr) << "the question is not shown whole yet";
    for (int i = 0; i < 200 && !v.s.speechShown; ++i) v.Frame();
    v.s.cursorX = 1;
    v.Frame();
    ASSERT_NE(v.TextAt(384, 448), nullptr);
    EXPECT_EQ(v.TextAt(384, 448)->text, town::kPointer);
    v.s.modeStep = town::kGameChoice;
    v.s.cursorY = 1;
    v.Frame();
    EXPECT_EQ(v.TextAt(288, 144)->text, town::Hall().diceRow);
    EXPECT_EQ(v.TextAt(288, 176)->text, town::Hall().cardsRow);
    EXPECT_EQ(v.TextAt(272, 176)->text, town::kPointer);
  });
}

}  // namespace hall_exchange_test
