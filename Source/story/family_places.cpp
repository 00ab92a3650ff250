// Where a family stands on the travel map: a stage drawn among all stages, then an area of it, drawn
// again until no other family stands there and it is not the section being played.
#include <cstdint>

#include "catalogue/family.h"
#include "game/screen_stage.h"
#include "shell/game_random.h"

namespace {

// Enough draws to find a free place on any map the data allows; a map without one ends the search.
constexpr int kMostDraws = 1000;

int32_t Below(int64_t n) { return int32_t(int64_t(Random()) * n / 32768); }

}  // namespace

bool CScreenStage::PlaceFamily(Family& family) {
  const int64_t stages = int64_t(areaStageCounts.size());
  if (stages == 0) return false;
  for (int draws = 0; draws < kMostDraws; ++draws) {
    const int32_t stageNo = Below(stages);
    const int32_t areaNo = Below(areaStageCounts[size_t(stageNo)]);
    if (stageNo == stageNumber && areaNo == areaNumber) continue;
    bool taken = false;
    for (const Family* other : families)
      if (other != &family && other->stageNo == stageNo && other->areaNo == areaNo) taken = true;
    if (taken) continue;
    family.stageNo = stageNo;
    family.areaNo = areaNo;
    return true;
  }
  return false;
}
