// Runs the entry point headless in a test folder and looks at the game object after a given frame.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/screen_stage.h"
#include "shell/winmain.h"
#include "support/headless_run.h"
#include "support/temp_dir.h"

inline void RunFrames(const testing_support::TempDir& dir, int frames, const std::function<void(CScreenStage&)>& check,
                      const std::string& script = "",
                      const std::function<void(plat::HeadlessBackend&)>& prepare = nullptr) {
  testing_support::InProcessRun run;
  run.frames = frames;
  run.script = script;
  run.prepare = prepare;
  bool checked = false;
  run.afterFrame = [&](uint64_t n) {
    if (n == uint64_t(frames)) {
      ASSERT_NE(g_pScreen, nullptr);
      check(*g_pScreen);
      checked = true;
    }
  };
  EXPECT_EQ(testing_support::RunInProcess(dir.path(), run), 0);
  EXPECT_TRUE(checked);
}
