// Building blocks of the set-up's list lines: names filled to five cells and numbers written
// right-aligned in digit cells.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

class CScreenStage;

namespace duel {

// One entry of a list page as it is drawn: its text, place and font (0 chosen, 1 not chosen).
struct ListLine {
  std::string text;
  int32_t x = 0, y = 0;
  int font = 0;
};

// The shown entries of the save character page, the fighter pool page and the team pool page.
std::vector<ListLine> SaveCharaLines(const CScreenStage& s);
std::vector<ListLine> FighterPoolLines(const CScreenStage& s);
std::vector<ListLine> TeamPoolLines(const CScreenStage& s);
// The fighter choice's texts: the page header, every place's owner, name and total, and the current
// place's detail lines.
std::vector<ListLine> FighterChoiceLines(const CScreenStage& s);
// Draws the lines with fonts 0 and 1.
void DrawLines(CScreenStage& s, const std::vector<ListLine>& lines);

}  // namespace duel

namespace duel::texts {

// `name` followed by full-width blanks until it is 10 bytes long (a longer name is kept whole).
std::string FilledName(const std::string& name);
// `value` in `cells` cells: the units digit as the font's digit pair, before it each higher digit or
// a full-width blank once the value has run out. Digits above the cells are cut.
std::string NumberCells(int32_t value, int cells);

}  // namespace duel::texts
