/*
 * Pads names with full-width blanks and writes numbers from the units digit upward, one
 * two-character cell per digit.
 */
#include "duel/list_texts.h"

#include <cstdio>

#include "duel/setup_texts.h"

namespace duel::texts {

std::string FilledName(const std::string& name) {
  std::string text = name;
  while (text.size() < 10) text += Kept("　");
  return text;
}

std::string NumberCells(int32_t value, int cells) {
  std::string text;
  int64_t left = value;
  for (int i = 0; i < cells; ++i) {
    std::string cell;
    if (i == 0 || left > 0) {
      char digit[8];
      // For example, 305 in 5 cells gives "30", "00", "50" after two blanks.
      std::snprintf(digit, sizeof digit, "%d0", int(left < 0 ? -(left % 10) : left % 10));
      cell = digit;
    } else {
      cell = Kept("　");
    }
    text.insert(0, cell);
    left /= 10;
  }
  return text;
}

}  // namespace duel::texts
