// The roll frames of the ending's roll steps: the label track, the name track, the hint line from
// clock 12032 on, and the frame's end.
#include "game/game_globals.h"
#include "game/screen_stage.h"
#include "scene/ending.h"
#include "scene/ending_hints.h"
#include "scene/ending_rolls.h"

namespace scene {
namespace {

constexpr int32_t kHintX = 96, kHintY = 448;

}  // namespace

void DrawHintPage(CScreenStage& s) {
  DrawRollLine(s, ChooseHintLine(s, g_lowestDifficulty, s.previousEndingRecord, s.randomPick), kHintX, kHintY);
}

void RunEndingRolls(CScreenStage& s) {
  DrawStaffRoll(s);
  DrawCastRoll(s);
  if (s.endingCounter >= kHintPageClock) DrawHintPage(s);
  EndRollFrame(s);
}

}  // namespace scene
