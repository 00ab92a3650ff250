// The item catalogue's 500 entries and the descriptions built from them.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "catalogue/gbk_text.h"
#include "catalogue/item_list.h"
#include "catalogue/number_text.h"
#include "text/glyph_table.h"
#include "text/text_table.h"

namespace {

// One catalogue is built on first use and shared by the tests that only read it; the test that
// changes a price builds its own ItemList so the shared one keeps its fixed values.
const ItemList& Catalogue() {
  static const ItemList catalogue;
  return catalogue;
}

TEST(ItemCatalogueTest, HoldsFiveHundredNumbersOfWhich165AreItems) {
  const ItemList& items = Catalogue();
  // The five per-item lists are parallel and indexed by item number, and each holds all 500
  // numbers although only 165 carry a name.
  for (size_t size : {items.names.size(), items.kinds.size(), items.prices.size(), items.takeAway.size(),
                      items.useMessages.size()}) {
    EXPECT_EQ(size, 500u);
  }
  // resultLines starts empty; only item use writes to it.
  EXPECT_TRUE(items.resultLines.empty());
  EXPECT_EQ(std::count_if(items.names.begin(), items.names.end(), [](const std::string& n) { return !n.empty(); }),
            165);
  // Numbers inside the numbered ranges that hold no item read as empty texts, with kind, price and
  // takeAway all 0.
  for (int undefined : {35, 49, 110, 149, 155, 199, 210, 254, 299, 325, 346, 408, 499}) {
    EXPECT_EQ(items.names[undefined], "") << undefined;
    EXPECT_EQ(items.useMessages[undefined], "") << undefined;
    EXPECT_EQ(items.kinds[undefined], 0) << undefined;
    EXPECT_EQ(items.prices[undefined], 0) << undefined;
    EXPECT_EQ(items.takeAway[undefined], 0) << undefined;
  }
}

TEST(ItemCatalogueTest, NamesAndUseMessagesKeepTheirBlanks) {
  const ItemList& items = Catalogue();
  // Items below 50 carry their own messages with their own suffixes and blank counts, unlike the
  // single shared suffix used from item 50 on.
  EXPECT_EQ(items.useMessages[0], G("面条", 2) + G("　　已吃完"));
  EXPECT_EQ(items.useMessages[12], G("一夜过去了！"));
  EXPECT_EQ(items.useMessages[19], G("葡萄糖") + G("　　已喝完", 6));
  EXPECT_EQ(items.useMessages[22], G("爱心药") + G("　　已使"));
  // These three names share their text and differ only in trailing blanks (8, 10 and 8), so the
  // blanks are part of what is compared.
  EXPECT_EQ(items.names[97], G("？？？", 8));
  EXPECT_EQ(items.names[98], G("？？？", 10));
  EXPECT_EQ(items.names[99], G("？？？", 8));
  EXPECT_EQ(items.names[153], G("控物术　消除技能"));
  EXPECT_EQ(items.names[253], G("Orbu之种", 4));
  // From item 50 on, every use message is the name and one suffix.
  for (int item = 50; item < 500; ++item) {
    if (items.names[item].empty()) continue;
    EXPECT_EQ(items.useMessages[item], items.names[item] + G("　　已使用", 2)) << item;
  }
}

TEST(ItemCatalogueTest, KindsPricesAndTakeAwayFollowTheNumbering) {
  const ItemList& items = Catalogue();
  for (int k = 0; k < 10; ++k) {
    EXPECT_EQ(items.kinds[50 + k], k);
    EXPECT_EQ(items.prices[50 + k], 150);
    EXPECT_EQ(items.kinds[60 + k], k);
    EXPECT_EQ(items.prices[60 + k], 500);
  }
  // Items 70 to 109 continue the kind numbering at item - 20, so item 70 has kind 50.
  for (int item = 70; item <= 109; ++item) EXPECT_EQ(items.kinds[item], item - 20);
  for (int first : {150, 200, 250}) {
    // In each of these ranges the kind is item - 50, and the loop stops at the first unnamed
    // number; items 209 and 253 below keep the same offset after their gaps.
    for (int item = first; item < first + 10 && !items.names[item].empty(); ++item) {
      EXPECT_EQ(items.kinds[item], item - 50);
    }
  }
  EXPECT_EQ(items.kinds[209], 159);
  EXPECT_EQ(items.kinds[253], 203);

  std::vector<int> carriedAway, free, dearest;
  for (int item = 0; item < 500; ++item) {
    if (items.names[item].empty()) continue;
    // Named items below 50 with takeAway 0 are collected, while every named item from 50 on must
    // have takeAway 1.
    if (item < 50 && items.takeAway[item] == 0) carriedAway.push_back(item);
    if (item >= 50) {
      EXPECT_EQ(items.takeAway[item], 1) << item;
    }
    if (items.prices[item] == 0) free.push_back(item);
    if (items.prices[item] == 50000) dearest.push_back(item);
    EXPECT_LE(items.prices[item], 50000);
  }
  EXPECT_EQ(carriedAway, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 12, 19, 20, 21, 22, 33}));
  EXPECT_EQ(free, (std::vector<int>{12, 76, 153, 251}));
  EXPECT_EQ(dearest, (std::vector<int>{203, 205, 206, 207}));
}

