#include "game/tables/event_data.h"

#include "game/screen_stage.h"
#include "game/tables/routed_row.h"

namespace tables {

namespace {

using datafile::Narrow;
using datafile::ToLong;
using datafile::ValuesB;

// The family types. Fields 2, 3 and 4 are numbers, every other field a list; a row has the fields 0 to
// 8 and may go on to field 14. A field that a short row lacks is an empty list (a number 0) for fields
// 0 to 8, and {-1} (the number -1) for the optional fields 9 to 14.
void ParseFamilyTypes(const std::vector<std::string>& lines, EventTables& t) {
  for (std::string_view line : SectionLines(lines, "#FAMILYTYPEDATASTART#", "#FAMILYTYPEDATAEND#")) {
    const std::vector<std::string_view> fields = Fields(line);
    std::vector<int32_t> ints;
    std::vector<std::string_view> texts;  // fields 0, 1, 5, 6, ... in order
    for (size_t k = 0; k < fields.size(); ++k) {
      if (k >= 2 && k <= 4)
        ints.push_back(ToLong(fields[k]));
      else
        texts.push_back(fields[k]);
    }
    // The last text is the piece after the closing comma.
    if (!texts.empty()) texts.pop_back();
    ints.resize(3, 0);

    auto text = [&](size_t field) -> const std::string_view* {
      const size_t i = field < 2 ? field : field - 3;
      return i < texts.size() ? &texts[i] : nullptr;
    };
    auto list = [&](size_t field) {
      return text(field) ? ValuesB<int32_t>(*text(field), '-') : std::vector<int32_t>{};
    };
    auto optionalList = [&](size_t field) {
      return text(field) ? ValuesB<int32_t>(*text(field), '-') : std::vector<int32_t>{-1};
    };
    t.familyTypeRows.push_back(text(0) ? ValuesB<int16_t>(*text(0), '-') : std::vector<int16_t>{});
    t.familyTypeBytes.push_back(text(1) ? ValuesB<uint8_t>(*text(1), '-') : std::vector<uint8_t>{});
    t.familyTypeInts.push_back(std::move(ints));
    t.familyTypeLines5.push_back(list(5));
    t.familyTypeLines6.push_back(list(6));
    t.familyTypeLines7.push_back(list(7));
    t.familyTypeLines8.push_back(list(8));
    t.familyTypeLines9.push_back(optionalList(9));
    t.familyTypeLines10.push_back(optionalList(10));
    t.familyTypeList.push_back(text(11) ? ToLong(*text(11)) : -1);
    t.familyTypeLines12.push_back(optionalList(12));
    t.familyTypeLines13.push_back(optionalList(13));
    t.familyTypeLines14.push_back(optionalList(14));
  }
}

// Sections 2 to 5. Every row gives an entry to each table of its section, so a row that lacks a field
// (which then counts as empty: 0, or an empty list) does not move later rows onto the wrong entries.
void ParseJoinsAndTalks(const std::vector<std::string>& lines, EventTables& t) {
  for (std::string_view line : SectionLines(lines, "#PARTYJOINDATASTART#", "#PARTYJOINDATAEND#"))
    t.partyJoinRows.push_back(ValuesB<int16_t>(FieldAt(Fields(line), 0), '-'));

  for (std::string_view line : SectionLines(lines, "#PARTYDIRECTJOINDATASTART#", "#PARTYDIRECTJOINDATAEND#")) {
    const auto fields = Fields(line);
    t.partyDirectJoinRows.push_back(Narrow<int16_t>(ToLong(FieldAt(fields, 0))));
    t.partyDirectJoinLines.push_back(ToLong(FieldAt(fields, 1)));
  }

  for (std::string_view line : SectionLines(lines, "#EVENTTALKDATASTART#", "#EVENTTALKDATAEND#")) {
    const auto fields = Fields(line);
    std::vector<int16_t> row;
    for (size_t k = 0; k < 2 && k < fields.size(); ++k) row.push_back(Narrow<int16_t>(ToLong(fields[k])));
    t.eventTalkRows.push_back(std::move(row));
    t.eventTalkLines.push_back(ValuesB<int32_t>(FieldAt(fields, 2), '-'));
  }

  for (std::string_view line : SectionLines(lines, "#HOMETALKDATASTART#", "#HOMETALKDATAEND#")) {
    const auto fields = Fields(line);
    t.homeTalkCharas.push_back(Narrow<int16_t>(ToLong(FieldAt(fields, 0))));
    t.homeTalkLines.push_back(ValuesB<int32_t>(FieldAt(fields, 1), '-'));
  }
}

// A section of one to three numeric columns: every data line gives one entry to each column (a field
// that the line lacks counts as 0, so the columns stay row by row).
template <class A, class B = A, class C = A>
void NumberColumns(const std::vector<std::string>& lines, std::string_view start, std::string_view end,
                   std::vector<A>* first, std::vector<B>* second = nullptr, std::vector<C>* third = nullptr) {
  for (std::string_view line : SectionLines(lines, start, end)) {
    const auto fields = Fields(line);
    first->push_back(Narrow<A>(ToLong(FieldAt(fields, 0))));
    if (second) second->push_back(Narrow<B>(ToLong(FieldAt(fields, 1))));
    if (third) third->push_back(Narrow<C>(ToLong(FieldAt(fields, 2))));
  }
}

void ParseSmallEvents(const std::vector<std::string>& lines, EventTables& t) {
  NumberColumns(lines, "#PARTYLEAVEDATASTART#", "#PARTYLEAVEDATAEND#", &t.partyLeaveRows);
  NumberColumns(lines, "#PARTYCOMEBACKDATASTART#", "#PARTYCOMEBACKDATAEND#", &t.partyComebackRows);
  NumberColumns(lines, "#SHOPCHANGESTART#", "#SHOPCHANGEEND#", &t.shopChangeRows);
  NumberColumns(lines, "#MAPCHANGESTART#", "#MAPCHANGEEND#", &t.mapChangeRows, &t.mapChangeAreas, &t.mapChangeModes);
  NumberColumns(lines, "#SHOPEVENTSTART#", "#SHOPEVENTEND#", &t.shopEventBytes, &t.shopEventShops, &t.shopEventChanges);
  NumberColumns(lines, "#ITEMEVENTSTART#", "#ITEMEVENTEND#", &t.itemEventRows);
  NumberColumns(lines, "#SPECIALEVENTSTART#", "#SPECIALEVENTEND#", &t.specialEventBytes);
}

}  // namespace

EventTables ParseEventData(const std::vector<std::string>& lines) {
  EventTables t;
  ParseFamilyTypes(lines, t);
  ParseJoinsAndTalks(lines, t);
  ParseSmallEvents(lines, t);
  return t;
}

}  // namespace tables

