// The storehouse's member loop and bank: each member in turn chooses the bank, the bag or the end of
// its turn; the bank moves an amount entered digit by digit between the member's purse and balance.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "catalogue/party.h"
#include "game/menus/menu_kit.h"
#include "game/screen_stage.h"
#include "town/home.h"
#include "town/town_texts.h"

namespace town {

namespace bank_local {

constexpr int kCoinSound = 37;
// Seven digits give amounts up to 9,999,999; kMost caps both purse and balance.
constexpr size_t kDigitCount = 7;
constexpr int32_t kLastDigit = int32_t(kDigitCount) - 1;
constexpr size_t kWhite = 0, kLightRed = 2, kLightGreen = 3;
constexpr int64_t kMost = std::numeric_limits<int32_t>::max();

// Ends the member's turn; MemberMenuStep then notices when the last member is done.
void EndTurn(CScreenStage& s) {
  ++s.currentPlayer;
  s.cursorY = 0;
  s.firstFrame = 1;
}

void FreshDigits(CScreenStage& s) { s.amountDigits.assign(kDigitCount, 0); }

// Moves the amount: refused (silently) when the side it comes from is short or the side it goes to
// would pass the largest balance or purse.
bool Transfer(int32_t& from, int32_t& to, int64_t amount) {
  // The checks run in 64 bits, so the sums cannot overflow. With 2,147,483,600 on the receiving
  // side, 100 is refused because the sum passes kMost. A zero or negative amount is refused too.
  if (amount <= 0 || int64_t(from) < amount || int64_t(to) + amount > kMost) return false;
  from = int32_t(from - amount);
  to = int32_t(to + amount);
  return true;
}

// Green for a side that grows, red for one that shrinks, white when it is unchanged.
size_t PreviewPainter(int64_t change) { return change > 0 ? kLightGreen : change < 0 ? kLightRed : kWhite; }

}  // namespace bank_local

int64_t EnteredAmount(const std::vector<uint8_t>& digits) {
  int64_t amount = 0, place = 1;
  // digits[0] is the ones digit, so 5, 0, 2 read as 205; entries past the seventh are ignored.
  for (size_t k = 0; k < digits.size() && k < bank_local::kDigitCount; ++k, place *= 10) amount += digits[k] * place;
  return amount;
}

void MemberMenuStep(CScreenStage& s, const Controls& in) {
  MoveMenuRow(s.cursorY, in.moveYPushed, 3);
  // Rows are 0 bank, 1 bag and 2 done. Kick first jumps to the done row and ends the turn only
  // from there.
  if (in.kickPushed) {
    if (s.cursorY != 2)
      s.cursorY = 2;
    else
      bank_local::EndTurn(s);
    menukit::PlayEffect(menukit::kSelectSound);
  } else if (in.punchPushed) {
    if (s.cursorY == 0)
      EnterHomeStep(s, kBankMenu);
    else if (s.cursorY == 1)
      EnterHomeStep(s, kBagMenu);
    else
      bank_local::EndTurn(s);
    s.cursorY = 0;
    menukit::PlayEffect(menukit::kSelectSound);
  }
  // This is checked every frame after the input, so the loop returns to the home menu, cursor on
  // its third row, once every member has had a turn.
  if (s.currentPlayer >= MemberCount(s)) {
    s.cursorY = 2;
    EnterHomeStep(s, kHomeMenu);
  }
}

void BankMenuStep(CScreenStage& s, const Controls& in) {
  MoveMenuRow(s.cursorY, in.moveYPushed, 2);
  if (in.kickPushed) {
    s.cursorY = 0;
    EnterHomeStep(s, kMemberMenu);
    menukit::PlayEffect(menukit::kSelectSound);
    return;
  }
  if (in.punchPushed) {
    // Row 0 deposits and row 1 withdraws; the entry starts at seven zeros with the cursor on the
    // ones digit.
    EnterHomeStep(s, s.cursorY == 0 ? kDeposit : kWithdraw);
    bank_local::FreshDigits(s);
    s.amountDigitCursor = 0;
    menukit::PlayEffect(menukit::kSelectSound);
  }
}

void AmountStep(CScreenStage& s, const Controls& in) {
  // A shorter list, such as the one Kick leaves cleared, is padded back to seven zeros.
  if (s.amountDigits.size() < bank_local::kDigitCount) s.amountDigits.resize(bank_local::kDigitCount, 0);
  int32_t at = std::min<int32_t>(s.amountDigitCursor, bank_local::kLastDigit);
  // Up adds one to the digit, down takes one away; it wraps through 0 and 9.
  int32_t digit = s.amountDigits[size_t(at)];
  digit -= in.moveYPushed;
  menukit::RepeatHeld(digit, in.moveYHeld, s.repeatDelayY, -1);
  // Wraps into 0 to 9: 0 - 1 gives -1, which becomes 9, and 9 + 1 gives 10, which becomes 0.
  digit = (digit % 10 + 10) % 10;
  s.amountDigits[size_t(at)] = uint8_t(digit);
  if (in.moveYPushed) menukit::PlayEffect(menukit::kSelectSound);
  // Left goes to the next higher digit, right to the next lower one; the ends hold it silently.
  at -= in.moveXPushed;
  menukit::RepeatHeld(at, in.moveXHeld, s.repeatDelayX, -1);
  if (at < 0 || at > bank_local::kLastDigit)
    at = std::clamp(at, 0, bank_local::kLastDigit);
  else if (in.moveXPushed)
    menukit::PlayEffect(menukit::kSelectSound);
  s.amountDigitCursor = uint8_t(at);

  if (in.kickPushed) {
    EnterHomeStep(s, kBankMenu);
    // Cleared digits read as 0, so the bank screen's preview shows no change after leaving.
    s.amountDigits.clear();
    s.amountDigitCursor = 0;
    return;
  }
  if (!in.punchPushed) return;
  Party* purse = MemberParty(s);
  const int64_t amount = EnteredAmount(s.amountDigits);
  // No purse, or a zero amount, does nothing. A refused transfer keeps the digits for another try,
  // while a completed one resets them to zero.
  if (!purse || amount == 0) return;
  const bool moved = s.modeStep == kDeposit ? bank_local::Transfer(purse->money, purse->storedMoney, amount)
                                            : bank_local::Transfer(purse->storedMoney, purse->money, amount);
  if (!moved) return;
  bank_local::FreshDigits(s);
  menukit::PlayEffect(bank_local::kCoinSound);
}

void DrawMemberMenu(CScreenStage& s) {
  const HomeTexts& t = HomeWords();
  DrawTownText(s, t.bankRow, 288, 144);
  DrawTownText(s, t.bagRow, 288, 176);
  DrawTownText(s, t.doneRow, 288, 208);
  DrawTownText(s, MemberMark(s), 272, 144 + 32 * s.cursorY);
}

void DrawBankScreen(CScreenStage& s) {
  const HomeTexts& t = HomeWords();
  DrawTownText(s, t.depositRow, 288, 144);
  DrawTownText(s, t.withdrawRow, 288, 176);
  DrawTownText(s, MemberMark(s), 272, 144 + 32 * s.cursorY);
  DrawTownText(s, t.balanceLabel, 288, 240);
  DrawTownText(s, t.purseLabel, 288, 336);
  const int64_t entered = EnteredAmount(s.amountDigits);
  // The preview shows the amount as if already moved: depositing 300 with balance 1000 and purse
  // 500 shows 1300 in green and 200 in red.
  const int64_t change = s.modeStep == kWithdraw ? -entered : entered;
  const Party* purse = MemberParty(s);
  if (purse) {
    const size_t balancePainter = bank_local::PreviewPainter(change), pursePainter = bank_local::PreviewPainter(-change);
    DrawTownNumber(s, balancePainter, int64_t(purse->storedMoney) + change, 448, 272);
    DrawTownNumber(s, pursePainter, int64_t(purse->money) - change, 448, 368);
    DrawTownTextIn(s, balancePainter, kMoneyUnit, 448, 272);
    DrawTownTextIn(s, pursePainter, kMoneyUnit, 448, 368);
  }
  // The amount row and its digits appear only while an amount is being entered.
  if (s.modeStep != kDeposit && s.modeStep != kWithdraw) return;
  DrawTownText(s, kMoneyUnit, 448, 304);
  for (size_t k = 0; k < s.amountDigits.size() && k < bank_local::kDigitCount; ++k)
    DrawTownNumber(s, bank_local::kWhite, s.amountDigits[k], 448 - 16 * int32_t(k), 304);
  // The cursor's mark follows the digit being changed, 16 pixels left per place, while BlinkShown
  // allows it.
  if (menukit::BlinkShown(s.modeFrame, true)) DrawTownText(s, kDigitMark, 432 - 16 * s.amountDigitCursor, 320);
}

}  // namespace town
