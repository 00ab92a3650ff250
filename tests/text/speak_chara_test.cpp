// Message lines: the typewriter reveal at each speed, the two-line form and the placement of the lines.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "glyph_sheet_fixture.h"
#include "text/speak_chara.h"

namespace speak_chara_test {

using namespace glyph_fixture;

constexpr uint32_t kWhite = 0xFFFFFF;
const std::string kSixBytes = "1P2P3P";  // three one-cell keys

// Cells of a line at (x + 96, y) that show their glyph after one call.
int CellsShown(const Target& target, int32_t x, int32_t y) {
  int shown = 0;
  while (shown < 8 && target.CellAt(x + 96 + 16 * shown, y, kWhite) >= 0) ++shown;
  return shown;
}

struct RevealCase {
  int speed;
  std::vector<int> cellsPerCall;  // cells shown by calls 1, 2, ...
  int firstTrueCall;              // the first call that answers true
};

TEST(SpeakChara, RevealsTwoBytesAheadOfItsCounter) {
  std::vector<int> slowest = {1};
  for (int i = 0; i < 8; ++i) slowest.push_back(2);
  for (int i = 0; i < 8; ++i) slowest.push_back(3);
  const std::vector<RevealCase> cases = {
      {0, slowest, 18},
      {1, {1, 2, 2, 2, 2, 3, 3, 3, 3}, 10},
      {2, {1, 2, 2, 3, 3}, 6},
      {3, {1, 2, 3}, 4},
      {4, {1, 3}, 3},
      // A speed outside 0 to 4 reveals at the nearest one, so the message still ends.
      {-1, slowest, 18},
      {9, {1, 3}, 3},
  };
  Sheet sheet;
  auto font = sheet.Font(255, 255, 255);
  for (const RevealCase& c : cases) {
    SpeakChara message(font.get(), kSixBytes);
    int call = 0;
    for (; call < 100; ++call) {
      Target target(640, 480);
      const bool whole = message.Speak(target.dc, c.speed, false, 20);
      if (whole) {
        EXPECT_EQ(CellsShown(target, 20, 416), 3) << c.speed;
        break;
      }
      ASSERT_LT(size_t(call), c.cellsPerCall.size()) << c.speed;
      EXPECT_EQ(CellsShown(target, 20, 416), c.cellsPerCall[size_t(call)]) << c.speed << " call " << call + 1;
    }
    EXPECT_EQ(call + 1, c.firstTrueCall) << c.speed;
    // Once whole it stays whole and the counter stays where it was.
    const int32_t count = message.callCount;
    Target target(640, 480);
    EXPECT_TRUE(message.Speak(target.dc, c.speed, true, 20));
    EXPECT_EQ(CellsShown(target, 20, 448), 3);
    EXPECT_EQ(message.callCount, count);
  }
}

TEST(SpeakChara, TwoLinesRevealTheFirstLineThenTheSecond) {
  Sheet sheet;
  auto font = sheet.Font(255, 255, 255);
  SpeakChara message(font.get(), "1P2P", "3P");
  std::vector<std::pair<int, int>> shown;
  bool whole = false;
  for (int call = 0; call < 10 && !whole; ++call) {
    Target target(640, 480);
    whole = message.SpeakTwoLines(target.dc, 3, 0);
    shown.emplace_back(CellsShown(target, 0, 416), CellsShown(target, 0, 448));
  }
  EXPECT_TRUE(whole);
  const std::vector<std::pair<int, int>> expected = {{1, 0}, {2, 0}, {2, 1}, {2, 1}};
  EXPECT_EQ(shown, expected);
}

TEST(SpeakChara, EmptyAndMismatchedMessagesAreWholeAtOnce) {
  Sheet sheet;
  auto font = sheet.Font(255, 255, 255);
  {
    SpeakChara empty(font.get(), "");
    Target target(640, 480);
    EXPECT_TRUE(empty.Speak(target.dc, 0, false, 0));
    EXPECT_TRUE(target.Untouched());
  }
  {
    SpeakChara twoLines(font.get(), "1P", "2P");
    Target target(640, 480);
    EXPECT_TRUE(twoLines.Speak(target.dc, 3, false, 0));  // its one-line text is empty
    EXPECT_TRUE(target.Untouched());
    SpeakChara oneLine(font.get(), "1P");
    EXPECT_TRUE(oneLine.SpeakTwoLines(target.dc, 3, 0));
    EXPECT_TRUE(target.Untouched());
  }
  {
    // The second line empty: true at the first call after the first line is whole.
    SpeakChara message(font.get(), "1P", "");
    Target target(640, 480);
    EXPECT_FALSE(message.SpeakTwoLines(target.dc, 3, 0));
    EXPECT_TRUE(message.SpeakTwoLines(target.dc, 3, 0));
  }
  {
    // An odd length: the last step shows the single byte as the blank cell; at speed 4 the counter
    // passes the end and the next call answers true.
    SpeakChara message(font.get(), "1P2");
    Target target(640, 480);
    EXPECT_FALSE(message.Speak(target.dc, 4, false, 0));
    EXPECT_EQ(message.shown, 4u);
    EXPECT_TRUE(message.Speak(target.dc, 4, false, 0));
  }
}

}  // namespace speak_chara_test
