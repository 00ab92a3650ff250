// The object action states and their boxes, as one table.
#include "chara/objects/object_states.h"

namespace objects {

namespace {

struct Row {
  int16_t state;
  StateBoxes boxes;
};

constexpr StateBoxes kPassive{Boxes::passive, 0, false};
constexpr StateBoxes kNone{Boxes::none, 0, false};
constexpr StateBoxes Keep(int lead, bool flash = false) { return {Boxes::keep, int16_t(lead), flash}; }

constexpr Row kStates[] = {
    {10, kNone},                                // sliding
    {11, kPassive},                             // lying
    {12, kPassive},                             // held
    {13, Keep(12)},                             // thrown
    {14, kPassive},                             // thrown high
    {15, kPassive},                             // thrown low
    {16, kPassive},                             // thrown hard
    {17, kPassive},                             // dropped or deflected
    {18, kPassive},                             // deflected back
    {19, Keep(4)},                              // knocked away
    {20, kNone},                                // bounced
    {21, kPassive},                             // bounced, resting
    {22, kNone},                                // floating
    {23, Keep(32, true)},                       // spun swing
    {24, Keep(8)},                              // placed beside the aim point
    {25, kNone},                                // tossed
    {26, Keep(32)},                             // homing throw
    {27, Keep(32)},                             // skipping forward
    {28, {Boxes::keepAtSix, 32, false}},        // special throw
    {29, {Boxes::scheduled, 32, false}},        // timed dash to the aim point
    {30, {Boxes::blast, 8, false}},             // exploding
    {31, Keep(4)},                              // knocked flat
    {39, Keep(32)},                             // level glide
    {40, kNone},                                // kept aloft
    {41, Keep(32)},                             // homing in space
    {42, {Boxes::keepAtSix, 32, true}},         // special throw
    {44, kNone},                                // special throws
    {45, kNone},
    {46, {Boxes::keepAtSix, 32, false}},        // special throw, flashing at random
    {47, Keep(32, true)},                       // scatter, then home in
    {48, kPassive},                             // glancing off
    {49, Keep(128, true)},                      // hover and chase
    {50, Keep(32)},                             // special throw
    {51, Keep(32, true)},                       // rise, then home in
    {52, Keep(256, true)},                      // steered
    {53, Keep(32, true)},                       // special throw
    {54, Keep(32)},                             // special throw
    {55, Keep(32)},                             // special throw
    {56, Keep(32, true)},                       // low flight with a downward launch
    {57, kNone},                                // struck by a low flight
    {58, Keep(32, true)},                       // special throw
    {59, Keep(32)},                             // special throw
    {60, Keep(32, true)},                       // swerve
    {61, kNone},                                // vanishing
    {62, kNone},                                // special throw
    {66, Keep(32, true)},                       // spiral, then home in
    {70, {Boxes::attackOnly, 0, false}},        // struck by scenery
    {73, Keep(32)},                             // dive, then level flight
    {74, kNone},                                // special throw
    {77, Keep(16)},                             // special throw
    {78, Keep(32, true)},                       // zig-zag
    {79, Keep(32)},                             // bounding roll
    {80, Keep(32)},                             // rise, then charge
    {81, Keep(32)},                             // two pushes
    {82, Keep(32)},                             // special throw
    {83, kNone},                                // special throw
    {84, Keep(16, true)},                       // special throw
    {85, {Boxes::dropAll, 0, false}},           // shattered
    {86, {Boxes::dropAll, 0, false}},
    {87, {Boxes::dropAll, 0, false}},           // crumbling
    {88, Keep(4)},                              // pushed
};

}  // namespace

StateBoxes BoxesOf(int state) {
  if (state < 10) return kPassive;
  for (const Row& row : kStates)
    if (row.state == state) return row.boxes;
  return kNone;
}

}  // namespace objects
