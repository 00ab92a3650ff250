// The two free-battle character tables.
#include "game/tables/duel_charas.h"

#include <gtest/gtest.h>

#include "game/data/data_file.h"

namespace {

using tables::ParseDuelCharas;
using tables::ParseDuelCharas2;

const std::string kFirst = ", Name, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, -12-40-, -3-17-";

TEST(DuelCharas, FirstTableLine) {
  auto t = ParseDuelCharas(datafile::TextLines("#CHARADATASTART#\n" + kFirst + ",\n" + kFirst +
                                               "\n, Short, 1,\n, Next, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1-, -2-,\n"
                                               "#CHARADATAEND#\n"));
  ASSERT_EQ(t.duelCharaNames, (std::vector<std::string>{" Name", " Name", " Short", " Next"}));
  EXPECT_EQ(t.duelCharaRows[0], (std::vector<int16_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
  EXPECT_EQ(t.duelCharaMoves[0], (std::vector<uint8_t>{12, 40}));
  EXPECT_EQ(t.duelCharaUnlocks[0], (std::vector<int16_t>{3, 17}));
  // No comma after the unlock list: the row loses its last number.
  EXPECT_EQ(t.duelCharaRows[1].size(), 11u);
  EXPECT_EQ(t.duelCharaUnlocks[1], (std::vector<int16_t>{3, 17}));
  // A line without list fields gets empty lists; the next line keeps its own.
  EXPECT_TRUE(t.duelCharaMoves[2].empty());
  EXPECT_TRUE(t.duelCharaUnlocks[2].empty());
  EXPECT_EQ(t.duelCharaMoves[3], (std::vector<uint8_t>{1}));
  EXPECT_EQ(t.duelCharaUnlocks[3], (std::vector<int16_t>{2}));
}

TEST(DuelCharas, SecondTableIsReadInBinaryWithoutLineLimit) {
  std::string line = ", Long";
  for (int k = 1; k <= 17; ++k) line += ", " + std::to_string(k);
  line += ", -1-2-, -0-39-";
  size_t extra = 0;
  for (; line.size() < 600; ++extra) line += ", 0";
  line += ",";
  auto t = ParseDuelCharas2(datafile::BinaryLines("#CHARADATASTART#\r\n" + line + "\r\n\r\n#CHARADATAEND#\r\n"));
  ASSERT_EQ(t.duelChara2Names, (std::vector<std::string>{" Long", ""}));
  EXPECT_EQ(t.duelChara2Rows[0].size(), 17u + extra);
  EXPECT_EQ(t.duelChara2Rows[0][16], 17);
  EXPECT_EQ(t.duelChara2Moves[0], (std::vector<uint8_t>{1, 2}));
  EXPECT_EQ(t.duelChara2Effects[0], (std::vector<uint8_t>{0, 39}));
  EXPECT_TRUE(t.duelChara2Rows[1].empty());

  // The end marker without its CR LF is no line: no rows.
  auto u = ParseDuelCharas2(datafile::BinaryLines("#CHARADATASTART#\r\n" + line + "\r\n#CHARADATAEND#"));
  EXPECT_TRUE(u.duelChara2Names.empty());
}

}  // namespace
