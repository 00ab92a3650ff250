// The tactics screen: one page per fighter in play with the four standing orders of its computer
// player (whom to attack, how to approach, how fast, how to use weapons). The choices are worked on in
// tables of option indices and written back to the planners only when the screen is left with Punch or
// Start; Kick drops them.
#include <array>
#include <cstdint>
#include <vector>

#include "chara/human.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "game/menus/menu_kit.h"
#include "game/screen_stage.h"
#include "menu/ingame_texts.h"
#include "menu/menu_pages.h"
#include "menu/screen_texts.h"

namespace {

constexpr int32_t kOrderRows = 4;
// The option of "leave it to the fighter" closes every row; its order value is 0.
constexpr std::array<uint8_t, kOrderRows> kLastOption = {5, 3, 4, 4};
// Each option row starts at this x on its page, and option i is drawn 80 pixels further right per
// index.
constexpr std::array<int32_t, kOrderRows> kRowX = {16, 112, 64, 64};
constexpr std::array<int32_t, kOrderRows> kTitleX = {256, 208, 256, 272};

using Order = uint8_t COMAction::*;
// Row k of the screen edits this planner field, in the same order as Tables and kLastOption.
constexpr std::array<Order, kOrderRows> kOrders = {&COMAction::orderTarget, &COMAction::orderStyle,
                                                   &COMAction::orderSpeed, &COMAction::orderWeapon};

// This order must stay the same as kOrders, because rows are matched by index.
std::array<std::vector<uint8_t>*, kOrderRows> Tables(CScreenStage& s) {
  return {&s.tacticTargets, &s.tacticStyles, &s.tacticSpeeds, &s.tacticWeapons};
}

// The page of a planner whose fighter is in play (side 1 and above), or -1.
int32_t PageOf(const COMAction* planner) {
  // A planner is given page side - 1, so side 1 is page 0. A planner lacking a fighter or status,
  // or with side below 1, gets no page.
  if (!planner || !planner->fighter || !planner->fighter->status) return -1;
  const int32_t side = planner->fighter->status->side;
  return side >= 1 ? side - 1 : -1;
}

uint8_t* EntryOf(std::vector<uint8_t>& table, int32_t page) {
  return page >= 0 && size_t(page) < table.size() ? &table[size_t(page)] : nullptr;
}

// Each table is sized to playerCount + comCount entries (0 when that is negative) and zero-filled.
// Planners whose page falls outside the tables are skipped.
void FillTables(CScreenStage& s) {
  const auto tables = Tables(s);
  const int32_t pages = s.playerCount + s.comCount;
  for (auto* table : tables) table->assign(size_t(pages > 0 ? pages : 0), 0);
  for (COMAction* planner : s.partyComActions) {
    const int32_t page = PageOf(planner);
    for (size_t row = 0; row < kOrderRows; ++row) {
      uint8_t* entry = EntryOf(*tables[row], page);
      if (!entry) continue;
      const uint8_t order = planner->*kOrders[row];
      *entry = order == 0 ? kLastOption[row] : uint8_t(order - 1);
    }
  }
}

void WriteBack(CScreenStage& s) {
  const auto tables = Tables(s);
  for (COMAction* planner : s.partyComActions) {
    const int32_t page = PageOf(planner);
    for (size_t row = 0; row < kOrderRows; ++row) {
      const uint8_t* entry = EntryOf(*tables[row], page);
      // This reverses FillTables. In the style row, option 3 writes 0 and option 1 writes 2.
      if (entry) planner->*kOrders[row] = *entry == kLastOption[row] ? 0 : uint8_t(*entry + 1);
    }
  }
}

void ChangeOption(CScreenStage& s, int pushed) {
  if (s.cursorY < 0 || s.cursorY >= kOrderRows) return;
  uint8_t* entry = EntryOf(*Tables(s)[size_t(s.cursorY)], s.menuPage);
  if (!entry) return;
  *entry = uint8_t(*entry + pushed);
  // A step left from option 0 wraps the byte to 255, which is turned back to 0. A step right past
  // the last option is undone by one. The sound plays only when the option stayed in range.
  if (*entry > 250) *entry = 0;
  else if (*entry > kLastOption[size_t(s.cursorY)]) --*entry;
  else if (pushed != 0) menukit::PlayEffect(menukit::kSelectSound);
}

void DrawTacticsPage(CScreenStage& s, const COMAction& planner, int32_t page) {
  const ingame::ScreenTexts& t = ingame::ScreenWords();
  // Callers pass only planners for which PageOf found a page, and that check guarantees fighter
  // and status are present.
  const Status& st = *planner.fighter->status;
  StringChara* white = menukit::Painter(s.stringCharas, 0);
  StringChara* grey = menukit::Painter(s.stringCharas, 1);
  const int32_t X = s.menuSlide + page * menukit::kPageWidth;
  menukit::DrawText(s, white, t.tacticsTitle, X + 192, 96);
  menukit::DrawText(s, white, st.name, X + 224, 96);
  std::string personality = t.personalityLabel;
  const int32_t kind = planner.StyleEntry(2);
  // A personality index outside the list leaves only the label.
  if (kind >= 0 && size_t(kind) < t.personalities.size()) personality += t.personalities[size_t(kind)];
  menukit::DrawText(s, white, personality, X + 64, 128);
  menukit::DrawText(s, white, t.stateLabel + (st.playerNo > 0 ? t.playerControl : t.comControl), X + 336, 128);
  const auto tables = Tables(s);
  for (size_t row = 0; row < kOrderRows; ++row) {
    // Rows are 64 pixels apart starting at y 160, with the options 32 pixels below each title.
    const int32_t y = 160 + 64 * int32_t(row);
    menukit::DrawText(s, white, t.rowTitles[row], X + kTitleX[row], y);
    menukit::DrawText(s, grey, t.optionRows[row], X + kRowX[row], y + 32);
    const uint8_t* entry = EntryOf(*tables[row], page);
    // An entry with no option text is not drawn and gets no pointer.
    if (!entry || *entry >= t.options[row].size()) continue;
    const int32_t x = X + kRowX[row] + 80 * *entry;
    menukit::DrawText(s, white, t.options[row][*entry], x, y + 32);
    if (int32_t(row) == s.cursorY && menukit::BlinkShown(s.modeFrame, false))
      menukit::DrawText(s, white, ingame::kPointer, x - 16, y + 32);
  }
}

}  // namespace

