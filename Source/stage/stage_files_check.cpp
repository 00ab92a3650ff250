// Every stage file of the game read once at start, so that what its reader has to correct or refuse in
// it is named before play rather than when a player first reaches the stage.
#include <optional>
#include <string>

#include "game/screen_stage.h"
#include "game/tables/stage_directory.h"
#include "platform/problem_log.h"
#include "platform/text_file.h"
#include "shell/game_random.h"
#include "stage/stage.h"

namespace {

// Reads the file as the stage reader does (its reports are made once a run); a file that is not there
// is not named here.
void CheckStageFile(const std::string& path) {
  plat::ReadResult unread;
  const std::optional<std::string> bytes = plat::ReadFileBytes(path, plat::kTableFileLimit, &unread);
  if (bytes) {
    [[maybe_unused]] const Stage checked(path, *bytes);
  } else if (!unread.Missing()) {
    plat::ReportFileProblemOnce(path, unread.problem + Stage::kStaysEmpty);
  }
}

}  // namespace

void CScreenStage::CheckStageFiles() {
  // A stage may draw random start counts as it is read: the check leaves the game's sequence as it was.
  const uint32_t randomState = RandomState();
  for (int32_t s = 0; s < int32_t(areaStageCounts.size()); ++s)
    for (int32_t a = 0; a < areaStageCounts[size_t(s)]; ++a) {
      CheckStageFile(tables::StageFileName(s, a));
      CheckStageFile(tables::VariantStageFileName(s, a));
    }
  for (int32_t d = 0; d < duelStageCount; ++d) CheckStageFile(tables::DuelStageFileName(d));
  SeedRandom(randomState);
}
