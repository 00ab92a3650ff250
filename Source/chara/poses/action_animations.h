// The fighter's action animations: for an action code, the poses that follow one another as the
// action's frame counter runs down. Four groups of rows serve the pose selection: the free rows
// (nothing carried), the carrying rows (shared, then the weapon or the throwing rows), the rows of take
// type 12 and those of take types 6 to 9 and 83. Rows are data, so a check can walk every pose they name.
#pragma once
#include <array>
#include <cstdint>
#include <limits>
#include <span>

class Human;

namespace animations {

constexpr int16_t kNoChange = std::numeric_limits<int16_t>::min();
constexpr int32_t kAnyCount = std::numeric_limits<int32_t>::min();

// One range of a timeline: the pose shown while count >= from (the first range that matches wins).
struct Segment {
  int32_t from = 0;
  int16_t pose = kNoChange;
};

// A timeline, read from the action's count. Either a remainder rule for every count (modulus > 0:
// pattern[count % modulus], a negative remainder shows negativePose), or ranges, in which a zone of
// counts 1..zoneTop may repeat a pattern of steps counted from count 1 upward.
struct Timeline {
  uint8_t rangeCount = 0;
  std::array<Segment, 20> ranges{};
  int16_t modulus = 0;
  int16_t negativePose = kNoChange;
  int16_t zoneTop = 0;
  int16_t step = 0;
  uint8_t patternLength = 0;
  std::array<int16_t, 16> pattern{};
};

// The states a row may tell apart.
enum class Cond : uint8_t {
  None,
  AttackLanded,  // attackLanded set
  CleanHit,      // cleanHit set
  ChargeIdle,    // specialActive clear and preserveCount 0
  ChargeKept,    // specialActive clear and preserveCount above 0
  NoAttackBox,   // the fighter has no attack box
  ItemEffect16,
  HeavyWeapon,  // itemEffect39 set and heldKind 12
  Rising,       // moveZ above 0
  RisingInAir,  // count above 0 and above the ground
  TakeType53,
};

// A row: the first variant whose condition holds, else the last timeline. A row with `landing` shows
// pose 219 after its pose in the same frame while it is near the ground (action 170).
struct Row {
  int16_t code = 0;
  Cond first = Cond::None;
  Timeline whenFirst;
  Cond second = Cond::None;
  Timeline whenSecond;
  Timeline otherwise;
  bool landing = false;
};

enum class Group : uint8_t { Free, CarryShared, CarryWeapon, CarryThrow, Take12, Take6 };

// The rows of a group in the order of its key list.
std::span<const Row> Rows(Group group);
// The row of a code in a group, or null.
const Row* FindRow(Group group, int code);
// The pose a timeline gives at a count, or kNoChange.
int PoseAt(const Timeline& timeline, int32_t count);

// The pose selection's steps for the action rows: each applies the row of the fighter's attackType in
// its group(s) and answers whether there was one.
bool ApplyFreeRow(Human& fighter);
bool ApplyCarryingRow(Human& fighter);  // shared rows, then weapon or throwing rows by heldKind
bool ApplyGroupRow(Human& fighter, Group group);

}  // namespace animations
