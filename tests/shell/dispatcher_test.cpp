// The frame dispatcher in headless runs: the pause toggle, the return to the title, the developer
// switches, the view slide, the countdowns and modes without a screen.
#include <gtest/gtest.h>

#include "support/idle_chara.h"

#include <map>

#include "chara/chara.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "game/game_globals.h"
#include "shell/effect_sound.h"
#include "shell/inputconvert.h"
#include "shell/sound.h"
#include "shell/startup_objects.h"
#include "support/game_run.h"
#include "support/wave_bytes.h"

namespace dispatcher_test {

using namespace testing_support;

// A chara that does nothing, to fill the game object's lists.
using IdleChara = testing_support::IdleChara<>;

// Runs frames with actions before given frames (frame numbers count from 0; an action for frame f runs
// after frame f - 1 has ended).
void RunWithActions(const TempDir& dir, int frames, const std::string& script,
                    std::map<int, std::function<void(CScreenStage&)>> actions) {
  InProcessRun run;
  run.frames = frames;
  run.script = script;
  // The map is looked up by the number passed to afterFrame; lambdas capture by reference because
  // the map lives until RunInProcess returns.
  run.afterFrame = [&](uint64_t n) {
    auto action = actions.find(int(n));
    if (action != actions.end()) action->second(*g_pScreen);
  };
  // The run must end with exit code 0, or the test fails besides any failed expectation inside an
  // action.
  EXPECT_EQ(RunInProcess(dir.path(), run), 0);
}

// 1P's Start opens the pause: mode 2 at step 0, the cursor row back to 0, the music stopped, and
// the pause menu's first frame already run. 2P's Start does nothing while 2P is not playing, and a
// second 1P Start returns to mode 0 with the music playing again.
TEST(Dispatcher, StartOpensAndClosesThePauseWithTheMusic) {
  TempDir dir;
  std::filesystem::create_directories(dir / "Datas");
  // 20000 bytes of 16-bit mono at 1000 frames a second are 10000 frames, ten seconds, far more
  // than the run, so the music cannot end by itself.
  dir.Write("Bgms/Stage.wav", PcmWave(1, 16, 1000, std::string(20000, '\x01')));
  // 1P's Start is Space; 2P's is D (code 32).
  const std::string script = "3 press Space\n6 press 32\n8 press Space\n";
  RunWithActions(dir, 10, script,
                 {{3,
                   [](CScreenStage& s) {
                     // Nonzero step and row values let the test see the pause reset them to 0.
                     s.mode = 0;
                     s.modeStep = 5;
                     s.pauseRow = 3;
                     s.bgm = new Sound("Bgms/Stage.wav");
                     s.bgm->Play(true);
                   }},
                  {4,
                   [](CScreenStage& s) {
                     EXPECT_EQ(s.mode, 2);
                     EXPECT_EQ(s.modeStep, 0);
                     EXPECT_EQ(s.pauseRow, 0);
                     EXPECT_FALSE(s.bgm->IsPlaying());
                     EXPECT_EQ(s.viewSlide, -16);  // the pause menu's frame already ran
                   }},
                  {7, [](CScreenStage& s) { EXPECT_EQ(s.mode, 2); }},  // 2P is not playing
                  {9, [](CScreenStage& s) {
                     EXPECT_EQ(s.mode, 0);
                     EXPECT_TRUE(s.bgm->IsPlaying());
                     // The sound made at frame 3 is freed here and the field cleared, so the game
                     // object keeps no pointer to it.
                     delete s.bgm;
                     s.bgm = nullptr;
                   }}});
}

// With g_versus set, 2P's Start opens the pause even though 2P is not hosted.
TEST(Dispatcher, UnhostedVersusCountsEverySlotsStart) {
  TempDir dir;
  std::filesystem::create_directories(dir / "Datas");
  RunWithActions(dir, 5, "3 press 32\n",
                 {{3,
                   [](CScreenStage& s) {
                     s.mode = 0;
                     g_versus = 1;
                   }},
                  {4, [](CScreenStage& s) {
                     EXPECT_EQ(s.mode, 2);
                     // g_versus is global, so it is set back to 0 for the tests that follow.
                     g_versus = 0;
                   }}});
}

// F1 from any mode: everything of the running game goes, the title runs in the same frame.
TEST(Dispatcher, F1ReturnsToTheTitleFromAnyMode) {
  // Known modes, negative modes and the unknown 999 each get a fresh directory and run; F1 at
  // frame 2 must leave mode -1 by the next action.
  for (int mode : {0, 1, 2, 3, 20, 30, 50, 53, -6, -7, -8, 999}) {
    TempDir dir;
    std::filesystem::create_directories(dir / "Datas");
    // An empty third save file is enough for the title's save probe to put the cursor on row 1.
    dir.Write("Datas/Save3.txt", "");
    dir.Write("Bgms/Stage.wav", PcmWave(1, 16, 1000, std::string(20000, '\x01')));
    dir.Write("Sounds/x.wav", PcmWave(1, 16, 1000, std::string(200, '\x01')));
    // The voice is kept outside the lambdas, so the second action can check that it survived and
    // free it.
    EffectSound* keptVoice = nullptr;
    RunWithActions(
        dir, 4, "2 press F1\n",
        {{2,
          [&](CScreenStage& s) {
            // Every value set here differs from its reset value, so each reset, and each field
            // left alone, shows in the second action.
            s.mode = mode;
            s.cursorY = 5;
            s.modeStep = 7;
            s.playerCount = 3;
            s.speakSpeed = 4;
            s.stageNumber = 6;
            s.scrollX = 120.5;
            s.fightEndCount = 50;
            s.endingDelay = 9;
            s.eventInts1 = {1, 2};
            s.totalSwitchList = {0, 4};
            s.presetChoices = {9, 9, 9, 9};
            s.loadedEventData.progress3 = {7};
            s.loadedEventData.switchIndexes = {8};
            s.arenaState.expertCount = 2;
            s.arenaState.arenaEntrants = {1};
            g_difficulty = 6;
            g_weaponMaxNum = 2;
            g_versus = 1;
            s.bgm = new Sound("Bgms/Stage.wav");
            s.bgm->Play(true);
            s.bgm2 = new Sound("Bgms/Stage.wav");
            s.bgm2Active = 1;
            // A chara and a planner that stand in two lists each.
            auto* chara = new IdleChara;
            s.charas = {chara};
            s.party = {chara, new IdleChara};
            auto* planner = new COMAction;
            s.comActions = {planner};
            s.partyComActions = {planner};
            s.previewStatus = new Status;
            // A list of 40 voices with slots 3 and 37 filled: F1 keeps the list's size and slot 3
            // and empties slot 37.
            g_voiceLists[0].assign(40, nullptr);
            g_voiceLists[0][3] = keptVoice = new EffectSound("Sounds/x.wav");
            g_voiceLists[0][37] = new EffectSound("Sounds/x.wav");
            // A real stage bitmap and DC are made so the test can see F1 release them and null
            // stageDC.
            s.stageBitmap = gdi::CreateCompatibleBitmap(nullptr, 8, 8);
            s.stageDC = gdi::CreateCompatibleDC(nullptr);
            gdi::SelectObject(s.stageDC, s.stageBitmap);
            s.pictureInfo[1].bmWidth = 8;
          }},
         {3, [&](CScreenStage& s) {
            // F1 restores defaults such as one player, speakSpeed 2, presetChoices {0, 2, 4, 5},
            // g_difficulty 3, g_weaponMaxNum 6 and expertCount 4. It leaves modeStep,
            // totalSwitchList and progress3 as they were, and it frees the music, the lists, the
            // preview status and the stage surfaces.
            EXPECT_EQ(s.mode, -1) << mode;
            EXPECT_EQ(s.cursorY, 1) << "the save probe found slot 3";
            EXPECT_EQ(s.modeStep, 7) << "left alone";
            EXPECT_EQ(s.playerCount, 1);
            EXPECT_EQ(s.speakSpeed, 2);
            EXPECT_EQ(s.stageNumber, 0);
            EXPECT_EQ(s.scrollX, 0.0);
            EXPECT_EQ(s.fightEndCount, 0);
            EXPECT_EQ(s.endingDelay, 0);
            EXPECT_TRUE(s.eventInts1.empty());
            EXPECT_EQ(s.totalSwitchList, (std::vector<int32_t>{0, 4})) << "left alone";
            EXPECT_EQ(s.presetChoices, (std::vector<int32_t>{0, 2, 4, 5}));
            EXPECT_EQ(s.loadedEventData.progress3, std::vector<int32_t>{7});
            EXPECT_TRUE(s.loadedEventData.switchIndexes.empty());
            EXPECT_EQ(s.arenaState.expertCount, 4);
            EXPECT_TRUE(s.arenaState.arenaEntrants.empty());
            EXPECT_EQ(g_difficulty, 3);
            EXPECT_EQ(g_weaponMaxNum, 6);
            EXPECT_EQ(g_versus, 0);
            EXPECT_EQ(s.bgm, nullptr);
            EXPECT_EQ(s.bgm2, nullptr);
            EXPECT_EQ(s.bgm2Active, 0);
            EXPECT_TRUE(s.charas.empty() && s.party.empty() && s.comActions.empty() && s.partyComActions.empty());
            EXPECT_EQ(s.previewStatus, nullptr);
            EXPECT_EQ(g_voiceLists[0].size(), 40u);
            EXPECT_EQ(g_voiceLists[0][3], keptVoice);
            EXPECT_EQ(g_voiceLists[0][37], nullptr);
            EXPECT_EQ(s.stageDC, nullptr);
            EXPECT_EQ(s.pictureInfo[1].bmWidth, 0);
            EXPECT_EQ(s.logFont.lfHeight, 0);
            EXPECT_EQ(s.logFont.lfQuality, 2);
            EXPECT_EQ(s.backDC->font, s.font);
            // The frame shows the fill colour RGB(5, 5, 5) at (10, 10), the sign that the title
            // was drawn in the same frame as F1.
            EXPECT_EQ(FrameBitmap()->PixelColor(10, 10), gdi::RGB(5, 5, 5)) << "the title ran";
            // F1 keeps slot 3, so the test frees that voice and empties the global list itself,
            // leaving nothing for later tests.
            delete keptVoice;
            g_voiceLists[0].clear();
          }}});
  }
}

// F1 also empties the working data of the name entry, the story (travel map and hall) and the arena,
// which their screens would otherwise carry into the next game.
TEST(Dispatcher, F1ClearsTheNameEntryStoryAndArenaWork) {
  TempDir dir;
  std::filesystem::create_directories(dir / "Datas");
  RunWithActions(dir, 4, "2 press F1\n",
                 {{2,
                   [](CScreenStage& s) {
                     // Mode 53 with every working field of the name entry, the story and the arena
                     // filled; the next action expects all of them zeroed or empty.
                     s.mode = 53;
                     s.nameMember = 2;
                     s.nameTarget = 3;
                     s.nameSlideX = 384;
                     s.mapFlags = {true, false};
                     s.hallEntrants = {true, true};
                     s.betAmounts = {100, 200};
                     s.oddBets = {true};
                     s.betPlaced = {true};
                     s.handOfMember = {1, 11};
                     s.amountDigits = {5, 0, 1};
                     s.amountDigitCursor = 2;
                     s.hallWait = 30;
                     s.leadMember = 1;
                     s.expertComments = {3, 15};
                     s.ticketCodes = {{1, 12}, {}};
                     s.ticketWins = {true, false};
                   }},
                  {3, [](CScreenStage& s) {
                     EXPECT_EQ(s.mode, -1);
                     EXPECT_EQ(s.nameMember, 0);
                     EXPECT_EQ(s.nameTarget, 0);
                     EXPECT_EQ(s.nameSlideX, 0);
                     EXPECT_TRUE(s.mapFlags.empty());
                     EXPECT_TRUE(s.hallEntrants.empty() && s.betAmounts.empty() && s.oddBets.empty());
                     EXPECT_TRUE(s.betPlaced.empty() && s.handOfMember.empty() && s.amountDigits.empty());
                     EXPECT_EQ(s.amountDigitCursor, 0);
                     EXPECT_EQ(s.hallWait, 0);
                     EXPECT_EQ(s.leadMember, 0);
                     EXPECT_TRUE(s.expertComments.empty() && s.ticketCodes.empty() && s.ticketWins.empty());
                   }}});
}

// F1 in the first minute of a section, or while the party lies beaten: the next game begins with no
// learning time running and no defeat on its way.
TEST(Dispatcher, F1LeavesNoLearningTimeDefeatOrAnswerToTheNextGame) {
  // Learning time left, a beaten party with a defeat pending, and followUpYes 0: F1 zeroes the
  // first four and sets followUpYes back to 1.
  TempDir dir;
  std::filesystem::create_directories(dir / "Datas");
  RunWithActions(dir, 4, "2 press F1\n",
                 {{2,
                   [](CScreenStage& s) {
                     s.mode = 0;
                     g_learnWindow = 2000;
                     s.partyDefeated = 1;
                     s.defeatDelay = 150;
                     s.defeatSpeechDone = 1;
                     s.followUpYes = 0;
                   }},
                  {3, [](CScreenStage& s) {
                     EXPECT_EQ(s.mode, -1);
                     EXPECT_EQ(g_learnWindow, 0);
                     EXPECT_EQ(s.partyDefeated, 0);
                     EXPECT_EQ(s.defeatDelay, 0);
                     EXPECT_EQ(s.defeatSpeechDone, 0);
                     EXPECT_EQ(s.followUpYes, 1);
                   }}});
}

TEST(Dispatcher, DeveloperSwitchesAndTheFreeze) {
  TempDir dir;
  std::filesystem::create_directories(dir / "Datas");
  // F2 flips switch 1; NumLock and F11 together leave the freeze as it was; F11 alone freezes;
  // frozen, F1 only flips switch 0; ScrollLock then F12 flip switch 11 twice.
  const std::string script = "1 press F2\n2 press 69\n2 press 87\n3 press 87\n5 press F1\n7 press 70\n8 press 88\n";
  RunWithActions(dir, 10, script,
                 {{2, [](CScreenStage& s) { EXPECT_EQ(s.debugFlags[1], 1); }},
                  {3,
                   [](CScreenStage& s) {
                     // The frame with NumLock and F11 together left the freeze flag,
                     // debugFlags[10], at 0.
                     EXPECT_EQ(s.debugFlags[10], 0);
                     s.mode = 20;
                     s.speakWait = {5, 0};
                     s.fightEndCount = 10;
                   }},
                  {4,
                   [](CScreenStage& s) {
                     // Frozen, no mode ran: the view did not slide, and fightEndCount and
                     // speakWait kept their values.
                     EXPECT_EQ(s.debugFlags[10], 1);
                     EXPECT_EQ(s.viewSlide, 0) << "frozen: no mode runs";
                     EXPECT_EQ(s.fightEndCount, 10);
                     EXPECT_EQ(s.speakWait[0], 5);
                   }},
                  {6,
                   [](CScreenStage& s) {
                     // F1 while frozen flipped switch 0 and did not return to the title, since
                     // mode is still 20.
                     EXPECT_EQ(s.debugFlags[0], 1);
                     EXPECT_EQ(s.mode, 20);
                     // Clearing the flag directly ends the freeze for the next frame.
                     s.debugFlags[10] = 0;
                   }},
                  {7,
                   [](CScreenStage& s) {
                     // One frame unfrozen: the view slid by 16, and fightEndCount and the first
                     // wait each dropped by one.
                     EXPECT_EQ(s.viewSlide, -16);
                     EXPECT_EQ(s.fightEndCount, 9);
                     EXPECT_EQ(s.speakWait[0], 4);
                   }},
                  {8, [](CScreenStage& s) { EXPECT_EQ(s.debugFlags[11], 1); }},
                  {9, [](CScreenStage& s) { EXPECT_EQ(s.debugFlags[11], 0); }}});
}

// Mode 5 slides the view to -640 and holds it there while fightEndCount counts down from 2 and
// stops at 0. Mode 30 slides back 32 in two frames, 16 a frame. Mode 1 at entry step 0 picks an
// index among the three area-change players. An unknown mode still leaves the frame at the fill
// colour.
TEST(Dispatcher, ViewSlidesCountdownsAndModesWithoutAScreen) {
  TempDir dir;
  std::filesystem::create_directories(dir / "Datas");
  RunWithActions(dir, 60, "",
                 {{1,
                   [](CScreenStage& s) {
                     s.mode = 5;
                     s.fightEndCount = 2;
                   }},
                  {45,
                   [](CScreenStage& s) {
                     EXPECT_EQ(s.viewSlide, -640);  // it stays there
                     EXPECT_EQ(s.fightEndCount, 0);
                     s.mode = 30;
                   }},
                  {47,
                   [](CScreenStage& s) {
                     EXPECT_EQ(s.viewSlide, -608);
                     s.mode = 1;
                     s.stageEntryStep = 0;
                     s.areaChangePlayers = {4, 5, 6};
                     s.randomPick = -1;
                   }},
                  {48,
                   [](CScreenStage& s) {
                     // randomPick starts at -1, so a value from 0 to 2 shows a pick was made among
                     // the three players.
                     EXPECT_GE(s.randomPick, 0);
                     EXPECT_LE(s.randomPick, 2);
                     s.mode = 777;
                     // A white pixel on the back surface; the next frame's output must show the
                     // fill colour there instead.
                     s.backDC->bitmap->SetPixelValue(3, 3, 0xFFFFFF);
                   }},
                  {49, [](CScreenStage& s) { EXPECT_EQ(FrameBitmap()->PixelColor(3, 3), gdi::RGB(5, 5, 5)); }}});
}

}  // namespace dispatcher_test
