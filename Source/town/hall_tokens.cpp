// Buying tokens: the member types six digits (a held direction repeats, each digit wraps), confirms the
// price of 10 money a token (with the price surcharge 11) and pays; too little money is refused.
#include <algorithm>
#include <limits>

#include "catalogue/party.h"
#include "chara/chara.h"
#include "chara/status.h"
#include "game/menus/menu_kit.h"
#include "game/screen_stage.h"
#include "town/hall.h"

namespace town {

namespace {

constexpr int64_t kTokenPrice = 10;

const Status* Buyer(const CScreenStage& s) { return s.currentChara ? s.currentChara->status : nullptr; }
Party* TokenPurse(const CScreenStage& s) {
  const Status* st = Buyer(s);
  return st ? st->party : nullptr;
}

void EnterTokenStep(CScreenStage& s, int32_t step) {
  s.modeStep = step;
  s.firstFrame = 1;
}

// Whether the member can pay for the amount and carry the tokens it buys (a count past the largest the
// purse holds is refused like too little money).
bool Affordable(const CScreenStage& s) {
  const Party* purse = TokenPurse(s);
  if (!purse) return false;
  return purse->money >= TokenPrice(s) &&
         int64_t(purse->tokens) + TokenAmount(s) <= std::numeric_limits<int32_t>::max();
}

void EditDigit(CScreenStage& s, const Controls& in) {
  if (s.amountDigits.size() < kTokenDigits) s.amountDigits.resize(kTokenDigits, 0);
  s.amountDigitCursor = uint8_t(std::min<size_t>(s.amountDigitCursor, kTokenDigits - 1));
  uint8_t& cell = s.amountDigits[s.amountDigitCursor];
  // Up adds, down takes away: the hold counter runs toward +32 while up is held.
  int32_t digit = cell;
  if (in.moveYPushed < 0) ++digit;
  if (in.moveYPushed > 0) --digit;
  menukit::RepeatHeld(digit, -in.moveYHeld, s.repeatDelayY);
  if (digit < 0) digit = 9;
  if (digit > 9) digit = 0;
  cell = uint8_t(digit);
  if (in.moveYPushed != 0) menukit::PlayEffect(menukit::kSelectSound);
  // Left goes to the higher places.
  int32_t place = s.amountDigitCursor;
  if (in.moveXPushed < 0) ++place;
  if (in.moveXPushed > 0) --place;
  menukit::BoundCursor(place, in.moveXPushed, int32_t(kTokenDigits));
  s.amountDigitCursor = uint8_t(place);
}

void AmountEntry(CScreenStage& s, const Controls& in) {
  EditDigit(s, in);
  if (in.kickPushed) {
    EnterTokenStep(s, kHallMenuAgain);
    s.cursorY = 0;
    s.amountDigits.clear();
    s.amountDigitCursor = 0;
    return;
  }
  if (!in.punchPushed || TokenAmount(s) == 0) return;
  if (!Affordable(s)) {
    EnterTokenStep(s, kTokenNoMoney);
    return;
  }
  EnterTokenStep(s, kTokenPriceConfirm);
  s.cursorX = 0;
  SetGesture(s, 1, 40);
}

void PriceConfirm(CScreenStage& s, const Controls& in) {
  if (in.moveXPushed > 0) ++s.cursorX;
  if (in.moveXPushed < 0) --s.cursorX;
  s.cursorX = std::clamp(s.cursorX, 0, 1);
  if (in.kickPushed || (in.punchPushed && s.cursorX == 1)) {
    EnterTokenStep(s, kTokenAmountEntry);
    return;
  }
  if (!in.punchPushed) return;
  if (!Affordable(s)) {
    EnterTokenStep(s, kTokenNoMoney);
    return;
  }
  Party& purse = *TokenPurse(s);
  purse.tokens += int32_t(TokenAmount(s));
  purse.money -= int32_t(TokenPrice(s));
  EnterTokenStep(s, kTokenBought);
  s.amountDigits.assign(kTokenDigits, 0);
  s.amountDigitCursor = 0;
  SetGesture(s, 2, 20);
}

}  // namespace

int64_t TokenAmount(const CScreenStage& s) {
  int64_t amount = 0, place = 1;
  for (size_t i = 0; i < s.amountDigits.size() && i < kTokenDigits; ++i, place *= 10)
    amount += s.amountDigits[i] * place;
  return amount;
}

int64_t TokenPrice(const CScreenStage& s) {
  // Six digits cost at most 9,999,990 (10,999,989 with the surcharge).
  return ApplyPriceSurcharge(int32_t(kTokenPrice * TokenAmount(s)), Buyer(s));
}

void TokenPurchaseStep(CScreenStage& s, const Controls& in) {
  switch (s.modeStep) {
    case kTokenAmountEntry: AmountEntry(s, in); break;
    case kTokenPriceConfirm: PriceConfirm(s, in); break;
    case kTokenNoMoney:
    case kTokenBought:
      if (AdvanceLine(s, in)) EnterTokenStep(s, kTokenAmountEntry);
      break;
    default: break;
  }
}

}  // namespace town
