// The punctuation marks and signs of the game's texts as the bitmap font draws them in the built game: a
// GBK text's mark from its cell rendered from the CJK face, a Shift-JIS label's mark from the glyph
// sheet, each 16 pixels high, read back and checked for the shape that makes it that mark.
#include <gtest/gtest.h>

#include <string>

#include "glyph_sheet_fixture.h"
#include "platform/encoding.h"
#include "support/game_run.h"
#include "support/mark_shapes.h"
#include "text/glyph_table.h"

namespace mark_cells_test {

using testing_support::InkGrid;

// The 16 by 16 cell the font drew at (x, y): ink where the target is no longer the background.
InkGrid CellAt(const glyph_fixture::Target& target, int32_t x, int32_t y) {
  return InkGrid(text::kCellSize, text::kCellSize,
                 [&](int dx, int dy) { return target.At(x + dx, y + dy) != glyph_fixture::kBackground; });
}

TEST(MarkCells, EveryMarkReadsAsItselfInBothKindsOfCell) {
  testing_support::TempDir dir;
  testing_support::CopyBuiltData(dir.path());
  RunFrames(dir, 1, [](CScreenStage& s) {
    ASSERT_FALSE(s.stringCharas.empty());
    StringChara& font = *s.stringCharas[0];
    for (std::string_view mark : testing_support::ShapedMarks()) {
      auto expectReads = [&](const std::string& bytes, const char* how) {
        glyph_fixture::Target target(64, 32);
        font.DrawString(target.dc, bytes, 8, 8);
        const std::string fault = testing_support::MarkShapeFault(mark, CellAt(target, 8, 8), text::kCellSize);
        EXPECT_TRUE(fault.empty()) << how << ": " << fault;
      };
      // As a GBK text writes it, and as a Shift-JIS label writes it when the sheet holds it.
      if (const auto gbk = enc::Utf8ToGbk(mark)) {
        expectReads(*gbk, "GBK text");
      } else {
        EXPECT_EQ(mark, "・") << "the only mark without a GBK code";
      }
      const auto sjis = enc::Utf8ToCp932(mark);
      if (sjis && sjis->size() == 2 && text::FindGlyphKey(uint8_t((*sjis)[0]), uint8_t((*sjis)[1])))
        expectReads(*sjis, "Shift-JIS label");
    }
  });
}

}  // namespace mark_cells_test
