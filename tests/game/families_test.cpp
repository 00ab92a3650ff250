// The family table: byte columns, switch lists and fighter names in list style B, one row per line.
#include "game/tables/families.h"

#include <gtest/gtest.h>

#include "game/data/data_file.h"

namespace families_test {

// Wraps body in the family section's markers and parses it; each line of body, blank ones
// included, becomes one row.
tables::FamilyTable Parse(const std::string& body) {
  return tables::ParseFamilies(datafile::TextLines("#FAMILYDATASTART#\n" + body + "#FAMILYDATAEND#\n"));
}

TEST(Families, LineGivesNameBytesSwitchesAndFighterNames) {
  auto t = Parse(", Clan, 10, 1, 2, 300, 256, -1, 6, 7, -3-17-, -A-B-C-, 9,\n");
  EXPECT_EQ(t.familyNames, (std::vector<std::string>{" Clan"}));
  // The name keeps its leading space. As bytes, 300 becomes 44, 256 becomes 0 and -1 becomes 255,
  // and the 9 after the two lists joins the byte columns as the ninth value.
  EXPECT_EQ(t.familyBytes[0], (std::vector<uint8_t>{10, 1, 2, 44, 0, 255, 6, 7, 9}));
  EXPECT_EQ(t.familyRows[0], (std::vector<int16_t>{3, 17}));
  EXPECT_EQ(t.familyTexts[0], (std::vector<std::string>{"A", "B", "C"}));
}

TEST(Families, ListCases) {
  struct Case {
    const char* switches;
    const char* names;
    std::vector<int16_t> rows;
    std::vector<std::string> texts;
  };
  // Each list field is split on hyphens and its first and last pieces are dropped; an empty piece
  // between two hyphens gives 0 in the switch list and an empty name.
  const Case cases[] = {
      {" -3--7-", " -A--B--C-", {3, 0, 7}, {"A", "", "B", "", "C"}},
      {" 12", " A", {}, {}},           // no hyphen: one piece, removed again
      {"", "", {}, {}},                // empty fields
      {" -3-7", " -A-B", {3}, {"A"}},  // the item after the last hyphen is dropped
  };
  for (const Case& c : cases) {
    auto t = Parse(std::string(", F, 1, 2, 3, 4, 5, 6, 7, 8,") + c.switches + "," + c.names + ",\n");
    EXPECT_EQ(t.familyRows[0], c.rows) << c.switches;
    EXPECT_EQ(t.familyTexts[0], c.texts) << c.names;
    // Eight byte values in every case, because only the closing comma follows the names field.
    EXPECT_EQ(t.familyBytes[0].size(), 8u);
  }
}

TEST(Families, LineWithoutClosingCommaLosesTheEyeColumn) {
  auto t = Parse(", F, 1, 2, 3, 4, 5, 6, 7, 8, -1-, -A-\n");
  EXPECT_EQ(t.familyBytes[0], (std::vector<uint8_t>{1, 2, 3, 4, 5, 6, 7}));
}

TEST(Families, ShortLineKeepsLaterListsOnTheirRows) {
  // The short line gives its row empty lists. The blank line before the end marker still adds a
  // third row, with an empty name and no bytes.
  auto t = Parse(", Short, 1, 2,\n, Full, 1, 2, 3, 4, 5, 6, 7, 8, -5-, -X-Y-,\n\n");
  ASSERT_EQ(t.familyNames.size(), 3u);
  EXPECT_TRUE(t.familyRows[0].empty());
  EXPECT_TRUE(t.familyTexts[0].empty());
  EXPECT_EQ(t.familyRows[1], (std::vector<int16_t>{5}));
  EXPECT_EQ(t.familyTexts[1], (std::vector<std::string>{"X", "Y"}));
  EXPECT_EQ(t.familyNames[2], "");
  EXPECT_TRUE(t.familyBytes[2].empty());
}

}  // namespace families_test
