// Movable objects for the tests: made as the stage's creators make them (no pictures), stepped through
// their own Tick and Act, with the guard box's warning read back from its thresholds.
#pragma once
#include <cmath>
#include <memory>

#include "../box_fixture.h"
#include "chara/boxes/guard_sphere.h"
#include "chara/status.h"
#include "chara/weapon.h"

namespace objtest {

// A lying object of `kind` at (x, y, z) on ground at height 0.
inline std::unique_ptr<Weapon> NewObject(int kind, double x = 100, double y = 300, double z = 0, int facing = 0) {
  return std::make_unique<Weapon>(nullptr, nullptr, nullptr, nullptr, 5, kind, x, y, z, 0.0, facing);
}

// One frame of the object's own upkeep and action step, as stage play runs them.
inline void TickAct(Weapon& object) {
  object.Tick();
  object.Act();
}

// How many frames ahead a guard box warns: its threshold is lowered in (lead + 1) equal steps, the
// first of them before its first test.
inline int Lead(const GuardSphere& box) {
  if (box.thresholdStep == 0) return -1;
  return int(std::lround(box.firstThreshold / box.thresholdStep));
}

class Objects : public boxtest::Settings {};

}  // namespace objtest
