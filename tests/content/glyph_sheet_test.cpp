// The glyph sheet as built: every cell drawn by hand holds exactly its drawing, at the cell the font's
// key table gives its character.
#include <gtest/gtest.h>

#include <string>

#include "../../tools/datagen/drawn_glyphs.h"
#include "content/data_folder.h"
#include "platform/encoding.h"
#include "platform/image_files.h"
#include "platform/raster.h"
#include "text/glyph_table.h"

namespace glyph_sheet_test {

constexpr uint32_t kSheetKey = 0x00C8C8;  // the transparent colour around the glyphs
constexpr int kSheetCell = 8;             // cells as stored; the game doubles them

TEST(GlyphSheet, HandDrawnCellsHoldTheirDrawingAtTheirKeysCell) {
  gdi::HBITMAP sheet =
      gdi::LoadImage(nullptr, lint::DataPath("Graphics/string.bmp").c_str(), gdi::IMAGE_BITMAP, 0, 0, gdi::LR_LOADFROMFILE);
  ASSERT_NE(sheet, nullptr);
  for (const datagen::DrawnGlyph& glyph : datagen::kDrawnGlyphs) {
    const std::string key = enc::Cp932(glyph.text);
    ASSERT_EQ(key.size(), 2u) << glyph.text;
    const auto cell = text::FindGlyphKey(uint8_t(key[0]), uint8_t(key[1]));
    ASSERT_TRUE(cell) << glyph.text << " has no key";
    std::string drawn;
    for (int y = 0; y < kSheetCell; ++y) {
      for (int x = 0; x < kSheetCell; ++x)
        drawn += (sheet->PixelValue(cell->column * kSheetCell + x, cell->row * kSheetCell + y) & 0xFFFFFF) == kSheetKey ? '.' : '#';
      drawn += '\n';
    }
    std::string expected;
    for (const char* row : glyph.rows) expected += std::string(row) + '\n';
    EXPECT_EQ(drawn, expected) << glyph.text;
  }
  gdi::DeleteObject(sheet);
}

}  // namespace glyph_sheet_test
