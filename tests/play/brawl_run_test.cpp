// The whole brawl from the title, headless and in process, on one input script kept as a file: four
// players join a new story (so no partner), walk right until the view scrolls, player 1 punches a minor
// enemy, the pause is opened and closed; then, left idle and worn down to their last point, the four are
// beaten, the defeat music plays and the game leaves stage play. The first family is brought onto the
// first section when play starts, so that its minor enemies come.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "chara/chara.h"
#include "chara/damage_chara.h"
#include "chara/status.h"
#include "chara/human.h"
#include "com/com_action.h"
#include "game/screen_stage.h"
#include "platform/raster.h"
#include "platform/window.h"
#include "shell/game_random.h"
#include "shell/sound.h"
#include "shell/winmain.h"
#include "support/build_paths.h"
#include "support/headless_run.h"
#include "support/story_start.h"
#include "support/temp_dir.h"

namespace brawl_run_test {

// Frames of the kept script (tests/fixtures/brawl.keys): the four walk right from kWalkFrom to
// kWalkTo, player 1 punches from kWalkTo to kPunchTo, Start opens the pause at kPauseOpen and closes
// it at kPauseClose; nothing is pressed after that.
constexpr uint64_t kWalkFrom = 120, kWalkTo = 250, kPunchTo = 1400, kPauseOpen = 1440, kPauseClose = 1480;
// The run ends this long after the game left stage play, or at kMostFrames.
constexpr uint64_t kMostFrames = 12000;

std::string BrawlKeys() {
  std::ifstream in(testing_support::SourceDir() / "tests/fixtures/brawl.keys", std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A copy of the frame the game showed.
struct Shot {
  int32_t width = 0, height = 0;
  std::vector<uint32_t> pixels;
  uint32_t At(int32_t x, int32_t y) const { return pixels[size_t(y) * size_t(width) + size_t(x)] & 0xFFFFFF; }
};

Shot TakeShot() {
  Shot shot;
  const gdi::Bitmap* frame = FrameBitmap();
  if (!frame) return shot;
  shot.width = frame->width();
  shot.height = frame->height();
  for (int32_t y = 0; y < shot.height; ++y)
    for (int32_t x = 0; x < shot.width; ++x) shot.pixels.push_back(frame->PixelValue(x, y));
  return shot;
}

// The shift d by which the second shot's strip of rows [top, top + rows) best matches the first
// moved d pixels left (after(x) == before(x + d)); the share of matching pixels goes to `share`.
int32_t BestShift(const Shot& before, const Shot& after, int32_t top, int32_t rows, double& share) {
  int32_t best = 0;
  share = -1;
  for (int32_t d = 0; d <= 320; ++d) {
    int64_t same = 0, all = 0;
    for (int32_t y = top; y < top + rows; ++y)
      for (int32_t x = 0; x + d < before.width; ++x, ++all) same += after.At(x, y) == before.At(x + d, y);
    const double s = all ? double(same) / double(all) : 0;
    if (s > share) share = s, best = d;
  }
  return best;
}

struct PlayerView {
  int32_t players = 0;
  double meanScreenX = 0;
};

PlayerView Players(const CScreenStage& s) {
  PlayerView v;
  for (const Chara* c : s.charas)
    if (c->status->kind == 1 && c->status->playerNo >= 1) {
      ++v.players;
      v.meanScreenX += c->status->screenX;
    }
  if (v.players) v.meanScreenX /= v.players;
  return v;
}

struct Seen {
  uint64_t playFrame = 0;
  int32_t playerCount = 0, fightersOnPlayersSides = 0, plannersOnPlayersSides = 0;
  Shot beforeWalk, afterWalk;
  double scrollBefore = 0, scrollAfter = 0;
  PlayerView walked;
  uint64_t punchFrame = 0;   // player 1's blow gave a minor enemy a damage number
  int32_t punchValue = 0;
  const DamageChara* number = nullptr;
  int32_t numberFirstCount = -1, numberLastCount = -1;
  bool pauseOpened = false, pauseClosed = false;
  uint64_t allOutFrame = 0, musicFrame = 0, leaveFrame = 0;
  std::string music;
  bool musicPlaying = false;
  int32_t leftFor = 0;
};

TEST(BrawlRun, FourPlayersFromTheTitleWalkPunchPauseAndAreBeaten) {
  testing_support::TempDir dir;
  testing_support::CopyBuiltData(dir.path());
  testing_support::InProcessRun run;
  run.script = BrawlKeys();
  ASSERT_FALSE(run.script.empty());
  run.frames = int64_t(kMostFrames);
  run.prepare = [](plat::HeadlessBackend&) { g_seedOverride = 20261214; };
  Seen seen;
  run.afterFrame = [&](uint64_t n) {
    CScreenStage& s = *g_pScreen;
    if (seen.leaveFrame) {
      if (n >= seen.leaveFrame + 2) win::PostQuitMessage(0);
      return;
    }
    if (!seen.playFrame) {
      if (s.mode != 0 || n < testing_support::kFourPlayerStartFrame) return;
      seen.playFrame = n;
      seen.playerCount = s.playerCount;
      // A new story meets its first family later on the map; it is brought onto this section as a
      // section load would find it, with its minor enemies.
      testing_support::BringFirstFamilyToSection(s);
      for (const Chara* c : s.charas) seen.fightersOnPlayersSides += c->status->kind == 1 && c->status->side >= 1;
      for (const COMAction* p : s.comActions) seen.plannersOnPlayersSides += p->fighter && p->fighter->status->side >= 1;
    }
    if (n == kWalkFrom) {
      seen.beforeWalk = TakeShot();
      seen.scrollBefore = s.scrollX;
    }
    if (n == kWalkTo) {
      seen.afterWalk = TakeShot();
      seen.scrollAfter = s.scrollX;
      seen.walked = Players(s);
    }
    // Player 1's blow on a minor enemy: the enemy's new damage number, followed while it rises.
    if (!seen.number && n > kWalkTo && n <= kPunchTo + 8) {
      for (const Chara* c : s.charas) {
        const Status& st = *c->status;
        if (st.kind != 1 || st.side >= 0 || st.personNo >= 0 || c->damageCharas.empty()) continue;
        if (!st.lastAttacker || st.lastAttacker->playerNo != 1) continue;
        seen.number = c->damageCharas.back();
        seen.punchFrame = n;
        seen.punchValue = seen.number->value;
        seen.numberFirstCount = seen.number->count;
      }
    } else if (seen.number && n <= seen.punchFrame + 16) {
      bool alive = false;
      for (const Chara* c : s.charas)
        for (const DamageChara* d : c->damageCharas) alive |= d == seen.number;
      if (alive) seen.numberLastCount = seen.number->count;
    }
    if (n > kPauseOpen && n <= kPauseClose && s.mode == 2) seen.pauseOpened = true;
    if (seen.pauseOpened && n > kPauseClose && s.mode == 0) seen.pauseClosed = true;
    if (n <= kPauseClose + 1) return;
    // Left idle, the four are worn down to their last point, so that the minor enemies of the first
    // family beat them whatever its strength.
    if (n == kPauseClose + 2)
      for (Chara* c : s.charas)
        if (c->status->playerNo >= 1) {
          c->status->stamina = 1;
          c->status->spirit = 0;
        }
    if (!seen.allOutFrame) {
      bool allOut = true;
      for (const Chara* c : s.charas)
        if (c->status->playerNo >= 1 && !c->status->outOfPlay) allOut = false;
      if (allOut) seen.allOutFrame = n;
    }
    if (!seen.musicFrame && s.partyDefeated) {
      seen.musicFrame = n;
      seen.music = s.pathBuffer;
      seen.musicPlaying = s.bgm && s.bgm->IsPlaying();
    }
    if (seen.musicFrame && s.mode != 0 && s.mode != 2) {
      seen.leaveFrame = n;
      seen.leftFor = s.mode;
    }
  };
  const int result = testing_support::RunInProcess(dir.path(), run);
  g_seedOverride.reset();
  EXPECT_EQ(result, 0);

  ASSERT_NE(seen.playFrame, 0u) << "the story never started";
  EXPECT_EQ(seen.playerCount, 4);
  EXPECT_EQ(seen.fightersOnPlayersSides, 4) << "four players and no partner";
  EXPECT_EQ(seen.plannersOnPlayersSides, 0);

  // The walk: the view scrolled, the stage picture moved left by as much, the players in the middle.
  ASSERT_FALSE(seen.beforeWalk.pixels.empty());
  ASSERT_FALSE(seen.afterWalk.pixels.empty());
  const int32_t scrolled = int32_t(seen.scrollBefore - seen.scrollAfter);
  EXPECT_GT(scrolled, 0) << "the view never scrolled";
  double share = 0;
  EXPECT_EQ(BestShift(seen.beforeWalk, seen.afterWalk, 200, 60, share), scrolled);
  EXPECT_GT(share, 0.9);
  EXPECT_EQ(seen.walked.players, 4);
  EXPECT_NEAR(seen.walked.meanScreenX, 304, 1);

  ASSERT_NE(seen.punchFrame, 0u) << "player 1's punches never hit a minor enemy";
  EXPECT_GT(seen.punchValue, 0);
  EXPECT_GE(seen.numberLastCount - seen.numberFirstCount, 8) << "the damage number rose a pixel a frame";

  EXPECT_TRUE(seen.pauseOpened);
  EXPECT_TRUE(seen.pauseClosed);

  ASSERT_NE(seen.allOutFrame, 0u) << "the idle players were never all beaten";
  ASSERT_NE(seen.musicFrame, 0u) << "the defeat music never started";
  EXPECT_GE(seen.musicFrame, seen.allOutFrame);
  EXPECT_EQ(seen.music, "Bgms/Lose.wav");
  EXPECT_TRUE(seen.musicPlaying);
  ASSERT_NE(seen.leaveFrame, 0u) << "the game never left stage play";
}

}  // namespace brawl_run_test
