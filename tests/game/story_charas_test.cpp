// The story character table: names, numeric columns, the three per-character lists, townspeople.
#include "game/tables/story_charas.h"

#include <gtest/gtest.h>

#include "game/data/data_file.h"

namespace {

using tables::ParseStoryCharas;

std::vector<std::string> Lines(const std::string& text) { return datafile::TextLines(text); }

// Each character line has a leading comma, a name, twelve numbers, three hyphen-delimited lists
// and a closing comma; "-12--40-" gives the two items 12 and 40, so the empty piece between the
// doubled hyphens adds no item.
const std::string kLine = ", Name, 0, 40, 2, 3, 4, 5, 100, 7, 8, 9, 10, 11, -12--40-, -0-5-, -9-, ";

TEST(StoryCharas, FullLineGivesNameColumnsAndLists) {
  auto t = ParseStoryCharas(Lines("#CHARADATASTART#\n" + kLine + "\n#CHARADATAEND#\n"));
  // The name keeps the blank that follows the leading comma.
  ASSERT_EQ(t.charaNames, (std::vector<std::string>{" Name"}));
  ASSERT_EQ(t.charaRows.size(), 1u);
  EXPECT_EQ(t.charaRows[0], (std::vector<int16_t>{0, 40, 2, 3, 4, 5, 100, 7, 8, 9, 10, 11}));
  // charaBytes is indexed first by list and then by row, so charaBytes[0] holds list 0 of every
  // row.
  EXPECT_EQ(t.charaBytes[0], (std::vector<std::vector<uint8_t>>{{12, 40}}));
  EXPECT_EQ(t.charaBytes[1], (std::vector<std::vector<uint8_t>>{{0, 5}}));
  EXPECT_EQ(t.charaBytes[2], (std::vector<std::vector<uint8_t>>{{9}}));
}

TEST(StoryCharas, LineWithoutClosingCommaLosesItsLastNumber) {
  auto t = ParseStoryCharas(
      Lines("#CHARADATASTART#\n, A, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, -12-, -0-, -9-\n#CHARADATAEND#\n"));
  // Without the closing comma the row keeps eleven numbers and drops the 11, while the third list
  // still reads its 9.
  EXPECT_EQ(t.charaRows[0], (std::vector<int16_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  EXPECT_EQ(t.charaBytes[2][0], (std::vector<uint8_t>{9}));
}

// A line that stops before its lists gets empty lists; the lists of later lines stay with their rows.
TEST(StoryCharas, ShortLineDoesNotMoveListsOfLaterRows) {
  auto t =
      ParseStoryCharas(Lines("#CHARADATASTART#\n"
                             ", A, 1, 2, 3,\n"
                             ", B, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, -20-, -3-, -4-,\n"
                             "\n"
                             "NoComma\n"
                             "#CHARADATAEND#\n"));
  // Every line between the markers makes a row, even a blank one; a line with no comma takes its
  // whole text as its name.
  ASSERT_EQ(t.charaNames, (std::vector<std::string>{" A", " B", "", "NoComma"}));
  EXPECT_EQ(t.charaRows[0], (std::vector<int16_t>{1, 2, 3}));
  // Each of the three lists has one entry per line (four here), and only B's entries, at row 1,
  // hold items.
  for (const auto& list : t.charaBytes) {
    ASSERT_EQ(list.size(), 4u);
    EXPECT_TRUE(list[0].empty());
    EXPECT_TRUE(list[2].empty());
    EXPECT_TRUE(list[3].empty());
  }
  EXPECT_EQ(t.charaBytes[0][1], (std::vector<uint8_t>{20}));
  EXPECT_EQ(t.charaBytes[1][1], (std::vector<uint8_t>{3}));
  EXPECT_EQ(t.charaBytes[2][1], (std::vector<uint8_t>{4}));
  EXPECT_TRUE(t.charaRows[2].empty());
  EXPECT_TRUE(t.charaRows[3].empty());
}

TEST(StoryCharas, ListItemsAreStyleAAndKeepTheirLowByte) {
  auto t = ParseStoryCharas(Lines("#CHARADATASTART#\n, A, 70000, -1,\n#CHARADATAEND#\n"));
  // Row numbers wrap to 16 bits: 70000 - 65536 = 4464, and -1 stays -1.
  EXPECT_EQ(t.charaRows[0], (std::vector<int16_t>{4464, -1}));
  auto u =
      ParseStoryCharas(Lines("#CHARADATASTART#\n, A, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -255-1-, -300-, 7,"
                             "\n#CHARADATAEND#\n"));
  EXPECT_EQ(u.charaBytes[0][0], (std::vector<uint8_t>{255, 1}));
  // An item above 255 keeps only its low byte: 300 - 256 = 44.
  EXPECT_EQ(u.charaBytes[1][0], (std::vector<uint8_t>{44}));
  EXPECT_EQ(u.charaBytes[2][0], (std::vector<uint8_t>{7}));  // no hyphen: the whole text is the item
}

TEST(StoryCharas, TownspeopleSectionReadsAloneFromTheSameFile) {
  auto t = ParseStoryCharas(Lines("#NEUTRALCHARADATASTART#\n, Baker, 1, 2, 3, 4, 5, 6,\n#NEUTRALCHARADATAEND#\n"));
  // The townspeople markers fill only the neutral fields and leave the story fields empty.
  EXPECT_TRUE(t.charaNames.empty());
  EXPECT_TRUE(t.charaRows.empty());
  EXPECT_EQ(t.neutralCharaNames, (std::vector<std::string>{" Baker"}));
  EXPECT_EQ(t.neutralCharaRows, (std::vector<std::vector<int16_t>>{{1, 2, 3, 4, 5, 6}}));
}

}  // namespace
