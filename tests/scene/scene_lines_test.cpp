// Scene lines: the name in front, the three marks, the break with its indent, the display time, the
// extra character's row, and the voice slots.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scene/scene_lines.h"
#include "shell/effect_sound.h"

namespace scene_lines_test {

// Inputs and expectations are built from the scene's own mark constants, so the tests do not rest
// on the marks' bytes.
const std::string kOwn = scene::kOwnNameMark, kLeader = scene::kLeaderMark, kExtra = scene::kExtraMark;
const std::string kQuote = scene::kOpenQuote, kBlank = scene::kWideBlank;

std::string Blanks(int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += kBlank;
  return out;
}

// A null `extra` means no extra name is given, and a fixedIndent of 0 lets ComposeLine derive the
// indent from the speaker's name.
struct LineCase {
  const char* what;
  std::string speaker, text;
  const std::string* extra;
  int32_t fixedIndent;
  std::string line1, line2;
};

// Only the first dash breaks the line. Only the first own-name mark becomes the speaker's name,
// while every leader mark becomes the leader name. Extra marks become the extra name only when one
// is given. The derived indents fit half the name's byte count rounded up, plus one: "AB" gives 2
// blanks, and both 9 and 10 bytes give 6.
TEST(SceneLines, ComposedLinesFillTheMarksAndBreakAtTheFirstDash) {
  const std::string ten = "\xc1\xd6\xd4\xb6\xc1\xd6\xd4\xb6\xc1\xd6";  // five two-byte characters
  // Eight bytes and an ASCII letter make an odd length, which gets the same indent as the ten-byte
  // name.
  const std::string nine = "\xc1\xd6\xd4\xb6\xc1\xd6\xd4\xb6" "A";
  const std::string extra = "EXTRA";
  const std::vector<LineCase> cases = {
      {"no dash: one line", "AB", "hello", nullptr, 0, "AB" + kQuote + "hello", ""},
      {"ten-byte name: six blanks", ten, "one-two", nullptr, 0, ten + kQuote + "one", Blanks(6) + "two"},
      {"nine-byte name: six blanks", nine, "one-two", nullptr, 0, nine + kQuote + "one", Blanks(6) + "two"},
      {"two dashes: the second stays", "AB", "a-b-c", nullptr, 0, "AB" + kQuote + "a", Blanks(2) + "b-c"},
      {"second own-name mark stays", "AB", kOwn + "," + kOwn, nullptr, 0, "AB" + kQuote + "AB," + kOwn, ""},
      {"every leader mark", "AB", kLeader + kLeader, nullptr, 0, "AB" + kQuote + "LEADLEAD", ""},
      {"extra mark left without extra", "AB", kExtra, nullptr, 0, "AB" + kQuote + kExtra, ""},
      {"every extra mark", "AB", kExtra + "x" + kExtra, &extra, 0, "AB" + kQuote + "EXTRAxEXTRA", ""},
      {"fixed indent of five", ten, "a-b", &extra, 5, ten + kQuote + "a", Blanks(5) + "b"},
  };
  // Both outputs start as "old", so each case shows that ComposeLine overwrites both lines and
  // sets line2 to empty when there is no dash.
  for (const LineCase& c : cases) {
    std::string line1 = "old", line2 = "old";
    scene::ComposeLine(c.speaker, c.text, "LEAD", c.extra, c.fixedIndent, line1, line2);
    EXPECT_EQ(line1, c.line1) << c.what;
    EXPECT_EQ(line2, c.line2) << c.what;
  }
}

// Here the leader name is the leader mark itself; the mark appears once in the result, so text put
// in by a replacement is not searched for marks again.
TEST(SceneLines, ANameHoldingItsOwnMarkIsNotSearchedAgain) {
  std::string line1, line2;
  scene::ComposeLine("AB", kLeader + "!", kLeader, nullptr, 0, line1, line2);
  EXPECT_EQ(line1, "AB" + kQuote + kLeader + "!");
}

// The waits equal 560 divided by speed plus one, in integer division: speed 2 gives 560 / 3 = 186
// and speed 4 gives 560 / 5 = 112.
TEST(SceneLines, ALineStaysForItsSpeedsTime) {
  const int32_t expected[5] = {560, 280, 186, 140, 112};
  for (int32_t speed = 0; speed < 5; ++speed) EXPECT_EQ(scene::LineWait(speed), expected[speed]) << speed;
}

TEST(SceneLines, TheExtraCharacterFollowsTheSlotThatHoldsRowThree) {
  struct Case {
    std::vector<int32_t> choices;
    int32_t row;
  };
  const std::vector<Case> cases = {{{0, 2, 4, 5}, 3}, {{3, 2, 4, 5}, 0}, {{0, 3, 4, 5}, 2}, {{3, 0, 4, 5}, 2},
                                   {{0, 2, 4, 5, 3}, 3}, {{}, 3}};
  // When none of the first four choices holds 3 the row is 3, as for the defaults, the empty list
  // and a fifth entry of 3; when one of them holds 3 the cases expect 0 or 2. PrintToString names
  // the choices of a failed case.
  for (const Case& c : cases) EXPECT_EQ(scene::ExtraRow(c.choices), c.row) << ::testing::PrintToString(c.choices);
}

// StoreVoice, PlayVoice and ReleaseVoice ignore indexes outside the list, -1 and 3 for a list of
// three, and playing an empty slot does nothing.
TEST(SceneLines, VoiceSlotsOutsideTheListAreNeitherStoredNorPlayed) {
  std::vector<EffectSound*> list(3, nullptr);
  scene::StoreVoice(list, 3, "Sounds/none%d.wav");
  scene::StoreVoice(list, -1, "Sounds/none%d.wav");
  EXPECT_EQ(list, std::vector<EffectSound*>(3, nullptr));
  scene::PlayVoice(list, 3);
  scene::PlayVoice(list, 1);  // an empty slot plays nothing
  scene::StoreVoice(list, 1, "Sounds/none%d.wav");
  ASSERT_NE(list[1], nullptr);
  // The %d in the pattern is filled with the slot index, so slot 1 loads "none1.wav".
  EXPECT_EQ(list[1]->path.find("none1.wav") != std::string::npos, true) << list[1]->path;
  // A second store releases the first clip (the sanitizer build reports it otherwise).
  scene::StoreVoice(list, 1, "Sounds/none%d.wav");
  // After two stores the slot is released once; releasing index 7 of the three-entry list is
  // ignored.
  scene::ReleaseVoice(list, 1);
  scene::ReleaseVoice(list, 7);
  EXPECT_EQ(list[1], nullptr);
}

}  // namespace scene_lines_test
