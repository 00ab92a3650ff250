// One player's purse and bag: money, tokens, the bag of item numbers with one in-use bit per entry,
// and what the player keeps in storage in town. Four exist, one per player; a fighter of a player
// points to its party through its state record.
#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

class Party {
 public:
  // The bag holds at most this many entries.
  static constexpr size_t kBagPlaces = 16;

  // A bag entry and its in-use bit are added and removed together, so the two lists stay parallel.
  void AddItem(int16_t item) {
    items.push_back(item);
    inUse.push_back(false);
  }
  void EraseItem(size_t position) {
    if (position >= items.size()) return;
    items.erase(items.begin() + std::ptrdiff_t(position));
    if (position < inUse.size()) inUse.erase(inUse.begin() + std::ptrdiff_t(position));
  }

  // Money plus an amount, held at the largest (and the smallest) 32-bit value: a purse never wraps.
  static int32_t AddMoney(int32_t money, int64_t amount) {
    return int32_t(std::clamp<int64_t>(int64_t(money) + amount, INT32_MIN, INT32_MAX));
  }
  void GainMoney(int64_t amount) { money = AddMoney(money, amount); }

  int32_t money = 0;            // 200 for a new game
  int32_t savedMoney = 0;       // money put aside while the lucky-star effect lasts; not saved
  int32_t tokens = 0;           // gambling-house tokens
  std::vector<int16_t> items;   // the bag, item numbers in bag order; at most 16 entries
  std::vector<bool> inUse;      // per bag entry: applied to a fighter as a lasting item
  int32_t storedMoney = 0;      // money kept in storage in town
  std::vector<int16_t> items2;  // items kept in storage in town
};
