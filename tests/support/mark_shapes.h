// Whether a drawn punctuation mark or sign reads as itself: the ink of its cell read back as a grid, its
// pieces (ink joined at sides or corners), the background it encloses and the runs of its rows, and for
// each mark of the game's texts the shape it must have at any size (a full stop is a closed ring, an
// exclamation mark a bar over a dot, a colon two dots one above the other, ...).
#pragma once
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

// The ink of a drawn cell, rows top-down, read so that the line runs to the right.
struct InkGrid {
  int width = 0, height = 0;
  std::vector<uint8_t> ink;

  InkGrid(int w, int h) : width(w), height(h), ink(size_t(w) * size_t(h), 0) {}
  // The cell whose pixel (x, y) is ink where `inked(x, y)` says so.
  InkGrid(int w, int h, const std::function<bool(int, int)>& inked) : InkGrid(w, h) {
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) ink[size_t(y) * size_t(w) + size_t(x)] = inked(x, y) ? 1 : 0;
  }
  bool at(int x, int y) const {
    return x >= 0 && y >= 0 && x < width && y < height && ink[size_t(y) * size_t(width) + size_t(x)];
  }
  // Rows of '#' and '.', for failure messages.
  std::string Picture() const {
    std::string out;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) out += at(x, y) ? '#' : '.';
      out += '\n';
    }
    return out;
  }
};

// A rectangle of the cell, edges included.
struct InkBox {
  int left = 0, top = 0, right = -1, bottom = -1;
  int width() const { return right - left + 1; }
  int height() const { return bottom - top + 1; }
  void Add(int x, int y) {
    if (right < left) {
      left = right = x, top = bottom = y;
      return;
    }
    left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
  }
};

struct InkShape {
  const InkGrid& grid;
  InkBox box;                   // of all the ink
  std::vector<InkBox> pieces;   // in the order their first pixel is met, row by row
  int holes = 0;                // areas of background (joined at sides) that the ink closes off from the edge

  explicit InkShape(const InkGrid& g) : grid(g) {
    std::vector<int> piece(g.ink.size(), -1);
    for (int y = 0; y < g.height; ++y)
      for (int x = 0; x < g.width; ++x) {
        if (!g.at(x, y)) continue;
        box.Add(x, y);
        if (piece[Index(x, y)] >= 0) continue;
        pieces.emplace_back();
        Fill(x, y, true, int(pieces.size()) - 1, piece);
      }
    // Background joined to the edge is outside; what is left over is enclosed.
    std::vector<int> area(g.ink.size(), -1);
    for (int y = 0; y < g.height; ++y)
      for (int x = 0; x < g.width; ++x)
        if ((x == 0 || y == 0 || x == g.width - 1 || y == g.height - 1) && !g.at(x, y) && area[Index(x, y)] < 0)
          Fill(x, y, false, 0, area);
    for (int y = 0; y < g.height; ++y)
      for (int x = 0; x < g.width; ++x)
        if (!g.at(x, y) && area[Index(x, y)] < 0) Fill(x, y, false, ++holes, area);
  }

  bool at(int x, int y) const { return grid.at(x, y); }
  // The ink runs of row y inside the box, and the first and last ink of the row (-1 when it has none).
  int Runs(int y) const {
    int runs = 0;
    for (int x = box.left; x <= box.right; ++x) runs += at(x, y) && !at(x - 1, y);
    return runs;
  }
  int FirstInRow(int y) const {
    for (int x = box.left; x <= box.right; ++x)
      if (at(x, y)) return x;
    return -1;
  }
  int LastInRow(int y) const {
    for (int x = box.right; x >= box.left; --x)
      if (at(x, y)) return x;
    return -1;
  }
  int InkInRow(int y) const {
    int n = 0;
    for (int x = box.left; x <= box.right; ++x) n += at(x, y);
    return n;
  }
  int InkInColumn(int x) const {
    int n = 0;
    for (int y = box.top; y <= box.bottom; ++y) n += at(x, y);
    return n;
  }
  double MeanXOfRow(int y) const {
    int n = 0, sum = 0;
    for (int x = box.left; x <= box.right; ++x)
      if (at(x, y)) ++n, sum += x;
    return n ? double(sum) / n : -1;
  }
  int Ink() const {
    int n = 0;
    for (uint8_t i : grid.ink) n += i;
    return n;
  }

