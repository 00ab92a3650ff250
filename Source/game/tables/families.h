// "Datas/familydata.txt": per family its name, its byte columns, the switches that free battle needs
// before it offers the family, and the names of its fighters by person number.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace tables {

constexpr const char* kFamilyPath = "Datas/familydata.txt";

struct FamilyTable {
  std::vector<std::string> familyNames;
  std::vector<std::vector<uint8_t>> familyBytes;
  std::vector<std::vector<int16_t>> familyRows;       // switch list of each family
  std::vector<std::vector<std::string>> familyTexts;  // fighter names of each family
};

FamilyTable ParseFamilies(const std::vector<std::string>& lines);

}  // namespace tables
