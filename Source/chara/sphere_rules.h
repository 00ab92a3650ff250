// Small rules shared by the collision boxes: membership tests, the game's random draws, sounds played
// at a chara, checked access to the move lists, the spirit that covers a stamina deficit, defeat
// rewards and the copying of special moves.
#pragma once
#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "chara/status.h"

namespace boxrules {

// Effect-sound slots the boxes play.
enum Slot : int {
  kHit1 = 2,
  kHit2 = 3,
  kHit3 = 4,
  kWeapon02 = 7,
  kWeapon03 = 8,
  kDown0 = 10,
  kWeapon04 = 11,
  kWeapon05 = 12,
  kWeapon07 = 14,
  kJump = 15,
  kWeapon08 = 16,
  kWeapon09 = 17,
  kWeapon10 = 18,
  kWater = 21,
  kHit4 = 27,
  kUp = 38,
  kWeapon13 = 40,
  kHit5 = 44,
  kHit6 = 56,
  kSpecial23 = 61,
  kHit7 = 64,
  kCatch1 = 66,
  kHit8 = 67,
  kLauncher = 68,
  kHit9 = 70,
  kWeapon14 = 74,
  kWeapon15 = 75,
  kWeapon16 = 77,
};

inline bool OneOf(int value, std::initializer_list<int> values) {
  for (int v : values)
    if (v == value) return true;
  return false;
}

// A random whole number below n from the game's generator.
int RandomBelow(int n);

// Plays an effect slot at a chara: at (screenX + boxWidth, y, z), moving with the chara's speeds.
void PlayAt(int slot, const Status& s);

// Truncation toward zero that saturates at the int32 range (NaN gives 0).
int32_t Trunc(double v);
// A 16-bit field's new value, saturated at the int16 range.
int16_t Clamp16(int64_t v);
// pow with the base held at 0 or above, so a stat below zero never makes the result undefined.
double Pow(double base, double exponent);

// Whether the chara's move lists have an entry for the move and it is not mastered yet.
bool CanMaster(const Status& s, int move);
// The mastery of a move: both lists 2, the move announced, the "up" sound at the chara.
void Master(Status& s, int move);
// Entry k of the special-move counters, or null when the list has no such entry.
int16_t* Point(Status& s, int k);

// A stamina at or below 0 is bought back with spirit while spirit lasts. Gives the spirit given up.
int SpiritCover(Status& s);
// Spirit regained by a chara that absorbs the spirit a hit cost (twice with the luck bit), capped.
void AbsorbSpirit(Status& s, int given);
// Experience paid for defeating an enemy: (sum of its ten base attributes + 4) / 10.
int DefeatReward(const Status& defeated);
// Every move up to `last` that the defeated chara has mastered and the winner has not becomes the
// winner's, with `value` in both of its lists.
void CopyMoves(Status& winner, const Status& defeated, uint8_t value, size_t last);
// At most half its spirit and a quarter of its stamina left.
bool InCrisis(const Status& s);
// Bit 8 of the switches, the luck bit.
bool Lucky(const Status& s);

// The chara that threw or launched this one forgotten: its movestate and its stats, all but its defence
// (hitValue8).
void ForgetThrower(Status& s);

// Versus points: +n shown for 32 frames.
void ScorePoints(Status& s, int n);
// Lowers the lowest difficulty at which an enemy was beaten to the current one.
void NoteDefeatDifficulty();

// ===== Spans of the blows that reach across the stage (hit and guard boxes alike) =====
// Blow 123: the whole stage, the front span on the side the attacker faces and the back span behind it,
// from the ground 256 below the attacker, every row deep and 512 high.
template <class Box>
void WholeStageSpans(Box& b, const Status& o) {
  const double x = o.x;
  const double w16 = o.mapColumns * 16.0;
  if (o.facing == 0) {
    b.frontX = 0;
    b.frontWidth = (x + 16) / 2;
    b.backX = x + 16;
    b.backWidth = (w16 - 16 - x) / 2;
  } else {
    b.frontX = x + 16;
    b.frontWidth = (w16 - 16 - x) / 2;
    b.backX = 0;
    b.backWidth = (x + 16) / 2;
  }
  b.offsetZ = -256;
  b.depth = o.mapRows * 4.0;
  b.height = 512;
}
// Blows 139 and -139: the front span from the attacker to the stage's edge ahead (`right`: the right
// edge); the back span and the sizes are each box's own.
template <class Box>
void EdgeAheadFront(Box& b, const Status& o, bool right) {
  const double x = o.x;
  if (right) {
    b.frontX = x + 16;
    b.frontWidth = (o.mapColumns * 16.0 - 16 - x) / 2;
  } else {
    b.frontX = -o.outsideLeft * 16.0;
    b.frontWidth = (o.outsideLeft * 16.0 + x + 16) / 2;
  }
}

}  // namespace boxrules
