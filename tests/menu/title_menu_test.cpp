// The title menu run inside the test process: the cursor, which player acts, what each item leaves to
// the next mode, the music it starts, and what the new story and the load screen clear.
#include <gtest/gtest.h>

#include "support/idle_chara.h"

#include <functional>
#include <map>
#include <optional>

#include "catalogue/party.h"
#include "chara/chara.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "game/screen_stage.h"
#include "menu/title_fixture.h"
#include "menu/title_stage.h"
#include "platform/d3d9.h"
#include "platform/window.h"
#include "shell/effect_sound_table.h"
#include "shell/sound.h"
#include "shell/winmain.h"
#include "support/headless_run.h"
#include "support/temp_dir.h"

using testing_support::CurrentHeadless;
using testing_support::InProcessRun;
using testing_support::RunInProcess;
using testing_support::TempDir;

namespace title_menu_test {

using namespace title_fixture;

FramePixel BackBuffer(const CScreenStage& s) {
  return [&s](int32_t x, int32_t y) { return s.backBitmap->PixelValue(x, y) & 0xFFFFFF; };
}

// Stops and frees the music before a check goes on (the game object frees what is left when it goes).
void DropMusic(CScreenStage& s) {
  delete s.bgm;
  s.bgm = nullptr;
}

bool SelectSounds() {
  EffectSound* select = g_effectSounds[23];
  if (!select) return false;
  for (int voice = 0; voice < EffectSound::kVoiceCount; ++voice)
    if (select->IsVoicePlaying(voice)) return true;
  return false;
}

// Pushes of 1P's controls on the default keys.
std::string Presses(const std::vector<std::pair<int, const char*>>& presses) {
  std::string script;
  for (const auto& [frame, key] : presses) script += std::to_string(frame) + " press " + key + "\n";
  return script;
}

class TitleMenu : public ::testing::Test {
 protected:
  void SetUp() override { MakeTitleData(dir_.path()); }
  TempDir dir_;
};

// One push at a time: the cursor never wraps, and every push plays the cursor sound, also where the
// cursor cannot move.
TEST_F(TitleMenu, CursorStopsAtBothEndsAndEveryPushSounds) {
  const char* keys[] = {"Up", "Down", "Down", "Down", "Down", "Down", "Down"};
  const int rows[] = {0, 1, 2, 3, 4, 4, 4};
  std::vector<std::pair<int, const char*>> presses;
  std::map<int, std::function<void(CScreenStage&)>> checks;
  for (int k = 0; k < 7; ++k) {
    const int frame = 2 + 6 * k;
    presses.push_back({frame, keys[k]});
    checks[frame] = [](CScreenStage&) { EXPECT_FALSE(SelectSounds()); };
    checks[frame + 1] = [row = rows[k]](CScreenStage& s) {
      EXPECT_EQ(s.cursorY, row);
      EXPECT_EQ(s.mode, -1);
      EXPECT_TRUE(SelectSounds()) << "row " << row;
    };
  }
  RunTitle(dir_, 2 + 6 * 7, Presses(presses), checks);
}

// Only the first player slot that pushes anything counts, whichever slot it is.
TEST_F(TitleMenu, FirstActingPlayerAloneDrivesTheFrame) {
  struct Case {
    const char* name;
    std::string script;  // at frame 2
    int mode, cursorY;
  };
  // 1P: Down, Right Shift kicks, Space is Start. 2P: D is Start, F punches. 4P: keypad 2 is Down.
  const Case cases[] = {
      {"1P kicks while 2P starts", "2 press 54\n2 press 32\n", -1, 0},
      {"1P moves while 2P starts", "2 press Down\n2 press 32\n", -1, 1},
      {"2P starts alone", "2 press 32\n", -5, 0},
      {"2P punches alone", "2 press 33\n", -5, 0},
      {"4P moves while 2P kicks", "2 press 80\n2 press 46\n", -1, 0},
  };
  for (const Case& c : cases) {
    TempDir dir;
    MakeTitleData(dir.path());
    RunTitle(dir, 4, c.script, {{3, [&](CScreenStage& s) {
                                   EXPECT_EQ(s.mode, c.mode) << c.name;
                                   EXPECT_EQ(s.cursorY, c.cursorY) << c.name;
                                 }}});
  }
}

// Every item with what its exit writes and leaves alone, the music it starts, and the title still
// drawn in the frame that chose (the cursor hidden, as the blink counter starts again at 1).
TEST_F(TitleMenu, EachItemEntersItsModeWithWhatItExpects) {
  struct Case {
    int downs;
    const char* confirm;
    int mode;
    const char* music;  // null: none
    int cursorY;
    bool playerFlagsCleared, modeStepCleared, initNextFrameSet, firstFrameSet;
    bool candidatesEmptied, takenEmptied, specialItemsEmptied, stagingEmptied, keysCopied;
  };
  const Case cases[] = {
      {0, "Space", -5, nullptr, 0, true, true, true, false, true, false, true, false, false},
      {1, "Return", -4, "Bgms/Menu.wav", 1, true, true, true, true, true, true, true, true, false},
      {2, "Space", -7, "Bgms/Opening.wav", 0, false, true, true, true, false, false, false, false, false},
      {3, "Return", -9, "Bgms/Menu.wav", 0, true, true, true, false, true, false, false, false, false},
      {4, "Space", -3, "Bgms/Menu.wav", 0, false, false, false, false, false, false, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("item " + std::to_string(c.downs));
    TempDir dir;
    MakeTitleData(dir.path());
    dir.Write("Bgms/Menu.txt", "100\r\n");
    dir.Write("Bgms/Opening.txt", "1000\r\n");
    std::vector<std::pair<int, const char*>> presses;
    for (int k = 0; k < c.downs; ++k) presses.push_back({3 + 2 * k, "Down"});
    const int confirmFrame = 3 + 2 * c.downs;
    presses.push_back({confirmFrame, c.confirm});
    RunTitle(dir, confirmFrame + 2, Presses(presses),
             {{2,
               [&](CScreenStage& s) {
                 s.cursorX = 7;
                 s.modeStep = 9;
                 s.initNextFrame = 0;
                 s.playerFlags = {1, 1, 1, 1};
                 s.keyCapturing = 1;
                 s.setupCandidates = {0, 1};
                 s.takenMembers = {1};
                 s.specialItems = {2, 1};
                 s.keyRows[7][0] = 99;
                 s.joystickPlayersEdit = {5};
                 s.keyRowsEdit = {{1, 2}};
                 s.saveSlotSummary.saveSlotExists = {true};
                 s.saveSlotSummary.saveSlotNames = {{"a"}};
                 s.loadedCharaData.names = {"b"};
                 s.loadedPlayerData.bag = {{3}};
                 s.loadedEfficacyData.onText = "c";
                 s.loadedEventData.progress3 = {7};
                 s.loadedEventData.listTexts = {"d"};
                 s.loadedAreaData = {4};
                 s.loadedExpandEventData = {5};
               }},
              {confirmFrame + 1, [&](CScreenStage& s) {
                 EXPECT_EQ(s.mode, c.mode);
                 EXPECT_EQ(s.modeFrame, 1);
                 EXPECT_EQ(s.cursorX, 0);
                 EXPECT_EQ(s.cursorY, c.cursorY);
                 EXPECT_EQ(s.modeStep, c.modeStepCleared ? 0 : 9);
                 EXPECT_EQ(s.initNextFrame, c.initNextFrameSet ? 1 : 0);
                 EXPECT_EQ(s.firstFrame, c.firstFrameSet ? 1 : 0);
                 EXPECT_EQ(s.playerFlags[3], c.playerFlagsCleared ? 0 : 1);
                 EXPECT_EQ(s.keyCapturing, c.mode == -3 ? 0 : 1);
                 EXPECT_EQ(s.setupCandidates.empty(), c.candidatesEmptied);
                 EXPECT_EQ(s.takenMembers.empty(), c.takenEmptied);
                 EXPECT_EQ(s.specialItems.empty(), c.specialItemsEmptied);
                 const bool staging[] = {
                     s.saveSlotSummary.saveSlotExists.empty(), s.saveSlotSummary.saveSlotNames.empty(),
                     s.loadedCharaData.names.empty(),          s.loadedPlayerData.bag.empty(),
                     s.loadedEfficacyData.onText.empty(),      s.loadedEventData.progress3.empty(),
                     s.loadedEventData.listTexts.empty(),      s.loadedAreaData.empty(),
                     s.loadedExpandEventData.empty()};
                 for (bool emptied : staging) EXPECT_EQ(emptied, c.stagingEmptied);
                 if (c.keysCopied) {
                   EXPECT_EQ(s.joystickPlayersEdit, s.joystickPlayers);
                   EXPECT_EQ(s.joystickPlayersEdit.size(), 8u);
                   EXPECT_EQ(s.keyRowsEdit, s.keyRows);
                   EXPECT_EQ(s.keyRowsEdit[7][0], 99);
                 } else {
                   EXPECT_EQ(s.joystickPlayersEdit, std::vector<int16_t>{5});
                 }
                 if (c.music) {
                   ASSERT_NE(s.bgm, nullptr);
                   EXPECT_EQ(s.bgm->path, c.music);
                   EXPECT_EQ(s.bgm->loopStart, c.mode == -7 ? 2205 : 220) << "its loop-point file";
                   EXPECT_TRUE(s.bgm->looping);
                   EXPECT_TRUE(s.bgm->IsPlaying());
                 } else {
                   EXPECT_EQ(s.bgm, nullptr);
                 }
                 // The choosing frame drew the title; the cursor is hidden in it.
                 const FramePixel frame = BackBuffer(s);
                 EXPECT_EQ(frame(10, 100), kPanel);
                 EXPECT_GT(CountColour(frame, kItemX, kItemTop, 64, 16, kWhite), 0);
                 EXPECT_EQ(CountColour(frame, kCursorX, kItemTop + kRowHeight * s.cursorY, 16, 16, kPanel), 256);
                 DropMusic(s);
               }}});
  }
}

// Down three times and Punch: edit mode with the menu music and its panel; F1 stops its music and
// brings the title back.
TEST_F(TitleMenu, EditModeStartsTheMenuMusicAndF1ComesBack) {
  RunTitle(dir_, 14, Presses({{2, "Down"}, {4, "Down"}, {6, "Down"}, {8, "Return"}, {11, "F1"}}),
           {{9,
             [](CScreenStage& s) {
               EXPECT_EQ(s.mode, -9);
               ASSERT_NE(s.bgm, nullptr);
               EXPECT_EQ(s.bgm->path, "Bgms/Menu.wav");
               EXPECT_TRUE(s.bgm->IsPlaying());
             }},
            {11,
             [](CScreenStage& s) {
               EXPECT_EQ(s.mode, -9);
               EXPECT_EQ(BackBuffer(s)(10, 100), 0x1B3F5Fu) << "the panel";
               EXPECT_TRUE(s.bgm->IsPlaying()) << "kept going";
             }},
            {12, [](CScreenStage& s) {
               EXPECT_EQ(s.mode, -1);
               EXPECT_EQ(s.bgm, nullptr);
               EXPECT_EQ(s.cursorY, 0);
               EXPECT_EQ(BackBuffer(s)(10, 100), kPanel);
               EXPECT_GT(CountColour(BackBuffer(s), kItemX, kItemTop, 64, 16, kWhite), 0);
             }}});
}

// Closing the game with Escape from each screen that starts music frees that music with the game
// object (the sanitizer build reports a leak otherwise).
TEST_F(TitleMenu, EscapeFromEachMusicScreenClosesCleanly) {
  for (int downs = 1; downs <= 4; ++downs) {
    SCOPED_TRACE("item " + std::to_string(downs));
    std::vector<std::pair<int, const char*>> presses;
    for (int d = 0; d < downs; ++d) presses.emplace_back(2 + 2 * d, "Down");
    const int confirm = 2 + 2 * downs;
    presses.emplace_back(confirm, "Return");
    presses.emplace_back(confirm + 4, "Escape");
    InProcessRun run;
    run.frames = confirm + 60;
    run.script = Presses(presses);
    bool musicPlayed = false;
    uint64_t last = 0;
    run.afterFrame = [&](uint64_t n) {
      last = n;
      if (n == uint64_t(confirm + 2)) musicPlayed = g_pScreen->bgm && g_pScreen->bgm->IsPlaying();
    };
    EXPECT_EQ(RunInProcess(dir_.path(), run), 0);
    EXPECT_TRUE(musicPlayed);
    EXPECT_LT(last, uint64_t(confirm + 60)) << "Escape ended the run";
    EXPECT_EQ(g_pScreen, nullptr);
  }
}

// With a save file the cursor starts on continue; Start and Down in the same frame choose continue
// and then move the cursor of the load screen down once.
TEST_F(TitleMenu, StartWithDownOnContinueEntersTheLoadScreenOneRowLower) {
  dir_.Write("Datas/Save4.txt", "");
  RunTitle(dir_, 4, "2 press Space\n2 press Down\n",
           {{1, [](CScreenStage& s) { EXPECT_EQ(s.cursorY, 1); }}, {3, [](CScreenStage& s) {
                                                                      EXPECT_EQ(s.mode, -4);
                                                                      EXPECT_EQ(s.cursorY, 2);
                                                                      EXPECT_TRUE(SelectSounds());
                                                                      DropMusic(s);
                                                                    }}});
}

// A chara that counts its deletions.
class CountedChara : public testing_support::IdleChara<> {
 public:
  explicit CountedChara(int& deleted) : deleted_(deleted) {}
  ~CountedChara() override { ++deleted_; }

 private:
  int& deleted_;
};

class CountedPlanner : public COMAction {
 public:
  explicit CountedPlanner(int& deleted) : deleted_(deleted) {}
  ~CountedPlanner() override { ++deleted_; }

 private:
  int& deleted_;
};

// A new story and the load screen delete the party, the characters outside it and their planners;
// free battle leaves them.
TEST_F(TitleMenu, NewStoryAndLoadScreenDeleteTheGameThatWas) {
  for (int downs : {0, 1, 2}) {
    SCOPED_TRACE("item " + std::to_string(downs));
    TempDir dir;
    MakeTitleData(dir.path());
    int charasDeleted = 0, plannersDeleted = 0;
    std::vector<std::pair<int, const char*>> presses;
    for (int k = 0; k < downs; ++k) presses.push_back({3 + 2 * k, "Down"});
    const int confirmFrame = 3 + 2 * downs;
    presses.push_back({confirmFrame, "Space"});
    RunTitle(dir, confirmFrame + 2, Presses(presses),
             {{2,
               [&](CScreenStage& s) {
                 s.party = {new CountedChara(charasDeleted), nullptr, new CountedChara(charasDeleted)};
                 s.outsiders = {new CountedChara(charasDeleted)};
                 s.partyComActions = {new CountedPlanner(plannersDeleted), nullptr};
                 s.outsiderComActions = {new CountedPlanner(plannersDeleted)};
                 // Both members belong to the first record; the sanitizer build sees every record
                 // freed once.
                 s.parties = {new Party, new Party, nullptr, new Party};
                 s.party[0]->status->party = s.parties[0];
                 s.party[2]->status->party = s.parties[0];
               }},
              {confirmFrame + 1, [&](CScreenStage& s) {
                 if (downs == 2) {
                   EXPECT_EQ(s.mode, -7);
                   EXPECT_EQ(charasDeleted + plannersDeleted, 0);
                   EXPECT_EQ(s.party.size(), 3u);
                   EXPECT_EQ(s.parties.size(), 4u);
                   EXPECT_EQ(s.party[0]->status->party, s.parties[0]);
                   for (Chara* chara : s.party) delete chara;
                   for (Chara* chara : s.outsiders) delete chara;
                   for (COMAction* planner : s.partyComActions) delete planner;
                   for (COMAction* planner : s.outsiderComActions) delete planner;
                   for (Party* record : s.parties) delete record;
                   s.parties.clear();
                   s.party.clear();
                   s.outsiders.clear();
                   s.partyComActions.clear();
                   s.outsiderComActions.clear();
                   DropMusic(s);
                   return;
                 }
                 EXPECT_EQ(s.mode, downs == 0 ? -5 : -4);
                 EXPECT_EQ(charasDeleted, 3);
                 EXPECT_EQ(plannersDeleted, 2);
                 EXPECT_TRUE(s.party.empty() && s.outsiders.empty() && s.parties.empty());
                 EXPECT_TRUE(s.partyComActions.empty() && s.outsiderComActions.empty());
                 DropMusic(s);
               }}});
  }
}

uint64_t PictureHash(const gdi::Bitmap& picture) {
  const auto& pixels = picture.pixels32;
  return std::hash<std::string_view>()(
      std::string_view(reinterpret_cast<const char*>(pixels.data()), pixels.size() * sizeof(uint32_t)));
}

// A title frame kept from the last one because nothing on it changed is the frame the title would have
// drawn afresh: compared frame by frame, through blinks, cursor moves and a picture drawn over between
// frames, in both drawing modes. While the title is idle, nothing is drawn on or copied to the screen.
TEST_F(TitleMenu, UnchangedTitleIsNotDrawnAgainAndShowsTheSameFrames) {
  struct Mode {
    const char* name;
    const char* system;  // null: the built data's settings (the window drawing mode)
  };
  const Mode modes[] = {
      {"window drawing", nullptr},
      {"engine drawing", "#SCREENMODESTART#\r\n,1,\r\n#WINDOWSIZESTART#\r\n,640,480,\r\n#DRAWSTART#\r\n,0,1,1,\r\n"
                         "#FPSSTART#\r\n,1,60,\r\n#3DSOUNDSTART#\r\n,0,\r\n"},
  };
  constexpr int kFrames = 60, kDrawnOver = 30;
  const std::string script = Presses({{20, "Down"}, {21, "Down"}, {40, "Up"}});
  for (const Mode& mode : modes) {
    SCOPED_TRACE(mode.name);
    struct Frame {
      uint64_t drawn = 0, shown = 0;  // hashes of the picture drawn on and of what the screen shows
      uint64_t drawnGeneration = 0, shownGeneration = 0;
    };
    auto run = [&](bool drawEveryFrame) {
      TempDir dir;
      MakeTitleData(dir.path());
      if (mode.system) dir.Write("system.txt", mode.system);
      std::vector<Frame> frames(kFrames + 1);
      InProcessRun run;
      run.frames = kFrames;
      run.script = script;
      run.afterFrame = [&](uint64_t n) {
        CScreenStage& s = *g_pScreen;
        gdi::Bitmap& drawn = mode.system ? s.drawSurface->bitmap() : *s.backBitmap;
        gdi::HDC window = win::GetDC(g_hWnd);
        const gdi::Bitmap& shown = mode.system ? s.renderTarget->bitmap() : *window->bitmap;
        frames[n] = {PictureHash(drawn), PictureHash(shown), drawn.generation(), shown.generation()};
        win::ReleaseDC(g_hWnd, window);
        if (n == kDrawnOver) drawn.SetPixelValue(300, 200, 0x123456);
        if (drawEveryFrame) title::ForgetDrawnTitle();
      };
      EXPECT_EQ(RunInProcess(dir.path(), run), 0);
      return frames;
    };
    const std::vector<Frame> kept = run(false), afresh = run(true);
    for (int n = 1; n <= kFrames; ++n) {
      EXPECT_EQ(kept[size_t(n)].drawn, afresh[size_t(n)].drawn) << "frame " << n;
      EXPECT_EQ(kept[size_t(n)].shown, afresh[size_t(n)].shown) << "frame " << n;
    }
    // Frames 3 to 14 only count up to the cursor's blink; the frame after the drawing over is whole again.
    for (int n = 4; n <= 14; ++n) {
      EXPECT_EQ(kept[size_t(n)].drawnGeneration, kept[3].drawnGeneration) << "frame " << n;
      EXPECT_EQ(kept[size_t(n)].shownGeneration, kept[3].shownGeneration) << "frame " << n;
    }
    EXPECT_NE(kept[kDrawnOver + 1].drawnGeneration, kept[kDrawnOver].drawnGeneration);
  }
}

// In the engine drawing mode the title draws on the offscreen surface and copies it to the device's
// back buffer. A device step that fails is reported once and the frame still reaches the device.
TEST_F(TitleMenu, EngineModeReportsAFailedStepAndStillShowsTheTitle) {
  struct Case {
    const char* name;
    std::function<void()> spoil;  // before frame 3
    std::vector<std::string> messages;
  };
  gdi::HDC lent = nullptr;
  const Case cases[] = {
      {"nothing fails", [] {}, {}},
      {"a scene left open", [] { g_pDevice->BeginScene(); }, {"警告: シーンの開始に失敗"}},
      {"the drawing surface lent out", [&] { g_pScreen->drawSurface->GetDC(&lent); }, {"警告: デバイスの取得に失敗"}},
      {"no stretch copy", [] { g_pDevice->SetStretchRectSupportedForTesting(false); }, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    MakeTitleData(dir.path());
    dir.Write("system.txt",
              "#SCREENMODESTART#\r\n,1,\r\n#WINDOWSIZESTART#\r\n,640,480,\r\n#DRAWSTART#\r\n,0,1,1,\r\n"
              "#FPSSTART#\r\n,1,60,\r\n#3DSOUNDSTART#\r\n,0,\r\n");
    RunTitle(dir, 4, "",
             {{3, [&](CScreenStage&) { c.spoil(); }},
              {4, [&](CScreenStage& s) {
                 ASSERT_NE(g_pDevice, nullptr);
                 EXPECT_EQ(CurrentHeadless().messages(), c.messages);
                 EXPECT_FALSE(g_pDevice->inScene());
                 EXPECT_FALSE(s.drawSurface->dcLent());
                 EXPECT_EQ(s.lastResult, d3d::D3D_OK);
                 const gdi::Bitmap& shown = s.renderTarget->bitmap();
                 const FramePixel frame = [&shown](int32_t x, int32_t y) { return shown.PixelValue(x, y) & 0xFFFFFF; };
                 EXPECT_EQ(frame(10, 10), kBackground);
                 EXPECT_EQ(frame(10, 100), kPanel);
                 EXPECT_GT(CountColour(frame, kItemX, kItemTop, 64, 16, kWhite), 0);
               }}});
  }
}

}  // namespace title_menu_test
