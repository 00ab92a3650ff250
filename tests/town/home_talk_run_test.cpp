// The first talk at home as a player meets it: the built game, headless, loads the kept town save
// through the load screen; the leader walks along the street into the home's door, the talk plays line
// by line, and the menu's companion row leaves for the companion choice. Leaving settles the talk's
// entry, and the town's scenario pass of that frame brings the companion it names into the party, so
// the choice's list (kept as a screenshot) already holds her. The talk's first line, left on the screen,
// is read back from a screenshot too.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <set>
#include <sstream>

#include "game/screen_stage.h"
#include "game/story_switches.h"
#include "platform/encoding.h"
#include "support/mark_shapes.h"
#include "text/speak_chara.h"
#include "town/home.h"
#include "town/town.h"
#include "town/town_run.h"
#include "town/town_scenario.h"

namespace home_talk_run_test {

TEST(HomeTalkRun, TalkAtHomeThenTheNewCompanionIsListed) {
  testing_support::TempDir dir;
  townrun::InstallTownSave(dir, "town_visit_save.txt");

  const std::string newcomer = enc::Gbk("柳青");
  const int32_t talkEntry = 7;  // the first talk at home; its switch brings the newcomer
  std::set<int32_t> talkLinesShown;
  size_t talkLines = 0, partyAtEntry = 0;
  int32_t facility = -1, newcomerIndex = -1, choiceFrames = 0;
  bool talkPending = false, settledOnLeaving = false, pendingCleared = false, listedBefore = false;
  bool backAtStepOne = false, talkRepeated = false;
  townrun::TownShots shots{dir, {}};
  int32_t previousMode = 0;
  testing_support::InProcessRun run;
  run.script = testing_support::FixtureBytes("town_home_talk.keys");
  run.frames = 360;
  run.afterFrame = [&](uint64_t) {
    CScreenStage& s = *g_pScreen;
    if (s.mode == 50 && previousMode != 50 && facility < 0) {
      facility = s.facility;
      talkPending = town::HomeTalkPending(s) && s.processRow == talkEntry;
      talkLines = town::HomeTalkLineNumbers(s).size();
      partyAtEntry = s.party.size();
      for (Chara* c : s.party) listedBefore = listedBefore || c->status->name == newcomer;
    }
    if (s.mode == 50 && s.modeStep == town::kHomeGreeting && town::HomeTalkPending(s)) talkLinesShown.insert(s.eventIndex);
    if (s.mode == 51 && previousMode == 50) {
      settledOnLeaving = talkEntry < int32_t(s.defeatedFamilies.size()) && s.defeatedFamilies[talkEntry] &&
                         TestSwitch(s, talkEntry) && s.processRow == 0 && s.eventTalkRow == 0;
      pendingCleared = !town::g_outcomePending;
      for (size_t i = 0; i < s.party.size(); ++i)
        if (s.party[i]->status->name == newcomer) newcomerIndex = int32_t(i);
    }
    if (s.mode == 51 && s.modeStep == 0 && ++choiceFrames == 4) shots.Take("companions");
    if (s.mode == 50 && previousMode == 51) {
      backAtStepOne = s.modeStep == town::kHomeGreetingLast;
      talkRepeated = town::HomeTalkPending(s);
    }
    previousMode = s.mode;
  };
  ASSERT_EQ(testing_support::RunInProcess(dir.path(), run), 0);

  ASSERT_EQ(facility, 0) << "the home's door";
  EXPECT_TRUE(talkPending);
  ASSERT_GT(talkLines, 1u);
  EXPECT_EQ(talkLinesShown.size(), talkLines) << "every line of the talk";
  EXPECT_FALSE(listedBefore);
  EXPECT_TRUE(settledOnLeaving);
  EXPECT_TRUE(pendingCleared);
  ASSERT_GE(newcomerIndex, int32_t(partyAtEntry)) << "the newcomer joins on leaving for the choice";
  EXPECT_TRUE(backAtStepOne);
  EXPECT_FALSE(talkRepeated);

  // The screenshot: the newcomer's name stands in the list at her row, and the row after the list's
  // last member is empty.
  ASSERT_EQ(shots.taken.size(), 1u);
  std::map<std::string, plat::RgbImage> images;
  ASSERT_TRUE(shots.ReadAll(images));
  const plat::RgbImage& image = images.at("companions");
  auto rowX = [](int32_t k) { return k % 2 == 0 ? 176 : 384; };
  auto rowY = [](int32_t k) { return (k % 2 == 0 ? 144 : 128) + 16 * k; };
  const int32_t k = newcomerIndex, after = newcomerIndex + 1;
  EXPECT_GT(townrun::MarkedIn(image, rowX(k), rowY(k), 32, 16), 20) << "the newcomer's name";
  EXPECT_EQ(townrun::MarkedIn(image, rowX(after), rowY(after), 32, 16), 0) << "nothing after the last member";
}

// The talk's first line as the game shows it: its second line, "黑狼帮也砸过我家的铺子。", ends in a full
// stop that is a closed ring in the kept screenshot.
TEST(HomeTalkRun, TheTalksSentenceEndsInAClosedRing) {
  testing_support::TempDir dir;
  townrun::InstallTownSave(dir, "town_visit_save.txt");
  const std::string sentence = enc::Gbk("黑狼帮也砸过我家的铺子。");
  townrun::TownShots shots{dir, {}};
  int32_t stopX = -1;
  // The walk into the home, and no key after it: the first line stays until it is whole.
  std::istringstream walk(testing_support::FixtureBytes("town_home_talk.keys"));
  testing_support::InProcessRun run;
  for (std::string event; std::getline(walk, event);)
    if (std::atoi(event.c_str()) < 140) run.script += event + "\n";
  run.frames = 240;
  run.afterFrame = [&](uint64_t) {
    CScreenStage& s = *g_pScreen;
    if (stopX >= 0 || s.mode != 50 || s.modeStep != town::kHomeGreeting || s.balloons.empty()) return;
    const SpeakChara& line = *s.balloons.back();
    if (!line.line2.ends_with(sentence) || line.shown1 < line.line1.size() || line.shown2 < line.line2.size()) return;
    // The home's messages stand at the left edge: the full stop is the line's last cell.
    stopX = SpeakChara::kTextOffset + 8 * int32_t(line.line2.size() - 2);
    shots.Take("sentence");
  };
  ASSERT_EQ(testing_support::RunInProcess(dir.path(), run), 0);
  ASSERT_GE(stopX, 0) << "the line was never whole on the screen";

  std::map<std::string, plat::RgbImage> images;
  ASSERT_TRUE(shots.ReadAll(images));
  const plat::RgbImage& image = images.at("sentence");
  const testing_support::InkGrid stop(16, 16, [&](int x, int y) {
    return image.at(stopX + x, SpeakChara::kSecondLineY + y) == 0xFFFFFFu;  // the talk's white letters
  });
  const std::string fault = testing_support::MarkShapeFault("。", stop, 16);
  EXPECT_TRUE(fault.empty()) << fault;
}

}  // namespace home_talk_run_test
