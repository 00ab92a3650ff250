// The shop counters: prices with the surcharge and the inn's lodging, the goods screen, buying into the
// bag or using at the counter, refusals, the members' turns and the mysterious person's marks.
#include <gtest/gtest.h>

#include "chara/status.h"
#include "story/party_slots.h"
#include "text/speak_chara.h"
#include "town/town_fixture.h"
#include "town/town_texts.h"

namespace shop_counter_test {

using partytest::Keys;
using partytest::PartyStage;
using towntest::Visit;

const Keys kPunch{0, 0, 1};
const Keys kKick{0, 0, 0, 1};
const Keys kDown{0, 1};
const Keys kRight{1};

TEST(ShopPrices, SurchargeAndInnPrice) {
  Status buyer;
  const int32_t plain[] = {0, 9, 10, 15, 100};
  const int32_t raised[] = {1, 10, 11, 16, 110};
  for (size_t i = 0; i < 5; ++i) {
    buyer.itemEffects[54] = 0;
    EXPECT_EQ(town::ApplyPriceSurcharge(plain[i], &buyer), plain[i]);
    buyer.itemEffects[54] = 1;
    EXPECT_EQ(town::ApplyPriceSurcharge(plain[i], &buyer), raised[i]);
  }
  EXPECT_EQ(town::ApplyPriceSurcharge(50, nullptr), 50);

  partytest::WithParty([](PartyStage& p) {
    Visit v(p, town::kInn, 1, 1, std::vector<int32_t>{0});
    v.Frame();
    Status& st = *v.members[0]->status;
    st.punch = st.kick = st.weaponSkill = st.throwing = st.agility = st.jump = st.guard = st.defence = 100;
    st.spiritMax = 201;
    st.staminaMax = 199;
    EXPECT_EQ(town::GoodsPrice(v.s, 0), 333);
    st.itemEffects[54] = 1;
    EXPECT_EQ(town::GoodsPrice(v.s, 0), 366);
    // Without a member chara there is no lodging price.
    v.s.currentChara = nullptr;
    EXPECT_EQ(town::GoodsPrice(v.s, 0), 0);
  });
}

TEST(ShopGoodsScreen, RowsPricesMarkerAndUnknownItemsLeftOut) {
  partytest::WithParty([](PartyStage& p) {
    ItemList& items = *p.s.itemList;
    const int32_t a = towntest::FindItem(items, [](int32_t) { return true; });
    const int32_t b = towntest::FindItem(items, [&](int32_t i) { return i != a; });
    Visit v(p, 1, 2, 1, std::vector<int32_t>{a, 600, -1, b});
    items.prices[size_t(a)] = 0;
    items.prices[size_t(b)] = 123456789;
    v.Frame();
    EXPECT_EQ(v.TextAt(288, 144), nullptr) << "no list while greeting";
    v.Push(kPunch);
    v.Frame();
    ASSERT_EQ(town::OfferedGoods(v.s), (std::vector<int32_t>{a, b}));
    const std::string blank = town::kBlankCell;
    EXPECT_EQ(v.TextAt(288, 144)->text, items.names[size_t(a)]);
    EXPECT_EQ(v.TextAt(416, 144)->text, blank + blank + blank + blank + blank + blank + blank + "00" + town::kMoneyUnit);
    EXPECT_EQ(v.TextAt(416, 176)->text, "2030405060708090" + town::kMoneyUnit);
    EXPECT_EQ(v.TextAt(288, 208)->text, town::Texts().cancelRow);
    EXPECT_EQ(v.TextAt(272, 144)->text, "1P");
    // Down onto the leave row: the description goes and none comes; the marker follows the cursor.
    v.Push(kDown);
    EXPECT_EQ(v.s.balloons.size(), 1u);
    v.Push(kDown);
    EXPECT_TRUE(v.s.balloons.empty());
    EXPECT_EQ(v.TextAt(272, 208)->text, "1P");
    // Against the end a push is taken back without a sound.
    p.sounds.clear();
    v.Push(kDown);
    EXPECT_EQ(v.s.cursorY, 2);
    EXPECT_TRUE(p.sounds.empty());
    // A partner's turn shows "Co".
    v.s.currentPlayer = 1;
    v.Frame();
    EXPECT_EQ(v.TextAt(272, 208)->text, "Co");
  });
}

TEST(ShopFlow, BuyingIntoTheBagAndItsLimits) {
  partytest::WithParty([](PartyStage& p) {
    ItemList& items = *p.s.itemList;
    const int32_t carried = towntest::FindItem(items, [&](int32_t i) { return items.takeAway[size_t(i)] == 1; });
    ASSERT_GE(carried, 0);
    items.prices[size_t(carried)] = 300;
    Visit v(p, 6, 1, 1, std::vector<int32_t>{carried});
    Party& purse = v.purse(0);
    purse.money = 300;
    purse.items.assign(16, 1);
    purse.inUse.assign(16, false);
    v.Frame();
    v.Push(kPunch);  // greeting → list
    v.Frame();
    v.Push(kPunch);
    EXPECT_EQ(v.s.modeStep, 10) << "a full bag refuses carried goods";
    v.Frame();
    ASSERT_EQ(v.s.balloons.size(), 1u);
    EXPECT_EQ(purse.money, 300);
    v.Push(kPunch);
    EXPECT_EQ(v.s.modeStep, 4);
    purse.EraseItem(0);
    v.Frame();
    v.Push(kPunch);
    ASSERT_EQ(v.s.modeStep, 3);
    EXPECT_EQ(v.s.gestureKinds[0], 1);
    v.Frame();
    ASSERT_EQ(v.s.balloons2.size(), 1u);
    EXPECT_EQ(v.s.balloons2[0]->line2, town::Texts().yesNo);
    v.Push(kRight);
    EXPECT_EQ(v.s.cursorX, 1);
    v.Push(kRight);
    EXPECT_EQ(v.s.cursorX, 1);
    v.Push({-1});
    v.Push(kPunch);  // yes
    EXPECT_EQ(v.s.modeStep, 5);
    EXPECT_EQ(purse.money, 0) << "money equal to the price is enough";
    v.Frame();
    v.Push(kPunch);
    EXPECT_EQ(v.s.modeStep, 9);
    EXPECT_EQ(v.s.gestureKinds[0], 5);
    v.Frame();
    EXPECT_EQ(v.s.balloons[0]->line1, "M0" + town::Texts().possessive + items.names[size_t(carried)] + town::Texts().obtained);
    v.Push(kPunch);
    EXPECT_EQ(purse.items.size(), 16u);
    EXPECT_EQ(purse.items.back(), carried);
    EXPECT_EQ(purse.inUse.size(), 16u);
    EXPECT_EQ(v.s.modeStep, 4);
    EXPECT_EQ(v.s.cursorY, 0) << "the list comes back on the row bought";
    // Too little money: refused, nothing paid.
    v.Frame();
    v.Push(kPunch);
    EXPECT_EQ(v.s.modeStep, 6);
  });
}

TEST(ShopFlow, UsedAtTheCounterShowsEachResultLine) {
  partytest::WithParty([](PartyStage& p) {
    ItemList& items = *p.s.itemList;
    const int32_t food = towntest::FindItem(items, [&](int32_t i) { return items.takeAway[size_t(i)] == 0 && items.kinds[size_t(i)] == 11; });
    ASSERT_GE(food, 0);
    for (const int facility : {3, town::kInn}) {
      Visit v(p, facility, 1, 1, std::vector<int32_t>{food});
      v.Frame();
      v.Push(kPunch);
      v.Frame();
      v.Push(kPunch);
      v.Frame();
      v.Push(kPunch);  // yes
      v.Frame();
      v.Push(kPunch);
      ASSERT_EQ(v.s.modeStep, 7);
      EXPECT_EQ(v.s.gestureKinds[0], 4) << "a stamina food is eaten";
      EXPECT_EQ(v.s.gestureFrames[0], 49) << "50, counted once by the same frame's drawing";
      v.Frame();
      EXPECT_EQ(v.s.balloons[0]->line1, "M0" + town::Texts().possessive + items.useMessages[size_t(food)]);
      v.Push(kPunch);
      ASSERT_EQ(v.s.modeStep, 8);
      // Two result lines, one per push; then a shop shows its list, the inn says farewell.
      items.resultLines = {"first", "second"};
      v.Frame();
      EXPECT_EQ(v.s.balloons[0]->line1, "first");
      v.Push(kPunch);
      EXPECT_EQ(v.s.modeStep, 8);
      v.Frame();
      EXPECT_EQ(v.s.balloons[0]->line1, "second");
      v.Push(kPunch);
      EXPECT_EQ(v.s.modeStep, facility == town::kInn ? 2 : 4);
      // A use that leaves no line goes on as after its last one.
      v.s.modeStep = 8;
      items.resultLines.clear();
      v.s.firstFrame = 1;
      v.Frame();
      EXPECT_TRUE(v.s.balloons.empty());
      v.Push(kPunch);
      EXPECT_EQ(v.s.modeStep, facility == town::kInn ? 2 : 4);
      for (Human* m : v.members) story::TakeOutOfSlot(p.s, *m);
    }
  });
}

TEST(ShopFlow, TurnsEndWithTheLastFarewell) {
  partytest::WithParty([](PartyStage& p) {
    Visit v(p, 2, 2, 1, std::vector<int32_t>{});
    v.s.stageNumber = 1;
    v.Frame();
    v.Push(kPunch);  // greeting → list (empty: only the leave row)
    v.Frame();
    v.Push(kKick);
    EXPECT_EQ(v.s.modeStep, 2) << "on the leave row Kick says farewell";
    v.Frame();
    // A partner's turn is steered by the lowest player who acts: player 0 here.
    v.Frame(0, kPunch);
    EXPECT_EQ(v.s.currentPlayer, 1);
    EXPECT_EQ(v.s.modeStep, 0);
    v.Frame(0, kPunch);
    v.Frame();
    v.Frame(0, kKick);
    EXPECT_EQ(v.s.modeStep, 2);
    v.Frame();
    v.Frame(0, kPunch);
    EXPECT_EQ(v.s.mode, 0);
    EXPECT_STREQ(v.s.pathBuffer, "Bgms/Stage1.wav");
  });
}

TEST(ShopFlow, MysteriousPersonMarksThisAreaOnce) {
  partytest::WithParty([](PartyStage& p) {
    Visit v(p, town::kMysteriousPerson, 3, 3, std::vector<int32_t>{});
    v.s.stageNumber = 2;
    v.s.areaNumber = 1;
    v.s.eventInts1 = {2, 2, 2, 3, 2};
    v.s.eventInts2 = {1, 0, 1, 1, 1};
    v.s.eventBytes = {0, 0, 2, 0};  // shorter: the fifth entry is never walked
    v.Frame();
    v.Push(kPunch);
    v.Frame();
    v.Push(kPunch);  // the leave row of an empty list
    v.Frame();
    EXPECT_EQ(v.s.eventBytes, (std::vector<uint8_t>{1, 0, 2, 0}));
    EXPECT_EQ(v.s.balloons[0]->line1.rfind(town::Texts().mysteriousLabel, 0), 0u);
  });
}

}  // namespace shop_counter_test
