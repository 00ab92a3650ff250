/*
 * Builds, once, the fixed table that maps text byte keys to cells of the font sheet. KeySources
 * lists each key as UTF-8 with its column, row and mark. Table converts each key to code page 932
 * bytes and fills a 65,536-entry index from two-byte keys to the first key with those bytes.
 * FindGlyphKey looks a pair up in that index, GlyphKeys returns the full list, including keys of
 * other lengths, and DigitCell gives each digit's cell.
 */
#include "text/glyph_table.h"

#include <array>
#include <string_view>

#include "platform/encoding.h"

namespace text {
namespace {

struct KeySource {
  std::string_view utf8;  // one full-width character, or two ASCII characters
  int16_t column, row;
  GlyphMark mark;
};

// Appends the characters of `chars` (one key each) to consecutive cells of a row.
void AddRun(std::vector<KeySource>& out, std::string_view chars, int16_t column, int16_t row,
            GlyphMark mark = GlyphMark::None) {
  for (size_t i = 0; i < chars.size();) {
    const auto lead = uint8_t(chars[i]);
    // The length comes from the UTF-8 lead byte, so each character gets one key, in consecutive
    // columns. Example: the run of four at column 25 in row 1 takes columns 25 to 28.
    const size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    out.push_back({chars.substr(i, length), column++, row, mark});
    i += length;
  }
}

std::vector<KeySource> KeySources() {
  std::vector<KeySource> keys;
  AddRun(keys, "あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみ", 0, 0);
  AddRun(keys, "むめもやゆよらりるれろわをんぁぃぅぇぉっゃゅょ", 0, 1);
  // The voiced runs reuse the cells of their base kana and differ only by mark: the first voiced
  // kana lands on column 5, the column of the sixth kana of row 0.
  AddRun(keys, "がぎぐげござじずぜぞだぢづでど", 5, 0, GlyphMark::Dakuten);
  AddRun(keys, "ばびぶべぼ", 25, 0, GlyphMark::Dakuten);
  AddRun(keys, "ぱぴぷぺぽ", 25, 0, GlyphMark::Handakuten);
  AddRun(keys, "ー「Ⅱ／", 25, 1);
  static constexpr std::array<std::string_view, 10> kFullWidthDigits = {"０", "１", "２", "３", "４",
                                                                        "５", "６", "７", "８", "９"};
  static constexpr std::array<std::string_view, 10> kAsciiDigits = {"00", "10", "20", "30", "40",
                                                                    "50", "60", "70", "80", "90"};
  // Each digit gets two keys, the full-width digit and a two-character ASCII key, both on the
  // digit's cell.
  for (int d = 0; d < 10; ++d) {
    const GlyphCell cell = DigitCell(d);
    keys.push_back({kFullWidthDigits[size_t(d)], cell.column, cell.row, GlyphMark::None});
    keys.push_back({kAsciiDigits[size_t(d)], cell.column, cell.row, GlyphMark::None});
  }
  AddRun(keys, "！…？心", 7, 2);
  keys.push_back({"^2", 11, 2, GlyphMark::None});
  AddRun(keys, "文ＡＢＣＤＥＦＧＨＩＪＫＬＭＮＯＰＱＲＳ", 12, 2);
  AddRun(keys, "ＴＵＶＷＸＹＺ（）％，．", 0, 3);
  // Two-character ASCII keys such as "1P" each take a single cell, columns 12 to 15 of row 3.
  for (int16_t k = 0; k < 4; ++k) keys.push_back({std::array<std::string_view, 4>{"1P", "2P", "3P", "4P"}[size_t(k)], int16_t(12 + k), 3, GlyphMark::None});
  keys.push_back({"Co", 16, 3, GlyphMark::None});
  keys.push_back({"co", 17, 3, GlyphMark::None});
  AddRun(keys, "＞∨↑↓←→", 18, 3);
  keys.push_back({"LV", 24, 3, GlyphMark::None});
  AddRun(keys, "｜￣＋・：◎○", 25, 3);
  AddRun(keys, "▲×", 0, 4);
  return keys;
}

// Converted once: the keys and, for every possible pair, the index of the first key equal to it.
struct Table {
  std::vector<GlyphKey> keys;
  // One entry for every possible pair; -1 means no key.
  std::vector<int16_t> firstKey = std::vector<int16_t>(65536, -1);

  Table() {
    for (const KeySource& source : KeySources()) {
      // ASCII stays as it is; the full-width characters become their Shift-JIS codes.
      const std::string bytes = enc::Cp932(source.utf8);
      keys.push_back({bytes, {source.column, source.row, source.mark}});
    }
    // The walk runs backwards, so the earliest of equal keys is written last and wins. A key that
    // does not convert to exactly two bytes gets no entry.
    for (size_t i = keys.size(); i-- > 0;) {
      const std::string& b = keys[i].bytes;
      if (b.size() == 2) firstKey[size_t(uint8_t(b[0])) << 8 | uint8_t(b[1])] = int16_t(i);
    }
  }
};

const Table& TheTable() {
  // Built on the first lookup, and only once.
  static const Table table;
  return table;
}

}  // namespace

const std::vector<GlyphKey>& GlyphKeys() { return TheTable().keys; }

std::optional<GlyphCell> FindGlyphKey(uint8_t first, uint8_t second) {
  const Table& table = TheTable();
  const int16_t index = table.firstKey[size_t(first) << 8 | second];
  if (index < 0) return std::nullopt;
  return table.keys[size_t(index)].cell;
}

GlyphCell DigitCell(int digit) {
  // Digits 0–2 are at columns 29–31 of row 1, and 3–9 at columns 0–6 of row 2. Example: 5 gives
  // column 2, row 2, just before the run that starts at column 7.
  if (digit < 3) return {int16_t(29 + digit), 1, GlyphMark::None};
  return {int16_t(digit - 3), 2, GlyphMark::None};
}

}  // namespace text
