// Reading a stage file into a Stage: the file's lines, then its 27 sections in their fixed order.
#include <algorithm>
#include <cstdio>
#include <optional>

#include "game/data/data_file.h"
#include "game/tables/stage_directory.h"
#include "platform/encoding.h"
#include "platform/problem_log.h"
#include "platform/text_file.h"
#include "platform/window.h"
#include "shell/effect_sound.h"
#include "shell/startup_objects.h"
#include "stage/stage.h"
#include "stage/stage_cells.h"
#include "stage/stage_file_text.h"

using stagefile::Hex16;
using stagefile::ParseInt32;
using stagefile::SectionRead;
using stagefile::ValueReader;

namespace {

// The air-object blocks of one kind may repeat an earlier block for every later object; past this many
// rows and cells per kind, further blocks are not stored.
constexpr int64_t kMaxAirCellsPerKind = int64_t(1) << 22;

std::string Format(const char* format, int32_t a, int32_t b) {
  char text[100];
  std::snprintf(text, sizeof text, format, a, b);
  return text;
}

}  // namespace

Stage::Stage(int32_t stageNumber_, int32_t areaNumber, bool duel, bool variant_) {
  stageNumber = stageNumber_;
  variant = variant_ ? 1 : 0;
  ReadFile(duel       ? tables::DuelStageFileName(stageNumber_)
           : variant_ ? tables::VariantStageFileName(stageNumber_, areaNumber)
                      : tables::StageFileName(stageNumber_, areaNumber));
}

Stage::~Stage() {
  std::vector<EffectSound*>& list = g_voiceLists[3];
  for (auto it = sounds.rbegin(); it != sounds.rend(); ++it) {
    list.erase(std::remove(list.begin(), list.end(), *it), list.end());
    delete *it;
  }
  list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
}

Stage::Stage(const std::string& name, std::string_view bytes, std::string_view emptyEnding) {
  ReadContent(name, bytes, emptyEnding);
}

void Stage::ReadFile(const std::string& path) {
  plat::ReadResult unread;
  const std::optional<std::string> bytes = plat::ReadFileBytes(path, plat::kTableFileLimit, &unread);
  if (!bytes) {
    // The message names neither the file nor the cause; the report below gives both.
    win::MessageBox(nullptr, enc::Cp932(Format("手前　%d", 7552, 0)).c_str(),
                    enc::Cp932(Format("枠　%d", 163, 0)).c_str(), win::MB_OK);
    loadFailed = 1;
    Warn(unread.problem + kStaysEmpty);
    plat::ReportFileProblemOnce(path, loadWarnings.back());
    return;
  }
  ReadContent(path, *bytes, kStaysEmpty);
}

void Stage::ReadContent(const std::string& path, std::string_view bytes, std::string_view emptyEnding) {
  fileLines = stagefile::SplitLines(bytes);
  markerIndex = stagefile::MarkerIndex(fileLines);
  readRecord.Clear();
  ReadSections();
  // The start's stage directory reads the travel-map links of a story stage's first area (in text mode,
  // its lines split otherwise) and the introduction of every story area and duel stage (from these lines):
  // what its own reading did is recorded beside the reader's.
  stagefile::FileReading links;
  if (!loadFailed && path.ends_with("-0.txt")) {
    tables::LinkRead read = tables::ReadLinks(bytes);
    links.markers = std::move(read.markers);
    links.record.Add(stagefile::SectionNumber("CONNECT"), {read.section.start, read.section.end});
    if (read.endedEarly)
      links.ended = "its reading ends at line " + std::to_string(int64_t(links.markers.LineCount()) + 1) +
                    ", longer than " + std::to_string(datafile::kLineBuffer - 1) + " bytes";
  }
  if (!loadFailed && !path.ends_with("s.txt")) {
    datafile::Section introduction;
    tables::IntroductionOf(fileLines, &introduction);
    readRecord.Add(stagefile::SectionNumber("INTRODUCE"), {introduction.start, introduction.end});
  }
  const stagefile::FileReading read{std::move(markerIndex), std::move(readRecord), ""};
  const stagefile::FileDamage damage = stagefile::DescribeDamage({&read, &links});
  readRecord.Clear();
  markerIndex = {};
  fileLines.clear();
  // A damaged file gets one line: what the reader corrects in the sections read past the damage follows
  // from it. A stage without terrain is named for that, unless the damage is what took its terrain.
  const bool heightDamaged = !damage.sections.empty() && damage.sections.front() == "HEIGHT";
  if (loadFailed && !heightDamaged)
    loadWarnings = {"no terrain (HEIGHT holds no row with a value)" + std::string(emptyEnding)};
  else if (loadFailed)
    loadWarnings = {damage.line + std::string(emptyEnding)};
  else if (!damage.line.empty())
    loadWarnings = {damage.line};
  // The files are read at start, and again whenever a stage is played: each problem is named once a run.
  for (const std::string& warning : loadWarnings) plat::ReportFileProblemOnce(path, warning);
}

