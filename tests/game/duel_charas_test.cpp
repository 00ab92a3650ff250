// The two free-battle character tables.
#include "game/tables/duel_charas.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "game/data/data_file.h"
#include "game/screen_stage.h"
#include "support/game_run.h"
#include "support/temp_dir.h"

namespace {

using tables::ParseDuelCharas;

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

// Read as the game reads it: a line of any length, ended by CR LF or by LF alone; the last line counts
// without its line end.
TEST(DuelCharas, SecondTableIsReadInBinaryWithoutLineLimit) {
  std::string line = ", Long";
  for (int k = 1; k <= 17; ++k) line += ", " + std::to_string(k);
  line += ", -1-2-, -0-39-";
  size_t extra = 0;
  for (; line.size() < 600; ++extra) line += ", 0";
  line += ",";
  const std::string crLf = "#CHARADATASTART#\r\n" + line + "\r\n\r\n#CHARADATAEND#\r\n";
  std::string lineFeeds = crLf;
  std::erase(lineFeeds, '\r');
  testing_support::TempDir dir;
  std::filesystem::create_directories(dir / "Datas");  // the files it reads are put there during the run
  RunFrames(dir, 1, [&](CScreenStage& s) {
    for (const std::string& bytes : {crLf, lineFeeds, crLf.substr(0, crLf.size() - 2)}) {
      SCOPED_TRACE(testing::PrintToString(bytes.substr(bytes.size() - 20)));
      dir.Write(tables::kDuelChara2Path, bytes);
      s.duelChara2Names.clear();
      s.duelChara2Rows.clear();
      s.LoadDuelCharacters();
      ASSERT_EQ(s.duelChara2Names, (std::vector<std::string>{" Long", ""}));
      EXPECT_EQ(s.duelChara2Rows[0].size(), 17u + extra);
      EXPECT_EQ(s.duelChara2Rows[0][16], 17);
      EXPECT_EQ(s.duelChara2Moves[0], (std::vector<uint8_t>{1, 2}));
      EXPECT_EQ(s.duelChara2Effects[0], (std::vector<uint8_t>{0, 39}));
      EXPECT_TRUE(s.duelChara2Rows[1].empty());
    }
  });
}

}  // namespace
