// The card game: the hall master shuffles and deals one card to himself and to each of four hands;
// each member at the table stakes and picks a hand nobody holds (or passes, or leaves the table); the
// bettors take a second card, may take a third, and with a 4 and a 6 may take the stake back; the hall
// master draws by his rule; every stake is settled against his cards; then the next deal.
#include <algorithm>
#include <array>

#include "catalogue/party.h"
#include "game/menus/menu_kit.h"
#include "game/screen_stage.h"
#include "shell/game_random.h"
#include "town/hall.h"

namespace town {

namespace {

// Four hands are dealt each round; kHands also bounds the hand cursor and the tried array in
// FreeHand.
constexpr int32_t kHands = 4;
// Frame counts loaded into hallWait: kDealWait before a deal and kCardWait after each dealt card.
// The steps that test hallWait == 0 stay put until it reaches zero.
constexpr int32_t kDealWait = 40, kCardWait = 20;

// Changes the step and raises firstFrame together. LeaveTable raises firstFrame alone to reopen
// the same step for the next member.
void Enter(CScreenStage& s, int32_t step) {
  s.modeStep = step;
  s.firstFrame = 1;
}

// Any pushed direction or button counts, so a drawn card or the showdown can be passed with any
// control.
bool Pushed(const Controls& in) {
  return in.moveXPushed || in.moveYPushed || in.punchPushed || in.kickPushed || in.selectPushed || in.startPushed;
}

// A member is a bettor only when betPlaced has an entry for them and that entry is true. Negative
// or out-of-range members never are.
bool Bettor(const CScreenStage& s, int32_t member) {
  return member >= 0 && size_t(member) < s.betPlaced.size() && s.betPlaced[size_t(member)];
}

// Stores the value converted to T and ignores any member outside the list. This lets callers pass
// currentPlayer even when it holds the member count.
template <class T, class V>
void Put(std::vector<T>& list, int32_t member, V value) {
  if (member >= 0 && size_t(member) < list.size()) list[size_t(member)] = T(value);
}

// The first entrant after member p, else the first from member 0 (p itself when it is the only one);
// the member count when nobody is left at the table.
int32_t NextEntrantAfter(const CScreenStage& s, int32_t p) {
  // For example, with 4 members and entrants 1 and 3, the first loop finds nothing after 3 and the
  // second returns 1; after 1 the result is 3.
  const int32_t members = MemberCount(s);
  for (int32_t k = p + 1; k < members; ++k)
    if (HallEntrant(s, k)) return k;
  for (int32_t k = 0; k < members; ++k)
    if (HallEntrant(s, k)) return k;
  return members;
}

// The first bettor from member p on, else the first from member 0; the member count when there is none.
int32_t FirstBettorFrom(const CScreenStage& s, int32_t p) {
  const int32_t members = MemberCount(s);
  for (int32_t k = std::max(p, 0); k < members; ++k)
    if (Bettor(s, k)) return k;
  for (int32_t k = 0; k < members; ++k)
    if (Bettor(s, k)) return k;
  return members;
}

// Resolves a member's chosen hand. It returns null for an out-of-range member, and for kNoHand or
// any index past the dealt hands; DealTo accepts the null.
std::vector<uint8_t>* HandOf(CScreenStage& s, int32_t member) {
  if (member < 0 || size_t(member) >= s.handOfMember.size()) return nullptr;
  const size_t hand = s.handOfMember[size_t(member)];
  return hand < s.cardHands.size() ? &s.cardHands[hand] : nullptr;
}

// Takes the top card from the back of the pile. A null hand or an empty pile does nothing, so a
// short pile leaves a hand one card short.
void DealTo(CScreenStage& s, std::vector<uint8_t>* cards) {
  if (!cards || s.cardPile.empty()) return;
  cards->push_back(s.cardPile.back());
  s.cardPile.pop_back();
}

// Looks only at the first two cards, in either order, so a three-card hand starting 4, 6 still
// matches. NineOne and FourOne add their own size checks.
bool Pair(const std::vector<uint8_t>& cards, uint8_t a, uint8_t b) {
  return cards.size() >= 2 && ((cards[0] == a && cards[1] == b) || (cards[0] == b && cards[1] == a));
}

// The hall master's second card, then his turn.
void DealerTurn(CScreenStage& s) {
  // The wait must reach zero before kDealerTurn decides whether he draws again.
  s.hallWait = kCardWait;
  DealTo(s, &s.dealerCards);
  Enter(s, kDealerTurn);
}

void StakesComplete(CScreenStage& s) {
  // Drawing starts from the first bettor at or after the lead. With no bettor at all, the hall
  // master goes straight to his turn.
  s.currentPlayer = FirstBettorFrom(s, s.leadMember);
  if (s.currentPlayer < MemberCount(s))
    Enter(s, kCardDrawOffer);
  else
    DealerTurn(s);
}

void EndTurn(CScreenStage& s) {
  s.currentPlayer = NextEntrantAfter(s, s.currentPlayer);
  // The round of stakes ends when the turn comes back to the lead member.
  if (s.currentPlayer != s.leadMember)
    Enter(s, kCardBetMenu);
  else
    StakesComplete(s);
}

void NextDeal(CScreenStage& s) {
  // Moving the lead to the next entrant makes each deal's stakes start with a different member.
  s.leadMember = uint8_t(NextEntrantAfter(s, s.leadMember));
  s.currentPlayer = s.leadMember;
  s.cursorY = 0;
  s.hallWait = kDealWait;
  // The bet lists keep their length; only their values are reset for the new deal.
  std::fill(s.betPlaced.begin(), s.betPlaced.end(), false);
  std::fill(s.betAmounts.begin(), s.betAmounts.end(), 0);
  std::fill(s.handOfMember.begin(), s.handOfMember.end(), kNoHand);
  Enter(s, kCardDeal);
}

void LeaveTable(CScreenStage& s) {
  const int32_t member = s.currentPlayer;
  s.cursorY = 0;
  Put(s.betPlaced, member, false);
  Put(s.betAmounts, member, 0);
  Put(s.handOfMember, member, kNoHand);
  // The next entrant is found before the member is dropped from hallEntrants. When the member is
  // the only entrant, the search returns the member, and AnyHallEntrant then sends the hall to its
  // farewell.
  s.currentPlayer = NextEntrantAfter(s, member);
  Put(s.hallEntrants, member, false);
  if (!AnyHallEntrant(s)) {
    Enter(s, kHallFarewell);
    s.currentPlayer = MemberCount(s) - 1;
  } else if (s.currentPlayer == s.leadMember) {
    StakesComplete(s);
  } else {
    // When the lead leaves, the lead becomes the next entrant, which is the member now being
    // asked. The round of stakes therefore ends when the turn comes back round to them.
    if (member == s.leadMember) s.leadMember = uint8_t(NextEntrantAfter(s, member));
    // Raising firstFrame alone reopens the stake menu for the next member without changing the
    // step.
    s.firstFrame = 1;
  }
}

void StakeMenu(CScreenStage& s, const Controls& in) {
  // Nothing happens until StakeMenuChoice reports a chosen row. A row that StakeRefused rejects
  // goes to kCardNoTokens; any other non-leave row goes to confirmation.
  if (!StakeMenuChoice(s, in)) return;
  if (s.cursorY == kLeaveGameRow)
    LeaveTable(s);
  else
    Enter(s, StakeRefused(s, s.cursorY) ? kCardNoTokens : kCardBetConfirm);
}

void StakeConfirm(CScreenStage& s, const Controls& in) {
  // A negative answer goes back to the stake menu, zero keeps waiting, and only a positive answer
  // goes on.
  const int answer = YesNoAnswer(s, in);
  if (answer < 0) {
    Enter(s, kCardBetMenuAgain);
    s.cursorX = 0;
  }
  if (answer <= 0) return;
  const int32_t row = s.cursorY;
  Party* purse = HallPurse(s);
  // The stake is checked again against the purse as read now. The pass row and any row after it
  // need no purse.
  if (row < kPassRow && (!purse || StakeRefused(s, row))) {
    Enter(s, kCardNoTokens);
    return;
  }
  SetGesture(s, 2, 20);
  s.cursorY = 0;
  // Passing clears betPlaced and ends the turn without choosing a hand.
  if (row >= kPassRow) {
    Put(s.betPlaced, s.currentPlayer, false);
    EndTurn(s);
    return;
  }
  // The stake leaves the purse now, and Settle later adds the whole payment back. A win of 2 ×
  // stake therefore includes the stake, and a draw simply returns it.
  const int32_t stake = RowStake(row, purse->tokens);
  Put(s.betAmounts, s.currentPlayer, stake);
  purse->tokens -= stake;
  Put(s.betPlaced, s.currentPlayer, true);
  Enter(s, kCardHandChoice);
}

bool HeldByOther(const CScreenStage& s, int32_t hand) {
  // The current member's own entry is skipped, so the cursor can rest on a hand they have already
  // picked.
  for (size_t p = 0; p < s.handOfMember.size(); ++p)
    if (int32_t(p) != s.currentPlayer && s.handOfMember[p] == hand) return true;
  return false;
}

// From `hand` in direction `step`, past the hands other members hold, turning back at either end; each
// hand is tried once at most, and when every one is held the cursor stays where it was.
int32_t FreeHand(const CScreenStage& s, int32_t hand, int32_t step, int32_t stay) {
  // Tracing an example: others hold hands 2 and 3, and the search starts at 2 going up. Hand 2 is
  // held, 3 is held, 4 turns back to 3, and 3 was already tried, so `stay` is returned.
  std::array<bool, kHands> tried{};
  for (;;) {
    if (hand >= kHands) hand = kHands - 1, step = -1;
    if (hand < 0) hand = 0, step = 1;
    if (tried[size_t(hand)]) return stay;
    tried[size_t(hand)] = true;
    if (!HeldByOther(s, hand)) return hand;
    hand += step;
  }
}

void HandChoice(CScreenStage& s, const Controls& in) {
  // stay is the cursor clamped to 0..3; it is kept when no hand is free.
  const int32_t stay = std::clamp(s.cursorY, 0, kHands - 1);
  // Before left or right is applied, the cursor is first moved upward off any hand another member
  // holds.
  s.cursorY = FreeHand(s, s.cursorY, 1, stay);
  // A move that finds no free hand keeps the cursor where it is.
  if (in.moveXPushed > 0) s.cursorY = FreeHand(s, s.cursorY + 1, 1, s.cursorY);
  if (in.moveXPushed < 0) s.cursorY = FreeHand(s, s.cursorY - 1, -1, s.cursorY);
  if (in.punchPushed) Enter(s, kCardHandConfirm);
}

void HandConfirm(CScreenStage& s, const Controls& in) {
  const int answer = YesNoAnswer(s, in);
  if (answer < 0) {
    Enter(s, kCardHandChoice);
    s.cursorX = 0;
  }
  if (answer <= 0) return;
  // The cursor row is stored as the member's hand index, which HandOf and both screens read back.
  Put(s.handOfMember, s.currentPlayer, s.cursorY);
  s.cursorY = 0;
  EndTurn(s);
}

void DrawOffer(CScreenStage& s, const Controls& in) {
  // Once the wait is over and any control is pushed, the bettor's second card is dealt. A 4 and 6
  // as the first two cards brings the take-back question; anything else brings the third-card
  // question.
  if (s.hallWait != 0 || !Pushed(in)) return;
  std::vector<uint8_t>* hand = HandOf(s, s.currentPlayer);
  DealTo(s, hand);
  // The following question starts with cursorX at 1; declining the take-back question restores 1
  // as well.
  s.cursorX = 1;
  Enter(s, hand && Pair(*hand, 4, 6) ? kCardSpecialAsk : kCardDrawAsk);
}

void ThirdCard(CScreenStage& s) {
  // A third card and a take-back both end here: a kCardWait pause, talk step 6 for 20, then
  // kCardDrawn.
  s.hallWait = kCardWait;
  s.talkStep = 6;
  s.talkCount = 20;
  Enter(s, kCardDrawn);
}

void DrawAsk(CScreenStage& s, const Controls& in) {
  const int answer = YesNoAnswer(s, in);
  if (answer < 0) {
    // Declining the third card still passes through kCardDrawn, so NextDrawer runs the same way in
    // both cases.
    Enter(s, kCardDrawn);
    s.cursorX = 0;
  } else if (answer > 0) {
    DealTo(s, HandOf(s, s.currentPlayer));
    ThirdCard(s);
  }
}

void SpecialAsk(CScreenStage& s, const Controls& in) {
  const int answer = YesNoAnswer(s, in);
  if (answer < 0) {
    Enter(s, kCardDrawAsk);
    s.cursorX = 1;
  } else if (answer > 0) {
    // The stake goes back and the member is no longer settled.
    const int32_t member = s.currentPlayer;
    if (Party* purse = HallPurse(s); purse && member >= 0 && size_t(member) < s.betAmounts.size())
      AddTokens(*purse, s.betAmounts[size_t(member)]);
    Put(s.betAmounts, member, 0);
    // With betPlaced false, the payout walk in kDealerOutcome and Settle passes over this member.
    Put(s.betPlaced, member, false);
    ThirdCard(s);
  }
}

// The bettors draw in turn from the first one at or after the lead; back at the lead, the hall master.
void NextDrawer(CScreenStage& s) {
  s.cursorY = 0;
  // The count of tries caps the loop even if the search never lands on the lead.
  for (int32_t tries = 0; tries <= MemberCount(s); ++tries) {
    s.currentPlayer = NextEntrantAfter(s, s.currentPlayer);
    // The search stops at the lead, or at the member count when nobody is left at the table.
    if (s.currentPlayer == s.leadMember || s.currentPlayer >= MemberCount(s)) break;
    if (Bettor(s, s.currentPlayer)) {
      Enter(s, kCardDrawOffer);
      return;
    }
  }
  DealerTurn(s);
  // currentPlayer is left at the member count, past every member, for the hall master's turn.
  s.currentPlayer = MemberCount(s);
}

void Settle(CScreenStage& s, const Controls& in) {
  // Pays the current bettor's CardResultOf payment on any push, then moves to the next bettor by
  // member index rather than from the lead. After the last bettor, the next deal begins.
  if (!Pushed(in)) return;
  const CardResult result = CardResultOf(s, s.currentPlayer);
  if (Party* purse = HallPurse(s)) AddTokens(*purse, result.payment);
  int32_t next = s.currentPlayer + 1;
  while (next < MemberCount(s) && !Bettor(s, next)) ++next;
  s.currentPlayer = next;
  if (next < MemberCount(s))
    Enter(s, kCardPayout);
  else
    NextDeal(s);
}

}  // namespace

// Sums every card and keeps the last digit. For example, 7, 8 and 5 sum to 20 and value 0, and 9
// and 1 also value 0.
int32_t CardValue(const std::vector<uint8_t>& cards) {
  int32_t sum = 0;
  for (uint8_t c : cards) sum += c;
  return sum % 10;
}

bool Triple(const std::vector<uint8_t>& cards) {
  return cards.size() == 3 && cards[0] == cards[1] && cards[1] == cards[2];
}
// Both need exactly two cards, so a 9, 1, x hand is not nine-one even though Pair alone would
// match it.
bool NineOne(const std::vector<uint8_t>& cards) { return cards.size() == 2 && Pair(cards, 9, 1); }
bool FourOne(const std::vector<uint8_t>& cards) { return cards.size() == 2 && Pair(cards, 4, 1); }
// Three cards with 1 first and last and anything but 1 in the middle; CardResultOf pays the stake
// times that middle card.
bool OneXOne(const std::vector<uint8_t>& cards) {
  return cards.size() == 3 && cards[0] == 1 && cards[2] == 1 && cards[1] != 1;
}

// The order of checks sets precedence. A bettor's 1-x-1 beats even a dealer triple. A dealer
// triple then beats everything else, a bettor triple pays 3×, a dealer nine-one beats the rest,
// and a bettor four-one pays 2×. Otherwise a higher value pays 2× and an equal value returns the
// stake. For example, stake 10 on 1, 7, 1 pays 70.
CardResult CardResultOf(const CScreenStage& s, int32_t member) {
  // A member with no hand is judged with an empty hand, whose value is 0.
  static const std::vector<uint8_t> kNone;
  const std::vector<uint8_t>* hand = &kNone;
  if (member >= 0 && size_t(member) < s.handOfMember.size() && s.handOfMember[size_t(member)] < s.cardHands.size())
    hand = &s.cardHands[s.handOfMember[size_t(member)]];
  const std::vector<uint8_t>& h = *hand;
  const std::vector<uint8_t>& d = s.dealerCards;
  // The stake is widened to 64 bits, so products such as stake × middle card are computed in 64
  // bits.
  const int64_t stake = member >= 0 && size_t(member) < s.betAmounts.size() ? s.betAmounts[size_t(member)] : 0;
  if (OneXOne(h)) return {CardWord::Scissors, stake * h[1]};
  if (Triple(d)) return {CardWord::Lose, 0};
  if (Triple(h)) return {CardWord::Storm, 3 * stake};
  if (NineOne(d)) return {CardWord::Lose, 0};
  if (FourOne(h)) return {CardWord::FourOne, 2 * stake};
  if (CardValue(d) < CardValue(h)) return {CardWord::Win, 2 * stake};
  if (CardValue(d) == CardValue(h)) return {CardWord::Draw, stake};
  return {CardWord::Lose, 0};
}

// Builds the pile by inserting the k-th deck card at slot r. With Random() in 0..32767, r lies in
// 0..k, and r == k puts the card on top, at the back where DealTo takes from.
void ShuffleAndDeal(CScreenStage& s) {
  s.cardPile.clear();
  for (size_t k = 0; k < s.cardDeck.size(); ++k) {
    // For example, k = 3 and Random() = 16384 give r = 16384·4/32768 = 2, so the fourth card is
    // inserted at index 2.
    const size_t r = size_t(Random()) * (k + 1) / 32768;
    const uint8_t card = uint8_t(s.cardDeck[k]);
    if (r >= k)
      s.cardPile.push_back(card);
    else
      s.cardPile.insert(s.cardPile.begin() + std::ptrdiff_t(r), card);
  }
  s.dealerCards.clear();
  // Resets to four empty hands, dropping the previous deal's cards. The hall master then takes the
  // first card and hands 0 to 3 one each.
  s.cardHands.assign(kHands, {});
  DealTo(s, &s.dealerCards);
  for (std::vector<uint8_t>& hand : s.cardHands) DealTo(s, &hand);
}

// Draws always at value 0 to 2 and never at 9 or on a nine-one. In between, the odds fall with
// Random() in 0..32767: 3 draws 99 times in 100, 4 seven in 10, 5 one in 2, 6 three in 10, 7 one
// in 10, 8 one in 1000.
bool DealerDraws(const std::vector<uint8_t>& cards) {
  if (NineOne(cards)) return false;
  switch (CardValue(cards)) {
    case 0:
    case 1:
    case 2: return true;
    case 3: return Random() * 100 / 32768 != 0;
    case 4: return Random() * 10 / 32768 < 7;
    case 5: return Random() * 2 / 32768 == 0;
    case 6: return Random() * 10 / 32768 < 3;
    case 7: return Random() * 10 / 32768 == 0;
    case 8: return Random() * 1000 / 32768 == 0;
    default: return false;
  }
}

void CardGameStep(CScreenStage& s, const Controls& in) {
  // advance is computed once and shared by every step that waits on the hall master's line.
  const bool advance = AdvanceLine(s, in);
  switch (s.modeStep) {
    case kCardDeal:
      if (s.hallWait == 0 && advance) {
        ShuffleAndDeal(s);
        Enter(s, kCardBetMenu);
      }
      break;
    case kCardBetMenu:
    case kCardBetMenuAgain: StakeMenu(s, in); break;
    case kCardBetConfirm: StakeConfirm(s, in); break;
    case kCardNoTokens:
      if (advance) Enter(s, kCardBetMenuAgain);
      break;
    case kCardHandChoice: HandChoice(s, in); break;
    case kCardHandConfirm: HandConfirm(s, in); break;
    case kCardDrawOffer: DrawOffer(s, in); break;
    case kCardDrawAsk: DrawAsk(s, in); break;
    case kCardDrawn:
      if (s.hallWait == 0 && Pushed(in)) NextDrawer(s);
      break;
    case kCardSpecialAsk: SpecialAsk(s, in); break;
    case kDealerTurn:
      if (s.hallWait == 0 && advance) {
        // A drawn card leads to kDealerDraw after kCardWait; standing goes straight to the
        // showdown.
        if (DealerDraws(s.dealerCards)) {
          DealTo(s, &s.dealerCards);
          s.hallWait = kCardWait;
          Enter(s, kDealerDraw);
        } else {
          Enter(s, kCardShowdown);
        }
      }
      break;
    case kDealerDraw:
      if (s.hallWait == 0 && advance) Enter(s, kCardShowdown);
      break;
    case kCardShowdown:
      // Entering kDealerOutcome is what turns his cards and result face up on the table.
      if (s.hallWait == 0 && Pushed(in)) Enter(s, kDealerOutcome);
      break;
    case kDealerOutcome:
      if (advance) {
        // Payouts run by member index from 0, unlike drawing, which starts at the lead.
        s.currentPlayer = FirstBettorFrom(s, 0);
        if (s.currentPlayer < MemberCount(s))
          Enter(s, kCardPayout);
        else
          NextDeal(s);
      }
      break;
    case kCardPayout: Settle(s, in); break;
    default: break;
  }
}

}  // namespace town
