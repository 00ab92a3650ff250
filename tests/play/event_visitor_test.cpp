// A visitor scene: the townsperson placed in view beside the player's fighter, the two facing each
// other and taking turns, Punch moving on to the next line, and the end with the scene's switches,
// the townsperson gone and the stage music back; then the scene as the shipped story brings it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "chara/background/neutral_human.h"
#include "chara/chara.h"
#include "chara/status.h"
#include "game/screen_stage.h"
#include "platform/encoding.h"
#include "shell/inputconvert.h"
#include "shell/sound.h"
#include "shell/winmain.h"
#include "stage_play_fixture.h"
#include "support/headless_run.h"
#include "support/story_start.h"
#include "support/temp_dir.h"
#include "text/speak_chara.h"
#include "text/speech.h"

namespace visitortest {

const std::string kSecondMark = "\x81\xA2\x81\xA2\x81\xA2\x81\xA2\x81\xA2";

// An 80-column flat stage with the given follower areas (columns c1..c2, rows 2..8).
stagegen::StageDesc StageWith(std::vector<std::pair<int, int>> areas) {
  stagegen::StageDesc d = playtest::Flat();
  d.heights = stagegen::Grid(10, std::vector<int>(80, 0));
  d.slopes = d.heights;
  d.floors = d.heights;
  d.followerAreas.clear();
  for (auto [c1, c2] : areas) d.followerAreas.push_back({c1, 2, 0, c2, 8});
  return d;
}

// The scene's tables: visitor "Vis", lines said by the player (digit 0) and the visitor, switches 5
// and 300 for scenario row 1.
void SetUpScene(CScreenStage& s, std::vector<int32_t> lines) {
  s.eventTalkRows = {{0, 3}};
  s.eventTalkLines = {std::move(lines)};
  s.neutralCharaRows = {{0, 0, 0, 0, 0, 0}};
  s.neutralCharaNames = {"Vis"};
  ASSERT_GT(s.speeches.size(), 1u);
  s.speeches[1]->texts.assign(60, "");
  s.speeches[1]->texts[52] = kSecondMark + "&" + kSecondMark;
  s.speeches[1]->texts[53] = "hello-there";
  s.speeches[1]->texts[54] = "bye";
  s.processSetRows = {{}, {5, 300}};
  s.totalSwitches.assign(10, false);
  s.eventTalkRow = 0;
  s.processRow = 1;
  s.nextStage = 0;
  s.firstFrame = 1;
  s.mode = 32;
}

void Frame(CScreenStage& s, bool punch = false) {
  for (int32_t& wait : s.speakWait)
    if (wait > 0) --wait;
  s.inputs[0]->punchPushed = punch ? 1 : 0;
  s.RunMode();
  s.inputs[0]->punchPushed = 0;
}

Chara* Visitor(const CScreenStage& s) {
  for (Chara* c : s.charas)
    if (dynamic_cast<NeutralHuman*>(c)) return c;
  return nullptr;
}

TEST(EventVisitor, TheVisitorComesInTheFirstAreaInViewAndTheTwoFaceEachOther) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, int>> areas;
    int column1, column2;  // where the visitor must stand
    int16_t playerFacing, visitorFacing;
  };
  const Case cases[] = {
      {"second area in view", {{50, 54}, {10, 14}, {20, 24}}, 10, 14, 0, 1},
      {"none in view: area 0", {{50, 54}, {60, 64}}, 50, 54, 1, 0},
  };
  for (const Case& c : cases)
    playtest::Play(StageWith(c.areas), [&](playtest::StagePlay& w) {
      w.Add("P", 1, 300, 1, 1);
      SetUpScene(w.s, {520});
      Frame(w.s);
      Chara* v = Visitor(w.s);
      ASSERT_NE(v, nullptr) << c.what;
      EXPECT_EQ(w.s.visitor, v) << c.what;
      EXPECT_GE(v->status->areaXOA, c.column1) << c.what;
      EXPECT_LE(v->status->areaXOA, c.column2) << c.what;
      EXPECT_EQ(w.s.charas[0]->status->facing, c.playerFacing) << c.what;
      EXPECT_EQ(v->status->facing, c.visitorFacing) << c.what;
      EXPECT_EQ(v->status->name, "Vis") << c.what;
    });
}

