// Checked look-ups by numbers that the tables give.
#include "game/tables/table_lookup.h"

#include <gtest/gtest.h>

namespace table_lookup_test {

using namespace tables;

TEST(TableLookup, NumbersWithoutARowFindNothing) {
  const std::vector<std::vector<int16_t>> rows = {{1, 2}, {3}};
  // RowAt gives a pointer into the table, or nullptr for any index outside it, negative ones
  // included.
  EXPECT_EQ(RowAt(rows, 1), &rows[1]);
  EXPECT_EQ(RowAt(rows, 2), nullptr);
  EXPECT_EQ(RowAt(rows, -1), nullptr);
  EXPECT_EQ(ValueAt(RowAt(rows, 1), 0), 3);
  // The row {3} has no column 1, so ValueAt gives its default of 0.
  EXPECT_EQ(ValueAt(RowAt(rows, 1), 1), 0);
  // A missing row gives the default passed in, here -1.
  EXPECT_EQ(ValueAt(RowAt(rows, 7), 0, int16_t(-1)), -1);
  const std::vector<std::string> one = {"a"};
  // NameAt gives an empty string past the end, and also when handed a nullptr row.
  EXPECT_EQ(NameAt(one, 1), "");
  const std::vector<std::vector<std::string>> names = {{"x", "y"}};
  EXPECT_EQ(NameAt(RowAt(names, 0), 1), "y");
  EXPECT_EQ(NameAt(RowAt(names, 3), 0), "");
}

TEST(TableLookup, ColoursAndStyles) {
  const std::vector<std::vector<uint8_t>> colors = {{9, 8, 7}, {1}};
  EXPECT_EQ(ColorAt(colors, 0), (std::array<uint8_t, 3>{9, 8, 7}));
  // A short colour row is padded with zeros up to three channels.
  EXPECT_EQ(ColorAt(colors, 1), (std::array<uint8_t, 3>{1, 0, 0}));
  EXPECT_EQ(ColorAt(colors, 5), (std::array<uint8_t, 3>{9, 8, 7}));  // row 0 stands in
  // With no rows at all there is no row 0 to stand in, so every channel is 0.
  EXPECT_EQ(ColorAt({}, 0), (std::array<uint8_t, 3>{0, 0, 0}));

  const std::vector<std::vector<int16_t>> styles = {{5, 6}};
  std::vector<int16_t> weights = StyleWeights(styles, 0);
  // StyleWeights always gives 58 weights: the row's values at the front, zeros after them, and all
  // zeros for a missing row.
  ASSERT_EQ(weights.size(), 58u);
  EXPECT_EQ(weights[1], 6);
  EXPECT_EQ(weights[57], 0);
  EXPECT_EQ(StyleWeights(styles, 1), std::vector<int16_t>(58, 0));
}

}  // namespace table_lookup_test
