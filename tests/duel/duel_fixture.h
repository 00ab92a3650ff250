// What the set-up tests share: a title data folder, a run of the game in the test process that hands
// the game object to a check, and a count of the menu sounds.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "duel/menu_controls.h"
#include "game/screen_stage.h"
#include "menu/title_fixture.h"
#include "shell/effect_sound.h"
#include "shell/effect_sound_table.h"
#include "shell/winmain.h"
#include "support/headless_run.h"
#include "support/temp_dir.h"

namespace duel_fixture {

// Counts the plays of the menu sound while it lives.
class MenuSounds {
 public:
  MenuSounds() {
    g_playWatcher = [this](const EffectSound& sound, double, double, double) {
      if (&sound == g_effectSounds[23]) ++count;
    };
  }
  ~MenuSounds() { g_playWatcher = nullptr; }
  int Take() {
    const int n = count;
    count = 0;
    return n;
  }
  int count = 0;
};

// Runs the game for two frames and hands the game object, still on the title, to the check.
inline void WithGame(const std::function<void(CScreenStage&)>& check,
                     const std::function<void(const testing_support::TempDir&)>& prepare = {}) {
  testing_support::TempDir dir;
  title_fixture::MakeTitleData(dir.path());
  if (prepare) prepare(dir);
  title_fixture::RunTitle(dir, 2, "", {{1, check}});
}

// Menu controls with the stick pushed by (x, y) this frame.
inline duel::MenuControls Push(int x, int y) {
  duel::MenuControls in;
  in.x = x;
  in.y = y;
  return in;
}

// Menu controls with the stick held down, pushed this frame or not.
inline duel::MenuControls HeldDown(bool pushed) {
  duel::MenuControls in;
  in.y = pushed ? 1 : 0;
  in.heldY = 1;
  return in;
}

}  // namespace duel_fixture
