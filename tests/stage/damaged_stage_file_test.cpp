// A damaged stage of the built data folder (cut short, or a marker line spoilt) is named in one line: the
// first damaged section and the sections lost with it, and nothing of what follows from it.
#include <gtest/gtest.h>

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

// The sections every stage file writes after OUTSIDELEFT, up to MOVE.
const std::string kFromAniTypeToMove =
    "ANITYPE, AIROBJECTCOORDINATE, AIROBJECTHEIGHT, AIROBJECTSLOPE, AIROBJECTFLOOR, OBJECTDATA, AREACHANGE, "
    "STANDPOINT, COUNTRYNAME, FIELDTYPE, WEAPONTYPE, WEAPONPOINT, FOLLOWERAREA, DELETEAREA, BOSSPOINT, SHOP, WARP, "
    "DUELSTANDPOINT, TIME, MOVEGRAPHIC, MOVESOUND, MOVEOBJECT, MOVE";

TEST(DamagedStageFile, OneLineNamesTheFirstDamageAndWhatIsLost) {
  struct Case {
    const char* what;
    const char* file;
    std::string cutBefore;  // the file is cut a few bytes before this text (empty: not cut)
    std::string spoilt;     // this marker line loses its last byte
    std::string line;
    bool empty = false;     // the stage has no terrain
  };
  const std::vector<Case> cases = {
      {"cut within SLOPE", "Stage0-2.txt", "#SLOPEEND#", "",
       "the SLOPE section has no end marker; it and every later section (FLOOR, OUTSIDELEFT, " + kFromAniTypeToMove +
           ", INTRODUCE) are lost"},
      {"cut within HEIGHT", "Stage0-2.txt", "#HEIGHTEND#", "",
       "the HEIGHT section has no end marker; it and every later section (SLOPE, FLOOR, OUTSIDELEFT, " +
           kFromAniTypeToMove + ", INTRODUCE) are lost; the stage stays empty",
       true},
      {"a first area, which holds the travel-map links, cut within MOVE", "Stage0-0.txt", "#MOVEEND#", "",
       "the MOVE section has no end marker; it and every later section (CONNECT, INTRODUCE) are lost"},
      {"a duel stage cut within its last section", "DuelStage0.txt", "#INTRODUCEEND#", "",
       "the INTRODUCE section has no end marker; it is lost"},
      {"an end marker spoilt", "Stage0-1.txt", "", "#FLOOREND#", "the FLOOR section has no end marker; it is lost"},
      {"a start marker spoilt", "Stage0-1.txt", "", "#AREACHANGESTART#",
       "the AREACHANGE section has no start marker; it is lost"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string bytes = BuiltStageFile(c.file);
    ASSERT_FALSE(bytes.empty());
    if (!c.cutBefore.empty()) {
      const size_t at = bytes.find(c.cutBefore);
      ASSERT_NE(at, std::string::npos);
      bytes.resize(at - 5);  // within the section's last data line, which is then no line
    }
    if (!c.spoilt.empty()) {
      const size_t at = bytes.find(c.spoilt + "\r\n");
      ASSERT_NE(at, std::string::npos);
      bytes.erase(at + c.spoilt.size() - 1, 1);
    }
    const Stage stage(std::string("Stages/") + c.file, bytes);
    EXPECT_EQ(stage.loadWarnings, std::vector<std::string>{c.line});
    EXPECT_EQ(stage.loadFailed, c.empty ? 1 : 0);
  }
}

}  // namespace damaged_stage_file_test
