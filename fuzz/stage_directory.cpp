// The stage directory over arbitrary stage files. The input is cut at 0xFF bytes into files; the first
// byte of each piece names the file (story stages 0 to 3 with areas 0 to 3, or duel stages 0 to 3).
// Every stage must have one link in each direction, to a stage that exists or none, and one name and
// introduction per area and duel stage.
#include "game/tables/stage_directory.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <numeric>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::map<std::string, std::string> files;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  size_t start = 0;
  while (start < bytes.size()) {
    size_t end = bytes.find('\xFF', start);
    if (end == std::string_view::npos) end = bytes.size();
    if (end > start) {
      const uint8_t name = uint8_t(bytes[start]);
      const std::string path =
          name >= 0xF0 ? tables::DuelStageFileName(name % 4) : tables::StageFileName(name % 4, (name / 4) % 4);
      files[path] = std::string(bytes.substr(start + 1, end - start - 1));
    }
    start = end + 1;
  }
  const tables::StageDirectory dir = tables::FindStages([&](const std::string& path) -> std::optional<std::string> {
    auto it = files.find(path);
    if (it == files.end()) return std::nullopt;
    return it->second;
  });
  const int32_t stages = int32_t(dir.areaStageCounts.size());
  for (const auto& links : dir.areaLinks) {
    if (links.size() != size_t(stages)) std::abort();
    for (int32_t link : links)
      if (link < -1 || link >= stages) std::abort();
  }
  const int32_t areas = std::accumulate(dir.areaStageCounts.begin(), dir.areaStageCounts.end(), 0);
  if (dir.countryNames.size() != size_t(areas + dir.duelStageCount) ||
      dir.introductions.size() != dir.countryNames.size())
    std::abort();
  return 0;
}
