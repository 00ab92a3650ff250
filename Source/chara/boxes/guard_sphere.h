// The guard box: a widened copy of an attack on its way, tested against the defenders so that they
// can decide to guard before the blow lands.
#pragma once
#include <cstdint>

#include "chara/boxes/sphere.h"

class GuardSphere : public Sphere {
 public:
  // Guard box behaviour
  GuardSphere() = default;
  // The box of the owner's coming attack, warning `warningFrames` frames ahead.
  GuardSphere(Status* owner, int warningFrames);
  bool Test(Status* target) override;
  void Update() override;
  void Draw(gdi::HDC target) override;
  // The front and back guard decisions of a defender inside the box.
  void DecideGuard(Status* defender);
  void DecideBackGuard(Status* defender);
  // The attack strength of the owner's coming blow, which the threshold grows from.
  double AttackStrength() const;
  // End of guard box behaviour

  double frontX = 0;          // world x of the left edge of the front span
  double backX = 0;           // world x of the left edge of the back span
  double frontWidth = 0;      // half pixels
  double backWidth = 0;       // half pixels
  double guardThreshold = 0;  // a defender guards when its guard value reaches it
  double firstThreshold = 0;  // the threshold after the first update: marks the first test
  double thresholdStep = 0;   // lowered from guardThreshold every frame
  double guardValue = 0;      // the defender's guard value of the last decision
  int32_t boxType = 0;        // the owner's attackType when the box was made
  int32_t boxFacing = 0;      // the owner's facing when the box was made
  int32_t lifetime = 0;       // frames left of a lasting box (type 167), else 0
};
