// The picture of a stage-play frame: flashes, the characters' drawing, the fight clock and the
// overlays.
#include <gtest/gtest.h>

#include "chara/status.h"
#include "game/game_globals.h"
#include "render_support.h"
#include "stage_play_fixture.h"
#include "text/string_chara.h"

namespace stage_renderer_test {

using playtest::Noted;
using playtest::PixelAt;

// The colour the frame shows above and below the band and in the dark steps of the short flash; it
// differs from the red background, so a stray scenery pixel fails the check.
const gdi::COLORREF kDark = gdi::RGB(5, 5, 5);
const gdi::COLORREF kWhite = gdi::RGB(255, 255, 255);

// Every pixel of the rows [top, bottom) has the colour.
::testing::AssertionResult RowsAre(const CScreenStage& s, int top, int bottom, gdi::COLORREF colour) {
  // Scans the full 640-pixel width of each row and stops at the first pixel that differs,
  // reporting its place and colour in hex, so a failure names one pixel rather than a count.
  for (int y = top; y < bottom; ++y)
    for (int x = 0; x < 640; ++x)
      if (PixelAt(s, x, y) != colour)
        return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is " << std::hex << PixelAt(s, x, y);
  return ::testing::AssertionSuccess();
}

// The screen owns its background, so the old one is deleted before the swap; red scenery makes any
// background drawing show as RGB(255, 0, 0).
void UseRedBackground(CScreenStage& s) {
  delete s.background;
  s.background = new playtest::RedBack();
}

TEST(StageRenderer, AFlashRequestShowsTheWhiteBandOverADarkFrameWithoutScenery) {
  playtest::Play([](playtest::StagePlay& p) {
    CScreenStage& s = p.s;
    UseRedBackground(s);
    std::vector<std::string> log;
    auto* fighter = new Noted("fighter", &log);
    auto* scenery = new Noted("scenery", &log);
    // With the long flash running, a chara with shadowOff set is left out of the drawing, which is
    // why the log below holds only the fighter.
    scenery->status->shadowOff = 1;
    // shoutFlag is the flash request: the frame starts the long flash at count 19 instead of the
    // hit mark's short one.
    fighter->status->shoutFlag = 1;
    fighter->status->hitMark = 1;
    s.charas = {fighter, scenery};
    s.DrawStageFrame();
    EXPECT_EQ(s.flashCount[0], 19);
    // The long flash wins; the hit mark waits for a frame without the request.
    EXPECT_EQ(s.flashCount[1], 0);
    EXPECT_EQ(fighter->status->hitMark, 1);
    EXPECT_TRUE(RowsAre(s, 0, 80, kDark));
    EXPECT_TRUE(RowsAre(s, 80, 400, kWhite));
    EXPECT_TRUE(RowsAre(s, 400, 480, kDark));
    EXPECT_EQ(log, (std::vector<std::string>{"fighter"}));

    // Clearing both the request and the long count lets the waiting hit mark start the short flash
    // of 10 and clear the mark.
    fighter->status->shoutFlag = 0;
    s.flashCount[0] = 0;
    s.DrawStageFrame();
    EXPECT_EQ(s.flashCount[1], 10);
    EXPECT_EQ(fighter->status->hitMark, 0);
  });
}

TEST(StageRenderer, TheShortFlashBandGoesDarkWhiteDarkWhite) {
  playtest::Play([](playtest::StagePlay& p) {
    CScreenStage& s = p.s;
    UseRedBackground(s);
    // Traced from 10 down: counts 10, 9, 8 and 5, 4, 3 are dark, while 7, 6 and 2, 1 are white, so
    // the band blinks twice before it ends.
    for (int count = 10; count >= 1; --count) {
      s.flashCount[1] = count;
      s.DrawStageFrame();
      const bool dark = count >= 8 || (count >= 3 && count <= 5);
      EXPECT_TRUE(RowsAre(s, 0, 80, kDark)) << count;
      EXPECT_TRUE(RowsAre(s, 80, 400, dark ? kDark : kWhite)) << count;
    }
    // Once it is over the background draws again.
    s.flashCount[1] = 0;
    s.DrawStageFrame();
    EXPECT_EQ(PixelAt(s, 320, 200), gdi::RGB(255, 0, 0));
  });
}

TEST(StageRenderer, HiddenCharasAreNotDrawnButTheirBoxesAre) {
  playtest::Play([](playtest::StagePlay& p) {
    CScreenStage& s = p.s;
    std::vector<std::string> log;
    // Statuses 1 to 3 mark the pictures that are skipped; only "shown" keeps its picture.
    for (const char* name : {"shown", "fallen", "out", "exiting"}) s.charas.push_back(new Noted(name, &log));
    s.charas[1]->status->fallen = 1;
    s.charas[2]->status->outOfPlay = 1;
    s.charas[3]->status->areaEntryFlag = 1;
    // debugFlags[1] turns on box drawing, and each chara's box is logged even when its picture is
    // skipped.
    s.debugFlags[1] = 1;
    s.DrawStageFrame();
    EXPECT_EQ(log, (std::vector<std::string>{"shown", "shown.box", "fallen.box", "out.box", "exiting.box"}));
    s.debugFlags[1] = 0;
  });
}

TEST(StageRenderer, TheFightClockStandsAroundTheColonAtTheTopOfTheView) {
  playtest::PlayWithData([](playtest::StagePlay& p) {
    CScreenStage& s = p.s;
    UseRedBackground(s);
    // duelMode shows the fight clock; minutes 3 and seconds 5 come out as four cells from x 288:
    // 3, colon, 0, 5.
    s.duelMode = 1;
    s.fightClockMinutes = 3;
    s.fightClockSeconds = 5;
    s.DrawStageFrame();
    gdi::HDC clock = s.backDC;
    // The same digits drawn alone, to compare the cells with.
    auto cell = [&](int x0) {
      std::vector<gdi::COLORREF> out;
      for (int y = 80; y < 96; ++y)
        for (int x = x0; x < x0 + 16; ++x) out.push_back(clock->bitmap->PixelColor(x, y));
      return out;
    };
    const auto minutes = cell(288), colon = cell(304), zero = cell(320), seconds = cell(336);
    s.duelMode = 0;
    StringChara* font = s.StageFont();
    ASSERT_NE(font, nullptr);
    // Wipes the clock with red, so the cells below hold only what the font draws next.
    playtest::Paint(s.backDC, gdi::RGB(255, 0, 0), 0, 0, 641, 481);
    const auto blank = cell(0);
    // DrawNumber's x is the right edge of the number: a digit drawn at 304 must match the cell at
    // 288, the 0 at 336 the cell at 320, and the 5 at 352 the cell at 336.
    font->DrawNumber(s.backDC, 3, 304, 80);
    font->DrawString(s.backDC, "\x81\x46", 304, 80);
    font->DrawNumber(s.backDC, 0, 336, 80);
    font->DrawNumber(s.backDC, 5, 352, 80);
    EXPECT_EQ(cell(288), minutes);
    EXPECT_EQ(cell(304), colon);
    EXPECT_EQ(cell(320), zero);
    EXPECT_EQ(cell(336), seconds);
    // Each clock cell differs from a bare red cell, so the equal comparisons above cannot pass on
    // empty cells.
    for (const auto& drawn : {minutes, colon, zero, seconds}) EXPECT_NE(drawn, blank);
  });
}

}  // namespace stage_renderer_test
