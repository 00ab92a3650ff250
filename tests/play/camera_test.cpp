// The camera: the group mean, the band that one player moves in, the slide back with nobody to
// follow, whole pixels, narrow pictures and the listener's speed.
#include <gtest/gtest.h>

#include "chara/background/back.h"
#include "game/game_globals.h"
#include "platform/dsound.h"
#include "shell/sound_device.h"
#include "stage_play_fixture.h"

namespace camera_test {

using namespace playtest;

TEST(Camera, SeveralPlayersAreCentredOnTheirMean) {
  Play(Flat(), [](StagePlay& w) {
    Recorder* a = w.Add("A", 1, 500, 1, 1);
    Recorder* b = w.Add("B", 1, 900, 2, 2);
    Recorder* object = w.Add("O", 2, 1000.25);
    w.s.UpdateCamera();
    EXPECT_EQ(w.s.scrollX, -396);
    EXPECT_EQ(a->status->screenX, 104);
    EXPECT_EQ(b->status->screenX, 504);
    EXPECT_EQ(object->status->screenX, 604);
    EXPECT_EQ(w.s.background->status->screenX, -396);
    ASSERT_NE(g_pListener, nullptr);
    {
      dsound::D3DVECTOR v{};
      g_pListener->GetVelocity(&v);
      // The listener's x velocity is the scroll change times 0.025: from 0 to -396 this is -9.9.
      EXPECT_FLOAT_EQ(v.x, float(-396 * 0.025));
      EXPECT_EQ(v.y, 0);
      // A second update with nobody moved leaves the scroll unchanged, so the velocity falls back
      // to 0.
      w.s.UpdateCamera();
      g_pListener->GetVelocity(&v);
      EXPECT_EQ(v.x, 0);
    }
  }, 2000);
}

TEST(Camera, VersusViewApproachesTheGroupSmoothly) {
  Play(Flat(), [](StagePlay& w) {
    g_versus = 1;
    w.Add("A", 1, 500, 1, 1);
    w.Add("B", 1, 900, 2, 2);
    w.s.UpdateCamera();
    EXPECT_EQ(w.s.scrollX, -26);  // 0 - (396 / 16 + 1), made whole
    w.s.UpdateCamera();
    // -26 - (370 / 16 + 1) = -50.125, made whole. The "+ 1" moves at least one pixel each step, so
    // the 60 updates below close the gap exactly.
    EXPECT_EQ(w.s.scrollX, -50);
    for (int i = 0; i < 60; ++i) w.s.UpdateCamera();
    EXPECT_EQ(w.s.scrollX, -396);
  }, 2000);
}

TEST(Camera, OnePlayerSettlesAtTheBandEdgeWhileTheViewFollows) {
  Play(Flat(), [](StagePlay& w) {
    Recorder* p = w.Add("P", 1, 300, 1, 1);
    Status& s = *p->status;
    s.moveX = 3;
    // Two hundred frames at 3 pixels carry x from 300 to 900, far enough for the view to catch up.
    for (int i = 0; i < 200; ++i) {
      s.x += s.moveX;
      w.s.UpdateCamera();
    }
    // 429 is the right edge of the band: walking right, the player stays there while the view
    // follows.
    EXPECT_EQ(s.screenX, 429);
    EXPECT_EQ(w.s.scrollX, 429 - s.x);
    // At the right edge of the stage the view stops and the player walks on.
    while (s.x < 1950) {
      s.x += s.moveX;
      w.s.UpdateCamera();
    }
    // The Play's last argument, 2000, is the stage width. The view is 640 wide, so scrollX can go
    // no lower than 640 - 2000 = -1360.
    EXPECT_EQ(w.s.scrollX, 640 - 2000);
    EXPECT_EQ(s.screenX, s.x + 640 - 2000);
    s.moveX = -3;
    for (int i = 0; i < 300; ++i) {
      s.x += s.moveX;
      w.s.UpdateCamera();
    }
    // Walking left, the player settles at 177, the band's left edge.
    EXPECT_EQ(s.screenX, 177);
    EXPECT_EQ(w.s.scrollX, 177 - s.x);
  }, 2000);
}

TEST(Camera, ThePlayerNearTheLeftEdgeKeepsTheViewThere) {
  Play(Flat(), [](StagePlay& w) {
    Recorder* p = w.Add("P", 1, 100, 1, 1);
    p->status->moveX = -3;
    p->status->x = 97;
    w.s.UpdateCamera();
    // Moving left at 97 would need a positive scroll, so scrollX stays clamped at 0 and screenX
    // equals x.
    EXPECT_EQ(w.s.scrollX, 0);
    EXPECT_EQ(p->status->screenX, 97);
  }, 2000);
}

TEST(Camera, ScreenPositionsAreWholePixels) {
  Play([](StagePlay& w) {
    // Rounding is checked directly. -3.5 gives -3, so halves round upward. 10.4999995 also gives
    // 11, so a value a hair under a half counts as a half. At scroll -0.5, 7.25 comes out 8.
    struct Case {
      double screenX, scroll, expected;
    } cases[] = {{10.4999995, 0, 11}, {10.3, 0, 10}, {10.9999995, 0, 11}, {-3.5, 0, -3}, {7.25, -0.5, 8}};
    Recorder* c = w.Add("C");
    for (const Case& k : cases) {
      c->status->screenX = k.screenX;
      w.s.SnapToPixel(*c, k.scroll);
      EXPECT_EQ(c->status->screenX, k.expected) << k.screenX << " at " << k.scroll;
    }
  });
}

TEST(Camera, WithNobodyToFollowTheViewSlidesBackToTheLeftEdge) {
  Play([](StagePlay& w) {
    Recorder* p = w.Add("P", 1, 100, 1, 1);
    p->status->outOfPlay = 1;
    w.s.scrollX = -4.5;
    w.s.UpdateCamera();
    EXPECT_EQ(w.s.scrollX, -2);  // -2.5 made whole
    EXPECT_EQ(p->status->screenX, 98);
    // From -2 one more step reaches 0, and the next update stays there instead of passing the left
    // edge.
    w.s.UpdateCamera();
    EXPECT_EQ(w.s.scrollX, 0);
    w.s.UpdateCamera();
    EXPECT_EQ(w.s.scrollX, 0);
    // Without human players nothing moves.
    w.s.playerCount = 0;
    w.s.scrollX = -9;
    p->status->screenX = 55;
    w.s.UpdateCamera();
    EXPECT_EQ(w.s.scrollX, -9);
    EXPECT_EQ(p->status->screenX, 55);
    // Even with no players the background still takes scrollX, here the -9 set by hand.
    EXPECT_EQ(w.s.background->status->screenX, -9);
  });
}

TEST(Camera, ANarrowPictureCountsAsWideAsTheViewAndNoBackgroundIsSkipped) {
  Play(Flat(), [](StagePlay& w) {
    // The null background must be passed over without a crash. With the stage given as 320,
    // counted as 640 wide, there is no room to scroll, so the group mean of 700 leaves scrollX at
    // 0.
    delete w.s.background;
    w.s.background = nullptr;
    w.Add("A", 1, 500, 1, 1);
    w.Add("B", 1, 900, 2, 2);
    w.s.UpdateCamera();
    EXPECT_EQ(w.s.scrollX, 0);
  }, 320);
}

}  // namespace camera_test
