// The words of the bag, the status screen and the growth allocation as the font draws them: GBK, with
// the blanks that pad them to their cells, and the two-byte marks of the font's own key table.
#pragma once
#include <string>
#include <vector>

namespace ingame {

struct MenuTexts {
  // The bag.
  std::string bagTitle, emptyBag, optionRow, possessive, takenOff, discarded, gaveTo, given, bagFull, bookTitle;
  std::vector<std::string> playerLabels;   // "１Ｐ" .. "４Ｐ"
  std::vector<std::string> partnerLabels;  // "１Ｃ" .. "４Ｃ"
  // The status screen.
  std::string statusTitle, confirmLine1, confirmLine2, overallLabel, styleLabel, fullStop;
  std::vector<std::string> statusLabels;  // punch, kick, weapon, throw, agility, jump, guard, defence, spirit, stamina
  // The growth allocation.
  std::string growthTitle, pointsLeft, finish, percent;
  std::vector<std::string> growthLabels;  // rows 0 to 9
};

// Converted once, on first use.
const MenuTexts& Texts();
// Every text above that is GBK throughout (the marks below are the font's keys and are left out).
std::vector<std::string> GbkTexts();

// Marks of the font's key table.
inline const std::string kMarker = "\x90\x53";       // 心: the item is in effect
inline const std::string kPointer = "\x81\x84";      // ＞: the cursor
inline const std::string kSolidus = "\x81\x5E";      // ／
inline const std::string kMinus = "\x81\x5B";        // ー: before a negative number
inline const std::string kWideBlanks = "\x81\x40\x81\x40";  // two full-width blanks

}  // namespace ingame
