// The twelve shops, their names and line-ups, and shop boxes that name no shop.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "catalogue/gbk_text.h"
#include "catalogue/item_list.h"
#include "catalogue/shop_list.h"

namespace {

using Goods = std::vector<int32_t>;

TEST(ShopListTest, TwelveShopsWithTheirLineUps) {
  ShopList shops;
  ASSERT_EQ(shops.goods.size(), 12u);
  ASSERT_EQ(shops.shopNames.size(), 12u);
  std::vector<size_t> lineUps;
  for (const auto& shop : shops.goods) lineUps.push_back(shop.size());
  // One entry per shop in shop order, giving how many line-ups it holds. Shop 8 holds 100
  // line-ups, but only twenty of them are stocked, as counted below. Changing a shop's number of
  // line-ups means changing this list.
  EXPECT_EQ(lineUps, (std::vector<size_t>{1, 5, 5, 5, 5, 6, 10, 1, 100, 2, 1, 1}));

  EXPECT_EQ(shops.shopNames[0], G("ＨＯＭＥ", 6));
  EXPECT_EQ(shops.shopNames[9], G("　　　赌馆"));
  EXPECT_EQ(shops.shopNames[11], G("　格斗场", 4));
  // Each name is checked by its size in bytes, so any change to a name's padding shows up here.
  // For example, shop 0 must be 14 bytes and shop 2 must be 10.
  const size_t nameBytes[] = {14, 12, 10, 10, 12, 12, 12, 10, 10, 10, 12, 12};
  for (int shop = 0; shop < 12; ++shop) EXPECT_EQ(shops.shopNames[shop].size(), nameBytes[shop]) << shop;

  EXPECT_EQ(shops.goods[6][1], (Goods{52, 351, 302, 208}));
  EXPECT_EQ(shops.goods[7][0], (Goods{12}));
  EXPECT_EQ(shops.goods[10][0], (Goods{32, 84, 103, 377, 95, 104, 252}));
  EXPECT_EQ(shops.goods[8][99], (Goods{308, 367, 97, 152}));
  // These line-ups exist but offer nothing. Shop 6 has ten line-ups, yet only 0 to 7 are stocked,
  // so 8 and 9 are empty. The first line-up of shop 8 is empty as well.
  for (const Goods* empty : {&shops.goods[0][0], &shops.goods[11][0], &shops.goods[6][8], &shops.goods[6][9],
                             &shops.goods[8][0], &shops.goods[2][4], &shops.goods[4][2]}) {
    EXPECT_TRUE(empty->empty());
  }
  int stockedMysteryLineUps = 0;
  // Each non-empty line-up adds one, because the bool converts to 0 or 1.
  for (const Goods& lineUp : shops.goods[8]) stockedMysteryLineUps += !lineUp.empty();
  EXPECT_EQ(stockedMysteryLineUps, 20);

  // The pharmacy's last line-up is the only one without the painkiller.
  for (int lineUp = 0; lineUp < 6; ++lineUp) {
    const Goods& goods = shops.goods[5][lineUp];
    // Item 15 must be found exactly when the line-up is not 5. Line-ups 0 to 4 all list it, while
    // line-up 5 is {13, 14, 34}.
    EXPECT_EQ(std::find(goods.begin(), goods.end(), 15) != goods.end(), lineUp != 5) << lineUp;
  }
}

// Every line-up of every shop, goods in the order offered; a line-up not listed offers nothing.
TEST(ShopListTest, EveryLineUpOffersItsGoodsInOrder) {
  // One stocked line-up with its goods in offer order. Any shop and line-up pair missing from the
  // table must be empty.
  struct Expected {
    int shop, lineUp;
    Goods goods;
  };
  const Expected expected[] = {
      {1, 0, {0, 1, 2}},
      {1, 1, {0, 3}},
      {1, 2, {0}},
      {1, 3, {0, 2, 23}},
      {1, 4, {2, 33}},
      {2, 0, {1, 2, 3, 25}},
      {3, 0, {4, 5, 6, 7, 23, 8}},
      {3, 1, {4, 5, 6, 2, 7, 26}},
      {3, 2, {4, 5, 6, 7, 3}},
      {3, 3, {4, 5, 6, 7}},
      {3, 4, {4, 5, 6, 2, 7, 3}},
      {4, 0, {9, 10, 11}},
      {4, 1, {9, 10, 27}},
      {5, 0, {13, 14, 15, 20, 22}},
      {5, 1, {13, 14, 15, 19, 21}},
      {5, 2, {13, 14, 15, 16}},
      {5, 3, {13, 14, 15, 20, 21}},
      {5, 4, {13, 14, 15, 17, 19}},
      {5, 5, {13, 14, 34}},
      {6, 0, {50, 201, 354, 300, 301, 306}},
      {6, 1, {52, 351, 302, 208}},
      {6, 2, {53, 59, 94, 406}},
      {6, 3, {58, 387, 312}},
      {6, 4, {51, 303, 305, 381, 96}},
      {6, 5, {54, 57, 307, 393}},
      {6, 6, {56, 55, 309, 24}},
      {6, 7, {85, 396, 347}},
      {7, 0, {12}},
      {8, 1, {100, 70, 26}},
      {8, 3, {67, 72, 349}},
      {8, 5, {63, 92, 18}},
      {8, 8, {107, 61, 65}},
      {8, 10, {64, 318, 380}},
      {8, 12, {399, 91, 79}},
      {8, 17, {62, 66, 74, 80, 109}},
      {8, 24, {60, 311, 105, 360}},
      {8, 30, {68, 106, 315}},
      {8, 36, {394, 78, 88}},
      {8, 39, {69, 407, 73, 150}},
      {8, 40, {90, 395, 362, 108}},
      {8, 44, {99, 316, 319, 386, 28}},
      {8, 52, {350, 397}},
      {8, 56, {77, 102, 310, 320, 388}},
      {8, 62, {86, 374, 317, 200}},
      {8, 68, {93, 71, 101}},
      {8, 75, {98, 321, 356, 314, 75}},
      {8, 81, {87, 322, 81, 151}},
      {8, 99, {308, 367, 97, 152}},
      {9, 0, {202, 154, 392, 348, 31, 29}},
      {9, 1, {207, 204, 83, 89, 82, 30}},
      {10, 0, {32, 84, 103, 377, 95, 104, 252}},
  };
  ShopList shops;
  ASSERT_EQ(shops.goods.size(), 12u);
  // wanted[shop][lineUp] points into the expected table, and nullptr marks a gap. Shop 8, for
  // example, ends up with 100 slots after {8, 99}, and only twenty of them are non-null.
  std::vector<std::vector<const Goods*>> wanted(12);
  for (const Expected& e : expected) {
    auto& lineUps = wanted[size_t(e.shop)];
    // Grows the shop's vector to lineUp + 1 entries, with the new entries filled with nullptr, so
    // entries can be listed out of order or with gaps.
    if (lineUps.size() <= size_t(e.lineUp)) lineUps.resize(size_t(e.lineUp) + 1, nullptr);
    lineUps[size_t(e.lineUp)] = &e.goods;
  }
  for (size_t shop = 0; shop < 12; ++shop) {
    // The loop below walks only the real line-ups. An expected entry past the end would never be
    // compared, so this check fails on it first.
    ASSERT_GE(shops.goods[shop].size(), wanted[shop].size()) << shop;
    for (size_t lineUp = 0; lineUp < shops.goods[shop].size(); ++lineUp) {
      // An index past wanted's end, or a null entry, means this line-up is expected to be empty.
      const Goods* goods = lineUp < wanted[shop].size() ? wanted[shop][lineUp] : nullptr;
      EXPECT_EQ(shops.goods[shop][lineUp], goods ? *goods : Goods{}) << "shop " << shop << ", line-up " << lineUp;
    }
  }
}

// Every number in every line-up is used as an index into the item names. A number whose name is
// empty fails, and the number is printed.
TEST(ShopListTest, EveryOfferedNumberIsAnItem) {
  ShopList shops;
  ItemList items;
  for (const auto& shop : shops.goods) {
    for (const Goods& lineUp : shop) {
      for (int32_t item : lineUp) EXPECT_FALSE(items.names[item].empty()) << item;
    }
  }
}

// Goods gives an empty list for a shop outside 0 to 11, for a negative line-up, or for a line-up
// at or past the shop's count. Shop 7 has one line-up, so 1 is past its end. Shop 8 has 100, so
// 100 is past its end.
TEST(ShopListTest, BoxValuesOutsideTheCatalogueGiveAShopWithoutGoods) {
  ShopList shops;
  EXPECT_EQ(shops.Goods(6, 1), (Goods{52, 351, 302, 208}));
  // Comparing addresses shows that ShopName hands back the stored name itself.
  EXPECT_EQ(&shops.ShopName(3), &shops.shopNames[3]);
  for (auto [shop, lineUp] : {std::pair{12, 0}, std::pair{-1, 0}, std::pair{7, 1}, std::pair{8, 100},
                              std::pair{1, -1}}) {
    EXPECT_TRUE(shops.Goods(shop, lineUp).empty()) << shop << " " << lineUp;
  }
  // A shop number outside the twelve gives an empty name, both above the range and below it.
  EXPECT_EQ(shops.ShopName(12), "");
  EXPECT_EQ(shops.ShopName(-3), "");
}

}  // namespace
