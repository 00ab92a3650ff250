// The hall master's announcements: the dice thrown and each bettor's result, the hall master's cards
// and each card bettor's result, worded by the same rule that pays the stakes.
#include <cstdio>

#include "game/menus/menu_kit.h"
#include "game/screen_stage.h"
#include "text/speak_chara.h"
#include "text/speech.h"
#include "town/hall.h"
#include "town/hall_texts.h"
#include "town/town_texts.h"

namespace town {

namespace {

// Returns store text number `text` from the shop speech slot, or an empty string when that slot is
// missing or null, so a missing speech set leaves a gap in the line instead of failing.
std::string StoreText(const CScreenStage& s, int32_t text) {
  if (s.speeches.size() > kShopSpeeches && s.speeches[kShopSpeeches]) return s.speeches[kShopSpeeches]->Text(text);
  return {};
}

// Keeps only the last decimal digit and writes it followed by the format's literal 0, so 13 gives
// "30"; dice and card values of 0 to 9 pass through unchanged.
std::string DigitText(int32_t d) {
  char cell[8];
  std::snprintf(cell, sizeof cell, "%d0", d % 10);
  return cell;
}

// Every announcement goes onto balloons2, painted with the stage's string charas, and always has
// an empty second line or the one produced by expansion.
void Announce(CScreenStage& s, const std::string& line1, const std::string& line2) {
  s.balloons2.push_back(new SpeakChara(menukit::Painter(s.stringCharas, 0), line1, line2));
}

void Expand(const CScreenStage& s, std::string& line1, std::string& line2) {
  CScreenStage::ExpandSpeechLine(line1, line2, Hall().speakerName, s.workText);
}

// Label, member and store text 30, the result word, store text 31: one line.
void BettorLine(CScreenStage& s, const std::string& word) {
  // The line is expanded twice: first after the label, member and text 30, then again after the
  // word and text 31 are added. The line2 that expansion fills is discarded, because only line1 is
  // announced.
  std::string line1 = Hall().label + HallMemberLabel(s.currentPlayer, s.playerCount) + StoreText(s, 30), line2;
  Expand(s, line1, line2);
  line1 += word + StoreText(s, 31);
  Expand(s, line1, line2);
  Announce(s, line1, "");
}

void DiceOutcome(CScreenStage& s) {
  std::string line1 = Hall().label;
  s.workText = DigitText(s.diceValues[0]);
  line1 += s.workText + kBlankCell;
  s.workText = DigitText(s.diceValues[1]);
  line1 += s.workText + Hall().of;
  // An even total adds the speaker's name after the two digits and an odd total does not. For
  // example, 3 and 5 (sum 8) add it, while 3 and 4 do not.
  if ((s.diceValues[0] + s.diceValues[1]) % 2 == 0) line1 += Hall().speakerName;
  line1 += Hall().set + StoreText(s, 29);
  std::string line2;
  Expand(s, line1, line2);
  Announce(s, line1, line2);
  // These are the same talkStep and talkCount values that the greeting step sets.
  s.talkStep = 1;
  s.talkCount = 56;
}

void DealerOutcome(CScreenStage& s) {
  std::string line1 = Hall().label;
  // A two-card 9 and 1 and a three-card triple cannot both hold, so exactly one word is chosen.
  // Otherwise the last digit of the sum is shown: 7 and 8 give 15, shown as 5.
  if (NineOne(s.dealerCards)) {
    line1 += Hall().dealerNineOne;
  } else if (Triple(s.dealerCards)) {
    line1 += Hall().dealerTriple;
  } else {
    s.workText = DigitText(CardValue(s.dealerCards));
    line1 += s.workText;
  }
  line1 += StoreText(s, 29);
  std::string line2;
  Expand(s, line1, line2);
  Announce(s, line1, line2);
}

}  // namespace

// Maps a card result to its word. Lose, and any value outside the five named cases, reads as the
// lose word.
const std::string& CardWordText(CardWord word) {
  const HallTexts& t = Hall();
  switch (word) {
    case CardWord::Scissors: return t.scissorsWord;
    case CardWord::Storm: return t.stormWord;
    case CardWord::FourOne: return t.fourOneWord;
    case CardWord::Win: return t.winWord;
    case CardWord::Draw: return t.drawWord;
    default: return t.loseWord;
  }
}

// Picks the line for the current mode step. The payout steps word the current player's result
// through DiceResultOf and CardResultOf, the same functions that compute the payment, so the words
// always match what is paid.
void HallAnnouncementLines(CScreenStage& s) {
  switch (s.modeStep) {
    case kDiceOutcome: DiceOutcome(s); break;
    case kDicePayout: BettorLine(s, DiceResultOf(s, s.currentPlayer).won ? Hall().winWord : Hall().loseWord); break;
    case kDealerOutcome: DealerOutcome(s); break;
    case kCardPayout: BettorLine(s, CardWordText(CardResultOf(s, s.currentPlayer).word)); break;
    default: break;
  }
}

}  // namespace town
