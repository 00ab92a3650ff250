// The dice game: each member at the table stakes in turn (or throws without a stake, or leaves the
// game), the hall master calls the throw and throws two dice, every member with a stake answers even or
// odd, and a right answer pays twice the stake; then the next throw.
#include <algorithm>

#include "catalogue/party.h"
#include "chara/chara.h"
#include "chara/status.h"
#include "game/menus/menu_kit.h"
#include "game/screen_stage.h"
#include "shell/game_random.h"
#include "town/hall.h"

namespace town {

namespace {

// Frames that hallWait holds before the roll call can advance.
constexpr int32_t kRollWait = 80;

void EnterDiceStep(CScreenStage& s, int32_t step) {
  s.modeStep = step;
  s.firstFrame = 1;
}

bool DiceBettor(const CScreenStage& s, int32_t member) {
  return member >= 0 && size_t(member) < s.betPlaced.size() && s.betPlaced[size_t(member)];
}

// From currentPlayer on, members without a stake are passed over, each with a clear answer.
void PassToBettor(CScreenStage& s) {
  while (s.currentPlayer < MemberCount(s) && !DiceBettor(s, s.currentPlayer)) {
    // oddBets is indexed by member, so one false is pushed for each skipped member to keep later
    // answers at their own member's index.
    s.oddBets.push_back(false);
    ++s.currentPlayer;
  }
}

// The first member from `from` on who holds a stake, or the member count when none does.
int32_t NextBettor(const CScreenStage& s, int32_t from) {
  int32_t k = std::max(from, 0);
  while (k < MemberCount(s) && !DiceBettor(s, k)) ++k;
  return k;
}

void NextThrow(CScreenStage& s) {
  EnterDiceStep(s, kDiceBetMenuAgain);
  // The lists are cleared and refilled by push_back as members are asked, so their entries line up
  // with members in order from 0.
  s.betAmounts.clear();
  s.betPlaced.clear();
  s.oddBets.clear();
  s.currentPlayer = 0;
  s.cursorY = 0;
  PassToEntrant(s);
}

void DiceStakeMenu(CScreenStage& s, const Controls& in) {
  if (!StakeMenuChoice(s, in)) return;
  if (s.cursorY == kLeaveGameRow) {
    s.firstFrame = 1;
    s.cursorY = 0;
    if (s.currentPlayer >= 0 && size_t(s.currentPlayer) < s.hallEntrants.size())
      s.hallEntrants[size_t(s.currentPlayer)] = false;
    // Leaving still pushes a false stake and a zero amount, keeping one entry for each member
    // asked.
    s.betPlaced.push_back(false);
    s.betAmounts.push_back(0);
    ++s.currentPlayer;
    PassToEntrant(s);
    // With no entrants left, the farewell follows. If the leaver was the last to be asked, the
    // roll call starts after kRollWait frames.
    if (!AnyHallEntrant(s)) {
      EnterDiceStep(s, kHallFarewell);
      s.currentPlayer = MemberCount(s) - 1;
    } else if (s.currentPlayer >= MemberCount(s)) {
      EnterDiceStep(s, kDiceRollCall);
      s.hallWait = kRollWait;
    }
    return;
  }
  EnterDiceStep(s, StakeRefused(s, s.cursorY) ? kDiceNoTokens : kDiceBetConfirm);
}

void Confirm(CScreenStage& s, const Controls& in) {
  const int answer = YesNoAnswer(s, in);
  // Zero keeps waiting; a negative answer returns to the stake menu.
  if (answer == 0) return;
  if (answer < 0) {
    EnterDiceStep(s, kDiceBetMenuAgain);
    s.cursorX = 0;
    return;
  }
  Party* purse = HallPurse(s);
  if (s.cursorY < kPassRow && (!purse || StakeRefused(s, s.cursorY))) {
    EnterDiceStep(s, kDiceNoTokens);
    return;
  }
  // The pass row stakes 0 and places no bet, so the member gives no guess and PassToBettor fills
  // their answer with false.
  const int32_t stake = s.cursorY < kPassRow ? RowStake(s.cursorY, purse->tokens) : 0;
  s.betAmounts.push_back(stake);
  s.betPlaced.push_back(s.cursorY < kPassRow);
  if (purse) purse->tokens -= stake;
  s.firstFrame = 1;
  SetGesture(s, 2, 20);
  // After a stake or pass, the turn moves on. When no member remains to ask, the roll call starts
  // with the kRollWait pause.
  ++s.currentPlayer;
  PassToEntrant(s);
  if (s.currentPlayer < MemberCount(s)) {
    EnterDiceStep(s, kDiceBetMenu);
    s.cursorY = 0;
  } else {
    EnterDiceStep(s, kDiceRollCall);
    s.hallWait = kRollWait;
  }
}

// With Random() in 0..32767, this gives 1 to 6; for example, 16384 gives 1 + 98304/32768 = 4.
int32_t Die() { return 1 + Random() * 6 / 32768; }

void RollCall(CScreenStage& s, const Controls& in) {
  // Both dice are thrown here before any guess. When nobody holds a stake, the step goes straight
  // to the outcome.
  if (s.hallWait != 0 || !AdvanceLine(s, in)) return;
  EnterDiceStep(s, kDiceGuess);
  s.cursorX = 0;
  s.currentPlayer = 0;
  PassToBettor(s);
  if (s.currentPlayer >= MemberCount(s)) EnterDiceStep(s, kDiceOutcome);
  s.diceValues[0] = uint8_t(Die());
  s.diceValues[1] = uint8_t(Die());
}

void Guess(CScreenStage& s, const Controls& in) {
  // Left and right move the cursor between 0 and 1. Kick always answers 1, and punch answers the
  // cursor; a 1 is stored as odd.
  if (in.moveXPushed > 0) ++s.cursorX;
  if (in.moveXPushed < 0) --s.cursorX;
  s.cursorX = std::clamp(s.cursorX, 0, 1);
  if (in.kickPushed) s.cursorX = 1;
  if (!in.kickPushed && !in.punchPushed) return;
  s.oddBets.push_back(s.cursorX == 1);
  s.firstFrame = 1;
  ++s.currentPlayer;
  PassToBettor(s);
  if (s.currentPlayer >= MemberCount(s)) EnterDiceStep(s, kDiceOutcome);
}

void Payout(CScreenStage& s, const Controls& in) {
  if (!AdvanceLine(s, in)) return;
  const DiceResult result = DiceResultOf(s, s.currentPlayer);
  if (Party* purse = HallPurse(s)) AddTokens(*purse, result.payment);
  s.firstFrame = 1;
  // Payouts go to each bettor in member order; after the last one, the next throw begins.
  s.currentPlayer = NextBettor(s, s.currentPlayer + 1);
  if (s.currentPlayer >= MemberCount(s)) NextThrow(s);
}

}  // namespace

DiceResult DiceResultOf(const CScreenStage& s, int32_t member) {
  // won compares the member's odd answer with the parity of the sum. For example, 2 and 5 (sum 7)
  // win for an odd answer, and a member with no answer counts as even. The payment is twice the
  // stake, which already left the purse at confirmation.
  const bool odd = member >= 0 && size_t(member) < s.oddBets.size() && s.oddBets[size_t(member)];
  DiceResult r;
  r.won = odd == bool((s.diceValues[0] + s.diceValues[1]) % 2);
  const int32_t stake = member >= 0 && size_t(member) < s.betAmounts.size() ? s.betAmounts[size_t(member)] : 0;
  r.payment = r.won ? 2 * int64_t(stake) : 0;
  return r;
}

void DiceGameStep(CScreenStage& s, const Controls& in) {
  switch (s.modeStep) {
    case kDiceBetMenu:
    case kDiceBetMenuAgain: DiceStakeMenu(s, in); break;
    case kDiceBetConfirm: Confirm(s, in); break;
    case kDiceNoTokens:
      if (AdvanceLine(s, in)) EnterDiceStep(s, kDiceBetMenuAgain);
      break;
    case kDiceRollCall: RollCall(s, in); break;
    case kDiceGuess: Guess(s, in); break;
    case kDiceOutcome:
      if (AdvanceLine(s, in)) {
        EnterDiceStep(s, kDicePayout);
        s.currentPlayer = NextBettor(s, 0);
        // With no bettor there are no payout lines, and the next throw starts at once.
        if (s.currentPlayer >= MemberCount(s)) NextThrow(s);
      }
      break;
    case kDicePayout: Payout(s, in); break;
    default: break;
  }
}

}  // namespace town
