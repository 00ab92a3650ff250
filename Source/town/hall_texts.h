// The hall's fixed words as the font draws them: GBK texts with their padding blanks, and the
// Shift-JIS codes of the font's own glyphs.
#pragma once
#include <string>

namespace town {

struct HallTexts {
  std::string label;        // "馆长「  ": line 1 of the hall master's balloons
  std::string speakerName;  // "馆长  "
  std::string priceName;    // "馆长「": the speaker's name in the price line
  std::string yesNoShort;   // the yes/no line of the dice guess (fourteen ASCII blanks)
  std::string moneyUnit;    // "元"
  std::string joinRow, tokensRow, prizesRow, leaveRow;
  std::string carried, diceRow, cardsRow, noExchangeRow;
};

const HallTexts& Hall();

inline const std::string kDigitMark = "\x81\x50";                          // ￣
inline const std::string kFourBlanks = "\x81\x40\x81\x40\x81\x40\x81\x40";  // four full-width blanks

}  // namespace town
