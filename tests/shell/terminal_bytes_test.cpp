// Bytes of a file never reach the terminal or the error log as they stand: the built game, run headless,
// quotes every value and every name it takes from a file, and a message box writes such bytes as \xHH.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "support/file_size_limit.h"
#include "support/headless_run.h"
#include "support/temp_dir.h"

namespace terminal_bytes_test {

using testing_support::CopyBuiltData;
using testing_support::RunGame;
using testing_support::TempDir;

// A title and a clear-screen for the terminal, as a damaged or planted file may hold them.
const std::string kEscapes = "\x1B]0;owned\x07\x1B[2J";
const std::string kQuotedEscapes = "\\x1B]0;owned\\x07\\x1B[2J";

// No control byte but the line end (the message box line holds Japanese in UTF-8).
bool TerminalSafe(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return c == '\n' || (c >= 0x20 && c != 0x7F); });
}

TEST(TerminalBytes, ValuesAndNamesFromFilesAreQuoted) {
  TempDir dir;
  CopyBuiltData(dir / "data");
  // The progress file's first line, which the warning shows, and a sound named by a stage file (a name
  // is quoted whole, however long, so that the file can still be found).
  dir.Write("data/Datas/TotalSave.txt", kEscapes + "12345\r\n#TOTALSWITCHSTART#\r\n, -0-,\r\n#TOTALSWITCHEND#\r\n");
  std::string stage = dir.Read("data/Stages/Stage0-0.txt");
  const std::string sound = ",Sounds/stage_creak.wav,";
  ASSERT_NE(stage.find(sound), std::string::npos);
  stage.replace(stage.find(sound), sound.size(), ",Sounds/" + kEscapes + "_creaking_floor.wav,");
  dir.Write("data/Stages/Stage0-0.txt", stage);
  auto result = RunGame({"--headless", "--data", (dir / "data").string(), "--frames", "1"});
  EXPECT_EQ(result.exitCode, 0) << result.output;
  EXPECT_TRUE(TerminalSafe(result.output)) << result.output;
  EXPECT_NE(result.output.find("警告 " + kQuotedEscapes + "12345: "), std::string::npos) << result.output;
  EXPECT_NE(result.output.find("morvantis: \"Sounds/" + kQuotedEscapes + "_creaking_floor.wav\": cannot be opened"),
            std::string::npos)
      << result.output;
  const std::string log = dir.Read("data/Error.log");
  EXPECT_TRUE(TerminalSafe(log)) << log;
  EXPECT_NE(log.find("\"Sounds/" + kQuotedEscapes + "_creaking_floor.wav\": cannot be opened"), std::string::npos)
      << log;

  // A word of an input script the game cannot use.
  dir.Write("script.txt", "0 down " + kEscapes + "\n");
  auto script = RunGame({"--headless", "--input", (dir / "script.txt").string()});
  EXPECT_EQ(script.exitCode, 2);
  EXPECT_EQ(script.output, "morvantis: input script " + (dir / "script.txt").string() + ": line 1: unknown key \"" +
                               kQuotedEscapes + "\"\n");
}

// Paths and options given on the command line are named the way file names are: a name that holds a
// byte outside printable ASCII is quoted whole.
TEST(TerminalBytes, NamesFromTheCommandLineAreQuoted) {
  TempDir dir;
  CopyBuiltData(dir / "data");
  const std::string data = (dir / "data").string();
  const std::string folder = (dir / ("shots" + kEscapes)).string();
  const std::string quotedFolder = "\"" + (dir / ("shots" + kQuotedEscapes)).string();
  std::filesystem::create_directories(folder + "/taken.png");
  std::filesystem::create_directories(folder + "/full");
  const struct {
    std::vector<std::string> arguments;
    std::string line;
    int exitCode;
  } runs[] = {
      {{"--data", folder + "/none"},
       "cannot open the data folder " + quotedFolder + "/none\" (No such file or directory)", 2},
      {{"--input", folder + "/keys.txt"},
       "input script " + quotedFolder + "/keys.txt\": cannot be opened (No such file or directory)", 2},
      {{"--data", data, "--frames", "1", "--" + kEscapes}, "\"--" + kQuotedEscapes + "\": no such option", 2},
      {{"--data", data, "--screenshot", "0:" + folder + "/taken.png"},
       "screenshot " + quotedFolder + "/taken.png\": is a folder, not a plain file; a screenshot is written only to a "
                                      "new name or over a plain file",
       2},
      {{"--data", data, "--frames", "1", "--screenshot", "5:" + folder + "/late.png"},
       "the run ended before frame 5; no screenshot " + quotedFolder + "/late.png\"", 1},
  };
  for (const auto& [arguments, line, exitCode] : runs) {
    std::vector<std::string> run = {"--headless"};
    run.insert(run.end(), arguments.begin(), arguments.end());
    auto result = RunGame(run);
    EXPECT_EQ(result.exitCode, exitCode) << line;
    EXPECT_TRUE(TerminalSafe(result.output)) << result.output;
    EXPECT_TRUE(result.output.starts_with("morvantis: " + line + "\n")) << result.output;
  }
  // A screenshot written when the file system refuses it, past the limit on file sizes.
  testing_support::FileSizeLimit limit(2048);
  ASSERT_TRUE(limit.active());
  const std::string shot = folder + "/full/shot.png";
  auto full = RunGame({"--headless", "--data", data, "--frames", "2", "--screenshot", "1:" + shot});
  EXPECT_EQ(full.exitCode, 1);
  EXPECT_TRUE(TerminalSafe(full.output)) << full.output;
  EXPECT_NE(full.output.find("morvantis: cannot write the screenshot " + quotedFolder +
                             "/full/shot.png\" (File too large)\n"),
            std::string::npos)
      << full.output;
}

}  // namespace terminal_bytes_test
