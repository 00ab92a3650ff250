#include "game/tables/duel_settings.h"

#include <algorithm>

#include "game/game_globals.h"
#include "game/screen_stage.h"
#include "game/tables/routed_row.h"

namespace tables {

void ApplyDuelSettings(const std::vector<std::string>& lines, DuelSettings& s) {
  struct Range {
    int32_t* value;
    int32_t low, high;
  };
  const Range numbers[] = {{&s.difficulty, 0, 6},   {&s.speakSpeed, 0, 4},   {&s.accelType, 0, 4},
                           {&s.influence, 0, 2},    {&s.weaponMaxNum, 0, 8}, {nullptr, 0, 0},
                           {nullptr, 0, 0},         {nullptr, 0, 0},         {&s.attackLevel, 0, 4},
                           {&s.defenceLevel, 0, 4}, {&s.hardnessLevel, 0, 4}};
  uint8_t* const flags[] = {nullptr, nullptr, nullptr, nullptr, nullptr, &s.charaTotal,
                            &s.partyHit, &s.sameChara, nullptr, nullptr, nullptr, &s.enemyAttackJudge};
  for (std::string_view line : SectionLines(lines, "#SETTINGDATASTART#", "#SETTINGDATAEND#")) {
    const std::vector<std::string_view> fields = Fields(line);
    for (size_t k = 0; k < fields.size() && k < 12; ++k) {
      if (fields[k].empty()) continue;
      const int32_t value = datafile::ToLong(fields[k]);
      if (flags[k]) *flags[k] = value != 0 ? 1 : 0;
      else *numbers[k].value = std::clamp(value, numbers[k].low, numbers[k].high);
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
