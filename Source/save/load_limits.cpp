#include "save/load_limits.h"

#include <algorithm>

#include "catalogue/item_list.h"
#include "game/screen_stage.h"

namespace save {

namespace {

constexpr size_t kPartyRecords = 4;
constexpr int32_t kEquipmentEntries = 18;
constexpr int32_t kMoveEntries = 180;
constexpr int32_t kEveryMove = 255;  // switched on: every move below 144
constexpr size_t kCharaNumbers = 30;
constexpr size_t kSide = 1;         // in a character row: the party slot it held, 0 when benched
constexpr int32_t kPartySlots = 4;

bool Within(int64_t value, int64_t lowest, int64_t highest) { return value >= lowest && value <= highest; }

template <class T>
bool AllWithin(const std::vector<T>& values, int64_t lowest, int64_t highest) {
  return std::all_of(values.begin(), values.end(), [&](T v) { return Within(v, lowest, highest); });
}

bool Items(const std::vector<int32_t>& items) {
  return std::all_of(items.begin(), items.end(), [](int32_t item) { return ItemList::IsItemNumber(item); });
}

// The settings, in the order of the settings screen: 12 values, or the 8 of the older layout whose
// seventh is one below the number of enemies in all.
bool Settings(const std::vector<int32_t>& v) {
  if (v.size() != 8 && v.size() != 12) return false;
  const bool older = v.size() == 8;
  const int64_t enemiesInAll = int64_t(v[6]) + (older ? 1 : 0);
  bool fits = Within(v[0], 0, 6) && Within(v[1], 0, 4) && Within(v[2], 0, 4) && Within(v[3], 0, 2) &&
              Within(v[4], 4, 8) && Within(v[5], 1, 4) && Within(enemiesInAll, 0, 2);
  if (!older) fits = fits && Within(v[8], 0, 4) && Within(v[9], 0, 4) && Within(v[10], 0, 4);
  return fits;
}

bool Characters(const LoadedCharaSection& c, const GameLimits& limits) {
  if (c.names.size() != c.rows.size() || c.onMoves.size() != c.rows.size() || c.offMoves.size() != c.rows.size())
    return false;
  for (size_t j = 0; j < c.rows.size(); ++j) {
    if (c.rows[j].size() < kCharaNumbers) return false;
    if (!Within(c.rows[j][0], 0, int64_t(limits.storyCharacters) - 1)) return false;
    for (uint8_t move : c.onMoves[j])
      if (move >= kMoveEntries && move != kEveryMove) return false;
    for (uint8_t move : c.offMoves[j])
      if (move >= kMoveEntries) return false;
  }
  return true;
}

// The player set-up has somebody to offer: a party member whose side is a slot it offers members for,
// or 0 (benched). A member of any other side only matches no slot; it loads, and the others are offered.
bool PartySides(const LoadedCharaSection& c) {
  return std::any_of(c.rows.begin(), c.rows.end(),
                     [](const std::vector<int32_t>& row) { return Within(row[kSide], 0, kPartySlots); });
}

bool Parties(const LoadedPlayerSection& p) {
  if (p.rows.size() != kPartyRecords || p.bag.size() != kPartyRecords || p.ownedIndexes.size() != kPartyRecords)
    return false;
  if (!p.items2List.empty() && p.items2List.size() != kPartyRecords) return false;
  for (size_t i = 0; i < kPartyRecords; ++i) {
    if (p.rows[i].size() < 2) return false;
    // Money, tokens and bank money are never below 0 in a game (every spending is checked first, and
    // every gain stops at the 32-bit limit).
    const size_t amounts = p.items2List.empty() ? 2 : 3;
    for (size_t k = 0; k < amounts && k < p.rows[i].size(); ++k)
      if (p.rows[i][k] < 0) return false;
    const std::vector<int32_t>& bag = p.bag[i];
    // No limit on the bag's length: the hall hands over prizes used on the spot even to a full bag.
    if (!Items(bag)) return false;
    if (!AllWithin(p.ownedIndexes[i], 0, int64_t(bag.size()) - 1)) return false;
    if (!p.items2List.empty() && !Items(p.items2List[i])) return false;
  }
  return true;
}

// A stage and an area number, neither below 0.
bool PlaceNumbers(const std::vector<int32_t>& area) { return area.size() == 2 && area[0] >= 0 && area[1] >= 0; }

bool Progress(const LoadedEventSection& e, const GameLimits& limits) {
  if (!AllWithin(e.switchIndexes, 0, limits.highestSwitch)) return false;
  if (!AllWithin(e.defeatedIndexes, 0, int64_t(limits.scenarioRows) - 1)) return false;
  for (int32_t step : e.familySteps) {
    if (!Within(step, 0, int64_t(limits.stepFamilyTypes.size()) - 1)) return false;
    if (!Within(limits.stepFamilyTypes[size_t(step)], 0, int64_t(limits.familyTypes) - 1)) return false;
  }
  return true;
}

int32_t HighestSwitch(const CScreenStage& s) {
  int32_t highest = 0;
  for (const auto* table : {&s.processRows, &s.processSetRows, &s.processAltRows})
    for (const std::vector<int16_t>& row : *table)
      for (int16_t sw : row) highest = std::max<int32_t>(highest, sw);
  return highest;
}

}  // namespace

GameLimits LimitsOf(const CScreenStage& s) {
  GameLimits limits;
  limits.storyCharacters = s.charaRows.size();
  limits.scenarioRows = s.processRows.size();
  limits.highestSwitch = HighestSwitch(s);
  limits.stepFamilyTypes = s.processParams;
  limits.familyTypes = s.familyTypeRows.size();
  return limits;
}

StagedSave StagedOf(const CScreenStage& s) {
  StagedSave staged;
  staged.charaData = s.loadedCharaData;
  staged.outData = s.loadedOutData;
  staged.playerData = s.loadedPlayerData;
  staged.efficacyData = s.loadedEfficacyData;
  staged.establishData = s.loadedEstablishData;
  staged.areaData = s.loadedAreaData;
  staged.eventData = s.loadedEventData;
  staged.changeData = s.loadedChangeData;
  staged.expandEventData = s.loadedExpandEventData;
  staged.fileText = s.fileText;
  return staged;
}

Fit FitOf(const StagedSave& staged, const GameLimits& limits) {
  if (staged.charaData.rows.empty()) return Fit::kOutside;
  if (!Settings(staged.establishData)) return Fit::kOutside;
  if (!staged.changeData.empty() &&
      (staged.changeData.size() != 4 || !AllWithin(staged.changeData, 0, int64_t(limits.storyCharacters) - 1)))
    return Fit::kOutside;
  if (!PlaceNumbers(staged.areaData)) return Fit::kOutside;
  if (!AllWithin(staged.efficacyData.onIndexes, 0, kEquipmentEntries - 1) ||
      !AllWithin(staged.efficacyData.offIndexes, 0, kEquipmentEntries - 1))
    return Fit::kOutside;
  if (!Characters(staged.charaData, limits) || !PartySides(staged.charaData) || !Characters(staged.outData, limits) ||
      !Parties(staged.playerData) || !Progress(staged.eventData, limits))
    return Fit::kOutside;
  return Fit::kFits;
}

}  // namespace save
