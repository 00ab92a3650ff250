// The pause menu: input only from the first player who pushed anything once the panel is in, the
// cursor, the entries with their modes and music, the travel map, and the hosted fight's question.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

#include "game/game_globals.h"
#include "shell/inputconvert.h"
#include "shell/sound.h"
#include "stage_play_fixture.h"
#include "support/wave_bytes.h"
#include "text/speak_chara.h"

namespace {

// Puts the screen in the paused mode 2 with the panel slid fully in. The first test shows -320
// still blocks input while -336 lets it through.
struct Pause {
  CScreenStage& s;

  explicit Pause(CScreenStage& screen) : s(screen) {
    s.mode = 2;
    s.viewSlide = -640;
    s.playerCount = 2;
    s.pauseRow = 0;
    s.pauseColumn = 0;
    s.modeFrame = 0;
  }
  // One frame with the given pushes of player `who`; all pushes are cleared afterwards.
  void Frame(int who, int x, int y, int punch = 0, int kick = 0, int select = 0) {
    Inputconvert& r = *s.inputs[size_t(who)];
    r.moveXPushed = int16_t(x);
    r.moveYPushed = int16_t(y);
    r.punchPushed = int16_t(punch);
    r.kickPushed = int16_t(kick);
    r.selectPushed = int16_t(select);
    s.UpdatePauseMenu();
    // Clears the pushes on every input, including ones a test set directly. Without this, nothing
    // would carry into the next frame.
    for (Inputconvert* each : s.inputs) each->moveXPushed = each->moveYPushed = each->punchPushed = each->kickPushed =
        each->selectPushed = 0;
  }
  // pauseRow is the slot along a line (0 to 4 here), moved by left and right; pauseColumn is the
  // line, moved by up and down.
  void At(int row, int line) {
    s.pauseRow = row;
    s.pauseColumn = uint8_t(line);
  }
};

TEST(PauseMenu, TheCursorMovesOnlyOnceThePanelIsInAndAlongTheLineFirst) {
  playtest::Play([](playtest::StagePlay& p) {
    Pause pause(p.s);
    CScreenStage& s = p.s;
    s.viewSlide = -320;
    pause.Frame(0, 1, 0);
    EXPECT_EQ(s.pauseRow, 0);
    EXPECT_EQ(s.modeFrame, 0);  // the blink waits for the panel too
    s.viewSlide = -336;
    pause.Frame(0, 1, 0);
    EXPECT_EQ(s.pauseRow, 1);
    // Left at slot 0 keeps the cursor; right at slot 4 too.
    pause.At(0, 0);
    pause.Frame(0, -1, 0);
    EXPECT_EQ(s.pauseRow, 0);
    pause.At(4, 0);
    pause.Frame(0, 1, 0);
    EXPECT_EQ(s.pauseRow, 4);
    // A diagonal moves along the line only; a straight push down changes the line.
    pause.At(1, 0);
    pause.Frame(0, 1, 1);
    EXPECT_EQ(s.pauseRow, 2);
    EXPECT_EQ(s.pauseColumn, 0);
    // Player 0 pushes nothing, so player 1's push down is the one read.
    pause.Frame(1, 0, 1);
    EXPECT_EQ(s.pauseColumn, 1);
    pause.Frame(1, 0, -1);
    EXPECT_EQ(s.pauseColumn, 0);
    EXPECT_EQ(s.mode, 2);
  });
}

TEST(PauseMenu, TheBlinkCounterRunsAtTheEndOfTheSlideAndWraps) {
  playtest::Play([](playtest::StagePlay& p) {
    Pause pause(p.s);
    CScreenStage& s = p.s;
    s.modeFrame = 31;
    // The counter goes 31 to 32 and then back to 0, so it runs from 0 through 32.
    pause.Frame(0, 0, 0);
    EXPECT_EQ(s.modeFrame, 32);
    pause.Frame(0, 0, 0);
    EXPECT_EQ(s.modeFrame, 0);
  });
}

TEST(PauseMenu, EntriesOpenTheirModesWithTheMenuMusic) {
  playtest::Play([](playtest::StagePlay& p) {
    CScreenStage& s = p.s;
    struct Case {
      int row, line, mode;
    };
    for (const Case& c : {Case{0, 0, 3}, Case{1, 0, 4}, Case{2, 0, 5}, Case{3, 0, 6}, Case{4, 0, 7}, Case{0, 1, 8},
                          Case{1, 1, 9}, Case{2, 1, 10}, Case{3, 1, 11}}) {
      Pause pause(s);
      pause.At(c.row, c.line);
      // Emptied so the check below sees only the music that this frame's confirm set.
      std::strcpy(s.pathBuffer, "");
      // Confirm beats Kick; the second player confirming names the menu's player.
      s.inputs[0]->punchPushed = 0;
      pause.Frame(1, 0, 0, 1, 1);
      EXPECT_EQ(s.mode, c.mode) << c.row << "," << c.line;
      EXPECT_STREQ(s.pathBuffer, "Bgms/Menu.wav");
      EXPECT_STREQ(s.pathBuffer2, "Bgms/Menu.txt");
      if (c.mode == 3 || c.mode == 4 || c.mode == 5 || c.mode == 6 || c.mode == 9) { EXPECT_EQ(s.menuPage, 1); }
      if (c.mode == 8) {
        EXPECT_EQ(s.cursorY, 1);
        EXPECT_EQ(s.firstFrame, 1);
        EXPECT_GE(s.randomPick, 0);
        EXPECT_LE(s.randomPick, 7);
      }
      if (c.mode == 4) {
        // One counter row for each player and computer slot, each starting as ten zeros.
        ASSERT_EQ(s.statusCounters.size(), size_t(s.playerCount + s.comCount));
        EXPECT_EQ(s.statusCounters[0], std::vector<int32_t>(10, 0));
      }
      if (c.mode == 11) { EXPECT_EQ(s.initNextFrame, 1); }
    }
  });
}

TEST(PauseMenu, TheRevivalEntryWithoutItsBookStopsTheSecondMusicAndStaysPaused) {
  playtest::Play([](playtest::StagePlay& p) {
    CScreenStage& s = p.s;
    // A one-second mono 16-bit wave, 22050 samples at 22050 Hz, so the second music is really
    // playing before the entry is chosen.
    std::ofstream("track.wav", std::ios::binary)
        << testing_support::PcmWave(1, 16, 22050, testing_support::Samples16(std::vector<int16_t>(22050, 100)));
    s.bgm2 = new Sound("track.wav");
    s.bgm2->Play(true);
    ASSERT_TRUE(s.bgm2->IsPlaying());
    s.speakers[0] = new SpeakChara(nullptr, "x");
    Pause pause(s);
    pause.At(4, 1);
    // Makes index 4 exist and be zero, meaning the book is not on.
    s.specialItems.assign(8, 0);
    pause.Frame(0, 0, 0, 1);
    EXPECT_EQ(s.mode, 2);
    EXPECT_FALSE(s.bgm2->IsPlaying());
    EXPECT_EQ(s.speakers[0], nullptr);
    // With the book on it opens the revival screen.
    s.specialItems[4] = 2;
    pause.Frame(0, 0, 0, 1);
    EXPECT_EQ(s.mode, 12);
    EXPECT_EQ(s.initNextFrame, 1);
  });
}

TEST(PauseMenu, ReadingStopsAtTheFirstPlayerWhoPushedAnything) {
  playtest::Play([](playtest::StagePlay& p) {
    CScreenStage& s = p.s;
    Pause pause(s);
    // Player 1's punch is left pushed. Player 0's select is read first and stops the reading, so
    // the punch never confirms and the mode stays 2.
    s.inputs[1]->punchPushed = 1;
    pause.Frame(0, 0, 0, 0, 0, 1);
    EXPECT_EQ(s.mode, 2);
  });
}

TEST(PauseMenu, KickLeavesForTheTravelMapWithItsMusic) {
  playtest::Play([](playtest::StagePlay& p) {
    CScreenStage& s = p.s;
    Pause pause(s);
    // Filled lists and a nonzero count, so the test can see that leaving for the map empties and
    // resets them.
    for (auto& list : s.mapNodes) list.assign(3, 1.0);
    s.mapAnimCount = 9;
    pause.Frame(0, 0, 0, 0, 1);
    EXPECT_EQ(s.mode, 20);
    EXPECT_EQ(s.firstFrame, 1);
    EXPECT_EQ(s.mapAnimCount, 0);
    for (const auto& list : s.mapNodes) EXPECT_TRUE(list.empty());
    EXPECT_STREQ(s.pathBuffer, "Bgms/Map.wav");
  });
}

TEST(PauseMenu, TheHostedFightAsksTheHostAndYesLeavesForTheArena) {
  playtest::Play([](playtest::StagePlay& p) {
    CScreenStage& s = p.s;
    // The global is set here and put back to 0 at the end, so other tests start with it cleared.
    g_host = 1;
    Pause pause(s);
    pause.Frame(1, 0, 0, 1);
    EXPECT_EQ(s.modeStep, 1);
    EXPECT_EQ(s.currentPlayer, 1);
    EXPECT_EQ(s.firstFrame, 1);
    // The question is built in the next frame.
    pause.Frame(0, 0, 0);
    ASSERT_EQ(s.balloons2.size(), 1u);
    EXPECT_EQ(s.balloons2[0]->line1.substr(0, 8), std::string("\xD6\xF7\xB3\xD6\xC8\xCB\x81\x75"));
    // No, then the question again, then yes.
    pause.Frame(0, 1, 0);
    EXPECT_EQ(s.cursorX, 1);
    pause.Frame(0, 0, 0, 1);
    EXPECT_EQ(s.modeStep, 0);
    EXPECT_EQ(s.cursorX, 0);
    pause.Frame(0, 0, 0);
    EXPECT_TRUE(s.balloons2.empty());
    // Confirm asks again, the next frame builds the question, and a confirm with the cursor still
    // at 0 answers yes.
    pause.Frame(0, 0, 0, 1);
    pause.Frame(0, 0, 0);
    pause.Frame(0, 0, 0, 1);
    EXPECT_EQ(s.mode, 53);
    EXPECT_EQ(s.modeStep, 20);
    EXPECT_EQ(s.viewSlide, 0);
    EXPECT_STREQ(s.pathBuffer, "Bgms/Opening.wav");
    // The question's balloons are deleted here, since leaving for the arena does not empty
    // balloons2.
    for (SpeakChara* b : s.balloons2) delete b;
    s.balloons2.clear();
    g_host = 0;
  });
}

}  // namespace
