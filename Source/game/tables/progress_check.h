// The check line of the progress file "Datas/TotalSave.txt", shared by its writer and its reader: three
// signed 32-bit numbers with wrap-around, printed back to back. A file written with other constants is
// refused, so these values must never change.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace progress {

// Each step has a multiplier and an addend of its own.
struct Step {
  uint32_t multiplier;
  uint32_t addend;
  uint32_t Apply(uint32_t value) const { return value * multiplier + addend; }
};

constexpr Step kFirstPerSwitch{7919u, 104729u};
constexpr Step kFirstByEnding1{3571u, 2713u};
constexpr Step kFirstPlusEnding2{6101u, 40039u};
constexpr Step kSecondPerSwitch{2203u, 77023u};
constexpr Step kSecondPlusEnding1{9967u, 1291u};
constexpr Step kSecondByEnding2{4657u, 6481u};
constexpr Step kThirdFromFirst{1103u, 12345u};

// What the check covers: the switch indices in list order and, when an ending was reached, the two
// ending values.
inline std::string CheckLine(const std::vector<int32_t>& switches, bool hasEnding, int32_t ending1, int32_t ending2) {
  uint32_t first = 0;
  uint32_t second = 0;
  for (int32_t index : switches) {
    first += kFirstPerSwitch.Apply(uint32_t(index));
    second += kSecondPerSwitch.Apply(uint32_t(index));
  }
  if (hasEnding) {
    first = first * kFirstByEnding1.Apply(uint32_t(ending1)) + kFirstPlusEnding2.Apply(uint32_t(ending2));
    second = (second + kSecondPlusEnding1.Apply(uint32_t(ending1))) * kSecondByEnding2.Apply(uint32_t(ending2));
  }
  const uint32_t third = second + kThirdFromFirst.Apply(first);
  return std::to_string(int32_t(first)) + std::to_string(int32_t(second)) + std::to_string(int32_t(third));
}

}  // namespace progress
