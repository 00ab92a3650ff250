// The items in effect of a party slot taken off and put on again: the double-effect book goes last when
// they are taken back and first when they are applied, so the other items move by their doubled bonus.
#include <gtest/gtest.h>

#include "catalogue/item_list.h"
#include "catalogue/items_in_effect.h"
#include "catalogue/party.h"
#include "chara/status.h"

namespace {

constexpr int16_t kPunchPlus10 = 50, kKickPlus10 = 51, kDoubleBook = 151;

TEST(ItemsInEffect, TheBookIsTakenBackLastAndAppliedFirst) {
  ItemList items;
  std::vector<uint8_t> special(10, 0);
  uint8_t gauges = 0;
  Party party;
  for (int16_t item : {kPunchPlus10, kDoubleBook, kKickPlus10, kPunchPlus10}) party.AddItem(item);
  party.inUse = {true, true, true, false};
  Status wearer;
  catalogue::ApplyItemsInEffect(items, party, wearer, &gauges, &special);
  EXPECT_EQ(wearer.punch, 20);
  EXPECT_EQ(wearer.kick, 20);
  catalogue::TakeBackItemsInEffect(items, party, wearer, &special);
  EXPECT_EQ(wearer.punch, 0);
  EXPECT_EQ(wearer.kick, 0);
  // A skipped slot stays on.
  catalogue::ApplyItemsInEffect(items, party, wearer, &gauges, &special, 1);
  EXPECT_EQ(wearer.punch, 10);
  catalogue::TakeBackItemsInEffect(items, party, wearer, &special, 2);
  EXPECT_EQ(wearer.kick, 10);
  EXPECT_EQ(wearer.punch, 0);
  // Bits beyond the bag (or a bag longer than its bits) are not read.
  party.inUse.resize(2);
  EXPECT_FALSE(catalogue::SlotInEffect(party, 2));
  EXPECT_TRUE(catalogue::OtherBookInEffect(party, 0));
  EXPECT_FALSE(catalogue::OtherBookInEffect(party, 1));
}

}  // namespace
