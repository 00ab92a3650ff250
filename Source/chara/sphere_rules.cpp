/*
 * Small helpers the collision boxes share: saturating conversions, checked indexing into the move
 * lists and special-move counters, sounds played at a chara, and the spirit, stamina, reward and
 * score arithmetic applied on hits and defeats. The move-list helpers check the index against both
 * lists before reading or writing, so a move outside either list is ignored.
 */
#include "chara/sphere_rules.h"

#include <cmath>
#include <cstddef>
#include <limits>

#include "game/game_globals.h"
#include "shell/effect_sound_table.h"
#include "shell/game_random.h"

namespace boxrules {

// The draw is multiplied by n in 64 bits before dividing by 32768, so a large n cannot overflow
// the product.
int RandomBelow(int n) { return int(int64_t(Random()) * n / 32768); }

void PlayAt(int slot, const Status& s) {
  // A slot outside the table, or one with no sound loaded, plays nothing.
  if (slot < 0 || slot >= kEffectSoundSlots) return;
  if (EffectSound* sound = g_effectSounds[slot]) {
    sound->PlayAt(s.screenX + s.boxWidth, s.y, s.z, s.moveX, s.moveY, s.moveZ, false);
  }
}

int32_t Trunc(double v) {
  if (std::isnan(v)) return 0;
  if (v >= double(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
  if (v <= double(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
  return int32_t(v);
}

int16_t Clamp16(int64_t v) {
  if (v > std::numeric_limits<int16_t>::max()) return std::numeric_limits<int16_t>::max();
  if (v < std::numeric_limits<int16_t>::min()) return std::numeric_limits<int16_t>::min();
  return int16_t(v);
}

double Pow(double base, double exponent) { return std::pow(base > 0 ? base : 0.0, exponent); }

namespace {
bool Has(const std::vector<uint8_t>& list, int move) { return move >= 0 && size_t(move) < list.size(); }
}  // namespace

bool CanMaster(const Status& s, int move) {
  return Has(s.masteredMoves, move) && Has(s.learnedMoves, move) && s.masteredMoves[size_t(move)] == 0;
}

void Master(Status& s, int move) {
  if (!Has(s.masteredMoves, move) || !Has(s.learnedMoves, move)) return;
  s.learnedMoves[size_t(move)] = 2;
  s.masteredMoves[size_t(move)] = 2;
  s.masteredMove = int16_t(move);
  PlayAt(kUp, s);
}

int16_t* Point(Status& s, int k) {
  return k >= 0 && size_t(k) < s.specialPoint.size() ? &s.specialPoint[size_t(k)] : nullptr;
}

// The deficit n is 1 for stamina 0, else the negated stamina. Example with stamina -3, so n is 3:
// spirit 20 exceeds 12, so stamina becomes 3, spirit 8, and 3 is returned; spirit 10 exceeds only
// 6, so left is (5 - 3) / 2 = 1, stamina becomes 1 and spirit 0; spirit 6 or less zeroes both.
int SpiritCover(Status& s) {
  const int n = s.stamina == 0 ? 1 : -s.stamina;
  if (s.spirit - 4 * n > 0) {
    s.stamina = Clamp16(n);
    s.spirit = Clamp16(s.spirit - 4 * n);
    return n;
  }
  if (s.spirit - 2 * n > 0) {
    const int left = (s.spirit / 2 - n) / 2;
    s.stamina = Clamp16(left);
    s.spirit = 0;
    return left;
  }
  s.stamina = 0;
  s.spirit = 0;
  return 0;
}

bool Lucky(const Status& s) { return s.switches.size() > 8 && s.switches[8]; }

void AbsorbSpirit(Status& s, int given) {
  int spirit = s.spirit + given;
  // With the luck bit the given spirit counts twice before the cap at spiritMax.
  if (Lucky(s)) spirit += given;
  if (spirit > s.spiritMax) spirit = s.spiritMax;
  s.spirit = Clamp16(spirit);
}

int DefeatReward(const Status& t) {
  const int sum = t.basePunch + t.baseKick + t.baseWeapon + t.baseThrow + t.baseAgility + t.baseJump + t.baseGuard +
                  t.baseDefence + t.baseSpirit + t.baseStamina;
  // Adding 4 before the integer division rounds up from six tenths: a sum of 15 pays 1, a sum of
  // 16 pays 2.
  return (sum + 4) / 10;
}

void CopyMoves(Status& winner, const Status& defeated, uint8_t value, size_t last) {
  for (size_t i = 0; i <= last; ++i) {
    // Copying stops at the end of the shortest list instead of skipping past it.
    if (i >= defeated.masteredMoves.size() || i >= winner.masteredMoves.size() || i >= winner.learnedMoves.size()) {
      break;
    }
    if (defeated.masteredMoves[i] != 0 && winner.masteredMoves[i] == 0) {
      winner.learnedMoves[i] = value;
      winner.masteredMoves[i] = value;
    }
  }
}

bool InCrisis(const Status& s) { return s.spirit <= s.spiritMax / 2 && s.stamina <= s.staminaMax / 4; }

void ForgetThrower(Status& s) {
  s.throwState = 0;
  s.hitValue1 = s.hitValue2 = s.hitValue3 = s.hitValue4 = s.hitValue5 = s.hitValue6 = s.hitValue7 = 0;
  s.hitValue9 = s.hitValue10 = 0;
}

void ScorePoints(Status& s, int n) {
  s.versusPoints = Clamp16(int64_t(s.versusPoints) + n);
  s.pointsGained = int16_t(n);
  s.pointsTimer = 32;
}

void NoteDefeatDifficulty() {
  // The recorded lowest difficulty only ever goes down.
  if (g_lowestDifficulty > g_difficulty) g_lowestDifficulty = uint8_t(g_difficulty);
}

}  // namespace boxrules
