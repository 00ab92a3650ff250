// The free-battle settings and handicap flags restored at start, each file read by the game's own loader.
#include "game/tables/duel_settings.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "game/screen_stage.h"
#include "support/duel_settings_held.h"
#include "support/game_run.h"
#include "support/temp_dir.h"

namespace duel_settings_test {

using tables::DuelSettings;
using testing_support::TempDir;

// Stores a settings file with these data lines and has the game restore the free-battle settings as at
// start, from the values `held`.
DuelSettings Restored(const TempDir& dir, CScreenStage& s, const std::string& dataLines, const DuelSettings& held = {}) {
  dir.Write(tables::kDuelSettingPath,
            "/Difficulty/SpeakSpeed\r\n\r\n#SETTINGDATASTART#\r\n" + dataLines + "#SETTINGDATAEND#\r\n");
  testing_support::HoldDuelSettings(s, held);
  s.LoadDuelSettings();
  return testing_support::HeldDuelSettings(s);
}

TEST(DuelSettings, AFileAsTheSetUpWritesItRestoresAllTwelve) {
  TempDir dir;
  std::filesystem::create_directories(dir / "Datas");  // the files it reads are put there during the run
  RunFrames(dir, 1, [&](CScreenStage& g) {
    DuelSettings s = Restored(dir, g, ", 3, 2, 2, 1, 6, 0, 1, 0, 2, 1, 3, 0,\r\n");
    EXPECT_EQ(s.difficulty, 3);
    EXPECT_EQ(s.speakSpeed, 2);
    EXPECT_EQ(s.accelType, 2);
    EXPECT_EQ(s.influence, 1);
    EXPECT_EQ(s.weaponMaxNum, 6);
    EXPECT_EQ(s.charaTotal, 0);
    EXPECT_EQ(s.partyHit, 1);
    EXPECT_EQ(s.sameChara, 0);
    EXPECT_EQ(s.attackLevel, 2);
    EXPECT_EQ(s.defenceLevel, 1);
    EXPECT_EQ(s.hardnessLevel, 3);
    EXPECT_EQ(s.enemyAttackJudge, 0);
  });
}

TEST(DuelSettings, EmptyFieldsLeaveTheirValueAndLaterLinesWin) {
  TempDir dir;
  std::filesystem::create_directories(dir / "Datas");  // the files it reads are put there during the run
  RunFrames(dir, 1, [&](CScreenStage& g) {
    DuelSettings held;
    held.accelType = 4;
    DuelSettings s = Restored(dir, g, ", 1, 1,, 2, 3, 5,\r\n,, 2,\r\n", held);
    EXPECT_EQ(s.difficulty, 1);
    EXPECT_EQ(s.speakSpeed, 2);  // the second line's field
    EXPECT_EQ(s.accelType, 4);
    EXPECT_EQ(s.influence, 2);
    EXPECT_EQ(s.weaponMaxNum, 3);
    EXPECT_EQ(s.charaTotal, 1);  // 5 is on
    EXPECT_EQ(s.attackLevel, 2);
    EXPECT_EQ(s.enemyAttackJudge, 1);
  });
}

TEST(DuelSettings, ValuesOutsideTheSetUpRangesAreBroughtIntoThem) {
  TempDir dir;
  std::filesystem::create_directories(dir / "Datas");  // the files it reads are put there during the run
  RunFrames(dir, 1, [&](CScreenStage& g) {
    DuelSettings s = Restored(dir, g, ", 99, -3, 5, 7, 100, 0, 0, 0, 9, -1, 4, 0,\r\n");
    EXPECT_EQ(s.difficulty, 6);
    EXPECT_EQ(s.speakSpeed, 0);
    EXPECT_EQ(s.accelType, 4);
    EXPECT_EQ(s.influence, 2);
    EXPECT_EQ(s.weaponMaxNum, 8);
    EXPECT_EQ(s.attackLevel, 4);
    EXPECT_EQ(s.defenceLevel, 0);
    EXPECT_EQ(s.hardnessLevel, 4);
  });
}

TEST(DuelSettings, HandicapFlags) {
  TempDir dir;
  std::filesystem::create_directories(dir / "Datas");  // the files it reads are put there during the run
  RunFrames(dir, 1, [&](CScreenStage& g) {
    auto restored = [&](const std::string& line) {
      dir.Write(tables::kDuelHandiPath, "#HANDIDATASTART#\r\n" + line + "\r\n#HANDIDATAEND#\r\n");
      g.LoadDuelSettings();
      return g.duelHandiFlags;
    };
    std::string seventy;
    for (int k = 0; k < 70; ++k) seventy += ", 1";
    EXPECT_EQ(restored(seventy + ","), std::vector<bool>(64, true));
    std::vector<bool> expected(64, false);
    expected[0] = expected[2] = true;
    EXPECT_EQ(restored(", 1, 0, 2,"), expected);
    // Without the file every flag is off.
    std::filesystem::remove(dir / tables::kDuelHandiPath);
    g.LoadDuelSettings();
    EXPECT_EQ(g.duelHandiFlags, std::vector<bool>(64, false));
  });
}

}  // namespace duel_settings_test
