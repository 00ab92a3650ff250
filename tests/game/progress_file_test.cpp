// The progress file: its check line, reading, writing, and a refused file kept aside.
#include "game/tables/progress_file.h"

#include <gtest/gtest.h>

#include "game/data/data_file.h"
#include "game/game_globals.h"
#include "game/screen_stage.h"
#include "game/tables/progress_check.h"
#include "platform/encoding.h"
#include "platform/text_file.h"
#include "support/game_run.h"
#include "support/headless_run.h"
#include "support/temp_dir.h"

namespace progress_file_test {

using testing_support::TempDir;

// The file's lines split as the game's reading of the file splits them.
progress::Contents Read(const std::string& text) {
  const std::vector<std::string> lines = datafile::EditableBinaryLines(plat::ToCrLf(text));
  datafile::FileRecord record(lines);
  return progress::Parse(lines, record);
}

TEST(ProgressFile, WrittenTextReadsBackAndMatches) {
  const std::string text = progress::FileText({0, 5, 12}, {1, 3, 1});
  const std::string check = progress::CheckLine({0, 5, 12}, true, 3, 1);
  EXPECT_EQ(text, check +
                      "\n#TOTALSWITCHSTART#\n, -0-5-12-,\n#TOTALSWITCHEND#\n\n#ENDINGDATASTART#\n, 3, 1,\n"
                      "#ENDINGDATAEND#\n");
  progress::Contents c = Read(text);
  EXPECT_TRUE(progress::Matches(c));
  EXPECT_EQ(c.switches, (std::vector<int32_t>{0, 5, 12}));
  EXPECT_TRUE(c.hasEnding);
  EXPECT_EQ(c.ending1, 3);
  EXPECT_EQ(c.ending2, 1);

  EXPECT_EQ(progress::FileText({}, {0, 7, 7}),
            progress::CheckLine({}, false, 0, 0) + "\n#TOTALSWITCHSTART#\n, -,\n#TOTALSWITCHEND#\n");
}

TEST(ProgressFile, CheckCoversEverySwitchAndTheEndingValues) {
  const std::string base = progress::CheckLine({0, 5, 12}, true, 3, 1);
  EXPECT_NE(base, progress::CheckLine({0, 5, 13}, true, 3, 1));
  EXPECT_NE(base, progress::CheckLine({0, 5, 12}, false, 3, 1));
  EXPECT_NE(base, progress::CheckLine({0, 5, 12}, true, 4, 1));
  EXPECT_NE(base, progress::CheckLine({0, 5, 12}, true, 3, 2));
  // Wrap-around prints negative numbers with their sign inside the line.
  EXPECT_NE(progress::CheckLine({2000000000, 2000000000}, false, 0, 0).find('-'), std::string::npos);
}

// Files read by the game's load at start: each holds as its line 1 the check of what the rule says is
// read, so the load takes it only when it reads just that.
TEST(ProgressFile, ReadingRules) {
  TempDir dir;
  std::filesystem::create_directories(dir / "Datas");
  RunFrames(dir, 1, [&](CScreenStage& s) {
    struct Case {
      const char* what;
      std::string bytes;
      std::vector<int32_t> switches;
      std::array<uint8_t, 3> ending = {0, 0, 0};
    };
    const Case cases[] = {
        {"only the last list line counts; empty items are skipped",
         progress::CheckLine({3, 7}, false, 0, 0) + "\n#TOTALSWITCHSTART#\n, -1-2-,\n, -3--7-,\n#TOTALSWITCHEND#\n",
         {3, 7}},
        {"two ending lines: the first line's two values",
         progress::CheckLine({}, true, 4, 300) + "\n#ENDINGDATASTART#\n, 4, 300,\n, 9, 9,\n#ENDINGDATAEND#\n", {},
         {1, 4, 44}},
        {"one ending value only: the other counts as 0",
         progress::CheckLine({}, true, 5, 0) + "\n#ENDINGDATASTART#\n5\n#ENDINGDATAEND#\n", {}, {1, 5, 0}},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(c.what);
      dir.Write(progress::kPath, c.bytes);
      s.totalSwitchList.clear();
      g_endingSeen = {0, 0, 0};
      s.LoadTotalSave();
      EXPECT_FALSE(datafile::IsKeptUnread(progress::kPath));
      EXPECT_EQ(s.totalSwitchList, c.switches);
      EXPECT_EQ(g_endingSeen, c.ending);
      EXPECT_EQ(dir.Read(progress::kPath), c.bytes);
    }
  });
}

TEST(ProgressFile, MergeAddsNewSwitchesOnceInIndexOrder) {
  std::vector<int32_t> list = {5, 0, 5};
  std::vector<bool> switches(8, false);
  switches[7] = switches[5] = switches[2] = true;
  progress::MergeSwitches(switches, list);
  EXPECT_EQ(list, (std::vector<int32_t>{5, 0, 5, 2, 7}));
}

// --- The progress file at start and its writer, in the running game ---

TEST(ProgressFile, MissingFileIsWrittenWithSwitchZero) {
  TempDir dir;
  std::filesystem::create_directories(dir / "Datas");
  g_endingSeen = {1, 2, 3};
  RunFrames(dir, 1, [](CScreenStage& s) {
    EXPECT_EQ(s.totalSwitchList, (std::vector<int32_t>{0}));
    EXPECT_EQ(g_endingSeen, (std::array<uint8_t, 3>{0, 0, 0}));
  });
  const std::string expected = plat::ToCrLf(progress::FileText({0}, {0, 0, 0}));
  EXPECT_EQ(dir.Read("Datas/TotalSave.txt"), expected);
  EXPECT_NE(expected.find(", -0-,\r\n"), std::string::npos);
  // The next start takes it whole.
  RunFrames(dir, 1, [](CScreenStage& s) { EXPECT_EQ(s.totalSwitchList, (std::vector<int32_t>{0})); });
  EXPECT_TRUE(testing_support::CurrentHeadless().messages().empty());
}

TEST(ProgressFile, RoundTripThroughTheGame) {
  TempDir dir;
  std::filesystem::create_directories(dir / "Datas");
  dir.Write("Datas/TotalSave.txt", plat::ToCrLf(progress::FileText({0, 5, 12}, {1, 3, 1})));
  RunFrames(dir, 1, [](CScreenStage& s) {
    EXPECT_EQ(s.totalSwitchList, (std::vector<int32_t>{0, 5, 12}));
    EXPECT_EQ(g_endingSeen, (std::array<uint8_t, 3>{1, 3, 1}));
    s.totalSwitches.assign(20, false);
    s.totalSwitches[12] = s.totalSwitches[3] = true;
    g_endingSeen = {1, 4, 1};
    s.SaveTotalSave();
  });
  g_endingSeen = {0, 0, 0};
  RunFrames(dir, 1, [](CScreenStage& s) {
    EXPECT_EQ(s.totalSwitchList, (std::vector<int32_t>{0, 5, 12, 3}));
    EXPECT_EQ(g_endingSeen, (std::array<uint8_t, 3>{1, 4, 1}));
  });
  EXPECT_TRUE(testing_support::CurrentHeadless().messages().empty());
}

// Saved again by an editor that ends lines with LF only, or drops the last line end, the file still
// loads as the game wrote it.
TEST(ProgressFile, LineFeedOnlyFileLoadsLikeItsCrLfTwin) {
  const std::string text = progress::FileText({0, 5, 12}, {1, 3, 1});
  for (const std::string& bytes : {plat::ToCrLf(text), text, text.substr(0, text.size() - 1)}) {
    TempDir dir;
    dir.Write("Datas/TotalSave.txt", bytes);
    g_endingSeen = {0, 0, 0};
    RunFrames(dir, 1, [](CScreenStage& s) {
      EXPECT_EQ(s.totalSwitchList, (std::vector<int32_t>{0, 5, 12}));
      EXPECT_EQ(g_endingSeen, (std::array<uint8_t, 3>{1, 3, 1}));
    });
    EXPECT_TRUE(testing_support::CurrentHeadless().messages().empty());
  }
}

// One changed digit: the warning, nothing taken, the file left as it was; the first write afterwards
// moves it aside instead of writing over it.
TEST(ProgressFile, RefusedFileIsKeptAndMovedAsideBeforeTheNextWrite) {
  TempDir dir;
  std::filesystem::create_directories(dir / "Datas");
  std::string stored = plat::ToCrLf(progress::FileText({0, 5, 12}, {1, 3, 1}));
  stored.replace(stored.find("-12-"), 4, "-13-");
  dir.Write("Datas/TotalSave.txt", stored);
  g_endingSeen = {0, 6, 6};
  std::string storedCheck = stored.substr(0, stored.find('\r'));
  RunFrames(dir, 1, [&](CScreenStage& s) {
    EXPECT_TRUE(s.totalSwitchList.empty());
    EXPECT_EQ(g_endingSeen, (std::array<uint8_t, 3>{0, 6, 6}));
    const auto& messages = testing_support::CurrentHeadless().messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "警告 " + storedCheck + ": セーブデータを読み込めません " + progress::CheckLine({0, 5, 13}, true, 3, 1));
    EXPECT_EQ(dir.Read("Datas/TotalSave.txt"), stored);

    s.totalSwitches.assign(3, true);
    g_endingSeen = {0, 0, 0};
    testing::internal::CaptureStderr();
    s.SaveTotalSave();
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "morvantis: Datas/TotalSave.txt: moved aside to Datas/TotalSave.refused1.txt, where it is kept; a new "
              "one is written in its place\n");
    EXPECT_EQ(dir.Read("Datas/TotalSave.refused1.txt"), stored);
    EXPECT_EQ(dir.Read("Datas/TotalSave.txt"), plat::ToCrLf(progress::FileText({0, 1, 2}, {0, 0, 0})));
    s.SaveTotalSave();  // later writes replace the new file only
    EXPECT_EQ(dir.Read("Datas/TotalSave.refused1.txt"), stored);
    EXPECT_FALSE(std::filesystem::exists(dir / "Datas/TotalSave.refused2.txt"));
  });
}

