// The set-up's merged controls and the auto-repeat stepper.
#include <gtest/gtest.h>

#include "duel/menu_controls.h"
#include "duel_fixture.h"
#include "shell/inputconvert.h"

using duel_fixture::MenuSounds;
using duel_fixture::WithGame;

namespace {

TEST(DuelControls, FirstActiveSlotAloneCounts) {
  Inputconvert first, second;
  std::vector<Inputconvert*> inputs = {&first, &second};
  second.punchPushed = 1;
  EXPECT_TRUE(duel::MergeControls(inputs).a) << "an idle first slot passes on";
  first.moveXHeld = -1;
  const duel::MenuControls in = duel::MergeControls(inputs);
  EXPECT_FALSE(in.a) << "a held direction of the first slot hides the second slot's Punch";
  EXPECT_EQ(in.heldX, -1);
  first.moveXHeld = 0;
  first.kickPushed = 2;  // the A+B key counts twice
  second.moveYPushed = 1;
  const duel::MenuControls both = duel::MergeControls(inputs);
  EXPECT_TRUE(both.b);
  EXPECT_EQ(both.y, 0);
}

// Held Down on the last of two entries: no move, a sound on the 32nd held frame and every 4 after.
TEST(DuelControls, HeldDirectionRepeatsAfter32FramesThenEvery4) {
  WithGame([](CScreenStage&) {
    MenuSounds sounds;
    int32_t cursor = 1, repeat = 0;
    std::vector<int> soundingFrames;
    for (int frame = 1; frame <= 48; ++frame) {
      duel::StepCursor(cursor, frame == 1 ? 1 : 0, 1, repeat, 2);
      if (sounds.Take()) soundingFrames.push_back(frame);
      EXPECT_EQ(cursor, 1);
    }
    EXPECT_EQ(soundingFrames, (std::vector<int>{32, 36, 40, 44, 48}));

    // From the top of a long list the cursor moves on the first frame, the 32nd and every 4th after.
    cursor = 0;
    repeat = 0;
    for (int frame = 1; frame <= 40; ++frame) duel::StepCursor(cursor, frame == 1 ? 1 : 0, 1, repeat, 10);
    EXPECT_EQ(cursor, 4);  // frames 1, 32, 36, 40
    EXPECT_EQ(sounds.Take(), 4);
    // Releasing clears the counter; a push past the top is taken back silently.
    duel::StepCursor(cursor, 0, 0, repeat, 10);
    EXPECT_EQ(repeat, 0);
    cursor = 0;
    EXPECT_FALSE(duel::StepCursor(cursor, -1, -1, repeat, 10));
    EXPECT_EQ(cursor, 0);
    EXPECT_EQ(sounds.Take(), 0);
  });
}

}  // namespace
