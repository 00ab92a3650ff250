// The gambling hall (facility 9): the hall master's steps, his lines and the hall's screens. While the
// story has not opened the hall he says two lines and the party leaves; once open, every member in turn
// joins the games, buys tokens or exchanges them for prizes, and the members who joined then play.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "town/town.h"

class CScreenStage;
class Party;

namespace town {

// The hall's steps (modeStep).
enum HallStep : int32_t {
  kHallGreeting = 0,
  kHallMenu = 1,
  kHallFarewell = 2,
  kHallJoinAsk = 3,
  kTokenAmountEntry = 4,
  kTokenNoMoney = 5,
  kTokenPriceConfirm = 6,
  kTokenBought = 7,
  kHallMenuAgain = 8,
  kHallJoined = 9,
  kGameChoice = 10,
  kDiceBetMenu = 11,
  kDiceBetConfirm = 12,
  kDiceNoTokens = 13,
  kDiceRollCall = 14,
  kDiceGuess = 15,
  kDiceOutcome = 16,
  kDicePayout = 17,
  kDiceBetMenuAgain = 18,
  kCardDeal = 19,
  kCardBetMenu = 20,
  kCardBetConfirm = 21,
  kCardNoTokens = 22,
  kCardHandChoice = 23,
  kCardHandConfirm = 24,
  kCardDrawOffer = 25,
  kCardDrawAsk = 26,
  kCardDrawn = 27,
  kCardBetMenuAgain = 28,
  kCardSpecialAsk = 29,
  kDealerTurn = 30,
  kDealerDraw = 31,
  kCardShowdown = 32,
  kDealerOutcome = 33,
  kCardPayout = 34,
  kPrizeMenu = 35,
  kPrizeConfirm = 36,
  kPrizeHandOver = 37,
  kPrizeNoTokens = 38,
  kPrizeReceived = 39,
  kPrizeBagFull = 40,
};

// The digits of a token purchase and the hand that marks "no hand chosen yet" at the card table.
constexpr size_t kTokenDigits = 6;
constexpr uint8_t kNoHand = 11;

// ===== Steps =====
// One frame of the hall's step machine.
void HallSteps(CScreenStage& s, const Controls& in);
// The step of a token purchase (4 to 7) and of the prize exchange (35 to 40).
void TokenPurchaseStep(CScreenStage& s, const Controls& in);
void PrizeExchangeStep(CScreenStage& s, const Controls& in);

// ===== The games =====
// The stake rows of both games: 100, 10 and 400 tokens, half and all of them, no stake, leave the game.
constexpr int32_t kPassRow = 5, kLeaveGameRow = 6, kStakeRows = 7;
// The game choice leaves the per-member lists set up for the game chosen: for the dice betPlaced and
// betAmounts hold a clear bit and 0 for each member passed over before the first entrant, whose turn
// it is; for the cards every member has a clear bit, 0 and kNoHand, leadMember and currentPlayer are
// the first entrant and hallWait is 40.
void DiceGameStep(CScreenStage& s, const Controls& in);
void CardGameStep(CScreenStage& s, const Controls& in);
bool HallEntrant(const CScreenStage& s, int32_t member);
bool AnyHallEntrant(const CScreenStage& s);
// From currentPlayer on, the members who stay out are passed over, each with an empty stake.
void PassToEntrant(CScreenStage& s);
// The purse of the member being served, or null.
Party* HallPurse(const CScreenStage& s);
// The stake of a row for a member holding `tokens`; a stake row is refused with too few tokens or none.
int32_t RowStake(int32_t row, int32_t tokens);
bool StakeRefused(const CScreenStage& s, int32_t row);
// The stake menu's cursor (the held direction repeats); Kick first jumps to the no-stake row. True when
// a row was chosen: Punch, or Kick on the no-stake row.
bool StakeMenuChoice(CScreenStage& s, const Controls& in);
// A silent yes/no choice on cursorX: +1 yes, -1 no (Kick or Punch on no), 0 not answered yet.
int YesNoAnswer(CScreenStage& s, const Controls& in);
// Tokens paid out; a count past the largest a purse holds stays at the largest.
void AddTokens(Party& purse, int64_t payment);

// The dice: whether the member's answer matches the sum and what it is paid.
struct DiceResult {
  bool won = false;
  int64_t payment = 0;
};
DiceResult DiceResultOf(const CScreenStage& s, int32_t member);

// The cards: a hand's value is its sum's last digit; the special hands in the order the rule tries them.
int32_t CardValue(const std::vector<uint8_t>& cards);
bool Triple(const std::vector<uint8_t>& cards);
bool NineOne(const std::vector<uint8_t>& cards);
bool FourOne(const std::vector<uint8_t>& cards);
bool OneXOne(const std::vector<uint8_t>& cards);
enum class CardWord { Scissors, Lose, Storm, FourOne, Win, Draw };
struct CardResult {
  CardWord word = CardWord::Lose;
  int64_t payment = 0;
};
// The one rule that both words and pays a card bettor's result against the hall master's cards.
CardResult CardResultOf(const CScreenStage& s, int32_t member);
const std::string& CardWordText(CardWord word);
// The forty cards shuffled into the pile by random insertion; one to the hall master, then one to each hand.
void ShuffleAndDeal(CScreenStage& s);
// Whether the hall master, holding two cards, takes a third (a random number only for values 3 to 8).
bool DealerDraws(const std::vector<uint8_t>& cards);

// ===== Amounts =====
// The tokens being bought: the entries of amountDigits, ones first.
int64_t TokenAmount(const CScreenStage& s);
// What that amount costs the member being served: 10 a token through the price surcharge.
int64_t TokenPrice(const CScreenStage& s);
// A prize's cost in tokens: its price in money / 10.
int32_t PrizeCost(const CScreenStage& s, int32_t item);

// ===== Lines =====
// The hall master's balloon of a newly entered step.
void HallLines(CScreenStage& s);
// "１Ｐ".."４Ｐ" for a player, "１Ｃ".."４Ｃ" for a partner, nothing past them.
std::string HallMemberLabel(int32_t member, int32_t playerCount);
// The price text of the purchase's confirmation: at least one and at most six digit cells, then 元.
std::string TokenPriceText(int64_t price);
// The announcements of the dice and of the cards (steps 16, 17, 33 and 34).
void HallAnnouncementLines(CScreenStage& s);

// ===== Screens =====
// The screen of the current step (nothing while the hall is closed).
void DrawHallScreen(CScreenStage& s);
void DrawHallMenu(CScreenStage& s);
void DrawTokenPurchase(CScreenStage& s);
void DrawGameChoice(CScreenStage& s);
void DrawPrizeList(CScreenStage& s);
void DrawStakeMenu(CScreenStage& s);
void DrawCardTable(CScreenStage& s);

}  // namespace town
