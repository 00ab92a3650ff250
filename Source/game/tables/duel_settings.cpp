#include "game/tables/duel_settings.h"

#include <algorithm>

#include "game/game_globals.h"
#include "game/screen_stage.h"
#include "game/tables/routed_row.h"

namespace tables {

void ApplyDuelSettings(const std::vector<std::string>& lines, DuelSettings& s) {
  // Each value in file order: a number with the highest value the set-up allows (the lowest is 0), or
  // an on/off byte.
  struct Target {
    int32_t* number;
    int32_t high;
    uint8_t* flag;
  };
  const Target targets[12] = {
      {&s.difficulty, 6, nullptr},   {&s.speakSpeed, 4, nullptr},    {&s.accelType, 4, nullptr},
      {&s.influence, 2, nullptr},    {&s.weaponMaxNum, 8, nullptr},  {nullptr, 0, &s.charaTotal},
      {nullptr, 0, &s.partyHit},     {nullptr, 0, &s.sameChara},     {&s.attackLevel, 4, nullptr},
      {&s.defenceLevel, 4, nullptr}, {&s.hardnessLevel, 4, nullptr}, {nullptr, 0, &s.enemyAttackJudge}};
  for (std::string_view line : SectionLines(lines, "#SETTINGDATASTART#", "#SETTINGDATAEND#")) {
    const std::vector<std::string_view> fields = Fields(line);
    for (size_t k = 0; k < fields.size() && k < 12; ++k) {
      if (fields[k].empty()) continue;
      const int32_t value = datafile::ToLong(fields[k]);
      const Target& target = targets[k];
      if (target.flag)
        *target.flag = value != 0 ? 1 : 0;
      else
        *target.number = std::clamp(value, 0, target.high);
    }
  }
}

std::vector<bool> ParseDuelHandicaps(const std::vector<std::string>& lines) {
  std::vector<bool> flags(kHandiFlags, false);
  for (std::string_view line : SectionLines(lines, "#HANDIDATASTART#", "#HANDIDATAEND#")) {
    const std::vector<std::string_view> fields = Fields(line);
    for (size_t k = 0; k < fields.size() && k < kHandiFlags; ++k)
      if (!fields[k].empty()) flags[k] = datafile::ToLong(fields[k]) != 0;
  }
  return flags;
}

}  // namespace tables

void CScreenStage::LoadDuelSettings() {
  // Values 1 to 8 start from what they hold; 9 to 12 from the set-up's defaults.
  tables::DuelSettings s;
  s.difficulty = g_duelDifficulty;
  s.speakSpeed = duelSpeakSpeed;
  s.accelType = duelAccelType;
  s.influence = duelInfluence;
  s.weaponMaxNum = g_duelWeaponMaxNum;
  s.charaTotal = duelCharaTotal;
  s.partyHit = g_duelPartyHit;
  s.sameChara = duelSameChara;
  if (ReadBinaryLines(tables::kDuelSettingPath, fileLines)) {
    tables::ApplyDuelSettings(fileLines, s);
    FreeLines();
  }
  g_duelDifficulty = s.difficulty;
  duelSpeakSpeed = s.speakSpeed;
  duelAccelType = s.accelType;
  duelInfluence = s.influence;
  g_duelWeaponMaxNum = s.weaponMaxNum;
  duelCharaTotal = s.charaTotal;
  g_duelPartyHit = s.partyHit;
  duelSameChara = s.sameChara;
  g_duelAttackLevel = s.attackLevel;
  g_duelDefenceLevel = s.defenceLevel;
  g_duelHardnessLevel = s.hardnessLevel;
  g_duelEnemyAttackJudge = s.enemyAttackJudge;

  duelHandiFlags.assign(tables::kHandiFlags, false);
  if (ReadBinaryLines(tables::kDuelHandiPath, fileLines)) {
    duelHandiFlags = tables::ParseDuelHandicaps(fileLines);
    FreeLines();
  }
}
