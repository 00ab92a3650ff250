/*
 * Reads and writes the two free-battle set-up files: twelve settings and a row of handicap flags.
 * Loading gathers the values the stage already holds, parses a file through ReadPlayerFile, and
 * takes the result only when the read succeeded. Writing builds the text from the same values in
 * lineText and pathBuffer. Position alone ties a field to its setting, so targets,
 * DuelSettingsText and HeldDuelSettings must keep one order.
 */
#include "game/tables/duel_settings.h"

#include <algorithm>
#include <cstdio>
#include <functional>

#include "game/data/data_file.h"
#include "game/game_globals.h"
#include "game/screen_stage.h"
#include "game/tables/routed_row.h"
#include "platform/text_file.h"

namespace tables {

void ApplyDuelSettings(const std::vector<std::string>& lines, datafile::FileRecord& record, DuelSettings& s) {
  // Each value in file order: a number with the highest value the set-up allows (the lowest is 0), or
  // an on/off byte.
  struct Target {
    // Exactly one of number and flag is set; high is used only with number.
    int32_t* number;
    int32_t high;
    uint8_t* flag;
  };
  const Target targets[12] = {
      {&s.difficulty, 6, nullptr},   {&s.speakSpeed, 4, nullptr},    {&s.accelType, 4, nullptr},
      {&s.influence, 2, nullptr},    {&s.weaponMaxNum, 8, nullptr},  {nullptr, 0, &s.charaTotal},
      {nullptr, 0, &s.partyHit},     {nullptr, 0, &s.sameChara},     {&s.attackLevel, 4, nullptr},
      {&s.defenceLevel, 4, nullptr}, {&s.hardnessLevel, 4, nullptr}, {nullptr, 0, &s.enemyAttackJudge}};
  // Every line of the section is applied in turn, so a later line overrides what an earlier one
  // set, while an empty field leaves its value as it is.
  for (const datafile::DataLine& line : record.Take(lines, kDuelSettingSection, datafile::SectionShape::kLines).lines) {
    const std::vector<std::string_view> fields = Fields(line.text);
    // Fields past the twelfth are ignored; a short line sets only its leading settings.
    for (size_t k = 0; k < fields.size() && k < 12; ++k) {
      if (fields[k].empty()) continue;
      const int32_t value = datafile::ToLong(fields[k]);
      const Target& target = targets[k];
      // A difficulty of 9 is stored as 6 and -3 as 0; any non-zero flag value is stored as 1.
      if (target.flag)
        *target.flag = value != 0 ? 1 : 0;
      else
        *target.number = std::clamp(value, 0, target.high);
    }
  }
}

std::vector<bool> ParseDuelHandicaps(const std::vector<std::string>& lines, datafile::FileRecord& record) {
  // Flags start cleared, so positions no line reaches stay off and the list always has kHandiFlags
  // entries.
  std::vector<bool> flags(kHandiFlags, false);
  for (const datafile::DataLine& line : record.Take(lines, kDuelHandiSection, datafile::SectionShape::kLines).lines) {
    const std::vector<std::string_view> fields = Fields(line.text);
    for (size_t k = 0; k < fields.size() && k < kHandiFlags; ++k)
      if (!fields[k].empty()) flags[k] = datafile::ToLong(fields[k]) != 0;
  }
  return flags;
}

std::string DuelSettingsText(const DuelSettings& s) {
  const int32_t values[12] = {s.difficulty, s.speakSpeed,  s.accelType,   s.influence,
                              s.weaponMaxNum, s.charaTotal, s.partyHit,    s.sameChara,
                              s.attackLevel, s.defenceLevel, s.hardnessLevel, s.enemyAttackJudge};
  std::string text = "/Difficulty/SpeakSpeed/AccelType/Influence/WeaponMaxNum/PartyHit\n\n#SETTINGDATASTART#\n";
  // Each value is preceded by ", " and the line ends with a trailing comma, e.g. difficulty 3
  // starts the line ", 3".
  for (int32_t v : values) text += ", " + std::to_string(v);
  text += ",\n#SETTINGDATAEND#\n";
  return text;
}

std::string DuelHandicapsText(const std::vector<bool>& flags) {
  std::string text = "#HANDIDATASTART#\n";
  // One ", 1" or ", 0" per flag in order, so the line has as many fields as the list has entries.
  for (bool on : flags) text += on ? ", 1" : ", 0";
  text += ",\n#HANDIDATAEND#\n";
  return text;
}

}  // namespace tables

