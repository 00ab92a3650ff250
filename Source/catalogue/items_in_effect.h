// The items in effect of a party slot (the bag entries whose in-use bit is set) taken off a fighter's
// state record or put on it again, as when members change places or the double-effect book changes
// state. The book multiplies the other items' bonuses, so it goes last when they are taken back and
// first when they are applied.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

class ItemList;
class Party;
struct Status;

namespace catalogue {

constexpr int16_t kDoubleEffectBook = 151;

// Whether bag slot `slot` exists and is in effect.
bool SlotInEffect(const Party& party, size_t slot);
// Whether a slot in effect other than `exceptSlot` holds the double-effect book.
bool OtherBookInEffect(const Party& party, size_t exceptSlot);

// ItemList::UndoItem for the item of every slot in effect, in bag order, the book last; `skipSlot`
// (when it is a slot) is left out.
void TakeBackItemsInEffect(ItemList& items, const Party& party, Status& wearer, std::vector<uint8_t>* specialItems,
                           int64_t skipSlot = -1);
// ItemList::UseItem for the item of every slot in effect, the book first, then bag order; results are
// not kept. `skipSlot` (when it is a slot) is left out.
void ApplyItemsInEffect(ItemList& items, const Party& party, Status& wearer, uint8_t* showEnemyGauges,
                        std::vector<uint8_t>* specialItems, int64_t skipSlot = -1);

}  // namespace catalogue
