// The stage file's frame: which file a stage reads, how bytes become lines, values, rows and numbers,
// how sections are found, and what a stage holds when its file is missing, unreadable or broken.
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <optional>
#include <sstream>

#include "platform/headless/headless_backend.h"
#include "platform/problem_log.h"
#include "shell/effect_sound.h"
#include "shell/startup_objects.h"
#include "stage/stage_file_text.h"
#include "stage_fixture.h"

using testing_support::TempDir;

namespace stage_file_test {

using namespace stagetest;

const std::string kHeight = Lines({"#HEIGHTSTART#", ",0,0,", "#HEIGHTEND#"});

plat::HeadlessBackend& FreshBackend() {
  plat::UseBackend(std::make_unique<plat::HeadlessBackend>());
  return static_cast<plat::HeadlessBackend&>(plat::Current());
}

TEST(StageFile, NameComesFromDuelVariantStageAndArea) {
  struct Case {
    bool duel, variant;
    std::string file;
  } cases[] = {{true, true, "Stages/DuelStage3.txt"},
               {true, false, "Stages/DuelStage3.txt"},
               {false, true, "Stages/Stage3-7s.txt"},
               {false, false, "Stages/Stage3-7.txt"}};
  for (const Case& c : cases) {
    TempDir dir;
    dir.Write(c.file, kHeight + Lines({"#OUTSIDELEFTSTART#", ",5,", "#OUTSIDELEFTEND#"}));
    InFolder in(dir.path());
    Stage stage(3, 7, c.duel, c.variant);
    EXPECT_EQ(stage.outsideLeft, 5) << c.file;
    EXPECT_EQ(stage.loadFailed, 0) << c.file;
    EXPECT_EQ(stage.stageNumber, 3);
    EXPECT_EQ(stage.variant, c.variant ? 1 : 0);
  }
}

TEST(StageFile, LinesEndOnlyAtCrLf) {
  struct Case {
    std::string bytes;
    std::vector<std::string> lines;
  } cases[] = {
      {std::string("AB\rC\r\n"), {"AB\rC"}},
      {"x\r\ny", {"x"}},  // the text after the last CR LF is no line
      {"only", {}},
      {"a\nb\r\n\r\n", {"a\nb", ""}},
      {std::string("a\0b\r\n", 5), {"ab"}},
      {std::string("a\r\0\nb\r\n", 7), {"a\r\nb"}},  // the LF follows a zero byte, not the CR
  };
  for (const Case& c : cases) EXPECT_EQ(stagefile::SplitLines(c.bytes), c.lines) << c.bytes;
}

TEST(StageFile, RowsHoldTheValuesFollowedByAComma) {
  struct Case {
    std::string line;
    std::vector<int16_t> row;
  } cases[] = {
      {",1,2,3", {1, 2}}, {",1,2,3,", {1, 2, 3}},  {"x,a,ff,", {10, 255}}, {"0,1b,", {27}}, {"", {}}, {"5", {}},
      {",5", {}},         {",0,0,1f,", {0, 0, 31}}};
  for (const Case& c : cases) EXPECT_EQ(stagefile::ReadRow(c.line), c.row) << c.line;

  // Reads past the last comma give the text before the first comma, then start again.
  stagefile::ValueReader reader("L,1,2");
  std::vector<std::string> values;
  for (int k = 0; k < 5; ++k) values.emplace_back(reader.Next());
  EXPECT_EQ(values, (std::vector<std::string>{"1", "2", "L", "1", "2"}));
}

TEST(StageFile, NumbersConvertLikeA32BitStrtol) {
  struct Case {
    std::string text;
    int base;
    int32_t value;
    int16_t stored16;
  } cases[] = {
      {"ffff", 16, 65535, -1},
      {"10000", 16, 65536, 0},
      {"80000000", 16, INT32_MAX, -1},
      {"-80000001", 16, INT32_MIN, 0},
      {" +0x1A", 16, 26, 26},
      {"0x", 16, 0, 0},
      {"zz", 16, 0, 0},
      {"1f,", 16, 31, 31},
      {"\t7", 16, 7, 7},
      {"-1", 16, -1, -1},
      {"12ab", 10, 12, 12},
      {"0a", 10, 0, 0},
      {"ffff", 10, 0, 0},
      {"99999999999", 10, INT32_MAX, -1},
      {"-65537", 10, -65537, -1},
  };
  for (const Case& c : cases) {
    int32_t v = stagefile::ParseInt32(c.text, c.base);
    EXPECT_EQ(v, c.value) << c.text;
    EXPECT_EQ(int16_t(v), c.stored16) << c.text;
  }
}

TEST(StageFile, SectionsGiveTheMapSizeAndSingleValues) {
  auto stage = LoadBytes(Lines({"#HEIGHTSTART#",
                                ",1,2,3,4,",
                                ",0,0,0,0,0,",
                                ",0,0,0,0,",
                                "#HEIGHTEND#",
                                "#SLOPESTART#",
                                ",0,",
                                ",0,",
                                ",0,",
                                ",0,",
                                "#SLOPEEND#",
                                "#FLOORSTART#",
                                ",9,",
                                "#FLOORSTART#",
                                "0,1b,",
                                "#FLOOREND#",
                                "#OUTSIDELEFTSTART#",
                                ",2",
                                "#OUTSIDELEFTEND#",
                                "#ANITYPESTART#",
                                ",fffe,",
                                ",3,",
                                "#ANITYPEEND#"}));
  EXPECT_EQ(stage->mapRows, 3);
  EXPECT_EQ(stage->mapColumns, 4);
  EXPECT_EQ(stage->heightGrid[1].size(), 5u);        // a longer row is kept
  EXPECT_EQ(stage->slopeGrid.size(), 4u);            // the map size comes from HEIGHT alone
  EXPECT_EQ(stage->floorGrid, (Stage::Grid{{27}}));  // after the later start marker; the 0 is a label
  EXPECT_EQ(stage->outsideLeft, 2);
  EXPECT_EQ(stage->aniType, -2);

  // OUTSIDELEFT with adjacent markers reads its own end marker (0); missing, the file's second line.
  auto adjacent = LoadBytes(kHeight + Lines({"#OUTSIDELEFTSTART#", "#OUTSIDELEFTEND#"}));
  EXPECT_EQ(adjacent->outsideLeft, 0);
  EXPECT_EQ(adjacent->aniType, -1);
  auto missing = LoadBytes(Lines({"#HEIGHTSTART#", ",6,0,", "#HEIGHTEND#"}));
  EXPECT_EQ(missing->outsideLeft, 6);
}

TEST(StageFile, MissingOrReversedSectionsGiveEmptyTables) {
  auto stage = LoadBytes(kHeight + Lines({"#AREACHANGEEND#", ",1,1,0,2,2,8,0,1,0,0,", "#AREACHANGESTART#",
                                          "#SHOPSTART#", ",1,1,0,2,2,8,0,1,0,", "#WARPSTART#"}));
  EXPECT_EQ(stage->loadFailed, 0);
  EXPECT_TRUE(stage->changeCol1.empty());
  EXPECT_TRUE(stage->shopCol1.empty());
  EXPECT_TRUE(stage->shopPointCol.empty());
  EXPECT_TRUE(stage->warpCol1.empty());
  EXPECT_TRUE(stage->airColumns.empty());
  EXPECT_FALSE(stage->loadWarnings.empty());  // the reversed section is named
}

TEST(StageFile, AStageWithoutTerrainIsEmptyAndFailed) {
  for (const std::string& bytes :
       {Lines({"#HEIGHTEND#", "#HEIGHTSTART#", ",1,2,"}), Lines({"#SHOPSTART#", ",1,", "#SHOPEND#"}),
        Lines({"#HEIGHTSTART#", ",", "#HEIGHTEND#", "#STANDPOINTSTART#", ",1,2,3,", "#STANDPOINTEND#"})}) {
    auto stage = LoadBytes(bytes);
    EXPECT_EQ(stage->loadFailed, 1);
    EXPECT_EQ(stage->mapColumns, 0);
    EXPECT_EQ(stage->mapRows, 0);
    EXPECT_TRUE(stage->heightGrid.empty());
    EXPECT_TRUE(stage->standPointCol.empty());
  }
}

TEST(StageFile, MissingFileShowsTheBoxAndLeavesASafeEmptyStage) {
  auto& backend = FreshBackend();
  TempDir dir;
  InFolder in(dir.path());
  Stage stage(4, 1, false, true);
  ASSERT_EQ(backend.messages().size(), 1u);
  EXPECT_EQ(backend.messages()[0], "枠　163: 手前　7552");
  EXPECT_EQ(stage.loadFailed, 1);
  EXPECT_EQ(stage.stageNumber, 4);
  EXPECT_EQ(stage.variant, 1);
  EXPECT_EQ(stage.mapColumns, 0);
  EXPECT_EQ(stage.mapRows, 0);
  EXPECT_EQ(stage.outsideLeft, 0);
  EXPECT_EQ(stage.aniType, -1);
  EXPECT_EQ(stage.fieldType2, 0);
  EXPECT_TRUE(stage.duelPointCol.empty());
  // Every cell lies outside its map; moving, placing and testing a character on it stays harmless.
  EXPECT_EQ(stage.GetHeightAt(0, 0, 0, 32), 512);
  EXPECT_EQ(stage.GetCeilingAt(0, 0, 0, 32), 1024);
  Status s = Person(10, 300);
  s.moveX = 3;
  s.moveY = -2;
  stage.MoveChara(s, 2);
  stage.CheckDamageWall(s);
  stage.PlaceAtStandPoint(s, 0);
  stage.PlaceAtDuelStandPoint(s);
  stage.CheckDeleteArea(s);
  stage.UpdateMoves();
  EXPECT_EQ(backend.messages().size(), 1u);
}

TEST(StageFile, AReadErrorIsAFailedLoad) {
  auto& backend = FreshBackend();
  TempDir dir;
  std::filesystem::create_directories(dir / "Stages/Stage0-0.txt");  // opens, but does not read
  InFolder in(dir.path());
  Stage stage(0, 0, false, false);
  EXPECT_EQ(stage.loadFailed, 1);
  EXPECT_EQ(stage.mapColumns, 0);
  EXPECT_EQ(backend.messages().size(), 1u);
}

// Besides the box (shown for a file that cannot be read, each time), one line on standard error names
// the file and what was wrong with it, once a run.
TEST(StageFile, EveryFailedLoadIsNamedOnStandardError) {
  struct Case {
    const char* name;
    std::optional<std::string> bytes;  // none: no file; "/": a folder in its place
    size_t boxes;
    const char* problem;
  };
  const Case cases[] = {
      {"missing", std::nullopt, 1, "cannot be opened (No such file or directory)"},
      {"a folder", "/", 1, "is a folder, not a plain file"},
      {"empty", "", 0, "no terrain"},
      {"garbage", std::string("\x89PNG\r\n\x1A\n\0\xff,,#HEIGHTSTART", 19), 0, "no terrain"},
  };
  for (const Case& c : cases) {
    // Each case is a run of its own; within a run, a stage played again is not named again.
    plat::ForgetReports();
    auto& backend = FreshBackend();
    TempDir dir;
    if (c.bytes && *c.bytes == "/")
      std::filesystem::create_directories(dir / "Stages/Stage0-0.txt");
    else if (c.bytes)
      dir.Write("Stages/Stage0-0.txt", *c.bytes);
    InFolder in(dir.path());
    for (int load = 0; load < 2; ++load) {
      testing::internal::CaptureStderr();
      Stage stage(0, 0, false, false);
      const std::string reported = testing::internal::GetCapturedStderr();
      EXPECT_EQ(stage.loadFailed, 1) << c.name;
      EXPECT_EQ(stage.mapRows, 0) << c.name;
      // (A headless box shows as a line of its own.)
      std::vector<std::string> reports;
      std::istringstream lines(reported);
      for (std::string line; std::getline(lines, line);)
        if (line.starts_with("morvantis: ")) reports.push_back(line);
      ASSERT_EQ(reports.size(), load == 0 ? 1u : 0u) << c.name << ": " << reported;
      if (load > 0) continue;
      const std::string start = std::string("morvantis: Stages/Stage0-0.txt: ") + c.problem;
      EXPECT_EQ(reports[0].substr(0, start.size()), start) << c.name;
    }
    EXPECT_EQ(backend.messages().size(), 2 * c.boxes) << c.name;
  }
}

TEST(StageFile, StageSoundsBelongToTheirStageAndStayInTheDataFolder) {
  g_voiceLists[3].clear();
  std::string longPath = "Sounds/" + std::string(93, 'a') + ".wav";  // 100 characters
  auto first = LoadBytes(kHeight + Lines({"#MOVESOUNDSTART#", ",Sounds/a.wav,", ",../outside.wav,", ",/etc/x.wav,",
                                          "," + longPath + ",", ",Sounds\\b.wav", "#MOVESOUNDEND#"}));
  ASSERT_EQ(first->sounds.size(), 5u);
  EXPECT_EQ(g_voiceLists[3], first->sounds);
  std::vector<std::string> paths;
  for (EffectSound* sound : first->sounds) paths.push_back(sound->path);
  EXPECT_EQ(paths, (std::vector<std::string>{"Sounds/a.wav", "", "", "", "Sounds/b.wav"}));
  EXPECT_EQ(first->loadWarnings.size(), 3u);

  // A second stage alive at the same time (the arena's fight stage) takes only its own sounds away.
  auto second = LoadBytes(kHeight + Lines({"#MOVESOUNDSTART#", ",Sounds/c.wav,", "#MOVESOUNDEND#"}));
  EXPECT_EQ(g_voiceLists[3].size(), 6u);
  second.reset();
  EXPECT_EQ(g_voiceLists[3], first->sounds);
  first.reset();
  EXPECT_TRUE(g_voiceLists[3].empty());
}

}  // namespace stage_file_test
