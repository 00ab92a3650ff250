// A table or a picture that is missing, empty or garbage: the game starts as it does without it and
// names the file, with its problem, on one line of standard error.
#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "game/data/data_file.h"
#include "platform/text_file.h"
#include "support/game_run.h"
#include "support/headless_run.h"
#include "support/temp_dir.h"
#include "text/speech.h"

namespace {

using testing_support::TempDir;

// Each case gets a fresh copy of the built data with one file damaged, then runs two frames with
// stderr captured. Exactly one captured line may mention the path, and it must start with the
// program name, the path and the expected problem.
TEST(DamagedFiles, EachIsNamedOnceAndTheGameStarts) {
  struct Case {
    const char* path;
    std::optional<std::string> bytes;  // none: the file is removed
    const char* problem;
  };
  // The explicit length of 19 keeps the embedded zero bytes, which would otherwise end the string
  // literal early.
  const std::string garbage("\x7f" "ELF\x02\x01\x01\0\0\0,,-,\r\n#DATA", 19);
  const Case cases[] = {
      {"Datas/colordata.txt", std::nullopt, "cannot be opened (No such file or directory)"},
      {"Datas/colordata.txt", "", "none of its sections is there"},
      {"Datas/colordata.txt", garbage, "none of its sections is there"},
      {"Graphics/title.bmp", std::nullopt, "cannot be opened"},
      {"Graphics/title.bmp", "", "is not a readable BMP picture"},
      {"Graphics/title.bmp", garbage, "is not a readable BMP picture"},
      {"Speech/serifu.txt", "", "holds no text"},
      {"Speech/serifu.txt", garbage, "holds no text"},
      {"Datas/personalstatus.txt", "", "holds no row of values; the built-in growth table is used"},
      {"Datas/personalstatus.txt", garbage, "holds no row of values; the built-in growth table is used"},
      {"Datas/familystatus.txt", "", "holds no row of values; the family growth table stays empty"},
      {"Datas/familystatus.txt", garbage, "holds no row of values; the family growth table stays empty"},
      {"system.txt", "", "none of its sections is there"},
      {"system.txt", garbage, "none of its sections is there"},
      {"Datas/TotalSave.txt", garbage,
       "TOTALSWITCH: no markers, read nothing; its first line does not match its contents"},
  };
  for (const Case& c : cases) {
    // Labels the failure output by whether the file was missing, empty or garbage.
    const std::string name = std::string(c.path) + (c.bytes ? c.bytes->empty() ? " empty" : " garbage" : " missing");
    TempDir dir;
    testing_support::CopyBuiltData(dir.path());
    if (c.bytes)
      dir.Write(c.path, *c.bytes);
    else
      std::filesystem::remove(dir / c.path);
    testing::internal::CaptureStderr();
    RunFrames(dir, 2, [](CScreenStage&) {});
    const std::string reported = testing::internal::GetCapturedStderr();
    std::vector<std::string> lines;
    std::istringstream in(reported);
    for (std::string line; std::getline(in, line);)
      if (line.find(c.path) != std::string::npos) lines.push_back(line);
    ASSERT_EQ(lines.size(), 1u) << name << ":\n" << reported;
    const std::string start = std::string("morvantis: ") + c.path + ": " + c.problem;
    // Only a prefix is compared, so the report may carry more text after the expected problem.
    EXPECT_EQ(lines[0].substr(0, start.size()), start) << name;
  }
}

// A line too long for its reader ends the reading there; the report names that line.
TEST(DamagedFiles, ALineThatEndsTheReadingIsNamed) {
  TempDir dir;
  const std::string path = (dir / "file.txt").string();
  const std::string longLine(600, 'x');
  dir.Write("file.txt", "first,a,\r\n" + longLine + "\r\nthird,b,\r\n");
  const std::string expected = "morvantis: " + path + " line 2: longer than 511 characters; it and every later line are left out\n";

  testing::internal::CaptureStderr();
  auto table = datafile::ReadTextFile(path);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), expected);
  ASSERT_TRUE(table);
  EXPECT_EQ(table->size(), 1u);

  testing::internal::CaptureStderr();
  // The settings reader, given a limit of 511, reports the same line in the same words.
  auto settings = plat::ReadTextLines(path, 511);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), expected);
  ASSERT_TRUE(settings);
  EXPECT_EQ(settings->size(), 1u);

  testing::internal::CaptureStderr();
  // The speech store, reading the same file, reports the same line.
  Speech store(path);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), expected);
  EXPECT_EQ(store.texts.size(), 1u);

  // Whole files say nothing: a last line without its line end, and an end-of-file mark.
  dir.Write("file.txt", "first,a,\r\nsecond,b,\x1A" + longLine);
  testing::internal::CaptureStderr();
  EXPECT_EQ(datafile::ReadTextFile(path)->size(), 2u);
  EXPECT_EQ(plat::ReadTextLines(path, 511)->size(), 2u);
  // The last line lacks a line end but is short, so it is read without complaint.
  dir.Write("file.txt", "first,a,\r\nsecond,b,");
  Speech whole(path);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

}  // namespace