namespace {

// Some of the twelve values are members of the stage, the rest globals.
tables::DuelSettings HeldDuelSettings(const CScreenStage& g) {
  tables::DuelSettings s;
  s.difficulty = g_duelDifficulty;
  s.speakSpeed = g.duelSpeakSpeed;
  s.accelType = g.duelAccelType;
  s.influence = g.duelInfluence;
  s.weaponMaxNum = g_duelWeaponMaxNum;
  s.charaTotal = g.duelCharaTotal;
  s.partyHit = g_duelPartyHit;
  s.sameChara = g.duelSameChara;
  s.attackLevel = g_duelAttackLevel;
  s.defenceLevel = g_duelDefenceLevel;
  s.hardnessLevel = g_duelHardnessLevel;
  s.enemyAttackJudge = g_duelEnemyAttackJudge;
  return s;
}

// Reads one of the two files, `parse` taking what its section holds; without it, its defaults are used.
// One that is there but cannot be used as it stands (unreadable, or its section without a line, which
// leaves the defaults as they are) is kept: the set-up moves it aside before it writes a new one.
bool ReadDuelSetupFile(CScreenStage& s, const char* path, const char* section,
                       const std::function<void(datafile::FileRecord&)>& parse) {
  // Only kRead counts as success; the callback runs parse first, then calls Refuse when the
  // section has no record or no line (last before first).
  return s.ReadPlayerFile({path, plat::kTableFileLimit, "its defaults are used", "when the set-up saves", true},
                          [&](datafile::FileRecord& record) {
                            parse(record);
                            const datafile::FileRecord::SectionRecord* taken = record.Of(section);
                            if (!taken || taken->last < taken->first)
                              record.Refuse("its section gives no line, so nothing is read from it");
                          }) == datafile::PlayerFileRead::kRead;
}

}  // namespace

bool CScreenStage::WriteDuelSettings() {
  // lineText is a shared stage buffer, cleared after the write whether or not it succeeded.
  lineText = tables::DuelSettingsText(HeldDuelSettings(*this));
  std::snprintf(pathBuffer, sizeof pathBuffer, "%s", tables::kDuelSettingPath);
  const bool written = datafile::WriteTextFile(pathBuffer, lineText);
  lineText.clear();
  return written;
}

bool CScreenStage::WriteDuelItemFlags() {
  lineText = tables::DuelHandicapsText(duelHandiFlags);
  std::snprintf(pathBuffer, sizeof pathBuffer, "%s", tables::kDuelHandiPath);
  const bool written = datafile::WriteTextFile(pathBuffer, lineText);
  lineText.clear();
  return written;
}

void CScreenStage::LoadDuelSettings() {
  // Values 1 to 8 start from what they hold; 9 to 12 from the set-up's defaults.
  tables::DuelSettings s = HeldDuelSettings(*this);
  s.attackLevel = s.defenceLevel = s.hardnessLevel = 2;
  s.enemyAttackJudge = 1;
  // Parsing writes into a copy, so a file refused after part of it was applied changes nothing;
  // only a full read replaces s.
  tables::DuelSettings stored = s;
  if (ReadDuelSetupFile(*this, tables::kDuelSettingPath, tables::kDuelSettingSection,
                        [&](datafile::FileRecord& record) { tables::ApplyDuelSettings(fileLines, record, stored); }))
    s = stored;
  // Settings go back to the stage even when the read failed, which puts the defaults of values 9
  // to 12 in place.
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

  std::vector<bool> flags;
  const bool read = ReadDuelSetupFile(*this, tables::kDuelHandiPath, tables::kDuelHandiSection,
                                      [&](datafile::FileRecord& record) {
                                        flags = tables::ParseDuelHandicaps(fileLines, record);
                                      });
  // A failed read resets the flags to kHandiFlags cleared entries rather than keeping the earlier
  // ones.
  duelHandiFlags = read ? std::move(flags) : std::vector<bool>(tables::kHandiFlags, false);
}
