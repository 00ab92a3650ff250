// The free-battle settings and handicap flags restored at start.
#include "game/tables/duel_settings.h"

#include <gtest/gtest.h>

#include "game/data/data_file.h"

namespace {

using tables::DuelSettings;

DuelSettings Apply(const std::string& dataLines, DuelSettings start = {}) {
  tables::ApplyDuelSettings(datafile::BinaryLines("/Difficulty/SpeakSpeed\r\n\r\n#SETTINGDATASTART#\r\n" + dataLines +
                                                  "#SETTINGDATAEND#\r\n"),
                            start);
  return start;
}

TEST(DuelSettings, AFileAsTheSetUpWritesItRestoresAllTwelve) {
  DuelSettings s = Apply(", 3, 2, 2, 1, 6, 0, 1, 0, 2, 1, 3, 0,\r\n");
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
}

TEST(DuelSettings, EmptyFieldsLeaveTheirValueAndLaterLinesWin) {
  DuelSettings start;
  start.accelType = 4;
  DuelSettings s = Apply(", 1, 1,, 2, 3, 5,\r\n,, 2,\r\n", start);
  EXPECT_EQ(s.difficulty, 1);
  EXPECT_EQ(s.speakSpeed, 2);  // the second line's field
  EXPECT_EQ(s.accelType, 4);
  EXPECT_EQ(s.influence, 2);
  EXPECT_EQ(s.weaponMaxNum, 3);
  EXPECT_EQ(s.charaTotal, 1);  // 5 is on
  EXPECT_EQ(s.attackLevel, 2);
  EXPECT_EQ(s.enemyAttackJudge, 1);
}

TEST(DuelSettings, ValuesOutsideTheSetUpRangesAreBroughtIntoThem) {
  DuelSettings s = Apply(", 99, -3, 5, 7, 100, 0, 0, 0, 9, -1, 4, 0,\r\n");
  EXPECT_EQ(s.difficulty, 6);
  EXPECT_EQ(s.speakSpeed, 0);
  EXPECT_EQ(s.accelType, 4);
  EXPECT_EQ(s.influence, 2);
  EXPECT_EQ(s.weaponMaxNum, 8);
  EXPECT_EQ(s.attackLevel, 4);
  EXPECT_EQ(s.defenceLevel, 0);
  EXPECT_EQ(s.hardnessLevel, 4);
}

TEST(DuelSettings, HandicapFlags) {
  auto parse = [](const std::string& line) {
    return tables::ParseDuelHandicaps(datafile::BinaryLines("#HANDIDATASTART#\r\n" + line + "\r\n#HANDIDATAEND#\r\n"));
  };
  std::string seventy;
  for (int k = 0; k < 70; ++k) seventy += ", 1";
  std::vector<bool> all = parse(seventy + ",");
  EXPECT_EQ(all, std::vector<bool>(64, true));
  std::vector<bool> three = parse(", 1, 0, 2,");
  std::vector<bool> expected(64, false);
  expected[0] = expected[2] = true;
  EXPECT_EQ(three, expected);
  EXPECT_EQ(tables::ParseDuelHandicaps({}), std::vector<bool>(64, false));
}

}  // namespace
