// The shapes of the slope codes and the water depths of the floor codes. A cell's surface is twice its
// ground height plus the lift of its slope code at a point s pixels from its left edge (0 to 16) and
// t pixels behind its front edge (0 to 4).
#pragma once

namespace stageshape {

// Codes 1-5 rise toward the right, 6-10 toward the left (by 2, 4, 8, 16, 32 across the cell); 11-14
// rise toward the back, 15-18 toward the front (by 2, 4, 8, 16 over the row's depth). False for a
// code that has no shape.
// clang-format off
inline bool Lift(int code, double s, double t, double& lift) {
  switch (code) {
    case 0: lift = 0; return true;
    case 1: lift = s / 8; return true;
    case 2: lift = s / 4; return true;
    case 3: lift = s / 2; return true;
    case 4: lift = s; return true;
    case 5: lift = 2 * s; return true;
    case 6: lift = 2 - s / 8; return true;
    case 7: lift = 4 - s / 4; return true;
    case 8: lift = 8 - s / 2; return true;
    case 9: lift = 16 - s; return true;
    case 10: lift = 32 - 2 * s; return true;
    case 11: lift = t / 2; return true;
    case 12: lift = t; return true;
    case 13: lift = 2 * t; return true;
    case 14: lift = 4 * t; return true;
    case 15: lift = 2 - t / 2; return true;
    case 16: lift = 4 - t; return true;
    case 17: lift = 8 - 2 * t; return true;
    case 18: lift = 16 - 4 * t; return true;
    default: return false;
  }
}
// clang-format on

// The whole rise of a slope: its larger edge lift.
inline double FullRise(int code) {
  if (code >= 1 && code <= 5) return double(2 << (code - 1));
  if (code >= 6 && code <= 10) return double(2 << (code - 6));
  if (code >= 11 && code <= 14) return double(2 << (code - 11));
  if (code >= 15 && code <= 18) return double(2 << (code - 15));
  return 0;
}

inline bool RisesRight(int code) { return code >= 1 && code <= 5; }
inline bool RisesLeft(int code) { return code >= 6 && code <= 10; }
inline bool RisesBack(int code) { return code >= 11 && code <= 14; }
inline bool RisesFront(int code) { return code >= 15 && code <= 18; }

// Water on the cell, in pixels: 16, 32, 48 or 64 for the codes 1-20 by (code - 1) mod 4, 16 for 22.
inline double FloorDepth(int floor) {
  if (floor == 22) return 16;
  if (floor >= 1 && floor <= 20) return 16.0 * ((floor - 1) % 4 + 1);
  return 0;
}

}  // namespace stageshape
