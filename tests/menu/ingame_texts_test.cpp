// The words of the in-game menus are drawn pair by pair: none of their GBK characters may pair into a
// key of the font's own table, which would draw one of its glyphs instead.
#include <gtest/gtest.h>

#include "menu/ingame_texts.h"
#include "text/glyph_table.h"

namespace {

TEST(IngameTexts, GbkWordsDrawAsTheirOwnCharacters) {
  for (const std::string& text : ingame::GbkTexts()) {
    ASSERT_EQ(text.size() % 2, 0u) << text;
    for (size_t i = 0; i + 1 < text.size(); i += 2)
      EXPECT_FALSE(text::FindGlyphKey(uint8_t(text[i]), uint8_t(text[i + 1]))) << text << " at " << i;
  }
}

TEST(IngameTexts, PaddedToTheirCells) {
  const ingame::MenuTexts& t = ingame::Texts();
  struct Case {
    const std::string* text;
    size_t bytes;
  } cases[] = {{&t.bagTitle, 38},     {&t.optionRow, 54},   {&t.takenOff, 14},     {&t.discarded, 12},
               {&t.given, 14},        {&t.bagFull, 30},     {&t.bookTitle, 18},    {&t.growthTitle, 46},
               {&t.confirmLine1, 36}, {&t.confirmLine2, 44}, {&t.statusTitle, 32}, {&t.emptyBag, 10}};
  for (const Case& c : cases) EXPECT_EQ(c.text->size(), c.bytes) << *c.text;
  EXPECT_EQ(t.optionRow.substr(10, 2), "\x81\x40");
}

}  // namespace
