/*
 * Turns roster indices and pool positions into Fighter values, then reads each fighter's data from
 * the table its kind selects. ResolveFighter splits an index by CountRoster's counts, in the order
 * save characters, pool fighters, team members. The reading functions switch on Fighter::kind to
 * choose a table and a column, and At turns a null row or a short row into a fallback value. A
 * save character reaches the character table through element 0 of its record.
 */
#include "duel/roster.h"

#include <algorithm>

#include "catalogue/calculate_status.h"
#include "catalogue/item_list.h"
#include "duel/roster_counts.h"
#include "game/screen_stage.h"
#include "game/tables/table_lookup.h"

namespace duel {

namespace {

using tables::RowAt;

template <typename Row>
int32_t At(const Row* row, size_t k, int32_t missing = -1) {
  // Element k as int32_t, or `missing` when the row is null or too short.
  return row && k < row->size() ? int32_t((*row)[k]) : missing;
}

// The list position of the n-th set flag, or -1.
int32_t NthSet(const std::vector<bool>& flags, int32_t n) {
  // Flags {0,1,1,0,1} with n = 2, for example, give position 4.
  for (size_t p = 0; p < flags.size(); ++p)
    if (flags[p] && n-- == 0) return int32_t(p);
  return -1;
}

}  // namespace

Fighter PoolEntry(const CScreenStage& s, int32_t p) {
  Fighter f;
  if (p < 0 || size_t(p) >= s.charaPool.size()) return f;
  // The second table's rows are the last duelChara2Rows.size() entries of charaPool; with a pool
  // of 12 and 4 second-table rows, positions 8..11 are SecondTable. The signed 64-bit difference
  // stays correct when the second table is longer than the pool.
  const int64_t firstOfSecond = int64_t(s.charaPool.size()) - int64_t(s.duelChara2Rows.size());
  f.kind = p >= firstOfSecond ? FighterKind::SecondTable : FighterKind::FirstTable;
  f.row = s.charaPool[size_t(p)];
  return f;
}

Fighter ResolveFighter(const CScreenStage& s, int32_t r) {
  const RosterCounts c = CountRoster(s);
  if (r < 0 || r >= c.Size()) return {};
  // Save records are counted slot by slot; with 3 records in slot 0 and 2 in slot 1, r = 4 is slot
  // 1, record 1.
  if (r < c.saveCharas) {
    for (size_t slot = 0; slot < s.saveCharaValues.size(); ++slot) {
      const int32_t here = int32_t(s.saveCharaValues[slot].size());
      if (r < here) {
        Fighter f;
        f.kind = FighterKind::Save;
        f.slot = int32_t(slot);
        f.record = r;
        return f;
      }
      r -= here;
    }
    return {};
  }
  r -= c.saveCharas;
  // The r-th switched-on flag of charaPoolOn gives the pool position.
  if (r < c.duelCharas) return PoolEntry(s, NthSet(s.charaPoolOn, r));
  r -= c.duelCharas;
  // Each chosen team takes teamMembers consecutive indices; with 10 members, r = 23 is member 3 of
  // the third switched-on team.
  const int32_t team = NthSet(s.teamPoolOn, r / c.teamMembers);
  if (team < 0 || size_t(team) >= s.teamPool.size()) return {};
  Fighter f;
  f.kind = FighterKind::TeamMember;
  f.row = s.teamPool[size_t(team)];
  f.member = r % c.teamMembers;
  return f;
}

const std::vector<int32_t>* SaveRecord(const CScreenStage& s, const Fighter& f) {
  if (f.kind != FighterKind::Save) return nullptr;
  const auto* slot = RowAt(s.saveCharaValues, f.slot);
  return slot ? RowAt(*slot, f.record) : nullptr;
}

int32_t FighterStyleNumber(const CScreenStage& s, const Fighter& f) {
  switch (f.kind) {
    // The style number comes from column 4 of a character row or a first-table row, column 11 of a
    // second-table row, and column 2 of a team row; it is -1 when anything on the way is missing.
    case FighterKind::Save: return At(RowAt(s.charaRows, At(SaveRecord(s, f), 0)), 4);
    case FighterKind::FirstTable: return At(RowAt(s.duelCharaRows, f.row), 4);
    case FighterKind::SecondTable: return At(RowAt(s.duelChara2Rows, f.row), 11);
    case FighterKind::TeamMember: return At(RowAt(s.familyBytes, f.row), 2);
    case FighterKind::None: break;
  }
  return -1;
}

const std::vector<int16_t>* FighterStyle(const CScreenStage& s, const Fighter& f) {
  return RowAt(s.comStyleRows, FighterStyleNumber(s, f));
}

FighterLook LookOf(const CScreenStage& s, const Fighter& f) {
  FighterLook look;
  // fill takes the face from column `face` and four colour rows from the next four columns
  // starting at firstColour; for a second-table row those are columns 12..15.
  const auto fill = [&look](const auto* row, size_t face, size_t firstColour) {
    look.faceRow = At(row, face);
    for (size_t k = 0; k < 4; ++k) look.colourRows[k] = At(row, firstColour + k);
  };
  switch (f.kind) {
    case FighterKind::Save: fill(RowAt(s.charaRows, At(SaveRecord(s, f), 0)), 0, 7); break;
    case FighterKind::FirstTable: fill(RowAt(s.duelCharaRows, f.row), 0, 7); break;
    case FighterKind::SecondTable: fill(RowAt(s.duelChara2Rows, f.row), 0, 12); break;
    case FighterKind::TeamMember: {
      const auto* row = RowAt(s.familyBytes, f.row);
      fill(row, 0, 4);
      look.teamFace = true;
      // A team member's face is its place in the team, marked by teamFace, and it stays -1 when
      // the team row is missing.
      look.faceRow = row ? f.member : -1;
      break;
    }
    case FighterKind::None: break;
  }
  return look;
}

std::string FighterName(const CScreenStage& s, const Fighter& f) {
  const std::string* name = nullptr;
  switch (f.kind) {
    case FighterKind::Save: {
      const auto* names = RowAt(s.saveCharaNames, f.slot);
      name = names ? RowAt(*names, f.record) : nullptr;
      break;
    }
    case FighterKind::FirstTable: name = RowAt(s.duelCharaNames, f.row); break;
    case FighterKind::SecondTable: name = RowAt(s.duelChara2Names, f.row); break;
    case FighterKind::TeamMember: {
      const auto* names = RowAt(s.familyTexts, f.row);
      name = names ? RowAt(*names, f.member) : nullptr;
      break;
    }
    case FighterKind::None: break;
  }
  return name ? *name : std::string();
}

int32_t PoolTotal(const CScreenStage& s, const Fighter& f) {
  if (f.kind == FighterKind::FirstTable) return At(RowAt(s.duelCharaRows, f.row), 1, 0);
  if (f.kind != FighterKind::SecondTable) return 0;
  const auto* row = RowAt(s.duelChara2Rows, f.row);
  int32_t total = 0;
  // Columns 1..10 of a second-table row are summed, and a missing column adds 0.
  for (size_t k = 1; k <= 10; ++k) total += At(row, k, 0);
  return total;
}

std::array<int32_t, 10> FighterAttributes(const CScreenStage& s, const Fighter& f) {
  std::array<int32_t, 10> a{};
  // Without calculateStatus, the grown attributes stay all zero; otherwise each of the ten
  // attributes is computed from the same three inputs.
  const auto grow = [&](int32_t base, int32_t personal, int32_t family) {
    if (!s.calculateStatus) return;
    for (int32_t c = 0; c < 10; ++c) a[size_t(c)] = s.calculateStatus->Calculate(base, personal, family, c);
  };
  switch (f.kind) {
    case FighterKind::Save: {
      const auto* record = SaveRecord(s, f);
      // A save record keeps its ten attributes at elements 2..11.
      for (size_t c = 0; c < 10; ++c) a[c] = At(record, 2 + c, 0);
      break;
    }
    case FighterKind::FirstTable: {
      const auto* row = RowAt(s.duelCharaRows, f.row);
      if (row) grow(At(row, 1, 0), At(row, 2, 0), At(row, 3, 0));
      break;
    }
    case FighterKind::SecondTable: {
      const auto* row = RowAt(s.duelChara2Rows, f.row);
      for (size_t c = 0; c < 10; ++c) a[c] = At(row, 1 + c, 0);
      break;
    }
    case FighterKind::TeamMember: {
      const auto* row = RowAt(s.familyBytes, f.row);
      // A team member's place in its team is passed as the personal value.
      if (row) grow(At(row, 0, 0), f.member, At(row, 1, 0));
      break;
    }
    case FighterKind::None: break;
  }
  return a;
}

std::vector<int32_t> OwnedPartyItems(const CScreenStage& s, const Fighter& f) {
  std::vector<int32_t> items;
  // The record's party is 1-based in element 1; 0, which ReadChosenSaveCharacters writes for a
  // side without a player line, gives -1 and so no items.
  const int32_t party = At(SaveRecord(s, f), 1, 0) - 1;
  if (party < 0) return items;
  const auto* bags = RowAt(s.savePlayerBags, f.slot);
  const auto* owned = RowAt(s.savePlayerOwned, f.slot);
  const std::vector<int32_t>* bag = bags ? RowAt(*bags, party) : nullptr;
  const std::vector<int32_t>* ownedList = owned ? RowAt(*owned, party) : nullptr;
  if (!bag || !ownedList) return items;
  // Bag entry i counts only when its index i appears in the owned list and its number passes
  // IsItemNumber.
  for (size_t i = 0; i < bag->size(); ++i)
    if (std::find(ownedList->begin(), ownedList->end(), int32_t(i)) != ownedList->end() &&
        ItemList::IsItemNumber((*bag)[i]))
      items.push_back((*bag)[i]);
  return items;
}

int32_t SaveItemBonus(const CScreenStage& s, const Fighter& f) {
  if (!s.itemList) return 0;
  int32_t bonus = 0;
  bool doubled = false;
  for (const int32_t item : OwnedPartyItems(s, f)) {
    const int32_t kind = At(&s.itemList->kinds, size_t(item), -1);
    if (kind < 0) continue;
    // Example: items of kind 3 at price 150, kind 3 at price 200, kind 50 and kind 101 give (10 +
    // 30 + 20) · 2 = 120. Items whose kind is unknown or equal to 100 add nothing.
    if (kind <= 9)
      bonus += At(&s.itemList->prices, size_t(item), 0) == 150 ? 10 : 30;
    else if (kind <= 99)
      bonus += 20;
    else if (kind == 101)
      doubled = true;
  }
  // The sum doubles once, however many kind-101 items there are.
  return doubled ? 2 * bonus : bonus;
}

}  // namespace duel