void Stage::Warn(std::string text) { loadWarnings.push_back(std::move(text)); }

void Stage::Search(const char* name, bool reset) {
  if (reset) {
    sectionStart = 0;
    sectionEnd = 1;
  }
  // The last line that is the marker; a marker that no line is leaves its line as it was.
  const size_t section = stagefile::SectionNumber(name);
  markerIndex.Last(section, true, sectionStart);
  markerIndex.Last(section, false, sectionEnd);
  readRecord.Add(section, {sectionStart, sectionEnd});
}

int32_t Stage::DataLineCount() const {
  int64_t count = int64_t(sectionEnd) - sectionStart - 1;
  return count > 0 ? int32_t(count) : 0;
}

const std::string& Stage::DataLine(int32_t k) const {
  return stagefile::LineAt(fileLines, int64_t(sectionStart) + 1 + k);
}

void Stage::ReadGrid(Grid& grid) {
  int32_t count = DataLineCount();
  grid.assign(size_t(count), {});
  for (int32_t k = 0; k < count; ++k) grid[size_t(k)] = stagefile::ReadRow(DataLine(k));
}

void Stage::ReadSections() {
  // 1-3: the terrain grids. The map's size comes from HEIGHT alone.
  Search("HEIGHT", false);
  ReadGrid(heightGrid);
  mapRows = int32_t(heightGrid.size());
  mapColumns = heightGrid.empty() ? 0 : int32_t(heightGrid[0].size());
  if (mapRows == 0 || mapColumns == 0) {
    // Without a map there is nothing to stand on: the stage stays empty.
    heightGrid.clear();
    mapRows = mapColumns = 0;
    loadFailed = 1;
    return;
  }
  Search("SLOPE", false);
  ReadGrid(slopeGrid);
  Search("FLOOR", false);
  ReadGrid(floorGrid);
  sectionStart = 0;
  sectionEnd = 1;
  for (const Grid* grid : {&heightGrid, &slopeGrid, &floorGrid}) {
    bool whole = int32_t(grid->size()) >= mapRows;
    for (int32_t r = 0; whole && r < mapRows; ++r) whole = int32_t((*grid)[size_t(r)].size()) >= mapColumns;
    if (!whole) {
      Warn(std::string(grid == &heightGrid  ? "HEIGHT"
                       : grid == &slopeGrid ? "SLOPE"
                                            : "FLOOR") +
           ": fewer cells than the map; the missing cells read as 0");
    }
  }

  // 4, 5: the column offset and the background animation.
  Search("OUTSIDELEFT", true);
  if (int64_t(sectionStart) + 1 >= int64_t(fileLines.size())) Warn("OUTSIDELEFT: no line to read");
  {
    ValueReader reader(stagefile::LineAt(fileLines, int64_t(sectionStart) + 1));
    outsideLeft = Hex16(reader);
  }
  aniType = -1;
  Search("ANITYPE", true);
  if (DataLineCount() > 0) {
    ValueReader reader(DataLine(0));
    aniType = Hex16(reader);
  }

  ReadAirObjects();  // 6-9
  ReadObjectData();  // 10
  ReadTables();      // 11-22
  ReadGimmicks();    // 23-27
}