TEST(EventVisitor, WithoutAFollowerAreaTheVisitorStaysAtThePlayersFighter) {
  playtest::Play(StageWith({}), [](playtest::StagePlay& w) {
    w.Add("P", 1, 300, 1, 1);
    SetUpScene(w.s, {520});
    Frame(w.s);
    Chara* v = Visitor(w.s);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->status->x, 300);
    // Equal x: the player faces 1, the visitor 0.
    EXPECT_EQ(w.s.charas[0]->status->facing, 1);
    EXPECT_EQ(v->status->facing, 0);
  });
}

TEST(EventVisitor, TheTwoTalkInTurnPunchMovesOnAndTheEndSetsTheSwitchesAndBringsTheStageBack) {
  playtest::Play(StageWith({{10, 14}}), [](playtest::StagePlay& w) {
    CScreenStage& s = w.s;
    Chara* p = w.Add("P", 1, 300, 1, 1);
    p->status->name = "Hero";
    Status& hidden = *w.Add("enemy", 1, 200, 0, -1)->status;
    hidden.areaEntryFlag = 1;
    SetUpScene(s, {520, 531, 540});

    // The player speaks first: both second-name marks are the player's name.
    Frame(s);
    Chara* v = s.visitor;
    ASSERT_NE(v, nullptr);
    ASSERT_EQ(s.balloons.size(), 1u);
    EXPECT_EQ(s.balloons[0]->line1, "Hero\x81\x75" "Hero&Hero");
    EXPECT_EQ(p->status->movestate, 9);
    EXPECT_EQ(v->status->movestate, 10);
    EXPECT_EQ(p->status->count, 14);  // the talking cycle
    // The line stays without a push.
    const SpeakChara* first = s.balloons[0];
    Frame(s);
    ASSERT_EQ(s.balloons.size(), 1u);
    EXPECT_EQ(s.balloons[0], first);

    // Punch: the visitor's line in the same frame, with its break.
    Frame(s, true);
    ASSERT_EQ(s.balloons.size(), 1u);
    EXPECT_EQ(s.balloons[0]->line1, "Vis\x81\x75" "hello");
    EXPECT_EQ(s.balloons[0]->line2, "\x81\x40\x81\x40\x81\x40there");
    EXPECT_EQ(p->status->movestate, 10);
    EXPECT_EQ(v->status->movestate, 9);

    // A chara that came after the visitor stays when the visitor goes.
    Chara* later = w.Add("later", 2, 100);
    Frame(s, true);
    EXPECT_EQ(s.mode, 32);
    // Punch on the last line ends the scene in that frame.
    Frame(s, true);
    EXPECT_EQ(s.mode, 0);
    EXPECT_EQ(Visitor(s), nullptr);
    EXPECT_EQ(s.visitor, nullptr);
    EXPECT_NE(std::find(s.charas.begin(), s.charas.end(), later), s.charas.end());
    EXPECT_EQ(s.charas.size(), 3u);
    for (const Chara* c : s.charas) {
      EXPECT_EQ(c->status->areaEntryFlag, 0);
      EXPECT_EQ(c->status->movestate, 0);
    }
    ASSERT_EQ(s.totalSwitches.size(), 301u);
    for (size_t k = 0; k < s.totalSwitches.size(); ++k) EXPECT_EQ(s.totalSwitches[k], k == 5 || k == 300) << k;
    ASSERT_NE(s.bgm, nullptr);
    EXPECT_EQ(s.bgm->path, "Bgms/Stage0.wav");
    EXPECT_EQ(s.eventIndex, 0);
    EXPECT_EQ(s.processRow, 0);
    EXPECT_EQ(s.eventTalkRow, 0);
  });
}

