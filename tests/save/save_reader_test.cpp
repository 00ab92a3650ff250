// Reading save files as written: lines only at CR LF, the last marker, lists between hyphens, values
// cut to their widths, and short or broken files.
#include <gtest/gtest.h>

#include "game/data/data_file.h"
#include "platform/text_file.h"
#include "save/save_check.h"
#include "save/save_reader.h"

namespace {

save::StagedSave Read(const std::string& bytes) { return save::ReadSave(datafile::BinaryLines(bytes)); }
save::StagedSave ReadLf(const std::string& text) { return Read(plat::ToCrLf(text)); }

const std::string kChara = ",Ann, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26,"
                           "-3-300-,--7--, 27, 28, 29, 30,";

TEST(SaveReader, CharacterLineStagesThirtyNumbersAndItsLists) {
  const save::StagedSave s = ReadLf("x\n#CHARADATASTART#\n" + kChara + "\n#CHARADATAEND#\n");
  ASSERT_EQ(s.charaData.rows.size(), 1u);
  std::vector<int32_t> expected;
  for (int v = 1; v <= 30; ++v) expected.push_back(v);
  EXPECT_EQ(s.charaData.rows[0], expected);
  EXPECT_EQ(s.charaData.names, (std::vector<std::string>{"Ann"}));
  EXPECT_EQ(s.charaData.onMoves, (std::vector<std::vector<uint8_t>>{{3, 44}}));  // 300 keeps its low 8 bits
  EXPECT_EQ(s.charaData.offMoves, (std::vector<std::vector<uint8_t>>{{7}}));     // "--" adds no item
  EXPECT_EQ(s.fileText, "x");
}

TEST(SaveReader, ReadingRules) {
  struct Case {
    const char* what;
    std::string bytes;
    std::function<void(const save::StagedSave&)> check;
  };
  const std::string sections = "#AREADATASTART#\r\n, 1, 2,\r\n#AREADATAEND#\r\n";
  const std::vector<Case> cases = {
      {"line feeds alone make no line", "x\n#AREADATASTART#\n, 1, 2,\n#AREADATAEND#\n",
       [](const save::StagedSave& s) {
         EXPECT_EQ(s.fileText, "");
         EXPECT_TRUE(s.areaData.empty());
       }},
      {"no final CR LF: the last end line is lost",
       "x\r\n#EXPANDEVENTDATASTART#\r\n, 1,\r\n#EXPANDEVENTDATAEND#",
       [](const save::StagedSave& s) { EXPECT_TRUE(s.expandEventData.empty()); }},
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
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.check(Read(c.bytes));
  }
}

}  // namespace
