// The files a stage is made from and played with are met again and again in one run (the start reads
// every stage, and a stage is built and its pictures and music loaded each time it is played): one that
// is missing is named once a run, on standard error and in the error log.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "game/screen_stage.h"
#include "shell/winmain.h"
#include "support/headless_run.h"
#include "support/story_start.h"
#include "support/temp_dir.h"

namespace stage_files_named_once_test {

size_t LinesNaming(const std::string& text, const std::string& path) {
  size_t count = 0;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) count += line.find(path + ": ") != std::string::npos;
  return count;
}

TEST(StageFilesNamedOnce, AMissingSoundPictureOrTrackOfTheStageIsNamedOnceARun) {
  const std::vector<std::string> missing = {"Sounds/stage_creak.wav", "Stages/Stage0-0_Object.bmp",
                                            "Bgms/Stage0.wav"};
  testing_support::TempDir dir;
  testing_support::CopyBuiltData(dir.path());
  for (const std::string& path : missing) ASSERT_TRUE(std::filesystem::remove(dir / path)) << path;
  // A new story into the first stage, back to the title, and a new story again.
  constexpr uint64_t kAgain = 230;
  testing_support::InProcessRun run;
  const std::string story = testing_support::NewStoryKeys();
  run.script = story + "200 press F1\n" + testing_support::Later(story, kAgain);
  run.frames = int64_t(testing_support::kStoryStartFrame + kAgain) + 4;
  int plays = 0;  // the times stage play began
  int32_t mode = -1;
  run.afterFrame = [&](uint64_t) {
    if (g_pScreen && g_pScreen->mode == 0 && mode != 0) ++plays;
    mode = g_pScreen ? g_pScreen->mode : -1;
  };
  testing::internal::CaptureStderr();
  EXPECT_EQ(testing_support::RunInProcess(dir.path(), run), 0);
  const std::string reported = testing::internal::GetCapturedStderr();
  EXPECT_EQ(plays, 2);
  const std::string log = dir.Read("Error.log");
  for (const std::string& path : missing) {
    SCOPED_TRACE(path);
    EXPECT_EQ(LinesNaming(reported, path), 1u) << reported;
    EXPECT_EQ(LinesNaming(log, path), 1u) << log;
  }
}

}  // namespace stage_files_named_once_test
