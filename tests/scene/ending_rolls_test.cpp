// The ending's roll frames, read through the note of their texts and fonts: what each clock shows
// and where, the fonts of the zoom-ins, the staff credits, the game-over page, the comment over the
// hint line, the font left behind after every roll frame, the clock's limit and the hint's pick.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/game_globals.h"
#include "game/screen_stage.h"
#include "platform/encoding.h"
#include "scene/ending.h"
#include "scene/ending_fixture.h"
#include "scene/ending_hints.h"
#include "scene/ending_roll_texts.h"
#include "scene/ending_rolls.h"
#include "scene/ending_state.h"
#include "shell/game_random.h"
#include "support/game_run.h"

namespace ending_rolls_test {

// The ending after its entry, in the roll step 4 with its fade over, the roll's note attached.
void InRollStep(const std::function<void(CScreenStage&, scene::RollDrawLog&)>& check) {
  // Step 4 is the roll step; the fixture enters the ending and starts the first scene stage before
  // setting it, so each check runs on the state the entry leaves behind.
  ending_fixture::EndingAt(4, [&](CScreenStage& s) {
    scene::EndingOf(s).fadeCount = 0;
    scene::RollDrawLog log;
    // The roll code writes into whatever log this global points at, so each roll frame run inside
    // the check is recorded here.
    scene::g_rollDrawLog = &log;
    check(s, log);
    // Cleared before the local log is destroyed so no later code writes through a dangling
    // pointer. An ASSERT failing inside the check only returns from that lambda, so this line
    // still runs.
    scene::g_rollDrawLog = nullptr;
  });
}

// One roll frame at the clock; the texts it drew.
std::vector<scene::RollDrawnText> RollAt(CScreenStage& s, scene::RollDrawLog& log, int32_t clock) {
  // Cleared first so the returned list holds only this frame's draws, not those of earlier calls.
  log.texts.clear();
  // The clock is set directly rather than reached by running earlier frames; RunEndingRolls reads
  // it and then advances it by one, up to kEndingCounterLimit.
  s.endingCounter = clock;
  scene::RunEndingRolls(s);
  // Returned as a copy, because the next call clears the log.
  return log.texts;
}

// A column text is drawn in the rotated vertical font, and only then are height and width
// compared. Flat credit texts leave both at 0, and their font is not checked.
struct Expected {
  std::string text;
  int32_t x, y;
  bool column;
  int32_t height = 0, width = 0;  // the column's font
};

// Builds the failure message: each drawn text as UTF-8, with its position and its font's height x
// width.
std::string Describe(const std::vector<scene::RollDrawnText>& texts) {
  std::string out;
  for (const scene::RollDrawnText& t : texts)
    out += "[" + enc::GbkToUtf8(t.text) + " " + std::to_string(t.x) + "," + std::to_string(t.y) + " " +
           std::to_string(t.font.lfHeight) + "x" + std::to_string(t.font.lfWidth) + "] ";
  return out;
}

// The table pins each band's edges. At 191 the heading still shows, at 192 the caption appears
// alone, and at 193 the name joins it. The spans 5568..5759, 7104..7295, 8064..8255 and
// 11808..12031 draw nothing. The zoom-ins start small (1 or 2 wide) and reach 30x15 / 40x20 at
// full size.
TEST(EndingRolls, EachClockShowsItsTextsInTheirPlacesAndFonts) {
  InRollStep([](CScreenStage& s, scene::RollDrawLog& log) {
    const scene::RollTexts& t = scene::Rolls();
    const std::string caption1 = scene::RollCaption(t.cast[0].size());
    const auto& staff = t.staff;
    struct Case {
      int32_t clock;
      std::vector<Expected> texts;
    };
    const std::vector<Case> cases = {
        {0, {{t.castHeading, 340, 192, true, 40, 20}}},
        {191, {{t.castHeading, 340, 192, true, 40, 20}}},
        {192, {{caption1, 370, 128, true, 30, 15}}},
        {193, {{caption1, 370, 128, true, 30, 15}, {t.cast[0], 340, 160, true, 40, 20}}},
        {961,
         {{scene::RollCaption(t.cast[4].size()), 434, 128, true, 30, 15},
          {scene::RollCaption(t.cast[5].size()), 306, 128, true, 30, 15},
          {t.cast[4], 404, 160, true, 40, 20},
          {t.cast[5], 276, 160, true, 40, 20}}},
        {4801,
         {{t.specialLabel, 528, 128, true, 30, 15},
          {scene::RollCaption(t.cast[45].size()), 498, 128, true, 30, 15},
          {scene::RollCaption(t.cast[46].size()), 370, 128, true, 30, 15},
          {scene::RollCaption(t.cast[47].size()), 242, 128, true, 30, 15},
          {t.cast[45], 468, 160, true, 40, 20},
          {t.cast[46], 340, 160, true, 40, 20},
          {t.cast[47], 212, 160, true, 40, 20}}},
        {5568, {}},
        {5759, {}},
        {7104, {}},
        {7295, {}},
        {7296, {{scene::RollCaption(0), 370, 308, true, 30, 1}, {t.cast[68], 340, 312, true, 40, 1}}},
        {7335, {{scene::RollCaption(0), 370, 128, true, 30, 15}, {t.cast[68], 340, 160, true, 40, 20}}},
        {7679, {{scene::RollCaption(0), 370, 128, true, 30, 15}, {t.cast[68], 340, 160, true, 40, 20}}},
        {7680,
         {{t.specialLabelZoom, 336, 218, true, 2, 1},
          {t.specialGivenName, 328, 218, true, 2, 1},
          {t.cast[69], 321, 236, true, 2, 1}}},
        {7799,
         {{t.specialLabelZoom, 400, 128, true, 30, 15},
          {t.specialGivenName, 370, 128, true, 30, 15},
          {t.cast[69], 340, 160, true, 40, 20}}},
        {8064, {}},
        {8255, {}},
        {8256, {{staff[0].heading, 280, 432, false}}},
        {8447, {{staff[0].heading, 280, 432, false}}},
        {8448, {}},
        {8480, {{staff[1].heading, 216, 416, false}}},
        {8481, {{staff[1].heading, 216, 416, false}, {staff[1].handle, 280, 448, false}}},
        {8671, {{staff[1].heading, 216, 416, false}, {staff[1].handle, 280, 448, false}}},
        {8672, {}},
        {10720, {{staff[11].heading, scene::CentredOn320(staff[11].heading.size()), 432, false}}},
        {10911, {{staff[11].heading, scene::CentredOn320(staff[11].heading.size()), 432, false}}},
        {10944, {{t.gameOver, 288, 432, false}}},
        {11807, {{t.gameOver, 288, 432, false}}},
        {11808, {}},
        {12031, {}},
    };
    // The draw count must match exactly and in order, so an extra, missing or reordered text fails
    // the case.
    for (const Case& c : cases) {
      const std::vector<scene::RollDrawnText> drawn = RollAt(s, log, c.clock);
      ASSERT_EQ(drawn.size(), c.texts.size()) << c.clock << ": " << Describe(drawn);
      for (size_t k = 0; k < drawn.size(); ++k) {
        const scene::RollDrawnText& d = drawn[k];
        const Expected& e = c.texts[k];
        EXPECT_EQ(d.text, e.text) << c.clock << " text " << k << ": " << Describe(drawn);
        EXPECT_EQ(d.x, e.x) << c.clock << " text " << k;
        EXPECT_EQ(d.y, e.y) << c.clock << " text " << k;
        EXPECT_EQ(d.column, e.column) << c.clock << " text " << k;
        // lfEscapement is in tenths of a degree, so 2700 turns the text 270 degrees. Weight 700 is
        // bold, and charset 128 is the Shift-JIS charset. A face name starting with '@' asks GDI
        // for the vertical form of the font.
        if (e.column) {
          EXPECT_EQ(d.font.lfHeight, e.height) << c.clock << " text " << k;
          EXPECT_EQ(d.font.lfWidth, e.width) << c.clock << " text " << k;
          EXPECT_EQ(d.font.lfEscapement, 2700);
          EXPECT_EQ(d.font.lfWeight, 700);
          EXPECT_EQ(d.font.lfCharSet, 128);
          EXPECT_EQ(uint8_t(d.font.lfFaceName[0]), '@');
        }
      }
    }
  });
}

// Each band is sampled mid-way, at 192*band+100: band 1 at 292, band 37 at 7204.
TEST(EndingRolls, TheBandsShowEveryCastEntryOnceWithItsCaption) {
  InRollStep([](CScreenStage& s, scene::RollDrawLog& log) {
    const scene::RollTexts& t = scene::Rolls();
    std::vector<std::string> names, captions;
    for (int32_t band = 1; band <= 37; ++band)
      for (const scene::RollDrawnText& d : RollAt(s, log, 192 * band + 100)) {
        if (d.y == 160) names.push_back(d.text);
        // The caption filter skips x 528, where the special label is drawn at y 128, as at clock
        // 4801.
        if (d.y == 128 && d.x != 528) captions.push_back(d.text);
      }
    // 68 of the 70 entries show in the bands. Entries 68 and 69 appear only in the zoom-ins, at
    // clocks 7296 and 7680 in the table above.
    ASSERT_EQ(captions.size(), 68u);
    ASSERT_EQ(names.size(), 68u);
    for (size_t k = 0; k < captions.size(); ++k) EXPECT_EQ(captions[k], scene::RollCaption(t.cast[k].size())) << k;
    for (size_t k = 0; k < names.size(); ++k) EXPECT_EQ(names[k], t.cast[k]) << k;
  });
}

// Staff blocks are 224 clocks apart from 8256, each sampled at +100. Every x is 320 minus 4 per
// byte, which centres 8-pixel cells on x 320. Block 1's 26-byte heading gives 320-104 = 216, and
// its 10-byte handle gives 280.
TEST(EndingRolls, StaffHeadingsAndHandlesStandCentred) {
  InRollStep([](CScreenStage& s, scene::RollDrawLog& log) {
    const int32_t headingX[] = {280, 216, 176, 184, 192, 208, 208, 208, 208, 208, 192};
    const int32_t handleX[] = {280, 280, 280, 280, 248, 264, 264, 248, 200, 280};
    for (int k = 0; k < 11; ++k) {
      const auto drawn = RollAt(s, log, 8256 + 224 * k + 100);
      // Block 0 has an empty handle, so it draws its heading alone, on y 432.
      ASSERT_EQ(drawn.size(), k == 0 ? 1u : 2u) << k;
      EXPECT_EQ(drawn[0].x, headingX[k]) << k;
      EXPECT_EQ(drawn[0].y, k == 0 ? 432 : 416) << k;
      if (k > 0) {
        EXPECT_EQ(drawn[1].x, handleX[k - 1]) << k;
        EXPECT_EQ(drawn[1].y, 448) << k;
      }
    }
  });
}

TEST(EndingRolls, TheCommentAndTheHintLineStayFromTheirFirstClockToTheClocksLimit) {
  InRollStep([](CScreenStage& s, scene::RollDrawLog& log) {
    // Pick 83 is the allocation hint, which does not depend on the move names.
    s.randomPick = 83;
    for (int32_t clock : {scene::kHintPageClock, scene::kEndingCounterLimit - 1, scene::kEndingCounterLimit}) {
      const auto drawn = RollAt(s, log, clock);
      ASSERT_EQ(drawn.size(), 2u) << clock;
      EXPECT_EQ(drawn[0].text, scene::ChooseClosingComment(s));
      EXPECT_EQ(drawn[0].x, 96);
      EXPECT_EQ(drawn[0].y, 416);
      // The hint line takes the lowest difficulty and the previous ending record as its two
      // values.
      EXPECT_EQ(drawn[1].text, scene::ChooseHintLine(s, g_lowestDifficulty, s.previousEndingRecord, 83));
      EXPECT_EQ(drawn[1].x, 96);
      EXPECT_EQ(drawn[1].y, 448);
      // The hint text is also left in workText.
      EXPECT_EQ(s.workText, drawn[1].text);
      EXPECT_EQ(s.endingCounter, std::min(clock + 1, scene::kEndingCounterLimit)) << clock;
    }
    // One more frame at the limit leaves the clock where it is instead of passing the limit.
    scene::RunEndingRolls(s);
    EXPECT_EQ(s.endingCounter, scene::kEndingCounterLimit);
  });
}

TEST(EndingRolls, EveryRollFrameLeavesTheStandardFontAndReleasesWhatItReplaced) {
  InRollStep([](CScreenStage& s, scene::RollDrawLog& log) {
    for (int32_t clock : {0, 500, 7300, 7700, 8500, 11000, 12100}) {
      log.fontsMade = log.fontsReleased = 0;
      RollAt(s, log, clock);
      // Each sampled frame makes at least three fonts and releases exactly as many. It then ends
      // with the standard 15-high, unrotated, normal-weight font selected into backDC, with a
      // transparent background.
      EXPECT_GE(log.fontsMade, 3) << clock;
      EXPECT_EQ(log.fontsReleased, log.fontsMade) << clock << ": one font held at a time";
      ASSERT_NE(s.font, nullptr);
      EXPECT_EQ(s.backDC->font, s.font) << clock;
      const gdi::LOGFONT& f = s.font->logFont;
      EXPECT_EQ(f.lfHeight, 15);
      EXPECT_EQ(f.lfWidth, 0);
      EXPECT_EQ(f.lfEscapement, 0);
      EXPECT_EQ(f.lfWeight, 400);
      EXPECT_EQ(f.lfCharSet, 128);
      EXPECT_EQ(f.lfFaceName[0], '\0');
      EXPECT_EQ(s.backDC->bkMode, gdi::TRANSPARENT);
    }
  });
}

// How many draws of the generator one roll frame at the clock makes (0 or 1 expected).
int RollDraws(CScreenStage& s, scene::RollDrawLog& log, int32_t clock, uint32_t seed) {
  // The draws a frame makes are counted by replaying the seed. The next draw after the frame
  // equals the first, second or third draw of the fresh sequence when the frame made 0, 1 or 2
  // draws, and -1 means more.
  SeedRandom(seed);
  const int32_t first = Random(), second = Random(), third = Random();
  SeedRandom(seed);
  RollAt(s, log, clock);
  const int32_t next = Random();
  return next == first ? 0 : next == second ? 1 : next == third ? 2 : -1;
}

TEST(EndingRolls, TheLastHandleDrawsTheHintsPickOnceAFrameAndNothingDrawsItAfter) {
  InRollStep([](CScreenStage& s, scene::RollDrawLog& log) {
    constexpr uint32_t kSeed = 4242;
    SeedRandom(kSeed);
    const int32_t first = Random(), second = Random(), third = Random();
    // The three draws must differ, or the count in RollDraws could not be told apart.
    ASSERT_TRUE(first != second && second != third && first != third);
    for (int32_t clock = 10400; clock <= 12100; ++clock) {
      // Kept so frames that do not pick can be shown to leave the pick unchanged.
      const int32_t before = s.randomPick;
      const int draws = RollDraws(s, log, clock, kSeed);
      // Only the 191 clocks 10497..10687 draw, once each. Before and after them, up to the hint
      // page, no frame touches the generator.
      const bool picking = clock >= 10497 && clock <= 10687;
      ASSERT_EQ(draws, picking ? 1 : 0) << clock;
      // A draw below 32768 scales to a pick in 0..83. For example 16384*84/32768 = 42, and 32767
      // gives 83.
      if (picking) EXPECT_EQ(s.randomPick, first * 84 / 32768) << clock;
      else EXPECT_EQ(s.randomPick, before) << clock;
    }
  });
}

}  // namespace ending_rolls_test
