// The hall's fixed words as the font draws them: GBK texts with their padding blanks, and the
// Shift-JIS codes of the font's own glyphs.
#pragma once
#include <string>

#include "town/town_texts.h"

namespace town {

struct HallTexts {
  std::string label;        // "馆长「  ": line 1 of the hall master's balloons
  std::string speakerName;  // "馆长  "
  std::string priceName;    // "馆长「": the speaker's name in the price line
  std::string yesNoShort;   // the yes/no line of the dice guess, two blanks shorter
  std::string moneyUnit;    // "元"
  std::string joinRow, tokensRow, prizesRow, leaveRow;
  std::string carried, diceRow, cardsRow, noExchangeRow;
  // The games: the stake rows, the announcements' words and the card table's labels and results.
  std::string stake100, stake10, stake400, stakeHalf, stakeAll, stakeNone;
  std::string of, set, dealerNineOne, dealerTriple;
  std::string scissorsWord, stormWord, fourOneWord, winWord, loseWord, drawWord;
  std::string handsLabel, sumLabel, totalLabel, grandTotalLabel;
  std::string handStorm, handFourOne, handScissors, handFourSix, dealerNineOneMark;
};

const HallTexts& Hall();

inline const std::string kQuestionMark = "\x81\x48";                   // ？
inline const std::string kFaceDown = "\x81\x40\x81\x48";                 // 　？
inline const std::string kFourBlanks = "\x81\x40\x81\x40\x81\x40\x81\x40";  // four full-width blanks

}  // namespace town
