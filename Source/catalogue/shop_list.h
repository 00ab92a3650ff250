// The facilities of the towns: 12 shops, each with its name and one or more line-ups of goods (item
// numbers in the order offered). A stage's shop box names a shop and one of its line-ups.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

class ShopList {
 public:
  static constexpr int32_t kShopCount = 12;

  ShopList();

  // Shop and line-up numbers come from the stage files' shop boxes: one that names no line-up of the
  // catalogue is a shop without goods, one that names no shop has no name.
  const std::vector<int32_t>& Goods(int32_t shop, int32_t lineUp) const;
  const std::string& ShopName(int32_t shop) const;

  std::vector<std::vector<std::vector<int32_t>>> goods;  // [shop][line-up][row] → item number
  std::vector<std::string> shopNames;
};
