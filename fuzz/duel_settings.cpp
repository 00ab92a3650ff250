// The free-battle settings and item-flag readers over arbitrary bytes (the same bytes as either file):
// what was read, written and read again gives the same twelve values and 64 flags without a damage line,
// and a second write is the first byte for byte.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/data/data_file.h"
#include "game/data/file_record.h"
#include "game/tables/duel_settings.h"
#include "platform/text_file.h"

namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

bool Same(const tables::DuelSettings& a, const tables::DuelSettings& b) {
  return a.difficulty == b.difficulty && a.speakSpeed == b.speakSpeed && a.accelType == b.accelType &&
         a.influence == b.influence && a.weaponMaxNum == b.weaponMaxNum && a.charaTotal == b.charaTotal &&
         a.partyHit == b.partyHit && a.sameChara == b.sameChara && a.attackLevel == b.attackLevel &&
         a.defenceLevel == b.defenceLevel && a.hardnessLevel == b.hardnessLevel &&
         a.enemyAttackJudge == b.enemyAttackJudge;
}

// What a file's lines give, read as the game reads them; the record of the reading of what the game
// writes shows no damage.
tables::DuelSettings Settings(const std::vector<std::string>& lines, tables::DuelSettings start, bool written) {
  datafile::FileRecord record(lines);
  tables::ApplyDuelSettings(lines, record, start);
  Require(!written || datafile::DamageLine(record).empty());
  return start;
}

std::vector<bool> Flags(const std::vector<std::string>& lines, bool written) {
  datafile::FileRecord record(lines);
  std::vector<bool> flags = tables::ParseDuelHandicaps(lines, record);
  Require(!written || datafile::DamageLine(record).empty());
  return flags;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::vector<std::string> lines = datafile::EditableBinaryLines(bytes);

  const tables::DuelSettings read = Settings(lines, {}, false);
  const std::string written = plat::ToCrLf(tables::DuelSettingsText(read));
  tables::DuelSettings start;
  start.difficulty = start.speakSpeed = start.weaponMaxNum = 3;  // every value must come from the file
  start.attackLevel = start.enemyAttackJudge = 0;
  const tables::DuelSettings again = Settings(datafile::EditableBinaryLines(written), start, true);
  Require(Same(read, again));
  Require(plat::ToCrLf(tables::DuelSettingsText(again)) == written);

  const std::vector<bool> flags = Flags(lines, false);
  Require(flags.size() == tables::kHandiFlags);
  const std::string flagText = plat::ToCrLf(tables::DuelHandicapsText(flags));
  const std::vector<bool> flagsAgain = Flags(datafile::EditableBinaryLines(flagText), true);
  Require(flagsAgain == flags);
  Require(plat::ToCrLf(tables::DuelHandicapsText(flagsAgain)) == flagText);
  return 0;
}
