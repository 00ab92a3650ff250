// The games' screens: the stake menu (with the hands' face-up cards once the cards are dealt) and the
// card table with every hand, its result and the hall master's cards, face down until he shows them.
#include <cstdio>

#include "game/menus/menu_kit.h"
#include "game/screen_stage.h"
#include "town/hall.h"
#include "town/hall_texts.h"
#include "town/town_texts.h"

namespace town {

namespace {

// Positions passed to DrawTownText. Stake rows start at kRowX and kTopY, kRowHeight apart; owner
// marks sit at kMarkX, and hand columns are kHandWidth apart.
constexpr int32_t kRowX = 288, kMarkX = 272, kTopY = 144, kRowHeight = 32, kHandWidth = 64;

std::string CardText(uint8_t card) { return FormatDigitCells(card, 2, false); }

// Keeps only the last digit, written with the format's trailing 0; a value of 5 gives "50".
std::string DigitCell(int32_t d) {
  char cell[8];
  std::snprintf(cell, sizeof cell, "%d0", d % 10);
  return cell;
}

// Unlike Pair in the card rules, this needs exactly two cards, so a three-card hand starting 4, 6
// shows no four-six mark.
bool EitherOrder(const std::vector<uint8_t>& cards, uint8_t a, uint8_t b) {
  return cards.size() == 2 && ((cards[0] == a && cards[1] == b) || (cards[0] == b && cards[1] == a));
}

// The first match wins: triple, four-one, 1-x-1, four-six, and otherwise the value digit one cell
// to the right; an empty hand shows nothing. A 1, 1, 1 hand is caught as a triple before the 1-x-1
// test.
void HandResult(CScreenStage& s, const std::vector<uint8_t>& h, int32_t x) {
  const HallTexts& t = Hall();
  if (Triple(h))
    DrawTownText(s, t.handStorm, x, 304);
  else if (EitherOrder(h, 4, 1))
    DrawTownText(s, t.handFourOne, x, 304);
  else if (h.size() == 3 && h[0] == 1 && h[2] == 1)
    DrawTownText(s, t.handScissors, x, 304);
  else if (EitherOrder(h, 4, 6))
    DrawTownText(s, t.handFourSix, x, 304);
  else if (!h.empty())
    DrawTownText(s, DigitCell(CardValue(h)), x + 16, 304);
}

void DealerResult(CScreenStage& s) {
  const std::vector<uint8_t>& d = s.dealerCards;
  // Before kDealerOutcome only a question mark shows, matching his face-down cards.
  if (s.modeStep < kDealerOutcome)
    DrawTownText(s, kQuestionMark, 384, 368);
  else if (Triple(d))
    DrawTownText(s, Hall().handStorm, 368, 368);
  else if (NineOne(d))
    DrawTownText(s, Hall().dealerNineOneMark, 368, 368);
  else
    DrawTownText(s, DigitCell(CardValue(d)), 384, 368);
}

bool HasHand(const CScreenStage& s, size_t member) {
  return member < s.handOfMember.size() && s.handOfMember[member] != kNoHand;
}

void MarkHand(CScreenStage& s, int32_t member, int32_t hand) {
  const std::string label = menukit::OwnerLabel(member, s.playerCount);
  // Each chosen hand's owner label is drawn twice, above its cards and on its result row.
  DrawTownText(s, label, kMarkX + kHandWidth * hand, 176);
  DrawTownText(s, label, kMarkX + kHandWidth * hand, 304);
}

}  // namespace

void DrawStakeMenu(CScreenStage& s) {
  const HallTexts& t = Hall();
  int32_t row = 0;
  // Rows are drawn top to bottom in this fixed order, and the pointer below uses the same row
  // spacing with cursorY.
  for (const std::string* text : {&t.stake100, &t.stake10, &t.stake400, &t.stakeHalf, &t.stakeAll, &t.stakeNone,
                                  &t.leaveRow})
    DrawTownText(s, *text, kRowX, kTopY + kRowHeight * row++);
  // From kCardBetMenu on, comparing step values, the last card of each hand and each member's
  // label under their hand are also shown.
  if (s.modeStep >= kCardBetMenu) {
    for (size_t c = 0; c < s.cardHands.size(); ++c)
      // A hand without a card shows nothing.
      if (!s.cardHands[c].empty()) DrawTownText(s, CardText(s.cardHands[c].back()), 304 + kHandWidth * int32_t(c), 368);
    DrawTownText(s, t.handsLabel, 208, 368);
    for (size_t p = 0; p < s.handOfMember.size(); ++p)
      if (HasHand(s, p))
        DrawTownText(s, menukit::OwnerLabel(int32_t(p), s.playerCount), kRowX + kHandWidth * s.handOfMember[p], 368);
  }
  // During the roll call and the outcome, the pointer replaces the member label at the cursor row.
  const bool calling = s.modeStep == kDiceRollCall || s.modeStep == kDiceOutcome;
  DrawTownText(s, calling ? kPointer : menukit::OwnerLabel(s.currentPlayer, s.playerCount), kMarkX,
               kTopY + kRowHeight * s.cursorY);
  // The yes/no pointer appears only once speechShown is set, at x 192 for cursorX 0 and 384 for 1.
  if ((s.modeStep == kDiceBetConfirm || s.modeStep == kDiceGuess || s.modeStep == kCardBetConfirm) && s.speechShown)
    DrawTownText(s, kPointer, 192 + 192 * s.cursorX, 448);
}

void DrawCardTable(CScreenStage& s) {
  const HallTexts& t = Hall();
  for (size_t c = 0; c < s.cardHands.size(); ++c) {
    const int32_t x = kRowX + kHandWidth * int32_t(c);
    // Each hand column lists its cards downward, 32 apart from y 176, with its result drawn at y
    // 304.
    for (size_t k = 0; k < s.cardHands[c].size(); ++k) DrawTownText(s, CardText(s.cardHands[c][k]), x, 176 + 32 * int32_t(k));
    HandResult(s, s.cardHands[c], x);
  }
  DrawTownText(s, t.handsLabel, 288, 144);
  DrawTownText(s, t.sumLabel, 288, 272);
  DrawTownText(s, t.totalLabel, 288, 336);
  DrawTownText(s, t.grandTotalLabel, 288, 368);
  for (size_t k = 0; k < s.dealerCards.size(); ++k)
    DrawTownText(s, s.modeStep < kDealerOutcome ? kFaceDown : CardText(s.dealerCards[k]), 368 + 48 * int32_t(k), 336);
  DealerResult(s);
  const int32_t step = s.modeStep;
  // While a bettor draws, only their own hand is marked. Otherwise every chosen hand is marked,
  // and during hand choice the current member's label follows the cursor.
  if (step == kCardDrawOffer || step == kCardDrawAsk || step == kCardDrawn || step == kCardSpecialAsk) {
    if (s.currentPlayer >= 0 && HasHand(s, size_t(s.currentPlayer)))
      MarkHand(s, s.currentPlayer, s.handOfMember[size_t(s.currentPlayer)]);
  } else {
    for (size_t p = 0; p < s.handOfMember.size(); ++p)
      if (HasHand(s, p)) MarkHand(s, int32_t(p), s.handOfMember[p]);
    if (step == kCardHandChoice || step == kCardHandConfirm)
      DrawTownText(s, menukit::OwnerLabel(s.currentPlayer, s.playerCount), kMarkX + kHandWidth * s.cursorY, 176);
  }
  // The pointer waits for speechShown, as on the stake menu, and sits at x 192 or 384 by cursorX.
  if ((step == kCardHandConfirm || step == kCardDrawAsk || step == kCardSpecialAsk) && s.speechShown)
    DrawTownText(s, kPointer, 192 + 192 * s.cursorX, 448);
}

}  // namespace town
