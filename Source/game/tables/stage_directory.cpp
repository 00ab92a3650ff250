#include "game/tables/stage_directory.h"

#include <cstdio>
#include <map>

#include "game/data/data_file.h"
#include "game/screen_stage.h"
#include "game/tables/routed_row.h"
#include "platform/problem_log.h"
#include "platform/text_file.h"

namespace tables {

namespace {

// The four links of a stage from its area-0 file: the line right after the link start marker.
void AddLinks(const std::vector<std::string>& lines, StageDirectory& dir) {
  const datafile::Section section = datafile::FindSection(lines, "#CONNECTSTART#", "#CONNECTEND#");
  std::vector<std::string_view> fields;
  if (size_t(section.First()) < lines.size()) fields = Fields(lines[size_t(section.First())]);
  for (size_t k = 0; k < dir.areaLinks.size(); ++k)
    dir.areaLinks[k].push_back(k < fields.size() ? datafile::ToLong(fields[k]) : -1);
}

void AddNameAndIntroduction(const std::string& bytes, const std::string& suffix, StageDirectory& dir) {
  const std::vector<std::string> lines = datafile::BinaryLines(bytes);
  dir.countryNames.push_back(JoinedSectionText(lines, "#COUNTRYNAMESTART#", "#COUNTRYNAMEEND#") + suffix);
  dir.introductions.push_back(JoinedSectionText(lines, "#INTRODUCESTART#", "#INTRODUCEEND#"));
}

}  // namespace

std::string StageFileName(int32_t stage, int32_t area) {
  char path[100];
  std::snprintf(path, sizeof path, "Stages/Stage%d-%d.txt", stage, area);
  return path;
}

std::string DuelStageFileName(int32_t duelStage) {
  char path[100];
  std::snprintf(path, sizeof path, "Stages/DuelStage%d.txt", duelStage);
  return path;
}

std::string JoinedSectionText(const std::vector<std::string>& lines, std::string_view startMarker,
                              std::string_view endMarker) {
  std::string text;
  for (std::string_view line : SectionLines(lines, startMarker, endMarker)) text += FieldAt(Fields(line), 0);
  return text;
}

StageDirectory FindStages(const FileReader& read) {
  StageDirectory dir;
  // Story stages: until the first stage without an area-0 file; areas: until the first missing one.
  for (int32_t s = 0;; ++s) {
    std::optional<std::string> first = read(StageFileName(s, 0));
    if (!first) break;
    AddLinks(datafile::TextLines(*first), dir);
    int32_t a = 1;
    while (read(StageFileName(s, a))) ++a;
    dir.areaStageCounts.push_back(a);
  }
  const int32_t stages = int32_t(dir.areaStageCounts.size());
  for (std::vector<int32_t>& links : dir.areaLinks)
    for (int32_t& link : links)
      if (link < 0 || link >= stages) link = -1;

  for (int32_t s = 0; s < stages; ++s)
    for (int32_t a = 0; a < dir.areaStageCounts[size_t(s)]; ++a)
      if (std::optional<std::string> bytes = read(StageFileName(s, a)))
        AddNameAndIntroduction(*bytes, std::to_string(a) + "0", dir);

  while (std::optional<std::string> bytes = read(DuelStageFileName(dir.duelStageCount))) {
    ++dir.duelStageCount;
    AddNameAndIntroduction(*bytes, "", dir);
  }
  return dir;
}

}  // namespace tables

void CScreenStage::LoadStageDirectory() {
  // Each file is read once, however often the search asks for it; one that is there but cannot be read
  // is named and counts as missing.
  std::map<std::string, std::optional<std::string>> read;
  tables::StageDirectory dir = tables::FindStages([&read](const std::string& path) {
    auto known = read.find(path);
    if (known != read.end()) return known->second;
    plat::ReadResult unread;
    std::optional<std::string> bytes = plat::ReadFileBytes(path, plat::kTableFileLimit, &unread);
    if (!bytes && !unread.Missing()) plat::ReportFileProblem(path, 0, unread.problem + "; the stage counts as missing");
    return read.emplace(path, std::move(bytes)).first->second;
  });
  areaStageCounts = std::move(dir.areaStageCounts);
  areaLinks = std::move(dir.areaLinks);
  countryNames = std::move(dir.countryNames);
  introductions = std::move(dir.introductions);
  duelStageCount = dir.duelStageCount;
}
