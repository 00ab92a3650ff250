// The growth points a fighter needs before its attributes grow.
#pragma once
#include <array>
#include <cstdint>

struct Status;

namespace fighteractions {

// The moves whose weight in a learning draw is the growth byte of one attribute, in attribute order.
inline constexpr std::array<std::array<uint8_t, 8>, 10> kMoveGroups{{
    {0, 27, 47, 54, 60, 71, 74, 81},
    {1, 21, 40, 48, 56, 62, 95, 102},
    {2, 19, 41, 46, 58, 72, 87, 106},
    {10, 13, 43, 66, 97, 99, 104, 107},
    {7, 37, 55, 57, 68, 78, 96, 101},
    {5, 9, 49, 53, 59, 63, 86, 105},
    {8, 12, 20, 44, 51, 79, 90, 93},
    {3, 6, 35, 50, 73, 80, 88, 103},
    {28, 38, 39, 76, 77, 82, 84, 92},
    {11, 18, 42, 45, 61, 75, 89, 94},
}};

// From the tenth of the base attributes' sum, at least 1 so a growth never happens without points.
int32_t GrowthThreshold(const Status& s);

}  // namespace fighteractions
