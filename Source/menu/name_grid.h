// The name-entry grid and the editing of a name: the character of each cell, the voiced and
// semi-voiced marks, the five two-byte places of a name, the hidden words and the trim of trailing
// blanks. Names are Shift-JIS byte strings, two bytes a character.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace names {

constexpr int32_t kColumns = 17;
constexpr int32_t kRows = 7;
constexpr int32_t kPlaces = 5;

enum class CellKind : uint8_t { Write, Voicing, SemiVoicing, Forward, Back, End };

struct Cell {
  CellKind kind = CellKind::Write;
  std::string text;  // the two bytes a writing cell writes
};

// The cell at column x, row y (column 16 has rows 0 to 3 only; anything else is treated as the end cell
// of column 15 would never be: callers keep the cursor on the grid).
Cell CellAt(int32_t x, int32_t y);

// The full-width blank a blank cell and the erasure write.
const std::string& WideBlank();

// The two bytes at place p, or empty when the name ends at or before byte 2p.
std::string UnitAt(const std::string& name, int32_t place);
// Writes two bytes at place p: over the unit there, appended when the name ends exactly at byte 2p, and
// after full-width blanks when the name ends before it. A place outside 0..4 writes nothing.
void WriteAt(std::string& name, int32_t place, const std::string& unit);

// The voiced and semi-voiced forms of a unit (the marks toggle), or nothing when the unit has none.
std::optional<std::string> Voiced(const std::string& unit);
std::optional<std::string> SemiVoiced(const std::string& unit);

// The two hidden words, and whether a name holds one anywhere in its bytes.
const std::string& FirstHiddenWord();
const std::string& SecondHiddenWord();
bool Holds(const std::string& name, const std::string& word);

// Removes the trailing full-width blanks of a name.
void TrimBlanks(std::string& name);

}  // namespace names
