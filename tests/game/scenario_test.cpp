// The scenario table: regular rows, then extra rows with their ending levels.
#include "game/tables/scenario.h"

#include <gtest/gtest.h>

#include "game/data/data_file.h"

namespace scenario_test {

using R = std::vector<int16_t>;

// Wraps both bodies in their section markers with the regular section first, so the extra rows
// follow the regular rows in every list.
tables::ScenarioTable Parse(const std::string& regular, const std::string& extra) {
  return tables::ParseScenario(datafile::TextLines("#PROCESSSTART#\n" + regular + "#PROCESSEND#\n" +
                                                   "#EXTRAPROCESSSTART#\n" + extra + "#EXTRAPROCESSEND#\n"));
}

TEST(Scenario, RegularAndExtraRows) {
  // Each line's fields are the row list, kind, parameter, set list and alt list. Inside a list an
  // empty piece between two dashes reads 0, as in -1--2-, and a number with no closing dash, as
  // the 7 in -6-7, is dropped.
  auto t = Parse(", -3-4-, 14, 2, -5-, -,\n, -1--2-, 0, 7, -9-, -8-,\n, , 3, 1, -6-7, -,\n",
                 ", 2, -7-, 6, 0, -8-, -,\n, 300, -, 21, 0, -, -,\n");
  EXPECT_EQ(t.processRows, (std::vector<R>{{3, 4}, {1, 0, 2}, {}, {7}, {}}));
  EXPECT_EQ(t.processList, (R{14, 0, 3, 6, 21}));
  EXPECT_EQ(t.processParams, (R{2, 7, 1, 0, 0}));
  EXPECT_EQ(t.processSetRows, (std::vector<R>{{5}, {9}, {6}, {8}, {}}));
  EXPECT_EQ(t.processAltRows, (std::vector<R>{{}, {8}, {}, {}, {}}));
  // Each extra row adds one byte, taken from its first field: 300 wraps to 44 as a uint8_t (300 -
  // 256).
  EXPECT_EQ(t.extraProcessBytes, (std::vector<uint8_t>{2, 44}));
}

// Every line gives one whole row: kinds and parameters of later rows stay with their rows.
TEST(Scenario, ShortLinesKeepLaterRowsInPlace) {
  auto t = Parse("\n, -1-\n, -3-4-, 14, 2, -5-, -,\n", "\n");
  EXPECT_EQ(t.processList, (R{tables::kNoKind, tables::kNoKind, 14, tables::kNoKind}));
  EXPECT_EQ(t.processParams, (R{0, 0, 2, 0}));
  // The second line, ", -1-", has no comma after its list, so it gives an empty row list and no
  // kind.
  EXPECT_EQ(t.processRows, (std::vector<R>{{}, {}, {3, 4}, {}}));
  EXPECT_EQ(t.processSetRows[2], (R{5}));
  // An empty extra line still adds a row, with no kind and a byte of 0.
  EXPECT_EQ(t.extraProcessBytes, (std::vector<uint8_t>{0}));
}

TEST(Scenario, OnlyTheExtraSection) {
  auto t =
      tables::ParseScenario(datafile::TextLines("#EXTRAPROCESSSTART#\n, 1, -2-, 3, 4, -5-, -6-,\n#EXTRAPROCESSEND#\n"));
  // With no regular section there are no regular rows, so the extra row is row 0.
  EXPECT_EQ(t.processList, (R{3}));
  EXPECT_EQ(t.extraProcessBytes, (std::vector<uint8_t>{1}));
  EXPECT_EQ(t.processAltRows, (std::vector<R>{{6}}));
}

}  // namespace scenario_test
