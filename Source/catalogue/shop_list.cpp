/*
 * Builds the shop catalogue once, at construction, from two constant tables: each shop's name and
 * line-up count, and the goods of each line-up that has any. The constructor first gives every
 * shop its count of empty line-ups, then fills the listed ones. A line-up absent from the goods
 * table, such as mystery shop line-up 2, stays empty. Goods and ShopName only read the built
 * vectors and return a shared empty value for any number out of range.
 */
#include "catalogue/shop_list.h"

#include "platform/encoding.h"

namespace {

// Shop names (GBK) and their numbers of line-ups, by shop number.
struct ShopEntry {
  const char* name;
  int lineUps;
};
// lineUps sets how many line-ups the constructor makes for a shop, and every kLineUps entry must
// name a line-up below it.
constexpr ShopEntry kShops[ShopList::kShopCount] = {
    {"ＨＯＭＥ      ", 1},  // 0 a home
    {"馄饨馆      ", 5},  // 1 wonton shop
    {"荞麦面馆  ", 5},  // 2 soba shop
    {"饭店      ", 5},  // 3 restaurant
    {"寿司店      ", 5},  // 4 sushi shop
    {"药店        ", 6},  // 5 pharmacy
    {"万事屋      ", 10},  // 6 general store
    {"旅馆      ", 1},  // 7 inn
    {"迷之商店  ", 100},  // 8 mystery shop
    {"　　　赌馆", 2},  // 9 gambling house
    {"　迷之商店  ", 1},  // 10 second mystery shop
    {"　格斗场    ", 1},  // 11 fighting arena
};

// The goods of every line-up that has any: shop, line-up, item numbers in the order offered.
struct LineUp {
  int shop;
  int lineUp;
  std::initializer_list<int32_t> items;
};
const LineUp kLineUps[] = {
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

}  // namespace

ShopList::ShopList() : goods(kShopCount) {
  for (int shop = 0; shop < kShopCount; ++shop) {
    goods[shop].resize(size_t(kShops[shop].lineUps));
    shopNames.push_back(enc::Gbk(kShops[shop].name));
  }
  // This indexes without checks, so each entry needs a shop below kShopCount and a line-up below
  // that shop's count: shop 8, line-up 99 fits its 100.
  for (const LineUp& lineUp : kLineUps) goods[lineUp.shop][lineUp.lineUp].assign(lineUp.items);
}

const std::vector<int32_t>& ShopList::Goods(int32_t shop, int32_t lineUp) const {
  static const std::vector<int32_t> kNoGoods;
  // Numbers come from stage data, so any bad shop or line-up gives the static empty list rather
  // than an out-of-range read.
  if (shop < 0 || size_t(shop) >= goods.size() || lineUp < 0 || size_t(lineUp) >= goods[shop].size()) return kNoGoods;
  return goods[shop][lineUp];
}

const std::string& ShopList::ShopName(int32_t shop) const {
  static const std::string kNoName;
  if (shop < 0 || size_t(shop) >= shopNames.size()) return kNoName;
  return shopNames[shop];
}
