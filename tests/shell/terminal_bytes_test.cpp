// Bytes of a file never reach the terminal or the error log as they stand: the built game, run headless,
// quotes every value and every name it takes from a file, and a message box writes such bytes as \xHH.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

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

}  // namespace terminal_bytes_test
