// The growth allocation: ten growth points of each party member shared out among its ten attributes,
// a row cursor over two columns and the finish row; the page's owner moves the cursor, Kick lowers and
// Punch raises the byte of the row while points are left.
#include <algorithm>
#include <array>
#include <numeric>

#include "chara/chara.h"
#include "chara/status.h"
#include "game/menus/menu_kit.h"
#include "game/screen_stage.h"
#include "menu/ingame_texts.h"
#include "menu/menu_pages.h"

namespace {

constexpr int32_t kGrowthRows = 11;
constexpr int32_t kFinishRow = 10;
constexpr int32_t kColumnStep = 6;
constexpr int32_t kLastPage = 3;
constexpr int32_t kPoints = 10;
// The growth byte behind each row, and where the row stands on the page.
constexpr std::array<int, 10> kRowByte = {0, 1, 2, 3, 8, 9, 4, 5, 6, 7};
constexpr std::array<int32_t, 10> kLabelX = {112, 112, 112, 112, 112, 112, 352, 352, 352, 352};
constexpr std::array<int32_t, 10> kLabelY = {160, 192, 224, 256, 304, 336, 160, 192, 224, 256};

int32_t PointsLeft(const Status& st) {
  return kPoints - std::accumulate(st.growth.begin(), st.growth.end(), int32_t(0));
}

// The persons a change applies to: every person whose gauge slot is the page.
std::vector<Status*> Selected(const CScreenStage& s) {
  std::vector<Status*> persons;
  for (Chara* chara : s.charas)
    if (chara && chara->status && chara->status->kind == 1 && chara->status->hudSlot == s.menuPage)
      persons.push_back(chara->status);
  return persons;
}

void MoveCursor(CScreenStage& s, const menukit::MenuControls& in) {
  int32_t& row = s.cursorY;
  if (in.moveXPushed > 0) row += kColumnStep;
  if (in.moveXPushed < 0) row -= kColumnStep;
  menukit::RepeatHeld(row, in.moveYHeld, s.repeatDelayY);
  if (row > kGrowthRows) {
    row -= kColumnStep;
  } else if (row < 0) {
    row += kColumnStep;
  } else if (in.moveXPushed != 0) {
    menukit::PlayEffect(menukit::kSelectSound);
  }
  if (in.moveXPushed < 0 && row == 4) row = 5;
  row += in.moveYPushed;
  menukit::BoundCursor(row, in.moveYPushed, kGrowthRows);
}

// "00％" at x, then the ones and the tens left of it where the value has them.
void DrawPercent(CScreenStage& s, StringChara* font, int32_t value, int32_t x, int32_t y) {
  menukit::DrawText(s, font, "00" + ingame::Texts().percent, x, y);
  if (value > 0) menukit::DrawDigit(s, font, value % 10, x - 16, y);
  if (value >= 10) menukit::DrawDigit(s, font, (value / 10) % 10, x - 32, y);
}

void DrawPage(CScreenStage& s, const Status& st, int32_t page) {
  const ingame::MenuTexts& t = ingame::Texts();
  StringChara* font = menukit::Painter(s.stringCharas, 0);
  const int32_t x0 = s.menuSlide + page * menukit::kPageWidth;
  menukit::DrawText(s, font, t.growthTitle, x0 + 128, 96);
  menukit::DrawText(s, font, st.name, x0 + 160, 96);
  for (size_t row = 0; row < kRowByte.size(); ++row) {
    menukit::DrawText(s, font, t.growthLabels[row], x0 + kLabelX[row], kLabelY[row]);
    DrawPercent(s, font, st.growth[size_t(kRowByte[row])], x0 + (row < 6 ? 256 : 496), kLabelY[row]);
  }
  menukit::DrawText(s, font, t.pointsLeft, x0 + 352, 336);
  DrawPercent(s, font, PointsLeft(st), x0 + 496, 336);
  menukit::DrawText(s, font, t.finish, x0 + 352, 368);

  if (page != s.menuPage || page >= 4 || !menukit::BlinkShown(s.modeFrame, true)) return;
  const int32_t row = s.cursorY;
  int32_t x = 96, y = 0;
  if (row <= 3) {
    y = 160 + 32 * row;
  } else if (row <= 5) {
    y = 176 + 32 * row;
  } else if (row <= 9) {
    x = 336, y = 32 * row - 32;
  } else {
    x = 336, y = 368;
  }
  menukit::DrawText(s, font, menukit::OwnerLabel(page, s.playerCount), x0 + x, y);
}

}  // namespace

void CScreenStage::GrowthMenu() {
  // A row or page left out of range by an earlier screen is brought back before it selects anything.
  if (cursorY < 0 || cursorY >= kGrowthRows) cursorY = 0;
  if (menuPage < 0 || menuPage > kLastPage) menuPage = 0;
  const menukit::MenuControls in = menukit::PageOwnerControls(*this);
  ingame::BindCurrentChara(*this);

  const std::vector<Status*> selected = Selected(*this);
  const int32_t pointsLeft = selected.empty() ? 0 : PointsLeft(*selected.back());

  MoveCursor(*this, in);

  if (in.kickPushed > 0 && cursorY != kFinishRow) {
    for (Status* st : selected) {
      uint8_t& value = st->growth[size_t(kRowByte[size_t(cursorY)])];
      if (value == 0) continue;
      --value;
      menukit::PlayEffect(menukit::kSelectSound);
    }
  } else if (in.punchPushed > 0 && cursorY != kFinishRow) {
    if (pointsLeft > 0) {
      for (Status* st : selected) {
        ++st->growth[size_t(kRowByte[size_t(cursorY)])];
        menukit::PlayEffect(menukit::kSelectSound);
      }
    }
  } else if (in.startPushed > 0 || ((in.punchPushed > 0 || in.kickPushed > 0) && cursorY == kFinishRow)) {
    mode = 2;
    menukit::PrepareStageMusic(*this);
  } else if (in.selectPushed > 0) {
    menuPage = menuPage + 1 > kLastPage ? 0 : menuPage + 1;
    cursorY = 0;
    menukit::PlayEffect(menukit::kStartSound);
  }

  menukit::SlidePages(menuSlide, menuPage, 64);

  menukit::BeginMenuFrame(*this);
  for (const auto& [chara, page] : ingame::PersonPages(*this, true)) DrawPage(*this, *chara->status, page);
  menukit::ShowPendingBalloon(*this);
  menukit::AdvanceBlink(modeFrame);
  menukit::EndMenuFrame(*this);
}
