// The game object built in a headless run of the entry point, from data folders the tests make.
#include <gtest/gtest.h>

#include <cstring>
#include <new>
#include <set>

#include "game/game_globals.h"
#include "game/graphics/game_palette.h"
#include "game/screen_stage.h"
#include "platform/window.h"
#include "shell/game_random.h"
#include "shell/inputconvert.h"
#include "shell/picture_info.h"
#include "shell/startup_objects.h"
#include "shell/winmain.h"
#include "text/speech.h"
#include "text/string_chara.h"
#include "support/game_run.h"
#include "support/headless_run.h"
#include "support/temp_dir.h"

namespace game_object_test {

using namespace testing_support;

// The exact bytes the run writes to Datas/config.txt when it finds no key file: every joystick
// entry -1 and eight key rows of nine values, the same four rows twice, with no line end after the
// last marker.
const char* const kDefaultConfig =
    "#JOYSTICKPLACESTART#\r\n, -1, -1, -1, -1, -1, -1, -1, -1,\r\n#JOYSTICKPLACEEND#\r\n\r\n"
    "/Up/Down/Left/Right/Select/Start/Kick/Punch\r\n\r\n#KEYPLACESTART#\r\n"
    ", 200, 208, 203, 205, 123, 57, 54, 28, 125,\r\n, 17, 44, 30, 31, 45, 32, 46, 33, 19,\r\n"
    ", 21, 48, 34, 35, 49, 36, 50, 37, 23,\r\n, 72, 80, 75, 77, 79, 82, 83, 156, 78,\r\n"
    ", 200, 208, 203, 205, 123, 57, 54, 28, 125,\r\n, 17, 44, 30, 31, 45, 32, 46, 33, 19,\r\n"
    ", 21, 48, 34, 35, 49, 36, 50, 37, 23,\r\n, 72, 80, 75, 77, 79, 82, 83, 156, 78,\r\n#KEYPLACEEND#";

TEST(GameObject, StartsFromAnEmptyDataFolderAndWritesTheKeyFile) {
  TempDir dir;
  std::filesystem::create_directories(dir / "Datas");
  RunFrames(dir, 1, [](CScreenStage& s) {
    EXPECT_EQ(s.mode, -1);
    // The title's frame: its panel.
    const gdi::Bitmap* frame = FrameBitmap();
    ASSERT_NE(frame, nullptr);
    // The title panel's colour; the brush check at the end of this test expects the same colour.
    EXPECT_EQ(frame->PixelColor(320, 240), gdi::RGB(27, 63, 95));

    ASSERT_EQ(s.inputs.size(), 8u);
    // The set of pointers must also hold eight, so no two players share one Inputconvert object.
    EXPECT_EQ(std::set<Inputconvert*>(s.inputs.begin(), s.inputs.end()).size(), 8u);
    for (Inputconvert* in : s.inputs) {
      EXPECT_EQ(in->moveFlagsA.size(), 180u);
      EXPECT_EQ(in->moveFlagsC.size(), 180u);
    }
    EXPECT_EQ(s.presetChoices, (std::vector<int32_t>{0, 2, 4, 5}));
    ASSERT_EQ(s.cardDeck.size(), 40u);
    // i / 4 + 1 puts four cards of each value from 1 to 10 in order: entries 0 to 3 are 1, and
    // entries 36 to 39 are 10.
    for (size_t i = 0; i < 40; ++i) EXPECT_EQ(s.cardDeck[i], int32_t(i / 4 + 1));
    for (uint8_t flag : s.debugFlags) EXPECT_EQ(flag, 0);
    EXPECT_EQ(s.bgm, nullptr);
    EXPECT_EQ(s.bgm2, nullptr);
    EXPECT_EQ(s.speakers, (std::vector<SpeakChara*>{nullptr, nullptr}));
    EXPECT_EQ(s.speakWait, (std::vector<int32_t>{0, 0}));
    EXPECT_EQ(s.mapNodeX, (std::vector<int32_t>{352, 432, 496, 464, 336, 256, 242, 144, 160, 112}));
    EXPECT_EQ(s.mapNodeX2, (std::vector<int32_t>{334, 398, 462, 446, 302, 238, 222, 126, 142, 94}));
    EXPECT_EQ(s.mapNodeY, (std::vector<int32_t>{352, 256, 160, 64, 192, 288, 128, 96, 320, 224}));

    // The objects every screen uses.
    ASSERT_EQ(s.stringCharas.size(), 4u);
    ASSERT_EQ(s.stringCharas2.size(), 10u);
    // The first five painters are the very object in stringCharas[0], compared by pointer;
    // painters 5 to 9 are separate objects with colours of their own.
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(s.stringCharas2[i], s.stringCharas[0]);
    const uint8_t colours[10][3] = {{255, 255, 255}, {255, 255, 255}, {255, 255, 255}, {255, 255, 255},
                                    {255, 255, 255}, {255, 191, 179}, {63, 191, 255},  {171, 231, 255},
                                    {188, 188, 188}, {227, 255, 163}};
    for (size_t i = 0; i < 10; ++i) {
      const StringChara& painter = *s.stringCharas2[i];
      // colours is written red, green, blue, while RGBQUAD stores blue, green, red, so the indices
      // are reversed here.
      EXPECT_EQ(painter.colourTable[252], (gdi::RGBQUAD{colours[i][2], colours[i][1], colours[i][0], 0})) << i;
      EXPECT_EQ(painter.colourTable[253], (gdi::RGBQUAD{255, 255, 255, 0})) << i;  // whitened before the copy
    }
    EXPECT_EQ(s.stringCharas[1]->red, 117);
    EXPECT_EQ(s.speeches.size(), 4u);
    EXPECT_NE(s.textTable, nullptr);
    EXPECT_NE(s.calculateStatus, nullptr);
    EXPECT_NE(s.itemList, nullptr);
    EXPECT_NE(s.shopList, nullptr);
    EXPECT_TRUE(g_voiceLists[0].empty() && g_voiceLists[1].empty() && g_voiceLists[2].empty());

    // Defaults of a new game.
    EXPECT_EQ(s.playerCount, 1);
    EXPECT_EQ(s.accelType, 2);
    EXPECT_EQ(s.influence, 1);
    EXPECT_EQ(s.speakSpeed, 2);
    EXPECT_EQ(s.minorEnemiesAtOnce, 4);
    EXPECT_EQ(s.minorEnemiesTotal, 1);
    EXPECT_EQ(s.firstFrame, 0);  // set for the title, whose save-file probe cleared it
    EXPECT_EQ(s.arenaState.expertCount, 4);
    for (const auto& colors : s.previewColors) EXPECT_EQ(colors, (std::vector<uint8_t>{0, 0, 0}));
    EXPECT_EQ(g_difficulty, 3);
    EXPECT_EQ(g_attackLevel, 2);
    EXPECT_EQ(g_defenceLevel, 2);
    EXPECT_EQ(g_hardnessLevel, 2);
    EXPECT_EQ(g_learnTechniques, 1);
    EXPECT_EQ(g_lowestDifficulty, 6);
    EXPECT_EQ(g_soloPlay, 1);
    EXPECT_EQ(g_partyHit, 0);
    EXPECT_EQ(g_versus, 0);
    EXPECT_EQ(g_bgmFlag, 0);
    EXPECT_EQ(g_weaponMaxNum, 8);

    // The key assignment of the file it wrote.
    EXPECT_EQ(s.joystickPlayers, std::vector<int16_t>(8, -1));
    // The first slot's row is the first row of kDefaultConfig's key section.
    EXPECT_EQ(s.keyRows[0], (std::vector<int16_t>{200, 208, 203, 205, 123, 57, 54, 28, 125}));

    // Back buffer and font.
    EXPECT_EQ(gdi::GetTextColor(s.backDC), gdi::RGB(255, 255, 255));
    EXPECT_EQ(s.backDC->bkMode, gdi::TRANSPARENT);
    EXPECT_EQ(s.logFont.lfHeight, 15);
    EXPECT_EQ(s.logFont.lfWeight, 400);
    EXPECT_EQ(s.logFont.lfCharSet, 128);
    ASSERT_NE(s.backDC->brush, nullptr);
    EXPECT_EQ(s.backDC->brush->color, gdi::RGB(27, 63, 95));  // the title's panel replaced it
  });
  // Checked after the run returns, so the whole written file is compared byte for byte.
  EXPECT_EQ(dir.Read("Datas/config.txt"), kDefaultConfig);
}

// One voice slot per dialogue line; the clips of lines 0 to 35 (and the first store's 0 and 1) are
// loaded at start where the store has those lines.
TEST(GameObject, VoiceTablesFollowTheDialogueStores) {
  struct Case {
    // Line counts for quendaltei.txt, serifu.txt and eventserifu.txt. The second case has more
    // than 36 serifu lines and the third exactly 36, while the first and third cases have one and
    // five quendaltei lines around the two clips loaded from it.
    int quendalteiLines, serifuLines, eventLines;
  } cases[] = {{1, 20, 3}, {0, 50, 0}, {5, 36, 1}};
  for (const Case& c : cases) {
    TempDir dir;
    std::filesystem::create_directories(dir / "Datas");
    auto lines = [](int n) {
      std::string text;
      // Each line is an index, a text and a 0, ended by CR LF.
      for (int i = 0; i < n; ++i) text += std::to_string(i) + ",line,0,\r\n";
      return text;
    };
    dir.Write("Speech/quendaltei.txt", lines(c.quendalteiLines));
    dir.Write("Speech/serifu.txt", lines(c.serifuLines));
    dir.Write("Speech/eventserifu.txt", lines(c.eventLines));
    // No Sounds folder is made, so every clip the run tries to load is reported on stderr with its
    // path.
    testing::internal::CaptureStderr();
    RunFrames(dir, 1, [&](CScreenStage&) {
      ASSERT_EQ(g_voiceLists[2].size(), size_t(c.quendalteiLines));
      ASSERT_EQ(g_voiceLists[0].size(), size_t(c.serifuLines));
      ASSERT_EQ(g_voiceLists[1].size(), size_t(c.eventLines));
      // g_voiceLists[2] is filled from quendaltei.txt, [0] from serifu.txt and [1] from
      // eventserifu.txt. A loaded slot is non-null even though its sound file is missing.
      for (int n = 0; n < c.quendalteiLines; ++n) EXPECT_EQ(g_voiceLists[2][size_t(n)] != nullptr, n < 2) << n;
      for (int n = 0; n < c.serifuLines; ++n) EXPECT_EQ(g_voiceLists[0][size_t(n)] != nullptr, n <= 35) << n;
      for (EffectSound* clip : g_voiceLists[1]) EXPECT_EQ(clip, nullptr);
    });
    // Only the clips with a slot are read, so only they are named as missing.
    const std::string said = testing::internal::GetCapturedStderr();
    // With 20 serifu lines, for instance, serifu0 to serifu19 are named on stderr but serifu20 to
    // serifu35 are not, because those slots do not exist.
    for (int n = 0; n <= 35; ++n)
      EXPECT_EQ(said.find("Sounds/serifu" + std::to_string(n) + ".wav:") != std::string::npos, n < c.serifuLines) << n;
    for (int n = 0; n <= 1; ++n)
      EXPECT_EQ(said.find("Sounds/quentei" + std::to_string(n) + ".wav:") != std::string::npos, n < c.quendalteiLines)
          << n;
  }
}

TEST(GameObject, BackBufferOfTheGdiDrawingMode) {
  for (int dib : {0, 1}) {
    TempDir dir;
    // system.txt sets the window to 640 by 480, and the third value of the draw section picks a
    // DIB back buffer when it is 1.
    dir.Write("system.txt",
              "#SCREENMODESTART#\r\n,1,\r\n#SCREENMODEEND#\r\n#WINDOWSIZESTART#\r\n,640,480,\r\n"
              "#WINDOWSIZEEND#\r\n#DRAWSTART#\r\n,1,0," +
                  std::to_string(dib) + ",\r\n#DRAWEND#\r\n");
    RunFrames(dir, 1, [dib](CScreenStage& s) {
      EXPECT_EQ(s.backInfo.bmWidth, 640);
      EXPECT_EQ(s.backInfo.bmHeight, 480);
      ASSERT_NE(s.backBitmap, nullptr);
      EXPECT_EQ(s.backBitmap->isDib(), dib == 1);
      // Both kinds of back buffer have 32 bits per pixel.
      EXPECT_EQ(s.backBitmap->bitsPerPixel(), 32);
      EXPECT_EQ(s.backBitmap->PixelColor(639, 479), gdi::RGB(5, 5, 5));
    });
  }
}

TEST(GameObject, RunsWithoutAnyDataFolder) {
  TempDir dir;
  // Three frames, so the run keeps going past its first frame with nothing to read.
  RunFrames(dir, 3, [](CScreenStage& s) {
    EXPECT_EQ(s.mode, -1);
    // Eight key rows are made even without a key file.
    EXPECT_EQ(s.keyRows.size(), 8u);
    // Every picture is empty and drawing from it draws nothing.
    EXPECT_EQ(s.pictureInfo[7].bmWidth, 0);
    EXPECT_EQ(s.consumptionGraphics.size(), 11u);
    // Drawing the empty mask with SRCPAINT and then the empty string picture with SRCAND leaves
    // pixel (0, 0) at the same 5, 5, 5 that the drawing-mode test reads in the corner.
    gdi::BitBlt(s.backDC, 0, 0, 64, 64, s.stringMaskDC, 0, 0, gdi::SRCPAINT);
    gdi::BitBlt(s.backDC, 0, 0, 64, 64, s.stringDC, 0, 0, gdi::SRCAND);
    EXPECT_EQ(s.backDC->bitmap->PixelColor(0, 0), gdi::RGB(5, 5, 5));
  });
  // Without a Datas folder the key file is not written, and the folder is not created.
  EXPECT_FALSE(std::filesystem::exists(dir / "Datas"));
}

TEST(GameObject, ReadsTheKeyFileItFinds) {
  TempDir dir;
  // 1P with keys of its own, the other seven slots with 2P's row.
  std::string keys =
      "#JOYSTICKPLACESTART#\r\n, -1, -1, -1, -1, -1, -1, -1, -1,\r\n#JOYSTICKPLACEEND#\r\n"
      "#KEYPLACESTART#\r\n, 1, 2, 3, 4, 5, 6, 7, 8, 9,\r\n";
  // Slots 2 to 8 get the row that kDefaultConfig gives the second slot.
  for (int slot = 1; slot < 8; ++slot) keys += ", 17, 44, 30, 31, 45, 32, 46, 33, 19,\r\n";
  dir.Write("Datas/config.txt", keys + "#KEYPLACEEND#\r\n");
  const std::string before = dir.Read("Datas/config.txt");
  RunFrames(dir, 1, [](CScreenStage& s) {
    EXPECT_EQ(s.keyRows[0], (std::vector<int16_t>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(s.keyRows[1], (std::vector<int16_t>{17, 44, 30, 31, 45, 32, 46, 33, 19}));
  });
  // A key file that was found is read and left as it was, not rewritten.
  EXPECT_EQ(dir.Read("Datas/config.txt"), before);
}

TEST(GameObject, PaletteFileGivesTheColourTable) {
  TempDir dir;
  // Each palette row is an index followed by red, green and blue; row 2 has only red.
  std::string text = "#PALETTEDATASTART#\r\n0, 10, 20, 30,\r\n1, 300, 0, 0,\r\n2, 7,\r\n";
  // Rows 3 to 299 make 300 rows in all, more than the 256 entries of the table.
  for (int k = 3; k < 300; ++k) text += std::to_string(k) + ", 1, 2, 3,\r\n";
  text += "#PALETTEDATAEND#\r\n";
  dir.Write("Datas/palette.txt", text);
  RunFrames(dir, 1, [](CScreenStage&) {
    ASSERT_NE(g_pPaletteInfo, nullptr);
    const gdi::RGBQUAD* c = g_pPaletteInfo->bmiColors;
    // All 300 rows are kept, though only entries up to 247 take their colours from them.
    EXPECT_EQ(g_paletteRows.size(), 300u);
    EXPECT_EQ(c[0], (gdi::RGBQUAD{30, 20, 10, 0}));
    // A red of 300 is stored in a byte as 44.
    EXPECT_EQ(c[1], (gdi::RGBQUAD{0, 0, 44, 0}));
    EXPECT_EQ(c[2], (gdi::RGBQUAD{0, 0, 7, 0}));  // a short row: missing values are 0
    EXPECT_EQ(c[247], (gdi::RGBQUAD{3, 2, 1, 0}));
    // Entry 253 is fixed whatever its row says, and it is also the key index.
    EXPECT_EQ(c[253], (gdi::RGBQUAD{200, 200, 0, 0}));
    EXPECT_EQ(g_keyIndex, 253);
    // The palette indices count down from 252, so index 4 is 248.
    EXPECT_EQ(g_paletteIndex[0], 252);
    EXPECT_EQ(g_paletteIndex[4], 248);
  });
}

TEST(GameObject, ColourTableWithoutAPaletteFile) {
  // With no rows, every entry from 0 to 247 is white.
  std::array<gdi::RGBQUAD, 256> table = GamePalette({});
  for (int k = 0; k < 248; ++k) EXPECT_EQ(table[size_t(k)], (gdi::RGBQUAD{255, 255, 255, 0})) << k;
  const gdi::RGBQUAD fixed[8] = {{250, 0, 250, 0},   {250, 250, 250, 0}, {4, 4, 4, 0}, {100, 120, 250, 0},
                                 {200, 200, 200, 0}, {200, 200, 0, 0},   {0, 0, 0, 0}, {255, 255, 255, 0}};
  for (int k = 0; k < 8; ++k) EXPECT_EQ(table[size_t(248 + k)], fixed[k]) << 248 + k;
  // Rows for the fixed entries have no effect.
  std::vector<std::vector<int32_t>> rows(256, std::vector<int32_t>{9, 9, 9});
  // Rows of 9, 9, 9 for all 256 entries change entry 247 but not the fixed entry 250.
  EXPECT_EQ(GamePalette(rows)[250], fixed[2]);
  EXPECT_EQ(GamePalette(rows)[247], (gdi::RGBQUAD{9, 9, 9, 0}));
}

// Fields that no construction step names start at zero even in memory that held something else.
TEST(GameObject, UnnamedFieldsStartAtZero) {
  TempDir dir;
  std::filesystem::create_directories(dir / "Datas");
  RunFrames(dir, 1, [](CScreenStage&) {
    // A static buffer aligned for CScreenStage and filled with 0xA5, so any field the constructor
    // leaves unset reads as non-zero.
    alignas(CScreenStage) static unsigned char memory[sizeof(CScreenStage)];
    std::memset(memory, 0xA5, sizeof memory);
    // The window DC is taken into g_windowDC only for the construction and released right after
    // it.
    g_windowDC = win::GetDC(g_hWnd);
    CScreenStage* s = new (memory) CScreenStage();
    win::ReleaseDC(g_hWnd, g_windowDC);
    EXPECT_EQ(s->scrollX, 0.0);
    for (double x : s->objectPositionsX) EXPECT_EQ(x, 0.0);
    EXPECT_EQ(s->stage, nullptr);
    EXPECT_EQ(s->getDCResult, 0);
    EXPECT_EQ(s->lastResult, 0);
    EXPECT_EQ(s->randomPick, 0);
    EXPECT_EQ(s->fightEndCount, 0);
    EXPECT_EQ(s->currentChara, nullptr);
    EXPECT_EQ(s->duelCharaTotal, 0);
    EXPECT_EQ(s->nextRank, 0);
    EXPECT_EQ(s->saveSlot, 0);
    EXPECT_EQ(s->mapCursor, 0);
    EXPECT_EQ(s->pathBuffer2[0], 0);
    EXPECT_EQ(s->arenaState.familyEntrantBase, 0);
    EXPECT_TRUE(s->charaRows.empty());
    EXPECT_EQ(s->totalSwitchList, (std::vector<int32_t>{0}));  // only the new progress file's switch 0
    // An object built with placement new needs an explicit destructor call; its static buffer is
    // never freed.
    s->~CScreenStage();
  });
}

TEST(GameObject, SeedDecidesTheRandomSequence) {
  TempDir dir;
  std::vector<int32_t> draws[2];
  for (auto& list : draws) {
    // The override is set before each run, so both runs seed from 1234 and draw five values after
    // one frame.
    g_seedOverride = 1234;
    RunFrames(dir, 1, [&](CScreenStage&) {
      for (int i = 0; i < 5; ++i) list.push_back(Random());
    });
  }
  // Cleared after both runs so the override does not stay set for other tests in the process.
  g_seedOverride.reset();
  EXPECT_EQ(draws[0], draws[1]);
}

}  // namespace game_object_test
