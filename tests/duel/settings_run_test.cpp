// From the title through the set-up to the hub, one change on the settings page and one on the item
// page, on a copy of the data folder: the two files then hold exactly the new values, and the next
// run starts with them.
#include <gtest/gtest.h>

#include "duel_fixture.h"
#include "game/game_globals.h"
#include "platform/raster.h"

namespace settings_run_test {

using namespace title_fixture;

// True when any pure white pixel lies in the 16×16 box whose corner is at (x, y).
bool Ink(const CScreenStage& s, int32_t x, int32_t y) {
  const FramePixel at = [&s](int32_t px, int32_t py) { return s.backBitmap->PixelValue(px, py) & 0xFFFFFF; };
  return CountColour(at, x, y, 16, 16, kWhite) > 0;
}

// The 64-flag file with no flags set, or with only flag 0 set when first is true.
std::string FlagsFile(bool first) {
  std::string values;
  for (int k = 0; k < 64; ++k) values += k == 0 && first ? ", 1" : ", 0";
  return "#HANDIDATASTART#\r\n" + values + ",\r\n#HANDIDATAEND#\r\n";
}

// Every stored value but the difficulty is fixed. The fifth value, the weapon max of 6, is what
// the second run checks.
std::string SettingsFile(int difficulty) {
  return "/Difficulty/SpeakSpeed/AccelType/Influence/WeaponMaxNum/PartyHit\r\n\r\n#SETTINGDATASTART#\r\n, " +
         std::to_string(difficulty) + ", 2, 2, 1, 6, 0, 1, 0, 2, 2, 2, 1,\r\n#SETTINGDATAEND#\r\n";
}

TEST(DuelSettingsRun, PagesStoreTheirChangesForTheNextRun) {
  testing_support::TempDir dir;
  MakeTitleData(dir.path());
  // The run starts at difficulty 3, as the check at frame 47 shows. The Right press at frame 50
  // raises it to 4.
  dir.Write("Datas/duelsetting.txt", SettingsFile(3));
  dir.Write("Datas/duelhandi.txt", FlagsFile(false));
  // Enter punches, Space is Start.
  const std::vector<std::pair<int, const char*>> keys = {
      {2, "Down"},    {4, "Down"},    {6, "Return"},  {10, "Return"}, {12, "Down"},   {14, "Down"},
      {16, "Down"},   {18, "Return"}, {22, "Return"}, {26, "Return"}, {30, "Return"}, {34, "Return"},
      {38, "Return"}, {42, "Down"},    {46, "Return"}, {50, "Right"},  {54, "Return"}, {58, "Down"},
      {62, "Return"}, {66, "Return"}, {70, "Space"}};
  std::string script;
  for (const auto& [frame, key] : keys) script += std::to_string(frame) + " press " + key + "\n";
  // Each callback is keyed by frame number and runs inside the title run at that frame.
  std::map<int, std::function<void(CScreenStage&)>> checks = {
      {31, [](CScreenStage& s) { EXPECT_EQ(s.modeStep, 9); }},
      {35, [](CScreenStage& s) { EXPECT_EQ(s.modeStep, 16); }},
      {40, [](CScreenStage& s) {
         EXPECT_EQ(s.modeStep, 10);
         EXPECT_EQ(s.cursorY, 0);
         // The three hub entries are drawn 32 pixels apart at x 272.
         EXPECT_TRUE(Ink(s, 272, 208) && Ink(s, 272, 240) && Ink(s, 272, 272)) << "the hub's entries";
       }},
      {47, [](CScreenStage& s) {
         EXPECT_EQ(s.modeStep, 11);
         EXPECT_EQ(g_duelDifficulty, 3);
         EXPECT_TRUE(Ink(s, 256 + 32, 96)) << "the first row's label";
       }},
      {51, [](CScreenStage& s) { EXPECT_EQ(g_duelDifficulty, 4); }},
      {55, [&dir](CScreenStage& s) {
         EXPECT_EQ(s.modeStep, 10);
         EXPECT_EQ(s.cursorY, 1);
         // Leaving the settings page at frame 54 has already rewritten the file by frame 55, long
         // before the run ends.
         EXPECT_EQ(dir.Read("Datas/duelsetting.txt"), SettingsFile(4));
       }},
      {64, [](CScreenStage& s) {
         EXPECT_EQ(s.modeStep, 14);
         // The Return at frame 62 opens the item page. Entry 0 is not white there until the Return
         // at frame 66 turns it on.
         EXPECT_FALSE(Ink(s, 80, 128)) << "an entry that is off is grey";
       }},
      {68, [](CScreenStage& s) {
         EXPECT_TRUE(s.duelHandiFlags[0]);
         EXPECT_TRUE(Ink(s, 80, 128)) << "an entry that is on is white";
         EXPECT_FALSE(Ink(s, 80, 160));
       }},
      {71, [](CScreenStage& s) {
         // Space, which is Start, leaves the item page for hub entry 2.
         EXPECT_EQ(s.modeStep, 10);
         EXPECT_EQ(s.cursorY, 2);
       }},
  };
  // The settings page's mark shows in the first half of the blink, the item page's in the second.
  for (int n = 47; n <= 53; ++n)
    checks[n] = [earlier = checks[n]](CScreenStage& s) {
      if (earlier) earlier(s);
      // The frame on screen was drawn with the blink count before this one. Subtracting 1 modulo
      // 32 gives that count, so modeFrame 0 gives 31.
      const int drawnBlink = (s.modeFrame + 31) % 32;
      // The settings mark stands 16 pixels left of the chosen value's column, 96 pixels per value:
      // difficulty 4 puts it at x 368.
      EXPECT_EQ(Ink(s, 96 * g_duelDifficulty - 16, 128), drawnBlink < 16) << "blink " << drawnBlink;
    };
  for (int n = 63; n <= 69; ++n)
    checks[n] = [earlier = checks[n]](CScreenStage& s) {
      if (earlier) earlier(s);
      const int drawnBlink = (s.modeFrame + 31) % 32;
      EXPECT_EQ(Ink(s, 64, 128), drawnBlink >= 16) << "blink " << drawnBlink;
    };
  title_fixture::RunTitle(dir, 72, script, checks);
  EXPECT_EQ(dir.Read("Datas/duelsetting.txt"), SettingsFile(4));
  EXPECT_EQ(dir.Read("Datas/duelhandi.txt"), FlagsFile(true));

  // A fresh one-frame run reads the two files as it starts, so the values changed above are in
  // place on its first frame.
  title_fixture::RunTitle(dir, 1, "", {{1, [](CScreenStage& s) {
                                    EXPECT_EQ(g_duelDifficulty, 4);
                                    EXPECT_EQ(g_duelWeaponMaxNum, 6);
                                    EXPECT_TRUE(s.duelHandiFlags[0]);
                                    EXPECT_FALSE(s.duelHandiFlags[1]);
                                  }}});
}

}  // namespace settings_run_test
