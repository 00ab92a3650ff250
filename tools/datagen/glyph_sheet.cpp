/*
 * Builds one 8×8 mask per cell of the font table, once, when the sheet is constructed. For each
 * cell it uses a hand-set voicing mark, a pixel pattern from kDrawnGlyphs, a two-letter label made
 * of TinyLetter pieces, or a rendering from the font, in that order. Cells() is a static list kept
 * in the same order as masks_, index for index. Glyph finds a mask by searching that list for the
 * text. Draw, DrawText and SheetPicture all rely on this pairing, so cells and masks must never be
 * reordered apart.
 */
#include "glyph_sheet.h"

#include "drawn_glyphs.h"

namespace datagen {

namespace {

constexpr int kCell = 8;

std::vector<GlyphCell> BuildCells() {
  const char* rows[4] = {
      "あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみ",
      "むめもやゆよらりるれろわをんぁぃぅぇぉっゃゅょ\x01\x02ー「Ⅱ／０１２",
      "３４５６７８９！…？心\x03文ＡＢＣＤＥＦＧＨＩＪＫＬＭＮＯＰＱＲＳ",
      "ＴＵＶＷＸＹＺ（）％，．\x04\x05\x06\x07\x08\x09＞∨↑↓←→\x0A｜￣＋・：◎○",
  };
  // Cells that are not one character of the font: the two voicing marks and the label cells.
  const char* special[] = {"", "\xe3\x82\x9b", "\xe3\x82\x9c", "^2", "1P", "2P", "3P", "4P", "Co", "co", "LV"};
  std::vector<GlyphCell> cells;
  for (int row = 0; row < 4; ++row) {
    int column = 0;
    for (const std::string& ch : Utf8Characters(rows[row])) {
      const unsigned char first = static_cast<unsigned char>(ch[0]);
      // A byte n below 0x20 in a row picks special[n] (for example "\x04" gives the cell "1P").
      // Every other character is its own cell, and columns count characters, not bytes.
      cells.push_back({column++, row, first < 0x20 ? std::string(special[first]) : ch});
    }
  }
  // Row 4 is not taken from the table strings; its two cells are added by hand after the four
  // rows.
  cells.push_back({0, 4, "▲"});
  cells.push_back({1, 4, "×"});
  return cells;
}

// Only the two-letter codes pass this test. A multi-byte UTF-8 character has a lead byte of 0x80
// or more, and a one-byte ASCII cell has size 1.
bool IsLabel(const std::string& text) { return text.size() == 2 && static_cast<unsigned char>(text[0]) < 0x80; }

// The voicing marks sit in the lower right of their cell, since the font draws the mark cell one
// cell above the kana.
Mask VoicingMark(bool round) {
  Mask m{kCell, kCell, std::vector<uint8_t>(kCell * kCell, 0)};
  auto set = [&](int x, int y) { m.ink[size_t(y * kCell + x)] = 1; };
  if (round) {
    set(6, 5), set(5, 6), set(7, 6), set(6, 7);
  } else {
    set(5, 5), set(5, 6), set(7, 5), set(7, 6);
  }
  return m;
}

const DrawnGlyph* FindDrawnGlyph(const std::string& text) {
  for (const DrawnGlyph& glyph : kDrawnGlyphs)
    if (text == glyph.text) return &glyph;
  return nullptr;
}

Mask DrawnMask(const DrawnGlyph& glyph) {
  Mask m{kCell, kCell, std::vector<uint8_t>(kCell * kCell, 0)};
  for (int y = 0; y < kCell; ++y)
    for (int x = 0; x < kCell; ++x) m.ink[size_t(y * kCell + x)] = glyph.rows[y][x] == '#' ? 1 : 0;
  return m;
}

Mask LabelCell(const std::string& text) {
  Mask m{kCell, kCell, std::vector<uint8_t>(kCell * kCell, 0)};
  for (int k = 0; k < 2; ++k) {
    Mask letter = TinyLetter(text[size_t(k)]);
    for (int y = 0; y < letter.height; ++y)
      for (int x = 0; x < letter.width; ++x)
        if (letter.At(x, y)) m.ink[size_t((y + 1) * kCell + k * 4 + x)] = 1;
  }
  return m;
}

}  // namespace

std::vector<std::string> Utf8Characters(const std::string& utf8) {
  std::vector<std::string> out;
  for (size_t i = 0; i < utf8.size();) {
    const unsigned char c = static_cast<unsigned char>(utf8[i]);
    // The piece length comes from the lead byte: below 0x80 is one byte, 110xxxxx is two, 1110xxxx
    // is three, and anything else is four. For example, the lead byte 0xE3 of a kana gives a
    // 3-byte piece.
    const size_t n = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : 4;
    out.push_back(utf8.substr(i, n));
    i += n;
  }
  return out;
}

const std::vector<GlyphCell>& GlyphSheet::Cells() {
  // This is a function-local static, so the table is built on the first call and shared by every
  // GlyphSheet.
  static const std::vector<GlyphCell> cells = BuildCells();
  return cells;
}

GlyphSheet::GlyphSheet(const FontRaster& font) : empty_{kCell, kCell, std::vector<uint8_t>(kCell * kCell, 0)} {
  for (const GlyphCell& cell : Cells()) {
    // The order of the tests sets priority: voicing marks first, then drawn glyphs, which take
    // precedence over the font, then labels; only what is left is rendered from the font.
    if (cell.text == "\xe3\x82\x9b" || cell.text == "\xe3\x82\x9c")
      masks_.push_back(VoicingMark(cell.text == "\xe3\x82\x9c"));
    else if (const DrawnGlyph* glyph = FindDrawnGlyph(cell.text))
      masks_.push_back(DrawnMask(*glyph));
    else if (IsLabel(cell.text))
      masks_.push_back(LabelCell(cell.text));
    else {
      // The em square fills the cell; a low coverage threshold keeps the thin strokes of the kana.
      masks_.push_back(font.Render(cell.text, kCell, 6, 64));
    }
  }
}

const Mask& GlyphSheet::Glyph(const std::string& text) const {
  const auto& cells = Cells();
  for (size_t i = 0; i < cells.size(); ++i)
    if (cells[i].text == text) return masks_[i];
  // A character that is not in the table draws nothing, but DrawText still advances a full cell
  // past it.
  return empty_;
}

void GlyphSheet::Draw(Picture& target, const std::string& text, int x, int y, uint8_t c, int scale) const {
  const Mask& m = Glyph(text);
  for (int j = 0; j < m.height; ++j)
    for (int i = 0; i < m.width; ++i)
      if (m.At(i, j)) target.Fill(x + i * scale, y + j * scale, scale, scale, c);
}

void GlyphSheet::DrawText(Picture& target, const std::string& utf8, int x, int y, uint8_t c, int scale) const {
  for (const std::string& ch : Utf8Characters(utf8)) {
    Draw(target, ch, x, y, c, scale);
    x += kCell * scale;
  }
}

Picture GlyphSheet::SheetPicture() const {
  // The sheet has 32 columns and 5 rows of 8-pixel cells (256×40). It starts in the key colour,
  // and only inked mask pixels are set.
  Picture sheet(32 * kCell, 5 * kCell, ink::kKey);
  const auto& cells = Cells();
  for (size_t i = 0; i < cells.size(); ++i) {
    const Mask& m = masks_[i];
    for (int y = 0; y < m.height; ++y)
      for (int x = 0; x < m.width; ++x)
        if (m.At(x, y)) sheet.Set(cells[i].column * kCell + x, cells[i].row * kCell + y, ink::kClothes);
  }
  return sheet;
}

}  // namespace datagen
