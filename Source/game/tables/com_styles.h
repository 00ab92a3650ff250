// "Datas/comstyledata.txt": the computer styles, a name and 58 weights each, written in hexadecimal.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace tables {

constexpr const char* kComStylePath = "Datas/comstyledata.txt";
constexpr size_t kComStyleEntries = 58;

struct ComStyleTable {
  std::vector<std::string> comStyleNames;
  std::vector<std::vector<int16_t>> comStyleRows;
};

ComStyleTable ParseComStyles(const std::vector<std::string>& lines);

}  // namespace tables
