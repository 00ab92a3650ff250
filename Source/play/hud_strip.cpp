// The strip at the top of the in-game screen: two pages of HUD cells that slide by 16 pixels a frame,
// with each fighter's gauges (or its place once out of a versus fight), the names, on the second page
// the money or the survival points, and in versus play a bar in each side's colour.
#include <array>

#include "catalogue/party.h"
#include "chara/chara.h"
#include "chara/status.h"
#include "game/game_globals.h"
#include "game/menus/menu_kit.h"
#include "game/screen_stage.h"
#include "platform/encoding.h"
#include "shell/inputconvert.h"
#include "text/string_chara.h"

namespace {

constexpr int kPageWidth = 640;
constexpr int kSlideStep = 16;

struct Cell {
  int32_t column;
  int32_t y;  // -1: the slot shows nothing
};

Cell CellOf(int16_t hudSlot) {
  const int32_t parity = hudSlot % 2;
  return {hudSlot / 2, parity == 0 ? 16 : parity == 1 ? 56 : -1};
}

// Side bar colours of versus sides 1 to 8.
constexpr std::array<gdi::COLORREF, 8> kSideColours = {
    gdi::RGB(255, 255, 255), gdi::RGB(35, 59, 239),  gdi::RGB(219, 43, 0),   gdi::RGB(0, 147, 59),
    gdi::RGB(102, 102, 102), gdi::RGB(0, 131, 139), gdi::RGB(143, 0, 119), gdi::RGB(139, 115, 0)};

}  // namespace

void CScreenStage::DrawHud() {
  static const std::string kMoneyUnit = enc::Gbk("元");
  static const std::string kPointsUnit = enc::Gbk("点") + "  ";
  static const std::string kHostPlace = enc::Gbk("名") + "    ";
  static const std::string kPlace = enc::Gbk("位") + "  ";

  size_t records = inputs.size();
  if (!g_versus) records = std::min(records, size_t(std::max(playerCount, 0)));
  bool select = false;
  for (size_t i = 0; i < records; ++i) select = select || (inputs[i] && inputs[i]->selectPushed > 0);
  if (select) hudPage = hudPage >= 1 ? 0 : 1;
  const int32_t target = -kPageWidth * hudPage;
  if (hudSlide > target) hudSlide -= kSlideStep;
  else if (hudSlide < target) hudSlide += kSlideStep;

  StringChara* placeFont = stringCharas.size() > 1 ? stringCharas[1] : nullptr;
  auto showPlace = [&](const Status& st) {
    const Cell cell = CellOf(st.hudSlot);
    if (cell.y < 0 || !placeFont) return;
    const int32_t x = 160 * cell.column + hudSlide + 116;
    placeFont->DrawNumber(backDC, st.resultMark, x, cell.y);
    placeFont->DrawString(backDC, g_host ? kHostPlace : kPlace, x, cell.y);
  };
  for (Chara* chara : charas) {
    Status& st = *chara->status;
    if (g_versus && st.outOfPlay) {
      if (duelMode == 0 && st.kind == 1) showPlace(st);
    } else if (mode == -8 && !fightDraw && st.kind == 1 && duelMode == 0) {
      st.resultMark = 1;
      showPlace(st);
    } else if (showEnemyGauges || st.side >= 0) {
      chara->DrawGauges(backDC, hudSlide);
    }
  }

  StringChara* font = StageFont();
  for (Chara* chara : charas) {
    const Status& st = *chara->status;
    if (st.kind != 1) continue;
    const Cell cell = CellOf(st.hudSlot);
    if (cell.y < 0) continue;
    const int32_t x = 160 * cell.column + hudSlide;
    if (font && (st.side >= 0 || showEnemyGauges)) font->DrawString(backDC, st.name, x + 8, cell.y);
    if (font && st.side >= 0) {
      if (!g_versus) {
        const int32_t wide = 320 * cell.column + hudSlide;
        font->DrawString(backDC, st.name, wide + 648, cell.y);
        if (st.party) font->DrawNumber(backDC, st.party->money, wide + 856, cell.y);
        font->DrawString(backDC, kMoneyUnit, wide + 856, cell.y);
      } else if (duelMode == 1 && !showEnemyGauges) {
        font->DrawString(backDC, st.name, x + 648, cell.y);
        if (st.pointsTimer > 0) font->DrawNumber(backDC, st.pointsGained, x + 760, cell.y);
        font->DrawString(backDC, kPointsUnit, x + 760, cell.y);
      }
    }
    // A side outside 1 to 8 has no colour of its own and gets no bar.
    if (g_versus && st.side >= 1 && st.side <= 8) {
      const int32_t top = cell.y == 16 ? 32 : 72;
      menukit::FillPanel(*this, kSideColours[size_t(st.side - 1)], x + 8, top, x + 89, top + 3);
    }
  }
}
