// Dialogue texts expanded into the two lines of a balloon.
#include <gtest/gtest.h>

#include <string>

#include "game/screen_stage.h"
#include "text/yes_no_line.h"

namespace speech_line_test {

const std::string kSpeaker = "\x81\x9B\x81\x9B\x81\x9B\x81\x9B\x81\x9B";
const std::string kSecond = "\x81\xA2\x81\xA2\x81\xA2\x81\xA2\x81\xA2";
const std::string kBlank = "\x81\x40";

std::string Blanks(int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += kBlank;
  return out;
}

TEST(SpeechLine, NamesGoInAndTheFirstDashBreaksTheLine) {
  struct Case {
    std::string text, speaker, second, line, secondLine;
  };
  const Case cases[] = {
      {"plain text", "AB", "P", "plain text", ""},
      // Only the first speaker mark is the speaker; every second-name mark is the second name.
      {kSpeaker + "x" + kSpeaker, "Lin", "P", "Linx" + kSpeaker, ""},
      {kSecond + "&" + kSecond, "AB", "Pat", "Pat&Pat", ""},
      // A second name that holds the mark itself is not expanded again.
      {kSecond + "!", "AB", kSecond, kSecond + "!", ""},
      // The indent is one blank plus one per started pair of the name's bytes.
      {"ab-cd-ef", "ABCD", "P", "ab", Blanks(3) + "cd-ef"},
      {"ab-cd", "ABC", "P", "ab", Blanks(3) + "cd"},
      {"ab-cd", "", "P", "ab", Blanks(1) + "cd"},
      {"ab-", "AB", "P", "ab", Blanks(2)},
      {"-ab", "AB", "P", "", Blanks(2) + "ab"},
      // A "-" that came in with a name breaks the line too.
      {"x" + kSecond + "y", "AB", "P-Q", "xP", Blanks(2) + "Qy"},
      // The marks are found byte-wise, off the character grid.
      {"a" + kSpeaker, "N", "P", "aN", ""},
  };
  for (const Case& c : cases) {
    std::string line = c.text, second = "old";
    CScreenStage::ExpandSpeechLine(line, second, c.speaker, c.second);
    EXPECT_EQ(line, c.line) << c.text;
    EXPECT_EQ(second, c.secondLine) << c.text;
  }
}

TEST(SpeechLine, TheEventScreensTakeTheFirstSecondNameOnlyAndAQuestionShowsTheAnswerLabels) {
  using Names = CScreenStage::SecondNames;
  using Break = CScreenStage::BreakRule;
  const std::string& labels = text::YesNoLine();
  struct Case {
    std::string text;
    Names names;
    Break cut;
    std::string line, secondLine;
  };
  const Case cases[] = {
      // A talk line: the first second-name mark only; the break as usual.
      {kSecond + "&" + kSecond + "-z", Names::FirstOnly, Break::SecondLine, "Pat&" + kSecond, Blanks(2) + "z"},
      // A question: the text ends at the first "-", the labels are its second line.
      {"ab-cd", Names::FirstOnly, Break::QuestionLabels, "ab", labels},
      {kSpeaker + "?" + kSecond + kSecond, Names::FirstOnly, Break::QuestionLabels, "AB?Pat" + kSecond, labels},
      {"no break", Names::Every, Break::QuestionLabels, "no break", labels},
  };
  for (const Case& c : cases) {
    std::string line = c.text, second = "old";
    CScreenStage::ExpandSpeechLine(line, second, "AB", "Pat", c.names, c.cut);
    EXPECT_EQ(line, c.line) << c.text;
    EXPECT_EQ(second, c.secondLine) << c.text;
  }
}

}  // namespace speech_line_test
