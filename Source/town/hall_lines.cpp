// The hall master's balloon of each step: store texts after his label, expanded with his name; the
// questions with the yes/no line; the price of a token purchase; the stake menus' two-line balloon;
// the prize received.
#include <cstdio>

#include "catalogue/item_list.h"
#include "chara/chara.h"
#include "chara/status.h"
#include "game/menus/menu_kit.h"
#include "game/screen_stage.h"
#include "text/speak_chara.h"
#include "text/speech.h"
#include "town/hall.h"
#include "town/hall_texts.h"
#include "town/town_texts.h"

namespace town {

namespace {

std::string StoreText(const CScreenStage& s, int32_t text) {
  if (s.speeches.size() > kShopSpeeches && s.speeches[kShopSpeeches]) return s.speeches[kShopSpeeches]->Text(text);
  return {};
}

// list is either balloons or balloons2: questions, the price line and the showdown line go to
// balloons2, while member, stake-menu and prize lines go to balloons.
void Append(std::vector<SpeakChara*>& list, CScreenStage& s, const std::string& line1, const std::string& line2) {
  list.push_back(new SpeakChara(menukit::Painter(s.stringCharas, 0), line1, line2));
}

void Plain(CScreenStage& s, int32_t text) { AppendPlainLine(s, text, Hall().label, Hall().speakerName); }

// A plain line whose second line is a yes/no line; it stays until the step changes.
void Question(CScreenStage& s, int32_t text, const std::string& yesNo) {
  std::string line1, line2;
  // The line2 that PlainLine produces is discarded, and the given yes/no text takes its place.
  PlainLine(s, text, Hall().label, Hall().speakerName, line1, line2);
  Append(s.balloons2, s, line1, yesNo);
}

void MemberLine(CScreenStage& s, int32_t text) {
  // The member label sits between the hall master's label and the store text, and the expanded
  // second line is kept.
  std::string line1 = Hall().label + HallMemberLabel(s.currentPlayer, s.playerCount) + StoreText(s, text), line2;
  CScreenStage::ExpandSpeechLine(line1, line2, Hall().speakerName, s.workText);
  Append(s.balloons, s, line1, line2);
}

// Sets the talk pair; the greeting uses (1, 56), the roll call (2, 140), and the card steps (4,
// 80) or (6, 20).
void Talk(CScreenStage& s, int32_t step, int32_t count) {
  s.talkStep = step;
  s.talkCount = count;
}

void PriceLine(CScreenStage& s) {
  // workText holds the price with its money unit, and the line is expanded with priceName instead
  // of speakerName.
  s.workText = TokenPriceText(TokenPrice(s)) + Hall().moneyUnit;
  std::string line1 = Hall().label + s.workText + StoreText(s, 21), line2;
  CScreenStage::ExpandSpeechLine(line1, line2, Hall().priceName, s.workText);
  Append(s.balloons2, s, line1, Texts().yesNo);
}

// The stake menus: the question on line 1, the member asked and the call for a stake on line 2.
void StakeMenuBalloon(CScreenStage& s, int32_t text) {
  Append(s.balloons, s, Hall().label + StoreText(s, text),
         kFourBlanks + HallMemberLabel(s.currentPlayer, s.playerCount) + StoreText(s, 25));
}

void PrizeLine(CScreenStage& s) {
  // cursorY picks among the offered goods. Nothing is said when the cursor is outside the list,
  // there is no item list, or there is no current character status.
  const std::vector<int32_t> prizes = OfferedGoods(s);
  const Status* st = s.currentChara ? s.currentChara->status : nullptr;
  if (s.cursorY < 0 || size_t(s.cursorY) >= prizes.size() || !s.itemList || !st) return;
  Append(s.balloons, s, st->name + Texts().possessive + s.itemList->names[size_t(prizes[size_t(s.cursorY)])] + Texts().obtained,
         "");
}

void OpenHallLines(CScreenStage& s) {
  // Reached only when storySwitch is set; the line for each step is chosen by modeStep.
  switch (s.modeStep) {
    case kHallGreeting:
      Plain(s, 5);
      Talk(s, 1, 56);
      break;
    case kHallMenu: Plain(s, 18); break;
    case kHallFarewell: Plain(s, 7); break;
    case kHallJoinAsk: Question(s, 19, Texts().yesNo); break;
    case kTokenAmountEntry: Plain(s, 20); break;
    case kTokenNoMoney: Plain(s, 11); break;
    case kTokenPriceConfirm: PriceLine(s); break;
    case kTokenBought:
    case kPrizeHandOver: Plain(s, 10); break;
    case kHallMenuAgain:
    case kDiceBetMenuAgain:
    case kCardBetMenuAgain: Plain(s, 14); break;
    case kHallJoined: Plain(s, 22); break;
    case kGameChoice: Plain(s, 23); break;
    case kDiceBetMenu: StakeMenuBalloon(s, 24); break;
    case kCardBetMenu: StakeMenuBalloon(s, 32); break;
    case kDiceBetConfirm:
    case kCardBetConfirm:
    case kCardHandConfirm:
      // The three confirm questions reset cursorX to 0 before asking.
      s.cursorX = 0;
      Question(s, 8, Texts().yesNo);
      break;
    case kPrizeConfirm: Question(s, 8, Texts().yesNo); break;
    case kDiceNoTokens:
    case kCardNoTokens: Plain(s, 26); break;
    case kDiceRollCall:
      Plain(s, 27);
      Talk(s, 2, 140);
      break;
    case kDiceGuess:
      Question(s, 28, Hall().yesNoShort);
      // Resetting speechShown keeps the yes/no pointer hidden until the guess line has been shown.
      s.cursorX = 0;
      s.speechShown = 0;
      break;
    case kCardDeal:
      // The deal step opens with an empty balloon during its talk.
      Append(s.balloons, s, "", "");
      Talk(s, 4, 80);
      break;
    case kCardHandChoice: Plain(s, 33); break;
    case kCardDrawOffer:
      MemberLine(s, 34);
      Talk(s, 6, 20);
      break;
    case kCardDrawAsk: Question(s, 35, Texts().yesNo); break;
    case kCardDrawn: MemberLine(s, 36); break;
    case kCardSpecialAsk: Question(s, 37, Texts().yesNo); break;
    case kDealerTurn:
      Plain(s, 38);
      Talk(s, 6, 20);
      break;
    case kDealerDraw:
      Plain(s, 39);
      Talk(s, 6, 20);
      break;
    case kCardShowdown: {
      std::string line1, line2;
      // The showdown reuses store text 28, the same text the dice guess asks, but keeps its own
      // second line instead of the short yes/no.
      PlainLine(s, 28, Hall().label, Hall().speakerName, line1, line2);
      Append(s.balloons2, s, line1, line2);
      s.cursorX = 0;
      s.speechShown = 0;
      break;
    }
    case kDiceOutcome:
    case kDicePayout:
    case kDealerOutcome:
    // The outcome and payout lines are worded by HallAnnouncementLines, alongside the payment
    // rules.
    case kCardPayout: HallAnnouncementLines(s); break;
    case kPrizeMenu: Plain(s, 6); break;
    case kPrizeNoTokens: Plain(s, 40); break;
    case kPrizeReceived: PrizeLine(s); break;
    case kPrizeBagFull: Plain(s, 12); break;
    default: break;
  }
}

}  // namespace

std::string HallMemberLabel(int32_t member, int32_t playerCount) {
  // Full-width "１".."４" are 82 50..82 53; "Ｐ" is 82 6F and "Ｃ" 82 62.
  const int32_t k = member < playerCount ? member : member - playerCount;
  if (k < 0 || k > 3) return {};
  std::string label = {'\x82', char(0x50 + k), '\x82', member < playerCount ? '\x6F' : '\x62'};
  return label;
}

std::string TokenPriceText(int64_t price) {
  // Writes the lowest digit first, then prepends up to five more, each as the digit and the
  // format's 0. Negative prices show as 0, and only the last six digits are kept. For example,
  // 1234 gives "10203040".
  if (price < 0) price = 0;
  char cell[8];
  std::snprintf(cell, sizeof cell, "%d0", int(price % 10));
  std::string text = cell;
  price /= 10;
  for (int k = 0; k < 5; ++k) {
    if (price <= 0) continue;
    std::snprintf(cell, sizeof cell, "%d0", int(price % 10));
    text = cell + text;
    price /= 10;
  }
  return text;
}

void HallLines(CScreenStage& s) {
  // With storySwitch off, only the greeting and menu get lines, using texts 16 and 17 in place of
  // 5 and 18.
  if (s.storySwitch) {
    OpenHallLines(s);
    return;
  }
  if (s.modeStep == kHallGreeting) {
    Plain(s, 16);
    Talk(s, 1, 56);
  } else if (s.modeStep == kHallMenu) {
    Plain(s, 17);
  }
}

}  // namespace town
