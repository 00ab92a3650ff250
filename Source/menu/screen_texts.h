// The words of the skill, special equipment and tactics screens as the font draws them: GBK with the
// blanks that pad them to their cells.
#pragma once
#include <string>
#include <vector>

namespace ingame {

struct ScreenTexts {
  // Skills.
  std::string skillTitle;
  // Special equipment: the labels of entries 0 to 4, 7 and 8.
  std::string equipTitle;
  std::vector<std::string> equipLabels;
  // Tactics.
  std::string tacticsTitle, personalityLabel, stateLabel, playerControl, comControl;
  std::vector<std::string> personalities;           // 0 to 7
  std::vector<std::string> rowTitles;               // target, style, speed, weapons
  std::vector<std::vector<std::string>> options;    // per row, the single option names
  std::vector<std::string> optionRows;              // per row, every option side by side
};

// Converted once, on first use.
const ScreenTexts& ScreenWords();
// Every text above (all GBK throughout except the separators of the option rows).
std::vector<std::string> ScreenGbkTexts();

// Shift-JIS arrows of the font's key table.
inline const std::string kUpArrow = "\x81\xAA";
inline const std::string kDownArrow = "\x81\xAB";

}  // namespace ingame
