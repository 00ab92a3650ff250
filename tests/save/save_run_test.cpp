// Saving and continuing as a player does it: the built game, headless, starts a story, pauses and saves
// to slot 0; the next start opens the title on its continue item and loads the slot.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "game/screen_stage.h"
#include "shell/winmain.h"
#include "support/headless_run.h"
#include "support/kept_saves.h"
#include "support/story_start.h"
#include "support/temp_dir.h"

namespace {

using testing_support::TempDir;

TEST(SaveRun, PauseSaveThenContinueFromTheTitle) {
  TempDir dir;
  testing_support::CopyBuiltData(dir / "data");
  testing_support::RemoveSaves(dir / "data");
  // Return is Punch, Space the pause, Down and Left the arrows: the kept script starts a story, the pause
  // menu opens, Down and Punch take its save entry, then Punch, Left, Punch save to the slot under the
  // cursor.
  const uint64_t k = testing_support::kOpeningFrames;
  std::string keys = testing_support::NewStoryKeys();
  for (const auto& [frame, key] : std::vector<std::pair<uint64_t, std::string>>{
           {100, "Space"}, {150, "Down"}, {155, "Return"}, {160, "Return"}, {165, "Left"}, {170, "Return"}})
    keys += std::to_string(k + frame) + " press " + key + "\n";
  dir.Write("save.txt", keys);
  const auto result = testing_support::RunGame({"--headless", "--data", (dir / "data").string(), "--input",
                                                (dir / "save.txt").string(), "--frames", std::to_string(k + 180), "--seed", "7"});
  ASSERT_EQ(result.exitCode, 0) << result.output;
  ASSERT_TRUE(std::filesystem::exists(dir / "data/Datas/Save0.txt"));
  const std::string bytes = dir.Read("data/Datas/Save0.txt");
  ASSERT_GT(bytes.size(), 2u);
  EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
  for (size_t at = bytes.find('\n'); at != std::string::npos; at = bytes.find('\n', at + 1))
    EXPECT_TRUE(at > 0 && bytes[at - 1] == '\r') << "a line feed without its carriage return at " << at;

  testing_support::InProcessRun run;
  run.script = "5 press Return\n10 press Return\n15 press Left\n20 press Return\n";
  run.frames = 25;
  int32_t titleItem = -1, mode = 0, loaded = 0;
  run.afterFrame = [&](uint64_t n) {
    if (n == 2) titleItem = g_pScreen->cursorY;
    if (n == 25) {
      mode = g_pScreen->mode;
      loaded = g_pScreen->gameLoaded;
    }
  };
  ASSERT_EQ(testing_support::RunInProcess(dir / "data", run), 0);
  EXPECT_EQ(titleItem, 1);
  EXPECT_EQ(mode, -2);
  EXPECT_EQ(loaded, 1);
}

}  // namespace
