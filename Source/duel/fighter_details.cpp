// The fighter choice's detail pages of the current fighter: values, special moves, special items and
// computer behaviour.
#include <algorithm>

#include "catalogue/item_list.h"
#include "chara/status.h"
#include "duel/fighter_view.h"
#include "duel/setup_texts.h"
#include "game/screen_stage.h"
#include "text/text_table.h"

namespace duel {

namespace {

// At most 11 lines fit, from y 64 down to 64 + 32·10 = 384.
constexpr size_t kMostLines = 11;

// Indexed by entry 2 of the fighter's style; a value outside 0..7 shows no personality line.
constexpr std::array<const char*, 8> kPersonalities = {"　随心所欲", "　　任性", "　心情屋", "　　正常",
                                                       "　玻璃心", "　　另类", "　　危险", "　　协力"};
// Indexed by entry 3 of the style; a value outside 0..2 shows no trust line.
constexpr std::array<const char*, 3> kTrusts = {"　无法信任", "　　一般", "　值得信"};

// Returns a pointer to element i, or null when i is negative or past the end. This lets nested
// save tables be walked one level at a time with a single null check each.
template <typename Rows>
const typename Rows::value_type* RowAt(const Rows& rows, int64_t i) {
  return i >= 0 && size_t(i) < rows.size() ? &rows[size_t(i)] : nullptr;
}

// One text a line from (256, 64) down, at most 11.
void ListDown(const std::vector<std::string>& texts, std::vector<ListLine>& lines) {
  for (size_t i = 0; i < texts.size() && i < kMostLines; ++i)
    lines.push_back({texts[i], 256, 64 + 32 * int32_t(i), 0});
}

// A save character's moves are indexed by save slot, then by record. Table fighters are indexed by
// their row. Any other kind has no moves, so page 1 stays empty for it.
const std::vector<uint8_t>* MovesOf(const CScreenStage& s, const Fighter& f) {
  switch (f.kind) {
    case FighterKind::Save: {
      const auto* slot = RowAt(s.saveCharaMoves, f.slot);
      return slot ? RowAt(*slot, f.record) : nullptr;
    }
    case FighterKind::FirstTable: return RowAt(s.duelCharaMoves, f.row);
    case FighterKind::SecondTable: return RowAt(s.duelChara2Moves, f.row);
    default: return nullptr;
  }
}

std::string ItemName(const CScreenStage& s, int32_t item) {
  const std::string* name = s.itemList ? RowAt(s.itemList->names, item) : nullptr;
  return name ? *name : std::string();
}

// Page 2: a save character's owned items in the order its party's owned list gives them, a
// second-table fighter's effect codes as items.
std::vector<std::string> SpecialItemNames(const CScreenStage& s, const Fighter& f) {
  std::vector<std::string> names;
  if (f.kind == FighterKind::Save) {
    const auto* record = SaveRecord(s, f);
    // The party is record entry 1 minus one. A missing entry gives −1, and so does a stored 0, so
    // RowAt finds no bag and the list comes back empty.
    const int32_t party = record && record->size() > 1 ? (*record)[1] - 1 : -1;
    const auto* bags = RowAt(s.savePlayerBags, f.slot);
    const auto* owned = RowAt(s.savePlayerOwned, f.slot);
    const std::vector<int32_t>* bag = bags ? RowAt(*bags, party) : nullptr;
    const std::vector<int32_t>* ownedList = owned ? RowAt(*owned, party) : nullptr;
    if (!bag || !ownedList) return names;
    // The owned list holds positions in the party's bag, not item numbers. Each position is looked
    // up in the bag and passed through IsItemNumber before it is named.
    for (const int32_t position : *ownedList) {
      const int32_t* item = RowAt(*bag, position);
      if (item && ItemList::IsItemNumber(*item)) names.push_back(ItemName(s, *item));
    }
  } else if (f.kind == FighterKind::SecondTable) {
    const std::array<int32_t, 40>& table = DuelItemTable();
    const std::vector<uint8_t>* codes = RowAt(s.duelChara2Effects, f.row);
    if (!codes) return names;
    // Code c names the item DuelItemTable()[c]; codes of 40 or more are skipped.
    for (const uint8_t code : *codes)
      if (code < table.size()) names.push_back(ItemName(s, table[code]));
  }
  return names;
}

void BehaviourLines(const CScreenStage& s, const Fighter& f, std::vector<ListLine>& lines) {
  // The behaviour name is looked up by style number. When it is missing, only that line is left
  // out, and personality and trust still show.
  const std::string* name = RowAt(s.comStyleNames, FighterStyleNumber(s, f));
  if (name) lines.push_back({*name, 256, 64, 0});
  const std::vector<int16_t>* style = FighterStyle(s, f);
  if (!style) return;
  if (style->size() > 2) {
    const int16_t personality = (*style)[2];
    // A first-table fighter whose personality is 2 gets its own label instead of
    // kPersonalities[2].
    if (personality == 2 && f.kind == FighterKind::FirstTable)
      lines.push_back({texts::Kept("　　心情"), 256, 128, 0});
    else if (personality >= 0 && size_t(personality) < kPersonalities.size())
      lines.push_back({texts::Kept(kPersonalities[size_t(personality)]), 256, 128, 0});
  }
  if (style->size() > 3) {
    const int16_t trust = (*style)[3];
    if (trust >= 0 && size_t(trust) < kTrusts.size()) lines.push_back({texts::Kept(kTrusts[size_t(trust)]), 256, 196, 0});
  }
}

}  // namespace

// Entry c is the item number that the second table's effect code c stands for; SpecialItemNames
// reads it this way.
const std::array<int32_t, 40>& DuelItemTable() {
  static constexpr std::array<int32_t, 40> kItems = {70,  71,  72,  73,  74,  75,  77,  78,  79,  80,
                                                     81,  82,  83,  84,  85,  86,  88,  90,  91,  152,
                                                     153, 93,  94,  76,  96,  97,  87,  98,  99,  100,
                                                     101, 89,  102, 103, 104, 105, 106, 92,  108, 109};
  return kItems;
}

std::array<int32_t, 10> SavePreviewValues(CScreenStage& s, const Fighter& f) {
  std::array<int32_t, 10> values{};
  const std::vector<int32_t>* record = SaveRecord(s, f);
  // The base values are record entries 2 to 11, each 0 when the record is missing or short.
  // Indices 8 and 9 are doubled, as on the other pages.
  for (size_t c = 0; c < 10; ++c)
    values[c] = (record && 2 + c < record->size() ? (*record)[2 + c] : 0) * (c >= 8 ? 2 : 1);
  Status* preview = s.previewStatus;
  // Without a preview status, the record values are returned alone, and duelSpecialItems keeps
  // what it held before.
  if (!preview) return values;
  // These ten fields are zeroed so that after UseItem they hold only what the items add, ready to
  // be summed onto the base values.
  for (int16_t* field : {&preview->punch, &preview->kick, &preview->weaponSkill, &preview->throwing, &preview->agility,
                         &preview->jump, &preview->guard, &preview->defence, &preview->spiritMax, &preview->staminaMax})
    *field = 0;
  preview->itemEffect11() = 0;
  // Emptied here so that the UseItem calls below fill it with this fighter's items only.
  s.duelSpecialItems.clear();
  if (s.itemList) {
    const std::vector<int32_t> owned = OwnedPartyItems(s, f);
    // The screen shows the items' effect only: whatever else an item would switch on stays here.
    uint8_t showEnemyGauges = 0;
    // Items numbered 151 are applied before all the others. The full pass that follows applies
    // them again with the rest.
    for (const int32_t item : owned)
      if (item == 151) s.itemList->UseItem(&showEnemyGauges, item, preview, &s.duelSpecialItems);
    for (const int32_t item : owned) s.itemList->UseItem(&showEnemyGauges, item, preview, &s.duelSpecialItems);
    // The item list's result lines are dropped, so building a preview leaves no item messages
    // behind.
    s.itemList->resultLines.clear();
  }
  const std::array<int32_t, 10> gained = {preview->punch,   preview->kick,  preview->weaponSkill, preview->throwing,
                                          preview->agility, preview->jump,  preview->guard,       preview->defence,
                                          preview->spiritMax, preview->staminaMax};
  for (size_t c = 0; c < 10; ++c) values[c] += gained[c];
  return values;
}

// On page 0, a save character's values are recomputed on every call, which refills previewStatus
// and duelSpecialItems each time.
void DetailLines(CScreenStage& s, const Fighter& f, const std::array<int32_t, 10>& attributes,
                 std::vector<ListLine>& lines) {
  switch (s.listPage) {
    case 0: {
      std::array<int32_t, 10> values = attributes;
      if (f.kind == FighterKind::Save) {
        lines.push_back({texts::Kept("存档设置  ") + texts::NumberCells(f.slot, 1), 240, 64, 0});
        values = SavePreviewValues(s, f);
      } else {
        lines.push_back({texts::Kept(f.kind == FighterKind::TeamMember ? "角色" : "人物"), 240, 64, 0});
        // For other kinds, the caller's attributes are shown with indices 8 and 9 doubled,
        // matching the save path.
        values[8] *= 2;
        values[9] *= 2;
      }
      for (int32_t c = 0; c < 10; ++c)
        lines.push_back({texts::NumberCells(values[size_t(c)], 5), 320, 96 + 32 * c, 0});
      break;
    }
    case 1: {
      std::vector<std::string> names;
      if (const std::vector<uint8_t>* moves = MovesOf(s, f); moves && s.textTable)
        for (size_t i = 0; i < moves->size() && i < kMostLines; ++i) names.push_back(s.textTable->SpecialMoveName((*moves)[i]));
      ListDown(names, lines);
      break;
    }
    case 2: ListDown(SpecialItemNames(s, f), lines); break;
    case 3: BehaviourLines(s, f, lines); break;
    default: break;
  }
}

}  // namespace duel
