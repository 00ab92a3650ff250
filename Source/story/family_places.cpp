// Where a family stands on the travel map: a stage drawn among all stages, then an area of it, drawn
// again until no other family stands there and it is not the section being played.
#include <cstdint>

#include "catalogue/family.h"
#include "game/screen_stage.h"
#include "shell/game_random.h"

namespace {

// Draws before the search gives up drawing and takes the first free place in map order.
constexpr int kMostDraws = 1000;

// A draw below n; a stage without areas draws area 0, which is no place.
int32_t Below(int64_t n) {
  const int64_t r = Random();
  return n > 0 ? int32_t(r * n / 32768) : 0;
}

bool Free(const CScreenStage& s, const Family& family, int32_t stageNo, int32_t areaNo) {
  if (areaNo >= s.areaStageCounts[size_t(stageNo)]) return false;
  if (stageNo == s.stageNumber && areaNo == s.areaNumber) return false;
  for (const Family* other : s.families)
    if (other != &family && other->stageNo == stageNo && other->areaNo == areaNo) return false;
  return true;
}

// The first free place in map order; false when the map has none. Only places held by a family or
// played are passed over, so the search is short whatever the area counts.
bool FirstFree(const CScreenStage& s, const Family& family, int32_t& stageNo, int32_t& areaNo) {
  for (size_t st = 0; st < s.areaStageCounts.size(); ++st)
    for (int32_t area = 0; area < s.areaStageCounts[st]; ++area)
      if (Free(s, family, int32_t(st), area)) {
        stageNo = int32_t(st);
        areaNo = area;
        return true;
      }
  return false;
}

}  // namespace

bool CScreenStage::PlaceFamily(Family& family) {
  int32_t stageNo = -1, areaNo = -1;
  if (!FirstFree(*this, family, stageNo, areaNo)) {
    // Nowhere to stand: the family is on no map place, and nothing is drawn.
    family.stageNo = family.areaNo = -1;
    return false;
  }
  const int64_t stages = int64_t(areaStageCounts.size());
  for (int draws = 0; draws < kMostDraws; ++draws) {
    const int32_t st = Below(stages);
    const int32_t area = Below(areaStageCounts[size_t(st)]);
    if (!Free(*this, family, st, area)) continue;
    stageNo = st;
    areaNo = area;
    break;
  }
  family.stageNo = stageNo;
  family.areaNo = areaNo;
  return true;
}
