// The free-battle settings files as the set-up writes them, and what each kind of file reads as.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <set>

#include "game/data/data_file.h"
#include "game/game_globals.h"
#include "game/screen_stage.h"
#include "game/tables/duel_settings.h"
#include "support/duel_settings_held.h"
#include "support/file_size_limit.h"
#include "support/game_run.h"
#include "support/temp_dir.h"

namespace {

using testing_support::FileNames;
using testing_support::TempDir;
using tables::DuelSettings;

const char* const kWrittenSettings =
    "/Difficulty/SpeakSpeed/AccelType/Influence/WeaponMaxNum/PartyHit\r\n"
    "\r\n"
    "#SETTINGDATASTART#\r\n"
    ", 3, 2, 2, 1, 6, 0, 1, 0, 2, 2, 2, 1,\r\n"
    "#SETTINGDATAEND#\r\n";

TEST(DuelSettingsFiles, WritersGiveTheExactLinesAndReadBack) {
  TempDir dir;
  std::filesystem::create_directories(dir / "Datas");
  RunFrames(dir, 1, [&](CScreenStage& s) {
    testing_support::HoldDuelSettings(s, DuelSettings{3, 2, 2, 1, 6, 0, 1, 0, 2, 2, 2, 1});
    ASSERT_TRUE(s.WriteDuelSettings());
    EXPECT_EQ(dir.Read("Datas/duelsetting.txt"), kWrittenSettings);
    EXPECT_TRUE(s.lineText.empty());

    s.duelHandiFlags.assign(64, false);
    s.duelHandiFlags[0] = s.duelHandiFlags[39] = s.duelHandiFlags[63] = true;
    ASSERT_TRUE(s.WriteDuelItemFlags());
  });
  const std::string flags = dir.Read("Datas/duelhandi.txt");
  const std::vector<std::string> lines = datafile::BinaryLines(flags);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(flags.substr(flags.size() - 2), "\r\n");
  EXPECT_EQ(lines[0], "#HANDIDATASTART#");
  EXPECT_EQ(lines[2], "#HANDIDATAEND#");
  EXPECT_EQ(lines[1].size(), 64u * 3 + 1);
  EXPECT_EQ(lines[1].substr(0, 6), ", 1, 0");
  EXPECT_EQ(lines[1].substr(lines[1].size() - 4), ", 1,");

  // The next run starts with what was written.
  RunFrames(dir, 1, [](CScreenStage& s) {
    EXPECT_EQ(g_duelDifficulty, 3);
    EXPECT_EQ(s.duelSpeakSpeed, 2);
    EXPECT_EQ(g_duelWeaponMaxNum, 6);
    EXPECT_EQ(g_duelPartyHit, 1);
    EXPECT_EQ(g_duelEnemyAttackJudge, 1);
    std::vector<bool> expected(64, false);
    expected[0] = expected[39] = expected[63] = true;
    EXPECT_EQ(s.duelHandiFlags, expected);
  });
}

// Each file as the game's load at start reads it (a line ends at LF, with or without CR before it); a
// file whose section has no data line (its end line missing, say) is refused and its values kept.
TEST(DuelSettingsFiles, ReadingCases) {
  DuelSettings start;
  start.speakSpeed = 1;
  start.difficulty = 2;
  start.attackLevel = 4;  // the load starts the last four values from the set-up's defaults
  const std::string head = "/comment\r\n\r\n#SETTINGDATASTART#\r\n";
  const std::string end = "#SETTINGDATAEND#\r\n";
  struct Case {
    const char* name;
    std::string file;
    int32_t difficulty, speakSpeed, accelType;
    uint8_t charaTotal = 0;
    bool refused = false;
  };
  const Case cases[] = {
      {"one value", head + ", 5,\r\n" + end, 5, 1, 0},
      {"an empty field keeps its place", head + ", 4,, 3,\r\n" + end, 4, 1, 3},
      {"a later line wins", head + ", 5, 3,\r\n, 1,\r\n" + end, 1, 3, 0},
      {"a line without a comma", head + "4\r\n" + end, 4, 1, 0},
      {"a byte value other than 0", head + ",,,,, 0, 7,\r\n" + end, 2, 1, 0, 1},
      {"a blank and a letter", head + ", a,\r\n" + end, 0, 1, 0},
      {"no start marker: line 2 on are read", "x\r\n, 3, 4,\r\n" + end, 3, 4, 0},
      {"no end marker", head + ", 5,\r\n", 2, 1, 0, 0, true},
      {"end marker right after the start", head + end + ", 5,\r\n", 2, 1, 0, 0, true},
      {"the last start marker counts", head + ", 5,\r\n#SETTINGDATASTART#\r\n, 6,\r\n" + end, 6, 1, 0},
      // Line feeds alone end lines too, and the unended last line counts, so a file saved by an
      // editor that drops the CRs keeps its settings.
      {"LF-only lines", "/comment\n\n#SETTINGDATASTART#\n, 5, 3,\n#SETTINGDATAEND#\n", 5, 3, 0},
      {"end marker without CR LF", head + ", 6,\r\n#SETTINGDATAEND#", 6, 1, 0},
  };
  // Forty item values set entries 0..39; written back they are 64.
  std::string forty;
  for (int k = 0; k < 40; ++k) forty += ", 1";
  std::vector<bool> flags(64, false);
  std::fill(flags.begin(), flags.begin() + 40, true);
  TempDir dir;
  dir.Write(tables::kDuelHandiPath, "#HANDIDATASTART#\r\n" + forty + ",\r\n#HANDIDATAEND#\r\n");
  RunFrames(dir, 1, [&](CScreenStage& s) {
    EXPECT_EQ(s.duelHandiFlags, flags);
    ASSERT_TRUE(s.WriteDuelItemFlags());
    EXPECT_EQ(datafile::BinaryLines(dir.Read(tables::kDuelHandiPath))[1].size(), 64u * 3 + 1);
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      dir.Write(tables::kDuelSettingPath, c.file);
      testing_support::HoldDuelSettings(s, start);
      s.duelHandiFlags.clear();
      s.LoadDuelSettings();
      const DuelSettings held = testing_support::HeldDuelSettings(s);
      EXPECT_EQ(held.difficulty, c.difficulty);
      EXPECT_EQ(held.speakSpeed, c.speakSpeed);
      EXPECT_EQ(held.accelType, c.accelType);
      EXPECT_EQ(held.charaTotal, c.charaTotal);
      EXPECT_EQ(held.attackLevel, 2);
      EXPECT_EQ(held.enemyAttackJudge, 1);
      EXPECT_EQ(datafile::IsKeptUnread(tables::kDuelSettingPath), c.refused);
      EXPECT_EQ(s.duelHandiFlags, flags);
    }
  });
}

