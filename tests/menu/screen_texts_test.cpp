// The words of the skill, special equipment and tactics screens: drawn pair by pair, so no GBK
// character may pair into a key of the font's own table, and the option rows keep ten bytes an option.
#include <gtest/gtest.h>

#include "menu/screen_texts.h"
#include "text/glyph_table.h"

namespace {

TEST(ScreenTexts, GbkWordsDrawAsTheirOwnCharacters) {
  for (const std::string& text : ingame::ScreenGbkTexts()) {
    ASSERT_EQ(text.size() % 2, 0u) << text;
    for (size_t i = 0; i + 1 < text.size(); i += 2)
      EXPECT_FALSE(text::FindGlyphKey(uint8_t(text[i]), uint8_t(text[i + 1]))) << text << " at " << i;
  }
}

TEST(ScreenTexts, OptionRowsHoldTenBytesAnOptionWithTheFontsBlankAsSeparator) {
  const ingame::ScreenTexts& t = ingame::ScreenWords();
  ASSERT_EQ(t.optionRows.size(), 4u);
  for (size_t row = 0; row < 4; ++row) {
    const size_t options = t.options[row].size();
    EXPECT_EQ(t.optionRows[row].size(), 10 * options) << row;
    for (size_t k = 0; k + 1 < options; ++k) {
      EXPECT_EQ(t.optionRows[row].substr(10 * k + 8, 2), "\x81\x40") << row << " " << k;
      // The option's own name starts its cell.
      const std::string& name = t.options[row][k];
      const std::string word = name.substr(0, name.find(' '));
      EXPECT_EQ(t.optionRows[row].substr(10 * k, word.size()), word) << row << " " << k;
    }
  }
  EXPECT_EQ(t.personalities.size(), 8u);
  EXPECT_EQ(t.skillTitle.size(), 42u);
  EXPECT_EQ(t.equipTitle.size(), 30u);
}

}  // namespace
