// The ending entered in a headless game on the built data, for the tests of its steps and rolls.
#pragma once
#include <cstdint>
#include <functional>

#include "game/screen_stage.h"
#include "scene/ending.h"
#include "support/headless_run.h"
#include "support/game_run.h"
#include "support/temp_dir.h"

namespace ending_fixture {

// The ending after its entry, at the start of step `step` on the first scene stage.
inline void EndingAt(int32_t step, const std::function<void(CScreenStage&)>& check) {
  testing_support::TempDir dir;
  testing_support::CopyBuiltData(dir.path());
  RunFrames(dir, 1, [&](CScreenStage& s) {
    s.mode = -6;
    s.modeStep = 0;
    s.initNextFrame = 1;
    s.playerCount = 1;
    scene::EnterEnding(s);
    s.StartSceneStage(0, 0);
    s.modeStep = step;
    check(s);
  });
}

}  // namespace ending_fixture