// Saved again by an editor that ends lines with LF alone, or drops the last line end, both files still
// load at start as the set-up wrote them.
TEST(DuelSettingsFiles, LineFeedOnlyFilesLoadLikeTheirCrLfTwins) {
  const DuelSettings stored{3, 2, 2, 1, 6, 0, 1, 0, 2, 2, 2, 1};
  std::vector<bool> flags(64, false);
  flags[0] = flags[39] = flags[63] = true;
  const std::string settingsText = tables::DuelSettingsText(stored);
  const std::string flagsText = tables::DuelHandicapsText(flags);
  const auto expectStored = [&](const CScreenStage& s) {
    const DuelSettings held = testing_support::HeldDuelSettings(s);
    EXPECT_EQ(held.difficulty, 3);
    EXPECT_EQ(held.speakSpeed, 2);
    EXPECT_EQ(held.weaponMaxNum, 6);
    EXPECT_EQ(held.partyHit, 1);
    EXPECT_EQ(held.enemyAttackJudge, 1);
    EXPECT_EQ(s.duelHandiFlags, flags);
  };
  TempDir dir;
  dir.Write(tables::kDuelSettingPath, settingsText);
  dir.Write(tables::kDuelHandiPath, flagsText);
  RunFrames(dir, 1, [&](CScreenStage& s) {
    expectStored(s);
    dir.Write(tables::kDuelSettingPath, settingsText.substr(0, settingsText.size() - 1));
    dir.Write(tables::kDuelHandiPath, flagsText.substr(0, flagsText.size() - 1));
    testing_support::HoldDuelSettings(s, DuelSettings{});
    s.duelHandiFlags.clear();
    s.LoadDuelSettings();
    expectStored(s);
  });
}

// A write that fails leaves the earlier file byte for byte and the values in memory.
TEST(DuelSettingsFiles, AFailedWriteKeepsTheOldFile) {
  TempDir dir;
  dir.Write("Datas/duelsetting.txt", kWrittenSettings);
  const std::string oldFlags = "#HANDIDATASTART#\r\n, 1,\r\n#HANDIDATAEND#\r\n";
  dir.Write("Datas/duelhandi.txt", oldFlags);
  RunFrames(dir, 1, [&](CScreenStage& s) {
    const std::set<std::string> before = FileNames(dir / "Datas");
    g_duelDifficulty = 6;
    s.duelHandiFlags.assign(64, true);
    // The file-size limit stops the write once the temporary file has been begun.
    bool settings = true, flags = true;
    {
      testing_support::FileSizeLimit limit(16);
      ASSERT_TRUE(limit.active());
      settings = s.WriteDuelSettings();
      flags = s.WriteDuelItemFlags();
    }
    EXPECT_FALSE(settings);
    EXPECT_FALSE(flags);
    EXPECT_EQ(dir.Read("Datas/duelsetting.txt"), kWrittenSettings);
    EXPECT_EQ(dir.Read("Datas/duelhandi.txt"), oldFlags);
    EXPECT_EQ(g_duelDifficulty, 6);
    EXPECT_EQ(s.duelHandiFlags, std::vector<bool>(64, true));

    // A folder that cannot be written to (the owner's rights do not stop root).
    if (geteuid() != 0) {
      std::filesystem::permissions(dir / "Datas", std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
      EXPECT_FALSE(s.WriteDuelSettings());
      EXPECT_FALSE(s.WriteDuelItemFlags());
      std::filesystem::permissions(dir / "Datas", std::filesystem::perms::owner_all);
      EXPECT_EQ(dir.Read("Datas/duelsetting.txt"), kWrittenSettings);
      EXPECT_EQ(dir.Read("Datas/duelhandi.txt"), oldFlags);
    }
    EXPECT_EQ(FileNames(dir / "Datas"), before) << "no temporary file is left";
  });
}

}  // namespace
