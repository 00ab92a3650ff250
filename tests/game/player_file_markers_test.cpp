// The files the game keeps for the player with a marker line missing, doubled or out of place, read by
// the game's own loaders: each takes what its sections hold when read that way (a missing start line is
// line 1, a missing end line is line 2, the last of two lines counts), and a file from which that reading
// takes nothing the game can use is kept as it is, named in one line.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "game/data/data_file.h"
#include "game/data/key_config.h"
#include "game/game_globals.h"
#include "game/screen_stage.h"
#include "game/tables/duel_settings.h"
#include "game/tables/progress_file.h"
#include "platform/text_file.h"
#include "support/duel_settings_held.h"
#include "support/file_changes.h"
#include "support/game_run.h"
#include "support/temp_dir.h"

namespace player_file_markers_test {

using testing_support::Swapped;

// The text with the line `from` (and its line end) moved to stand before the line `before`.
std::string Moved(const std::string& text, const std::string& from, const std::string& before) {
  const std::string without = Swapped(text, from + "\n", "");
  return Swapped(without, before, from + "\n" + before);
}

std::vector<std::string> LinesNaming(const std::string& output, const std::string& path) {
  std::vector<std::string> lines;
  std::istringstream in(output);
  for (std::string line; std::getline(in, line);)
    if (line.starts_with("morvantis: " + path + ":")) lines.push_back(line);
  return lines;
}

struct Case {
  const char* what;
  std::string text;  // LF line ends (written as CR LF)
  int32_t value;     // what the loader took (see each file's table)
  bool kept;
};

// Writes each case's file, runs the loader, and checks what it took and whether the file is kept.
void CheckCases(CScreenStage& s, const testing_support::TempDir& dir, const char* path, const std::vector<Case>& cases,
                const std::function<int32_t()>& load) {
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(path) + ": " + c.what);
    dir.Write(path, plat::ToCrLf(c.text));
    testing::internal::CaptureStderr();
    EXPECT_EQ(load(), c.value);
    const std::vector<std::string> said = LinesNaming(testing::internal::GetCapturedStderr(), path);
    EXPECT_EQ(datafile::IsKeptUnread(path), c.kept);
    for (const std::string& line : said) EXPECT_EQ(line.find("kept as it is") != std::string::npos, c.kept) << line;
    if (c.kept) {
      EXPECT_EQ(said.size(), 1u) << "a kept file is named in one line";
    }
    EXPECT_EQ(dir.Read(path), plat::ToCrLf(c.text));
  }
}

TEST(PlayerFileMarkers, EachFileGivesWhatItsSectionsReadThatWayHold) {
  testing_support::TempDir dir;
  testing_support::CopyBuiltData(dir.path());
  RunFrames(dir, 1, [&](CScreenStage& s) {
    // The key file: 1P punches with P (25) instead of Enter (28); the value is 1P's Punch code.
    const std::string rows = keyconfig::FileText(keyconfig::Defaults(0));
    const std::string keys = Swapped(rows, "54, 28, 125", "54, 25, 125");
    const std::string section = keys.substr(keys.find("#KEYPLACESTART#"));
    CheckCases(
        s, dir, keyconfig::kPath,
        {
            {"device start line damaged", Swapped(keys, "#JOYSTICKPLACESTART#", "#JOYSTICKPLACESTAR"), 25, false},
            {"device end line missing", Swapped(keys, "#JOYSTICKPLACEEND#\n", ""), 25, false},
            {"device end line before its start", Moved(keys, "#JOYSTICKPLACEEND#", "#JOYSTICKPLACESTART#"), 25, false},
            {"key start line damaged: line 2 on are rows", Swapped(keys, "#KEYPLACESTART#", "KEYS"), 28, true},
            {"key end line missing", Swapped(keys, "#KEYPLACEEND#", ""), 28, true},
            {"key section twice: the second counts", rows + "\n" + section, 25, false},
            {"key end line before its start", Moved(keys + "\n", "#KEYPLACEEND#", "#KEYPLACESTART#"), 28, true},
        },
        [&] {
          s.LoadKeyConfig();
          return int32_t(s.keyRows.at(0).at(7));
        });

    // The settings file: the value is the difficulty (0 when nothing was taken).
    tables::DuelSettings stored;
    stored.difficulty = 3;
    const std::string settings = tables::DuelSettingsText(stored);
    const auto loadSettings = [&] {
      testing_support::HoldDuelSettings(s, tables::DuelSettings{});
      s.LoadDuelSettings();
      return g_duelDifficulty;
    };
    CheckCases(
        s, dir, tables::kDuelSettingPath,
        {
            {"start line damaged", Swapped(settings, "#SETTINGDATASTART#", "#SETTINGDATASTAR"), 3, false},
            {"end line missing", Swapped(settings, "#SETTINGDATAEND#\n", ""), 0, true},
            {"section twice: the second counts", settings + "#SETTINGDATASTART#\n, 5,\n#SETTINGDATAEND#\n", 5, false},
            {"end line before its start", Moved(settings, "#SETTINGDATAEND#", "#SETTINGDATASTART#"), 0, true},
        },
        loadSettings);

    // The handicap file: the value is the number of flags on (flags 0 and 7 are written on).
    std::vector<bool> flags(tables::kHandiFlags, false);
    flags[0] = flags[7] = true;
    const std::string handicaps = tables::DuelHandicapsText(flags);
    const auto flagsOn = [&] {
      s.LoadDuelSettings();
      return int32_t(std::count(s.duelHandiFlags.begin(), s.duelHandiFlags.end(), true));
    };
    dir.Write(tables::kDuelSettingPath, settings);
    CheckCases(s, dir, tables::kDuelHandiPath,
               {
                   {"start line damaged", Swapped(handicaps, "#HANDIDATASTART#", "#HANDIDATASTAR"), 2, false},
                   {"end line missing", Swapped(handicaps, "#HANDIDATAEND#\n", ""), 0, true},
                   {"section twice: the second counts", handicaps + "#HANDIDATASTART#\n, 1, 1, 1,\n#HANDIDATAEND#\n", 3,
                    false},
                   {"end line before its start", Moved(handicaps, "#HANDIDATAEND#", "#HANDIDATASTART#"), 0, true},
               },
               flagsOn);

    // The progress file decides by its check: the value is the number of switches taken.
    const std::string progressText = progress::FileText({0, 5, 12}, {1, 3, 1});
    const auto switchesTaken = [&] {
      s.totalSwitchList.clear();
      g_endingSeen = {0, 0, 0};
      s.LoadTotalSave();
      return int32_t(s.totalSwitchList.size());
    };
    CheckCases(s, dir, progress::kPath,
               {
                   {"switch start line damaged: the last data line is the list",
                    Swapped(progressText, "#TOTALSWITCHSTART#", "#TOTALSWITCHSTAR"), 3, false},
                   {"switch end line missing: no list, so the check fails",
                    Swapped(progressText, "#TOTALSWITCHEND#\n", ""), 0, true},
                   {"switch section twice: the second counts",
                    Swapped(progressText, "#TOTALSWITCHSTART#",
                            "#TOTALSWITCHSTART#\n, -4-,\n#TOTALSWITCHEND#\n#TOTALSWITCHSTART#"),
                    3, false},
                   {"ending end line before its start: no values, so the check fails",
                    Moved(progressText, "#ENDINGDATAEND#", "#ENDINGDATASTART#"), 0, true},
               },
               switchesTaken);
  });
}

}  // namespace player_file_markers_test
