// The free-battle settings and item-flag readers over arbitrary bytes (the same bytes as either file):
// what was read, written and read again gives the same twelve values and 64 flags, and a second write
// is the first byte for byte.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/data/data_file.h"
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::vector<std::string> lines = datafile::EditableBinaryLines(bytes);

  tables::DuelSettings read;
  tables::ApplyDuelSettings(lines, read);
  const std::string written = plat::ToCrLf(tables::DuelSettingsText(read));
  tables::DuelSettings again;
  again.difficulty = again.speakSpeed = again.weaponMaxNum = 3;  // every value must come from the file
  again.attackLevel = again.enemyAttackJudge = 0;
  tables::ApplyDuelSettings(datafile::EditableBinaryLines(written), again);
  Require(Same(read, again));
  Require(plat::ToCrLf(tables::DuelSettingsText(again)) == written);

  const std::vector<bool> flags = tables::ParseDuelHandicaps(lines);
  Require(flags.size() == tables::kHandiFlags);
  const std::string flagText = plat::ToCrLf(tables::DuelHandicapsText(flags));
  const std::vector<bool> flagsAgain = tables::ParseDuelHandicaps(datafile::EditableBinaryLines(flagText));
  Require(flagsAgain == flags);
  Require(plat::ToCrLf(tables::DuelHandicapsText(flagsAgain)) == flagText);
  return 0;
}
