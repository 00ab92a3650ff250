// The scenes' shared frame: merged controls, the page slide, the voiced pages before the scene and
// the balloon upkeep.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "chara/chara.h"
#include "game/screen_stage.h"
#include "scene/scene_controls.h"
#include "shell/inputconvert.h"
#include "shell/sound.h"
#include "support/game_run.h"
#include "text/speak_chara.h"
#include "text/speech.h"

namespace scene_frame_test {

// The built game at the title, handed to the check.
void AtTitle(const std::function<void(CScreenStage&)>& check) {
  // Each test copies the built data into its own temporary directory, so the check starts from the
  // same files and changes nothing shared; RunFrames is given one frame before the check drives
  // the game object directly.
  testing_support::TempDir dir;
  testing_support::CopyBuiltData(dir.path());
  RunFrames(dir, 1, check);
}

// MergeSceneControls reads the records in order, up to the count, and passes over null entries.
// The first record with any pushed field supplies every field of the result, and later records are
// ignored even if they push other controls. Held fields never count as pushes.
TEST(SceneFrame, OnlyTheFirstRecordWithAPushCounts) {
  Inputconvert none, left, kick, startPunch, down;
  left.moveXPushed = -1;
  kick.kickPushed = 1;
  startPunch.startPushed = 1;
  startPunch.punchPushed = 2;
  down.moveYPushed = 1;
  down.moveXHeld = 1;  // held phases are not pushes
  // Each case carries its own name in `what`, so a failed expectation says which case broke.
  struct Case {
    const char* what;
    std::vector<Inputconvert*> records;
    size_t count;
    SceneControls expected;
  };
  // In the third case, startPunch has punchPushed 2 but the expected punch is 1, so a button push
  // is reported as 1 rather than its raw value. A move keeps its sign: moveXPushed -1 in the
  // second case stays moveX -1.
  const std::vector<Case> cases = {
      {"nothing pushed", {&none, &none}, 2, {}},
      {"left of player 1 hides kick of player 2", {&left, &kick}, 2, {.moveX = -1}},
      {"the first record with a push", {&none, &startPunch, &kick}, 3, {.punch = 1, .start = 1}},
      {"records past the count are not read", {&none, &kick}, 1, {}},
      {"an empty slot is passed over", {nullptr, &down}, 2, {.moveY = 1}},
  };
  // All six fields are compared, so a stray value in a field that a case leaves at zero also
  // fails.
  for (const Case& c : cases) {
    const SceneControls got = CScreenStage::MergeSceneControls(c.records, c.count);
    EXPECT_EQ(got.moveX, c.expected.moveX) << c.what;
    EXPECT_EQ(got.moveY, c.expected.moveY) << c.what;
    EXPECT_EQ(got.punch, c.expected.punch) << c.what;
    EXPECT_EQ(got.kick, c.expected.kick) << c.what;
    EXPECT_EQ(got.select, c.expected.select) << c.what;
    EXPECT_EQ(got.start, c.expected.start) << c.what;
  }
}

// With page 1, BeginSceneFrame moves menuSlide from 0 to -640 in exactly 40 calls, an average of
// 16 a frame; with page 0 it returns to 0 in 10 calls, 64 a frame on average. The bound of 100
// ends a loop whose slide never arrives, and the count check then fails.
TEST(SceneFrame, PagesSlideOutInFortyFramesAndBackInTen) {
  AtTitle([](CScreenStage& s) {
    s.menuSlide = 0;
    s.menuPage = 1;
    int frames = 0;
    while (s.menuSlide != -640 && frames < 100) s.BeginSceneFrame(), ++frames;
    EXPECT_EQ(frames, 40);
    s.menuPage = 0;
    frames = 0;
    while (s.menuSlide != 0 && frames < 100) s.BeginSceneFrame(), ++frames;
    EXPECT_EQ(frames, 10);
  });
}

// With menuPage 5, BeginSceneFrame leaves currentChara as it was instead of clearing it.
TEST(SceneFrame, TheCurrentCharaIsKeptWhenNoneHasTheSide) {
  AtTitle([](CScreenStage& s) {
    Chara* earlier = reinterpret_cast<Chara*>(&s);  // any value: only compared
    s.currentChara = earlier;
    s.menuPage = 5;
    s.BeginSceneFrame();
    EXPECT_EQ(s.currentChara, earlier);
    // The cast pointer is cleared so it is not left in the game object after the check.
    s.currentChara = nullptr;
  });
}

// With modeStep 1 and every wait at zero, one UpdateSceneBalloons call retires both balloons,
// clears speakers[0], resets modeFrame to 0 and raises loadingCount by one (7 to 8).
TEST(SceneFrame, BalloonsWhoseTimeRanOutGoInTheSameFrame) {
  AtTitle([](CScreenStage& s) {
    s.modeStep = 1;
    // Two waits, both zero: the time of both balloons has run out.
    s.speakWait.assign(2, 0);
    s.balloons = {new SpeakChara(nullptr, "a", "b"), new SpeakChara(nullptr, "c", "d")};
    s.speakers.assign(2, nullptr);
    s.speakers[0] = new SpeakChara(nullptr, "e");
    // These starting values are arbitrary, so that the reset to 0 and the step from 7 to 8 can be
    // seen.
    s.modeFrame = 31;
    s.loadingCount = 7;
    s.UpdateSceneBalloons();
    EXPECT_TRUE(s.balloons.empty()) << "both retired in one pass";
    EXPECT_EQ(s.speakers[0], nullptr);
    EXPECT_EQ(s.modeFrame, 0);
    EXPECT_EQ(s.loadingCount, 8);
    // With time left they stay; before the scene's steps the pages keep their own balloons.
    s.speakWait[0] = 3;
    s.balloons.push_back(new SpeakChara(nullptr, "a", "b"));
    s.UpdateSceneBalloons();
    EXPECT_EQ(s.balloons.size(), 1u);
    s.speakWait[0] = 0;
    // With modeStep 0 even a wait of zero keeps the balloon.
    s.modeStep = 0;
    s.UpdateSceneBalloons();
    EXPECT_EQ(s.balloons.size(), 1u);
  });
}

// A new story's opening in its voiced pages, run frame by frame without the dispatcher.
struct IntroRun {
  // The game object outlives this helper, since both live only inside the check.
  CScreenStage& s;
  // Mode -5 at step 0 with one player is the opening's voiced pages; only player 1's input is then
  // read.
  explicit IntroRun(CScreenStage& game) : s(game) {
    s.mode = -5;
    s.modeStep = 0;
    s.initNextFrame = 1;
    s.playerCount = 1;
  }
  // One call runs only OpeningScene, with player 1's punch held or released, so no other mode's
  // code runs in between.
  void Frame(bool held) {
    s.inputs[0]->punchHeld = held ? 1 : 0;
    s.OpeningScene();
  }
};

// For the first 23 frames, up to loading count 22, holding punch sets neither introLeave nor
// introExitCount. On the 24th frame, at count 23, the hold sets introLeave and removes the
// balloons. After 23 sinking frames step 1 begins with loading count 0 and the stage and the music
// loaded, the music's path containing "Opening".
TEST(SceneIntro, AHeldControlLeavesOnlyOnceTheStripHasRisen) {
  AtTitle([](CScreenStage& s) {
    IntroRun run(s);
    // While the strip rises (loading count up to 22) holding does nothing.
    for (int f = 0; f <= 22; ++f) {
      run.Frame(true);
      EXPECT_EQ(s.introLeave, 0) << f;
      EXPECT_EQ(s.introExitCount, 0) << f;
    }
    EXPECT_EQ(s.loadingCount, 23);
    run.Frame(true);
    EXPECT_EQ(s.introLeave, 1);
    EXPECT_TRUE(s.balloons.empty());
    // The strip sinks for 23 frames, then the scene's stage starts.
    int sinking = 1;
    while (s.modeStep == 0 && sinking < 40) run.Frame(false), ++sinking;
    EXPECT_EQ(sinking, 23);
    EXPECT_EQ(s.modeStep, 1);
    EXPECT_EQ(s.loadingCount, 0) << "step 1 sees loading count 0 in its first frame";
    ASSERT_NE(s.stage, nullptr);
    ASSERT_NE(s.bgm, nullptr);
    EXPECT_NE(s.bgm->path.find("Opening"), std::string::npos);
  });
}

// Page e shows Text(e + 2) of the first speech, its two balloon lines joined by a dash: page 0
// gives Text(2) and page 1 gives Text(3). The back surface is filled with RGB(5, 5, 5), and some
// pixel in the region of the strip differs from it.
TEST(SceneIntro, APageShowsItsBalloonThenTheNextPageFollows) {
  AtTitle([](CScreenStage& s) {
    IntroRun run(s);
    for (int f = 0; f <= 23; ++f) run.Frame(false);
    ASSERT_EQ(s.balloons.size(), 1u);
    EXPECT_EQ(s.balloons[0]->line1 + "-" + s.balloons[0]->line2, s.speeches[0]->Text(2));
    EXPECT_EQ(s.backDC->bitmap->PixelColor(300, 200), gdi::RGB(5, 5, 5));
    // The strip only has to draw something, so any pixel in the region that differs from the fill
    // passes.
    int strip = 0;
    for (int y = 392; y < 466; ++y)
      for (int x = 472; x < 550; ++x) strip += s.backDC->bitmap->PixelColor(x, y) != gdi::RGB(5, 5, 5);
    EXPECT_GT(strip, 0);
    // A large loading count ends the current page: two frames later eventIndex is 1, the count is
    // back at 23 and nothing has been spoken yet.
    s.loadingCount = 300;
    run.Frame(false);
    run.Frame(false);
    EXPECT_EQ(s.eventIndex, 1);
    EXPECT_EQ(s.loadingCount, 23);
    EXPECT_EQ(s.introSpoken, 0) << "the next page speaks from loading count 23";
    run.Frame(false);
    ASSERT_EQ(s.balloons.size(), 1u);
    EXPECT_EQ(s.balloons[0]->line1 + "-" + s.balloons[0]->line2, s.speeches[0]->Text(3));
  });
}

// With only two texts, the first page asks for Text(2), which does not exist; the balloon still
// appears, with both lines empty.
TEST(SceneIntro, AMissingPageShowsAnEmptyBalloon) {
  AtTitle([](CScreenStage& s) {
    s.speeches[0]->texts.resize(2);
    IntroRun run(s);
    for (int f = 0; f <= 23; ++f) run.Frame(false);
    ASSERT_EQ(s.balloons.size(), 1u);
    EXPECT_EQ(s.balloons[0]->line1, "");
    EXPECT_EQ(s.balloons[0]->line2, "");
  });
}

}  // namespace scene_frame_test
