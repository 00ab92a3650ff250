// Reading a drawn row of the bitmap font back as cells: which 16-pixel cells of the row at y hold
// pixels of a colour, and the runs of neighbouring cells, the words of a line.
#pragma once
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace testing_support {

// The picture of a frame, as 0x00RRGGBB or as a colour reference: only equality is compared.
using FramePixel = std::function<uint32_t(int32_t x, int32_t y)>;

// For each of the 40 cells of the row [y, y + 16): whether any of its pixels has one of the colours.
inline std::vector<bool> CellsWith(const FramePixel& at, int32_t y, const std::vector<uint32_t>& colours) {
  std::vector<bool> cells(40, false);
  for (int32_t cell = 0; cell < 40; ++cell)
    for (int32_t dy = 0; dy < 16 && !cells[size_t(cell)]; ++dy)
      for (int32_t dx = 0; dx < 16 && !cells[size_t(cell)]; ++dx)
        for (uint32_t colour : colours) cells[size_t(cell)] = cells[size_t(cell)] || at(16 * cell + dx, y + dy) == colour;
  return cells;
}

// The runs of marked cells, as [first, last] cell numbers.
inline std::vector<std::pair<int32_t, int32_t>> CellRuns(const std::vector<bool>& cells) {
  std::vector<std::pair<int32_t, int32_t>> runs;
  for (int32_t c = 0; c < int32_t(cells.size()); ++c) {
    if (!cells[size_t(c)]) continue;
    if (!runs.empty() && runs.back().second == c - 1) runs.back().second = c;
    else runs.emplace_back(c, c);
  }
  return runs;
}

// A line of words drawn in one colour with the current word drawn over it in another: the words seen,
// the cells of the current word, and whether the line's colour still shows inside them.
struct HighlightedLine {
  std::vector<std::pair<int32_t, int32_t>> words;
  std::vector<std::pair<int32_t, int32_t>> highlighted;
  bool lineShowsUnderHighlight = false;
};

inline HighlightedLine ReadHighlightedLine(const FramePixel& at, int32_t y, uint32_t lineColour, uint32_t highlight) {
  HighlightedLine seen;
  const std::vector<bool> line = CellsWith(at, y, {lineColour}), current = CellsWith(at, y, {highlight});
  seen.words = CellRuns(CellsWith(at, y, {lineColour, highlight}));
  seen.highlighted = CellRuns(current);
  for (size_t c = 0; c < line.size(); ++c) seen.lineShowsUnderHighlight = seen.lineShowsUnderHighlight || (line[c] && current[c]);
  return seen;
}

}  // namespace testing_support
