/*
 * Reads save slot files into the roster's save tables. For each slot, ReadChosenSaveCharacters
 * keeps the character lines between the CHARADATA markers that are switched on in saveCharaOn and
 * parse to a whole record. It reads every player line between the PLAYERDATA markers into values,
 * bags and owned lists, then clears party numbers that name no player line. ClearSaveCharacters
 * empties the same six tables, and CommaFields and HyphenList split the lines.
 */
#include "duel/save_rosters.h"

#include "game/data/data_file.h"
#include "game/screen_stage.h"
#include "save/slot_file.h"
#include "save/slot_summary.h"

namespace duel {

namespace {

constexpr int kRosterSlots = 8;
constexpr size_t kCharaValues = 30;

int32_t FieldNumber(const std::vector<std::string>& fields, size_t k) {
  // A field past the end reads as 0.
  return k < fields.size() ? datafile::ToLong(fields[k]) : 0;
}

// The numbers of a hyphen list such as "-3-17-": every non-empty piece.
std::vector<int32_t> HyphenList(const std::vector<std::string>& fields, size_t k) {
  std::vector<int32_t> out;
  if (k >= fields.size()) return out;
  const std::string& text = fields[k];
  size_t p = 0;
  // Because p may equal the size, the last piece is read too; empty pieces from leading, trailing
  // or doubled hyphens are skipped, so "-3-17-" gives {3, 17}.
  while (p <= text.size()) {
    size_t e = text.find('-', p);
    if (e == std::string::npos) e = text.size();
    if (e > p) out.push_back(datafile::ToLong(std::string_view(text).substr(p, e - p)));
    p = e + 1;
  }
  return out;
}

datafile::Section FindMarkers(const std::vector<std::string>& lines, const char* start, const char* end) {
  datafile::Section section;
  for (size_t i = 0; i < lines.size(); ++i) {
    // When a marker appears more than once, its last line counts.
    if (lines[i] == start) section.start = int32_t(i);
    if (lines[i] == end) section.end = int32_t(i);
  }
  return section;
}

}  // namespace

// Empty fields are kept: "a,,b," gives {"a", "", "b", ""}.
std::vector<std::string> CommaFields(const std::string& line) {
  std::vector<std::string> fields;
  size_t p = 0;
  while (true) {
    size_t e = line.find(',', p);
    fields.push_back(line.substr(p, e == std::string::npos ? std::string::npos : e - p));
    if (e == std::string::npos) break;
    p = e + 1;
  }
  return fields;
}

void ReadSaveSummary(CScreenStage& s) { save::ProbeAllSlots(s); }

void ClearSaveCharacters(CScreenStage& s) {
  s.saveCharaValues.clear();
  s.saveCharaNames.clear();
  s.saveCharaMoves.clear();
  s.savePlayerValues.clear();
  s.savePlayerBags.clear();
  s.savePlayerOwned.clear();
}

void ReadChosenSaveCharacters(CScreenStage& s) {
  const size_t slots = s.saveCharaOn.size();
  // The six tables are sized to saveCharaOn so that their slot indices line up, but only the first
  // eight slots are read.
  s.saveCharaValues.resize(slots);
  s.saveCharaNames.resize(slots);
  s.saveCharaMoves.resize(slots);
  s.savePlayerValues.resize(slots);
  s.savePlayerBags.resize(slots);
  s.savePlayerOwned.resize(slots);
  for (size_t slot = 0; slot < slots && slot < size_t(kRosterSlots); ++slot) {
    save::SlotFile file = save::ReadSlotFile(int(slot));
    if (!file.lines) continue;
    s.fileLines = std::move(*file.lines);
    const std::vector<bool>& chosen = s.saveCharaOn[slot];
    auto& values = s.saveCharaValues[slot];
    if (!chosen.empty()) {
      const datafile::Section section = FindMarkers(s.fileLines, "#CHARADATASTART#", "#CHARADATAEND#");
      for (int32_t i = section.First(); i < section.end && i < int32_t(s.fileLines.size()); ++i) {
        // k is the line's place inside the section, which is the index of its flag.
        const size_t k = size_t(i - section.First());
        if (k >= chosen.size() || !chosen[k]) continue;
        const std::vector<std::string> fields = CommaFields(s.fileLines[size_t(i)]);
        std::vector<int32_t> numbers;
        for (size_t f = 2; f < fields.size(); ++f)
          if (f <= 27 || f >= 30) numbers.push_back(datafile::ToLong(fields[f]));
        if (!numbers.empty()) numbers.pop_back();  // the empty field after the final comma
        const bool whole = numbers.size() == kCharaValues && fields.size() > 29;
        // Element 0 must name a row of charaRows; a record that does not is dropped, together with
        // its name and moves.
        if (!whole || numbers[0] < 0 || size_t(numbers[0]) >= s.charaRows.size()) continue;
        values.push_back(std::move(numbers));
        s.saveCharaNames[slot].push_back(fields[1]);
        std::vector<uint8_t> moves;
        // The moves in field 28 are truncated to bytes.
        for (int32_t move : HyphenList(fields, 28)) moves.push_back(uint8_t(move));
        s.saveCharaMoves[slot].push_back(std::move(moves));
      }
    }
    const datafile::Section players = FindMarkers(s.fileLines, "#PLAYERDATASTART#", "#PLAYERDATAEND#");
    for (int32_t i = players.First(); i < players.end && i < int32_t(s.fileLines.size()); ++i) {
      const std::vector<std::string> fields = CommaFields(s.fileLines[size_t(i)]);
      // Each player line gives fields 1, 2 and 5 as values, field 3 as its bag and field 4 as its
      // owned list.
      s.savePlayerValues[slot].push_back({FieldNumber(fields, 1), FieldNumber(fields, 2), FieldNumber(fields, 5)});
      s.savePlayerBags[slot].push_back(HyphenList(fields, 3));
      s.savePlayerOwned[slot].push_back(HyphenList(fields, 4));
    }
    // A side without a player line of its slot belongs to no party.
    const int32_t parties = int32_t(s.savePlayerValues[slot].size());
    for (std::vector<int32_t>& chara : values)
      if (chara[1] < 1 || chara[1] > parties) chara[1] = 0;
    s.fileLines.clear();
  }
}

}  // namespace duel
