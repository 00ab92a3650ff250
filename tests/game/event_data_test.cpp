// The event data file: family types, joining and talk events, and the small event tables.
#include "game/tables/event_data.h"

#include <gtest/gtest.h>

#include "game/data/data_file.h"

namespace event_data_test {

using I = std::vector<int32_t>;

// Splits the text with datafile::TextLines and hands the lines to ParseEventData, so each test can
// check every table the parser fills from one document.
tables::EventTables Parse(const std::string& text) { return tables::ParseEventData(datafile::TextLines(text)); }

// Puts body between the family-type start and end markers; body must bring its own line ends,
// because each line becomes one family-type row.
tables::EventTables FamilyTypes(const std::string& body) {
  return Parse("#FAMILYTYPEDATASTART#\n" + body + "#FAMILYTYPEDATAEND#\n");
}

// After the leading empty field come nine: a one-item hyphen list, an empty byte list, three ints,
// and four hyphen lists. The fifteen-field form adds two lists, a plain int that feeds
// familyTypeList, and three more lists.
const std::string kNineFields = ", -1-, , 2, 0, 1, -10-21-, -30-, -40-, -50-";
const std::string kFifteenFields = kNineFields + ", -60-, -70-, 1, -80-, -90-, -100-";

TEST(EventData, FifteenFieldFamilyType) {
  auto t = FamilyTypes(kFifteenFields + ",\n");
  EXPECT_EQ(t.familyTypeRows, (std::vector<std::vector<int16_t>>{{1}}));
  EXPECT_EQ(t.familyTypeBytes, (std::vector<std::vector<uint8_t>>{{}}));
  EXPECT_EQ(t.familyTypeInts[0], (I{2, 0, 1}));
  EXPECT_EQ(t.familyTypeLines5[0], (I{10, 21}));
  EXPECT_EQ(t.familyTypeLines6[0], (I{30}));
  EXPECT_EQ(t.familyTypeLines7[0], (I{40}));
  EXPECT_EQ(t.familyTypeLines8[0], (I{50}));
  EXPECT_EQ(t.familyTypeLines9[0], (I{60}));
  EXPECT_EQ(t.familyTypeLines10[0], (I{70}));
  EXPECT_EQ(t.familyTypeList, (I{1}));
  EXPECT_EQ(t.familyTypeLines12[0], (I{80}));
  EXPECT_EQ(t.familyTypeLines13[0], (I{90}));
  EXPECT_EQ(t.familyTypeLines14[0], (I{100}));
}

TEST(EventData, ShorterFamilyTypesGiveMinusOneForWhatTheyLack) {
  auto t = FamilyTypes(kNineFields + ",\n" + kNineFields + ", -60-,\n" + kFifteenFields + "\n");
  ASSERT_EQ(t.familyTypeRows.size(), 3u);
  for (size_t r = 0; r < 3; ++r) {
    EXPECT_EQ(t.familyTypeRows[r], (std::vector<int16_t>{1}));
    EXPECT_EQ(t.familyTypeInts[r], (I{2, 0, 1}));
    EXPECT_EQ(t.familyTypeLines8[r], (I{50}));
  }
  EXPECT_EQ(t.familyTypeList, (I{-1, -1, 1}));
  EXPECT_EQ(t.familyTypeLines9[0], (I{-1}));
  EXPECT_EQ(t.familyTypeLines9[1], (I{60}));
  for (const auto* table : {&t.familyTypeLines10, &t.familyTypeLines12, &t.familyTypeLines13}) {
    EXPECT_EQ((*table)[0], (I{-1}));
    EXPECT_EQ((*table)[1], (I{-1}));
  }
  // Fifteen fields without the closing comma: field 14 is the piece that is removed.
  EXPECT_EQ(t.familyTypeLines13[2], (I{90}));
  EXPECT_EQ(t.familyTypeLines14[2], (I{-1}));
}

// Rows too short for their required fields (a blank line among them) read as empty lists and zeros.
TEST(EventData, BlankAndShortFamilyTypeRowsAreEmpty) {
  // Three rows: a blank line, a line with only the first list, and a line with no closing comma.
  // On that last line the empty field makes the first int 0, the 2 is the second int, and the
  // absent third int is 0.
  auto t = FamilyTypes("\n, -4-,\n, -3--5-, -1-2-, , 2\n");
  ASSERT_EQ(t.familyTypeRows.size(), 3u);
  EXPECT_TRUE(t.familyTypeRows[0].empty());
  EXPECT_EQ(t.familyTypeInts[0], (I{0, 0, 0}));
  EXPECT_EQ(t.familyTypeRows[1], (std::vector<int16_t>{4}));
  // Fields up to the fourth list read as empty when absent, while absent later lists read as {-1}.
  EXPECT_TRUE(t.familyTypeLines8[1].empty());
  EXPECT_EQ(t.familyTypeLines9[1], (I{-1}));
  EXPECT_EQ(t.familyTypeRows[2], (std::vector<int16_t>{3, 0, 5}));
  EXPECT_EQ(t.familyTypeInts[2], (I{0, 2, 0}));
}

TEST(EventData, JoiningAndTalkSections) {
  auto t = Parse(
      "#PARTYJOINDATASTART#\n, -4-7-, 99,\n 3-5-8-\n,,\n#PARTYJOINDATAEND#\n"
      "#PARTYDIRECTJOINDATASTART#\n, 6, 40, 9,\n, 70000\n, 2, 3,\n#PARTYDIRECTJOINDATAEND#\n"
      "#EVENTTALKDATASTART#\n, 3, 2, -11-20-,\n\n, 4, 5, -30-,\n#EVENTTALKDATAEND#\n"
      "#HOMETALKDATASTART#\n, -1, -50-61-,\n, 2\n, 3, -7-,\n#HOMETALKDATAEND#\n");
  // The second join line has no comma at all, yet splitting on hyphens and dropping the first and
  // last pieces still gives 5 and 8. The line ",," gives an empty list.
  EXPECT_EQ(t.partyJoinRows, (std::vector<std::vector<int16_t>>{{4, 7}, {5, 8}, {}}));
  // 70000 does not fit in int16_t and wraps to 4464 (70000 - 65536).
  EXPECT_EQ(t.partyDirectJoinRows, (std::vector<int16_t>{6, 4464, 2}));
  EXPECT_EQ(t.partyDirectJoinLines, (I{40, 0, 3}));  // a row that lacks field 1 keeps the next row's line
  // A blank talk line still takes a row, as {0} with no lines, so the rows after it keep their
  // places.
  EXPECT_EQ(t.eventTalkRows, (std::vector<std::vector<int16_t>>{{3, 2}, {0}, {4, 5}}));
  EXPECT_EQ(t.eventTalkLines, (std::vector<I>{{11, 20}, {}, {30}}));
  EXPECT_EQ(t.homeTalkCharas, (std::vector<int16_t>{-1, 2, 3}));
  EXPECT_EQ(t.homeTalkLines, (std::vector<I>{{50, 61}, {}, {7}}));
}

TEST(EventData, SmallEventSections) {
  auto t = Parse(
      "#PARTYLEAVEDATASTART#\n, 5,\n\n, 7,\n#PARTYLEAVEDATAEND#\n"
      "#MAPCHANGESTART#\n, 3, 1, 2,\n, 3, 1,\n, 4\n, 5, 6, 1,\n#MAPCHANGEEND#\n"
      "#SHOPEVENTSTART#\n, 9, 300, 4,\n#SHOPEVENTEND#\n"
      "#SPECIALEVENTSTART#\n, -1,\n#SPECIALEVENTSTART#\n"  // end line missing: nothing
      "#ITEMEVENTEND#\n, 8,\n#ITEMEVENTSTART#\n"           // end before start: nothing
      "#PARTYCOMEBACKDATASTART#\n#PARTYCOMEBACKDATAEND#\n");
  // The blank leave line counts as a row with value 0.
  EXPECT_EQ(t.partyLeaveRows, (std::vector<int16_t>{5, 0, 7}));
  EXPECT_EQ(t.mapChangeRows, (std::vector<int16_t>{3, 3, 4, 5}));
  EXPECT_EQ(t.mapChangeAreas, (std::vector<int16_t>{1, 1, 0, 6}));
  EXPECT_EQ(t.mapChangeModes, (std::vector<uint8_t>{2, 0, 0, 1}));  // the short line is padded with 0
  EXPECT_EQ(t.shopEventBytes, (std::vector<uint8_t>{9}));
  // The shop number is stored as a byte: 300 - 256 = 44.
  EXPECT_EQ(t.shopEventShops, (std::vector<uint8_t>{44}));
  EXPECT_EQ(t.shopEventChanges, (std::vector<int16_t>{4}));
  // Each of these three sections is malformed or empty, and each one leaves its table empty while
  // the other sections still parse.
  EXPECT_TRUE(t.specialEventBytes.empty());
  EXPECT_TRUE(t.itemEventRows.empty());
  EXPECT_TRUE(t.partyComebackRows.empty());
  auto u = Parse("#SPECIALEVENTSTART#\n, -1,\n#SPECIALEVENTEND#\n");
  // With its end marker present, the same special-event line gives -1 kept as a byte, 255.
  EXPECT_EQ(u.specialEventBytes, (std::vector<uint8_t>{255}));
}

}  // namespace event_data_test
