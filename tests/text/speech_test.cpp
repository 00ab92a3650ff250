// Dialogue stores: one text per line, the marked lines, and the limits of the reading.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/temp_dir.h"
#include "text/speech.h"

namespace {

// One case per dialogue line: the line is placed second of three, so text and marked describe line
// index 1 of the store.
struct LineCase {
  const char* name;
  std::string line;
  std::string text;
  bool marked;
};

// A line is marked when its third field reads as the number 1 and a comma follows it. A blank,
// leading zero, plus sign or trailing letters still read as 1. 4294967297 is 2^32 + 1, which a
// reading that wrapped at 32 bits would take for 1, yet it is not marked. A text needs its closing
// comma, and an empty text can still be marked.
TEST(Speech, EachLineGivesOneTextAndMaybeAMark) {
  const std::vector<LineCase> cases = {
      {"marked", "L,T,1,", "T", true},
      {"mark without its closing comma", "L,T,1", "T", false},
      {"blank before the digit", "L,T, 1,", "T", true},
      {"zero before the digit", "L,T,01,", "T", true},
      {"letters after the digit", "L,T,1x,", "T", true},
      {"plus sign", "L,T,+1,", "T", true},
      {"another number", "L,T,2,", "T", false},
      {"empty mark", "L,T,,", "T", false},
      {"huge mark", "L,T,4294967297,", "T", false},
      {"text without its closing comma", "L,T", "", false},
      {"label only", "1,T", "", false},
      {"no comma", "1", "", false},
      {"empty line", "", "", false},
      {"empty text", "L,,1,", "", true},
      {"rest ignored", "L,T,1,more,fields", "T", true},
      {"carriage return after the last comma", "L,T,1,\r", "T", true},
  };
  for (const LineCase& c : cases) {
    const Speech speech = Speech::FromBytes("A,first,0,\n" + c.line + "\nZ,last,1,\n");
    ASSERT_EQ(speech.texts.size(), 3u) << c.name;
    EXPECT_EQ(speech.texts[0], "first") << c.name;
    EXPECT_EQ(speech.texts[1], c.text) << c.name;
    EXPECT_EQ(speech.texts[2], "last") << c.name;
    const std::vector<int16_t> marks = c.marked ? std::vector<int16_t>{1, 2} : std::vector<int16_t>{2};
    EXPECT_EQ(speech.markedLines, marks) << c.name;
  }
}

TEST(Speech, TextsKeepTheirBytesAndPlaceholders) {
  // The placeholder is five repeats of one two-byte pair. The test expects the bytes back exactly
  // as given, with the '-' kept between the two copies, so texts are stored without re-encoding.
  const std::string placeholder = "\x81\x9B\x81\x9B\x81\x9B\x81\x9B\x81\x9B";
  const Speech speech = Speech::FromBytes("x," + placeholder + "-" + placeholder + ",0,\n");
  ASSERT_EQ(speech.texts.size(), 1u);
  EXPECT_EQ(speech.texts[0], placeholder + "-" + placeholder);
}

TEST(Speech, CarriageReturnsAndLineFeedsGiveTheSameStore) {
  const Speech lf = Speech::FromBytes("a,one,1,\nb,two,0,\n\nc,four,1,");
  const Speech crlf = Speech::FromBytes("a,one,1,\r\nb,two,0,\r\n\r\nc,four,1,\r\n");
  EXPECT_EQ(lf.texts, crlf.texts);
  EXPECT_EQ(lf.markedLines, crlf.markedLines);
  EXPECT_EQ(lf.texts, (std::vector<std::string>{"one", "two", "", "four"}));
  EXPECT_EQ(lf.markedLines, (std::vector<int16_t>{0, 3}));
}

TEST(Speech, ALineLongerThan511BytesEndsTheReading) {
  // "a," (2) + 508 'x' + "," (1) = 511 bytes. One more 'x' makes 512, and then that line and every
  // line after it are dropped, leaving only "one".
  const std::string longest = "a," + std::string(508, 'x') + ",";  // 511 bytes
  const Speech kept = Speech::FromBytes("a,one,0,\n" + longest + "\nb,two,0,\n");
  EXPECT_EQ(kept.texts.size(), 3u);
  const Speech cut = Speech::FromBytes("a,one,0,\n" + longest + "x\nb,two,0,\n");
  EXPECT_EQ(cut.texts, (std::vector<std::string>{"one"}));
  // The last line counts without its line feed, also at full length.
  EXPECT_EQ(Speech::FromBytes("a,one,0,\n" + longest).texts.size(), 2u);
}

TEST(Speech, NumbersOutsideTheStoreGiveEmptyTexts) {
  testing_support::TempDir dir;
  dir.Write("Speech/serifu.txt", "a,one,0,\nb,two,0,\n");
  // The constructor reads a file path; Text gives an empty string for an index past the end and
  // for a negative one.
  const Speech speech((dir / "Speech/serifu.txt").string());
  EXPECT_EQ(speech.Text(0), "one");
  EXPECT_EQ(speech.Text(1), "two");
  EXPECT_EQ(speech.Text(2), "");
  EXPECT_EQ(speech.Text(-1), "");
  // A file that does not exist gives an empty store instead of a failure.
  const Speech missing((dir / "Speech/missing.txt").string());
  EXPECT_TRUE(missing.texts.empty());
  EXPECT_TRUE(missing.markedLines.empty());
  EXPECT_EQ(missing.Text(35), "");
}

TEST(Speech, LinesBeyondSixteenBitNumbersAreNotMarked) {
  std::string bytes;
  for (int k = 0; k < 32770; ++k) bytes += "a,t,1,\n";
  const Speech speech = Speech::FromBytes(bytes);
  EXPECT_EQ(speech.texts.size(), 32770u);
  ASSERT_EQ(speech.markedLines.size(), 32768u);
  EXPECT_EQ(speech.markedLines.back(), 32767);
}

}  // namespace