void CScreenStage::TacticsMenu() {
  using namespace menukit;
  const MenuControls in = FirstActiveControls(inputs, PlayerRecords(*this));
  ingame::BindCurrentChara(*this);
  // The tables are filled once on entry. Later frames keep the edits until the screen is left.
  if (firstFrame) {
    FillTables(*this);
    firstFrame = 0;
  }
  StepCursor(cursorY, in.moveYPushed, in.moveYHeld, repeatDelayY, kOrderRows);
  // The horizontal push changes the row that StepCursor has just moved to.
  ChangeOption(*this, in.moveXPushed);
  const bool leaving = in.punchPushed || in.kickPushed || in.startPushed;
  if (leaving) {
    mode = 2;
    // Kick leaves without WriteBack, so the edits are dropped.
    if (in.punchPushed || in.startPushed) WriteBack(*this);
    PrepareStageMusic(*this);
  }
  if (in.selectPushed) {
    ++menuPage;
    cursorY = 0;
    PlayEffect(kStartSound);
    // Select pages only through the party pages, wrapping to 0.
    if (menuPage >= playerCount + comCount) menuPage = 0;
  }
  SlidePages(menuSlide, menuPage, 64);

  BeginMenuFrame(*this);
  for (COMAction* planner : partyComActions) {
    const int32_t page = PageOf(planner);
    if (page >= 0) DrawTacticsPage(*this, *planner, page);
  }
  ShowPendingBalloon(*this);
  AdvanceBlink(modeFrame);
  EndMenuFrame(*this);
  // The tables are cleared only after drawing, so the leaving frame still shows the chosen
  // options.
  if (leaving)
    for (auto* table : Tables(*this)) table->clear();
}
