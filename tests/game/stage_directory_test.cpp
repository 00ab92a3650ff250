// Finding the stages at start: area counts, travel-map links, place names and introductions.
#include "game/tables/stage_directory.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using tables::FindStages;
using tables::StageDirectory;
using Files = std::map<std::string, std::string>;

// Uses the map as the file system: a path not in the map reads as a missing file (nullopt), and an
// entry with empty text is a file that exists but holds nothing.
StageDirectory Find(const Files& files) {
  return FindStages([&](const std::string& path) -> std::optional<std::string> {
    auto it = files.find(path);
    if (it == files.end()) return std::nullopt;
    return it->second;
  });
}

// The markers and the line end in CR LF; the names test shows that a section written with LF alone
// reads as empty.
std::string Connect(const std::string& line) { return "#CONNECTSTART#\r\n" + line + "\r\n#CONNECTEND#\r\n"; }

TEST(StageDirectory, AreasEndAtTheFirstGapAndStagesAtTheFirstMissingAreaZero) {
  auto dir = Find({{"Stages/Stage0-0.txt", ""},
                   {"Stages/Stage0-1.txt", ""},
                   {"Stages/Stage0-3.txt", ""},
                   {"Stages/Stage2-0.txt", ""}});
  // Stage 0 has areas 0 and 1 and then area 2 is missing, so area 3 is never counted; stage 1
  // lacks area 0, so stage 2 is never reached.
  EXPECT_EQ(dir.areaStageCounts, (std::vector<int32_t>{2}));
  // A story area with no name section is named by its area number followed by its stage number, so
  // area 1 of stage 0 gives "10".
  EXPECT_EQ(dir.countryNames, (std::vector<std::string>{"00", "10"}));
  EXPECT_EQ(dir.introductions, (std::vector<std::string>{"", ""}));

  auto none = Find({{"Stages/Stage1-0.txt", ""}, {"Stages/DuelStage0.txt", ""}});
  EXPECT_TRUE(none.areaStageCounts.empty());
  // A duel stage also gets a name entry but with no numbers added, so an empty duel file gives an
  // empty name.
  EXPECT_EQ(none.countryNames, (std::vector<std::string>{""}));
  EXPECT_EQ(none.duelStageCount, 1);
}

TEST(StageDirectory, LinksOneEntryPerStageAndOnlyToStagesThatExist) {
  Files files;
  for (int s = 0; s < 4; ++s) files["Stages/Stage" + std::to_string(s) + "-0.txt"] = "";
  files["Stages/Stage0-0.txt"] = Connect(", 1, -1, 3, -1,");
  files["Stages/Stage1-0.txt"] = Connect(", 2, 3, 0, 1, 2, 3,");  // six fields: four count
  files["Stages/Stage2-0.txt"] = Connect(", 3, 0,");              // too few: the rest is no link
  files["Stages/Stage3-0.txt"] = "#CONNECTSTART#";                // no line after the marker
  auto dir = Find(files);
  // areaLinks holds one list per link position with one entry per stage, so areaLinks[k][s] is
  // field k of stage s's link line. Row 0 reads 1, 2 and 3 from stages 0 to 2, and -1 for stage 3,
  // which has no link line.
  EXPECT_EQ(dir.areaLinks[0], (std::vector<int32_t>{1, 2, 3, -1}));
  EXPECT_EQ(dir.areaLinks[1], (std::vector<int32_t>{-1, 3, 0, -1}));
  EXPECT_EQ(dir.areaLinks[2], (std::vector<int32_t>{3, 0, 0, -1}));  // the empty piece after ", 3, 0," is 0
  // Stage 1's fourth field is 1; stage 2 has only three pieces and stage 3 has none, so both read
  // -1.
  EXPECT_EQ(dir.areaLinks[3], (std::vector<int32_t>{-1, 1, -1, -1}));

  // Links to stages beyond the last one, or below -1, are no link.
  auto two = Find({{"Stages/Stage0-0.txt", Connect(", 1, 2, 9, -7,")}, {"Stages/Stage1-0.txt", "no marker\r\n, 0, 0"}});
  EXPECT_EQ(two.areaLinks[0], (std::vector<int32_t>{1, 0}));  // stage 1's links come from its second line
  EXPECT_EQ(two.areaLinks[1], (std::vector<int32_t>{-1, 0}));
  // Stage 1's line ", 0, 0" has only two fields, so its third and fourth links are -1, as for any
  // short line.
  EXPECT_EQ(two.areaLinks[2], (std::vector<int32_t>{-1, -1}));
  EXPECT_EQ(two.areaLinks[3], (std::vector<int32_t>{-1, -1}));
}

TEST(StageDirectory, NamesAndIntroductionsStoryAreasThenDuelStages) {
  const std::string names =
      "#COUNTRYNAMESTART#\r\nlabel, Ab,\r\n,cd, ignored\r\n#COUNTRYNAMEEND#\r\n"
      "#INTRODUCESTART#\r\nWhole line\r\n, and more\r\n#INTRODUCEEND#\r\n";
  auto dir = Find({{"Stages/Stage0-0.txt", ""},
                   {"Stages/Stage0-1.txt", ""},
                   {"Stages/Stage0-2.txt", names},
                   {"Stages/DuelStage0.txt", names},
                   {"Stages/DuelStage1.txt", "#COUNTRYNAMESTART#\n, LF only,\n#COUNTRYNAMEEND#\n"},
                   {"Stages/DuelStage3.txt", names}});
  EXPECT_EQ(dir.areaStageCounts, (std::vector<int32_t>{3}));
  EXPECT_EQ(dir.duelStageCount, 2);
  // A name joins the second comma field of each name line (" Ab" then "cd"), and a story area adds
  // its numbers ("20"). Duel stage 1's LF-only section gives an empty name, and duel stage 3 is
  // left out because duel stage 2 is missing.
  EXPECT_EQ(dir.countryNames, (std::vector<std::string>{"00", "10", " Abcd20", " Abcd", ""}));
  // Introductions join whole lines, commas included, and add no numbers.
  EXPECT_EQ(dir.introductions, (std::vector<std::string>{"", "", "Whole line and more", "Whole line and more", ""}));
}

