/*
 * Maps a fighter's action code and step count to a pose through constant tables of rows, one table
 * per group. A Row holds a code and up to three Timelines, chosen by two optional Conds tested in
 * order. A Timeline finds its pose by a modulo pattern, a repeating zone or a list of count
 * ranges. ApplyFreeRow, ApplyCarryingRow and ApplyGroupRow hand a table to ApplyRow, which takes
 * the first row whose code equals the fighter's attackType, asks PoseAt for the pose and sets it
 * unless the result is kNoChange. Negative codes are separate rows, many of them copying a
 * positive row through Same.
 */
#include "chara/poses/action_animations.h"

#include <initializer_list>

#include "chara/human.h"
#include "chara/status.h"

namespace animations {

namespace {

// Segments are stored in the order written, and PoseAt returns the first whose start is at or
// below count, so each list runs from the highest start down. For example, kPunch gives 4 from
// count 13, 5 for 9 to 12, 6 for 1 to 8, and kNoChange at 0 or below.
constexpr Timeline R(std::initializer_list<Segment> segments) {
  Timeline t;
  for (const Segment& s : segments) t.ranges[t.rangeCount++] = s;
  return t;
}
// A single range starting at kAnyCount, the same start that other lists use as their catch-all
// last entry.
constexpr Timeline Any(int16_t pose) { return R({{kAnyCount, pose}}); }
// pattern[r] for remainder r of count by m.
constexpr Timeline Mod(int16_t m, std::initializer_list<int16_t> byRemainder, int16_t negative = kNoChange) {
  // Mod(4, {222, 223, 223, 222}) at count 6 gives remainder 2 and pose 223. Because % keeps the
  // sign, counts -1 to -3 give negative remainders and the negative pose, while -4 gives remainder
  // 0.
  Timeline t;
  t.modulus = m;
  t.negativePose = negative;
  for (int16_t p : byRemainder) t.pattern[t.patternLength++] = p;
  return t;
}
// Counts 1..top repeat the pattern in steps of `step` counts from count 1 upward; other counts use the
// ranges.
constexpr Timeline Zone(int16_t top, int16_t step, std::initializer_list<int16_t> pattern,
                        std::initializer_list<Segment> ranges) {
  // With Zone(34, 2, {160, 161, 162, 158, 157, 156}, {{35, 156}}), count 5 gives index (4 / 2) % 6
  // = 2 and pose 162. Count 13 wraps to index 0 and pose 160, count 35 falls to the range and gets
  // 156, and count 0 matches nothing.
  Timeline t = R(ranges);
  t.zoneTop = top, t.step = step;
  for (int16_t p : pattern) t.pattern[t.patternLength++] = p;
  return t;
}
constexpr Row Plain(int16_t code, Timeline t) {
  Row r;
  r.code = code, r.otherwise = t;
  return r;
}
constexpr Row If(int16_t code, Cond c, Timeline yes, Timeline no) {
  // Built on Plain, so no stays in the fallback slot while c and yes fill the first test.
  Row r = Plain(code, no);
  r.first = c, r.whenFirst = yes;
  return r;
}
constexpr Row If2(int16_t code, Cond c1, Timeline t1, Cond c2, Timeline t2, Timeline no) {
  // The second test is checked only when the first one fails.
  Row r = If(code, c1, t1, no);
  r.second = c2, r.whenSecond = t2;
  return r;
}
constexpr Row Same(int16_t code, const Row& other) {
  // Copies every field, including the conditions and the landing flag, and changes only the code.
  // It is used for the negative-code twins.
  Row r = other;
  r.code = code;
  return r;
}

// A short name for kAnyCount, used as the catch-all start at the end of range lists.
constexpr int kMin = kAnyCount;

// Timelines that several rows share.
constexpr Timeline kPunch = R({{13, 4}, {9, 5}, {1, 6}});
constexpr Timeline kAttack3 = R({{17, 12}, {13, 13}, {1, 14}});
// kSwing gives pose 60 from count 13, 61 for 9 to 12, and 84 for 1 to 8.
constexpr Timeline kSwing = R({{13, 60}, {9, 61}, {1, 84}});
constexpr Timeline kThrow = R({{9, 26}, {1, 28}});
constexpr Timeline kCarryStrike = R({{13, 185}, {9, 186}, {1, 187}});
constexpr Timeline kFlip = R({{17, 10}, {13, 34}, {9, 36}, {5, 37}, {1, 35}});
// Alternates 200 and 2 in blocks of six counts: 200 from 31 up, 2 for 25 to 30, 200 for 19 to 24,
// and so on down to 1.
constexpr Timeline kSneak = R({{31, 200}, {25, 2}, {19, 200}, {13, 2}, {7, 200}, {1, 2}});
constexpr Timeline kSuplex = R({{13, 205}, {9, 206}, {1, 207}});

// Free rows (the given ones and ours), in the order of the key list.
constexpr Row kRow100 = Plain(100, R({{17, 4}, {15, 5}, {13, 6}, {11, 4}, {9, 5}, {7, 6}, {5, 4}, {3, 5}, {1, 6}}));
constexpr Row kRow108 = Plain(108, R({{19, 102}, {13, 101}, {7, 102}, {1, 101}}));
constexpr Row kRow114 = Plain(114, Mod(4, {222, 223, 223, 222}));
constexpr Row kRow115 = Plain(115, R({{25, 4}, {19, 6}, {17, 4}, {13, 6}, {9, 5}, {1, 103}}));
// {kMin, 109} catches every count below 5, including zero and negative counts.
constexpr Row kRow127 = Plain(127, R({{5, 10}, {kMin, 109}}));
constexpr Row kRow130 = Plain(130, R({{5, 175}, {1, 176}, {kMin, 177}}));
// An idle charge shows 119 at every count and a kept charge shows 20; otherwise the count ranges
// apply.
constexpr Row kRow136 =
    If2(136, Cond::ChargeIdle, Any(119), Cond::ChargeKept, Any(20), R({{21, 120}, {19, 121}, {17, 122}, {kMin, 6}}));
constexpr Row kRow139 = If(139, Cond::ChargeIdle, Any(20), R({{21, 145}, {19, 146}, {17, 147}, {kMin, 148}}));
constexpr Row kRow151 = Plain(151, R({{7, 131}, {1, 132}}));
constexpr Row kRow154 = Plain(154, R({{18, 134}, {4, 135}, {1, 0}}));
constexpr Row kRow160 = Plain(160, R({{55, 0},
                                      {52, 188},
                                      {49, 189},
                                      {46, 158},
                                      {43, 0},
                                      {40, 188},
                                      {37, 189},
                                      {34, 158},
                                      {31, 209},
                                      {25, 208},
                                      {1, 210}}));
// With a clean hit the timeline ends in 36 for counts below 17. Otherwise counts from 1 up show
// 221 and lower counts show 220.
constexpr Row kRow171 = If(171, Cond::CleanHit, R({{17, 220}, {kMin, 36}}), R({{1, 221}, {kMin, 220}}));

// ApplyFreeRow searches this list in order, and ApplyRow stops at the first matching code.
constexpr Row kFree[] = {
    Plain(27, R({{9, 116}, {1, 243}})),
    Plain(30, R({{29, 4}, {25, 5}, {21, 4}, {17, 5}})),
    Plain(31, kPunch),
    Plain(32, R({{1, 11}, {kMin, 183}})),
    Plain(33, R({{1, 11}, {kMin, 184}})),
    Plain(34, R({{1, 11}, {kMin, 229}})),
    kRow100,
    Plain(101, R({{17, 7}, {15, 8}, {13, 9}, {11, 7}, {9, 8}, {7, 9}, {5, 7}, {3, 8}, {1, 9}})),
    If(105, Cond::Rising, Any(10), Any(0)),
    Plain(106, kFlip),
    Plain(107, R({{25, kNoChange}, {20, 11}, {1, 20}})),
    kRow108,
    Same(-108, kRow108),
    Plain(109, R({{29, 0}, {25, 116}, {21, 117}, {17, 118}, {13, 0}, {9, 116}, {5, 117}, {1, 118}})),
    Plain(111, Zone(34, 2, {160, 161, 162, 158, 157, 156}, {{35, 156}})),
    kRow114,
    kRow115,
    Plain(116, R({{21, 7}, {17, 9}, {15, 7}, {11, 8}, {7, 7}, {1, 15}})),
    Plain(117, kFlip),
    Plain(118, R({{23, 4}, {19, 6}, {17, 4}, {13, 6}, {9, 8}, {3, 9}, {1, 11}})),
    Plain(120, R({{13, 106}, {5, 107}, {1, 11}})),
    Plain(123, R({{5, 123}, {1, 124}})),
    If(124, Cond::AttackLanded, kSwing, Mod(4, {211, 212, 212, 211}, 212)),
    Plain(125, Any(125)),
    Plain(126, R({{1, 10}, {kMin, 100}})),
    kRow127,
    Plain(128, R({{1, 10}, {kMin, 110}})),
    Plain(129, R({{1, 10}, {kMin, 111}})),
    kRow130,
    If(132, Cond::AttackLanded, Any(36), R({{43, 169}, {37, 115}, {25, 170}, {21, 36}, {17, 34}, {1, 171}})),
    Plain(134, R({{11, 4}, {9, 6}, {7, 4}, {5, 6}, {3, 5}, {1, 6}})),
    kRow136,
    Plain(138, R({{13, 10}, {kMin, 112}})),
    kRow139,
    Plain(140, R({{21, 10}, {kMin, 140}})),
    Plain(146, R({{1, 10}, {kMin, 126}})),
    If(147, Cond::NoAttackBox, R({{1, 10}, {kMin, 11}}), R({{1, 10}, {kMin, 183}})),
    If(148, Cond::NoAttackBox, R({{1, 10}, {kMin, 11}}), R({{1, 10}, {kMin, 184}})),
    Plain(149, Mod(8, {35, 34, 34, 36, 36, 37, 37, 35})),
    If(150, Cond::ItemEffect16, R({{13, 36}, {9, 34}, {5, 37}, {1, 35}, {kMin, 243}}),
       R({{13, 36}, {9, 34}, {5, 37}, {1, 35}, {kMin, 9}})),
    kRow151,
    Same(-151, kRow151),
    Plain(152, R({{13, 183}, {1, 133}})),
    kRow154,
    Plain(155, R({{21, 10}, {9, 130}, {1, 10}})),
    Plain(156, R({{25, 10}, {9, 141}, {1, 10}})),
    Plain(157, R({{28, 10}, {kMin, 142}})),
    Plain(159, R({{17, 10}, {kMin, 144}})),
    kRow160,
    If(168, Cond::CleanHit, R({{22, 214}, {19, 215}, {1, 216}}), R({{7, 213}, {1, 214}})),
    [] {
      // Action 170 cycles four poses, changing every four counts, from count 1 to 48. From 49 up
      // it shows 219, 218 and 40 in turn.
      Row r = Plain(170, Zone(48, 4, {34, 37, 35, 36}, {{53, 40}, {49, 218}, {kMin, 219}}));
      // ApplyRow reads this flag after the timeline's pose has been set.
      r.landing = true;
      return r;
    }(),
    kRow171,
    Plain(173, Mod(12, {36, 35, 35, 35, 37, 37, 37, 34, 34, 34, 36, 36})),
    Plain(174, Mod(6, {151, 150, 150, 150, 151, 151})),
    Plain(175, R({{1, 10}, {kMin, 152}})),
    Plain(176, kSneak),
    Plain(177, R({{13, 153}, {5, 154}, {1, 11}})),
    Plain(178, R({{13, 172}, {5, 173}, {1, 0}})),
    If(179, Cond::CleanHit, R({{23, 199}, {11, 40}, {1, 11}}), R({{7, 197}, {1, 198}})),
    Plain(181, R({{7, 174}, {1, 178}})),
    Plain(182, R({{13, 181}, {1, 182}})),
    Plain(184, R({{21, 10}, {kMin, 192}})),
    If(185, Cond::CleanHit, Any(203), R({{9, 0}, {1, 105}})),
    Plain(186, R({{31, 10}, {19, 195}, {kMin, 10}})),
    Plain(195, R({{25, 196}, {13, 201}, {1, 0}})),
    Plain(198, Mod(8, {255, 258, 258, 257, 257, 256, 256, 255})),
    Plain(200, R({{57, 259}, {36, 260}, {34, 261}, {31, 262}, {29, 263}, {27, 264}, {15, 265}, {13, 264}, {1, 266}})),
    Plain(256, R({{1, 36}, {kMin, 287}})),
    Plain(257, R({{13, 7}, {1, 104}})),
};

// Carrying rows shared by both kinds of carried thing.
constexpr Row kRow28 = Plain(28, R({{37, 268}, {29, 269}, {21, 270}, {13, 271}, {5, 270}, {1, 269}}));
// ApplyCarryingRow checks this list before the weapon and throwing lists, so a code here wins over
// the same code there.
constexpr Row kShared[] = {
    Plain(22, Any(66)),
    Plain(23, Any(66)),
    kRow28,
    Same(-28, kRow28),
    Plain(29, R({{17, 278}, {kMin, 279}})),
    Plain(123, R({{5, 123}, {1, 124}})),
    Plain(142, R({{25, 205}, {17, 206}, {1, 207}})),
    Plain(155, R({{21, 25}, {9, 137}, {1, 25}})),
    Plain(161, kCarryStrike),
    Plain(162, kCarryStrike),
    Plain(163, kCarryStrike),
    Plain(164, kCarryStrike),
    Plain(202, kCarryStrike),
    Plain(203, kCarryStrike),
    Plain(204, kCarryStrike),
    Plain(205, kCarryStrike),
    Plain(188, R({{10, 36}, {7, 34}, {4, 37}, {1, 35}, {kMin, 242}})),
    Plain(201, R({{17, 274}, {13, 275}, {11, 276}, {kMin, 277}})),
    Plain(206, kSuplex),
    Plain(251, R({{42, 35}, {32, 218}, {22, 37}, {11, 34}, {1, 36}})),
    Plain(255, R({{21, 205}, {17, 206}, {1, 207}})),
    Plain(-257, R({{89, 268},
                   {85, 269},
                   {81, 270},
                   {77, 271},
                   {73, 270},
                   {65, 269},
                   {57, 268},
                   {53, 269},
                   {49, 270},
                   {45, 271},
                   {41, 270},
                   {33, 269},
                   {25, 268},
                   {21, 269},
                   {17, 270},
                   {13, 271},
                   {9, 270},
                   {1, 269}})),
};

// Carrying rows with a weapon in hand.
constexpr Row kWeapon[] = {
    If(5, Cond::HeavyWeapon, R({{13, 60}, {9, 61}, {7, 62}, {1, 84}}), R({{13, 60}, {9, 61}, {1, 62}})),
    Plain(18, R({{17, 63}, {13, 4}, {1, 64}})),
    Plain(24, kPunch),
    Plain(25, kAttack3),
    Plain(-30, R({{29, 4}, {25, 5}, {21, 4}, {17, 5}})),
    Plain(-31, kPunch),
    Same(-100, kRow100),
    Plain(6, kSwing),
    Plain(12, kSwing),
    Plain(13, kSwing),
    Plain(110, kSwing),
    Plain(137, kSwing),
    Plain(166, kSwing),
    Plain(183, kSwing),
    Plain(189, kSwing),
    Plain(190, kSwing),
    Plain(191, kSwing),
    Plain(192, kSwing),
    Plain(196, kSwing),
    Plain(197, kSwing),
    Plain(199, kSwing),
    Plain(207, kSwing),
    Plain(244, kSwing),
    Plain(245, kSwing),
    Plain(246, kSwing),
    Plain(247, kSwing),
    Plain(248, kSwing),
    Plain(249, kSwing),
    Plain(250, kSwing),
    Plain(253, kSwing),
    Plain(254, kSwing),
    Plain(102, R({{17, 60}, {15, 61}, {13, 62}, {11, 60}, {9, 61}, {7, 62}, {5, 60}, {3, 61}, {1, 62}})),
    Same(-115, kRow115),
    Plain(119, Zone(28, 2, {114, 115, 114, 113, 0}, {{29, 0}})),
    Same(-127, kRow127),
    Same(-130, kRow130),
    Plain(131, Mod(4, {194, 193, 193, 194})),
    Plain(135, R({{23, 224}, {15, 225}, {9, 251}, {1, 226}})),
    Same(-136, kRow136),
    Same(-139, kRow139),
    Plain(141, Zone(12, 2, {250, 254}, {{13, 224}})),
    Plain(144, Any(4)),
    Same(-154, kRow154),
    Plain(158, Mod(8, {194, 193, 193, 193, 193, 194, 194, 194})),
    Same(-160, kRow160),
    Plain(165, R({{13, 60}, {11, 62}, {9, 44}, {1, 159}})),
    Plain(167, R({{13, 248}, {1, 249}})),
    Same(-171, kRow171),
    Plain(172, R({{37, 11}, {31, 193}, {25, 194}, {19, 193}, {13, 194}, {7, 193}, {1, 194}})),
    Plain(176, kSneak),
    Plain(180, Mod(12, {244, 244, 244, 245, 245, 245, 247, 247, 247, 252, 252, 252})),
    Plain(187, R({{1, 63}, {kMin, 242}})),
};

// Carrying rows without a weapon (throwing).
constexpr Row kRow133 =
    Plain(133, R({{15, 25}, {13, 163}, {11, 164}, {9, 165}, {7, 25}, {5, 163}, {3, 164}, {1, 165}}));
constexpr Row kRow144 = Plain(144, Any(0));
constexpr Row kThrowing[] = {
    Plain(5, R({{17, 26}, {1, 27}})),
    Plain(6, kThrow),
    Plain(12, kThrow),
    Plain(13, kThrow),
    Plain(21, kThrow),
    Plain(110, kThrow),
    Plain(113, kThrow),
    Plain(137, kThrow),
    Plain(166, kThrow),
    Plain(183, kThrow),
    Plain(189, kThrow),
    Plain(190, kThrow),
    Plain(191, kThrow),
    Plain(192, kThrow),
    Plain(196, kThrow),
    Plain(197, kThrow),
    Plain(199, kThrow),
    Plain(207, kThrow),
    Plain(244, kThrow),
    Plain(245, kThrow),
    Plain(246, kThrow),
    Plain(247, kThrow),
    Plain(248, kThrow),
    Plain(249, kThrow),
    Plain(250, kThrow),
    Plain(253, kThrow),
    Plain(254, kThrow),
    Plain(102, R({{15, 26}, {13, 27}, {9, 26}, {7, 27}, {3, 26}, {1, 27}})),
    Plain(112, Mod(6, {137, 238, 238, 237, 237, 137})),
    Same(-114, kRow114),
    kRow133,
    Same(-133, kRow133),
    Plain(143, R({{75, 149}, {59, 115}, {49, 149}, {33, 0}, {17, 149}, {1, 60}})),
    kRow144,
    Same(-144, kRow144),
    If2(145, Cond::RisingInAir, Any(137), Cond::TakeType53, Any(138), Any(139)),
    If(153, Cond::CleanHit, Any(10),
       Mod(16, {227, 229, 229, 229, 229, 227, 227, 227, 227, 228, 228, 228, 228, 227, 227, 227})),
    Plain(158, kThrow),
    Plain(169, R({{68, 231}, {63, 232}, {58, 233}, {53, 234}, {48, 231}, {43, 232}, {38, 233}, {33, 234}, {1, 235}})),
    Plain(176, kSneak),
    Plain(193, R({{9, 36}, {8, 217}, {1, 36}, {kMin, 217}})),
    Plain(194, R({{9, 219}, {1, 36}, {kMin, 219}})),
    If(252, Cond::AttackLanded, Any(217), R({{10, 284}, {2, 285}, {kMin, 286}})),
};

// ApplyGroupRow reaches these rows only through Group::Take12.
constexpr Row kTake12[] = {
    Plain(14, R({{13, 51}, {9, 52}, {1, 53}})),
    Plain(15, R({{7, 49}, {5, 54}, {3, 55}, {1, 56}})),
    Plain(16, R({{17, 57}, {13, 58}, {1, 59}})),
    Plain(103, R({{17, 54}, {15, 55}, {13, 56}, {11, 54}, {9, 55}, {7, 56}, {5, 54}, {3, 55}, {1, 56}})),
};

// Repeats 12 poses, one count each, over counts 1 to 76. For example, count 5 gives 44 and count
// 13 starts over at 48.
constexpr Row kRow104 = Plain(104, Zone(76, 1, {48, 48, 48, 48, 44, 44, 0, 0, 0, 0, 44, 44}, {{77, 48}}));
constexpr Row kTake6[] = {
    Plain(7, R({{49, 48}, {45, 44}, {37, 0}, {33, 44}, {25, 48}, {21, 44}, {13, 0}, {9, 44}, {1, 48}})),
    Plain(8, R({{49, 48}, {45, 44}, {37, 0}, {33, 44}, {25, 48}, {21, 44}, {13, 0}, {9, 44}, {1, 48}})),
    kRow104,
    Same(-104, kRow104),
    Plain(121, Zone(20, 2, {190, 191}, {{21, 190}})),
};

// Cond::None answers false, so a row whose tests are None uses its otherwise timeline.
bool Holds(Cond c, const Human& h) {
  const Status& s = *h.status;
  switch (c) {
    case Cond::None:
      return false;
    case Cond::AttackLanded:
      return s.attackLanded != 0;
    case Cond::CleanHit:
      return s.cleanHit != 0;
    case Cond::ChargeIdle:
      // These two differ only in preserveCount being 0 or above 0, so at most one of them holds.
      return s.specialActive == 0 && s.preserveCount == 0;
    case Cond::ChargeKept:
      return s.specialActive == 0 && s.preserveCount > 0;
    case Cond::NoAttackBox:
      return h.hitSpheres.empty();
    case Cond::ItemEffect16:
      return s.itemEffect16() != 0;
    case Cond::HeavyWeapon:
      // Needs both item effect 39 and heldKind 12.
      return s.itemEffect39() != 0 && s.heldKind == 12;
    case Cond::Rising:
      return s.moveZ > 0;
    case Cond::RisingInAir:
      // Unlike the object height checks, floatZ is not subtracted here.
      return s.count > 0 && s.z - s.topographyZ > 0;
    case Cond::TakeType53:
      return s.takeType == 53;
  }
  return false;
}

// Applies the row of the fighter's action in a group; false when the group has none.
bool ApplyRow(Human& h, std::span<const Row> rows) {
  const Status& s = *h.status;
  for (const Row& row : rows) {
    // Only the first row with the fighter's attackType is used.
    if (row.code != s.attackType) continue;
    // The first condition is tested before the second; if neither holds, the otherwise timeline is
    // used.
    const Timeline& t = Holds(row.first, h) ? row.whenFirst : Holds(row.second, h) ? row.whenSecond : row.otherwise;
    const int pose = PoseAt(t, s.count);
    // kNoChange leaves the fighter's current pose.
    if (pose != kNoChange) h.SetPose(pose);
    // Action 170 lands in the same frame: the landing picture replaces the tumble near the ground.
    if (row.landing && s.count >= 1 && s.count <= 48 && s.z - s.topographyZ + s.moveZ < 4) h.SetPose(219);
    // True even when no pose changed, so callers do not go on to try another group.
    return true;
  }
  return false;
}

}  // namespace

int PoseAt(const Timeline& t, int32_t count) {
  if (t.modulus > 0) {
    // count % modulus keeps the sign of count, so only negative counts can reach negativePose.
    const int32_t r = count % t.modulus;
    return r < 0 ? t.negativePose : t.pattern[size_t(r)];
  }
  // For counts 1 to zoneTop the zone pattern wins over the ranges, and the index wraps by
  // patternLength.
  if (t.zoneTop > 0 && count >= 1 && count <= t.zoneTop)
    return t.pattern[size_t(((count - 1) / t.step) % t.patternLength)];
  // Ranges are tried in stored order and the first start at or below count wins. If none matches,
  // the result is kNoChange.
  for (uint8_t i = 0; i < t.rangeCount; ++i)
    if (count >= t.ranges[i].from) return t.ranges[i].pose;
  return kNoChange;
}

// A group outside the listed ones gives an empty span, so ApplyGroupRow then returns false.
std::span<const Row> Rows(Group group) {
  switch (group) {
    case Group::Free:
      return kFree;
    case Group::CarryShared:
      return kShared;
    case Group::CarryWeapon:
      return kWeapon;
    case Group::CarryThrow:
      return kThrowing;
    case Group::Take12:
      return kTake12;
    case Group::Take6:
      return kTake6;
  }
  return {};
}

// Returns the first row with the code, the same row ApplyRow would use, or nullptr.
const Row* FindRow(Group group, int code) {
  for (const Row& row : Rows(group))
    if (row.code == code) return &row;
  return nullptr;
}

bool ApplyFreeRow(Human& fighter) { return ApplyRow(fighter, kFree); }

// Shared rows are tried first. Only when none of them matches does heldKind choose: weapon rows
// above 10, throwing rows at 10 or below.
bool ApplyCarryingRow(Human& fighter) {
  if (ApplyRow(fighter, kShared)) return true;
  return ApplyRow(fighter,
                  fighter.status->heldKind > 10 ? std::span<const Row>(kWeapon) : std::span<const Row>(kThrowing));
}

bool ApplyGroupRow(Human& fighter, Group group) { return ApplyRow(fighter, Rows(group)); }

}  // namespace animations
