// The game run headless on a data folder whose first stage is missing or gives an empty stage: the
// title's new story item is refused in one line naming the stage file, and the title goes on working.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "game/screen_stage.h"
#include "shell/winmain.h"
#include "support/headless_run.h"
#include "support/temp_dir.h"

namespace new_story_refusal_run_test {

using testing_support::TempDir;

TEST(NewStoryRefusalRun, WithoutItsFirstStageTheTitleRefusesItAndStaysUsable) {
  struct Case {
    const char* what;
    std::function<void(TempDir&)> change;
    std::vector<std::string> lines;  // the lines naming Stages/Stage0-0.txt
  };
  const std::string refused = ", where a new story begins; no story is started";
  const std::vector<Case> cases = {
      {"missing", [](TempDir& dir) { std::filesystem::remove(dir / "Stages/Stage0-0.txt"); },
       {"morvantis: Stages/Stage0-0.txt: cannot be opened (No such file or directory); the story has no stage",
        "morvantis: Stages/Stage0-0.txt: without it the game has no stage 0, area 0" + refused}},
      {"without terrain", [](TempDir& dir) { dir.Write("Stages/Stage0-0.txt", "#HEIGHTSTART#\r\n#HEIGHTEND#\r\n"); },
       {"morvantis: Stages/Stage0-0.txt: no terrain (HEIGHT holds no row with a value); the stage stays empty",
        "morvantis: Stages/Stage0-0.txt: as it stands it gives an empty stage, so the game has no stage 0, area 0" +
            refused}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    testing_support::CopyBuiltData(dir.path());
    c.change(dir);
    // The new story item, then two rows down to free battle and into it.
    testing_support::InProcessRun run;
    run.script = "0 press Return\n4 press Down\n8 press Down\n12 press Return\n";
    run.frames = 15;
    std::vector<int32_t> modes;
    bool stageAfterRefusal = true;
    run.afterFrame = [&](uint64_t n) {
      modes.push_back(g_pScreen->mode);
      if (n == 3) stageAfterRefusal = g_pScreen->stage != nullptr;
    };
    testing::internal::CaptureStderr();
    EXPECT_EQ(testing_support::RunInProcess(dir.path(), run), 0);
    const std::string reported = testing::internal::GetCapturedStderr();
    std::vector<std::string> lines;
    std::istringstream in(reported);
    for (std::string line; std::getline(in, line);)
      if (line.find("Stage0-0.txt") != std::string::npos) lines.push_back(line);
    EXPECT_EQ(lines, c.lines) << reported;
    EXPECT_TRUE(testing_support::CurrentHeadless().messages().empty()) << "no message box";
    ASSERT_EQ(modes.size(), 15u);
    EXPECT_EQ(modes[3], -1) << "the title stays";
    EXPECT_FALSE(stageAfterRefusal);
    EXPECT_EQ(modes.back(), -7) << "free battle is chosen";
  }
}

}  // namespace new_story_refusal_run_test
