// The fixed texts of the ending's rolls as stored: the cast's lengths, the handles' lengths that
// centre them, the credits' codes in the bitmap font's table, and the game-over words in GBK cells.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/encoding.h"
#include "scene/ending_roll_texts.h"
#include "text/glyph_table.h"

namespace ending_roll_texts_test {

bool AllFullWidthGbk(const std::string& bytes) {
  if (bytes.size() % 2 != 0) return false;
  for (size_t i = 0; i < bytes.size(); i += 2)
    if (uint8_t(bytes[i]) < 0x81 || uint8_t(bytes[i + 1]) < 0x40) return false;
  return enc::GbkToUtf8(bytes).find("\xEF\xBF\xBD") == std::string::npos;
}

// Every pair is a key of the bitmap font's table or the full-width blank.
bool InGlyphTable(const std::string& bytes) {
  if (bytes.size() % 2 != 0) return false;
  for (size_t i = 0; i < bytes.size(); i += 2) {
    const auto a = uint8_t(bytes[i]), b = uint8_t(bytes[i + 1]);
    if (!(a == 0x81 && b == 0x40) && !text::FindGlyphKey(a, b)) return false;
  }
  return true;
}

TEST(EndingRollTexts, TheCastHasSeventyNamesOfThreeToFiveCharacters) {
  const scene::RollTexts& t = scene::Rolls();
  ASSERT_EQ(t.cast.size(), 70u);
  std::set<std::string> distinct;
  for (const std::string& name : t.cast) {
    EXPECT_TRUE(name.size() >= 6 && name.size() <= 10) << enc::GbkToUtf8(name);
    EXPECT_TRUE(AllFullWidthGbk(name)) << enc::GbkToUtf8(name);
    distinct.insert(name);
    const std::string caption = scene::RollCaption(name.size());
    EXPECT_EQ(caption.size(), name.size());
    EXPECT_TRUE(caption.size() - 2 >= 2 && caption.size() - 2 <= 8);
  }
  EXPECT_EQ(distinct.size(), 70u);
  EXPECT_EQ(scene::RollCaption(0), enc::Gbk("．") + "  ");
  EXPECT_EQ(t.specialGivenName.size(), 6u);
  EXPECT_EQ(t.cast[69].substr(t.cast[69].size() - 6), t.specialGivenName) << "the given name ends the entry";
  for (const std::string* label : {&t.castHeading, &t.specialLabel, &t.specialLabelZoom, &t.gameOver})
    EXPECT_TRUE(AllFullWidthGbk(*label));
  EXPECT_EQ(t.specialLabel, enc::Gbk("特别出演"));
  EXPECT_EQ(t.specialLabelZoom, enc::Gbk("特別出演"));
}

TEST(EndingRollTexts, CreditsAreInTheGlyphTableAndTheirLengthsCentreThem) {
  const scene::RollTexts& t = scene::Rolls();
  ASSERT_EQ(t.staff.size(), 12u);
  const size_t headingBytes[] = {10, 26, 36, 34, 32, 28, 28, 28, 28, 28, 32};
  const size_t handleBytes[] = {0, 10, 10, 10, 10, 18, 14, 14, 18, 30, 10, 0};
  for (size_t k = 0; k < t.staff.size(); ++k) {
    const scene::StaffCredit& c = t.staff[k];
    if (k < 11) {
      EXPECT_EQ(c.heading.size(), headingBytes[k]) << k;
    }
    EXPECT_EQ(c.handle.size(), handleBytes[k]) << k;
    EXPECT_TRUE(InGlyphTable(c.heading)) << k;
    EXPECT_TRUE(InGlyphTable(c.handle)) << k;
    EXPECT_EQ(c.y, k == 0 || k == 11 ? 432 : 416) << k;
  }
  EXPECT_EQ(t.staff[0].heading, enc::Cp932("ＳＴＡＦＦ"));
  EXPECT_EQ(t.staff[4].heading, enc::Cp932("Ｓ．Ｅ．　ＡＲＲＡＮＧＥＤ　ＢＹ"));
  // The dedication line fits the picture on its centre.
  const int32_t x = scene::CentredOn320(t.staff[11].heading.size());
  EXPECT_GE(x, 0);
  EXPECT_LE(x + 8 * int32_t(t.staff[11].heading.size()), 640);
  // The game-over words are drawn from the GBK cells, not taken for keys of the table.
  for (size_t i = 0; i < t.gameOver.size(); i += 2)
    EXPECT_FALSE(text::FindGlyphKey(uint8_t(t.gameOver[i]), uint8_t(t.gameOver[i + 1]))) << i;
}

}  // namespace ending_roll_texts_test
