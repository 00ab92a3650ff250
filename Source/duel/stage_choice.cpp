// Sub-screen 13 of the free-battle set-up: the random entry and every stage in a list of nine to a
// page. A confirmed entry loads its stage and starts the battle in the same frame; there is no way back.
#include <numeric>

#include "duel/duel_start.h"
#include "duel/setup_pages.h"
#include "duel/setup_texts.h"
#include "game/menus/menu_kit.h"
#include "game/screen_stage.h"
#include "shell/game_random.h"
#include "stage/stage.h"
#include "text/string_chara.h"

namespace duel {

namespace {

constexpr int32_t kStagesPerPage = 9;

void Confirm(CScreenStage& s) {
  const int32_t stages = int32_t(s.countryNames.size());
  if (s.stageChoiceCursor == 0)
    s.stageChoiceCursor = int32_t(int64_t(Random()) * stages / 32768);
  else
    s.stageChoiceCursor -= 1;
  const StageChoice choice = StageAtIndex(s.areaStageCounts, s.stageChoiceCursor);
  s.duelStageFlag = choice.duel;
  s.stageNumber = choice.stage;
  if (!choice.duel) s.areaNumber = choice.area;
  // Nothing stands on a stage while the set-up runs; a stage still held is let go, not leaked.
  delete s.stage;
  s.stage = new Stage(s.stageNumber, s.areaNumber, s.duelStageFlag != 0, false);
}

}  // namespace

StageChoice StageAtIndex(const std::vector<int32_t>& counts, int32_t i) {
  StageChoice c;
  const int64_t areas = std::accumulate(counts.begin(), counts.end(), int64_t(0));
  if (i >= areas) {
    c.duel = 1;
    c.stage = int32_t(i - areas);
    return c;
  }
  const auto count = [&](int32_t stage) { return size_t(stage) < counts.size() ? counts[size_t(stage)] : -1; };
  for (int32_t k = 0; k <= i; ++k) {
    if (c.area >= count(c.stage)) {
      c.stage += 1;
      c.area = 0;
    }
    while (count(c.stage) == 0) c.stage += 1;
    c.area += 1;
  }
  c.area -= 1;
  return c;
}

void StageChoicePage(CScreenStage& s, const MenuControls& in) {
  int32_t& cursor = s.stageChoiceCursor;
  if (in.y != 0) {
    cursor += in.y;
    PlayMenuSound();
  }
  menukit::RepeatHeld(cursor, in.heldY, s.repeatDelayY, 1);
  if (in.x != 0) {
    cursor += kStagesPerPage * in.x;
    PlayMenuSound();
  }
  menukit::RepeatHeld(cursor, in.heldX, s.repeatDelayX, kStagesPerPage);
  const int32_t last = int32_t(s.countryNames.size());
  if (cursor < 0) cursor = last;
  if (cursor > last) cursor = 0;
  if (!in.a && !in.start) return;
  Confirm(s);
  StartFreeBattle(s);
}

void DrawStageChoice(CScreenStage& s) {
  if (s.stringCharas.empty() || !s.stringCharas[0]) return;
  StringChara& white = *s.stringCharas[0];
  const int32_t last = int32_t(s.countryNames.size());
  const int32_t first = s.stageChoiceCursor / kStagesPerPage * kStagesPerPage;
  for (int32_t p = first; p <= first + kStagesPerPage - 1 && p <= last; ++p) {
    const int32_t y = 128 + 32 * (p - first);
    if (p == 0) {
      white.DrawString(s.backDC, texts::Kept("随机    "), 32, y);
      white.DrawString(s.backDC, texts::Kept("所有地图中随机选择一张                "), 176, y);
    } else {
      white.DrawString(s.backDC, s.countryNames[size_t(p - 1)], 32, y);
      if (size_t(p - 1) < s.introductions.size()) white.DrawString(s.backDC, s.introductions[size_t(p - 1)], 176, y);
    }
  }
  if (s.modeFrame >= 16) white.DrawString(s.backDC, texts::Cursor(), 16, 128 + 32 * (s.stageChoiceCursor % kStagesPerPage));
}

}  // namespace duel
