// One growth of a fighter's attributes during play: the base attributes grow by their growth bytes up
// to the cap, a special move may be learned, and the next threshold is worked out.
#include <array>
#include <cmath>

#include "chara/actions/action_steps.h"
#include "chara/actions/growth.h"
#include "chara/boxes/sphere_rules.h"
#include "chara/human.h"
#include "chara/status.h"
#include "game/game_globals.h"

namespace fighteractions {

namespace {

constexpr int kLearnableMoves = 108;

// The attribute group of a move, or -1 for a move entered once.
int GroupOf(int move) {
  for (size_t g = 0; g < kMoveGroups.size(); ++g)
    for (uint8_t m : kMoveGroups[g])
      if (m == move) return int(g);
  return -1;
}

void GrowAttribute(int16_t& base, int16_t& value, int step, int perStep, int cap) {
  if (base >= cap) return;
  value = boxrules::Clamp16(int64_t(value) + perStep * step);
  base = boxrules::Clamp16(int64_t(base) + step);
  if (base > cap) {
    value = boxrules::Clamp16(int64_t(value) - perStep * (base - cap));
    base = int16_t(cap);
  }
}

void Learn(Human& f) {
  Status& s = *f.status;
  f.learnCandidates.clear();
  for (int move = 0; move < kLearnableMoves; ++move) {
    const int group = GroupOf(move);
    const int times = group < 0 ? 1 : 2 * s.growth[size_t(group)];
    for (int i = 0; i < times; ++i) f.learnCandidates.push_back(uint8_t(move));
  }
  if (f.learnCandidates.empty()) return;
  const int move = f.learnCandidates[size_t(boxrules::RandomBelow(int(f.learnCandidates.size())))];
  // A move already mastered is not learned again: the draw is lost.
  if (size_t(move) >= s.masteredMoves.size() || size_t(move) >= s.learnedMoves.size()) return;
  if (s.masteredMoves[size_t(move)] != 0) return;
  s.learnedMoves[size_t(move)] = 2;
  s.masteredMoves[size_t(move)] = 2;
  s.masteredMove = int16_t(move);
}

}  // namespace

int32_t GrowthThreshold(const Status& s) {
  const int32_t sum = int32_t(s.basePunch) + s.baseKick + s.baseWeapon + s.baseThrow + s.baseAgility + s.baseJump +
                      s.baseGuard + s.baseDefence + s.baseSpirit + s.baseStamina;
  const int32_t level = (sum + 4) / 10;
  const int32_t threshold = level > 0 ? boxrules::Trunc(std::pow(double(level), 1.5) * 1.2) : 0;
  return threshold < 1 ? 1 : threshold;
}

void GrowthStep(Human& f) {
  Status& s = *f.status;
  boxrules::PlayAt(boxrules::kUp, s);
  const int cap = g_statCap255 ? 255 : 127;
  const int m = s.itemEffects[15] ? 2 : 1;
  const std::array<int16_t*, 8> bases{&s.basePunch, &s.baseKick,    &s.baseWeapon, &s.baseThrow,
                                       &s.baseAgility, &s.baseJump, &s.baseGuard,  &s.baseDefence};
  const std::array<int16_t*, 8> stats{&s.punch, &s.kick, &s.weaponSkill, &s.throwing,
                                       &s.agility, &s.jump, &s.guard, &s.defence};
  for (size_t i = 0; i < 8; ++i) GrowAttribute(*bases[i], *stats[i], s.growth[i] * m, 1, cap);
  GrowAttribute(s.baseSpirit, s.spiritMax, s.growth[8] * m, 2, cap);
  GrowAttribute(s.baseStamina, s.staminaMax, s.growth[9] * m, 2, cap);
  if (g_learnTechniques && boxrules::RandomBelow(6) == 0) Learn(f);
  s.experience -= f.growthThreshold;
  f.growthThreshold = GrowthThreshold(s);
}

}  // namespace fighteractions
