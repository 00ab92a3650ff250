// The hall master's steps: the closed hall's two lines; in the open hall each member's greeting, menu,
// join question and farewell, then the game choice that sets up the per-member lists of the game; the
// token purchase, the prize exchange and the games run in their own steps.
#include <algorithm>

#include "game/menus/menu_kit.h"
#include "game/screen_stage.h"
#include "town/hall.h"

namespace town {

namespace {

constexpr int32_t kMenuRows = 4, kLeaveRow = 3, kGameRows = 2;
constexpr int32_t kCardWait = 40;

void EnterHallStep(CScreenStage& s, int32_t step) {
  s.modeStep = step;
  s.firstFrame = 1;
}

// A push moves the row by one within the menu; a push that stays inside sounds.
void MoveRow(CScreenStage& s, const Controls& in, int32_t rows) {
  if (in.moveYPushed > 0) ++s.cursorY;
  if (in.moveYPushed < 0) --s.cursorY;
  menukit::BoundCursor(s.cursorY, in.moveYPushed, rows);
}

void ClosedHall(CScreenStage& s, const Controls& in) {
  if (!AdvanceLine(s, in)) return;
  if (s.modeStep == kHallGreeting) {
    EnterHallStep(s, kHallMenu);
    s.currentPlayer = MemberCount(s) - 1;
  } else if (s.modeStep == kHallMenu) {
    ++s.currentPlayer;
    s.cursorY = 0;
    EnterHallStep(s, kHallGreeting);
    if (s.currentPlayer >= MemberCount(s)) LeaveFacility(s);
  }
}

void Menu(CScreenStage& s, const Controls& in) {
  MoveRow(s, in, kMenuRows);
  if (in.kickPushed) {
    if (s.cursorY != kLeaveRow)
      s.cursorY = kLeaveRow;
    else
      EnterHallStep(s, kHallFarewell);
    menukit::PlayEffect(menukit::kSelectSound);
  }
  if (!in.punchPushed) return;
  menukit::PlayEffect(menukit::kSelectSound);
  switch (s.cursorY) {
    case 0:
      EnterHallStep(s, kHallJoinAsk);
      s.cursorX = 0;
      break;
    case 1:
      EnterHallStep(s, kTokenAmountEntry);
      s.amountDigits.assign(kTokenDigits, 0);
      s.amountDigitCursor = 0;
      break;
    case 2:
      EnterHallStep(s, kPrizeMenu);
      s.cursorY = 0;
      break;
    default: EnterHallStep(s, kHallFarewell); break;
  }
}

// The member's answer is kept in member order; the next member is greeted, and after the last one the
// games begin when anyone joined (a farewell of the last member with nobody in leaves the hall).
void EndTurn(CScreenStage& s, bool joined) {
  s.hallEntrants.push_back(joined);
  ++s.currentPlayer;
  s.cursorY = 0;
  EnterHallStep(s, kHallGreeting);
  if (s.currentPlayer < MemberCount(s)) return;
  if (AnyHallEntrant(s))
    EnterHallStep(s, kGameChoice);
  else
    LeaveFacility(s);
}

void JoinAsk(CScreenStage& s, const Controls& in) {
  if (in.moveXPushed > 0) ++s.cursorX;
  if (in.moveXPushed < 0) --s.cursorX;
  s.cursorX = std::clamp(s.cursorX, 0, 1);
  if (in.kickPushed || (in.punchPushed && s.cursorX == 1)) {
    EnterHallStep(s, kHallMenuAgain);
    s.cursorX = 0;
  } else if (in.punchPushed) {
    EnterHallStep(s, kHallJoined);
    s.cursorY = 0;
  }
}

// The game choice: the hall master idles at his place for the dice and at the card table for the cards.
void GameChoice(CScreenStage& s, const Controls& in) {
  MoveRow(s, in, kGameRows);
  s.talkStep = s.cursorY == 0 ? 0 : 3;
  if (!in.punchPushed) return;
  menukit::PlayEffect(menukit::kSelectSound);
  s.betAmounts.clear();
  s.betPlaced.clear();
  s.oddBets.clear();
  s.handOfMember.clear();
  s.currentPlayer = 0;
  if (s.cursorY == 0) {
    EnterHallStep(s, kDiceBetMenu);
    s.cursorY = 0;
    // Members who stay out are passed over with an empty stake, so every list keeps member order.
    PassToEntrant(s);
    return;
  }
  EnterHallStep(s, kCardDeal);
  s.cursorY = 0;
  s.hallWait = kCardWait;
  for (size_t k = 0; k < s.hallEntrants.size(); ++k) {
    s.betPlaced.push_back(false);
    s.betAmounts.push_back(0);
    s.handOfMember.push_back(kNoHand);
  }
  const auto first = std::find(s.hallEntrants.begin(), s.hallEntrants.end(), true);
  s.leadMember = uint8_t(first == s.hallEntrants.end() ? 0 : first - s.hallEntrants.begin());
  s.currentPlayer = s.leadMember;
}

}  // namespace

void HallSteps(CScreenStage& s, const Controls& in) {
  if (!s.storySwitch) {
    ClosedHall(s, in);
    return;
  }
  const bool advance = AdvanceLine(s, in);
  switch (s.modeStep) {
    case kHallGreeting:
      if (advance) EnterHallStep(s, kHallMenu);
      break;
    case kHallMenu:
    case kHallMenuAgain: Menu(s, in); break;
    case kHallFarewell:
      if (advance) EndTurn(s, false);
      break;
    case kHallJoinAsk: JoinAsk(s, in); break;
    case kHallJoined:
      if (advance) EndTurn(s, true);
      break;
    case kGameChoice: GameChoice(s, in); break;
    default:
      if (s.modeStep >= kTokenAmountEntry && s.modeStep <= kTokenBought)
        TokenPurchaseStep(s, in);
      else if (s.modeStep >= kDiceBetMenu && s.modeStep <= kDiceBetMenuAgain)
        DiceGameStep(s, in);
      else if (s.modeStep >= kCardDeal && s.modeStep <= kCardPayout)
        CardGameStep(s, in);
      else if (s.modeStep >= kPrizeMenu && s.modeStep <= kPrizeBagFull)
        PrizeExchangeStep(s, in);
      break;
  }
}

}  // namespace town
