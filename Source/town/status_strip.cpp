// The strip across the top of the town's picture: each fighter's name with its money (first page) or,
// in the open hall, its tokens; the second page the current character's spirit and stamina.
#include <cstdio>

#include "catalogue/party.h"
#include "chara/chara.h"
#include "chara/status.h"
#include "game/menus/menu_kit.h"
#include "game/screen_stage.h"
#include "text/string_chara.h"
#include "town/town.h"
#include "town/town_draw_log.h"
#include "town/town_texts.h"

namespace town {

std::string FormatDigitCells(int64_t value, int width, bool zeroFill) {
  // A count below 0 has no digits to show; it is shown as 0.
  const std::string digits = std::to_string(value < 0 ? 0 : value);  // the highest place first
  std::string cells;
  for (int k = width - 1; k >= 0; --k) {
    const bool reached = size_t(k) < digits.size();
    if (k == 0 || zeroFill || reached) {
      cells += reached ? digits[digits.size() - 1 - size_t(k)] : '0';
      cells += '0';
    } else {
      cells += kBlankCell;
    }
  }
  return cells;
}

namespace {

bool TokenStrip(const CScreenStage& s) {
  return s.facility == kHall && s.storySwitch && (s.modeStep < 4 || s.modeStep > 7);
}

// The ones digit at x, then each higher digit 16 pixels further left while the value reaches it, up to
// the thousands.
void DrawSmallValue(CScreenStage& s, int32_t value, int32_t x, int32_t y) {
  int32_t place = 1;
  for (int k = 0; k < 4; ++k, place *= 10) {
    if (k > 0 && value / place <= 0) break;
    char cell[8];
    std::snprintf(cell, sizeof cell, "%d0", value / place % 10);
    if (value / place % 10 >= 0) DrawTownText(s, cell, x - 16 * k, y);
  }
}

void DrawMoney(CScreenStage& s, int32_t money, int32_t right, int32_t y) {
  if (g_townDrawLog) g_townDrawLog->texts.push_back({std::to_string(money), right, y, true});
  if (StringChara* font = menukit::Painter(s.stringCharas, 0)) font->DrawNumber(s.backDC, money, right, y);
}

}  // namespace

void DrawTownStatusStrip(CScreenStage& s) {
  const bool tokens = TokenStrip(s);
  for (Chara* chara : s.charas) {
    if (!chara || !chara->status) continue;
    const Status& st = *chara->status;
    if (st.kind != 1 || st.side < 0) continue;
    const int32_t x0 = st.hudSlot / 2 * 320, y = st.hudSlot % 2 == 0 ? 16 : 56;
    if (tokens) {
      DrawTownText(s, st.name, x0 + 8, y);
      if (st.party) DrawTownText(s, FormatDigitCells(st.party->tokens, 7, false) + Texts().tokenUnit, x0 + 88, y);
      continue;
    }
    const int32_t x1 = x0 + s.hudSlide;
    DrawTownText(s, st.name, x1 + 8, y);
    if (st.party) DrawMoney(s, st.party->money, x1 + 216, y);
    DrawTownText(s, kMoneyUnit, x1 + 216, y);
  }
  if (tokens || !s.currentChara || !s.currentChara->status) return;
  const Status& st = *s.currentChara->status;
  const int32_t slide = s.hudSlide;
  DrawTownText(s, st.name, 648 + slide, 16);
  DrawTownText(s, Texts().spiritLabel, 664 + slide, 56);
  DrawSmallValue(s, st.spirit, 808 + slide, 56);
  DrawTownText(s, kSolidus, 824 + slide, 56);
  DrawSmallValue(s, st.spiritMax, 888 + slide, 56);
  DrawTownText(s, Texts().staminaLabel, 920 + slide, 56);
  DrawSmallValue(s, st.stamina, 1064 + slide, 56);
  DrawTownText(s, kSolidus, 1084 + slide, 56);
  DrawSmallValue(s, st.staminaMax, 1144 + slide, 56);
}

}  // namespace town
