/*
 * All three calls grow the stage's totalSwitches through one helper before they index it.
 */
#include "game/story_switches.h"

#include "game/screen_stage.h"

namespace {

void GrowSwitchesTo(CScreenStage& s, int32_t n) {
  // Size n + 1 makes index n valid: n = 4 on a list of 2 appends three cleared switches.
  if (s.totalSwitches.size() <= size_t(n)) s.totalSwitches.resize(size_t(n) + 1, false);
}

}  // namespace

bool TestSwitch(CScreenStage& s, int32_t n) {
  if (n < 0) return true;
  GrowSwitchesTo(s, n);
  return s.totalSwitches[size_t(n)];
}

void RaiseSwitch(CScreenStage& s, int32_t n) {
  if (n < 0) return;
  GrowSwitchesTo(s, n);
  s.totalSwitches[size_t(n)] = true;
}

void LowerSwitch(CScreenStage& s, int32_t n) {
  if (n < 0) return;
  GrowSwitchesTo(s, n);
  s.totalSwitches[size_t(n)] = false;
}
