// What the free-battle set-up reads from the eight save files (without their check line): the summary
// of every slot's characters and the records of the chosen save characters with their parties.
#pragma once
#include <string>
#include <vector>

class CScreenStage;

namespace duel {

// A line cut at its commas: element 0 is the text before the first comma.
std::vector<std::string> CommaFields(const std::string& line);

// Rebuilds `saveSlotSummary` from the eight save files.
void ReadSaveSummary(CScreenStage& s);

// Fills the six save-character records, one element per slot, from the characters chosen in
// `saveCharaOn` and every slot's player lines. A chosen line without the 30 numbers of a character,
// or whose person number is no row of the story character table, is not taken.
void ReadChosenSaveCharacters(CScreenStage& s);

// Empties the six save-character records.
void ClearSaveCharacters(CScreenStage& s);

}  // namespace duel
