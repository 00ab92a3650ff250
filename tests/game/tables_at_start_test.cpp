// The start-up tables in the running game: what a missing file leaves, and that every file reaches its
// fields.
#include <gtest/gtest.h>

#include "game/game_globals.h"
#include "game/screen_stage.h"
#include "support/game_run.h"
#include "support/temp_dir.h"

namespace {

using testing_support::TempDir;

// With only an empty Datas directory, start-up still reaches the title (mode -1); every table
// stays empty and the duel settings keep their start values.
TEST(TablesAtStart, MissingFilesLeaveEmptyTablesAndTheTitleStarts) {
  TempDir dir;
  std::filesystem::create_directories(dir / "Datas");
  // g_duelDifficulty is a global that outlives a run, so it is reset first; the check below then
  // reads only what start-up leaves.
  g_duelDifficulty = 0;
  RunFrames(dir, 1, [](CScreenStage& s) {
    EXPECT_EQ(s.mode, -1);
    EXPECT_TRUE(s.areaStageCounts.empty());
    // areaLinks may hold entries even with no file, but each of them is empty.
    for (const auto& links : s.areaLinks) EXPECT_TRUE(links.empty());
    EXPECT_TRUE(s.countryNames.empty());
    EXPECT_EQ(s.duelStageCount, 0);
    EXPECT_TRUE(s.charaRows.empty());
    EXPECT_TRUE(s.neutralCharaRows.empty());
    EXPECT_TRUE(s.familyBytes.empty());
    EXPECT_TRUE(s.comStyleRows.empty());
    EXPECT_TRUE(s.familyTypeRows.empty());
    EXPECT_TRUE(s.specialEventBytes.empty());
    EXPECT_TRUE(s.processList.empty());
    EXPECT_TRUE(s.duelCharaRows.empty());
    EXPECT_TRUE(s.duelChara2Rows.empty());
    EXPECT_TRUE(s.clothesColors.empty());
    EXPECT_TRUE(s.fileLines.empty());
    EXPECT_TRUE(s.fileLines2.empty());
    EXPECT_EQ(g_duelDifficulty, 0);
    EXPECT_EQ(s.duelSpeakSpeed, 0);
    EXPECT_EQ(s.duelCharaTotal, 0);
    // Without duelsetting.txt these levels hold 2, 2 and 2, and the enemy attack judge holds 1.
    EXPECT_EQ(g_duelAttackLevel, 2);
    EXPECT_EQ(g_duelDefenceLevel, 2);
    EXPECT_EQ(g_duelHardnessLevel, 2);
    EXPECT_EQ(g_duelEnemyAttackJudge, 1);
    // All 64 handicap flags start cleared.
    EXPECT_EQ(s.duelHandiFlags, std::vector<bool>(64, false));
  });
}

// Files written with CRLF and with LF line ends are both read; each one fills its own fields on
// the screen stage.
TEST(TablesAtStart, EveryFileReachesItsFields) {
  TempDir dir;
  // The connect row ", -1, 0, -1, -1," gives one stage in the area and a link to 0 from area 1;
  // the country name gains "00" and is followed by an empty entry.
  dir.Write("Stages/Stage0-0.txt",
            "#CONNECTSTART#\r\n, -1, 0, -1, -1,\r\n#CONNECTEND#\r\n"
            "#COUNTRYNAMESTART#\r\n, Port,\r\n#COUNTRYNAMEEND#\r\n");
  // The introduction lands at index 1 behind an empty entry 0, and one duel stage is counted.
  dir.Write("Stages/DuelStage0.txt", "#INTRODUCESTART#\r\n, Ring,\r\n#INTRODUCEEND#\r\n");
  dir.Write("Datas/storycharadata.txt", "#CHARADATASTART#\r\n, Hero, 1, 2, -3-,\r\n#CHARADATAEND#\r\n");
  dir.Write("Datas/familydata.txt", "#FAMILYDATASTART#\n, Clan, 9,\n#FAMILYDATAEND#\n");
  // The style value "1F" is read as hexadecimal, so 0x1F = 31.
  dir.Write("Datas/comstyledata.txt", "#COMSTYLEDATASTART#\n, Style, 1F,\n#COMSTYLEDATAEND#\n");
  dir.Write("Datas/eventdata.txt", "#ITEMEVENTSTART#\n, 42,\n#ITEMEVENTEND#\n");
  // Of this scenario row, only the plain 13 reaches processList.
  dir.Write("Datas/scenario.txt", "#PROCESSSTART#\n, -1-, 13, 0, -2-, -,\n#PROCESSEND#\n");
  dir.Write("Datas/duelcharadata.txt", "#CHARADATASTART#\n, Duelist, 5,\n#CHARADATAEND#\n");
  dir.Write("Datas/duelcharadata2.txt", "#CHARADATASTART#\r\n, Guest, 6,\r\n#CHARADATAEND#\r\n");
  // The two settings become the duel difficulty (5) and the speaking speed (1).
  dir.Write("Datas/duelsetting.txt", "#SETTINGDATASTART#\r\n, 5, 1,\r\n#SETTINGDATAEND#\r\n");
  // The values 0 and 1 leave handicap flag 0 clear and set flag 1.
  dir.Write("Datas/duelhandi.txt", "#HANDIDATASTART#\r\n, 0, 1,\r\n#HANDIDATAEND#\r\n");
  dir.Write("Datas/colordata.txt", "#EYECOLORDATASTART#\n, 1, 2, 3,\n#EYECOLORDATAEND#\n");
  RunFrames(dir, 1, [](CScreenStage& s) {
    EXPECT_EQ(s.mode, -1);
    EXPECT_EQ(s.areaStageCounts, (std::vector<int32_t>{1}));
    EXPECT_EQ(s.areaLinks[1], (std::vector<int32_t>{0}));
    EXPECT_EQ(s.countryNames, (std::vector<std::string>{" Port00", ""}));
    EXPECT_EQ(s.introductions, (std::vector<std::string>{"", " Ring"}));
    EXPECT_EQ(s.duelStageCount, 1);
    EXPECT_EQ(s.charaNames, (std::vector<std::string>{" Hero"}));
    EXPECT_EQ(s.charaRows, (std::vector<std::vector<int16_t>>{{1, 2, -3}}));
    EXPECT_EQ(s.familyBytes, (std::vector<std::vector<uint8_t>>{{9}}));
    EXPECT_EQ(s.comStyleRows, (std::vector<std::vector<int16_t>>{{31}}));
    EXPECT_EQ(s.itemEventRows, (std::vector<int16_t>{42}));
    EXPECT_EQ(s.processList, (std::vector<int16_t>{13}));
    EXPECT_EQ(s.duelCharaRows, (std::vector<std::vector<int16_t>>{{5}}));
    EXPECT_EQ(s.duelChara2Rows, (std::vector<std::vector<int16_t>>{{6}}));
    EXPECT_EQ(g_duelDifficulty, 5);
    EXPECT_EQ(s.duelSpeakSpeed, 1);
    EXPECT_TRUE(s.duelHandiFlags[1]);
    EXPECT_FALSE(s.duelHandiFlags[0]);
    EXPECT_EQ(s.eyeColors, (std::vector<std::vector<uint8_t>>{{1, 2, 3}}));
    // Loading every table still leaves fileLines empty.
    EXPECT_TRUE(s.fileLines.empty());
  });
  // Puts the global back to 0, since this run raised it to 5 and later tests read it.
  g_duelDifficulty = 0;
}

}  // namespace
