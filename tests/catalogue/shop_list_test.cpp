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
  EXPECT_EQ(lineUps, (std::vector<size_t>{1, 5, 5, 5, 5, 6, 10, 1, 100, 2, 1, 1}));

  EXPECT_EQ(shops.shopNames[0], G("ＨＯＭＥ", 6));
  EXPECT_EQ(shops.shopNames[9], G("　　　赌馆"));
  EXPECT_EQ(shops.shopNames[11], G("　格斗场", 4));
  const size_t nameBytes[] = {14, 12, 10, 10, 12, 12, 12, 10, 10, 10, 12, 12};
  for (int shop = 0; shop < 12; ++shop) EXPECT_EQ(shops.shopNames[shop].size(), nameBytes[shop]) << shop;

  EXPECT_EQ(shops.goods[6][1], (Goods{52, 351, 302, 208}));
  EXPECT_EQ(shops.goods[7][0], (Goods{12}));
  EXPECT_EQ(shops.goods[10][0], (Goods{32, 84, 103, 377, 95, 104, 252}));
  EXPECT_EQ(shops.goods[8][99], (Goods{308, 367, 97, 152}));
  for (const Goods* empty : {&shops.goods[0][0], &shops.goods[11][0], &shops.goods[6][8], &shops.goods[6][9],
                             &shops.goods[8][0], &shops.goods[2][4], &shops.goods[4][2]}) {
    EXPECT_TRUE(empty->empty());
  }
  int stockedMysteryLineUps = 0;
  for (const Goods& lineUp : shops.goods[8]) stockedMysteryLineUps += !lineUp.empty();
  EXPECT_EQ(stockedMysteryLineUps, 20);

  // The pharmacy's last line-up is the only one without the painkiller.
  for (int lineUp = 0; lineUp < 6; ++lineUp) {
    const Goods& goods = shops.goods[5][lineUp];
    EXPECT_EQ(std::find(goods.begin(), goods.end(), 15) != goods.end(), lineUp != 5) << lineUp;
  }
}

TEST(ShopListTest, EveryOfferedNumberIsAnItem) {
  ShopList shops;
  ItemList items;
  for (const auto& shop : shops.goods) {
    for (const Goods& lineUp : shop) {
      for (int32_t item : lineUp) EXPECT_FALSE(items.names[item].empty()) << item;
    }
  }
}

TEST(ShopListTest, BoxValuesOutsideTheCatalogueGiveAShopWithoutGoods) {
  ShopList shops;
  EXPECT_EQ(shops.Goods(6, 1), (Goods{52, 351, 302, 208}));
  EXPECT_EQ(&shops.ShopName(3), &shops.shopNames[3]);
  for (auto [shop, lineUp] : {std::pair{12, 0}, std::pair{-1, 0}, std::pair{7, 1}, std::pair{8, 100},
                              std::pair{1, -1}}) {
    EXPECT_TRUE(shops.Goods(shop, lineUp).empty()) << shop << " " << lineUp;
  }
  EXPECT_EQ(shops.ShopName(12), "");
  EXPECT_EQ(shops.ShopName(-3), "");
}

}  // namespace
