// A damaged stage of the built data folder (cut short, or a marker line spoilt, doubled or out of place) is
// named in one line: each section whose reads are not the lines the file lays out for it, with the facts
// of its markers and of the lines it read, and nothing of what follows from them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "game/tables/stage_directory.h"
#include "platform/problem_log.h"
#include "shell/effect_sound.h"
#include "shell/game_random.h"
#include "stage/stage.h"
#include "stage/stage_file_record.h"
#include "support/headless_run.h"
#include "support/temp_dir.h"

namespace damaged_stage_file_test {

std::string BuiltStageFile(const std::string& name) {
  std::ifstream in(testing_support::BuiltDataFolder() / "Stages" / name, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// The section names a line gives: before the colon of each of its clauses ("A: ...; B and C: ...").
std::set<std::string> Named(const std::string& line) {
  std::set<std::string> named;
  size_t at = 0;
  while (at < line.size()) {
    const size_t end = std::min(line.find("; ", at), line.size());
    const std::string clause = line.substr(at, end - at);
    std::string names = clause.substr(0, clause.find(": "));
    for (size_t k; (k = names.find(" and ")) != std::string::npos;) names.replace(k, 5, ", ");
    std::istringstream in(names);
    for (std::string name; std::getline(in, name, ',');) named.insert(name.substr(name.find_first_not_of(' ')));
    at = end + 2;
  }
  return named;
}

// The file cut a few bytes before `marker`: within the section's last data line, which is then no line.
std::function<void(std::string&)> CutBefore(const std::string& marker) {
  return [marker](std::string& bytes) {
    const size_t at = bytes.find(marker);
    ASSERT_NE(at, std::string::npos) << marker;
    bytes.resize(at - 5);
  };
}

// The marker line `marker` loses its last byte.
std::function<void(std::string&)> Spoilt(const std::string& marker) {
  return [marker](std::string& bytes) {
    const size_t at = bytes.find(marker + "\r\n");
    ASSERT_NE(at, std::string::npos) << marker;
    bytes.erase(at + marker.size() - 1, 1);
  };
}

// The sections from `first` to `last` (their marker lines included) taken out of the file.
std::function<void(std::string&)> WithoutSections(const std::string& first, const std::string& last) {
  return [first, last](std::string& bytes) {
    const size_t from = bytes.find("#" + first + "START#\r\n"), to = bytes.find("#" + last + "END#\r\n");
    ASSERT_LT(from, to);
    bytes.erase(from, to + last.size() + 7 - from);
  };
}

// The sections every stage file writes after OUTSIDELEFT, up to MOVE, in the order the reader reads them.
const std::string kFromAniTypeToMove =
    "ANITYPE, AIROBJECTCOORDINATE, AIROBJECTHEIGHT, AIROBJECTSLOPE, AIROBJECTFLOOR, OBJECTDATA, AREACHANGE, "
    "STANDPOINT, COUNTRYNAME, FIELDTYPE, WEAPONTYPE, WEAPONPOINT, FOLLOWERAREA, DELETEAREA, BOSSPOINT, SHOP, WARP, "
    "DUELSTANDPOINT, TIME, MOVEGRAPHIC, MOVESOUND, MOVEOBJECT, MOVE";

TEST(DamagedStageFile, OneLineSaysWhatTheSectionsThenHold) {
  struct Case {
    const char* what;
    const char* file;
    std::function<void(std::string&)> change;
    std::string line;
    // What the stage holds, beside the stage of the whole file.
    std::function<void(const Stage& damaged, const Stage& whole)> holds;
  };
  const std::vector<Case> cases = {
      {"cut within SLOPE", "Stage0-2.txt", CutBefore("#SLOPEEND#"),
       "SLOPE: no end marker, read nothing, lines 24 to 42 not read; FLOOR, OUTSIDELEFT, " + kFromAniTypeToMove +
           " and INTRODUCE: no markers before the file ends, read nothing",
       [](const Stage& damaged, const Stage& whole) {
         EXPECT_EQ(damaged.heightGrid, whole.heightGrid);
         EXPECT_TRUE(damaged.slopeGrid.empty() && damaged.floorGrid.empty());
         EXPECT_TRUE(damaged.changeStage.empty() && damaged.moveTimer.empty());
       }},
      {"cut within HEIGHT", "Stage0-2.txt", CutBefore("#HEIGHTEND#"),
       "HEIGHT: no end marker, read nothing, lines 2 to 20 not read; the stage stays empty",
       [](const Stage& damaged, const Stage&) {
         EXPECT_EQ(damaged.loadFailed, 1);
         EXPECT_TRUE(damaged.heightGrid.empty() && damaged.changeStage.empty());
       }},
      {"a first area, which holds the travel-map links, cut within MOVE", "Stage0-0.txt", CutBefore("#MOVEEND#"),
       "MOVE: no end marker, read nothing, lines 155 to 157 not read; CONNECT and INTRODUCE: no markers before the "
       "file ends, read nothing",
       [](const Stage& damaged, const Stage& whole) {
         EXPECT_TRUE(damaged.moveTimer.empty());
         EXPECT_EQ(damaged.moveObjectKind, whole.moveObjectKind);
       }},
      {"a duel stage cut within its last section", "DuelStage0.txt", CutBefore("#INTRODUCEEND#"),
       "INTRODUCE: no end marker, read nothing, the file ends at its start marker",
       [](const Stage& damaged, const Stage& whole) { EXPECT_EQ(damaged.moveTimer, whole.moveTimer); }},
      {"an end marker spoilt", "Stage0-1.txt", Spoilt("#FLOOREND#"),
       "FLOOR: no end marker, read nothing, lines 46 to 66 not read",
       [](const Stage& damaged, const Stage& whole) {
         EXPECT_TRUE(damaged.floorGrid.empty());
         EXPECT_EQ(damaged.slopeGrid, whole.slopeGrid);
         EXPECT_EQ(damaged.changeStage, whole.changeStage);
       }},
      {"an end marker spoilt in a file that never held the air objects", "Stage0-1.txt",
       [](std::string& bytes) {
         WithoutSections("AIROBJECTCOORDINATE", "AIROBJECTFLOOR")(bytes);
         Spoilt("#SLOPEEND#")(bytes);
       },
       "SLOPE: no end marker, read nothing, lines 24 to 44 not read",
       [](const Stage& damaged, const Stage& whole) {
         EXPECT_TRUE(damaged.slopeGrid.empty() && damaged.airColumns.empty());
         EXPECT_EQ(damaged.floorGrid, whole.floorGrid);
         EXPECT_EQ(damaged.objectData1, whole.objectData1);
         EXPECT_EQ(damaged.changeStage, whole.changeStage);
         EXPECT_EQ(damaged.timeLimits, whole.timeLimits);
       }},
      {"a start marker spoilt, its exits read from the terrain rows and from its own", "Stage0-1.txt",
       Spoilt("#AREACHANGESTART#"),
       "AREACHANGE: no start marker, read lines 2 to 99, across the markers of 10 sections (HEIGHT to OBJECTDATA)",
       [](const Stage& damaged, const Stage& whole) {
         EXPECT_GT(damaged.changeStage.size(), whole.changeStage.size() + 60);
         // Only the lines after the section before it, up to its end marker, are taken as exits the file lays
         // out: the spoilt line (an exit to stage 0, area 0) and its rows.
         const long own = long(whole.changeStage.size()) + 1;
         EXPECT_EQ(std::count(damaged.changeOnOwnLine.begin(), damaged.changeOnOwnLine.end(), 1), own);
         EXPECT_EQ(std::count(damaged.changeOnOwnLine.end() - own, damaged.changeOnOwnLine.end(), 1), own);
         EXPECT_EQ(damaged.standPointCol, whole.standPointCol);
       }},
      {"the first start marker spoilt: the spoilt line is not read", "Stage0-1.txt",
       Spoilt("#HEIGHTSTART#"), "HEIGHT: no start marker, read lines 2 to 21, line 1 not read",
       [](const Stage& damaged, const Stage& whole) {
         EXPECT_EQ(damaged.heightGrid, whole.heightGrid);
         EXPECT_TRUE(damaged.changeOnOwnLine == whole.changeOnOwnLine);
       }},
      {"the first start marker with a blank after it: the terrain still reads its own rows", "Stage0-1.txt",
       [](std::string& bytes) { bytes.replace(bytes.find("#HEIGHTSTART#\r\n"), 15, "#HEIGHTSTART# \r\n"); }, "",
       [](const Stage& damaged, const Stage& whole) { EXPECT_EQ(damaged.heightGrid, whole.heightGrid); }},
      {"an air object's block without its end marker", "Stage0-1.txt", Spoilt("#AIROBJECTHEIGHTEND#"),
       "AIROBJECTHEIGHT: one start marker and no end marker for one air object, block 0 read nothing, lines 77 to "
       "81 not read",
       [](const Stage& damaged, const Stage& whole) {
         ASSERT_EQ(damaged.airHeightGrids.size(), 1u);
         EXPECT_TRUE(damaged.airHeightGrids[0].empty());
         EXPECT_EQ(damaged.airSlopeGrids, whole.airSlopeGrids);
       }},
      {"a second air object whose height block has no end marker", "Stage0-1.txt",
       [](std::string& bytes) {
         const auto after = [&bytes](const std::string& marker, const std::string& added) {
           const size_t at = bytes.find(marker);
           ASSERT_NE(at, std::string::npos) << marker;
           bytes.insert(at + marker.size(), added);
         };
         after("#AIROBJECTCOORDINATESTART#\r\n", ",11,8,0,\r\n");
         after("#AIROBJECTHEIGHTEND#\r\n", "#AIROBJECTHEIGHTSTART#\r\n,6,\r\n");
         for (const std::string kind : {"SLOPE", "FLOOR"})
           after("#AIROBJECT" + kind + "END#\r\n",
                 "#AIROBJECT" + kind + "START#\r\n,0,\r\n#AIROBJECT" + kind + "END#\r\n");
       },
       "AIROBJECTHEIGHT: two start markers and one end marker for two air objects, block 1 read nothing, line 84 "
       "not read",
       [](const Stage& damaged, const Stage& whole) {
         ASSERT_EQ(damaged.airHeightGrids.size(), 2u);
         EXPECT_EQ(damaged.airHeightGrids[0], whole.airHeightGrids[0]);
         EXPECT_TRUE(damaged.airHeightGrids[1].empty());
         EXPECT_EQ(damaged.airSlopeGrids[1], Stage::Grid{{0}});
       }},
      {"an empty section's end marker written before its start marker: it holds what it did", "Stage0-1.txt",
       [](std::string& bytes) {
         const size_t start = bytes.find("#WARPSTART#\r\n"), end = bytes.find("#WARPEND#\r\n");
         ASSERT_LT(start, end);
         bytes.replace(end, 9, "#WARPSTART#");
         bytes.replace(start, 11, "#WARPEND#");
       },
       "",
       [](const Stage& damaged, const Stage& whole) { EXPECT_EQ(damaged.timeLimits, whole.timeLimits); }},
      {"no terrain, and cut within MOVE", "Stage0-1.txt",
       [](std::string& bytes) {
         CutBefore("#MOVEEND#")(bytes);
         const size_t rows = bytes.find("#HEIGHTSTART#\r\n") + 15;
         bytes.erase(rows, bytes.find("#HEIGHTEND#") - rows);
       },
       "no terrain (HEIGHT holds no row with a value); the stage stays empty",
       [](const Stage& damaged, const Stage&) { EXPECT_EQ(damaged.loadFailed, 1); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string bytes = BuiltStageFile(c.file);
    ASSERT_FALSE(bytes.empty());
    const Stage whole(std::string("Stages/") + c.file, bytes);
    ASSERT_TRUE(whole.loadWarnings.empty());
    c.change(bytes);
    const Stage stage(std::string("Stages/") + c.file, bytes);
    EXPECT_EQ(stage.loadWarnings, c.line.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.line});
    c.holds(stage, whole);
  }
}

// A first area holds every section a stage file can: cut short before the end marker of any of them, the
// line names it (but a section read from the one line after its start marker, which is still there) and
// every section that follows it in the file, and none before it.
TEST(DamagedStageFile, EachSectionCutShortNamesTheSectionsAfterIt) {
  const std::string whole = BuiltStageFile("Stage0-0.txt");
  std::vector<std::string> sections;  // in file order
  std::istringstream in(whole);
  for (std::string line; std::getline(in, line);)
    if (line.ends_with("END#\r")) sections.push_back(line.substr(1, line.size() - 6));
  ASSERT_EQ(sections.size(), 29u);
  for (size_t k = 1; k < sections.size(); ++k) {
    SCOPED_TRACE(sections[k]);
    const std::string bytes = whole.substr(0, whole.find("#" + sections[k] + "END#"));
    const Stage stage("Stages/Stage0-0.txt", bytes);
    ASSERT_EQ(stage.loadWarnings.size(), 1u);
    std::set<std::string> expected(sections.begin() + long(k), sections.end());
    if (std::set<std::string>{"OUTSIDELEFT", "FIELDTYPE", "DUELSTANDPOINT", "CONNECT"}.count(sections[k]))
      expected.erase(sections[k]);
    EXPECT_EQ(Named(stage.loadWarnings[0]), expected) << stage.loadWarnings[0];
  }
}

// Every bundled stage file, each marker line changed once (removed; doubled in place; added after the
// last section; moved into the section before it or the section after it): the one line names exactly the
// sections whose content, as the game then holds it, differs from what the whole file gives, and no other
// file is named (no other stage file, no sound).
namespace marker_sweep {

using Lines = std::vector<std::string>;

// The file's bytes, each line ended by CR LF or, for the lines in `ends`, as it says.
std::string Joined(const Lines& lines, const std::map<size_t, std::string>& ends = {}) {
  std::string bytes;
  for (size_t i = 0; i < lines.size(); ++i) {
    const auto end = ends.find(i);
    bytes += lines[i] + (end == ends.end() ? "\r\n" : end->second);
  }
  return bytes;
}

bool IsMarker(const std::string& line) {
  return line.size() > 2 && line.front() == '#' && line.back() == '#' &&
         (line.ends_with("START#") || line.ends_with("END#"));
}

// The file with the one line of each one-value section made unlike what a misread gives (0 or -1), and a
// row given to each empty section of rows, so that a section read from another line, or one that lost its
// lines, shows in what the game holds.
Lines Distinct(Lines lines) {
  const std::map<std::string, std::string> values = {
      {"#ANITYPESTART#", ",7,"}, {"#FIELDTYPESTART#", ",3,5,1,1,"}, {"#CONNECTSTART#", ",3,2,1,4,"}};
  // A timed command on timer 0 and scenery object 0, and a sound that the data folder holds.
  const std::map<std::string, std::string> rows = {{"MOVE", ",0,0,0,0,1,0,0,0,0,0,0,"},
                                                   {"MOVESOUND", ",Sounds/stage_creak.wav,"}};
  for (size_t i = 0; i + 1 < lines.size(); ++i) {
    if (const auto value = values.find(lines[i]); value != values.end()) lines[i + 1] = value->second;
    const std::string& start = lines[i];
    if (!start.ends_with("START#") || lines[i + 1] != start.substr(0, start.size() - 6) + "END#") continue;
    const std::string name = start.substr(1, start.size() - 7);
    if (stagefile::ShapeOf(stagefile::SectionNumber(name)) != stagefile::SectionShape::kLines) continue;
    const auto row = rows.find(name);
    lines.insert(lines.begin() + long(i) + 1, row != rows.end() ? row->second : ",1,2,3,4,5,6,7,8,9,a,b,c,");
  }
  return lines;
}

struct Change {
  std::string what;
  std::string bytes;
};

std::vector<Change> SingleChanges(const Lines& whole) {
  std::vector<Change> changes;
  for (size_t i = 0; i < whole.size(); ++i) {
    if (!IsMarker(whole[i])) continue;
    const std::string& marker = whole[i];
    Lines without = whole;
    without.erase(without.begin() + long(i));
    changes.push_back({marker + " removed", Joined(without)});
    Lines doubled = whole;
    doubled.insert(doubled.begin() + long(i), marker);
    changes.push_back({marker + " doubled", Joined(doubled)});
    Lines added = whole;
    added.push_back(marker);
    changes.push_back({marker + " added after the last section", Joined(added)});
    // Into the section before: just before the nearest end marker above it.
    for (size_t j = i; j-- > 0;)
      if (IsMarker(whole[j]) && whole[j].ends_with("END#")) {
        Lines moved = without;
        moved.insert(moved.begin() + long(j), marker);
        changes.push_back({marker + " moved into the section before", Joined(moved)});
        break;
      }
    // Into the section after: just after the nearest start marker below it.
    for (size_t j = i + 1; j < whole.size(); ++j)
      if (IsMarker(whole[j]) && whole[j].ends_with("START#")) {
        Lines moved = without;
        moved.insert(moved.begin() + long(j), marker);  // j - 1 in `without`, so after it
        changes.push_back({marker + " moved into the section after", Joined(moved)});
        break;
      }
  }
  return changes;
}

// The line ends an editor may leave on a line: its CR removed, its CR doubled, its LF removed.
const std::vector<std::pair<std::string, std::string>> kLineEnds = {
    {"ended by LF alone", "\n"}, {"ended by CR CR LF", "\r\r\n"}, {"ended by CR alone", "\r"}};

// Every marker line with each of those line ends, and every two adjacent marker lines changed together:
// both removed, or each given one of those line ends (most often an end marker joined to the next
// section's start marker).
std::vector<Change> LineEndAndPairChanges(const Lines& whole) {
  std::vector<Change> changes;
  for (size_t i = 0; i < whole.size(); ++i) {
    if (!IsMarker(whole[i])) continue;
    for (const auto& [what, end] : kLineEnds) changes.push_back({whole[i] + " " + what, Joined(whole, {{i, end}})});
    if (i + 1 >= whole.size() || !IsMarker(whole[i + 1])) continue;
    const std::string pair = whole[i] + " and " + whole[i + 1];
    Lines without = whole;
    without.erase(without.begin() + long(i), without.begin() + long(i) + 2);
    changes.push_back({pair + " removed", Joined(without)});
    for (const auto& [firstWhat, firstEnd] : kLineEnds)
      for (const auto& [secondWhat, secondEnd] : kLineEnds)
        changes.push_back({pair + " " + firstWhat + " and " + secondWhat,
                           Joined(whole, {{i, firstEnd}, {i + 1, secondEnd}})});
  }
  return changes;
}

template <class T>
std::string Text(const std::vector<T>& values) {
  std::string text;
  for (const T& v : values) text += std::to_string(v) + ",";
  return text + ";";
}
std::string Text(const Stage::Grid& grid) {
  std::string text;
  for (const auto& row : grid) text += Text(row);
  return text + "|";
}
std::string Text(const std::vector<Stage::Grid>& grids) {
  std::string text;
  for (const auto& grid : grids) text += Text(grid);
  return text + "/";
}
// The cells a placed box was read with, undoing the column offset and the map depth it was placed with.
std::string Cells(const Stage& s, const std::vector<double>& x, const std::vector<double>& y,
                  const std::vector<double>& z) {
  std::string text;
  for (size_t k = 0; k < x.size(); ++k)
    text += std::to_string(x[k] / 16 + s.outsideLeft) + "," + std::to_string(s.mapRows - 1 - (406 - y[k]) / 4) +
            "," + std::to_string(z[k]) + ";";
  return text;
}

// What the game holds of each section of a stage read from `bytes`, by section name.
std::map<std::string, std::string> Held(const Stage& s, const std::string& bytes, const std::string& name) {
  std::map<std::string, std::string> held = {
      {"HEIGHT", Text(s.heightGrid)},
      {"SLOPE", Text(s.slopeGrid)},
      {"FLOOR", Text(s.floorGrid)},
      {"OUTSIDELEFT", std::to_string(s.outsideLeft)},
      {"ANITYPE", std::to_string(s.aniType)},
      {"AIROBJECTCOORDINATE", Text(s.airColumns) + Text(s.airRows) + Text(s.airBases)},
      {"AIROBJECTHEIGHT", Text(s.airHeightGrids)},
      {"AIROBJECTSLOPE", Text(s.airSlopeGrids)},
      {"AIROBJECTFLOOR", Text(s.airFloorGrids)},
      {"OBJECTDATA", Text(s.objectData1) + Text(s.objectData2) + Text(s.objectData3) + Text(s.objectData4) +
                         Text(s.objectData5) + Cells(s, s.objectX, s.objectY, s.objectZ) + Text(s.objectWidth) +
                         Text(s.objectDepth) + Text(s.objectHeight)},
      {"AREACHANGE", Text(s.changeCol1) + Text(s.changeRow1) + Text(s.changeZ1) + Text(s.changeCol2) +
                         Text(s.changeRow2) + Text(s.changeZ2) + Text(s.changeStage) + Text(s.changeArea) +
                         Text(s.changeStandRow) + Text(s.changeKind)},
      {"STANDPOINT", Text(s.standPointCol) + Text(s.standPointRow) + Text(s.standPointZ)},
      {"COUNTRYNAME", s.countryName},
      {"FIELDTYPE", std::to_string(s.fieldType) + "," + std::to_string(s.fieldType2) + "," +
                        std::to_string(s.bossMusicOn) + "," + std::to_string(s.townspeopleOn)},
      {"WEAPONTYPE", Text(s.weaponTypes)},
      {"WEAPONPOINT", Text(s.weaponPointCol) + Text(s.weaponPointRow) + Text(s.weaponPointZ)},
      {"FOLLOWERAREA", Text(s.followerCol1) + Text(s.followerRow1) + Text(s.followerZ) + Text(s.followerCol2) +
                           Text(s.followerRow2)},
      {"DELETEAREA", Text(s.deleteCol1) + Text(s.deleteRow1) + Text(s.deleteZ1) + Text(s.deleteCol2) +
                         Text(s.deleteRow2) + Text(s.deleteZ2)},
      {"BOSSPOINT", Text(s.bossPointCol) + Text(s.bossPointRow) + Text(s.bossPointZ)},
      {"SHOP", Text(s.shopCol1) + Text(s.shopRow1) + Text(s.shopZ1) + Text(s.shopCol2) + Text(s.shopRow2) +
                   Text(s.shopZ2) + Text(s.shopFacility) + Text(s.shopGoods) + Text(s.shopKind) +
                   Text(s.shopPointCol) + Text(s.shopPointRow) + Text(s.shopPointZ)},
      {"WARP", Text(s.warpCol1) + Text(s.warpRow1) + Text(s.warpZ1) + Text(s.warpCol2) + Text(s.warpRow2) +
                   Text(s.warpZ2) + Text(s.warpKind) + Text(s.warpDestCol) + Text(s.warpDestRow) +
                   Text(s.warpDestZ)},
      {"DUELSTANDPOINT", Text(s.duelPointCol) + Text(s.duelPointRow) + Text(s.duelPointZ)},
      {"TIME", Text(s.timeLimits) + Text(s.timeStarts) + Text(s.timeRepeats)},
      {"MOVEGRAPHIC", Text(s.moveGraphicLeft) + Text(s.moveGraphicTop) + Text(s.moveGraphicWidth) +
                          Text(s.moveGraphicHeight) + Text(s.moveGraphicX) + Text(s.moveGraphicY) +
                          Text(s.moveGraphicZ)},
      {"MOVEOBJECT", Text(s.moveObjectKind) + Text(s.moveObjectPicture) +
                         Cells(s, s.moveObjectX, s.moveObjectY, s.moveObjectZ) + Text(s.moveObjectWidth) +
                         Text(s.moveObjectDepth) + Text(s.moveObjectHeight) + Text(s.moveObjectDestinations)},
      {"MOVE", Text(s.moveTimer) + Text(s.moveFrame) + Text(s.moveTarget) + Text(s.moveKind) + Text(s.moveParam1) +
                   Text(s.moveParam2) + Text(s.moveParam3) + Text(s.moveParam4) + Text(s.moveParam5) +
                   Text(s.moveParam6) + Text(s.moveParam7)},
  };
  std::string sounds;
  for (const EffectSound* sound : s.sounds) sounds += (sound ? sound->path : std::string("-")) + ";";
  held["MOVESOUND"] = sounds;
  // The start's stage directory: the introduction of every story area and duel stage (read here as a duel
  // stage's), the travel-map links of a story stage's first area.
  if (!name.ends_with("s.txt"))
    held["INTRODUCE"] = tables::FindStages([&](const std::string& path) -> std::optional<std::string> {
                          if (path == tables::DuelStageFileName(0)) return bytes;
                          return std::nullopt;
                        }).introductions.at(0);
  if (name.ends_with("-0.txt")) {
    std::string links;
    for (const int32_t link : tables::ReadLinks(bytes).links) links += std::to_string(link) + ",";
    held["CONNECT"] = links;
  }
  return held;
}

// The bundled stage files, by name.
std::vector<std::string> BundledStageFiles() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(testing_support::BuiltDataFolder() / "Stages"))
    if (entry.path().extension() == ".txt") names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// Reads every change `changes` makes of each file and checks its one line: it names exactly the sections
// whose content, as the game holds it, differs from what the whole file gives, and no other file is named.
// Gives the number of changes read.
size_t CheckEachChange(const std::vector<std::string>& names, const std::function<std::vector<Change>(const Lines&)>& changes) {
  // Sounds load from the data folder; every report is kept to see which files it names.
  testing_support::InFolder in(testing_support::BuiltDataFolder());
  std::vector<std::string> reports;
  const plat::ReportKeeper previous = plat::KeepThisThreadsReports(
      [&](std::string_view path, size_t, std::string_view problem) { reports.push_back(std::string(path) + ": " + std::string(problem)); });
  size_t count = 0;
  for (const std::string& name : names) {
    const std::string path = "Stages/" + name;
    const Lines whole = Distinct(stagefile::SplitLines(BuiltStageFile(name)));
    SeedRandom(7);
    plat::ForgetReports();
    const std::string wholeBytes = Joined(whole);
    const Stage intact(path, wholeBytes);
    EXPECT_TRUE(intact.loadWarnings.empty()) << name << ": " << ::testing::PrintToString(intact.loadWarnings);
    const std::map<std::string, std::string> intactHeld = Held(intact, wholeBytes, name);
    for (const Change& change : changes(whole)) {
      SCOPED_TRACE(name + ", " + change.what);
      ++count;
      reports.clear();
      plat::ForgetReports();
      SeedRandom(7);
      const Stage damaged(path, change.bytes);
      for (const std::string& report : reports) EXPECT_EQ(report.substr(0, path.size() + 2), path + ": ") << report;
      EXPECT_LE(reports.size(), 1u);
      if (damaged.loadFailed) {
        EXPECT_EQ(damaged.loadWarnings.size(), 1u);
        if (damaged.loadWarnings.size() != 1u) continue;
        EXPECT_TRUE(damaged.loadWarnings[0].starts_with("HEIGHT: ")) << damaged.loadWarnings[0];
        EXPECT_TRUE(damaged.loadWarnings[0].ends_with(Stage::kStaysEmpty)) << damaged.loadWarnings[0];
        continue;
      }
      const std::map<std::string, std::string> held = Held(damaged, change.bytes, name);
      std::set<std::string> differing;
      for (const auto& [section, value] : held)
        if (intactHeld.at(section) != value) differing.insert(section);
      EXPECT_LE(damaged.loadWarnings.size(), 1u);
      const std::string line = damaged.loadWarnings.empty() ? "" : damaged.loadWarnings[0];
      EXPECT_EQ(Named(line), differing) << line;
    }
  }
  plat::KeepThisThreadsReports(previous);
  return count;
}

TEST(DamagedStageFile, EachSingleMarkerChangeNamesTheSectionsItChanges) {
  const std::vector<std::string> names = BundledStageFiles();
  ASSERT_GE(names.size(), 10u);
  EXPECT_GT(CheckEachChange(names, SingleChanges), 2000u);
}

// The address sanitizer's build reads each change many times slower.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define DAMAGED_STAGE_FILE_TEST_SANITIZED 1
#endif
#endif

// The same for line ends that an editor changes, and for two adjacent marker lines changed together.
TEST(DamagedStageFile, EachLineEndChangeAndMarkerPairNamesTheSectionsItChanges) {
  std::vector<std::string> names = BundledStageFiles();
  ASSERT_GE(names.size(), 10u);
#ifdef DAMAGED_STAGE_FILE_TEST_SANITIZED
  // The sanitizer build reads one file only: a first area, which holds every section a stage file can (an air
  // object and the travel-map links among them). The other files hold the same sections, or fewer, with other
  // rows, and take the same paths through the reading and the wording.
  names = {"Stage0-0.txt"};
#endif
  EXPECT_GT(CheckEachChange(names, LineEndAndPairChanges), names.size() * 300);
}

}  // namespace marker_sweep

}  // namespace damaged_stage_file_test
