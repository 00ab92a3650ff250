// Every stage file of the game read once at start, so that what its reader has to correct or refuse in
// it is named before play rather than when a player first reaches the stage, together with the stage
// files that the data folder's tables point at and that are missing.
#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/screen_stage.h"
#include "game/tables/event_data.h"
#include "game/tables/stage_directory.h"
#include "platform/problem_log.h"
#include "platform/text_file.h"
#include "shell/game_random.h"
#include "stage/stage.h"

namespace {

// The scenario row kind that registers a row of the event table's map changes.
constexpr int16_t kAddVariantKind = 14;

using Places = std::vector<std::pair<int32_t, int32_t>>;

// How a report ends for an other look that gives no stage: it is not played.
constexpr const char* kKeepsUsualLook = "; the area keeps its usual look";

// Reads the file as the stage reader does (its reports are made once a run); a file that is not there
// is not named here but answered with its problem in `missing`. False when the file gives no stage. The
// places its exits lead to are added to `exits` when given, but for exits read from lines that are not
// the file's exits (in a damaged file, whose own report says so): those are no places the file points at.
bool CheckStageFile(const std::string& path, bool otherLook, std::string& missing, Places* exits = nullptr) {
  const char* emptyEnding = otherLook ? kKeepsUsualLook : Stage::kStaysEmpty;
  plat::ReadResult unread;
  const std::optional<std::string> bytes = plat::ReadFileBytes(path, plat::kTableFileLimit, &unread);
  if (!bytes) {
    if (unread.Missing())
      missing = unread.problem;
    else
      plat::ReportFileProblemOnce(path, unread.problem + emptyEnding);
    return false;
  }
  const Stage checked(path, *bytes, emptyEnding);
  for (size_t k = 0; exits && k < checked.changeStage.size() && k < checked.changeArea.size() &&
                     k < checked.changeOnOwnLine.size();
       ++k)
    if (checked.changeOnOwnLine[k]) exits->emplace_back(checked.changeStage[k], checked.changeArea[k]);
  return !checked.loadFailed;
}

}  // namespace

void CScreenStage::CheckStageFiles(const std::map<std::string, std::string>& unnamedListEnds) {
  // A stage may draw random start counts as it is read: the check leaves the game's sequence as it was.
  const uint32_t randomState = RandomState();
  Places exits;
  std::map<std::string, std::string> missingLooks;  // the other looks that are not there, with the problem
  emptyStageFiles.clear();
  for (int32_t s = 0; s < int32_t(areaStageCounts.size()); ++s)
    for (int32_t a = 0; a < areaStageCounts[size_t(s)]; ++a)
      for (const bool otherLook : {false, true}) {
        const std::string path = otherLook ? tables::VariantStageFileName(s, a) : tables::StageFileName(s, a);
        std::string missing;
        if (CheckStageFile(path, otherLook, missing, &exits)) continue;
        emptyStageFiles.insert(path);
        if (!missing.empty()) missingLooks[path] = missing;
      }
  for (int32_t d = 0; d < duelStageCount; ++d) {
    std::string missing;
    CheckStageFile(tables::DuelStageFileName(d), false, missing);
  }
  SeedRandom(randomState);

  // The files the tables point at: the places the exits lead to, and the other looks that the scenario's
  // map changes bring in. Those of places the directory lacks end one of its lists.
  std::set<std::string> pointedAt;
  for (const auto& [stage, area] : exits)
    if (std::string lacked = tables::StageFileLackedFor(areaStageCounts, stage, area); !lacked.empty())
      pointedAt.insert(lacked);
  for (size_t row = 0; row < processList.size() && row < processParams.size(); ++row) {
    const int32_t change = processParams[row];
    if (processList[row] != kAddVariantKind || change < 0 || size_t(change) >= mapChangeRows.size() ||
        size_t(change) >= mapChangeAreas.size())
      continue;
    const int32_t stage = mapChangeRows[size_t(change)], area = mapChangeAreas[size_t(change)];
    const std::string lacked = tables::StageFileLackedFor(areaStageCounts, stage, area);
    if (!lacked.empty()) {
      pointedAt.insert(lacked);
      continue;
    }
    // Named once, however many rows bring it in.
    auto look = missingLooks.find(tables::VariantStageFileName(stage, area));
    if (look == missingLooks.end()) continue;
    plat::ReportFileProblem(look->first, 0,
                            look->second + "; stage " + std::to_string(stage) + ", area " + std::to_string(area) +
                                " keeps its usual look where MAPCHANGE line " + std::to_string(change) + " of " +
                                tables::kEventDataPath + " changes it");
    missingLooks.erase(look);
  }
  for (const auto& [path, problem] : unnamedListEnds)
    if (pointedAt.count(path)) plat::ReportFileProblem(path, 0, problem);
}
