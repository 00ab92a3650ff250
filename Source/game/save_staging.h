// The sections of a save file while the load screen reads it, before they are applied, and the summary
// of the eight save slots that the title, load, save and free-battle screens list.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct LoadedCharaSection {
  std::vector<std::vector<int32_t>> rows;
  std::vector<std::string> names;
  std::vector<std::string> onMovesText;
  std::vector<std::vector<uint8_t>> onMoves;
  std::vector<std::string> offMovesText;
  std::vector<std::vector<uint8_t>> offMoves;
};

struct LoadedPlayerSection {
  std::vector<std::vector<int32_t>> rows;
  std::vector<std::string> bagText;
  std::vector<std::vector<int32_t>> bag;
  std::vector<std::string> ownedText;
  std::vector<std::vector<int32_t>> ownedIndexes;
  std::vector<std::string> items2Text;
  std::vector<std::vector<int32_t>> items2List;
};

struct LoadedEfficacySection {
  std::string onText;
  std::vector<int32_t> onIndexes;
  std::string offText;
  std::vector<int32_t> offIndexes;
};

struct LoadedEventSection {
  std::vector<std::string> listTexts;
  std::vector<int32_t> switchIndexes;
  std::vector<int32_t> defeatedIndexes;
  std::vector<int32_t> familySteps;
  std::vector<int32_t> progress3;  // the fourth number list
  std::vector<int32_t> values;
  std::vector<int32_t> progress1;
  std::vector<int32_t> progress2;
  std::vector<int32_t> progressBytes;
};

struct SaveSlotSummary {
  std::vector<bool> saveSlotExists;
  std::vector<std::vector<std::string>> saveSlotNames;
  std::vector<std::vector<int32_t>> saveSlotTotals;
  std::vector<std::vector<int32_t>> saveSlotOrder;
};