TEST(StageDirectory, AreaTwelveEndsInOneTwoZero) {
  Files files;
  for (int a = 0; a <= 12; ++a) files["Stages/Stage0-" + std::to_string(a) + ".txt"] = "";
  auto dir = Find(files);
  ASSERT_EQ(dir.countryNames.size(), 13u);
  // Area numbers are written in full, so area 12 of stage 0 gives "12" then "0".
  EXPECT_EQ(dir.countryNames[12], "120");
}

// The ends of the lists that the data folder shows to be gaps: a file numbered at or behind the end (a
// picture of the missing area, a later stage), a link to a stage behind the story's end, or a list that
// would be empty.
TEST(StageDirectory, ListEndsAreGapsWhereTheFolderShowsFilesBehindThem) {
  // Its one link, field four, is 0, a stage that exists, so the links show no gap.
  const Files twoAreas = {{"Stages/Stage0-0.txt", Connect(", -1, -1, -1, 0,")},
                          {"Stages/Stage0-1.txt", ""},
                          {"Stages/DuelStage0.txt", ""}};
  struct Case {
    const char* what;
    Files files;
    std::vector<std::string> folder;
    std::vector<std::string> expected;  // the ends named, in the order given
  };
  // A folder name marks an end as expected when it belongs to a file at or past that end.
  // Stage0-1.bmp belongs to an area that was found, so the first case names none.
  const std::vector<Case> cases = {
      {"only what was found", twoAreas, {"Stage0-0.txt", "Stage0-1.txt", "Stage0-1.bmp", "DuelStage0.txt"}, {}},
      {"the picture of the next area", twoAreas, {"Stage0-2.bmp"}, {"Stages/Stage0-2.txt"}},
      {"an area behind a gap", twoAreas, {"Stage0-3.txt"}, {"Stages/Stage0-2.txt"}},
      {"the other look of the next area", twoAreas, {"Stage0-2s.txt"}, {"Stages/Stage0-2.txt"}},
      {"a later stage", twoAreas, {"Stage3-0_Object.bmp"}, {"Stages/Stage1-0.txt"}},
      {"a link to stage 1", {{"Stages/Stage0-0.txt", Connect(", -1, 1, -1, -1,")}, {"Stages/DuelStage0.txt", ""}}, {},
       {"Stages/Stage1-0.txt"}},
      {"a duel stage behind a gap", twoAreas, {"DuelStage2.txt"}, {"Stages/DuelStage1.txt"}},
      {"names that are no stage file's", twoAreas, {"Stage.txt", "Stage1.txt", "Stagex-1.txt", "DuelStage.bmp"}, {}},
      {"nothing at all", {}, {}, {"Stages/Stage0-0.txt", "Stages/DuelStage0.txt"}},
  };
  // Only the paths of ends marked expected are compared, in the order ListEnds returns them.
  for (const Case& c : cases) {
    std::vector<std::string> named;
    for (const tables::ListEnd& end : tables::ListEnds(Find(c.files), c.folder))
      if (end.expected) named.push_back(end.path);
    EXPECT_EQ(named, c.expected) << c.what;
  }

  // What each end leaves out, for its report.
  std::vector<std::string> leftOut;
  // With an empty folder every end is still returned with its leftOut text: the areas of stage 0,
  // the story's stages and the duel stages, in that order.
  for (const tables::ListEnd& end : tables::ListEnds(Find(twoAreas), {})) leftOut.push_back(end.leftOut);
  EXPECT_EQ(leftOut, (std::vector<std::string>{
                         "stage 0 has only areas 0 to 1, and area 2 and every later one are left out",
                         "the story has only stage 0, and stage 1 and every later one are left out",
                         "free battle has only duel stage 0, and duel stage 1 and every later one are left out"}));
  // With no files, the first end is the story's own, and its text says that there is no stage.
  EXPECT_EQ(tables::ListEnds(Find({}), {})[0].leftOut, "the story has no stage");
}

TEST(StageDirectory, TheFileAPlaceLacksIsWhereItsListEnds) {
  // Stage 0 has areas 0 to 2 and stage 1 has areas 0 and 1.
  const std::vector<int32_t> counts = {3, 2};
  struct Case {
    int32_t stage, area;
    const char* file;
  };
  // A place past its stage's last area names the first missing area, so (0, 7) gives Stage0-3.txt.
  // A stage past the last one names area 0 of the first missing stage, so (5, 1) gives
  // Stage2-0.txt. Places that exist and negative numbers give an empty string.
  for (const Case& c : {Case{0, 2, ""}, Case{1, 1, ""}, Case{0, 3, "Stages/Stage0-3.txt"},
                        Case{0, 7, "Stages/Stage0-3.txt"}, Case{1, 2, "Stages/Stage1-2.txt"},
                        Case{2, 0, "Stages/Stage2-0.txt"}, Case{5, 1, "Stages/Stage2-0.txt"}, Case{-1, 0, ""},
                        Case{0, -1, ""}})
    EXPECT_EQ(tables::StageFileLackedFor(counts, c.stage, c.area), c.file) << c.stage << " " << c.area;
}

}  // namespace
