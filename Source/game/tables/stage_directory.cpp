/*
 * Builds the stage directory by probing stage files through a reader the caller supplies.
 * FindStages walks story stages until the first one without an area-0 file, counts each stage's
 * areas until the first gap, takes links from each area-0 file, then gathers names and
 * introductions and counts duel stages the same way. ListEnds turns the file at which each list
 * stopped into a report entry, judging from the Stages folder listing and the highest link whether
 * that stop is a real gap. CScreenStage::LoadStageDirectory runs both with a caching reader,
 * reports the ends that matter and moves the results into the screen.
 */
#include "game/tables/stage_directory.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>

#include "game/data/data_file.h"
#include "game/screen_stage.h"
#include "game/tables/routed_row.h"
#include "platform/problem_log.h"
#include "platform/text_file.h"

namespace tables {

namespace {

// The four links of a stage from its area-0 file.
void AddLinks(std::string_view bytes, StageDirectory& dir) {
  const LinkRead read = ReadLinks(bytes);
  // Every direction list gets one entry per stage, even when it is -1, so index s in each list
  // stays stage s.
  for (size_t k = 0; k < dir.areaLinks.size(); ++k) {
    dir.areaLinks[k].push_back(read.links[k]);
    // Links read from some other line are left out of highestLink, which would otherwise make
    // ListEnds expect a further story stage file.
    if (read.onOwnLine) dir.highestLink = std::max(dir.highestLink, read.links[k]);
  }
}

void AddNameAndIntroduction(const std::string& bytes, const std::string& suffix, StageDirectory& dir) {
  const std::vector<std::string> lines = datafile::BinaryLines(bytes);
  dir.countryNames.push_back(JoinedSectionText(lines, "#COUNTRYNAMESTART#", "#COUNTRYNAMEEND#") + suffix);
  dir.introductions.push_back(IntroductionOf(lines));
}

// The numbers a file of the Stages folder is named with: "Stage<s>-<a>..." or "DuelStage<d>...".
struct StageFileNumbers {
  bool duel = false;
  int32_t stage = 0;
  int32_t area = 0;
};

// Reads the decimal digits at `at` (at most nine); false when there is none.
bool ReadNumber(std::string_view name, size_t& at, int32_t& value) {
  const size_t from = at;
  value = 0;
  while (at < name.size() && at - from < 9 && name[at] >= '0' && name[at] <= '9')
    value = value * 10 + (name[at++] - '0');
  return at > from;
}

// Text after the numbers is ignored, so "Stage3-12s.txt" or a picture named "Stage3-12.bmp" gives
// stage 3, area 12, and "DuelStage4x" gives duel stage 4.
std::optional<StageFileNumbers> NumbersOf(std::string_view name) {
  StageFileNumbers numbers;
  size_t at = 0;
  if (name.starts_with("DuelStage")) {
    at = 9;
    numbers.duel = true;
    if (!ReadNumber(name, at, numbers.stage)) return std::nullopt;
    return numbers;
  }
  if (!name.starts_with("Stage")) return std::nullopt;
  at = 5;
  // "Stage3" with nothing after the stage number fails on the size check before the dash is read.
  if (!ReadNumber(name, at, numbers.stage) || at >= name.size() || name[at++] != '-' ||
      !ReadNumber(name, at, numbers.area))
    return std::nullopt;
  return numbers;
}

// "stage 2" or "stages 0 to 2": the numbers 0 to count - 1 of one list.
std::string Numbered(const char* one, const char* many, int32_t count) {
  // Callers pass only counts of 1 or more (an area count starts at 1, and empty story and duel
  // lists take their own wording); a count of 3 gives "only stages 0 to 2".
  if (count == 1) return std::string("only ") + one + " 0";
  return std::string("only ") + many + " 0 to " + std::to_string(count - 1);
}

}  // namespace

std::string StageFileName(int32_t stage, int32_t area) {
  char path[100];
  std::snprintf(path, sizeof path, "Stages/Stage%d-%d.txt", stage, area);
  return path;
}

std::string VariantStageFileName(int32_t stage, int32_t area) {
  char path[100];
  std::snprintf(path, sizeof path, "Stages/Stage%d-%ds.txt", stage, area);
  return path;
}

std::string DuelStageFileName(int32_t duelStage) {
  char path[100];
  std::snprintf(path, sizeof path, "Stages/DuelStage%d.txt", duelStage);
  return path;
}

std::string JoinedSectionText(const std::vector<std::string>& lines, std::string_view startMarker,
                              std::string_view endMarker, datafile::Section* found) {
  std::string text;
  for (std::string_view line : SectionLines(lines, startMarker, endMarker, found)) text += FieldAt(Fields(line), 0);
  return text;
}

std::string IntroductionOf(const std::vector<std::string>& lines, datafile::Section* found) {
  return JoinedSectionText(lines, "#INTRODUCESTART#", "#INTRODUCEEND#", found);
}

LinkRead ReadLinks(std::string_view bytes) {
  LinkRead read;
  datafile::TextCut cut;
  const std::vector<std::string> lines = datafile::TextLines(bytes, &cut);
  read.markers = stagefile::MarkerIndex(lines);
  read.endedEarly = cut.kind == datafile::TextCut::kLongLine;
  read.section = datafile::FindSection(lines, "#CONNECTSTART#", "#CONNECTEND#");
  // A position that is not among the lines (the cast makes a negative one huge) returns with all
  // four links at -1 and onOwnLine false.
  const size_t line = size_t(read.section.First());
  if (line >= lines.size()) return read;
  const std::vector<std::string_view> fields = Fields(lines[line]);
  // A line with fewer than four fields leaves the remaining directions at -1; fields past the
  // fourth are ignored.
  for (size_t k = 0; k < read.links.size() && k < fields.size(); ++k) read.links[k] = datafile::ToLong(fields[k]);
  read.onOwnLine = read.markers.OwnLine(stagefile::SectionNumber("CONNECT"), int64_t(line));
  return read;
}

StageDirectory FindStages(const FileReader& read) {
  StageDirectory dir;
  // Story stages: until the first stage without an area-0 file; areas: until the first missing one.
  for (int32_t s = 0;; ++s) {
    std::optional<std::string> first = read(StageFileName(s, 0));
    if (!first) break;
    AddLinks(*first, dir);
    int32_t a = 1;
    while (read(StageFileName(s, a))) ++a;
    dir.areaStageCounts.push_back(a);
  }
  const int32_t stages = int32_t(dir.areaStageCounts.size());
  // Links are checked only after every stage is known, because a link may point forward to a stage
  // not yet probed; with 4 stages, a link of 7 or -5 becomes -1. highestLink keeps the unchecked
  // value for ListEnds.
  for (std::vector<int32_t>& links : dir.areaLinks)
    for (int32_t& link : links)
      if (link < 0 || link >= stages) link = -1;

  // A second pass, so that names and introductions come stage by stage and area by area, in the
  // same order as the counts.
  for (int32_t s = 0; s < stages; ++s)
    for (int32_t a = 0; a < dir.areaStageCounts[size_t(s)]; ++a)
      if (std::optional<std::string> bytes = read(StageFileName(s, a)))
        AddNameAndIntroduction(*bytes, std::to_string(a) + "0", dir);

  // duelStageCount is both the count so far and the number of the next file to try, so duel stages
  // run from 0 up to the first missing one.
  while (std::optional<std::string> bytes = read(DuelStageFileName(dir.duelStageCount))) {
    ++dir.duelStageCount;
    AddNameAndIntroduction(*bytes, "", dir);
  }
  return dir;
}

std::vector<ListEnd> ListEnds(const StageDirectory& dir, const std::vector<std::string>& stageFolderNames) {
  std::vector<StageFileNumbers> present;
  for (const std::string& name : stageFolderNames)
    if (std::optional<StageFileNumbers> numbers = NumbersOf(name)) present.push_back(*numbers);
  const auto anyPresent = [&](auto&& behind) { return std::any_of(present.begin(), present.end(), behind); };

  // Entries come one per story stage, then the end of the story, then the end of the duel stages.
  std::vector<ListEnd> ends;
  const int32_t stages = int32_t(dir.areaStageCounts.size());
  for (int32_t s = 0; s < stages; ++s) {
    const int32_t areas = dir.areaStageCounts[size_t(s)];
    // With 2 areas and "Stage1-3.bmp" in the folder, the end file "Stages/Stage1-2.txt" is
    // expected, since a file numbered behind it shows the list goes on.
    ends.push_back({StageFileName(s, areas),
                    "stage " + std::to_string(s) + " has " + Numbered("area", "areas", areas) + ", and area " +
                        std::to_string(areas) + " and every later one are left out",
                    anyPresent([&](const StageFileNumbers& f) { return !f.duel && f.stage == s && f.area >= areas; })});
  }
  // With 3 stages and a link naming stage 4, "Stages/Stage3-0.txt" is expected; with no stages at
  // all, stage 0 is always expected.
  ends.push_back({StageFileName(stages, 0),
                  stages == 0 ? std::string("the story has no stage")
                              : "the story has " + Numbered("stage", "stages", stages) + ", and stage " +
                                    std::to_string(stages) + " and every later one are left out",
                  stages == 0 || dir.highestLink >= stages ||
                      anyPresent([&](const StageFileNumbers& f) { return !f.duel && f.stage >= stages; })});
  const int32_t duels = dir.duelStageCount;
  ends.push_back({DuelStageFileName(duels),
                  duels == 0 ? std::string("free battle has no duel stage")
                             : "free battle has " + Numbered("duel stage", "duel stages", duels) + ", and duel stage " +
                                   std::to_string(duels) + " and every later one are left out",
                  duels == 0 || anyPresent([&](const StageFileNumbers& f) { return f.duel && f.stage >= duels; })});
  return ends;
}

std::string StageFileLackedFor(const std::vector<int32_t>& areaStageCounts, int32_t stage, int32_t area) {
  if (stage < 0 || area < 0) return "";
  const int32_t stages = int32_t(areaStageCounts.size());
  // With counts {2, 1}: stage 3 gives "Stages/Stage2-0.txt", stage 0 area 5 gives
  // "Stages/Stage0-2.txt", and stage 1 area 0 gives an empty string.
  if (stage >= stages) return StageFileName(stages, 0);
  const int32_t areas = areaStageCounts[size_t(stage)];
  return area >= areas ? StageFileName(stage, areas) : "";
}

PlaceLack LackedPlace(const std::vector<int32_t>& areaStageCounts, const std::set<std::string>& emptyFiles,
                      int32_t stage, int32_t area) {
  const std::string place = "stage " + std::to_string(stage) + ", area " + std::to_string(area);
  if (std::string lacked = StageFileLackedFor(areaStageCounts, stage, area); !lacked.empty())
    return {lacked, "without it the game has no " + place};
  // Reached only when the directory holds the place, so the empty-file check names an existing
  // area file; negative numbers give an empty PlaceLack.
  if (stage < 0 || area < 0 || !emptyFiles.count(StageFileName(stage, area))) return {};
  return {StageFileName(stage, area), "as it stands it gives an empty stage, so the game has no " + place};
}

}  // namespace tables

