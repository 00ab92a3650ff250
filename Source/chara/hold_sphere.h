// The grab box: where its owner can be taken hold of, carried or ridden. A span around the owner's
// body, a depth band around its depth line and four height bands measured from its feet.
#pragma once
#include <array>
#include <cstdint>

#include "chara/sphere.h"

class HoldSphere : public Sphere {
 public:
  // The grab test has its own operation; the common test does nothing.
  bool Test(Status*) override { return false; }

  Status* holder = nullptr;                // who holds the owner through this box (not owned)
  std::array<double, 4> boxOffsetZ{};      // height offsets of the four bands, half pixels
  double boxLeft = 0;                      // world x of the left edge of the span
  double boxY = 0;                         // world depth of the depth line
  std::array<double, 4> boxBottom{};       // world z of the bottom of each band
  std::array<double, 4> boxHalfHeight{};   // half heights of the bands
  double holdOffsetX = 0;                  // the held one's place relative to the holder
  double holdOffsetY = 0;
  double holdOffsetZ = 0;
  uint8_t snapToHolder = 0;                // move the held one onto its place in one step
  uint8_t targetOnBase = 0;                // work flag of one grab test
};
