// The arena's picture: the entrant columns, the odds of the panels and of the streak table, the
// settlement list after a draw, and the participants' reactions in the host scene.
#include <gtest/gtest.h>

#include <array>
#include <utility>

#include "arena/arena_draw_log.h"
#include "arena/arena_fixture.h"
#include "arena/arena_flow.h"
#include "arena/arena_texts.h"
#include "arena/duel_result.h"
#include "chara/chara_colours.h"
#include "chara/human.h"
#include "play/spawn_fighter.h"
#include "shell/face_graphic.h"
#include "shell/picture_info.h"
#include "game/screen_stage.h"

namespace arena_drawing_test {

using arenatest::Visit;
using partytest::PartyStage;
using partytest::WithParty;

// Keeps the first `n` entrants of the open show (their odds, moves and pairs with them).
void KeepEntrants(CScreenStage& s, size_t n) {
  ArenaState& a = s.arenaState;
  a.arenaEntrants.resize(n);
  a.entrantIsChara.resize(n);
  a.singleOdds.resize(n);
  a.entrantSpecialMoves.resize(n);
  // One odds value per unordered pair of entrants: four entrants keep 4 * 3 / 2 = 6.
  a.pairOdds.resize(n * (n - 1) / 2);
}

// Runs one frame of `step` as it stands, without entering it again.
void FrameOf(Visit& v, int32_t step) {
  v.s.modeStep = step;
  v.s.firstFrame = 0;
  v.Frame();
}

// Counts the pixels of the half-open rectangle that differ from the band colour, with the top byte
// masked off, so anything drawn over the band counts.
int CountNotBand(const CScreenStage& s, int x0, int y0, int x1, int y1) {
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) n += (s.backDC->bitmap->PixelColor(x, y) & 0xFFFFFF) != gdi::RGB(27, 63, 95);
  return n;
}

TEST(ArenaDrawing, FourEntrantsLeaveTheRightColumnEmpty) {
  WithParty([](PartyStage& p) {
    Visit v(p, 1, 1);
    v.Frame();
    // The show must open with more than four entrants so the right column has something to lose.
    ASSERT_GT(v.s.arenaState.arenaEntrants.size(), 4u);
    FrameOf(v, 2);
    // The right column starts at x 432, and the left one spans 32 to 256.
    EXPECT_GT(CountNotBand(v.s, 432, 0, 640, 400), 0) << "more than four entrants fill the right column";
    KeepEntrants(v.s, 4);
    v.s.cursorY = 0;
    FrameOf(v, 2);
    EXPECT_EQ(CountNotBand(v.s, 432, 0, 640, 400), 0);
    EXPECT_GT(CountNotBand(v.s, 32, 0, 256, 400), 0);
    // No figure may be drawn in the emptied right column either.
    for (const arena::ArenaFigure& f : v.log.figures) EXPECT_LT(f.x, 432);
  });
}

TEST(ArenaDrawing, EachEntrantRecoloursTheSheetsAndTheLastOneStays) {
  WithParty([](PartyStage& p) {
    Visit v(p, 1, 1);
    v.Frame();
    CScreenStage& s = v.s;
    const ArenaState& a = s.arenaState;
    ASSERT_NE(s.charaActionDC, nullptr);
    ASSERT_NE(s.faceGraphics[4], nullptr);
    FrameOf(v, 2);
    // The last entrant's recolouring must be the one left on the sheets.
    const size_t last = a.arenaEntrants.size() - 1;
    int64_t clothes = 0;
    if (a.entrantIsChara[last]) {
      // A character entrant takes its clothes index from column 7 of its row, after preset
      // replacement; a family entrant from column 4 of its family row, found by steps of 20 from
      // the family base, e.g. base + 45 gives family 2.
      clothes = s.charaRows[size_t(play::ReplacePresetCharacter(s, a.arenaEntrants[last]))][7];
    } else {
      clothes = s.familyBytes[size_t((a.arenaEntrants[last] - a.familyEntrantBase) / 20)][4];
    }
    const std::vector<uint8_t>& colour = s.clothesColors[size_t(clothes)];
    std::array<gdi::RGBQUAD, 256> table{};
    ASSERT_GT(gdi::GetDIBColorTable(s.charaActionDC, 0, 256, table.data()), 0u);
    // Palette slot 4 holds the side colour, expected to be the one for the last entrant's place.
    const gdi::RGBQUAD side = table[g_paletteIndex[4]];
    EXPECT_EQ((std::array<uint8_t, 3>{side.rgbRed, side.rgbGreen, side.rgbBlue}), characolours::kSideColours[last]);
    // Slot 0 of the action sheet and of both face sheets must carry the first three bytes of the
    // clothes colour.
    for (gdi::HDC dc : {s.charaActionDC, s.faceGraphics[0]->holderDC, s.faceGraphics[4]->holderDC}) {
      ASSERT_GT(gdi::GetDIBColorTable(dc, 0, 256, table.data()), 0u);
      const gdi::RGBQUAD q = table[g_paletteIndex[0]];
      EXPECT_EQ((std::vector<uint8_t>{q.rgbRed, q.rgbGreen, q.rgbBlue}), std::vector<uint8_t>(colour.begin(), colour.begin() + 3));
    }
  });
}

