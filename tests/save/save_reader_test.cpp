// Reading save files as the load screen does: lines at LF (a CR before it dropped) and an unended last
// line kept, the last marker, lists between hyphens, values cut to their widths, and short or broken files.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "game/screen_stage.h"
#include "platform/text_file.h"
#include "save/load_limits.h"
#include "save/save_check.h"
#include "save/save_reader.h"
#include "support/game_run.h"
#include "support/temp_dir.h"

namespace save_reader_test {

using testing_support::TempDir;

struct SlotCase {
  const char* what;
  std::string bytes;
  std::function<void(const save::StagedSave&)> check;
};

// Puts each case's bytes in slot 0 of a running game and reads it as the load screen does.
void ReadSlots(const std::vector<SlotCase>& cases) {
  TempDir dir;
  std::filesystem::create_directories(dir / "Datas");  // the files it reads are put there during the run
  RunFrames(dir, 1, [&](CScreenStage& g) {
    for (const SlotCase& c : cases) {
      SCOPED_TRACE(c.what);
      dir.Write("Datas/Save0.txt", c.bytes);
      g.saveSlot = 0;
      EXPECT_TRUE(g.ReadSaveFile());
      c.check(save::StagedOf(g));
    }
  });
}

const std::string kChara = ",Ann, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26,"
                           "-3-300-,--7--, 27, 28, 29, 30,";

TEST(SaveReader, CharacterLineStagesThirtyNumbersAndItsLists) {
  const auto check = [](const save::StagedSave& s) {
    ASSERT_EQ(s.charaData.rows.size(), 1u);
    std::vector<int32_t> expected;
    for (int v = 1; v <= 30; ++v) expected.push_back(v);
    EXPECT_EQ(s.charaData.rows[0], expected);
    EXPECT_EQ(s.charaData.names, (std::vector<std::string>{"Ann"}));
    EXPECT_EQ(s.charaData.onMoves, (std::vector<std::vector<uint8_t>>{{3, 44}}));  // 300 keeps its low 8 bits
    EXPECT_EQ(s.charaData.offMoves, (std::vector<std::vector<uint8_t>>{{7}}));     // "--" adds no item
    EXPECT_EQ(s.fileText, "x");
  };
  ReadSlots({{"a character line", plat::ToCrLf("x\n#CHARADATASTART#\n" + kChara + "\n#CHARADATAEND#\n"), check}});
}

TEST(SaveReader, ReadingRules) {
  const std::string sections = "#AREADATASTART#\r\n, 1, 2,\r\n#AREADATAEND#\r\n";
  ReadSlots({
      // A file saved again by an editor that ends its lines with LF alone reads as its CR LF twin.
      {"line feeds alone end lines", "x\n#AREADATASTART#\n, 1, 2,\n#AREADATAEND#\n",
       [](const save::StagedSave& s) {
         EXPECT_EQ(s.fileText, "x");
         EXPECT_EQ(s.areaData, (std::vector<int32_t>{1, 2}));
       }},
      {"CR LF and LF mixed", "x\r\n#AREADATASTART#\n, 1, 2,\r\n#AREADATAEND#\n",
       [](const save::StagedSave& s) { EXPECT_EQ(s.areaData, (std::vector<int32_t>{1, 2})); }},
      {"no line end after the last line: it is a line too",
       "x\r\n#EXPANDEVENTDATASTART#\r\n, 1,\r\n#EXPANDEVENTDATAEND#",
       [](const save::StagedSave& s) { EXPECT_EQ(s.expandEventData, (std::vector<int16_t>{1})); }},
      {"a lone CR stays inside its line", "x\r\n#AREADATASTART#\r\n, 1\r2, 3,\r\n#AREADATAEND#\r\n",
       [](const save::StagedSave& s) { EXPECT_EQ(s.areaData, (std::vector<int32_t>{1, 3})); }},
      {"a section written twice: the second copy",
       "x\r\n" + sections + "#AREADATASTART#\r\n, 5, 6,\r\n#AREADATAEND#\r\n",
       [](const save::StagedSave& s) { EXPECT_EQ(s.areaData, (std::vector<int32_t>{5, 6})); }},
      {"no start line: data from line 2", "x\r\n, 8, 9,\r\n#AREADATAEND#\r\n",
       [](const save::StagedSave& s) { EXPECT_EQ(s.areaData, (std::vector<int32_t>{8, 9})); }},
      {"NUL bytes are dropped", "x\r\n#AREADATASTART#\r\n, 1" + std::string(1, '\0') + "2, 3,\r\n#AREADATAEND#\r\n",
       [](const save::StagedSave& s) { EXPECT_EQ(s.areaData, (std::vector<int32_t>{12, 3})); }},
      {"the expand value keeps 16 bits", "x\r\n#EXPANDEVENTDATASTART#\r\n, 65541,\r\n#EXPANDEVENTDATAEND#\r\n",
       [](const save::StagedSave& s) { EXPECT_EQ(s.expandEventData, (std::vector<int16_t>{5})); }},
      {"numbers saturate at 32 bits", "x\r\n#AREADATASTART#\r\n, 99999999999, -99999999999,\r\n#AREADATAEND#\r\n",
       [](const save::StagedSave& s) {
         EXPECT_EQ(s.areaData, (std::vector<int32_t>{INT32_MAX, INT32_MIN}));
       }},
      {"an event line with two lists leaves the others empty",
       "x\r\n#EVENTDATASTART#\r\n, 1, 2, 3, 4, 5, -7-, -8-,\r\n#EVENTDATAEND#\r\n",
       [](const save::StagedSave& s) {
         EXPECT_EQ(s.eventData.values, (std::vector<int32_t>{1, 2, 3, 4, 5}));
         EXPECT_EQ(s.eventData.progress1, (std::vector<int32_t>{7}));
         EXPECT_EQ(s.eventData.progress2, (std::vector<int32_t>{8}));
         EXPECT_TRUE(s.eventData.progressBytes.empty());
         EXPECT_TRUE(s.eventData.progress3.empty());
       }},
      {"a player line without storage", "x\r\n#PLAYERDATASTART#\r\n, 5, 6,-1-,-,\r\n#PLAYERDATAEND#\r\n",
       [](const save::StagedSave& s) {
         EXPECT_EQ(s.playerData.rows, (std::vector<std::vector<int32_t>>{{5, 6}}));
         EXPECT_EQ(s.playerData.bag, (std::vector<std::vector<int32_t>>{{1}}));
         EXPECT_TRUE(s.playerData.items2List.empty());
       }},
      {"an empty file", "",
       [](const save::StagedSave& s) {
         EXPECT_EQ(s.fileText, "");
         EXPECT_FALSE(save::Passes(s));
       }},
  });
}

}  // namespace save_reader_test