namespace {

// The names of the files in the Stages folder; none when it cannot be listed.
std::vector<std::string> StageFolderNames() {
  std::vector<std::string> names;
  std::error_code error;
  // A listing error stops the loop, but the names gathered before it are kept.
  for (std::filesystem::directory_iterator it("Stages", error), end; !error && it != end; it.increment(error))
    names.push_back(it->path().filename().string());
  return names;
}

}  // namespace

std::map<std::string, std::string> CScreenStage::LoadStageDirectory() {
  // Each file is read once, however often the search asks for it.
  struct Read {
    std::optional<std::string> bytes;
    plat::ReadResult result;
  };
  // Each entry also keeps the ReadResult, so the loop below can tell a missing file from one that
  // exists but cannot be read. FindStages reads each area file twice, and the second read comes
  // from here.
  std::map<std::string, Read> read;
  tables::StageDirectory dir = tables::FindStages([&read](const std::string& path) {
    auto known = read.find(path);
    if (known == read.end()) {
      Read file;
      file.bytes = plat::ReadFileBytes(path, plat::kTableFileLimit, &file.result);
      known = read.emplace(path, std::move(file)).first;
    }
    return known->second.bytes;
  });
  // A file that ends a list is named when it is there but cannot be read, or when the data folder shows
  // that it is missing; the list stays as it is, as its numbering does not allow a gap. The other missing
  // ones go to the check of the stage files, which names those that an exit or a map change points at.
  std::map<std::string, std::string> unnamed;
  for (const tables::ListEnd& end : tables::ListEnds(dir, StageFolderNames())) {
    auto tried = read.find(end.path);
    // Only ends that the search tried and could not read are considered.
    if (tried == read.end() || tried->second.bytes) continue;
    const plat::ReadResult& result = tried->second.result;
    const std::string problem = result.problem + "; " + end.leftOut;
    // A file that exists but cannot be read is always reported; a missing one only when the folder
    // shows it belongs. The rest go back keyed by path, for the stage-file check.
    if (!result.Missing() || end.expected)
      plat::ReportFileProblem(end.path, 0, problem);
    else
      unnamed[end.path] = problem;
  }
  // highestLink is used only for ListEnds and is not kept.
  areaStageCounts = std::move(dir.areaStageCounts);
  areaLinks = std::move(dir.areaLinks);
  countryNames = std::move(dir.countryNames);
  introductions = std::move(dir.introductions);
  duelStageCount = dir.duelStageCount;
  return unnamed;
}
