// The attack box: made on the striking frames of an attack, it hits each chara at most once in its
// life. Its x extent is two spans, one ahead of the attacker and one beside or behind it.
#pragma once
#include <cstdint>
#include <vector>

#include "chara/sphere.h"

class HitSphere : public Sphere {
 public:
  double frontX = 0;             // world x of the left edge of the front span
  double backX = 0;              // world x of the left edge of the back span
  double frontWidth = 0;         // half units; no front span unless above 0
  double backWidth = 0;          // half units; no back span unless above 0
  int32_t boxType = 0;           // the owner's attackType when the box was made
  int32_t boxFacing = 0;         // the owner's facing when the box was made
  int32_t lifetime = 0;          // frames left of a lasting box (type 167), else 0
  double attackValue = 0;        // damage worked out for the latest target
  std::vector<Status*> hitList;  // targets already hit, in hit order (not owned)
};
