// "Datas/storycharadata.txt": the story characters (name, numeric columns, start moves, abilities and
// hard-setting abilities) and the townspeople (name and numeric columns).
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tables {

constexpr const char* kStoryCharaPath = "Datas/storycharadata.txt";

struct StoryCharaTable {
  std::vector<std::string> charaNames;
  std::vector<std::vector<int16_t>> charaRows;
  // [0] start moves, [1] abilities, [2] abilities added on the hard settings; one row per character.
  std::array<std::vector<std::vector<uint8_t>>, 3> charaBytes{};
  std::vector<std::string> neutralCharaNames;
  std::vector<std::vector<int16_t>> neutralCharaRows;
};

StoryCharaTable ParseStoryCharas(const std::vector<std::string>& lines);

}  // namespace tables
