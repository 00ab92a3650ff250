// The town's fixed words as the font draws them: GBK texts with their padding blanks, and the two-byte
// marks of the font's own key table.
#pragma once
#include <cstddef>
#include <string>

#include "platform/encoding.h"

namespace town {

struct TownTexts {
  std::string header;        // "　　选项　　    "
  std::string clerkLabel, clerkName;
  std::string mysteriousLabel, mysteriousName;
  std::string yesNo;         // the second line of every question
  std::string possessive;    // "的  "
  std::string obtained;      // "　　已获得    "
  std::string cancelRow, declineRow;  // the leave rows of the shops and of the inn
  std::string tokenUnit, spiritLabel, staminaLabel;
};

const TownTexts& Texts();

inline const std::string kBlankCell = "\x81\x40";
inline const std::string kPointer = "\x81\x84";     // ＞
inline const std::string kMoneyUnit = "\x95\xB6";   // 文
inline const std::string kSolidus = "\x81\x5E";     // ／
inline const std::string kListMark = "\x82\x6B";    // Ｌ
inline const std::string kDigitMark = "\x81\x50";   // ￣ under the digit being set

}  // namespace town
