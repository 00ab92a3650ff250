// The files the game writes for the player (the progress file, the key assignments): one that is there
// but cannot be read is named once and kept byte for byte; the first write moves it aside and says where.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "game/data/data_file.h"
#include "game/data/key_config.h"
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

// The write that replaces each file in play: a save's progress, the key configuration screen's OK.
void WriteAgain(CScreenStage& s, const std::string& path) {
  if (path == progress::kPath)
    s.SaveTotalSave();
  else
    datafile::WriteTextFile(keyconfig::kPath, keyconfig::FileText({s.joystickPlayers, s.keyRows}));
}

TEST(KeptFiles, AFileThatCannotBeReadIsKeptAndMovedAsideBeforeTheFirstWrite) {
  struct Case {
    const char* path;
    const char* aside;
    size_t limit;
    bool closed;  // no read permission (any user but root); else larger than the limit
  };
  std::vector<Case> cases = {
      {progress::kPath, "Datas/TotalSave.refused1.txt", plat::kSaveFileLimit, false},
      {keyconfig::kPath, "Datas/config.refused1.txt", plat::kTableFileLimit, false},
  };
  if (geteuid() != 0) {
    cases.push_back({progress::kPath, "Datas/TotalSave.refused1.txt", 0, true});
    cases.push_back({keyconfig::kPath, "Datas/config.refused1.txt", 0, true});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.path) + (c.closed ? " without read permission" : " too large"));
    TempDir dir;
    testing_support::CopyBuiltData(dir.path());
    const std::string bytes = c.closed ? std::string("the player's own\r\n") : std::string(c.limit + 1, 'k');
    dir.Write(c.path, bytes);
    if (c.closed) fs::permissions(dir / c.path, fs::perms::none);

    testing::internal::CaptureStderr();
    RunFrames(dir, 1, [&](CScreenStage& s) {
      fs::permissions(dir / c.path, fs::perms::owner_read | fs::perms::owner_write);
      EXPECT_EQ(dir.Read(c.path), bytes);  // nothing written over it at start
      WriteAgain(s, c.path);
    });
    const std::vector<std::string> lines = LinesNaming(testing::internal::GetCapturedStderr(), c.path);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find(c.closed ? "cannot be opened (Permission denied)" : "bytes long, more than"), std::string::npos)
        << lines[0];
    EXPECT_NE(lines[0].find("kept as it is"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find(std::string("moved aside to ") + c.aside), std::string::npos) << lines[1];
    EXPECT_EQ(dir.Read(c.aside), bytes);
    EXPECT_NE(dir.Read(c.path), bytes);
  }
}

}  // namespace kept_files_test