void CScreenStage::LoadEventData() {
  if (!ReadTextLines(tables::kEventDataPath)) return;
  tables::EventTables t = tables::ParseEventData(fileLines);
  FreeLines();
  familyTypeRows = std::move(t.familyTypeRows);
  familyTypeBytes = std::move(t.familyTypeBytes);
  familyTypeInts = std::move(t.familyTypeInts);
  familyTypeLines5 = std::move(t.familyTypeLines5);
  familyTypeLines6 = std::move(t.familyTypeLines6);
  familyTypeLines7 = std::move(t.familyTypeLines7);
  familyTypeLines8 = std::move(t.familyTypeLines8);
  familyTypeLines9 = std::move(t.familyTypeLines9);
  familyTypeLines10 = std::move(t.familyTypeLines10);
  familyTypeList = std::move(t.familyTypeList);
  familyTypeLines12 = std::move(t.familyTypeLines12);
  familyTypeLines13 = std::move(t.familyTypeLines13);
  familyTypeLines14 = std::move(t.familyTypeLines14);
  partyJoinRows = std::move(t.partyJoinRows);
  partyDirectJoinRows = std::move(t.partyDirectJoinRows);
  partyDirectJoinLines = std::move(t.partyDirectJoinLines);
  eventTalkRows = std::move(t.eventTalkRows);
  eventTalkLines = std::move(t.eventTalkLines);
  homeTalkCharas = std::move(t.homeTalkCharas);
  homeTalkLines = std::move(t.homeTalkLines);
  partyLeaveRows = std::move(t.partyLeaveRows);
  partyComebackRows = std::move(t.partyComebackRows);
  shopChangeRows = std::move(t.shopChangeRows);
  mapChangeRows = std::move(t.mapChangeRows);
  mapChangeAreas = std::move(t.mapChangeAreas);
  mapChangeModes = std::move(t.mapChangeModes);
  shopEventBytes = std::move(t.shopEventBytes);
  shopEventShops = std::move(t.shopEventShops);
  shopEventChanges = std::move(t.shopEventChanges);
  itemEventRows = std::move(t.itemEventRows);
  specialEventBytes = std::move(t.specialEventBytes);
  // The scratch text tables of the reading are left empty.
  familyTypeTexts.clear();
  partyJoinTexts.clear();
  eventTalkTexts.clear();
  homeTalkTexts.clear();
}
