// The stages of the game, found at start by trying their files: how many story stages there are and
// how many areas each has, the travel-map neighbours of every stage, and the place name and
// introduction of every story area and every duel stage.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tables {

// The bytes of a file, or nothing when it cannot be opened.
using FileReader = std::function<std::optional<std::string>(const std::string& path)>;

struct StageDirectory {
  std::vector<int32_t> areaStageCounts;
  std::array<std::vector<int32_t>, 4> areaLinks{};  // up, down, left, right; -1 = no neighbour
  std::vector<std::string> countryNames;            // story areas stage by stage, then the duel stages
  std::vector<std::string> introductions;           // in the same order
  int32_t duelStageCount = 0;
};

std::string StageFileName(int32_t stage, int32_t area);
std::string DuelStageFileName(int32_t duelStage);

// The text of a name or introduction section: the piece after the first comma of every data line (up
// to the next comma; the whole line when it has none), joined without separator.
std::string JoinedSectionText(const std::vector<std::string>& lines, std::string_view startMarker,
                              std::string_view endMarker);

// Every stage has one link in each direction: a direction the stage's link line does not give, and a
// link to a stage that does not exist, is no neighbour (-1).
StageDirectory FindStages(const FileReader& read);

}  // namespace tables
