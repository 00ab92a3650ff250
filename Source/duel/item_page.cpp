// The item page: forty item effects in five columns of nine over two pages, switched on or off for
// the free battle's fighters; leaving it stores the flags for the next run.
#include <array>

#include "duel/hint_balloons.h"
#include "duel/setup_pages.h"
#include "duel/setup_texts.h"
#include "game/screen_stage.h"
#include "text/string_chara.h"

namespace duel {

namespace {

constexpr int32_t kEntries = 40, kPerColumn = 9, kEntriesBeforePage1 = 27;

constexpr std::array<const char*, kEntries> kLabels = {
    "雪地靴",   "泥地靴",     "沙地靴",     "雨靴",     "凤凰羽",     "魔法内裤", "炸弹拳套",
    "防滑手套", "柔道技能书", "熔岩靴",     "魔法上衣", "防弹衣",     "星光手套", "飞踢技能书",
    "毒药手套", "腾空鞋",     "躲避球上衣", "Ｘ光眼镜", "溜冰鞋",     "魔法眼镜", "控物术　消除",
    "皮手套",   "绑腿沙袋",   "？？",       "弹簧手套", "？？",       "魔神",     "逆鳞",
    "翻转",     "摇晃",       "削",         "火灾现场", "漂浮斗篷",   "忍耐技",   "斩铁技",
    "灭火技",   "美杜莎",     "？？",       "毒杀技",   "消除技"};

// The left edge of entry i's label relative to the slide.
int32_t LabelX(int32_t i) {
  const int32_t column = i / kPerColumn;
  return 640 * (column / 3) + 80 + 192 * (column % 3);
}
int32_t LabelY(int32_t i) { return 128 + 32 * (i % kPerColumn); }

}  // namespace

void ItemPage(CScreenStage& s, const MenuControls& in) {
  StepCursor(s.cursorY, in.y, in.heldY, s.repeatDelayY, kEntries);
  s.cursorY += kPerColumn * in.x;
  if (s.cursorY < 0)
    s.cursorY += kPerColumn;
  else if (s.cursorY >= kEntries)
    s.cursorY -= kPerColumn;
  else if (in.x != 0)
    PlayMenuSound();
  s.menuPage = s.cursorY / kEntriesBeforePage1;
  if (in.a && s.cursorY >= 0 && size_t(s.cursorY) < s.duelHandiFlags.size()) {
    s.duelHandiFlags[size_t(s.cursorY)] = !s.duelHandiFlags[size_t(s.cursorY)];
    PlayMenuSound();
  }
  if (in.b || in.start) {
    s.modeStep = 10;
    s.cursorY = 2;
    s.menuPage = 0;
    s.menuSlide = 0;
    PlayMenuSound();
    s.WriteDuelItemFlags();
    ClearHints(s);
  }
}

void DrawItemPage(CScreenStage& s) {
  if (s.stringCharas.size() < 2 || !s.stringCharas[0] || !s.stringCharas[1]) return;
  for (int32_t i = 0; i < kEntries; ++i) {
    const bool on = size_t(i) < s.duelHandiFlags.size() && s.duelHandiFlags[size_t(i)];
    s.stringCharas[on ? 0 : 1]->DrawString(s.backDC, texts::Kept(kLabels[size_t(i)]), s.menuSlide + LabelX(i), LabelY(i));
  }
  if (s.modeFrame >= 16 && s.cursorY >= 0 && s.cursorY < kEntries)
    s.stringCharas[0]->DrawString(s.backDC, texts::Cursor(), s.menuSlide + LabelX(s.cursorY) - 16, LabelY(s.cursorY));
}

}  // namespace duel