TEST(EventVisitor, WithoutThePlayersFighterTheSceneEndsAtOnceWithItsSwitches) {
  playtest::Play(StageWith({{10, 14}}), [](playtest::StagePlay& w) {
    w.Add("partner", 1, 300, 0, 2);
    SetUpScene(w.s, {520});
    Frame(w.s);
    EXPECT_EQ(w.s.mode, 0);
    EXPECT_EQ(Visitor(w.s), nullptr);
    EXPECT_TRUE(w.s.balloons.empty());
    ASSERT_EQ(w.s.totalSwitches.size(), 301u);
    EXPECT_TRUE(w.s.totalSwitches[5]);
  });
}

// The shipped story: with the visitor row's switch set, the party walks from the first section into
// the next, where the visitor comes and talks; the scene ends with the stage music.
TEST(EventVisitor, TheShippedVisitorTalksOnTheSecondSectionAndTheStageMusicComesBack) {
  testing_support::TempDir dir;
  testing_support::CopyBuiltData(dir.path());
  testing_support::InProcessRun run;
  run.script = testing_support::NewStoryKeys();
  run.frames = int64_t(testing_support::kStoryStartFrame) + 2000;
  const uint64_t leave = testing_support::kStoryStartFrame + 10;
  struct Seen {
    uint64_t sceneFrame = 0, endFrame = 0;
    std::string firstLine, visitorName;
    int glyphPixels = 0;
    std::string music;
    bool musicPlaying = false;
    int visitorsAfter = -1;
  } seen;
  run.afterFrame = [&](uint64_t n) {
    CScreenStage& s = *g_pScreen;
    if (n == leave) {
      ASSERT_EQ(s.mode, 0);
      if (s.totalSwitches.size() < 5) s.totalSwitches.resize(5, false);
      s.totalSwitches[4] = true;
      for (Chara* c : s.charas)
        if (c->status->playerNo == 1) {
          c->status->areaChanged = 1;
          c->status->destination = {0, 1, 0};
        }
      s.areaChangePlayers = {1};
      s.stageEntryStep = 0;
      s.mode = 1;
      return;
    }
    if (!seen.sceneFrame && s.mode == 32 && !s.balloons.empty()) {
      seen.sceneFrame = n;
      seen.firstLine = s.balloons[0]->line1;
      if (!s.neutralCharaNames.empty()) seen.visitorName = s.neutralCharaNames[0];
    }
    if (seen.sceneFrame && n == seen.sceneFrame + 40) {
      // Letters of the balloon's first line from (96, 416).
      for (int y = 416; y < 432; ++y)
        for (int x = 96; x < 160; ++x) seen.glyphPixels += s.backDC->bitmap->PixelColor(x, y) == gdi::RGB(255, 255, 255);
    }
    if (seen.sceneFrame && !seen.endFrame && s.mode == 0) {
      seen.endFrame = n;
      seen.music = s.bgm ? s.bgm->path : "";
      seen.musicPlaying = s.bgm && s.bgm->IsPlaying();
      seen.visitorsAfter = 0;
      for (Chara* c : s.charas) seen.visitorsAfter += dynamic_cast<NeutralHuman*>(c) != nullptr;
    }
  };
  ASSERT_EQ(testing_support::RunInProcess(dir.path(), run), 0);
  ASSERT_NE(seen.sceneFrame, 0u);
  ASSERT_FALSE(seen.visitorName.empty());
  EXPECT_EQ(seen.firstLine.rfind(seen.visitorName + "\x81\x75", 0), 0u) << "the visitor speaks first";
  EXPECT_GT(seen.glyphPixels, 0);
  ASSERT_NE(seen.endFrame, 0u);
  EXPECT_EQ(seen.music, "Bgms/Stage0.wav");
  EXPECT_TRUE(seen.musicPlaying);
  EXPECT_EQ(seen.visitorsAfter, 0);
}

}  // namespace visitortest
