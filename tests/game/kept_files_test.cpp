// The files the game writes for the player (the progress file, the key assignments): one that is there
// but cannot be read is named once and kept byte for byte; the first write moves it aside and says where.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "game/data/data_file.h"
#include "game/data/key_config.h"
#include "game/tables/duel_settings.h"
#include "game/tables/progress_file.h"
#include "platform/text_file.h"
#include "support/game_run.h"
#include "support/headless_run.h"
#include "support/temp_dir.h"

namespace kept_files_test {

namespace fs = std::filesystem;
using testing_support::TempDir;

std::vector<std::string> LinesNaming(const std::string& text, const std::string& path) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    if (line.starts_with("morvantis: " + path + ":")) lines.push_back(line);
  return lines;
}

// The write that replaces each file in play: a save's progress, the key configuration screen's OK, the
// free battle set-up's.
void WriteAgain(CScreenStage& s, const std::string& path) {
  if (path == progress::kPath)
    s.SaveTotalSave();
  else if (path == tables::kDuelSettingPath)
    s.WriteDuelSettings();
  else if (path == tables::kDuelHandiPath)
    s.WriteDuelItemFlags();
  else
    datafile::WriteTextFile(keyconfig::kPath, keyconfig::FileText({s.joystickPlayers, s.keyRows}));
}

// Bytes as a damaged disk or a stray copy leaves them, the same in every run.
std::string RandomBytes(size_t count) {
  std::string bytes;
  uint32_t state = 12345;
  for (size_t i = 0; i < count; ++i) {
    state = state * 22695477u + 1u;
    bytes += char(state >> 16);
  }
  return bytes;
}

// The file as the game writes it, cut short at `fraction` of its length.
std::string CutShort(const std::string& text, double fraction) {
  const std::string bytes = plat::ToCrLf(text);
  return bytes.substr(0, size_t(double(bytes.size()) * fraction));
}

TEST(KeptFiles, AFileThatCannotBeReadIsKeptAndMovedAsideBeforeTheFirstWrite) {
  // Too large, without read permission (any user but root), or a symbolic link to nothing, which is moved
  // aside itself and never written through.
  enum Kind { kTooLarge, kClosed, kLinkToNothing };
  struct Case {
    const char* path;
    const char* aside;
    size_t limit;
    Kind kind;
  };
  std::vector<Case> cases = {
      {progress::kPath, "Datas/TotalSave.refused1.txt", plat::kSaveFileLimit, kTooLarge},
      {keyconfig::kPath, "Datas/config.refused1.txt", plat::kTableFileLimit, kTooLarge},
  };
  if (geteuid() != 0) {
    cases.push_back({progress::kPath, "Datas/TotalSave.refused1.txt", 0, kClosed});
    cases.push_back({keyconfig::kPath, "Datas/config.refused1.txt", 0, kClosed});
  }
  for (const char* path : {progress::kPath, keyconfig::kPath, tables::kDuelSettingPath, tables::kDuelHandiPath})
    cases.push_back({path, "", 0, kLinkToNothing});
  for (const Case& c : cases) {
    const char* kinds[] = {" too large", " without read permission", " a link to nothing"};
    SCOPED_TRACE(c.path + std::string(kinds[c.kind]));
    TempDir dir;
    testing_support::CopyBuiltData(dir.path());
    const std::string aside = c.kind == kLinkToNothing ? datafile::AsideName(c.path, 1) : c.aside;
    const std::string bytes = c.kind == kClosed ? std::string("the player's own\r\n") : std::string(c.limit + 1, 'k');
    if (c.kind == kLinkToNothing) {
      fs::remove(dir / c.path);
      fs::create_symlink("gone.txt", dir / c.path);
    } else {
      dir.Write(c.path, bytes);
    }
    if (c.kind == kClosed) fs::permissions(dir / c.path, fs::perms::none);

    testing::internal::CaptureStderr();
    RunFrames(dir, 1, [&](CScreenStage& s) {
      if (c.kind == kLinkToNothing) {
        EXPECT_TRUE(fs::is_symlink(dir / c.path));  // nothing written over it at start
      } else {
        fs::permissions(dir / c.path, fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_EQ(dir.Read(c.path), bytes);
      }
      WriteAgain(s, c.path);
    });
    const std::vector<std::string> lines = LinesNaming(testing::internal::GetCapturedStderr(), c.path);
    ASSERT_EQ(lines.size(), 2u);
    const char* problems[] = {"bytes long, more than", "cannot be opened (Permission denied)",
                              "is a symbolic link to nothing"};
    EXPECT_NE(lines[0].find(problems[c.kind]), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("kept as it is"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("moved aside to " + aside), std::string::npos) << lines[1];
    if (c.kind == kLinkToNothing) {
      EXPECT_EQ(fs::read_symlink(dir / aside), "gone.txt");
      EXPECT_FALSE(fs::exists(dir / "Datas/gone.txt"));
      EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir / c.path)));
    } else {
      EXPECT_EQ(dir.Read(aside), bytes);
      EXPECT_NE(dir.Read(c.path), bytes);
    }
  }
}