TEST(ItemCatalogueTest, BooksAreNamedAfterTheirMoves) {
  const ItemList& items = Catalogue();
  std::vector<int> books;
  for (int item = 300; item < 500; ++item) {
    if (items.kinds[item] == 250) books.push_back(item);
  }
  // Kind 250 marks a book; the 51 books run from 300 to 407, with gaps between them.
  EXPECT_EQ(books.size(), 51u);
  EXPECT_EQ(books.front(), 300);
  EXPECT_EQ(books.back(), 407);
  TextTable moves;
  for (int book : books) {
    // These four books carry a name of their own instead of the move name at book - 300; that name
    // is still non-empty and at most 16 bytes.
    bool ownName = book == 350 || book == 362 || book == 387 || book == 392;
    if (ownName) {
      EXPECT_NE(items.names[book], moves.SpecialMoveName(book - 300)) << book;
      EXPECT_FALSE(items.names[book].empty());
      EXPECT_LE(items.names[book].size(), 16u);
    } else {
      EXPECT_EQ(items.names[book], moves.SpecialMoveName(book - 300)) << book;
    }
  }
  EXPECT_EQ(items.prices[323], 9999);
  EXPECT_EQ(items.prices[407], 700);
}

TEST(NumberTextTest, WritesEachDigitAsAGlyphKey) {
  // Each decimal digit is followed by '0', so 85 gives 8,0,5,0. Zero still gives one pair, and a
  // number with more than eight digits keeps only its last eight, so 123456789 comes out as
  // 23456789.
  EXPECT_EQ(catalogue::NumberText(85), "8050");
  EXPECT_EQ(catalogue::NumberText(0), "00");
  EXPECT_EQ(catalogue::NumberText(250), "205000");
  EXPECT_EQ(catalogue::NumberText(12345678), "1020304050607080");
  EXPECT_EQ(catalogue::NumberText(123456789), "2030405060708090");  // only the last eight digits
}

TEST(ItemDescriptionTest, EqualsTheFixedBytes) {
  const std::string plus = "\x81\x7B";  // Shift-JIS glyph keys of the bitmap font
  const std::string ten = "\x82\x50\x82\x4F", thirty = "\x82\x52\x82\x4F", sixty = "\x82\x55\x82\x4F";
  // A refill's amount goes through NumberText, so item 13's "1000" is an amount of 10. The packing
  // suffix appears on refills whose takeAway is 1 (13, 8, 29, 30) and not on item 4, whose
  // takeAway is 0.
  const std::string recovers = G("恢复", 4), carried = G("　　打包", 8);
  struct Case {
    int item;
    std::string text;
  } cases[] = {
      {50, G("拳头", 2) + plus + ten},
      {61, G("脚踢", 2) + plus + thirty},
      {69, G("体力最大值", 6) + plus + sixty},
      {35, G("拳头", 2) + plus},  // an undefined number reads as a punch item of price 0
      {13, G("气力", 4) + "1000" + recovers + carried},
      {4, G("体力", 6) + "80" + recovers},
      {8, G("体力", 6) + "205000" + recovers + carried},
      {29, G("气力和体力", 8) + "2050" + recovers + carried},
      {30, G("全体人员的体力", 6) + "4000" + recovers + carried},
      {12, G("气力和体力　全部恢复", 16)},
      {18, G("得到不可思议的效果！", 10)},
      {70, G("敏捷＋２０", 4)},
      {75, G("体力最大值＋４０", 6)},
      {151, G("特殊装备", 8)},
      {208, G("特殊装备", 8)},
      {250, G("享受美妙的时刻吧", 14)},
      {252, G("装弹药的袋子", 10)},
      {300, G("必杀技之书", 8)},
      {407, G("必杀技之书", 8)},
      {205, ""},
      {206, ""},
      {209, ""},
      {253, ""},
      {-1, ""},
      {500, ""},
  };
  // Items with no description (205, 206, 209, 253) and numbers outside 0..499 give an empty
  // string.
  for (const Case& c : cases) EXPECT_EQ(Catalogue().GetDescription(c.item), c.text) << c.item;
}

TEST(ItemDescriptionTest, ARefillOfPriceZeroShowsZero) {
  ItemList items;
  // With item 13's price set to 0, the amount shows as NumberText(0), "00", in place of "1000", so
  // the refill amount is read from the price.
  items.prices[13] = 0;
  EXPECT_EQ(items.GetDescription(13), G("气力", 4) + "00" + G("恢复", 4) + G("　　打包", 8));
}

// Texts the font draws pair by pair: a name or message must not contain a pair that the font's fixed key
// table would draw as one of its own glyphs.
TEST(ItemCatalogueTest, NamesDrawAsTheirOwnCharacters) {
  const ItemList& items = Catalogue();
  for (int item = 0; item < 500; ++item) {
    for (const std::string* text : {&items.names[item], &items.useMessages[item]}) {
      // The length must be even so that the pairs checked below line up with the two-byte
      // characters and the blank padding.
      EXPECT_EQ(text->size() % 2, 0u) << item;
      for (size_t i = 0; i + 1 < text->size(); i += 2) {
        // A hit means the font would draw that byte pair as one of its own table glyphs instead of
        // the intended character.
        EXPECT_FALSE(text::FindGlyphKey(uint8_t((*text)[i]), uint8_t((*text)[i + 1]))) << item << " at " << i;
      }
    }
  }
}

}  // namespace