void Stage::ReadAirObjects() {
  Search("AIROBJECTCOORDINATE", true);
  int32_t count = DataLineCount();
  for (int32_t k = 0; k < count; ++k) {
    ValueReader reader(DataLine(k));
    airColumns.push_back(Hex16(reader));
    airRows.push_back(Hex16(reader));
    airBases.push_back(Hex16(reader));
  }
  if (count == 0) {
    for (const char* kind : {"AIROBJECTHEIGHT", "AIROBJECTSLOPE", "AIROBJECTFLOOR"})
      readRecord.AddUnread(stagefile::SectionNumber(kind));
    return;
  }
  airHeightGrids.assign(size_t(count), {});
  airSlopeGrids.assign(size_t(count), {});
  airFloorGrids.assign(size_t(count), {});
  ReadAirBlocks("AIROBJECTHEIGHT", airHeightGrids);
  ReadAirBlocks("AIROBJECTSLOPE", airSlopeGrids);
  ReadAirBlocks("AIROBJECTFLOOR", airFloorGrids);
  for (size_t i = 0; i < airColumns.size(); ++i) {
    const Grid& height = airHeightGrids[i];
    size_t width = height.empty() ? 0 : height[0].size();
    bool even = true;
    for (const Grid* grid : {&airHeightGrids[i], &airSlopeGrids[i], &airFloorGrids[i]}) {
      if (grid->size() != height.size()) even = false;
      for (const auto& row : *grid) even = even && row.size() == width;
    }
    if (!even) Warn("air object " + std::to_string(i) + ": its grids differ in shape; missing cells read as 0");
  }
}

void Stage::ReadAirBlocks(const char* name, std::vector<Grid>& grids) {
  // Each block is the first start marker and the first end marker at or after the line past the last
  // block's end; the marker index finds each in one step, so that the blocks of a file are found in time
  // that grows with its size, whatever markers are missing.
  const size_t section = stagefile::SectionNumber(name);
  blockSearchLine = 0;
  sectionStart = 0;
  sectionEnd = 1;
  int64_t stored = 0;
  bool capped = false;
  SectionRead counted{-1, -1};  // the lines whose cost is `cost`: an object without its own block repeats them
  int64_t cost = 0;
  for (Grid& grid : grids) {
    markerIndex.FirstFrom(section, true, blockSearchLine, sectionStart);
    markerIndex.FirstFrom(section, false, blockSearchLine, sectionEnd);
    readRecord.Add(section, {sectionStart, sectionEnd});
    blockSearchLine = stagecell::Clamp32(int64_t(sectionEnd) + 1);
    const int32_t count = DataLineCount();
    if (counted != SectionRead{sectionStart, sectionEnd}) {
      counted = {sectionStart, sectionEnd};
      cost = count;
      for (int32_t k = 0; k < count; ++k) cost += int64_t(DataLine(k).size());
    }
    if (stored + cost > kMaxAirCellsPerKind) {
      capped = true;
      continue;
    }
    stored += cost;
    ReadGrid(grid);
  }
  if (capped) Warn(std::string(name) + ": too many cells in all; later blocks left empty");
}

void Stage::ReadObjectData() {
  Search("OBJECTDATA", true);
  int32_t count = DataLineCount();
  std::string beyond;
  int32_t beyondLine = -1;
  for (int32_t k = 0; k < count; ++k) {
    ValueReader reader(DataLine(k));
    objectData1.push_back(Hex16(reader));
    objectData2.push_back(Hex16(reader));
    objectData3.push_back(Hex16(reader));
    objectData4.push_back(Hex16(reader));
    objectData5.push_back(Hex16(reader));
    const stagefile::PlacedBox box = stagefile::ReadPlacedBox(reader, outsideLeft, mapRows, beyond);
    if (!beyond.empty() && beyondLine < 0) beyondLine = k;
    objectX.push_back(box.x);
    objectY.push_back(box.y);
    objectZ.push_back(box.z);
    objectWidth.push_back(box.width);
    objectDepth.push_back(box.depth);
    objectHeight.push_back(box.height);
  }
  WarnBeyond("OBJECTDATA", beyondLine, beyond);
}

void Stage::WarnBeyond(const char* section, int32_t line, const std::string& value) {
  if (line < 0) return;
  std::string text = section;
  text += " line " + std::to_string(line);
  text += ": " + plat::Quoted(value);
  text += " lies beyond what the game can hold (places up to " + std::to_string(stagefile::kFarthestCell);
  text += " cells out, sizes and offsets up to " + std::to_string(stagefile::kLargestPixels);
  text += " pixels); the nearest value within is used, here and in any later line";
  Warn(std::move(text));
}