// A file that is there but damaged (random bytes, cut short) is used no more than an unreadable one: it
// is named once at start, in one line that says what is wrong with it, and the first write moves it aside.
TEST(KeptFiles, ADamagedFileIsNamedOnceAndMovedAsideBeforeTheFirstWrite) {
  const std::string keys = keyconfig::FileText(keyconfig::Defaults(0));
  const std::string settings = tables::DuelSettingsText(tables::DuelSettings{});
  const std::string handicaps = tables::DuelHandicapsText(std::vector<bool>(tables::kHandiFlags, true));
  const std::string progressText = progress::FileText({0, 5, 12}, {1, 3, 1});
  const struct {
    const char* path;
    const char* aside;
    std::string bytes;
    const char* problem;  // the line at start says this
  } cases[] = {
      {keyconfig::kPath, "Datas/config.refused1.txt", RandomBytes(3000), ""},
      {keyconfig::kPath, "Datas/config.refused1.txt", CutShort(keys, 0.6),
       "KEYPLACE: no end marker, read nothing, lines 8 to 11 not read; key rows are read for 0 of the 8 player slots"},
      {tables::kDuelSettingPath, "Datas/duelsetting.refused1.txt", RandomBytes(3000),
       "SETTINGDATA: no markers, read nothing; its section gives no line"},
      {tables::kDuelSettingPath, "Datas/duelsetting.refused1.txt", CutShort(settings, 0.8),
       "SETTINGDATA: no end marker, read nothing, line 4 not read; its section gives no line"},
      {tables::kDuelHandiPath, "Datas/duelhandi.refused1.txt", CutShort(handicaps, 0.5),
       "HANDIDATA: no end marker, read nothing, line 2 not read; its section gives no line"},
      {progress::kPath, "Datas/TotalSave.refused1.txt", RandomBytes(3000),
       "its first line does not match its contents"},
      {progress::kPath, "Datas/TotalSave.refused1.txt", CutShort(progressText, 0.7),
       "its first line does not match its contents"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.path) + (c.problem[0] ? std::string(": ") + c.problem : " of random bytes"));
    TempDir dir;
    testing_support::CopyBuiltData(dir.path());
    dir.Write(c.path, c.bytes);

    testing::internal::CaptureStderr();
    std::vector<std::string> atStart;
    RunFrames(dir, 1, [&](CScreenStage& s) {
      EXPECT_EQ(dir.Read(c.path), c.bytes);  // nothing written over it at start
      atStart = LinesNaming(testing::internal::GetCapturedStderr(), c.path);
      testing::internal::CaptureStderr();
      WriteAgain(s, c.path);
    });
    const std::vector<std::string> atWrite = LinesNaming(testing::internal::GetCapturedStderr(), c.path);
    ASSERT_EQ(atStart.size(), 1u);
    EXPECT_NE(atStart[0].find(c.problem), std::string::npos) << atStart[0];
    EXPECT_NE(atStart[0].find("kept as it is"), std::string::npos) << atStart[0];
    ASSERT_EQ(atWrite.size(), 1u);
    EXPECT_NE(atWrite[0].find(std::string("moved aside to ") + c.aside), std::string::npos) << atWrite[0];
    EXPECT_EQ(dir.Read(c.aside), c.bytes);
    EXPECT_NE(dir.Read(c.path), c.bytes);
  }
}

// A name that another program takes between the game's look at it and the move (here just before the
// rename) is not replaced, also on a file system that cannot rename without replacing: the free battle
// set-up's damaged settings go to the next name, and the file that took the first one stays as it was.
TEST(KeptFiles, AFileMovedAsideNeverReplacesOneThatTookItsNameMeanwhile) {
  const fs::path meanwhile = testing_support::ChangedMeanwhile();
  const fs::path withoutNoReplace = testing_support::FileSystemWithoutNoReplaceRename();
  for (const fs::path& library : {meanwhile, withoutNoReplace})
    if (const std::optional<std::string> why = testing_support::WhyNotLoadable(library)) GTEST_SKIP() << *why;
  // From the title to the free battle set-up's settings page, where the difficulty is changed and saved.
  std::string script;
  for (const auto& [frame, key] : std::vector<std::pair<int, const char*>>{
           {2, "Down"}, {4, "Down"}, {6, "Return"}, {10, "Return"}, {12, "Down"}, {14, "Down"}, {16, "Down"},
           {18, "Return"}, {22, "Return"}, {26, "Return"}, {30, "Return"}, {34, "Return"}, {38, "Return"},
           {42, "Down"}, {46, "Return"}, {50, "Right"}, {54, "Return"}})
    script += std::to_string(frame) + " press " + key + "\n";
  const std::string damaged = RandomBytes(3000);
  for (const std::string& preload : {meanwhile.string(), meanwhile.string() + " " + withoutNoReplace.string()}) {
    SCOPED_TRACE(preload);
    TempDir dir;
    testing_support::CopyBuiltData(dir / "data");
    dir.Write(std::string("data/") + tables::kDuelSettingPath, damaged);
    dir.Write("keys.txt", script);
    const testing_support::ProcessResult result = testing_support::RunGame(
        {"--headless", "--data", (dir / "data").string(), "--input", (dir / "keys.txt").string(), "--frames", "60"},
        false, {"LD_PRELOAD=" + preload, "MORVANTIS_TAKE_NAME=duelsetting.refused1.txt"});
    EXPECT_EQ(result.exitCode, 0) << result.output;
    EXPECT_NE(result.output.find("morvantis: Datas/duelsetting.txt: moved aside to Datas/duelsetting.refused2.txt"),
              std::string::npos)
        << result.output;
    EXPECT_TRUE(dir.Read("data/Datas/duelsetting.refused1.txt") == "someone else's") << "the file that took the name";
    EXPECT_TRUE(dir.Read("data/Datas/duelsetting.refused2.txt") == damaged) << "the damaged settings, kept";
    EXPECT_FALSE(dir.Read(std::string("data/") + tables::kDuelSettingPath) == damaged) << "a new file written";
  }
}

}  // namespace kept_files_test
