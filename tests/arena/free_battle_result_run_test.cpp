// The free battle end to end with the kept key script: from the title through the set-up to a fight,
// its result screen, the same fight again, back to the fighter choice, a third fight and from its
// result back to the main menu and the title. The built game runs headless and its frames are
// checked; the same script in the test process shows the screen and page at each of those frames.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "chara/chara.h"
#include "chara/status.h"
#include "duel/duel_fixture.h"
#include "game/game_globals.h"
#include "platform/image_files.h"
#include "shell/game_random.h"
#include "support/build_paths.h"

namespace free_battle_result_run {

using testing_support::TempDir;

constexpr uint32_t kDark = 0x050505, kBlue = 0x1B3F5F;

std::string Keys() {
  std::ifstream in(testing_support::SourceDir() / "tests/fixtures/free_battle_result.keys");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

enum class Screen { SetUpPage, FighterChoice, Fight, ResultPanel, Title };

// A frame of the run (frames run, as the game counts them after the frame), what it shows, and the
// mode and page of the game object then.
struct Step {
  uint64_t frame;
  Screen screen;
  int32_t mode, page;
  const char* what;
};

const Step kSteps[] = {
    {1, Screen::Title, -1, 0, "the title"},
    {8, Screen::SetUpPage, -7, 0, "the main menu of the set-up"},
    {12, Screen::SetUpPage, -7, 1, "the option menu"},
    {20, Screen::SetUpPage, -7, 6, "the number of places"},
    {28, Screen::SetUpPage, -7, 7, "the number of players"},
    {34, Screen::SetUpPage, -7, 8, "the number of teams"},
    {42, Screen::SetUpPage, -7, 9, "the team sizes"},
    {46, Screen::SetUpPage, -7, 16, "the place owners"},
    {50, Screen::SetUpPage, -7, 10, "the hub"},
    {64, Screen::SetUpPage, -7, 11, "the settings page"},
    {74, Screen::FighterChoice, -7, 12, "the fighter choice"},
    {78, Screen::SetUpPage, -7, 13, "the map list"},
    {200, Screen::Fight, 0, 13, "the first fight"},
    {525, Screen::ResultPanel, -8, 13, "the first result"},
    {700, Screen::Fight, 0, 13, "the fight again"},
    {1195, Screen::ResultPanel, -8, 13, "the second result"},
    {1215, Screen::FighterChoice, -7, 12, "back at the fighter choice"},
    {1225, Screen::SetUpPage, -7, 13, "the map list again"},
    {1330, Screen::Fight, 0, 13, "the third fight"},
    {1690, Screen::ResultPanel, -8, 13, "the third result"},
    {1710, Screen::SetUpPage, -7, 0, "back at the main menu"},
    {1725, Screen::Title, -1, 0, "back at the title"},
};
constexpr uint64_t kLastFrame = 1730;

int Count(const plat::RgbImage& f, int x0, int y0, int w, int h, uint32_t colour) {
  int n = 0;
  for (int y = y0; y < y0 + h; ++y)
    for (int x = x0; x < x0 + w; ++x) n += f.at(x, y) == colour;
  return n;
}

void CheckFrame(const plat::RgbImage& f, const plat::RgbImage& title, Screen screen) {
  switch (screen) {
    case Screen::SetUpPage:
      EXPECT_EQ(f.at(20, 40), kDark);
      EXPECT_EQ(f.at(20, 200), kBlue);
      EXPECT_EQ(f.at(20, 440), kDark);
      break;
    case Screen::FighterChoice:
      EXPECT_EQ(f.at(630, 10), kBlue) << "the panel reaches the top";
      EXPECT_EQ(f.at(20, 440), kDark);
      break;
    case Screen::Fight:
      EXPECT_LT(Count(f, 0, 100, 640, 200, kBlue), 640 * 200 / 20) << "the stage, not a menu";
      break;
    case Screen::ResultPanel:
      // Inside: the blue below the last entry and left of the entries.
      EXPECT_EQ(Count(f, 162, 306, 316, 12, kBlue), 316 * 12);
      EXPECT_EQ(Count(f, 162, 162, 40, 156, kBlue), 40 * 156);
      // The 2-pixel outline on the rectangle's edges.
      for (int y = 170; y <= 310; y += 10)
        for (int x : {159, 160, 479, 480}) EXPECT_EQ(f.at(x, y), kDark) << x << "," << y;
      for (int x = 170; x <= 470; x += 10)
        for (int y : {159, 160, 319, 320}) EXPECT_EQ(f.at(x, y), kDark) << x << "," << y;
      EXPECT_LT(Count(f, 0, 100, 150, 200, kBlue), 150 * 200 / 20) << "the fight shows beside the panel";
      break;
    case Screen::Title: {
      int differing = 0;
      for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) differing += f.at(x, y) != title.at(x, y);
      EXPECT_LT(differing, 640 * 480 / 100) << "the title as at the start";
      break;
    }
  }
}

TEST(FreeBattleResultRun, TheBuiltGameFightsRetriesAndReturnsThroughTheResultScreen) {
  TempDir dir;
  title_fixture::MakeTitleData(dir / "data");
  const std::string keys = Keys();
  ASSERT_FALSE(keys.empty());
  const std::filesystem::path script = dir / "run.keys";
  dir.Write("run.keys", keys);
  std::vector<std::string> args = {"--headless", "--data", (dir / "data").string(), "--seed", "7", "--input",
                                   script.string(), "--frames", std::to_string(kLastFrame)};
  for (const Step& step : kSteps) {
    args.push_back("--screenshot");
    args.push_back(std::to_string(step.frame - 1) + ":" + (dir / ("f" + std::to_string(step.frame) + ".png")).string());
  }
  const testing_support::ProcessResult result = testing_support::RunGame(args);
  ASSERT_EQ(result.exitCode, 0) << result.output;

  plat::RgbImage title;
  ASSERT_TRUE(plat::ReadPng((dir / "f1.png").string(), title));
  for (const Step& step : kSteps) {
    SCOPED_TRACE(step.what);
    plat::RgbImage frame;
    ASSERT_TRUE(plat::ReadPng((dir / ("f" + std::to_string(step.frame) + ".png")).string(), frame));
    ASSERT_EQ(frame.width, 640);
    ASSERT_EQ(frame.height, 480);
    CheckFrame(frame, title, step.screen);
  }
}

TEST(FreeBattleResultRun, TheSameScriptInTheTestProcessPassesEveryScreen) {
  TempDir dir;
  title_fixture::MakeTitleData(dir.path());
  testing_support::InProcessRun run;
  run.frames = int64_t(kLastFrame);
  run.script = Keys();
  run.prepare = [](plat::HeadlessBackend&) { g_seedOverride = 7; };
  size_t next = 0;
  run.afterFrame = [&](uint64_t n) {
    const CScreenStage& s = *g_pScreen;
    if (n == 531) {
      // The retry's first frame: the four fighters stand again with full life.
      ASSERT_GE(s.charas.size(), 4u);
      for (size_t i = 0; i < 4; ++i) EXPECT_EQ(s.charas[i]->status->stamina, s.charas[i]->status->staminaMax) << i;
      EXPECT_EQ(s.fightEndCount, 63);
    }
    if (next >= std::size(kSteps) || kSteps[next].frame != n) return;
    const Step& step = kSteps[next++];
    SCOPED_TRACE(step.what);
    EXPECT_EQ(s.mode, step.mode);
    if (step.mode != -1) { EXPECT_EQ(s.modeStep, step.page); }
    if (step.screen == Screen::Fight) { EXPECT_EQ(s.fightEndCount, 0) << "in play"; }
    if (step.screen == Screen::ResultPanel) { EXPECT_EQ(s.fightEndCount, 0) << "the panel is up"; }
    if (n == 64) { EXPECT_EQ(g_duelDifficulty, 0); }
  };
  EXPECT_EQ(testing_support::RunInProcess(dir.path(), run), 0);
  g_seedOverride.reset();
  EXPECT_EQ(next, std::size(kSteps));
}

}  // namespace free_battle_result_run
