// The bitmap font: its key table, the pairing and placement of texts, numbers, colours, and the cells
// of GBK characters.
#include <cstdio>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "glyph_sheet_fixture.h"
#include "platform/encoding.h"
#include "text/gbk_glyphs.h"
#include "text/glyph_table.h"
#include "text/string_chara.h"

namespace string_chara_test {

using namespace glyph_fixture;

constexpr uint32_t kWhite = 0xFFFFFF;

// Every key in the order it is tried: its bytes in hex, its cell, and D or H for a voicing mark.
const char* const kKeysInOrder =
    "82A0:0,0 82A2:1,0 82A4:2,0 82A6:3,0 82A8:4,0 82A9:5,0 82AB:6,0 82AD:7,0 82AF:8,0 82B1:9,0 "
    "82B3:10,0 82B5:11,0 82B7:12,0 82B9:13,0 82BB:14,0 82BD:15,0 82BF:16,0 82C2:17,0 82C4:18,0 82C6:19,0 "
    "82C8:20,0 82C9:21,0 82CA:22,0 82CB:23,0 82CC:24,0 82CD:25,0 82D0:26,0 82D3:27,0 82D6:28,0 82D9:29,0 "
    "82DC:30,0 82DD:31,0 82DE:0,1 82DF:1,1 82E0:2,1 82E2:3,1 82E4:4,1 82E6:5,1 82E7:6,1 82E8:7,1 "
    "82E9:8,1 82EA:9,1 82EB:10,1 82ED:11,1 82F0:12,1 82F1:13,1 829F:14,1 82A1:15,1 82A3:16,1 82A5:17,1 "
    "82A7:18,1 82C1:19,1 82E1:20,1 82E3:21,1 82E5:22,1 82AA:5,0D 82AC:6,0D 82AE:7,0D 82B0:8,0D 82B2:9,0D "
    "82B4:10,0D 82B6:11,0D 82B8:12,0D 82BA:13,0D 82BC:14,0D 82BE:15,0D 82C0:16,0D 82C3:17,0D 82C5:18,0D 82C7:19,0D "
    "82CE:25,0D 82D1:26,0D 82D4:27,0D 82D7:28,0D 82DA:29,0D 82CF:25,0H 82D2:26,0H 82D5:27,0H 82D8:28,0H 82DB:29,0H "
    "815B:25,1 8175:26,1 8755:27,1 815E:28,1 824F:29,1 3030:29,1 8250:30,1 3130:30,1 8251:31,1 3230:31,1 "
    "8252:0,2 3330:0,2 8253:1,2 3430:1,2 8254:2,2 3530:2,2 8255:3,2 3630:3,2 8256:4,2 3730:4,2 "
    "8257:5,2 3830:5,2 8258:6,2 3930:6,2 8149:7,2 8163:8,2 8148:9,2 9053:10,2 5E32:11,2 95B6:12,2 "
    "8260:13,2 8261:14,2 8262:15,2 8263:16,2 8264:17,2 8265:18,2 8266:19,2 8267:20,2 8268:21,2 8269:22,2 "
    "826A:23,2 826B:24,2 826C:25,2 826D:26,2 826E:27,2 826F:28,2 8270:29,2 8271:30,2 8272:31,2 8273:0,3 "
    "8274:1,3 8275:2,3 8276:3,3 8277:4,3 8278:5,3 8279:6,3 8169:7,3 816A:8,3 8193:9,3 8143:10,3 "
    "8144:11,3 3150:12,3 3250:13,3 3350:14,3 3450:15,3 436F:16,3 636F:17,3 8184:18,3 81C9:19,3 81AA:20,3 "
    "81AB:21,3 81A9:22,3 81A8:23,3 4C56:24,3 8162:25,3 8150:26,3 817B:27,3 8145:28,3 8146:29,3 819D:30,3 "
    "819B:31,3 81A3:0,4 817E:1,4 ";

TEST(GlyphTable, KeysHaveTheirBytesCellsAndOrder) {
  std::istringstream expected(kKeysInOrder);
  const std::vector<text::GlyphKey>& keys = text::GlyphKeys();
  ASSERT_EQ(keys.size(), size_t(text::kGlyphKeyCount));
  std::string entry;
  for (const text::GlyphKey& key : keys) {
    ASSERT_TRUE(expected >> entry);
    unsigned first = 0, second = 0;
    int column = 0, row = 0;
    char mark = 0;
    const int fields = std::sscanf(entry.c_str(), "%2x%2x:%d,%d%c", &first, &second, &column, &row, &mark);
    ASSERT_GE(fields, 4) << entry;
    const text::GlyphMark wanted = mark == 'D' ? text::GlyphMark::Dakuten
                                 : mark == 'H' ? text::GlyphMark::Handakuten
                                               : text::GlyphMark::None;
    ASSERT_EQ(key.bytes.size(), 2u) << entry;
    EXPECT_EQ(uint8_t(key.bytes[0]), first) << entry;
    EXPECT_EQ(uint8_t(key.bytes[1]), second) << entry;
    EXPECT_EQ(key.cell.column, column) << entry;
    EXPECT_EQ(key.cell.row, row) << entry;
    EXPECT_EQ(key.cell.mark, wanted) << entry;
    const auto found = text::FindGlyphKey(uint8_t(first), uint8_t(second));
    ASSERT_TRUE(found) << entry;
    EXPECT_EQ(found->column, column) << entry;
  }
  EXPECT_FALSE(text::FindGlyphKey(0x81, 0x40));  // the full-width blank
  EXPECT_FALSE(text::FindGlyphKey(' ', ' '));
}

// Which cell each pair position shows: a cell id, kNothing, or -2 for anything else.
std::vector<int> CellsAlong(const Target& target, int32_t x, int32_t y, int count, uint32_t ink) {
  std::vector<int> cells;
  for (int k = 0; k < count; ++k) cells.push_back(target.CellAt(x + 16 * k, y, ink));
  return cells;
}

struct PairingCase {
  const char* name;
  std::string text;
  std::vector<int> cells;  // at x, x + 16, ...
};

TEST(StringCharaDrawString, PairsBytesTwoAtATime) {
  const std::vector<PairingCase> cases = {
      {"empty text", "", {kNothing}},
      {"one ASCII key", "1P", {CellId(12, 3), kNothing}},
      {"odd length ends in the blank cell", "1P1", {CellId(12, 3), kNothing}},
      {"ASCII digit pairs", "100", {CellId(30, 1), kNothing}},
      {"full-width digits and ASCII pairs share cells", enc::Cp932("９") + "90", {CellId(6, 2), CellId(6, 2)}},
      {"a single byte shifts every later pair", "a" + enc::Cp932("ＡＢ"), {kNothing, kNothing, kNothing}},
      {"full-width blank and two ASCII blanks", enc::Cp932("　") + "  " + enc::Cp932("あ"),
       {kNothing, kNothing, CellId(0, 0)}},
      {"signs and capitals", enc::Cp932("Ⅱ×ＺLV") + "^2", {CellId(27, 1), CellId(1, 4), CellId(6, 3), CellId(24, 3), CellId(11, 2)}},
  };
  Sheet sheet;
  auto font = sheet.Font(255, 255, 255);
  for (const PairingCase& c : cases) {
    Target target;
    font->DrawString(target.dc, c.text, 40, 60);
    EXPECT_EQ(CellsAlong(target, 40, 60, int(c.cells.size()), kWhite), c.cells) << c.name;
    // Nothing is ever drawn outside the row of cells.
    for (int32_t y = 0; y < 200; ++y)
      for (int32_t x = 0; x < 700; ++x)
        if (y < 60 || y >= 76 || x < 40) {
          ASSERT_EQ(target.At(x, y), kBackground) << c.name << " at " << x << "," << y;
        }
  }
}

TEST(StringCharaDrawString, VoicedKanaDrawTheirMarkOneCellHigher) {
  Sheet sheet;
  auto font = sheet.Font(255, 255, 255);
  Target target;
  font->DrawString(target.dc, enc::Cp932("がぽ"), 100, 50);
  EXPECT_EQ(target.CellAt(100, 50, kWhite), CellId(5, 0));   // か
  EXPECT_EQ(target.CellAt(100, 34, kWhite), CellId(23, 1));  // dakuten
  EXPECT_EQ(target.CellAt(116, 50, kWhite), CellId(29, 0));  // ほ
  EXPECT_EQ(target.CellAt(116, 34, kWhite), CellId(24, 1));  // handakuten

  // In the top row the mark lies partly above the picture: its lower rows are drawn, nothing else.
  Target top;
  font->DrawString(top.dc, enc::Cp932("が"), 0, 8);
  EXPECT_EQ(top.CellAt(0, 8, kWhite), CellId(5, 0));
  EXPECT_EQ(top.At(0, 7), kOtherColour);  // row 15 of the mark cell
}

struct PlacementCase {
  int32_t x;
  bool drawn;
};

TEST(StringCharaDrawString, PairsAreDrawnOnlyBetweenMinus16And640) {
  const std::vector<PlacementCase> cases = {{-15, true}, {-16, false}, {624, true}, {640, false}, {0, true}};
  Sheet sheet;
  auto font = sheet.Font(255, 255, 255);
  for (const PlacementCase& c : cases) {
    Target target;  // 700 wide: a cell at 640 would show
    font->DrawString(target.dc, "1P", c.x, 20);
    if (!c.drawn) {
      EXPECT_TRUE(target.Untouched()) << c.x;
    } else if (c.x < 0) {
      EXPECT_EQ(target.At(0, 21), kWhite) << c.x;  // the last column of the cell
      EXPECT_EQ(target.At(1, 21), kBackground) << c.x;
    } else {
      EXPECT_EQ(target.CellAt(c.x, 20, kWhite), CellId(12, 3)) << c.x;
    }
  }
  // The rule is per pair: of "1P2P" at 624 the second pair (at 640) is skipped.
  Target target;
  font->DrawString(target.dc, "1P2P", 624, 20);
  EXPECT_EQ(target.CellAt(624, 20, kWhite), CellId(12, 3));
  EXPECT_EQ(target.Changed(640, 20), 0);
}

struct NumberCase {
  int32_t value;
  std::string cells;  // from the rightmost cell leftwards: a digit, "-" the minus sign, "." nothing
};

TEST(StringCharaDrawNumber, DrawsSevenDigitsAndTheMinusSign) {
  const std::vector<NumberCase> cases = {
      {0, "0........"},
      {105, "501......"},
      {-5, "5-......."},
      {12345678, "8765432.."},
      {-1234567, "7654321-."},
      {-12345678, "8765432.."},
      {std::numeric_limits<int32_t>::min(), "8463847.."},  // 2147483648: its seven lowest digits
      {7, "7........"},
      {-1000, "0001-...."},
  };
  Sheet sheet;
  auto font = sheet.Font(255, 255, 255);
  const int32_t right = 400;
  for (const NumberCase& c : cases) {
    Target target;
    font->DrawNumber(target.dc, c.value, right, 30);
    std::string seen;
    for (int k = 0; k < 9; ++k) {
      const int cell = target.CellAt(right - 16 * k - 16, 30, kWhite);
      char shown = '?';
      if (cell == kNothing) shown = '.';
      else if (cell == CellId(25, 1)) shown = '-';
      for (int d = 0; d < 10; ++d) {
        const text::GlyphCell digit = text::DigitCell(d);
        if (cell == CellId(digit.column, digit.row)) shown = char('0' + d);
      }
      seen += shown;
    }
    EXPECT_EQ(seen, c.cells) << c.value;
    EXPECT_EQ(target.Changed(right, 30), 0) << c.value;
  }
}

TEST(StringCharaColours, EachFontDrawsInItsOwnColour) {
  Sheet sheet;
  auto white = sheet.Font(255, 255, 255);
  auto grey = sheet.Font(117, 117, 117);
  EXPECT_EQ(grey->colourTable[252].rgbRed, 117);
  EXPECT_EQ(grey->colourTable[253], (gdi::RGBQUAD{255, 255, 255, 0}));  // copied after the whitening
  Target target;
  white->DrawString(target.dc, "1P", 0, 0);
  grey->DrawString(target.dc, "1P", 0, 20);
  white->DrawNumber(target.dc, 3, 16, 40);
  EXPECT_EQ(target.CellAt(0, 0, kWhite), CellId(12, 3));
  EXPECT_EQ(target.CellAt(0, 20, 0x757575), CellId(12, 3));
  EXPECT_EQ(target.CellAt(0, 40, kWhite), CellId(0, 2));
  // Glyph pixels in other palette colours keep them (checked by CellAt), and the sheet now carries
  // the colours of the font that drew last.
  gdi::RGBQUAD entry;
  gdi::GetDIBColorTable(sheet.sheetDC, 252, 1, &entry);
  EXPECT_EQ(entry, (gdi::RGBQUAD{255, 255, 255, 0}));
}

TEST(StringCharaGbk, ChineseTextsDrawRenderedCellsInTheFontColour) {
  Sheet sheet;
  auto font = sheet.Font(255, 191, 179);
  const uint32_t ink = 0xFFBFB3;
  Target target;
  const std::string text = enc::Gbk("继续游戏");
  ASSERT_EQ(text.size(), 8u);
  font->DrawString(target.dc, text, 100, 100);
  for (int k = 0; k < 4; ++k) {
    int inked = 0;
    for (int dy = 0; dy < 16; ++dy)
      for (int dx = 0; dx < 16; ++dx) {
        const uint32_t pixel = target.At(100 + 16 * k + dx, 100 + dy);
        ASSERT_TRUE(pixel == ink || pixel == kBackground) << "cell " << k;
        inked += pixel == ink;
      }
    EXPECT_GT(inked, 20) << "cell " << k;
    EXPECT_LT(inked, 200) << "cell " << k;
  }
  // Nothing outside the four cells.
  for (int32_t y = 0; y < 200; ++y)
    for (int32_t x = 0; x < 700; ++x)
      if (y < 100 || y >= 116 || x < 100 || x >= 164) {
        ASSERT_EQ(target.At(x, y), kBackground);
      }

  // Drawn again, in another colour, the same cells come from the cache.
  const size_t cells = text::GbkGlyphs::Shared().CellCount();
  Target again;
  auto other = sheet.Font(63, 191, 255);
  other->DrawString(again.dc, text, 100, 100);
  EXPECT_EQ(text::GbkGlyphs::Shared().CellCount(), cells);
  for (int32_t y = 100; y < 116; ++y)
    for (int32_t x = 100; x < 164; ++x)
      EXPECT_EQ(again.At(x, y) == 0x3FBFFF, target.At(x, y) == ink);
}

TEST(StringCharaGbk, TableKeysWinOverGbkCharacters) {
  Sheet sheet;
  auto font = sheet.Font(255, 255, 255);
  Target target;
  // 81 84 is "＞" in Shift-JIS and also a GBK character; 82 A0 likewise.
  font->DrawString(target.dc, enc::Cp932("＞あ"), 10, 10);
  EXPECT_EQ(target.CellAt(10, 10, kWhite), CellId(18, 3));
  EXPECT_EQ(target.CellAt(26, 10, kWhite), CellId(0, 0));
  // The full-width blank of the game's texts (81 40) stays empty although GBK has a character there;
  // so do the GBK blank and a lone lead byte.
  Target blank;
  font->DrawString(blank.dc, enc::Cp932("　") + enc::Gbk("　") + "\xB0", 10, 10);
  EXPECT_TRUE(blank.Untouched());
}

// The characters made ready ahead of a text are the ones its drawing renders from the face: paired from the
// first byte, without the table's keys and the game's blank, each once.
TEST(StringCharaGbk, FaceCharactersAreThoseDrawnFromRenderedCells) {
  const struct {
    std::string text;
    std::u32string characters;
  } cases[] = {
      {enc::Gbk("继续游戏"), U"继续游戏"},
      {enc::Cp932("＞あ") + enc::Gbk("继续继"), U"继续"},
      {enc::Cp932("　") + "ab" + enc::Gbk("戏") + "\xB0", U"戏"},
      {" " + enc::Gbk("继"), U""},
  };
  for (const auto& c : cases) EXPECT_EQ(text::FaceCharacters(c.text), c.characters) << c.text;
}

}  // namespace string_chara_test