 private:
  size_t Index(int x, int y) const { return size_t(y) * size_t(grid.width) + size_t(x); }
  // Marks the area of (x, y): ink joined at sides or corners, or background joined at sides.
  void Fill(int x0, int y0, bool inkArea, int label, std::vector<int>& marks) {
    std::vector<std::pair<int, int>> stack{{x0, y0}};
    marks[Index(x0, y0)] = label;
    while (!stack.empty()) {
      auto [x, y] = stack.back();
      stack.pop_back();
      if (inkArea) pieces[size_t(label)].Add(x, y);
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          if ((dx == 0 && dy == 0) || (!inkArea && dx != 0 && dy != 0)) continue;
          const int nx = x + dx, ny = y + dy;
          if (nx < 0 || ny < 0 || nx >= grid.width || ny >= grid.height) continue;
          if (grid.at(nx, ny) != inkArea || marks[Index(nx, ny)] >= 0) continue;
          marks[Index(nx, ny)] = label;
          stack.push_back({nx, ny});
        }
    }
  }
};

namespace mark_shapes_detail {

// At most two fifths of the cell each way.
inline bool Small(const InkBox& b, int cell) { return 5 * b.width() <= 2 * cell && 5 * b.height() <= 2 * cell; }
inline bool Above(const InkBox& upper, const InkBox& lower) {
  return upper.bottom < lower.top && upper.left <= lower.right && lower.left <= upper.right;
}
inline bool SameRow(const InkBox& a, const InkBox& b) { return a.top <= b.bottom && b.top <= a.bottom; }
inline bool RowFull(const InkShape& s, int y) { return s.InkInRow(y) == s.box.width(); }
inline bool ColumnFull(const InkShape& s, int x) { return s.InkInColumn(x) == s.box.height(); }
// A bar along an edge of the box: every column (or row) has ink in the two rows (columns) at that edge, so
// that a slanted or serifed end still counts.
inline bool AlongTop(const InkShape& s) {
  for (int x = s.box.left; x <= s.box.right; ++x)
    if (!s.at(x, s.box.top) && !s.at(x, s.box.top + 1)) return false;
  return true;
}
inline bool AlongBottom(const InkShape& s) {
  for (int x = s.box.left; x <= s.box.right; ++x)
    if (!s.at(x, s.box.bottom) && !s.at(x, s.box.bottom - 1)) return false;
  return true;
}
inline bool AlongLeft(const InkShape& s) {
  for (int y = s.box.top; y <= s.box.bottom; ++y)
    if (!s.at(s.box.left, y) && !s.at(s.box.left + 1, y)) return false;
  return true;
}
inline bool AlongRight(const InkShape& s) {
  for (int y = s.box.top; y <= s.box.bottom; ++y)
    if (!s.at(s.box.right, y) && !s.at(s.box.right - 1, y)) return false;
  return true;
}
// One small dot in the middle third of the cell, both ways.
inline bool MiddleDot(const InkShape& s, int c) {
  const int x = (s.box.left + s.box.right) / 2, y = (s.box.top + s.box.bottom) / 2;
  return s.pieces.size() == 1 && s.holes == 0 && Small(s.box, c) && x >= c / 3 && x < c - c / 3 && y >= c / 3 &&
         y < c - c / 3;
}
// The box's corner at (x, y) or one of its two neighbours inside the box is ink.
inline bool NearCorner(const InkShape& s, int x, int y) {
  const int inX = x == s.box.left ? 1 : -1, inY = y == s.box.top ? 1 : -1;
  return s.at(x, y) || s.at(x + inX, y) || s.at(x, y + inY);
}
// The row holding the most ink (the first of them) and the column holding the most.
inline int WidestRow(const InkShape& s) {
  int best = s.box.top;
  for (int y = s.box.top; y <= s.box.bottom; ++y)
    if (s.InkInRow(y) > s.InkInRow(best)) best = y;
  return best;
}
inline int TallestColumn(const InkShape& s) {
  int best = s.box.left;
  for (int x = s.box.left; x <= s.box.right; ++x)
    if (s.InkInColumn(x) > s.InkInColumn(best)) best = x;
  return best;
}

struct MarkShape {
  std::string_view mark;  // UTF-8
  const char* shape;      // what the test expects, in words
  std::function<bool(const InkShape&, int cell)> reads;
};

inline const std::vector<MarkShape>& MarkShapes() {
  static const std::vector<MarkShape> shapes = {
      {"。", "a closed ring",
       [](const InkShape& s, int) { return s.pieces.size() == 1 && s.holes >= 1; }},
      {"，", "one small stroke whose foot turns left",
       [](const InkShape& s, int c) {
         return s.pieces.size() == 1 && s.holes == 0 && Small(s.box, c) && s.box.height() > s.box.width() &&
                s.LastInRow(s.box.top) > s.LastInRow(s.box.bottom);
       }},
      {"、", "one small stroke leaning down to the right",
       [](const InkShape& s, int c) {
         return s.pieces.size() == 1 && s.holes == 0 && Small(s.box, c) &&
                s.FirstInRow(s.box.top) < s.FirstInRow(s.box.bottom);
       }},
      {"！", "a bar over a dot",
       [](const InkShape& s, int) {
         return s.pieces.size() == 2 && Above(s.pieces[0], s.pieces[1]) &&
                s.pieces[0].height() >= 2 * s.pieces[1].height();
       }},
      {"？", "a hook over a dot",
       [](const InkShape& s, int) {
         return s.pieces.size() == 2 && Above(s.pieces[0], s.pieces[1]) &&
                s.pieces[0].height() > s.pieces[1].height() && s.pieces[0].width() > s.pieces[1].width();
       }},
      {"：", "two like dots, one above the other",
       [](const InkShape& s, int c) {
         return s.pieces.size() == 2 && Above(s.pieces[0], s.pieces[1]) && Small(s.pieces[0], c) &&
                s.pieces[0].height() == s.pieces[1].height() && s.pieces[0].width() == s.pieces[1].width();
       }},
      {"；", "a dot over a comma",
       [](const InkShape& s, int c) {
         return s.pieces.size() == 2 && Above(s.pieces[0], s.pieces[1]) && Small(s.pieces[0], c) &&
                s.pieces[1].height() > s.pieces[0].height();
       }},
      {"「", "a corner: a bar along the top and down the left",
       [](const InkShape& s, int) {
         return s.pieces.size() == 1 && s.holes == 0 && s.box.height() > s.box.width() && AlongTop(s) && AlongLeft(s) &&
                !s.at(s.box.right, s.box.bottom);
       }},
      {"」", "a corner: a bar down the right and along the bottom",
       [](const InkShape& s, int) {
         return s.pieces.size() == 1 && s.holes == 0 && s.box.height() > s.box.width() && AlongBottom(s) &&
                AlongRight(s) && !s.at(s.box.left, s.box.top);
       }},
      {"『", "a hollow corner along the top and down the left",
       [](const InkShape& s, int) {
         return s.pieces.size() == 1 && s.holes >= 1 && s.box.height() > s.box.width() && AlongTop(s) && AlongLeft(s) &&
                !s.at(s.box.right, s.box.bottom);
       }},
      {"』", "a hollow corner down the right and along the bottom",
       [](const InkShape& s, int) {
         return s.pieces.size() == 1 && s.holes >= 1 && s.box.height() > s.box.width() && AlongBottom(s) &&
                AlongRight(s) && !s.at(s.box.left, s.box.top);
       }},
      {"（", "a bow whose middle stands left of its ends",
       [](const InkShape& s, int) {
         const int middle = s.FirstInRow((s.box.top + s.box.bottom) / 2);
         return s.pieces.size() == 1 && s.holes == 0 && s.box.height() >= 2 * s.box.width() &&
                middle < s.FirstInRow(s.box.top) && middle < s.FirstInRow(s.box.bottom);
       }},
      {"）", "a bow whose middle stands right of its ends",
       [](const InkShape& s, int) {
         const int middle = s.LastInRow((s.box.top + s.box.bottom) / 2);
         return s.pieces.size() == 1 && s.holes == 0 && s.box.height() >= 2 * s.box.width() &&
                middle > s.LastInRow(s.box.top) && middle > s.LastInRow(s.box.bottom);
       }},
      {"…", "three dots in a row",
       [](const InkShape& s, int c) {
         return s.pieces.size() == 3 && SameRow(s.pieces[0], s.pieces[1]) && SameRow(s.pieces[1], s.pieces[2]) &&
                Small(s.pieces[0], c) && Small(s.pieces[1], c) && Small(s.pieces[2], c);
       }},
      {"—", "one long bar",
       [](const InkShape& s, int c) {
         return s.pieces.size() == 1 && s.box.width() >= 4 * s.box.height() && s.box.width() >= c / 2;
       }},
      {"～", "a wave with its crest on the left and its trough on the right",
       [](const InkShape& s, int) {
         return s.pieces.size() == 1 && s.holes == 0 && s.box.width() >= 2 * s.box.height() && s.box.height() >= 2 &&
                s.MeanXOfRow(s.box.top) < s.MeanXOfRow(s.box.bottom);
       }},
      {"·", "one small dot in the middle of the cell", MiddleDot},
      {"．", "one small dot",
       [](const InkShape& s, int c) {
         return s.pieces.size() == 1 && s.holes == 0 && Small(s.box, c) &&
                std::abs(s.box.width() - s.box.height()) <= 1;
       }},
      {"％", "two rings, or two dots apart from a stroke",
       [](const InkShape& s, int) { return s.holes >= 2 || s.pieces.size() == 3; }},
      {"＋", "a cross: a full row and a full column, the corners empty",
       [](const InkShape& s, int) {
         bool row = false, column = false;
         for (int y = s.box.top; y <= s.box.bottom; ++y) row = row || RowFull(s, y);
         for (int x = s.box.left; x <= s.box.right; ++x) column = column || ColumnFull(s, x);
         return s.pieces.size() == 1 && row && column && !s.at(s.box.left, s.box.top) &&
                !s.at(s.box.right, s.box.bottom);
       }},
      {"／", "a stroke rising to the right",
       [](const InkShape& s, int) {
         return s.pieces.size() == 1 && s.FirstInRow(s.box.top) > s.FirstInRow(s.box.bottom) &&
                !s.at(s.box.left, s.box.top) && !s.at(s.box.right, s.box.bottom);
       }},
      {"＞", "an angle opening to the left",
       [](const InkShape& s, int) {
         return s.pieces.size() == 1 && NearCorner(s, s.box.left, s.box.top) &&
                NearCorner(s, s.box.left, s.box.bottom) && !s.at(s.box.right, s.box.top) &&
                !s.at(s.box.right, s.box.bottom);
       }},
      {"＿", "a bar at the foot of the cell",
       [](const InkShape& s, int c) {
         return s.pieces.size() == 1 && s.box.width() >= 4 * s.box.height() && s.box.top >= c - c / 4;
       }},
      {"￣", "a bar at the top of the cell",
       [](const InkShape& s, int c) {
         return s.pieces.size() == 1 && s.box.width() >= 4 * s.box.height() && s.box.bottom < c / 4;
       }},
      {"｜", "one tall bar",
       [](const InkShape& s, int c) {
         return s.pieces.size() == 1 && s.box.height() >= 4 * s.box.width() && s.box.height() >= c / 2;
       }},
      {"○", "a large ring",
       [](const InkShape& s, int c) {
         return s.pieces.size() == 1 && s.holes == 1 && s.box.width() >= c / 2 && s.box.height() >= c / 2;
       }},
      {"△", "a hollow triangle on its base",
       [](const InkShape& s, int) {
         return s.pieces.size() == 1 && s.holes == 1 && AlongBottom(s) && s.InkInRow(s.box.top) <= s.box.width() / 3;
       }},
      {"□", "a hollow square",
       [](const InkShape& s, int) {
         return s.pieces.size() == 1 && s.holes == 1 && AlongTop(s) && AlongBottom(s) && AlongLeft(s) && AlongRight(s);
       }},
      {"◎", "a ring inside a ring", [](const InkShape& s, int) { return s.holes >= 2; }},
      {"▲", "a solid triangle on its base",
       [](const InkShape& s, int) {
         return s.pieces.size() == 1 && s.holes == 0 && AlongBottom(s) && s.InkInRow(s.box.top) <= s.box.width() / 3 &&
                10 * s.Ink() >= 4 * s.box.width() * s.box.height();
       }},
      {"×", "two crossing diagonals",
       [](const InkShape& s, int) {
         const int cx = (s.box.left + s.box.right) / 2, cy = (s.box.top + s.box.bottom) / 2;
         return s.pieces.size() == 1 && NearCorner(s, s.box.left, s.box.top) && NearCorner(s, s.box.right, s.box.top) &&
                NearCorner(s, s.box.left, s.box.bottom) && NearCorner(s, s.box.right, s.box.bottom) &&
                (s.at(cx, cy) || s.at(cx + 1, cy)) && !s.at(cx, s.box.top) && !s.at(cx, s.box.bottom);
       }},
      {"↑", "an arrow with its head at the top",
       [](const InkShape& s, int) {
         return s.pieces.size() == 1 && s.box.height() > s.box.width() && 2 * WidestRow(s) < s.box.top + s.box.bottom;
       }},
      {"↓", "an arrow with its head at the foot",
       [](const InkShape& s, int) {
         return s.pieces.size() == 1 && s.box.height() > s.box.width() && 2 * WidestRow(s) > s.box.top + s.box.bottom;
       }},
      {"←", "an arrow with its head on the left",
       [](const InkShape& s, int) {
         return s.pieces.size() == 1 && s.box.width() > s.box.height() &&
                2 * TallestColumn(s) < s.box.left + s.box.right;
       }},
      {"→", "an arrow with its head on the right",
       [](const InkShape& s, int) {
         return s.pieces.size() == 1 && s.box.width() > s.box.height() &&
                2 * TallestColumn(s) > s.box.left + s.box.right;
       }},
      {"∨", "two strokes meeting at the foot",
       [](const InkShape& s, int) {
         return s.pieces.size() == 1 && s.Runs(s.box.top) == 2 && s.Runs(s.box.bottom) == 1;
       }},
      {"Ⅱ", "two upright strokes side by side",
       [](const InkShape& s, int) { return s.Runs((s.box.top + s.box.bottom) / 2) == 2; }},
      {"・", "one small dot in the middle of the cell", MiddleDot},
  };
  return shapes;
}

}  // namespace mark_shapes_detail

// The marks of the game's texts whose shape is known, in UTF-8.
inline std::vector<std::string_view> ShapedMarks() {
  std::vector<std::string_view> marks;
  for (const auto& m : mark_shapes_detail::MarkShapes()) marks.push_back(m.mark);
  return marks;
}

// Nothing when the cell (`cell` pixels high, read with the line running to the right) shows the mark as
// itself; else what it should have shown, with the cell as drawn.
inline std::string MarkShapeFault(std::string_view mark, const InkGrid& grid, int cell) {
  for (const auto& m : mark_shapes_detail::MarkShapes())
    if (m.mark == mark) {
      const InkShape shape(grid);
      if (shape.box.width() > 0 && m.reads(shape, cell)) return "";
      return std::string(mark) + " is not " + m.shape + ":\n" + grid.Picture();
    }
  return std::string(mark) + " has no shape to read";
}

}  // namespace testing_support
