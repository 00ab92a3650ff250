// The shared menu kit: the held-direction repeat, the horizontal repeat of the value screens, the
// page slide and the two ways of reducing the players' controls to one set.
#include <gtest/gtest.h>

#include "game/menus/menu_kit.h"
#include "ingame_fixture.h"
#include "platform/d3d9.h"
#include "shell/winmain.h"

namespace {

using ingame_test::Menu;
using ingame_test::Push;

TEST(MenuKit, AHeldDirectionRepeatsOnThe32ndFrameAndEvery4thAndStillSoundsAtTheEnd) {
  ingame_test::WithMenu(0, 1, 0, [](Menu& m) {
    struct Case {
      int32_t start, count;
      std::vector<int> movesOn;  // frames (from 1) on which the cursor moved
      int sounds;                // select sounds over 40 frames
    } cases[] = {
        {0, 20, {1, 32, 36, 40}, 4},
        {5, 6, {}, 3},  // at the last row: the push stays silent, the repeats on 32, 36, 40 sound
    };
    for (const Case& c : cases) {
      int32_t cursor = c.start, counter = 0;
      m.sounds.clear();
      std::vector<int> moves;
      for (int frame = 1; frame <= 40; ++frame) {
        const int32_t before = cursor;
        menukit::StepCursor(cursor, frame == 1 ? 1 : 0, 1, counter, c.count);
        if (cursor != before) moves.push_back(frame);
      }
      EXPECT_EQ(moves, c.movesOn) << c.start;
      EXPECT_EQ(m.Count(23), c.sounds) << c.start;
    }
    // A reversal without a release counts on from where the counter stands.
    int32_t cursor = 5, counter = 20;
    menukit::StepCursor(cursor, -1, -1, counter, 10);
    EXPECT_EQ(counter, 19);
  });
}

TEST(MenuKit, PagesSlideLeft16AndRight64AFrameAndLandOnThePage) {
  struct Case {
    int32_t fromSlide, page, frames;
  } cases[] = {{0, 1, 40}, {-1920, 0, 30}, {-640, 3, 80}, {-16, 0, 4}};
  for (const Case& c : cases) {
    int32_t slide = c.fromSlide;
    int frames = 0;
    while (slide != c.page * -640 && frames < 1000) {
      menukit::SlidePages(slide, c.page, 64);
      ++frames;
    }
    EXPECT_EQ(frames, c.frames) << c.fromSlide << " to page " << c.page;
  }
}

TEST(MenuKit, OnAPlayersPageOnlyHisDirectionsPunchAndStartCountButAnyonesKickAndSelect) {
  ingame_test::WithMenu(0, 2, 1, [](Menu& m) {
    m.s.menuPage = 0;
    m.Set(1, {.y = 1, .punch = 1, .kick = 1, .select = 1, .start = 1});
    menukit::MenuControls in = menukit::PageOwnerControls(m.s);
    EXPECT_EQ(in.moveYPushed, 0);
    EXPECT_EQ(in.punchPushed, 0);
    EXPECT_EQ(in.startPushed, 0);
    EXPECT_EQ(in.kickPushed, 1);
    EXPECT_EQ(in.selectPushed, 1);
    // On the partner's page the first player with anything decides.
    m.s.menuPage = 2;
    m.Set(0, {.x = -1});
    in = menukit::PageOwnerControls(m.s);
    EXPECT_EQ(in.moveXPushed, -1);
    EXPECT_EQ(in.moveYPushed, 0);
    EXPECT_EQ(in.punchPushed, 0);
    EXPECT_EQ(in.kickPushed, 1);
  });
}

TEST(MenuKit, TheFirstActivePlayerWinsTheWholeFrame) {
  ingame_test::WithMenu(0, 2, 0, [](Menu& m) {
    m.Hold(0, 1, 0);
    m.Set(1, {.y = 1});
    menukit::MenuControls in = menukit::FirstActiveControls(m.s.inputs, menukit::PlayerRecords(m.s));
    EXPECT_EQ(in.moveYPushed, 0);
    EXPECT_EQ(in.moveXHeld, 1);
    // A field that is neither tested nor kept lets the next player through.
    in = menukit::FirstActiveControls(m.s.inputs, 2, menukit::kMoveYPushed, menukit::kMoveYPushed);
    EXPECT_EQ(in.moveYPushed, 1);
    // Records past the players are not read unless asked for.
    m.Hold(0, 0, 0);
    m.Set(1, {});
    m.Set(5, {.kick = 2});
    EXPECT_EQ(menukit::FirstActiveControls(m.s.inputs, 2).kickPushed, 0);
    EXPECT_EQ(menukit::FirstActiveControls(m.s.inputs, m.s.inputs.size()).kickPushed, 1);
  });
}

TEST(MenuKit, ValuesChangeByXWithinTheirRangeAndTwoStateValuesFlip) {
  ingame_test::WithMenu(0, 1, 0, [](Menu& m) {
    int32_t value = 3;
    EXPECT_TRUE(menukit::ChangeValueByX(value, 1, 0, 4));
    EXPECT_FALSE(menukit::ChangeValueByX(value, 1, 0, 4));
    EXPECT_EQ(value, 4);
    uint8_t flag = 0;
    EXPECT_FALSE(menukit::ToggleByX(flag, -1));
    EXPECT_TRUE(menukit::ToggleByX(flag, 1));
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(m.Count(23), 2);
  });
}

}  // namespace

namespace {

// In the engine drawing mode a menu frame draws on the offscreen surface, gives it back and copies it
// to the device's back buffer.
TEST(MenuKit, AnEngineModeFrameReachesTheDevice) {
  const std::string engineMode =
      "#SCREENMODESTART#\r\n,1,\r\n#WINDOWSIZESTART#\r\n,640,480,\r\n#DRAWSTART#\r\n,0,1,1,\r\n"
      "#FPSSTART#\r\n,1,60,\r\n#3DSOUNDSTART#\r\n,0,\r\n";
  ingame_test::WithMenu(
      5, 1, 0,
      [](Menu& m) {
        ASSERT_NE(g_pDevice, nullptr);
        m.Frame();
        EXPECT_FALSE(m.s.drawSurface->dcLent());
        EXPECT_EQ(m.s.lastResult, d3d::D3D_OK);
        const gdi::Bitmap& shown = m.s.renderTarget->bitmap();
        EXPECT_EQ(shown.PixelValue(10, 10) & 0xFFFFFF, 0x050505u);
        EXPECT_EQ(shown.PixelValue(10, 100) & 0xFFFFFF, 0x1B3F5Fu);
        g_pDevice->EndScene();
      },
      engineMode);
}

}  // namespace
