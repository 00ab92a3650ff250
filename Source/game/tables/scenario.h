// "Datas/scenario.txt": the story's rules. Regular rows (conditions, kind, parameter, switches, second
// switches), then the extra rows, which carry an ending level in front.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace tables {

constexpr const char* kScenarioPath = "Datas/scenario.txt";
// The kind of a row whose line has no kind field: no walker acts on it.
constexpr int16_t kNoKind = -1;

struct ScenarioTable {
  std::vector<std::vector<int16_t>> processRows;     // conditions
  std::vector<int16_t> processList;                  // kind
  std::vector<int16_t> processParams;                // parameter
  std::vector<std::vector<int16_t>> processSetRows;  // switches
  std::vector<std::vector<int16_t>> processAltRows;  // second switches
  std::vector<uint8_t> extraProcessBytes;            // ending level of each extra row
};

ScenarioTable ParseScenario(const std::vector<std::string>& lines);

}  // namespace tables
