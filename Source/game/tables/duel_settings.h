// "Datas/duelsetting.txt" and "Datas/duelhandi.txt" (both binary): the twelve free-battle settings and
// the 64 handicap flags, restored at start. Only non-empty fields are applied, each to the value of its
// position; a value outside the range that the set-up keeps is brought to the nearest end of it.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "game/data/file_record.h"

namespace tables {

constexpr const char* kDuelSettingPath = "Datas/duelsetting.txt";
constexpr const char* kDuelHandiPath = "Datas/duelhandi.txt";
// The section of each: "#SETTINGDATASTART#" to "#SETTINGDATAEND#", "#HANDIDATASTART#" to "#HANDIDATAEND#".
constexpr const char* kDuelSettingSection = "SETTINGDATA";
constexpr const char* kDuelHandiSection = "HANDIDATA";
constexpr size_t kHandiFlags = 64;

// The twelve values in file order.
struct DuelSettings {
  int32_t difficulty = 0;        // 0..6
  int32_t speakSpeed = 0;        // 0..4
  int32_t accelType = 0;         // 0..4
  int32_t influence = 0;         // 0..2
  int32_t weaponMaxNum = 0;      // 0..8
  uint8_t charaTotal = 0;        // 0 or 1
  uint8_t partyHit = 0;          // 0 or 1
  uint8_t sameChara = 0;         // 0 or 1
  int32_t attackLevel = 2;       // 0..4
  int32_t defenceLevel = 2;      // 0..4
  int32_t hardnessLevel = 2;     // 0..4
  uint8_t enemyAttackJudge = 1;  // 0 or 1
};

// Applies the data lines of the settings section to the values given, recorded as they are read.
void ApplyDuelSettings(const std::vector<std::string>& lines, datafile::FileRecord& record, DuelSettings& settings);
// The handicap flags, recorded as they are read: 64, all off unless the section's lines switch them on.
std::vector<bool> ParseDuelHandicaps(const std::vector<std::string>& lines, datafile::FileRecord& record);

// The whole text of each file as the set-up writes it, with LF line ends (the writer stores CR LF).
std::string DuelSettingsText(const DuelSettings& settings);
std::string DuelHandicapsText(const std::vector<bool>& flags);

}  // namespace tables
