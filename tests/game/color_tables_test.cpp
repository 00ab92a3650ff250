// The colour variation tables.
#include "game/tables/color_tables.h"

#include <gtest/gtest.h>

#include "game/data/data_file.h"

namespace {

using Rows = std::vector<std::vector<uint8_t>>;

TEST(ColorTables, RowsKeepEveryNonEmptyFieldInAnySectionOrder) {
  // The eye section comes before the clothes section, which shows that the order of sections is
  // free.
  auto t = tables::ParseColorTables(datafile::TextLines(
      "#EYECOLORDATASTART#\n, 1, 2, 3,\n#EYECOLORDATAEND#\n"
      "#CLOTHESCOLORDATASTART#\n"
      ", 255, 200, 160,\nred, 255, 200, 160,\n, 255,, 200, 160,\n,   , 1, 2,\n, 256, 300, -1,\n255\n\n"
      "#CLOTHESCOLORDATAEND#\n"));
  // The label "red" is dropped, and an empty field adds nothing. A blank field reads as 0. 256,
  // 300 and -1 wrap into a byte as 0, 44 and 255. A bare "255" still gives one value, and the
  // empty line gives an empty row.
  EXPECT_EQ(t.clothesColors,
            (Rows{{255, 200, 160}, {255, 200, 160}, {255, 200, 160}, {0, 1, 2}, {0, 44, 255}, {255}, {}}));
  EXPECT_EQ(t.eyeColors, (Rows{{1, 2, 3}}));
  EXPECT_TRUE(t.skinColors.empty());
  EXPECT_TRUE(t.lineColors.empty());
}

TEST(ColorTables, MissingStartMarkerTakesLinesFromTheSecond) {
  auto t = tables::ParseColorTables(datafile::TextLines("head\n, 1,\n, 2,\n#SKINCOLORDATAEND#\n"));
  EXPECT_EQ(t.skinColors, (Rows{{1}, {2}}));
}

}  // namespace
