// The item catalogue: name, kind, price, take-away flag and use message of each of the 500 item
// numbers, the descriptions built from them, and the use of items on a fighter's state record.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct Status;

// Frames left of the lucky star's money effect; the lucky star sets 481, stage play counts it down.
extern int32_t g_itemEffectTimer;

class ItemList {
 public:
  static constexpr int32_t kItemCount = 500;
  static constexpr int32_t kFirstBook = 300;  // the book of special move m is item 300 + m

  ItemList();

  // True for the numbers 0..499 that the lists hold; item numbers from bags, storage and save files are
  // checked with it before they index the lists.
  static bool IsItemNumber(int32_t item) { return item >= 0 && item < kItemCount; }

  // Applies the item to the user and leaves the lines to show in resultLines (emptied first, except for
  // the stimulant, whose lines the caller gathers over several fighters). True when the effect lasts
  // until UndoItem takes it back. A number outside the catalogue does nothing and gives false.
  bool UseItem(uint8_t* showEnemyGauges, int32_t item, Status* user, std::vector<uint8_t>* specialItems);
  // Takes a lasting effect back, with the double-effect multiplier of this moment.
  void UndoItem(int32_t item, Status* user, std::vector<uint8_t>* specialItems);
  // The one-line description the bag and shop screens show; empty for a number outside the catalogue.
  std::string GetDescription(int32_t item) const;

  std::vector<std::string> names;
  std::vector<int32_t> kinds;
  std::vector<int32_t> prices;
  std::vector<int32_t> takeAway;           // 1: a bought item goes into the bag; 0: used where bought
  std::vector<std::string> useMessages;    // shown after the user's name and "的  "
  std::vector<std::string> resultLines;    // the lines of the latest item use
};
