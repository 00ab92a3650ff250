// The top strip of the in-game screen: side bars, the page switch and its slide, hidden slots.
#include <gtest/gtest.h>

#include "chara/status.h"
#include "game/game_globals.h"
#include "render_support.h"
#include "shell/inputconvert.h"
#include "stage_play_fixture.h"

namespace hud_strip_test {

using playtest::Noted;
using playtest::PixelAt;

// Any pixel still this colour after a draw was left untouched, because the background beneath is
// made red.
const gdi::COLORREF kRed = gdi::RGB(255, 0, 0);

// Frees the stage's background and puts a red one in its place, so PixelAt reads kRed wherever the
// strip drew nothing.
void UseRedBackground(CScreenStage& s) {
  delete s.background;
  s.background = new playtest::RedBack();
}

TEST(HudStrip, VersusSideBarsAreEightyByTwoPixelsInTheSidesColours) {
  playtest::PlayWithData([](playtest::StagePlay& p) {
    CScreenStage& s = p.s;
    UseRedBackground(s);
    // Versus play is on, so each person's side picks the colour of its bar.
    g_versus = 1;
    std::vector<std::string> log;
    // Indexed by slot; since each slot's side is slot + 1, these are the colours expected for
    // sides 1 to 8.
    const gdi::COLORREF colours[8] = {gdi::RGB(255, 255, 255), gdi::RGB(35, 59, 239),  gdi::RGB(219, 43, 0),
                                      gdi::RGB(0, 147, 59),    gdi::RGB(102, 102, 102), gdi::RGB(0, 131, 139),
                                      gdi::RGB(143, 0, 119),   gdi::RGB(139, 115, 0)};
    for (int16_t slot = 0; slot < 8; ++slot) {
      auto* person = new Noted("p", &log);
      person->status->kind = 1;
      person->status->hudSlot = slot;
      person->status->side = int16_t(slot + 1);
      s.charas.push_back(person);
    }
    s.DrawStageFrame();
    for (int slot = 0; slot < 8; ++slot) {
      // Slots pair up in 160-pixel columns, even ones on the row at y 32 and odd ones at y 72;
      // slot 5 gives left 160 * 2 + 8 = 328 and top 72.
      const int left = 160 * (slot / 2) + 8, top = slot % 2 ? 72 : 32;
      // The scan reaches one pixel past every edge, so a bar that is wider, taller or shifted
      // fails as surely as a missing one.
      for (int y = top - 1; y <= top + 2; ++y)
        for (int x = left - 1; x <= left + 80; ++x) {
          const bool inside = y >= top && y < top + 2 && x >= left && x < left + 80;
          ASSERT_EQ(PixelAt(s, x, y), inside ? colours[slot] : kRed) << slot << " at " << x << ", " << y;
        }
    }
    // A side without a colour of its own gets no bar.
    for (int16_t side : {0, 9, -1}) {
      s.charas[0]->status->side = side;
      s.DrawStageFrame();
      // The first and last pixels of slot 0's bar, at its two opposite corners, stay red.
      EXPECT_EQ(PixelAt(s, 8, 32), kRed) << side;
      EXPECT_EQ(PixelAt(s, 87, 33), kRed) << side;
    }
  });
}

TEST(HudStrip, AnOddNegativeSlotShowsNothing) {
  playtest::PlayWithData([](playtest::StagePlay& p) {
    CScreenStage& s = p.s;
    UseRedBackground(s);
    g_versus = 1;
    std::vector<std::string> log;
    auto* person = new Noted("p", &log);
    person->status->kind = 1;
    person->status->side = 1;
    person->status->name = "AB";
    person->status->hudSlot = -1;
    s.charas.push_back(person);
    s.DrawStageFrame();
    // The whole 640 by 80 strip stays red: neither the bar nor the name is drawn.
    for (int y = 0; y < 80; ++y)
      for (int x = 0; x < 640; ++x) ASSERT_EQ(PixelAt(s, x, y), kRed) << x << ", " << y;
    // The same person in slot 0 shows its name and bar.
    person->status->hudSlot = 0;
    s.DrawStageFrame();
    EXPECT_NE(PixelAt(s, 8, 32), kRed);
  });
}

TEST(HudStrip, SelectSwitchesThePageOnceAFrameAndTheStripSlidesFortyFrames) {
  playtest::Play([](playtest::StagePlay& p) {
    CScreenStage& s = p.s;
    s.playerCount = 2;
    // Both players push in the same frame, yet the page turns only from 0 to 1, not back again.
    s.inputs[0]->selectPushed = 1;
    s.inputs[1]->selectPushed = 1;
    s.DrawStageFrame();
    EXPECT_EQ(s.hudPage, 1);
    // The slide moves 16 pixels a frame, so after 40 frames it is at -16 * 40 = -640, where it
    // stays.
    EXPECT_EQ(s.hudSlide, -16);
    s.inputs[0]->selectPushed = s.inputs[1]->selectPushed = 0;
    for (int frame = 2; frame <= 40; ++frame) s.DrawStageFrame();
    EXPECT_EQ(s.hudSlide, -640);
    s.DrawStageFrame();
    EXPECT_EQ(s.hudSlide, -640);
    // A third player's record does not count outside versus play; a push while sliding turns back.
    s.inputs[2]->selectPushed = 1;
    s.DrawStageFrame();
    EXPECT_EQ(s.hudPage, 1);
    s.inputs[2]->selectPushed = 0;
    s.inputs[0]->selectPushed = 1;
    s.DrawStageFrame();
    s.inputs[0]->selectPushed = 0;
    s.DrawStageFrame();
    EXPECT_EQ(s.hudPage, 0);
    // The page is back to 0 and the slide has moved back 16 a frame: two frames from -640 give
    // -608.
    EXPECT_EQ(s.hudSlide, -608);
  });
}

}  // namespace hud_strip_test
