// The computer style table: a name and hexadecimal weights.
#include "game/tables/com_styles.h"

#include <gtest/gtest.h>

#include "game/data/data_file.h"

namespace com_styles_test {

// Wraps the body in the section markers, so each test writes only the rows.
tables::ComStyleTable Parse(const std::string& body) {
  return tables::ParseComStyles(datafile::TextLines("#COMSTYLEDATASTART#\n" + body + "#COMSTYLEDATAEND#\n"));
}

TEST(ComStyles, NumbersAreHexadecimal) {
  auto t = Parse(", Calm, 10, 0x1F, 7, FFFF, a, , 10000F,\n");
  EXPECT_EQ(t.comStyleNames, (std::vector<std::string>{" Calm"}));
  // The name keeps its leading space. Every value is read as hexadecimal and narrowed to int16_t:
  // FFFF becomes -1, "a" becomes 10, the empty field becomes 0, and 10000F keeps its low 16 bits
  // as 15.
  EXPECT_EQ(t.comStyleRows[0], (std::vector<int16_t>{16, 31, 7, -1, 10, 0, 15}));
}

TEST(ComStyles, FullRowAndShortLines) {
  std::string line = ", Full";
  for (int k = 0; k < 58; ++k) line += ", " + std::to_string(k % 10);
  // The empty line still makes a row, with an empty name and no values, so the table has four
  // rows.
  auto t = Parse(line + ",\n, NameOnly,\n\n, Cut, 1, 2\n");
  ASSERT_EQ(t.comStyleRows.size(), 4u);
  EXPECT_EQ(t.comStyleRows[0].size(), 58u);
  EXPECT_TRUE(t.comStyleRows[1].empty());
  EXPECT_EQ(t.comStyleNames[2], "");
  EXPECT_TRUE(t.comStyleRows[2].empty());
  // The 2 after the last comma is not kept.
  EXPECT_EQ(t.comStyleRows[3], (std::vector<int16_t>{1}));  // the last entry without a comma is lost
}

}  // namespace com_styles_test
