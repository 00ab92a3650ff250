// The hall's screens beside the room: the main menu, the token purchase, the game choice and the prize
// list, each with the member's or the cursor's mark, and the yes/no mark once a question is shown.
#include "catalogue/item_list.h"
#include "catalogue/party.h"
#include "chara/chara.h"
#include "chara/status.h"
#include "game/menus/menu_kit.h"
#include "game/screen_stage.h"
#include "town/hall.h"
#include "town/hall_texts.h"
#include "town/town_texts.h"

namespace town {

namespace {

// Rows start at x 288 with the mark 16 pixels to their left. Row 0 is at y 144 and each further
// row sits 32 lower.
constexpr int32_t kHallRowX = 288, kHallMarkX = 272, kHallTopY = 144, kHallRowHeight = 32;

// For example, row 3 gives 144 + 32 * 3 = 240.
int32_t RowY(int32_t row) { return kHallTopY + kHallRowHeight * row; }

void MemberMark(CScreenStage& s) {
  // The owner label of the current player is drawn beside the cursor's row, so the cursor row
  // doubles as the member's mark.
  DrawTownText(s, menukit::OwnerLabel(s.currentPlayer, s.playerCount), kHallMarkX, RowY(s.cursorY));
}

void YesNoMark(CScreenStage& s, int32_t questionStep) {
  // Shown only while the given question step is active and its speech is up. cursorX 0 puts the
  // pointer at x 192 and cursorX 1 at x 384, both on y 448.
  if (s.modeStep == questionStep && s.speechShown) DrawTownText(s, kPointer, 192 + 192 * s.cursorX, 448);
}

}  // namespace

void DrawHallMenu(CScreenStage& s) {
  const HallTexts& t = Hall();
  int32_t row = 0;
  // Rows 0 to 3 in this order match the menu's cursor cases: join, tokens, prizes, then leave.
  for (const std::string* text : {&t.joinRow, &t.tokensRow, &t.prizesRow, &t.leaveRow})
    DrawTownText(s, *text, kHallRowX, RowY(row++));
  MemberMark(s);
  YesNoMark(s, kHallJoinAsk);
}

void DrawTokenPurchase(CScreenStage& s) {
  DrawTownText(s, Hall().carried, kHallRowX, 176);
  const Status* st = s.currentChara ? s.currentChara->status : nullptr;
  // The carried count is drawn only when the current chara has a party.
  if (st && st->party) DrawTownText(s, FormatDigitCells(st->party->tokens, 7, false) + Texts().tokenUnit, 416, 176);
  DrawTownText(s, FormatDigitCells(TokenAmount(s), int(kTokenDigits), true) + Texts().tokenUnit, 432, 240);
  // The blinking mark moves 16 pixels left per higher place. Digit cursor 0 sits at x 512 and
  // cursor 5 at x 432, under the amount drawn from x 432.
  if (menukit::BlinkShown(s.modeFrame, true)) DrawTownText(s, kDigitMark, 512 - 16 * s.amountDigitCursor, 256);
  YesNoMark(s, kTokenPriceConfirm);
}

void DrawGameChoice(CScreenStage& s) {
  DrawTownText(s, Hall().diceRow, kHallRowX, RowY(0));
  DrawTownText(s, Hall().cardsRow, kHallRowX, RowY(1));
  DrawTownText(s, kPointer, kHallMarkX, RowY(s.cursorY));
}

void DrawPrizeList(CScreenStage& s) {
  const std::vector<int32_t> prizes = OfferedGoods(s);
  for (size_t i = 0; i < prizes.size(); ++i) {
    const int32_t y = RowY(int32_t(i));
    // Names are indexed by the prize's item number and are skipped without an item list, but the
    // cost column is still drawn.
    if (s.itemList) DrawTownText(s, s.itemList->names[size_t(prizes[i])], kHallRowX, y);
    DrawTownText(s, FormatDigitCells(PrizeCost(s, prizes[i]), 8, false) + Texts().tokenUnit, 416, y);
  }
  // The no-exchange row takes index prizes.size(), the row where the cursor maps to no prize.
  DrawTownText(s, Hall().noExchangeRow, kHallRowX, RowY(int32_t(prizes.size())));
  MemberMark(s);
  YesNoMark(s, kPrizeConfirm);
}

void DrawHallScreen(CScreenStage& s) {
  // Nothing is drawn unless storySwitch is set.
  if (!s.storySwitch) return;
  const int32_t step = s.modeStep;
  // Each step range picks one screen. Every step from kPrizeMenu upward draws the prize list.
  if ((step >= kHallGreeting && step <= kHallJoinAsk) || step == kHallMenuAgain || step == kHallJoined)
    DrawHallMenu(s);
  else if (step >= kTokenAmountEntry && step <= kTokenBought)
    DrawTokenPurchase(s);
  else if (step == kGameChoice)
    DrawGameChoice(s);
  else if ((step >= kDiceBetMenu && step <= kCardNoTokens) || step == kCardBetMenuAgain)
    DrawStakeMenu(s);
  else if (step >= kCardHandChoice && step <= kCardPayout)
    DrawCardTable(s);
  else if (step >= kPrizeMenu)
    DrawPrizeList(s);
}

}  // namespace town
