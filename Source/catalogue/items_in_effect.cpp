/*
 * Walks a party's bag and, for each entry whose in-use bit is set, undoes or reapplies that item
 * on one fighter's state record. SlotInEffect guards every read, because the bag and its bit list
 * are checked for size separately. Taking back handles plain items first and the book second, and
 * applying reverses that order. A skipSlot of -1, or one past the bag, skips nothing.
 */
#include "catalogue/items_in_effect.h"

#include "catalogue/item_list.h"
#include "catalogue/party.h"
#include "chara/status.h"

namespace catalogue {

bool SlotInEffect(const Party& party, size_t slot) {
  return slot < party.items.size() && slot < party.inUse.size() && party.inUse[slot];
}

bool OtherBookInEffect(const Party& party, size_t exceptSlot) {
  for (size_t i = 0; i < party.items.size(); ++i)
    if (i != exceptSlot && SlotInEffect(party, i) && party.items[i] == kDoubleEffectBook) return true;
  return false;
}

void TakeBackItemsInEffect(ItemList& items, const Party& party, Status& wearer, std::vector<uint8_t>* specialItems,
                           int64_t skipSlot) {
  for (int pass = 0; pass < 2; ++pass) {
    const bool bookPass = pass == 1;
    for (size_t i = 0; i < party.items.size(); ++i) {
      if (int64_t(i) == skipSlot || !SlotInEffect(party, i)) continue;
      // Pass 0 keeps only non-book items and pass 1 only the book, so a bag with two books handles
      // both in the book pass.
      if ((party.items[i] == kDoubleEffectBook) != bookPass) continue;
      items.UndoItem(party.items[i], &wearer, specialItems);
    }
  }
}

void ApplyItemsInEffect(ItemList& items, const Party& party, Status& wearer, uint8_t* showEnemyGauges,
                        std::vector<uint8_t>* specialItems, int64_t skipSlot) {
  for (int pass = 0; pass < 2; ++pass) {
    const bool bookPass = pass == 0;
    for (size_t i = 0; i < party.items.size(); ++i) {
      if (int64_t(i) == skipSlot || !SlotInEffect(party, i)) continue;
      if ((party.items[i] == kDoubleEffectBook) != bookPass) continue;
      items.UseItem(showEnemyGauges, party.items[i], &wearer, specialItems);
    }
  }
}

}  // namespace catalogue