TEST(ArenaDrawing, LargeOddsShowThreeWholeDigitsInGrey) {
  WithParty([](PartyStage& p) {
    Visit v(p, 1, 1);
    v.Frame();
    ArenaState& a = v.s.arenaState;
    // Only the first panel's odds are large, so only it should be drawn in font 1; the second
    // stays in font 0.
    a.singleOdds[0] = 12345;
    a.singleOdds[1] = 9999;
    FrameOf(v, 2);
    const std::string rate = arena::texts::Gbk("倍率", 4);
    const arena::ArenaText* large = v.TextAt(80, 96);
    const arena::ArenaText* small = v.TextAt(80, 192);
    ASSERT_NE(large, nullptr);
    ASSERT_NE(small, nullptr);
    EXPECT_EQ(large->text, rate + "203040" + arena::texts::Sign("．") + "50");
    EXPECT_EQ(large->font, 1);
    EXPECT_EQ(small->text, rate + "909090" + arena::texts::Sign("．") + "90");
    EXPECT_EQ(small->font, 0);
  });
}

TEST(ArenaDrawing, FiveEntrantsStreakTable) {
  WithParty([](PartyStage& p) {
    Visit v(p, 1, 1);
    v.Frame();
    KeepEntrants(v.s, 5);
    v.s.arenaState.pairOdds[9] = 123456;  // the pair (4, 5): five whole digits
    FrameOf(v, 8);
    // Step 8 draws the streak table; for five entrants its last header is 5, drawn as a number in
    // font 3.
    const arena::ArenaText* header = v.TextAt(568, 288);
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->text, "5");
    EXPECT_TRUE(header->number);
    EXPECT_EQ(header->font, 3);
    int pairs = 0;
    // Pair entries are the texts in font 2: 5 * 4 / 2 = 10 of them.
    for (const arena::ArenaText& t : v.log.texts) {
      if (t.font != 2) continue;
      ++pairs;
      EXPECT_LE(t.y, 256) << "nothing below the header of 5";
    }
    EXPECT_EQ(pairs, 10);
    const arena::ArenaText* odds = v.TextAt(536, 160);  // pair (4, 5) at the top of column 3
    ASSERT_NE(odds, nullptr);
    EXPECT_EQ(odds->font, 1);
    EXPECT_EQ(odds->text, arena::OddsText(123456, 4));
  });
}

TEST(ArenaDrawing, AfterADrawEverySettlementRowIsWhiteAndTheTotalIsTheStakes) {
  WithParty([](PartyStage& p) {
    Visit v(p, 1, 1);
    v.Frame();
    CScreenStage& s = v.s;
    // Three tickets of 100, 250 and 7, of which only the second won: a draw settles 100 + 250 + 7
    // = 357, otherwise the 250 of the winner.
    s.ticketCodes[0] = {1, 23, 4};
    s.arenaState.ticketAmounts[0] = {100, 250, 7};
    s.ticketWins = {false, true, false};
    for (uint8_t draw : {1, 0}) {
      s.fightDraw = draw;
      // Frames 3 and 20 fall on either side of frame 15, where the winning row changes font.
      for (int32_t frame : {3, 20}) {
        s.modeFrame = frame;
        FrameOf(v, 19);
        const arena::ArenaText* total = v.TextAt(544, 368);
        ASSERT_NE(total, nullptr);
        EXPECT_EQ(total->text, draw ? "357" : "250");
        for (int k = 0; k < 3; ++k) {
          const arena::ArenaText* amount = nullptr;
          for (const arena::ArenaText& t : v.log.texts)
            if (t.number && t.x == 544 && t.y == 112 + 32 * k) amount = &t;
          ASSERT_NE(amount, nullptr);
          // On a draw every row is font 0; otherwise losing rows are font 1 and the winning row
          // turns from 0 to 2 after frame 15, e.g. no draw, row 1, frame 20 gives 2.
          const int expected = draw ? 0 : k != 1 ? 1 : frame > 15 ? 2 : 0;
          EXPECT_EQ(amount->font, expected) << int(draw) << " row " << k << " frame " << frame;
        }
      }
    }
    s.fightDraw = 0;
  });
}

TEST(ArenaDrawing, AJumpOfTwentyFramesThenTheRestPose) {
  WithParty([](PartyStage& p) {
    Visit v(p, 1, 1);
    // The menu is reached before the gesture is set, so the 22 frames below all belong to the
    // gesture and what follows it.
    v.ToMenu();
    CScreenStage& s = v.s;
    s.gestureKinds[0] = 2;
    s.gestureFrames[0] = 20;
    std::vector<std::pair<int32_t, int32_t>> cells;
    for (int frame = 0; frame < 22; ++frame) {
      v.Frame();
      for (const arena::ArenaFigure& f : v.log.figures)
        if (f.x == 96 + 8) cells.push_back({f.sx / 2, f.sy / 2});
    }
    std::vector<std::pair<int32_t, int32_t>> expected;
    // Five poses, each held four frames, fill the 20 gesture frames; the last two frames show the
    // rest pose.
    for (auto cell : {std::pair{73, 481}, std::pair{50, 480}, std::pair{73, 453}, std::pair{50, 480}, std::pair{73, 481}})
      expected.insert(expected.end(), 4, cell);
    expected.insert(expected.end(), 2, std::pair{0, 448});
    EXPECT_EQ(cells, expected);
  });
}

}  // namespace arena_drawing_test
