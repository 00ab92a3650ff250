// Survival reinforcements, with the free-battle difficulty on top of the usual enemy adjustment.
#include "play/survival_top_up.h"

#include <algorithm>
#include <vector>

#include "chara/chara.h"
#include "chara/human.h"
#include "chara/status.h"
#include "game/game_globals.h"
#include "game/screen_stage.h"
#include "play/spawn_fighter.h"

namespace play {

namespace {

// Most enemy persons the top-up fills the stage to; each frame adds at most the shortfall below
// this count.
constexpr int32_t kEnemiesAtOnce = 8;

// Candidates go by the count of used entries: fewer than ten used offers the unused slots of 0..9,
// ten to nineteen offers the unused slots of 10..19, and twenty or more offers none. For example,
// used {3, 7} gives 0, 1, 2, 4, 5, 6, 8, 9.
void CollectSurvivalCandidates(CScreenStage& s) {
  const std::vector<int16_t>& used = s.minorEnemySlotsUsed;
  int16_t first = 0;
  if (used.size() >= 20) return;
  if (used.size() >= 10) first = 10;
  for (int16_t slot = first; slot < first + 10; ++slot)
    if (std::find(used.begin(), used.end(), slot) == used.end()) s.minorEnemyCandidates.push_back(slot);
}

// Difficulty 0..6 picks an offset and any other value adds 0. For example, at 1 the offset is -16,
// so punch 10 becomes 0 and staminaMax 40 becomes 8 (twice the offset, floored at 1).
void ApplyDuelDifficulty(Status& st) {
  static constexpr int32_t kOffsets[] = {-255, -16, -8, 0, 8, 16, 64};
  const int32_t o = g_duelDifficulty >= 0 && g_duelDifficulty <= 6 ? kOffsets[g_duelDifficulty] : 0;
  for (int16_t* stat : {&st.punch, &st.kick, &st.weaponSkill, &st.throwing, &st.agility, &st.jump, &st.guard,
                        &st.defence})
    *stat = int16_t(std::max<int32_t>(*stat + o, 0));
  st.spiritMax = int16_t(std::max<int32_t>(st.spiritMax + 2 * o, 0));
  st.staminaMax = int16_t(std::max<int32_t>(st.staminaMax + 2 * o, 1));
  // The gauges themselves keep what construction gave them.
  st.spirit = std::max<int16_t>(st.spirit, 0);
  st.stamina = std::max<int16_t>(st.stamina, 1);
}

}  // namespace

// Persons of kind 1 on side 0 or below are counted before the mode check. With five counted, three
// attempts run. An attempt with no candidates (boss music playing, or every slot used) adds
// nobody, and the count is not taken again.
bool TopUpSurvival(CScreenStage& s) {
  int32_t enemies = 0;
  for (const Chara* c : s.charas)
    if (c->status->kind == 1 && c->status->side <= 0) ++enemies;
  if (s.duelMode != 1) return false;
  for (int32_t attempt = 0; attempt < kEnemiesAtOnce - enemies; ++attempt) {
    s.minorEnemyCandidates.clear();
    if (!s.bgm2Active) CollectSurvivalCandidates(s);
    if (s.minorEnemyCandidates.empty()) continue;
    const int16_t slot = s.minorEnemyCandidates[size_t(DrawPick(s, s.minorEnemyCandidates.size()))];
    s.minorEnemySlotsUsed.push_back(slot);
    // Each fighter takes two draws from the generator, the slot first and the facing second.
    const int16_t facing = DrawPick(s, 2) != 0 ? 1 : 0;
    SpawnFighter(s, {true, 0, s.survivalFamily, slot, true, facing}, Placement::FollowerArea,
                 [](Human& h) { ApplyDuelDifficulty(*h.status); });
  }
  return true;
}

}  // namespace play
