// The text of a save file: the nine sections built from the running game, every line ending in CR LF,
// and line 1 taken from the check of what the sections read back as.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class CScreenStage;

namespace save {

constexpr const char* kSlotPattern = "Datas/Save%d.txt";

// A list field's text after its separator: "-" and every item followed by "-" ("-" when empty).
std::string ListText(const std::vector<int32_t>& items);

// The nine sections, as the game holds them now.
std::string SectionsText(const CScreenStage& game);

// Line 1 (with its CR LF) for these sections: the check of the values the reader stages from them.
// Nothing when the text does not read back as written (a name holding a comma, CR, LF or NUL).
std::optional<std::string> CheckLineFor(const std::string& sections);

}  // namespace save
