// A transformation gives a fighter the look, the usable moves and the fighting values of another
// person; ending it brings the fighter's own back. Either way the fighter's equipped items and timed
// boosts are put on top again. The current spirit and stamina stay as they are.
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "catalogue/items_in_effect.h"
#include "chara/chara.h"
#include "chara/human.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "game/game_globals.h"
#include "game/screen_stage.h"

namespace {

constexpr int kBoostedStats = 8;
constexpr int16_t kBoost = 25;

int16_t Saturate16(int32_t value) {
  if (value > std::numeric_limits<int16_t>::max()) return std::numeric_limits<int16_t>::max();
  if (value < std::numeric_limits<int16_t>::min()) return std::numeric_limits<int16_t>::min();
  return int16_t(value);
}

// The eight fighting values in their fixed order (the order of the boost bits too).
std::array<int16_t*, kBoostedStats> Effective(Status& s) {
  return {&s.punch, &s.kick, &s.weaponSkill, &s.throwing, &s.agility, &s.jump, &s.guard, &s.defence};
}
std::array<int16_t, kBoostedStats> Base(const Status& s) {
  return {s.basePunch, s.baseKick, s.baseWeapon, s.baseThrow, s.baseAgility, s.baseJump, s.baseGuard, s.baseDefence};
}

// Usable moves from a list of mastered ones; a move that only one of the lists holds keeps its state.
void CopyMoves(std::vector<uint8_t>& learned, const std::vector<uint8_t>& mastered) {
  for (size_t k = 0; k < learned.size() && k < mastered.size(); ++k) learned[k] = mastered[k];
}

void CopyLook(Status& s, const Status& model) {
  s.graphicIndex = model.altGraphicIndex;
  s.mainFace = model.altMainFace;
  CopyMoves(s.learnedMoves, model.masteredMoves);
}

bool InPlayPerson(const Status& s) { return s.kind == 1 && !s.outOfPlay && !s.fallen && !s.collectable; }

double Distance(const Status& a, const Status& b) {
  return std::fabs(a.x - b.x) + std::fabs(a.y - b.y) + std::fabs(a.z - b.z);
}

// The nearest person in play of any side; ties keep the earlier one in the list.
const Status* NearestPerson(const std::vector<Chara*>& charas, size_t self) {
  const Status& me = *charas[self]->status;
  const Status* nearest = nullptr;
  for (size_t j = 0; j < charas.size(); ++j) {
    const Status& candidate = *charas[j]->status;
    if (j == self || !InPlayPerson(candidate)) continue;
    if (!nearest || Distance(me, *nearest) > Distance(me, candidate)) nearest = &candidate;
  }
  return nearest;
}

const Chara* PlannerTarget(const CScreenStage& stage, const Chara* fighter) {
  for (const COMAction* planner : stage.comActions)
    if (planner && planner->fighter == fighter && planner->target) return planner->target;
  return nullptr;
}

}  // namespace

void CScreenStage::ApplyTransformation(int32_t index) {
  if (index < 0 || size_t(index) >= charas.size()) return;
  Chara* chara = charas[size_t(index)];
  Status& s = *chara->status;
  auto stats = Effective(s);

  if (s.growthPending) {
    if (const Chara* target = PlannerTarget(*this, chara)) {
      // Into the planner's target as it stands now.
      Status& model = *target->status;
      CopyLook(s, model);
      const auto values = Effective(model);
      for (int k = 0; k < kBoostedStats; ++k) *stats[k] = *values[k];
      s.spiritMax = model.spiritMax;
      s.staminaMax = model.staminaMax;
    } else {
      // Into the nearest person as it was born.
      const Status* model = NearestPerson(charas, size_t(index));
      if (!model) return;
      CopyLook(s, *model);
      const auto values = Base(*model);
      for (int k = 0; k < kBoostedStats; ++k) *stats[k] = values[k];
      s.spiritMax = Saturate16(2 * int32_t(model->baseSpirit));
      s.staminaMax = Saturate16(2 * int32_t(model->baseStamina));
    }
  } else {
    s.graphicIndex = s.altGraphicIndex;
    s.mainFace = s.altMainFace;
    CopyMoves(s.learnedMoves, s.masteredMoves);
    const int32_t offset = s.side < 0 ? DifficultyOffset(g_difficulty) : 0;
    const auto values = Base(s);
    for (int k = 0; k < kBoostedStats; ++k) {
      const int16_t value = Saturate16(int32_t(values[k]) + offset);
      *stats[k] = value < 0 ? 0 : value;
    }
    const int16_t spiritMax = Saturate16(2 * (int32_t(s.baseSpirit) + offset));
    const int16_t staminaMax = Saturate16(2 * (int32_t(s.baseStamina) + offset));
    s.spiritMax = spiritMax < 0 ? 0 : spiritMax;
    s.staminaMax = staminaMax < 1 ? 1 : staminaMax;
  }

  if (s.party && itemList)
    catalogue::ApplyItemsInEffect(*itemList, *s.party, s, &showEnemyGauges, &specialItems);
  for (int k = 0; k < kBoostedStats && size_t(k) < s.switches.size(); ++k)
    if (s.switches[size_t(k)]) *stats[k] = Saturate16(int32_t(*stats[k]) + kBoost);
}
