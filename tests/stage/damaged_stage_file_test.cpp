// A damaged stage of the built data folder (cut short, or a marker line spoilt or out of place) is named
// in one line: the first damaged section and what the game then holds of the sections the damage
// touches (those that come out empty, those read from lines that are not their own), and nothing of
// what follows from it.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "stage/stage.h"
#include "support/headless_run.h"

namespace damaged_stage_file_test {

std::string BuiltStageFile(const std::string& name) {
  std::ifstream in(testing_support::BuiltDataFolder() / "Stages" / name, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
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

// The sections every stage file writes after FLOOR, up to MOVE, but the three that read one line each.
const std::string kEmptyFromAniTypeToMove =
    "ANITYPE, AIROBJECTCOORDINATE, AIROBJECTHEIGHT, AIROBJECTSLOPE, AIROBJECTFLOOR, OBJECTDATA, AREACHANGE, "
    "STANDPOINT, COUNTRYNAME, WEAPONTYPE, WEAPONPOINT, FOLLOWERAREA, DELETEAREA, BOSSPOINT, SHOP, WARP, TIME, "
    "MOVEGRAPHIC, MOVESOUND, MOVEOBJECT, MOVE";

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
       "SLOPE: no end marker; it, FLOOR, " + kEmptyFromAniTypeToMove +
           " and INTRODUCE come out empty, and OUTSIDELEFT, FIELDTYPE and DUELSTANDPOINT are read from lines that "
           "are not their own",
       [](const Stage& damaged, const Stage& whole) {
         EXPECT_EQ(damaged.heightGrid, whole.heightGrid);
         EXPECT_TRUE(damaged.slopeGrid.empty() && damaged.floorGrid.empty());
         EXPECT_TRUE(damaged.changeStage.empty() && damaged.moveTimer.empty());
       }},
      {"cut within HEIGHT", "Stage0-2.txt", CutBefore("#HEIGHTEND#"), "HEIGHT: no end marker; the stage stays empty",
       [](const Stage& damaged, const Stage&) {
         EXPECT_EQ(damaged.loadFailed, 1);
         EXPECT_TRUE(damaged.heightGrid.empty() && damaged.changeStage.empty());
       }},
      {"a first area, which holds the travel-map links, cut within MOVE", "Stage0-0.txt", CutBefore("#MOVEEND#"),
       "MOVE: no end marker; it and INTRODUCE come out empty, and CONNECT is read from lines that are not its own",
       [](const Stage& damaged, const Stage& whole) {
         EXPECT_TRUE(damaged.moveTimer.empty());
         EXPECT_EQ(damaged.moveObjectKind, whole.moveObjectKind);
       }},
      {"a duel stage cut within its last section", "DuelStage0.txt", CutBefore("#INTRODUCEEND#"),
       "INTRODUCE: no end marker; it comes out empty",
       [](const Stage& damaged, const Stage& whole) { EXPECT_EQ(damaged.moveTimer, whole.moveTimer); }},
      {"an end marker spoilt", "Stage0-1.txt", Spoilt("#FLOOREND#"), "FLOOR: no end marker; it comes out empty",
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
       "SLOPE: no end marker; it comes out empty",
       [](const Stage& damaged, const Stage& whole) {
         EXPECT_TRUE(damaged.slopeGrid.empty() && damaged.airColumns.empty());
         EXPECT_EQ(damaged.floorGrid, whole.floorGrid);
         EXPECT_EQ(damaged.objectData1, whole.objectData1);
         EXPECT_EQ(damaged.changeStage, whole.changeStage);
         EXPECT_EQ(damaged.timeLimits, whole.timeLimits);
       }},
      {"a start marker spoilt, its exits read from the terrain rows", "Stage0-1.txt",
       Spoilt("#AREACHANGESTART#"), "AREACHANGE: no start marker; it is read from lines that are not its own",
       [](const Stage& damaged, const Stage& whole) {
         EXPECT_GT(damaged.changeStage.size(), whole.changeStage.size() + 60);
         EXPECT_EQ(damaged.foreignSections, std::vector<std::string_view>{"AREACHANGE"});
         EXPECT_EQ(damaged.standPointCol, whole.standPointCol);
       }},
      {"the first start marker spoilt: the rows after it are still its own", "Stage0-1.txt", Spoilt("#HEIGHTSTART#"),
       "HEIGHT: no start marker; nothing is lost",
       [](const Stage& damaged, const Stage& whole) {
         EXPECT_EQ(damaged.heightGrid, whole.heightGrid);
         EXPECT_TRUE(damaged.foreignSections.empty());
       }},
      {"an air object's block without its end marker", "Stage0-1.txt", Spoilt("#AIROBJECTHEIGHTEND#"),
       "AIROBJECTHEIGHT: no end marker; it comes out empty",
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
       "AIROBJECTHEIGHT: no end marker after its start marker; part of it comes out empty",
       [](const Stage& damaged, const Stage& whole) {
         ASSERT_EQ(damaged.airHeightGrids.size(), 2u);
         EXPECT_EQ(damaged.airHeightGrids[0], whole.airHeightGrids[0]);
         EXPECT_TRUE(damaged.airHeightGrids[1].empty());
         EXPECT_EQ(damaged.airSlopeGrids[1], Stage::Grid{{0}});
       }},
      {"an end marker written before the start marker", "Stage0-1.txt",
       [](std::string& bytes) {
         const size_t start = bytes.find("#WARPSTART#\r\n"), end = bytes.find("#WARPEND#\r\n");
         ASSERT_LT(start, end);
         bytes.replace(end, 9, "#WARPSTART#");
         bytes.replace(start, 11, "#WARPEND#");
       },
       "WARP: no end marker after its start marker; it comes out empty",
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
    EXPECT_EQ(stage.loadWarnings, std::vector<std::string>{c.line});
    c.holds(stage, whole);
  }
}

// A first area holds every section a stage file can: cut short within any of them, the line names every
// section that follows it in the file, and none before it.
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
    const std::string& line = stage.loadWarnings[0];
    const std::string cause = sections[k] + ": no end marker; ";
    ASSERT_EQ(line.substr(0, cause.size()), cause);
    // The section names the rest of the line gives.
    std::set<std::string> named;
    std::string word;
    for (const char c : line.substr(cause.size()) + " ") {
      if (c >= 'A' && c <= 'Z') {
        word += c;
      } else if (!word.empty()) {
        named.insert(word);
        word.clear();
      }
    }
    EXPECT_EQ(named, std::set<std::string>(sections.begin() + long(k) + 1, sections.end()));
  }
}

}  // namespace damaged_stage_file_test
