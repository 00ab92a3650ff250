// Fonts on the raster: GBK texts drawn with the CJK faces, their placement, background modes, and
// vertical columns.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/encoding.h"
#include "platform/font_files.h"
#include "platform/fonts.h"
#include "platform/glyph_store.h"
#include "raster_fixtures.h"
#include "support/mark_shapes.h"

using raster_fixtures::Canvas;
using raster_fixtures::Format;

namespace fonts_test {

using namespace gdi;

constexpr uint32_t kBackground = 0x102030;
constexpr uint32_t kInk = 0xFFFFFF;

LOGFONT Standard(int32_t height, int32_t width = 0) {
  LOGFONT font;
  font.lfHeight = height;
  font.lfWidth = width;
  font.lfWeight = FW_NORMAL;
  font.lfCharSet = SHIFTJIS_CHARSET;
  return font;
}

LOGFONT Vertical(int32_t height, int32_t width, const char* face) {
  LOGFONT font = Standard(height, width);
  font.lfEscapement = 2700;
  font.lfWeight = FW_BOLD;
  const std::string name = enc::Cp932(face);
  std::memcpy(font.lfFaceName, name.data(), std::min(name.size(), sizeof font.lfFaceName - 1));
  return font;
}

// A 32-bit canvas with a font selected, white text on a transparent background.
struct Page {
  Canvas canvas;
  HFONT font = nullptr;
  HGDIOBJ previous = nullptr;
  Page(const LOGFONT& logFont, int32_t width = 240, int32_t height = 160) : canvas(Format::Rgb32, width, height) {
    canvas.Fill(kBackground);
    font = CreateFontIndirect(&logFont);
    previous = SelectObject(canvas.dc, font);
    SetTextColor(canvas.dc, RGB(255, 255, 255));
    SetBkMode(canvas.dc, TRANSPARENT);
  }
  ~Page() {
    SelectObject(canvas.dc, previous);
    DeleteObject(font);
  }
  bool Draw(int32_t x, int32_t y, const std::string& bytes) {
    return TextOut(canvas.dc, x, y, bytes.data(), int(bytes.size()));
  }
  // Ink pixels inside [x0, x1) × [y0, y1), and whether every changed pixel of the page lies there.
  int InkIn(int32_t x0, int32_t y0, int32_t x1, int32_t y1) const {
    int count = 0;
    for (int32_t y = y0; y < y1; ++y)
      for (int32_t x = x0; x < x1; ++x) count += canvas.At(x, y) == kInk;
    return count;
  }
  bool OnlyInside(int32_t x0, int32_t y0, int32_t x1, int32_t y1) const {
    for (int32_t y = 0; y < canvas.bitmap->height(); ++y)
      for (int32_t x = 0; x < canvas.bitmap->width(); ++x) {
        const uint32_t pixel = canvas.At(x, y);
        if (pixel != kBackground && (pixel != kInk || x < x0 || x >= x1 || y < y0 || y >= y1)) return false;
      }
    return true;
  }
};

struct RowCase {
  int32_t height;  // as given to the font
  int32_t cell;    // the pixel size it stands for
};

TEST(Fonts, GbkTextsStandInCellsOfTheFontHeight) {
  const std::vector<RowCase> cases = {{15, 15}, {0, 16}, {-20, 20}, {30, 30}};
  const std::string text = enc::Gbk("继续游戏");
  for (const RowCase& c : cases) {
    Page page(Standard(c.height));
    ASSERT_TRUE(page.Draw(10, 5, text));
    EXPECT_TRUE(page.OnlyInside(10, 5, 10 + 4 * c.cell, 5 + c.cell)) << c.height;
    for (int k = 0; k < 4; ++k) {
      const int32_t left = 10 + k * c.cell;
      EXPECT_GT(page.InkIn(left, 5, left + c.cell, 5 + c.cell), c.cell) << c.height << " character " << k;
    }
  }
}

TEST(Fonts, SingleByteCharactersTakeHalfACell) {
  Page page(Standard(16));
  ASSERT_TRUE(page.Draw(0, 0, "FPS = 60"));
  EXPECT_TRUE(page.OnlyInside(0, 0, 8 * 8, 16));
  for (int k : {0, 1, 2, 4, 6, 7}) EXPECT_GT(page.InkIn(8 * k, 0, 8 * k + 8, 16), 3) << k;
  EXPECT_EQ(page.InkIn(24, 0, 32, 16), 0);  // the blank
}

TEST(Fonts, OpaqueModeFillsTheCellsFirst) {
  Page page(Standard(15));
  SetBkMode(page.canvas.dc, OPAQUE);
  SetBkColor(page.canvas.dc, RGB(0, 0, 255));
  SetTextColor(page.canvas.dc, RGB(255, 255, 0));
  const std::string text = enc::Gbk("开始") + "AB";  // 15 + 15 + 7 + 7 pixels
  ASSERT_TRUE(page.Draw(20, 30, text));
  int yellow = 0;
  for (int32_t y = 0; y < 160; ++y)
    for (int32_t x = 0; x < 240; ++x) {
      const uint32_t pixel = page.canvas.At(x, y);
      const bool inside = x >= 20 && x < 64 && y >= 30 && y < 45;
      if (!inside) {
        ASSERT_EQ(pixel, kBackground) << x << "," << y;
      } else {
        ASSERT_TRUE(pixel == 0x0000FF || pixel == 0xFFFF00) << x << "," << y;
      }
      yellow += pixel == 0xFFFF00;
    }
  EXPECT_GT(yellow, 40);
}

TEST(Fonts, VerticalFacesRunDownwardsWithUprightCharacters) {
  // A column 30 pixels wide left of x, each character 2 × 15 pixels below the last.
  Page page(Vertical(30, 15, "@ＭＳ 明朝"), 240, 200);
  ASSERT_TRUE(page.Draw(100, 20, enc::Gbk("特别出演")));
  EXPECT_TRUE(page.OnlyInside(70, 20, 100, 140));
  for (int k = 0; k < 4; ++k) EXPECT_GT(page.InkIn(70, 20 + 30 * k, 100, 50 + 30 * k), 30) << k;

  // Upright: a character of the column is the same picture as the character written across.
  LOGFONT serif = Standard(30, 15);
  serif.lfWeight = FW_BOLD;
  const std::string mincho = enc::Cp932("ＭＳ 明朝");
  std::memcpy(serif.lfFaceName, mincho.data(), mincho.size());
  Page horizontal(serif);
  Page vertical(Vertical(30, 15, "@ＭＳ 明朝"));
  const std::string one = enc::Gbk("继");
  horizontal.Draw(0, 0, one);
  vertical.Draw(30, 0, one);
  EXPECT_GT(horizontal.InkIn(0, 0, 30, 30), 30);
  EXPECT_EQ(horizontal.canvas.Values(), vertical.canvas.Values());
}

TEST(Fonts, EscapementAloneTurnsTheWholeLine) {
  // Without the vertical face the line itself is turned a quarter clockwise: what stood at (u, v) in
  // the line stands at (x - 1 - v, y + u).
  Page horizontal(Standard(16));
  LOGFONT turned = Standard(16);
  turned.lfEscapement = 2700;
  Page vertical(turned);
  const std::string text = enc::Gbk("游戏") + "AB";
  horizontal.Draw(0, 0, text);
  vertical.Draw(100, 10, text);
  int ink = 0;
  for (int32_t v = 0; v < 16; ++v)
    for (int32_t u = 0; u < 48; ++u) {
      ASSERT_EQ(horizontal.canvas.At(u, v), vertical.canvas.At(100 - 1 - v, 10 + u)) << u << "," << v;
      ink += horizontal.canvas.At(u, v) == kInk;
    }
  EXPECT_GT(ink, 50);
  EXPECT_TRUE(vertical.OnlyInside(84, 10, 100, 58));
}

TEST(Fonts, FaceNamesChooseSansOrSerif) {
  const std::string text = enc::Gbk("继续游戏");
  LOGFONT gothic = Standard(24);
  const std::string gothicName = enc::Cp932("ＭＳ ゴシック");
  std::memcpy(gothic.lfFaceName, gothicName.data(), gothicName.size());
  LOGFONT mincho = Standard(24);
  const std::string minchoName = enc::Cp932("ＭＳ 明朝");
  std::memcpy(mincho.lfFaceName, minchoName.data(), minchoName.size());
  Page byDefault(Standard(24)), sans(gothic), serif(mincho);
  for (Page* page : {&byDefault, &sans, &serif}) page->Draw(0, 0, text);
  EXPECT_EQ(byDefault.canvas.Values(), sans.canvas.Values());
  EXPECT_NE(sans.canvas.Values(), serif.canvas.Values());
}

TEST(Fonts, ASelectedFontDeletedGoesWhenDeselected) {
  Canvas canvas(Format::Rgb32, 64, 32);
  LOGFONT logFont = Standard(16);
  HFONT first = CreateFontIndirect(&logFont);
  HFONT second = CreateFontIndirect(&logFont);
  HGDIOBJ original = SelectObject(canvas.dc, first);
  EXPECT_TRUE(DeleteObject(first));  // still selected: it stays until deselected
  const std::string text = enc::Gbk("游");
  EXPECT_TRUE(TextOut(canvas.dc, 0, 0, text.data(), int(text.size())));
  EXPECT_EQ(SelectObject(canvas.dc, second), nullptr);  // the deleted font is gone now
  SelectObject(canvas.dc, original);
  EXPECT_TRUE(DeleteObject(second));
  EXPECT_FALSE(TextOut(canvas.dc, 0, 0, "x", -1));
}

TEST(Fonts, UprightColumnsKeepToTheirCellsAtEveryZoomSize) {
  // The zoom sizes of the ending's rolls: a column lfHeight wide left of x, 2 x lfWidth per
  // character downwards, from the thinnest to the full size.
  struct Size {
    int32_t height, width;
  };
  std::vector<Size> sizes;
  for (int32_t w = 1; w <= 20; ++w) sizes.push_back({2 * w, w});
  for (int32_t w = 1; w <= 15; ++w) sizes.push_back({30, w});
  for (int32_t w = 1; w <= 20; ++w) sizes.push_back({40, w});
  const std::string text = enc::Gbk("特别出演");
  for (const Size& size : sizes) {
    Page page(Vertical(size.height, size.width, "@ＭＳ 明朝"), 120, 200);
    ASSERT_TRUE(page.Draw(100, 20, text));
    const int32_t step = 2 * size.width;
    EXPECT_TRUE(page.OnlyInside(100 - size.height, 20, 100, 20 + 4 * step)) << size.height << "x" << size.width;
    if (size.height >= 20 && size.width >= 8) {
      for (int k = 0; k < 4; ++k)
        EXPECT_GT(page.InkIn(100 - size.height, 20 + step * k, 100, 20 + step * (k + 1)), 5)
            << size.height << "x" << size.width << " character " << k;
    }
  }
}

// The punctuation marks and signs of the game's texts at the sizes the game draws with the face: the
// standard font's 15-pixel line, and the ending's upright Mincho columns (30 wide with characters 30 apart,
// 40 wide with characters 40 apart). In a column a mark that lies along it is read turned back.
TEST(Fonts, MarksReadAsThemselvesAtTheGamesSizes) {
  struct Size {
    const char* name;
    LOGFONT font;
  };
  const Size sizes[] = {{"line of 15", Standard(15)},
                        {"column of 30", Vertical(30, 15, "@ＭＳ 明朝")},
                        {"column of 40", Vertical(40, 20, "@ＭＳ 明朝")}};
  const std::vector<std::string_view> lying = {"～", "—", "…", "（", "）", "「", "」", "『", "』", "＞"};
  for (const Size& size : sizes) {
    const int32_t cell = size.font.lfHeight;
    const bool column = size.font.lfEscapement == 2700;
    for (std::string_view mark : testing_support::ShapedMarks()) {
      const auto gbk = enc::Utf8ToGbk(mark);
      if (!gbk) continue;  // ・ has no GBK code
      Page page(size.font, 120, 120);
      ASSERT_TRUE(page.Draw(column ? 100 : 10, 10, *gbk));
      const bool turned = column && std::find(lying.begin(), lying.end(), mark) != lying.end();
      // Pixel (u, v) of the line stands at (x - 1 - v, y + u) in a column.
      const testing_support::InkGrid grid(cell, cell, [&](int u, int v) {
        if (!column) return page.canvas.At(10 + u, 10 + v) == kInk;
        if (turned) return page.canvas.At(100 - 1 - v, 10 + u) == kInk;
        return page.canvas.At(100 - cell + u, 10 + v) == kInk;
      });
      const std::string fault = testing_support::MarkShapeFault(mark, grid, cell);
      EXPECT_TRUE(fault.empty()) << size.name << ": " << fault;
    }
  }
}

TEST(Fonts, CharactersDrawnAgainAtASizeAreNotRenderedAgain) {
  const std::string text = enc::Gbk("钱　老掌柜");
  Page first(Vertical(37, 13, "@ＭＳ 明朝"), 120, 200);
  const size_t before = plat::GlyphsRendered();
  first.Draw(100, 0, text);
  EXPECT_GT(plat::GlyphsRendered(), before);
  const size_t once = plat::GlyphsRendered();
  Page again(Vertical(37, 13, "@ＭＳ 明朝"), 120, 200);
  again.Draw(100, 0, text);
  again.Draw(60, 10, text);
  EXPECT_EQ(plat::GlyphsRendered(), once);
  Page third(Vertical(37, 13, "@ＭＳ 明朝"), 120, 200);
  third.Draw(100, 0, text);
  EXPECT_EQ(third.canvas.Values(), first.canvas.Values()) << "a kept character draws as it first did";
}

// A cell made ahead on the font thread is handed out without rendering, and is the cell the character is
// rendered as later (once handed out, it is rendered anew).
TEST(Fonts, CellsMadeAheadAreTheCellsRenderedLater) {
  plat::StartFontLookup(U"开始", 16);
  const size_t before = plat::CellsRendered();
  const auto ahead = plat::RenderCharacterCell(U'开', 16);
  ASSERT_TRUE(ahead);
  EXPECT_EQ(plat::CellsRendered(), before) << "a cell made ahead was rendered again";
  EXPECT_EQ(plat::RenderCharacterCell(U'开', 16), ahead) << "rendered again";
  EXPECT_EQ(plat::CellsRendered(), before + 1);
  EXPECT_NE(plat::RenderCharacterCell(U'始', 16), ahead);
  EXPECT_EQ(plat::CellsRendered(), before + 1);
}

// The installed file is taken without asking fontconfig: it must be the very face fontconfig would choose,
// or texts would draw differently on the next machine.
TEST(Fonts, InstalledFacesAreTheOnesFontconfigChooses) {
  FT_Library library = nullptr;
  ASSERT_EQ(FT_Init_FreeType(&library), 0);
  int found = 0;
  for (plat::FontFamily family : {plat::FontFamily::SansMono, plat::FontFamily::Sans, plat::FontFamily::Serif})
    for (bool bold : {false, true}) {
      const std::optional<plat::FontFile> chosen = plat::FontconfigChoice(family, bold);
      plat::FontFile installed;
      FT_Face face = plat::OpenInstalledFace(library, family, bold, &installed);
      if (!face) {
        EXPECT_FALSE(chosen && chosen->path.starts_with("/usr/share/fonts/opentype/noto/"))
            << "fontconfig chooses " << chosen->path << " #" << chosen->index << ", which the lookup missed";
        continue;
      }
      ++found;
      EXPECT_EQ(std::string(face->family_name), plat::FontFamilyName(family));
      EXPECT_EQ(chosen, installed) << plat::FontFamilyName(family) << " bold " << bold;
      FT_Done_Face(face);
    }
  FT_Done_FreeType(library);
  if (found == 0) GTEST_SKIP() << "no Noto CJK file where Debian installs them";
}

}  // namespace fonts_test
