// The ending's script: the beats of the talk, the question and its answers, the walk and the fork to
// the last scene, the poses, the music of the roll steps, the fade of the roll steps and the figures.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "chara/back.h"
#include "chara/chara.h"
#include "chara/status.h"
#include "game/game_globals.h"
#include "game/screen_stage.h"
#include "platform/raster.h"
#include "scene/ending.h"
#include "scene/ending_fixture.h"
#include "scene/ending_state.h"
#include "scene/opening.h"
#include "shell/inputconvert.h"
#include "shell/sound.h"
#include "support/game_run.h"
#include "text/speak_chara.h"

namespace ending_steps_test {

using ending_fixture::EndingAt;

// Player 1's pushes for one frame. moveX is signed: the cases use -1 for left and 1 for right.
struct Push {
  int punch = 0, kick = 0, moveX = 0;
};

// One ending frame as the dispatcher runs it: the line time counts down first; pushes of player 1.
void Frame(CScreenStage& s, Push push = {}) {
  // Line waits count down before EndingScene runs. A line whose wait reaches 0 here can therefore
  // end within this same frame.
  for (int32_t& wait : s.speakWait)
    if (wait > 0) --wait;
  // Every input is cleared first so no push leaks in from another player or an earlier frame. The
  // pushes are cleared again afterwards so that direct EndingScene calls see none.
  for (Inputconvert* in : s.inputs) in->punchPushed = in->kickPushed = in->moveXPushed = 0;
  s.inputs[0]->punchPushed = push.punch;
  s.inputs[0]->kickPushed = push.kick;
  s.inputs[0]->moveXPushed = push.moveX;
  s.EndingScene();
  s.inputs[0]->punchPushed = s.inputs[0]->kickPushed = s.inputs[0]->moveXPushed = 0;
}

// Runs up to `most` frames and checks `done` after each. It returns how many frames were run,
// including the one that made `done` true (1 if the first frame did), or -1 if none did.
int FramesUntil(CScreenStage& s, const std::function<bool()>& done, int most) {
  for (int n = 1; n <= most; ++n) {
    Frame(s);
    if (done()) return n;
  }
  return -1;
}

TEST(EndingTalk, StepOnesSixLinesLastTheirTimeAndTheQuestionFollows) {
  EndingAt(1, [](CScreenStage& s) {
    // The line timings below are measured at speak speed 2.
    ASSERT_EQ(s.speakSpeed, 2);
    Frame(s);
    ASSERT_EQ(s.balloons.size(), 1u);
    EXPECT_EQ(s.eventIndex, 1);
    EXPECT_EQ(s.figureStates[4], 1);
    EXPECT_EQ(s.charas2[0]->status->movestate, 11);
    EXPECT_EQ(s.balloons[0]->line1.rfind(s.party[4]->status->name, 0), 0u) << "cast figure 4 speaks";
    // Even with punch and kick pushed, eventIndex stays at 1.
    Frame(s, {.punch = 1, .kick = 1});  // no line can be skipped
    EXPECT_EQ(s.eventIndex, 1);
    // The first Frame already showed line one, so 1121 more frames make 1122 from the first line
    // to step 2.
    EXPECT_EQ(FramesUntil(s, [&] { return s.modeStep == 2; }, 2000), 1121) << "1122 frames from the first line";
    EXPECT_EQ(s.figureStates[4], 0);
    EXPECT_EQ(s.charas2[0]->status->movestate, 9) << "the townsperson spoke the sixth line";
    Frame(s);
    ASSERT_EQ(s.balloons2.size(), 1u);
    EXPECT_TRUE(s.balloons.empty());
    const std::string& answers = s.balloons2[0]->line2;
    // The answer line is 44 bytes long and its last four bytes are blanks.
    EXPECT_EQ(answers.size(), 44u);
    EXPECT_EQ(answers.substr(14, 2), "\xca\xc7") << "是 at x 208, after the cursor's place 192";
    EXPECT_EQ(answers.substr(38, 2), "\xb7\xf1") << "否 at x 400, after the cursor's place 384";
    EXPECT_EQ(answers.substr(40), std::string(4, ' '));
  });
}

TEST(EndingTalk, TheAnswerTakesTheCursorAsMovedAndKickAlwaysSaysNo) {
  struct Case {
    const char* what;
    int32_t cursor;
    Push push;
    int32_t step;
    int32_t cursorAfter;
  };
  // cursor 0 is yes and 1 is no. A move is applied before the punch in the same frame. A kick with
  // the punch goes to step 5 even on yes. At the edges the cursor stays put and the question stays
  // in step 2.
  const Case cases[] = {
      {"punch on yes", 0, {.punch = 1}, 3, 0},
      {"punch on no", 1, {.punch = 1}, 5, 1},
      {"a push right then punch", 0, {.punch = 1, .moveX = 1}, 5, 1},
      {"a push left then punch", 1, {.punch = 1, .moveX = -1}, 3, 0},
      {"kick and punch on yes", 0, {.punch = 1, .kick = 1}, 5, 0},
      {"left at 0 stays", 0, {.moveX = -1}, 2, 0},
      {"right at 1 stays", 1, {.moveX = 1}, 2, 1},
  };
  for (const Case& c : cases)
    EndingAt(2, [&](CScreenStage& s) {
      s.cursorX = c.cursor;
      Frame(s, c.push);  // the question is asked and answered in one frame
      EXPECT_EQ(s.modeStep, c.step) << c.what;
      EXPECT_EQ(s.cursorX, c.cursorAfter) << c.what;
      // balloons2 is emptied exactly when the frame leaves step 2.
      EXPECT_EQ(s.balloons2.empty(), c.step != 2) << c.what;
    });
}

TEST(EndingTalk, TheYesPathFadesIntoTheRollsWithTheEndingMusicOnce) {
  EndingAt(3, [](CScreenStage& s) {
    ASSERT_GE(FramesUntil(s, [&] { return s.modeStep == 4; }, 800), 0);
    // On the frame that first shows step 4, the fade counter already reads 292.
    EXPECT_EQ(scene::EndingOf(s).fadeCount, 292) << "293 from the frame in which step 3 ended";
    ASSERT_NE(s.bgm, nullptr);
    EXPECT_NE(s.bgm->path.find("Opening"), std::string::npos);
    // The Ending piece appears 292 frames after step 4 began, replacing the Opening piece.
    EXPECT_EQ(FramesUntil(s, [&] { return s.bgm && s.bgm->path.find("Ending") != std::string::npos; }, 400), 292);
    // A piece made again would not carry this marker, so the marker surviving shows the music was
    // made once.
    s.bgm->loopStart = 12345;  // marks the piece made in the 293rd frame
    for (int k = 0; k < 108; ++k) Frame(s);
    ASSERT_NE(s.bgm, nullptr);
    EXPECT_EQ(s.bgm->loopStart, 12345) << "the Ending music is made once";
    // 108 frames after the music frame the roll clock reads 109, so the clock stood at 1 in the
    // music frame.
    EXPECT_EQ(s.endingCounter, 400 - 291) << "the roll clock runs from the 293rd frame";
  });
}

TEST(EndingTalk, TheNoPathWalksToTheLastPlaceInSilence) {
  EndingAt(5, [](CScreenStage& s) {
    Frame(s);
    EXPECT_EQ(s.figureStates[0], 1) << "cast figure 0 opens the no path";
    ASSERT_GE(FramesUntil(s, [&] { return s.modeStep == 6; }, 1200), 0);
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(s.figureStates[i], 2) << i;
    // Every figure is mirrored for the walk.
    for (uint8_t m : scene::EndingOf(s).figureMirrored) EXPECT_EQ(m, 1);
    Frame(s);
    EXPECT_EQ(s.figureStates[0], 2) << "they keep walking while the last line is said";
    EXPECT_EQ(s.figureStates[4], 1);
    ASSERT_GE(FramesUntil(s, [&] { return s.modeStep == 7; }, 400), 0);
    // No piece plays in step 7, so the walk is silent.
    EXPECT_EQ(s.bgm, nullptr);
    EXPECT_EQ(s.endingCounter, 0) << "-1 raised by the drawing of that frame";
    EXPECT_EQ(s.figureOffsets[0], 0) << "nothing is drawn in that frame";
  });
}

TEST(EndingLastScene, WithoutNormalClearTheWalkEndsInTheRolls) {
  EndingAt(5, [](CScreenStage& s) {
    s.normalClear = 0;
    ASSERT_GE(FramesUntil(s, [&] { return s.modeStep == 7; }, 2000), 0);
    // Without normalClear, step 7 lasts 305 frames and then hands over to step 8.
    EXPECT_EQ(FramesUntil(s, [&] { return s.modeStep != 7; }, 400), 305);
    EXPECT_EQ(s.modeStep, 8);
    EXPECT_EQ(scene::EndingOf(s).fadeCount, 292);
    // Figure 0 is turned back while figure 1 stays mirrored.
    EXPECT_EQ(scene::EndingOf(s).figureMirrored[0], 0);
    EXPECT_EQ(scene::EndingOf(s).figureMirrored[1], 1);
    EXPECT_TRUE(s.balloons.empty());
    // The Ending piece starts 292 frames into step 8, the same delay as on the yes path.
    EXPECT_EQ(FramesUntil(s, [&] { return s.bgm != nullptr; }, 400), 292);
    EXPECT_NE(s.bgm->path.find("Ending"), std::string::npos);
  });
}

TEST(EndingLastScene, WithNormalClearTheTownspersonSpeaksWalksAndTheFiguresPose) {
  EndingAt(7, [](CScreenStage& s) {
    s.normalClear = 1;
    // With normalClear set, the frame run at counter 304 takes step 7 to step 9, whereas without
    // it the step goes to 8.
    s.endingCounter = 304;
    Frame(s);
    ASSERT_EQ(s.modeStep, 9);
    EXPECT_EQ(scene::EndingOf(s).fadeCount, 0);
    Chara& t = *s.charas2[0];
    // On entering step 9, the townsperson is placed at y 306.
    EXPECT_EQ(t.status->y, 306.0);
    ASSERT_GE(FramesUntil(s, [&] { return s.modeStep == 10; }, 400), 0);
    ASSERT_GE(FramesUntil(s, [&] { return s.modeStep == 11; }, 400), 0);
    ASSERT_NE(s.bgm, nullptr);
    EXPECT_NE(s.bgm->path.find("Lose"), std::string::npos);
    // Step 11 begins with the Lose piece and the counter restarted at 1.
    EXPECT_EQ(s.endingCounter, 1);
    struct Seen {
      int32_t ec, movestate, figure0;
    };
    std::vector<Seen> seen;
    // The counter is read before Frame, so each record describes the frame run at that counter
    // value. The loop stops when step 11 ends or after 300 frames.
    for (int k = 0; k < 300 && s.modeStep == 11; ++k) {
      const int32_t ec = s.endingCounter;
      Frame(s);
      if (ec == 160 || ec == 162 || ec == 166 || ec == 289)
        seen.push_back({ec, t.status->movestate, s.figureStates[0]});
    }
    // All four counters were met, so step 11 lasted past counter 289.
    ASSERT_EQ(seen.size(), 4u);
    // At 160 the townsperson's movestate is -1. At 162 it is 12 and figure 0 is in state 3. At 166
    // it is 13 and figure 0 is back to 0.
    EXPECT_EQ(seen[0].movestate, -1);
    EXPECT_EQ(seen[1].movestate, 12);
    EXPECT_EQ(seen[1].figure0, 3);
    EXPECT_EQ(seen[2].movestate, 13);
    EXPECT_EQ(seen[2].figure0, 0);
    EXPECT_EQ(s.figureStates[1], 4);
    EXPECT_EQ(s.figureStates[2], 5);
    EXPECT_EQ(s.figureStates[3], 6);
    EXPECT_EQ(s.modeStep, 12);
    EXPECT_EQ(s.bgm, nullptr) << "the jingle stops when the last roll step begins";
  });
}

TEST(EndingLastScene, PunchAndKickTogetherPoseAtTheHardestDifficultyOnly) {
  struct Case {
    const char* what;
    uint8_t lowest;
    bool twoPlayers;
    int32_t state;
  };
  // Only difficulty 6 with one player poses (state 7). Difficulty 5, or a punch and a kick split
  // between two players, leaves state 0.
  const Case cases[] = {{"one player at 6", 6, false, 7}, {"at 5", 5, false, 0}, {"split over two players", 6, true, 0}};
  for (const Case& c : cases)
    EndingAt(12, [&](CScreenStage& s) {
      g_lowestDifficulty = c.lowest;
      s.playerCount = c.twoPlayers ? 2 : 1;
      scene::EndingOf(s).fadeCount = 200;
      for (Inputconvert* in : s.inputs) in->punchPushed = in->kickPushed = 0;
      s.inputs[0]->punchPushed = 1;
      (c.twoPlayers ? s.inputs[1] : s.inputs[0])->kickPushed = 1;
      s.EndingScene();
      s.inputs[0]->punchPushed = s.inputs[0]->kickPushed = s.inputs[1]->kickPushed = 0;
      EXPECT_EQ(s.figureStates[0], c.state) << c.what;
      // Only the posing case goes on to time the pose and check how it ends.
      if (c.state != 7) return;
      EXPECT_EQ(s.charas2[0]->status->movestate, 14);
      int frames = 1;
      while (s.figureStates[0] == 7 && frames < 300) {
        Frame(s);
        ++frames;
      }
      // The count starts at 1 for the push frame. 129 means the 128th Frame after the push left
      // state 7.
      EXPECT_EQ(frames, 129) << "128 frames of the pose";
      // After the pose, the townsperson's movestate is back to 13.
      EXPECT_EQ(s.charas2[0]->status->movestate, 13);
    });
}

TEST(EndingFade, TheRollStepsFadeByTheirCounters) {
  struct Case {
    int32_t frame;  // of the roll step, from 1
    int32_t ec;
    int32_t alpha;
  };
  const Case cases[] = {{1, 0, -1},     {165, 0, -1},   {166, 0, 255},  {229, 0, 192},  {230, 0, 191},
                        {293, 0, 191},  {293, 8063, 191}, {293, 8064, 191}, {293, 8126, 253}, {293, 8127, -1}};
  // The first argument counts down: frame 1 gives 293 and frame 166 gives 128. Alpha falls one a
  // frame from 255 at frame 166 to 191 at frame 230, then holds. Past end counter 8064 it rises
  // one a count (8126 gives 191 + 62 = 253), and from 8127 it is -1, a plain copy again.
  for (const Case& c : cases) EXPECT_EQ(scene::EndingFadeAlpha(294 - c.frame, c.ec), c.alpha) << c.frame << " " << c.ec;
}

gdi::COLORREF Pixel(const CScreenStage& s) { return s.backDC->bitmap->PixelColor(320, 20); }

TEST(EndingFade, TheSceneIsCopiedOrBlendedOverTheDarkFill) {
  EndingAt(4, [](CScreenStage& s) {
    const gdi::HBRUSH white = gdi::CreateSolidBrush(gdi::RGB(255, 255, 255));
    const gdi::HBRUSH black = gdi::CreateSolidBrush(gdi::RGB(0, 0, 0));
    // The back buffer holds a black brush, so every compose starts from a black fill.
    const gdi::HGDIOBJ oldBack = gdi::SelectObject(s.backDC, black);
    const gdi::HGDIOBJ old = gdi::SelectObject(s.creditsDC, white);
    gdi::SelectObject(s.creditsDC, gdi::GetStockObject(gdi::NULL_PEN));
    // Fills the credits DC white, sets the step and both counters, fills the back buffer black,
    // composes and samples one pixel. White means a plain copy, black means nothing was composed,
    // and a colour in between means a blend.
    auto compose = [&](int32_t step, int32_t fc, int32_t ec) {
      gdi::Rectangle(s.creditsDC, 0, 0, 641, 481);
      gdi::SelectObject(s.backDC, gdi::GetStockObject(gdi::NULL_PEN));
      s.modeStep = step;
      scene::EndingOf(s).fadeCount = fc;
      s.endingCounter = ec;
      gdi::SelectObject(s.backDC, black);
      gdi::Rectangle(s.backDC, 0, 0, 641, 481);
      scene::ComposeEndingFrame(s);
      return Pixel(s);
    };
    EXPECT_EQ(compose(4, 200, 0), gdi::RGB(255, 255, 255)) << "plain before the fade";
    // A fade count of 50 is frame 244 of the step, where alpha holds at 191. White over black then
    // gives red near 191, inside 150 to 200.
    const gdi::COLORREF dimmed = compose(4, 50, 0);
    EXPECT_LT(gdi::GetRValue(dimmed), 200);
    EXPECT_GT(gdi::GetRValue(dimmed), 150);
    EXPECT_EQ(compose(5, 50, 0), gdi::RGB(255, 255, 255)) << "other steps are plain copies";
    EXPECT_EQ(compose(8, 0, 8127), gdi::RGB(255, 255, 255)) << "plain again once brightened";
    EXPECT_EQ(compose(8, 0, -1), gdi::RGB(0, 0, 0)) << "nothing composed while the clock is negative";
    // The blend is swapped for one that always fails and restored right after, so later tests use
    // the real blend.
    const scene::AlphaBlendCall kept = scene::g_logoBlend;
    scene::g_logoBlend = [](gdi::HDC, int32_t, int32_t, int32_t, int32_t, gdi::HDC, int32_t, int32_t, int32_t, int32_t,
                            gdi::BLENDFUNCTION) { return false; };
    EXPECT_EQ(compose(4, 50, 0), gdi::RGB(255, 255, 255)) << "a failed blend is copied plainly";
    scene::g_logoBlend = kept;
    // The original brushes are selected back before the test brushes are deleted.
    gdi::SelectObject(s.creditsDC, old);
    gdi::SelectObject(s.backDC, oldBack);
    gdi::DeleteObject(white);
    gdi::DeleteObject(black);
  });
}

TEST(EndingDrawing, TheStageIsCentredAtFourFortyEightAndTheCursorFollowsTheAnswer) {
  EndingAt(2, [](CScreenStage& s) {
    s.speechShown = 0;
    scene::DrawEndingScene(s);
    // The background is centred on x 448: its left edge is 448 minus half its width.
    EXPECT_EQ(s.background->status->screenX, 448 - s.pictureInfo[1].bmWidth / 2);
    s.speechShown = 1;
    s.cursorX = 1;
    scene::DrawEndingScene(s);  // no crash with the cursor; figure timers of talking figures restart
    s.figureStates[0] = 1;
    s.sceneTimers[0] = 0;
    scene::DrawEndingScene(s);
    // A figure in state 1 restarts its timer at 14, and one in state 2 restarts at 32.
    EXPECT_EQ(s.sceneTimers[0], 14);
    s.figureStates[0] = 2;
    s.sceneTimers[0] = 0;
    scene::DrawEndingScene(s);
    EXPECT_EQ(s.sceneTimers[0], 32);
    s.figureStates[0] = 9;  // an unknown state draws nothing
    s.sceneTimers[0] = 0;
    scene::DrawEndingScene(s);
    EXPECT_EQ(s.sceneTimers[0], 0);
  });
}

}  // namespace ending_steps_test
