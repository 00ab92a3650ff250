// A damaged stage of the built data folder (cut short, or a marker line spoilt or out of place) is named
// in one line: the first damaged section and the sections lost with it, and nothing of what follows
// from it.
#include <gtest/gtest.h>

#include <functional>
#include <fstream>
#include <sstream>
#include <string>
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

// The sections every stage file writes after OUTSIDELEFT, up to MOVE.
const std::string kFromAniTypeToMove =
    "ANITYPE, AIROBJECTCOORDINATE, AIROBJECTHEIGHT, AIROBJECTSLOPE, AIROBJECTFLOOR, OBJECTDATA, AREACHANGE, "
    "STANDPOINT, COUNTRYNAME, FIELDTYPE, WEAPONTYPE, WEAPONPOINT, FOLLOWERAREA, DELETEAREA, BOSSPOINT, SHOP, WARP, "
    "DUELSTANDPOINT, TIME, MOVEGRAPHIC, MOVESOUND, MOVEOBJECT, MOVE";

TEST(DamagedStageFile, OneLineNamesTheFirstDamageAndWhatIsLost) {
  struct Case {
    const char* what;
    const char* file;
    std::function<void(std::string&)> change;
    std::string line;
    bool empty = false;  // the stage has no terrain
  };
  const std::vector<Case> cases = {
      {"cut within SLOPE", "Stage0-2.txt", CutBefore("#SLOPEEND#"),
       "SLOPE: no end marker; it and every later section (FLOOR, OUTSIDELEFT, " + kFromAniTypeToMove +
           ", INTRODUCE) are lost"},
      {"cut within HEIGHT", "Stage0-2.txt", CutBefore("#HEIGHTEND#"),
       "HEIGHT: no end marker; it and every later section (SLOPE, FLOOR, OUTSIDELEFT, " + kFromAniTypeToMove +
           ", INTRODUCE) are lost; the stage stays empty",
       true},
      {"a first area, which holds the travel-map links, cut within MOVE", "Stage0-0.txt", CutBefore("#MOVEEND#"),
       "MOVE: no end marker; it and every later section (CONNECT, INTRODUCE) are lost"},
      {"a duel stage cut within its last section", "DuelStage0.txt", CutBefore("#INTRODUCEEND#"),
       "INTRODUCE: no end marker; it is lost"},
      {"an end marker spoilt", "Stage0-1.txt", Spoilt("#FLOOREND#"), "FLOOR: no end marker; it is lost"},
      {"a start marker spoilt", "Stage0-1.txt", Spoilt("#AREACHANGESTART#"), "AREACHANGE: no start marker; it is lost"},
      {"an end marker written before the start marker", "Stage0-1.txt",
       [](std::string& bytes) {
         const size_t start = bytes.find("#WARPSTART#\r\n"), end = bytes.find("#WARPEND#\r\n");
         ASSERT_LT(start, end);
         bytes.replace(end, 9, "#WARPSTART#");
         bytes.replace(start, 11, "#WARPEND#");
       },
       "WARP: no end marker after its start marker; it is lost"},
      {"no terrain, and cut within MOVE", "Stage0-1.txt",
       [](std::string& bytes) {
         CutBefore("#MOVEEND#")(bytes);
         const size_t rows = bytes.find("#HEIGHTSTART#\r\n") + 15;
         bytes.erase(rows, bytes.find("#HEIGHTEND#") - rows);
       },
       "no terrain (HEIGHT holds no row with a value); the stage stays empty", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string bytes = BuiltStageFile(c.file);
    ASSERT_FALSE(bytes.empty());
    c.change(bytes);
    const Stage stage(std::string("Stages/") + c.file, bytes);
    EXPECT_EQ(stage.loadWarnings, std::vector<std::string>{c.line});
    EXPECT_EQ(stage.loadFailed, c.empty ? 1 : 0);
  }
}

// A first area holds every section a stage file can: cut short within any of them, it is named with
// the sections that follow it in the file as lost.
TEST(DamagedStageFile, EachSectionCutShortLosesTheSectionsAfterIt) {
  const std::string whole = BuiltStageFile("Stage0-0.txt");
  std::vector<std::string> sections;  // in file order
  std::istringstream in(whole);
  for (std::string line; std::getline(in, line);)
    if (line.ends_with("END#\r")) sections.push_back(line.substr(1, line.size() - 6));
  ASSERT_EQ(sections.size(), 29u);
  for (size_t k = 0; k < sections.size(); ++k) {
    SCOPED_TRACE(sections[k]);
    std::string later;
    for (size_t j = k + 1; j < sections.size(); ++j) later += (later.empty() ? "" : ", ") + sections[j];
    const std::string bytes = whole.substr(0, whole.find("#" + sections[k] + "END#"));
    const Stage stage("Stages/Stage0-0.txt", bytes);
    EXPECT_EQ(stage.loadWarnings, std::vector<std::string>{sections[k] + ": no end marker; " +
                                                           (later.empty() ? "it is lost"
                                                                          : "it and every later section (" + later +
                                                                                ") are lost") +
                                                           (k == 0 ? "; the stage stays empty" : "")});
  }
}

}  // namespace damaged_stage_file_test