// The warning's caption holds the file's first line as it stands, never cut where the writer could
// have written it; bytes outside printable ASCII are written as \xHH, and a line far longer than any
// check line is cut.
TEST(ProgressFile, WarningCaptionShowsTheFirstLineAsTheFileHoldsIt) {
  const struct {
    std::string firstLine;
    std::string caption;
  } cases[] = {
      {"-2147483648-2147483648-2147483648", "-2147483648-2147483648-2147483648"},
      {"12\"3\\4", "12\"3\\4"},
      {"1\x1B[2J\xFF\x82\xA0", "1\\x1B[2J\\xFF\\x82\\xA0"},
      {std::string(64, '7'), std::string(64, '7')},
      {std::string(65, '7') + "\x01", std::string(64, '7') + "..."},
      {"", ""},
  };
  for (const auto& c : cases) {
    TempDir dir;
    dir.Write("Datas/TotalSave.txt", c.firstLine + "\r\n#TOTALSWITCHSTART#\r\n, -0-,\r\n#TOTALSWITCHEND#\r\n");
    RunFrames(dir, 1, [&](CScreenStage&) {
      EXPECT_EQ(testing_support::CurrentHeadless().messages(),
                std::vector<std::string>{"警告 " + c.caption + ": セーブデータを読み込めません " +
                                         progress::CheckLine({0}, false, 0, 0)})
          << c.firstLine;
    });
  }
}

TEST(ProgressFile, EmptyAndLineFeedOnlyFilesAreRefusedWithoutHarm) {
  for (const char* bytes : {"", "\n", "x\n#TOTALSWITCHSTART#\n, -0-,\n#TOTALSWITCHEND#\n"}) {
    TempDir dir;
    std::filesystem::create_directories(dir / "Datas");
    dir.Write("Datas/TotalSave.txt", bytes);
    RunFrames(dir, 1, [&](CScreenStage& s) {
      EXPECT_TRUE(s.totalSwitchList.empty());
      EXPECT_EQ(testing_support::CurrentHeadless().messages().size(), 1u);
      EXPECT_EQ(dir.Read("Datas/TotalSave.txt"), bytes);
    });
  }
}

}  // namespace progress_file_test
