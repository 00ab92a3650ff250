// The words of the skill, special equipment, tactics, settings and team revival screens as the font
// draws them: GBK with the blanks that pad them to their cells.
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
  // Settings: per row 0 to 11 its label, its option line and the texts of its values from the lowest
  // up (none for the rows that show the value as a digit cell).
  std::vector<std::string> settingLabels, settingOptionLines;
  std::vector<std::vector<std::string>> settingValues;
  // Team revival.
  std::string reviveTitle, reviveQuestion1, reviveQuestion2, revived, refused, teamSuffix;
};

// Converted once, on first use.
const ScreenTexts& ScreenWords();
// Every text above that is GBK throughout (the option rows of the tactics screen have the font's own
// blank between options, and the digits of the settings are Shift-JIS).
std::vector<std::string> ScreenGbkTexts();

// Shift-JIS arrows of the font's key table.
inline const std::string kUpArrow = "\x81\xAA";
inline const std::string kDownArrow = "\x81\xAB";
// The dash a team without a name shows.
inline const std::string kNoTeamName = "\x81\x5B";

}  // namespace ingame
