// The set-up screen run from the title on a data folder without save files: the walk through the
// pages and back, the drawn frame of each page, and the full reset from inside the screen.
#include <gtest/gtest.h>

#include "duel_fixture.h"
#include "game/game_globals.h"
#include "platform/raster.h"

namespace setup_screen_test {

using namespace title_fixture;

// Reads the back buffer's RGB bytes at a point, ignoring the top byte.
FramePixel BackBuffer(const CScreenStage& s) {
  return [&s](int32_t x, int32_t y) { return s.backBitmap->PixelValue(x, y) & 0xFFFFFF; };
}

bool InkAt(const CScreenStage& s, int32_t x, int32_t y) { return CountColour(BackBuffer(s), x, y, 16, 16, kWhite) > 0; }

// The common frame, and the cursor at (x, y) exactly when the blink showed it in the frame drawn.
void CheckFrame(const CScreenStage& s, int step, int32_t cursorX, int32_t cursorY) {
  const FramePixel at = BackBuffer(s);
  EXPECT_EQ(s.mode, -7);
  EXPECT_EQ(s.modeStep, step);
  // The corners and the band above y 80 are background. The panel covers y 82 to at least 398
  // across the full width.
  EXPECT_EQ(at(2, 2), kBackground) << step;
  EXPECT_EQ(at(2, 470), kBackground) << step;
  EXPECT_EQ(at(2, 82), kPanel) << step;
  EXPECT_EQ(at(638, 398), kPanel) << step;
  EXPECT_EQ(at(2, 78), kBackground) << step;
  EXPECT_TRUE(InkAt(s, 216 + 32, 96)) << "heading on page " << step;
  // The frame on screen was drawn with the blink count before this one, so 1 is taken off modulo
  // 32. The mark shows in the second half of the blink.
  const int drawnBlink = (s.modeFrame + 31) % 32;
  EXPECT_EQ(InkAt(s, cursorX, cursorY), drawnBlink >= 16) << "cursor on page " << step << " blink " << drawnBlink;
}

// Down, Down and Return on the title enter the set-up at frame 8. Return opens the option menu,
// three Downs and a Return reach step 6, and two more Returns reach step 8. Five kicks then walk
// back through steps 7, 6, 1 and 0 to the title. Return at frame 92 enters the set-up again, and
// F1 at frame 96 resets everything.
TEST(DuelSetupScreen, WalkThroughThePagesAndBackToTheTitle) {
  testing_support::TempDir dir;
  MakeTitleData(dir.path());
  // 1P: Return punches, Right Shift (54) kicks.
  std::string script = "2 press Down\n4 press Down\n6 press Return\n";
  const std::vector<std::pair<int, const char*>> keys = {
      {10, "Return"}, {12, "Down"}, {14, "Down"}, {16, "Down"}, {18, "Return"}, {40, "Return"},
      {60, "Return"}, {80, "54"},   {82, "54"},   {84, "54"},   {86, "54"},     {88, "54"}};
  for (const auto& [frame, key] : keys) script += std::to_string(frame) + " press " + key + "\n";
  script += "92 press Return\n96 press F1\n";
  std::map<int, std::function<void(CScreenStage&)>> checks = {
      {8, [](CScreenStage& s) {
         EXPECT_EQ(s.mode, -7);
         EXPECT_EQ(g_versus, 1);
         EXPECT_EQ(s.initNextFrame, 0);
         EXPECT_NE(s.previewStatus, nullptr);
         EXPECT_EQ(s.saveSlotSummary.saveSlotExists, std::vector<bool>(8, false));
         ASSERT_EQ(s.balloons.size(), 1u) << "the main menu's hint";
       }},
      {11, [](CScreenStage& s) { EXPECT_EQ(s.modeStep, 1); }},
      {17, [](CScreenStage& s) { EXPECT_EQ(s.cursorY, 3); }},
      {19, [](CScreenStage& s) {
         EXPECT_EQ(s.modeStep, 6);
         EXPECT_EQ(s.saveCharaValues.size(), 8u);
       }},
      {41, [](CScreenStage& s) { EXPECT_EQ(s.modeStep, 7); }},
      {61, [](CScreenStage& s) {
         EXPECT_EQ(s.teamSizes, (std::vector<int32_t>{1, 1}));
         EXPECT_EQ(s.placePlayers, (std::vector<int16_t>{1, 0}));
       }},
      {81, [](CScreenStage& s) { EXPECT_EQ(s.modeStep, 7); }},
      {83, [](CScreenStage& s) { EXPECT_EQ(s.modeStep, 6); }},
      {85, [](CScreenStage& s) {
         // Going back to step 1 keeps the option cursor on row 3, drawn 32 pixels per row below y
         // 176, and empties the save character values.
         CheckFrame(s, 1, 256, 176 + 32 * 3);
         EXPECT_TRUE(s.saveCharaValues.empty());
       }},
      {87, [](CScreenStage& s) { EXPECT_EQ(s.modeStep, 0); }},
      {89, [](CScreenStage& s) {
         EXPECT_EQ(s.mode, -1);
         EXPECT_EQ(s.cursorY, 2);
         EXPECT_EQ(g_versus, 0);
         EXPECT_EQ(s.bgm, nullptr);
       }},
      {94, [](CScreenStage& s) { EXPECT_EQ(s.mode, -7); }},
      {97, [](CScreenStage& s) {
         EXPECT_EQ(s.mode, -1);
         EXPECT_EQ(g_versus, 0);
         EXPECT_EQ(s.previewStatus, nullptr);
         EXPECT_TRUE(s.charaPool.empty() && s.saveCharaOn.empty() && s.saveSlotSummary.saveSlotExists.empty());
       }},
  };
  // Frames of every page in both phases of the blink.
  for (int n : {9, 88}) checks[n] = [](CScreenStage& s) { CheckFrame(s, 0, 256, 208); };
  for (int n : {20, 36}) checks[n] = [](CScreenStage& s) {
    CheckFrame(s, 6, 192, 176);
    EXPECT_TRUE(InkAt(s, 224 - 16, 176)) << "the number of places";
    EXPECT_TRUE(InkAt(s, 320 - 16, 176)) << "the player places";
  };
  for (int n : {44, 58}) checks[n] = [](CScreenStage& s) { CheckFrame(s, 7, 288, 176); };
  // With two places of one fighter each, step 8 draws labels at x 160 and 208 and nothing at 256.
  for (int n : {64, 78}) checks[n] = [](CScreenStage& s) {
    CheckFrame(s, 8, 192, 240);
    EXPECT_TRUE(InkAt(s, 224 - 16, 240)) << "the number of teams";
    EXPECT_TRUE(InkAt(s, 160, 304)) << "the first place's label";
    EXPECT_TRUE(InkAt(s, 208, 304)) << "the second place's label";
    EXPECT_FALSE(InkAt(s, 256, 304)) << "no third place";
  };
  // The run lasts 98 frames, one more than the last check at frame 97.
  title_fixture::RunTitle(dir, 98, script, checks);
}

}  // namespace setup_screen_test
