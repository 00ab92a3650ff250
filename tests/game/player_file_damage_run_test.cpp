// The damaged key and progress files measured on the files the game writes, read by a real start of the
// game: each gets one line that says what its reading did (where it ended early, the values a row lost
// after its last comma, the sections it read otherwise than the file lays them out) before the verdict that
// follows from it; a doubled start marker and a misplaced end marker of the device section, which change
// nothing that is read, get no line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/key_config.h"
#include "game/tables/progress_file.h"
#include "platform/text_file.h"
#include "support/file_changes.h"
#include "support/headless_run.h"
#include "support/temp_dir.h"

namespace player_file_damage_run_test {

using testing_support::Swapped;

TEST(PlayerFileDamageRun, EachFileIsNamedByWhatItsReadingDid) {
  const std::string keys = plat::ToCrLf(keyconfig::FileText(keyconfig::Defaults(0)));
  const std::string comment = "/Up/Down/Left/Right/Select/Start/Kick/Punch";
  const std::string devices = ", -1, -1, -1, -1, -1, -1, -1, -1,";
  const std::string row1P = ", 200, 208, 203, 205, 123, 57, 54, 28, 125,";
  const std::string kept =
      "; the built-in key assignments are used, and the file is kept as it is (moved aside when the key "
      "configuration is saved)";
  // A progress file without an ending, and the same with an ending section that lacks its start marker.
  const std::string progressText = plat::ToCrLf(progress::FileText({0, 5, 12}, {0, 0, 0}));
  struct Case {
    const char* what;
    std::string keys, progress;
    std::string keyLine, progressLine;  // "": no line
  };
  const std::vector<Case> cases = {
      {"the comment line 600 bytes long", Swapped(keys, comment, comment + std::string(557, '-')), progressText,
       "line 5 is longer than 511 characters, so it and every later line are left out; KEYPLACE: no markers before "
       "the reading ends, read nothing; key rows are read for 0 of the 8 player slots" + kept,
       ""},
      {"600 blanks after the device line", Swapped(keys, devices, devices + std::string(600, ' ')),
       progressText + "\r\n, 1, 3,\r\n#ENDINGDATAEND#\r\n",
       "line 2 is longer than 511 characters, so it and every later line are left out; JOYSTICKPLACE: no line to "
       "read; KEYPLACE: no markers before the reading ends, read nothing; devices are read for 0 of the 8 player "
       "slots" + kept,
       "ENDINGDATA: no start marker, read nothing, line 6 not read"},
      {"1 MB in 1P's row", Swapped(keys, row1P, row1P + std::string(1 << 20, ' ')), progressText,
       "line 8 is longer than 511 characters, so it and every later line are left out; KEYPLACE: no end marker "
       "before the reading ends, read nothing, the reading ends at its start marker; key rows are read for 0 of "
       "the 8 player slots" + kept,
       ""},
      {"a 0x1A byte in the comment line", Swapped(keys, "/Select", "/\x1ASelect"), progressText,
       "a 0x1A byte in line 5 ends the reading, so the rest of the file is left out; KEYPLACE: no markers before the "
       "reading ends, read nothing; key rows are read for 0 of the 8 player slots" + kept,
       ""},
      {"the device line without its final comma", Swapped(keys, devices, devices.substr(0, devices.size() - 1)),
       progressText,
       "JOYSTICKPLACE: read line 2, the value after the last comma of line 2 is not read; devices are read for 7 of "
       "the 8 player slots" + kept,
       ""},
      {"1P's row without its final comma", Swapped(keys, row1P, row1P.substr(0, row1P.size() - 1)), progressText,
       "KEYPLACE: read lines 8 to 15, the value after the last comma of line 8 is not read; the key row of 1P (line "
       "8) gives 8 of the 9 codes a player slot needs" + kept,
       ""},
      {"the device section's end marker before its start, the switch section's start marker doubled",
       Swapped(Swapped(keys, "#JOYSTICKPLACEEND#\r\n", ""), "#JOYSTICKPLACESTART#",
               "#JOYSTICKPLACEEND#\r\n#JOYSTICKPLACESTART#"),
       Swapped(progressText, "#TOTALSWITCHSTART#", "#TOTALSWITCHSTART#\r\n#TOTALSWITCHSTART#"), "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing_support::TempDir dir;
    testing_support::CopyBuiltData(dir.path());
    dir.Write(keyconfig::kPath, c.keys);
    dir.Write(progress::kPath, c.progress);
    const testing_support::ProcessResult run =
        testing_support::RunGame({"--headless", "--data", dir.path().string(), "--frames", "2"});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    const auto said = [&](const char* path, const std::string& line) {
      EXPECT_EQ(testing_support::LinesNaming(run.output, path),
                line.empty() ? std::vector<std::string>{} : std::vector<std::string>{line});
    };
    said(keyconfig::kPath, c.keyLine);
    said(progress::kPath, c.progressLine);
    // The progress is taken (no warning box names a check line), and neither file is written over.
    EXPECT_EQ(run.output.find("セーブデータを読み込めません"), std::string::npos) << run.output;
    EXPECT_TRUE(dir.Read(keyconfig::kPath) == c.keys);
    EXPECT_TRUE(dir.Read(progress::kPath) == c.progress);
  }
}

}  // namespace player_file_damage_run_test
