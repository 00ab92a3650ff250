// A visit to the arena's host as a player makes it: the built game, headless, loads a kept save through
// the load screen and walks along the street into the host's door. With the arena closed (the story's
// row that opens it already done) the host says two lines and the party is back on the street; with it
// open the leader declines, the partner enters, the host calls the show and the arena takes over (and,
// with no show to open this early in the story, hands the street back).
// Pictures of the closed office, the open invitation and the arena's first frame are kept as screenshots.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "arena/arena_flow.h"
#include "game/screen_stage.h"
#include "save/save_writer.h"
#include "text/speak_chara.h"
#include "text/speech.h"
#include "town/town.h"
#include "town/town_run.h"

namespace host_visit_run_test {

// What a run saw of the host and of the arena after it.
struct HostRun {
  bool switchEverSet = false;
  int32_t facility = -1;
  std::string musicAtEntry;
  std::vector<int32_t> texts;  // the shop store's text of each line, as the lines came
  std::vector<int32_t> modes;  // the modes in the order they came
  bool leftToStreet = false, listsEmptyOnStreet = false;
  // The frame the host handed over to the arena.
  bool arenaCalled = false;
  int32_t arenaPlayer = -1, arenaCursorY = -1, arenaStep = -1;
  bool arenaFirstFrame = false, arenaInitNext = false;
  std::vector<bool> entrants;
  std::string musicAtCall;
  // The arena's own first frame.
  bool arenaFrameSeen = false, arenaEntered = false, storyStowed = false;
  // Back from the arena.
  bool arenaLeft = false, storyBack = false;
  std::map<std::string, plat::RgbImage> shots;
};

// The store text the line speaks (the host's lines only), or -1.
int32_t HostTextOf(const CScreenStage& s, const std::string& line) {
  if (s.speeches.size() <= town::kShopSpeeches || !s.speeches[town::kShopSpeeches]) return -1;
  for (int32_t n : {5, 7, 17, 18, 19, 22, 41, 42}) {
    const std::string& text = s.speeches[town::kShopSpeeches]->Text(n);
    if (!text.empty() && line.find(text) != std::string::npos) return n;
  }
  return -1;
}

HostRun VisitHost(const char* save, const char* keys, int64_t frames) {
  testing_support::TempDir dir;
  townrun::InstallTownSave(dir, save);
  HostRun r;
  townrun::TownShots shots{dir, {}};
  int32_t previousMode = 0, previousStep = -1, previousMember = -1, framesInStep = 0;
  testing_support::InProcessRun run;
  run.script = testing_support::FixtureBytes(keys);
  run.frames = frames;
  run.afterFrame = [&](uint64_t) {
    CScreenStage& s = *g_pScreen;
    if (s.storySwitch) r.switchEverSet = true;
    if (r.modes.empty() || r.modes.back() != s.mode) r.modes.push_back(s.mode);
    if (s.mode == town::kTownMode && previousMode != town::kTownMode) {
      r.facility = s.facility;
      r.musicAtEntry = s.pathBuffer;
    }
    // A step's lines are built in the frame after it was entered.
    if (s.mode == town::kTownMode && s.facility == town::kHost) {
      if (s.modeStep != previousStep || s.currentPlayer != previousMember) framesInStep = 0;
      previousStep = s.modeStep;
      previousMember = s.currentPlayer;
      if (++framesInStep == 2) {
        const std::vector<SpeakChara*>& said = s.balloons2.empty() ? s.balloons : s.balloons2;
        r.texts.push_back(said.empty() ? -1 : HostTextOf(s, said.back()->line1));
      }
      if (framesInStep == 4 && s.currentPlayer == 0 && s.modeStep == 0 && !s.storySwitch) shots.Take("closed");
      if (framesInStep == 4 && s.currentPlayer == 0 && s.modeStep == 1 && s.storySwitch) shots.Take("menu");
    }
    if (previousMode == town::kTownMode && s.mode == 0) {
      r.leftToStreet = true;
      r.listsEmptyOnStreet = s.hallEntrants.empty() && s.balloons.empty() && s.balloons2.empty();
    }
    if (s.mode == arena::kArenaMode && previousMode == town::kTownMode) {
      r.arenaCalled = true;
      r.arenaPlayer = s.currentPlayer;
      r.arenaCursorY = s.cursorY;
      r.arenaStep = s.modeStep;
      r.arenaFirstFrame = s.firstFrame;
      r.arenaInitNext = s.initNextFrame;
      r.entrants = s.hallEntrants;
      r.musicAtCall = s.pathBuffer;
    } else if (s.mode == arena::kArenaMode && previousMode == arena::kArenaMode && !r.arenaFrameSeen) {
      r.arenaFrameSeen = true;
      r.arenaEntered = !s.initNextFrame;
      r.storyStowed = s.stage == nullptr && s.stowedStage != nullptr;
      shots.Take("arena");
    }
    if (previousMode == arena::kArenaMode && s.mode == 0) {
      r.arenaLeft = true;
      r.storyBack = s.stage != nullptr && s.stageDC != nullptr && !s.stowedStagePictures[0].dc;
    }
    previousMode = s.mode;
  };
  EXPECT_EQ(testing_support::RunInProcess(dir.path(), run), 0);
  shots.ReadAll(r.shots);
  return r;
}

// The closed office's save is the home save with the story's row that opens the arena already done;
// its line 1 is the check of its sections, or the load screen would refuse it.
TEST(HostVisitRun, ClosedSaveCarriesItsOwnCheckLine) {
  const std::string bytes = testing_support::FixtureBytes("town_host_closed_save.txt");
  const size_t firstLine = bytes.find("\r\n");
  ASSERT_NE(firstLine, std::string::npos);
  const std::string sections = bytes.substr(firstLine + 2);
  EXPECT_EQ(save::CheckLineFor(sections).value_or("none"), bytes.substr(0, firstLine + 2));
  EXPECT_NE(sections.find("-0-1-29-"), std::string::npos) << "the row that opens the arena is done";
}

TEST(HostVisitRun, ClosedArenaTwoLinesThenTheStreet) {
  const HostRun r = VisitHost("town_host_closed_save.txt", "town_host_closed.keys", 440);

  EXPECT_FALSE(r.switchEverSet) << "the story's row was already done";
  ASSERT_EQ(r.facility, town::kHost);
  EXPECT_EQ(r.texts, (std::vector<int32_t>{41, 17}));
  EXPECT_TRUE(r.leftToStreet);
  EXPECT_TRUE(r.listsEmptyOnStreet);
  EXPECT_FALSE(r.arenaCalled);
  EXPECT_EQ(r.modes.back(), 0);

  // The screenshot: the host's line is under way, and no invitation rows stand beside the room.
  ASSERT_EQ(r.shots.count("closed"), 1u);
  const plat::RgbImage& closed = r.shots.at("closed");
  EXPECT_GT(townrun::MarkedIn(closed, 96, 416, 64, 16), 20) << "the host's line";
  EXPECT_EQ(townrun::OffBand(closed, 272, 144, 144, 48), 0) << "no rows while the arena is closed";
}

TEST(HostVisitRun, OpenArenaPartnerEntersAndTheArenaStarts) {
  const HostRun r = VisitHost("town_home_save.txt", "town_host_open.keys", 470);

  EXPECT_TRUE(r.switchEverSet) << "the story opens the arena as stage play begins";
  ASSERT_EQ(r.facility, town::kHost);
  // The leader: invitation, menu, declines; the partner: invitation, menu, the question, enters; the
  // call to the show.
  EXPECT_EQ(r.texts, (std::vector<int32_t>{5, 18, 7, 5, 18, 19, 22, 42}));
  EXPECT_FALSE(r.leftToStreet);
  ASSERT_TRUE(r.arenaCalled);
  EXPECT_EQ(r.entrants, (std::vector<bool>{false, true}));
  EXPECT_EQ(r.arenaPlayer, 1) << "the first entrant";
  EXPECT_EQ(r.arenaCursorY, 0);
  EXPECT_EQ(r.arenaStep, 0);
  EXPECT_TRUE(r.arenaFirstFrame);
  EXPECT_TRUE(r.arenaInitNext);
  EXPECT_EQ(r.musicAtCall, r.musicAtEntry) << "the music goes on";
  EXPECT_TRUE(r.arenaEntered);
  EXPECT_TRUE(r.storyStowed) << "the arena puts the story's stage aside";
  // This early story has nothing for a show: the arena's host says goodbye and the street comes back.
  EXPECT_TRUE(r.arenaLeft);
  EXPECT_TRUE(r.storyBack);

  // The screenshots: the invitation's rows stand beside the room; the arena's first frame is drawn.
  ASSERT_EQ(r.shots.count("menu"), 1u);
  EXPECT_GT(townrun::OffBand(r.shots.at("menu"), 288, 144, 64, 16), 20) << "the row that enters";
  EXPECT_GT(townrun::OffBand(r.shots.at("menu"), 288, 176, 64, 16), 20) << "the row that declines";
  EXPECT_GT(townrun::OffBand(r.shots.at("menu"), 272, 144, 16, 16), 10) << "the leader's mark on the first row";
  ASSERT_EQ(r.shots.count("arena"), 1u);
  EXPECT_NE(r.shots.at("arena").pixels, r.shots.at("menu").pixels) << "the arena's picture";
}

}  // namespace host_visit_run_test
