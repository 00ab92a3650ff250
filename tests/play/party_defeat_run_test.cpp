// A story started from the title with four players, headless and in process, in which every player
// fighter is put out of play: the defeat music starts and the party leaves the section soon after; over
// the boss music the family first says the lines it has for beating the party.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/family.h"
#include "chara/chara.h"
#include "chara/status.h"
#include "game/screen_stage.h"
#include "shell/game_random.h"
#include "shell/sound.h"
#include "shell/winmain.h"
#include "support/headless_run.h"
#include "support/temp_dir.h"
#include "text/speak_chara.h"
#include "text/speech.h"

namespace party_defeat_run_test {

// Return on the title starts a new story; with player 1's keys a held Left leaves the opening's pages
// and Start twice skips its steps; then the player set-up: four players, the four offered members in
// order, friendly fire off and OK. Stage play runs once the mode is 0.
constexpr const char* kFourPlayerStart =
    "0 press Return\n24 down Left\n27 up Left\n52 press Space\n56 press Space\n"
    "61 press Right\n65 press Right\n69 press Right\n75 press Return\n81 press Return\n"
    "85 press Return\n89 press Return\n93 press Return\n99 press Return\n105 press Return\n";

struct DefeatRun {
  uint64_t playFrame = 0, outFrame = 0, musicFrame = 0, leaveFrame = 0;
  int32_t playerCount = 0;
  std::string music;
  bool musicPlaying = false;
  std::vector<std::string> defeatTexts;   // the texts of the family's defeat lines, in order
  std::vector<std::string> balloonLines;  // first lines of the balloons shown after the players went out
  size_t balloonsBeforeMusic = 0;
};

Family* FamilyOnSection(const CScreenStage& s) {
  for (Family* f : s.families)
    if (f->stageNo == s.stageNumber && f->areaNo == s.areaNumber) return f;
  return nullptr;
}

bool EndsWith(const std::string& text, const std::string& end) {
  return !end.empty() && text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Runs a four-player story and puts every player fighter out of play: at once, or once the family's
// members have come with the boss music (minor enemies are taken off the stage as they show, so the
// members come soon).
DefeatRun RunDefeat(bool duringBossWave, int64_t frames) {
  testing_support::TempDir dir;
  testing_support::CopyBuiltData(dir.path());
  testing_support::InProcessRun run;
  run.script = kFourPlayerStart;
  run.frames = frames;
  run.prepare = [](plat::HeadlessBackend&) { g_seedOverride = 20261214; };
  DefeatRun seen;
  bool balloonShown = false;
  run.afterFrame = [&](uint64_t n) {
    CScreenStage& s = *g_pScreen;
    if (!seen.playFrame && s.mode == 0) {
      seen.playFrame = n;
      seen.playerCount = s.playerCount;
      // The story's first family stands on the first section; should a start place it elsewhere, it is
      // brought here as a section load would find it.
      if (!FamilyOnSection(s) && !s.families.empty()) {
        s.families[0]->stageNo = s.stageNumber;
        s.families[0]->areaNo = s.areaNumber;
      }
    }
    if (!seen.playFrame || seen.leaveFrame) return;
    if (!seen.outFrame) {
      if (duringBossWave && !s.bgm2Active) {
        for (Chara* c : s.charas)
          if (c->status->kind == 1 && c->status->side < 0 && c->status->personNo < 0) c->status->removed = 1;
        return;
      }
      if (s.mode != 0) return;
      seen.outFrame = n;
      if (const Family* f = FamilyOnSection(s); f && f->speech)
        for (int32_t v : f->lines3) seen.defeatTexts.push_back(f->speech->Text(v / 10));
    }
    for (Chara* c : s.charas)
      if (c->status->playerNo >= 1) c->status->outOfPlay = 1;
    // One line at a time: a balloon is deleted before the next one is shown.
    if (!s.balloons.empty() && !balloonShown) {
      seen.balloonLines.push_back(s.balloons.back()->line1);
      if (!seen.musicFrame) ++seen.balloonsBeforeMusic;
    }
    balloonShown = !s.balloons.empty();
    if (!seen.musicFrame && s.partyDefeated) {
      seen.musicFrame = n;
      seen.music = s.pathBuffer;
      seen.musicPlaying = s.bgm && s.bgm->IsPlaying();
    }
    if (seen.musicFrame && s.mode == 1) seen.leaveFrame = n;
  };
  const int result = testing_support::RunInProcess(dir.path(), run);
  g_seedOverride.reset();
  EXPECT_EQ(result, 0);
  return seen;
}

void ExpectDefeatMusicThenLeave(const DefeatRun& seen) {
  ASSERT_NE(seen.musicFrame, 0u) << "the defeat music never started";
  EXPECT_EQ(seen.music, "Bgms/Lose.wav");
  EXPECT_TRUE(seen.musicPlaying);
  ASSERT_NE(seen.leaveFrame, 0u) << "the party never left the section";
  EXPECT_LE(seen.leaveFrame - seen.musicFrame, 300u);
}

TEST(PartyDefeatRun, FourPlayersOutOfPlayHearTheDefeatMusicAndLeaveWithinItsDelay) {
  const DefeatRun seen = RunDefeat(false, 955);
  ASSERT_NE(seen.playFrame, 0u) << "the story never started";
  EXPECT_EQ(seen.playerCount, 4);
  ExpectDefeatMusicThenLeave(seen);
  // No boss music yet: the music starts in the next stage frame, with no lines before it.
  EXPECT_EQ(seen.musicFrame, seen.outFrame + 1);
  EXPECT_EQ(seen.balloonsBeforeMusic, 0u);
}

TEST(PartyDefeatRun, OverTheBossMusicTheFamilySaysItsDefeatLinesFirst) {
  const DefeatRun seen = RunDefeat(true, 2555);
  ASSERT_NE(seen.playFrame, 0u) << "the story never started";
  EXPECT_EQ(seen.playerCount, 4);
  ASSERT_NE(seen.outFrame, 0u) << "the members never came";
  ExpectDefeatMusicThenLeave(seen);
  ASSERT_EQ(seen.defeatTexts.size(), 3u) << "the family of the first section has three defeat lines";
  EXPECT_EQ(seen.balloonsBeforeMusic, seen.defeatTexts.size());
  for (size_t k = 0; k < seen.defeatTexts.size() && k < seen.balloonLines.size(); ++k)
    EXPECT_TRUE(EndsWith(seen.balloonLines[k], seen.defeatTexts[k])) << "line " << k;
}

}  // namespace party_defeat_run_test
