// Stand-in for the move-name table until the text tables are in place. Remove with its .cpp then.
#pragma once
#include <cstdint>
#include <string>

class TextTable {
 public:
  std::string SpecialMoveName(int32_t id) const;
};
