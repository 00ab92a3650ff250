// A new story from the title, headless and in process, with the story's first family on the first
// section. Once its members' talk has let them into the fight, a story row comes due that calls the
// family off the map (as the story's quarter hour does with a family), and another family comes out
// elsewhere. The family stays until its fight is over: a party beaten by it still hears its lines and
// the defeat music and leaves, and its beaten members still go; then the call takes it off the map.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "catalogue/family.h"
#include "chara/chara.h"
#include "chara/status.h"
#include "game/screen_stage.h"
#include "game/story_switches.h"
#include "platform/events.h"
#include "shell/game_random.h"
#include "shell/winmain.h"
#include "support/headless_run.h"
#include "support/story_start.h"
#include "support/temp_dir.h"

namespace family_called_away_run_test {

constexpr int32_t kCallSwitch = 90;
constexpr int32_t kCallSwitchDone = 91;
constexpr int kLeftKey = 203, kRightKey = 205;

// The shipped story with two more rows, both waiting for switch 90: the first family (type 0) leaves
// the map, setting switch 91, and the second family (type 1) comes out at a free section.
void AddCallRows(const std::filesystem::path& folder) {
  const std::filesystem::path file = folder / "Datas/scenario.txt";
  std::ifstream in(file, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  in.close();
  const size_t end = text.find("#PROCESSEND#");
  ASSERT_NE(end, std::string::npos);
  text.insert(end, "35, -90-, 7, 0, -91-, -,\r\n36, -90-, 0, 1, -, -,\r\n");
  std::ofstream(file, std::ios::binary) << text;
}

enum class Then { partyBeaten, membersBeaten };

struct CalledAway {
  uint64_t callFrame = 0;  // the row that calls the family away came due
  bool otherFamilyOut = false;
  uint64_t defeatFrame = 0;  // the defeat music started
  uint64_t leaveFrame = 0;   // the party left the section after it
  size_t defeatLines = 0, balloonsBeforeDefeat = 0;
  size_t membersBeaten = 0;  // members put down for good
  uint64_t lastMemberGone = 0;
  bool familyGone = false, callDone = false, calledBeforeLeaving = false;
};

bool Member(const Status& st) { return st.kind == 1 && st.side < 0 && st.personNo >= 0; }

Family* FirstFamilyHere(const CScreenStage& s) {
  for (Family* f : s.families)
    if (f->typeIndex == 0 && f->stageNo == s.stageNumber && f->areaNo == s.areaNumber) return f;
  return nullptr;
}

CalledAway RunCall(Then then, int64_t frames) {
  testing_support::TempDir dir;
  testing_support::CopyBuiltData(dir.path());
  AddCallRows(dir.path());
  testing_support::InProcessRun run;
  run.script = testing_support::NewStoryKeys();
  run.frames = frames;
  run.prepare = [](plat::HeadlessBackend&) { g_seedOverride = 20261214; };
  CalledAway seen;
  uint64_t start = 0;
  bool balloonShown = false;
  int heldKey = 0;
  run.afterFrame = [&](uint64_t n) {
    CScreenStage& s = *g_pScreen;
    if (!start && s.mode == 0) {
      start = n;
      testing_support::BringFirstFamilyToSection(s);
    }
    if (!start) return;
    for (const Family* f : s.families) seen.otherFamilyOut = seen.otherFamilyOut || f->typeIndex == 1;
    if (seen.defeatFrame && s.mode == 1 && !seen.leaveFrame) {
      seen.leaveFrame = n;
      seen.calledBeforeLeaving = seen.callDone;
    }
    if (seen.callFrame) seen.callDone = TestSwitch(s, kCallSwitchDone);
    if (s.mode != 0 || seen.leaveFrame || seen.familyGone) return;
    // Minor enemies are taken off as they show, so the members come soon.
    if (!s.bgm2Active && !seen.callFrame) {
      for (Chara* c : s.charas)
        if (c->status->kind == 1 && c->status->side < 0 && c->status->personNo < 0) c->status->removed = 1;
      return;
    }
    // Player 1 walks up to the members until their talk starts; the call comes once it is over.
    double playerX = 0, memberX = 0;
    bool held = false;
    for (Chara* c : s.charas) {
      if (c->status->playerNo == 1) playerX = c->status->x;
      if (Member(*c->status)) memberX = c->status->x;
      held = held || (Member(*c->status) && c->status->talkFlag);
    }
    const int key = !s.eventTalkPending ? 0 : memberX > playerX ? kRightKey : kLeftKey;
    if (key != heldKey) {
      if (heldKey) plat::events::Key(heldKey, false);
      if (key) plat::events::Key(key, true);
      heldKey = key;
    }
    if (!seen.callFrame) {
      if (held) return;
      seen.callFrame = n;
      RaiseSwitch(s, kCallSwitch);
      return;
    }
    if (then == Then::partyBeaten) {
      if (const Family* f = FirstFamilyHere(s); f && !seen.defeatLines) seen.defeatLines = f->lines3.size();
      for (Chara* c : s.charas)
        if (c->status->playerNo >= 1) c->status->outOfPlay = 1;
      // One line at a time: a balloon is deleted before the next one is shown.
      if (!s.balloons.empty() && !balloonShown && !seen.defeatFrame) ++seen.balloonsBeforeDefeat;
      balloonShown = !s.balloons.empty();
      if (!seen.defeatFrame && s.partyDefeated) seen.defeatFrame = n;
      return;
    }
    // Each member is put down with no stamina or spirit left; the party stays unhurt.
    bool memberLeft = false;
    for (Chara* c : s.charas) {
      Status& st = *c->status;
      if (st.side > 0) st.stamina = st.staminaMax;
      if (!Member(st)) continue;
      memberLeft = true;
      if (st.hitType == 11 || st.hitType >= 25) continue;
      st.stamina = st.spirit = 0;
      st.stageFlag = 0;
      st.hitType = 11;
      ++seen.membersBeaten;
    }
    if (!memberLeft && !seen.lastMemberGone) seen.lastMemberGone = n;
    seen.familyGone = seen.lastMemberGone && !FirstFamilyHere(s);
  };
  const int result = testing_support::RunInProcess(dir.path(), run);
  g_seedOverride.reset();
  EXPECT_EQ(result, 0);
  return seen;
}

TEST(FamilyCalledAwayRun, APartyBeatenAfterTheCallHearsTheFamilyAndTheDefeatMusicAndLeaves) {
  const CalledAway seen = RunCall(Then::partyBeaten, 3500);
  ASSERT_NE(seen.callFrame, 0u) << "the members never came into the fight";
  EXPECT_TRUE(seen.otherFamilyOut);
  ASSERT_NE(seen.defeatFrame, 0u) << "the defeat never started";
  EXPECT_EQ(seen.defeatLines, 3u);
  EXPECT_EQ(seen.balloonsBeforeDefeat, seen.defeatLines);
  ASSERT_NE(seen.leaveFrame, 0u) << "the party never left the section";
  EXPECT_FALSE(seen.calledBeforeLeaving) << "the family was called away in its fight";
  EXPECT_TRUE(seen.callDone) << "the call was lost";
}

TEST(FamilyCalledAwayRun, MembersBeatenAfterTheCallGoAndThenTheCallTakesTheFamily) {
  const CalledAway seen = RunCall(Then::membersBeaten, 4000);
  ASSERT_NE(seen.callFrame, 0u) << "the members never came into the fight";
  EXPECT_TRUE(seen.otherFamilyOut);
  EXPECT_EQ(seen.membersBeaten, 3u);
  ASSERT_NE(seen.lastMemberGone, 0u) << "a beaten member stayed lying on the stage";
  EXPECT_TRUE(seen.familyGone);
  EXPECT_TRUE(seen.callDone);
}

}  // namespace family_called_away_run_test
