// The start-up table loaders over arbitrary bytes. The first byte chooses the loader; the rest is the
// file. Every table must keep one entry per row in each of its columns and lists.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/data/data_file.h"
#include "game/tables/color_tables.h"
#include "game/tables/com_styles.h"
#include "game/tables/duel_charas.h"
#include "game/tables/duel_settings.h"
#include "game/tables/event_data.h"
#include "game/tables/families.h"
#include "game/tables/scenario.h"
#include "game/tables/story_charas.h"

namespace {

// Aborting lets the fuzzer report the condition as a crash and keep the input that caused it.
void Require(bool condition) {
  if (!condition) std::abort();
}

// Checks each table's size against `n` in argument order; with no tables it checks nothing.
template <class... Tables>
void SameSize(size_t n, const Tables&... tables) {
  (Require(tables.size() == n), ...);
}

void StoryCharas(const std::vector<std::string>& lines) {
  auto t = tables::ParseStoryCharas(lines);
  // Each of the three byte columns must hold one entry per character name, and the neutral rows
  // one per neutral name.
  SameSize(t.charaNames.size(), t.charaRows, t.charaBytes[0], t.charaBytes[1], t.charaBytes[2]);
  SameSize(t.neutralCharaNames.size(), t.neutralCharaRows);
}

void Families(const std::vector<std::string>& lines) {
  auto t = tables::ParseFamilies(lines);
  SameSize(t.familyNames.size(), t.familyBytes, t.familyRows, t.familyTexts);
}

void ComStyles(const std::vector<std::string>& lines) {
  auto t = tables::ParseComStyles(lines);
  SameSize(t.comStyleNames.size(), t.comStyleRows);
}

void EventData(const std::vector<std::string>& lines) {
  auto t = tables::ParseEventData(lines);
  // The family-type rows set the count that every family-type column and list must match.
  SameSize(t.familyTypeRows.size(), t.familyTypeBytes, t.familyTypeInts, t.familyTypeLines5, t.familyTypeLines6,
           t.familyTypeLines7, t.familyTypeLines8, t.familyTypeLines9, t.familyTypeLines10, t.familyTypeList,
           t.familyTypeLines12, t.familyTypeLines13, t.familyTypeLines14);
  // Beyond matching the row count, each row's integer list must hold exactly three values.
  for (const auto& ints : t.familyTypeInts) Require(ints.size() == 3);
  SameSize(t.partyDirectJoinRows.size(), t.partyDirectJoinLines);
  SameSize(t.eventTalkRows.size(), t.eventTalkLines);
  SameSize(t.homeTalkCharas.size(), t.homeTalkLines);
  SameSize(t.mapChangeRows.size(), t.mapChangeAreas, t.mapChangeModes);
  SameSize(t.shopEventBytes.size(), t.shopEventShops, t.shopEventChanges);
}

void Scenario(const std::vector<std::string>& lines) {
  auto t = tables::ParseScenario(lines);
  SameSize(t.processRows.size(), t.processList, t.processParams, t.processSetRows, t.processAltRows);
  // The extra process bytes may cover only some rows, never more rows than there are.
  Require(t.extraProcessBytes.size() <= t.processRows.size());
}

void DuelCharas(const std::vector<std::string>& lines) {
  auto t = tables::ParseDuelCharas(lines);
  SameSize(t.duelCharaNames.size(), t.duelCharaRows, t.duelCharaMoves, t.duelCharaUnlocks);
}

void DuelCharas2(const std::vector<std::string>& lines) {
  auto t = tables::ParseDuelCharas2(lines);
  SameSize(t.duelChara2Names.size(), t.duelChara2Rows, t.duelChara2Moves, t.duelChara2Effects);
}

void DuelSettings(const std::vector<std::string>& lines) {
  tables::DuelSettings s;
  datafile::FileRecord record(lines);
  // The settings start from the defaults of `DuelSettings` and take whatever the file gives, so
  // every bound below must hold after any file.
  tables::ApplyDuelSettings(lines, record, s);
  Require(s.difficulty >= 0 && s.difficulty <= 6 && s.speakSpeed >= 0 && s.speakSpeed <= 4);
  Require(s.weaponMaxNum >= 0 && s.weaponMaxNum <= 8 && s.influence >= 0 && s.influence <= 2);
  // These flags are bounded only from above.
  Require(s.charaTotal <= 1 && s.partyHit <= 1 && s.sameChara <= 1 && s.enemyAttackJudge <= 1);
  // The handicap list keeps its fixed length whatever the file holds, short or long.
  Require(tables::ParseDuelHandicaps(lines, record).size() == tables::kHandiFlags);
}

// Colour tables have no shape to check; only the reading itself is exercised.
void Colors(const std::vector<std::string>& lines) { tables::ParseColorTables(lines); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // An empty input has no selector byte.
  if (size == 0) return 0;
  const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  // Both splittings are made for every input, so each loader gets the form it reads: the two duel
  // loaders the binary lines, the rest the text lines.
  const std::vector<std::string> text = datafile::TextLines(bytes);
  const std::vector<std::string> binary = datafile::EditableBinaryLines(bytes);
  // Selector bytes past 7 all reach the colour tables, e.g. 17 % 9 = 8.
  switch (data[0] % 9) {
    case 0:
      StoryCharas(text);
      break;
    case 1:
      Families(text);
      break;
    case 2:
      ComStyles(text);
      break;
    case 3:
      EventData(text);
      break;
    case 4:
      Scenario(text);
      break;
    case 5:
      DuelCharas(text);
      break;
    case 6:
      DuelCharas2(binary);
      break;
    case 7:
      DuelSettings(binary);
      break;
    default:
      Colors(text);
      break;
  }
  return 0;
}
