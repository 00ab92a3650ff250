// "Datas/colordata.txt": the clothes, skin, line and eye colours with which character pictures are
// recoloured. A row is red, green, blue (further values are kept and unused).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace tables {

constexpr const char* kColorPath = "Datas/colordata.txt";

struct ColorTables {
  std::vector<std::vector<uint8_t>> clothesColors;
  std::vector<std::vector<uint8_t>> skinColors;
  std::vector<std::vector<uint8_t>> lineColors;
  std::vector<std::vector<uint8_t>> eyeColors;
};

ColorTables ParseColorTables(const std::vector<std::string>& lines);

}  // namespace tables
