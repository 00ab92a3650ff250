// Going from one stage section to the next: the destination taken, the music and the loading screen
// it leads to, the town and the ending, and the section loaded with the party at its entrance.
#include <gtest/gtest.h>

#include <fstream>

#include "catalogue/family.h"
#include "chara/chara.h"
#include "chara/boxes/hold_sphere.h"
#include "chara/status.h"
#include "chara/weapon.h"
#include "game/game_globals.h"
#include "play/weapon_requests.h"
#include "shell/effect_sound.h"
#include "shell/inputconvert.h"
#include "shell/sound.h"
#include "stage/stage.h"
#include "text/speak_chara.h"
#include "text/speech.h"
#include "stage_play_fixture.h"

using namespace playtest;

namespace {

// A flat stage file for section (stage, area), 80 columns wide, with two entrances and a shop.
void WriteSection(int stage, int area, int columns = 80) {
  stagegen::StageDesc d = Flat();
  d.name = "Stage" + std::to_string(stage) + "-" + std::to_string(area);
  d.heights = stagegen::Grid(10, std::vector<int>(size_t(columns), 0));
  d.slopes = d.heights;
  d.floors = d.heights;
  std::ofstream("Stages/" + d.name + ".txt", std::ios::binary) << stagegen::WriteStageFile(d);
}

// The player's chara standing in an exit box to (stage, area, entrance), or in a shop box.
Recorder* Leaver(StagePlay& w, int16_t playerNo, std::array<int32_t, 3> to, int16_t facility = -1) {
  Recorder* c = w.Add("p" + std::to_string(playerNo), 1, 300, playerNo, 1);
  c->status->areaChanged = 1;
  c->status->destination = to;
  c->status->shopValues = {facility, int16_t(facility < 0 ? -1 : 0)};
  return c;
}

std::string MusicOf(const Sound* s) { return s ? s->path : std::string("(none)"); }

}  // namespace

TEST(StageEntry, EachDestinationTakesItsBranch) {
  PlayWithData([](StagePlay& w) {
    CScreenStage& s = w.s;
    WriteSection(1, 0);
    Leaver(w, 1, {1, 0, 0});
    s.bgm2 = new Sound("Bgms/Boss0.wav");
    s.followUpYes = 0;  // the last answer of the section left

    // Another stage: its music is ready, the boss music gone, the loading screen next.
    s.EnterDestination(1);
    EXPECT_EQ(s.followUpYes, 1);
    EXPECT_EQ(s.stageEntryStep, 1);
    EXPECT_EQ(MusicOf(s.bgm), "Bgms/Stage1.wav");
    EXPECT_FALSE(s.bgm->IsPlaying());
    EXPECT_EQ(s.bgm2, nullptr);
    ASSERT_NE(s.stage, nullptr);
    EXPECT_EQ(s.stage->stageNumber, 1);
    EXPECT_EQ(s.stageStarting, 1);

    // The same stage without boss music: the music is paused and kept.
    s.stageEntryStep = 0;
    s.bgm->Play(true);
    Sound* kept = s.bgm;
    w.s.charas[0]->status->destination = {1, 0, 1};
    s.EnterDestination(1);
    EXPECT_EQ(s.stageEntryStep, 2);
    EXPECT_EQ(s.bgm, kept);
    EXPECT_FALSE(s.bgm->IsPlaying());

    // The same stage while the boss music plays: the stage music starts over, the boss music goes.
    s.stageEntryStep = 0;
    s.bgm2 = new Sound("Bgms/Boss0.wav");
    s.bgm2Active = 1;
    s.EnterDestination(1);
    EXPECT_EQ(s.stageEntryStep, 2);
    EXPECT_EQ(s.bgm2, nullptr);
    EXPECT_EQ(s.bgm->playPosition, 0u);
    EXPECT_EQ(s.bgm2Active, 0);

    // A defeat: stage 0's music and Stage 0-0 built again, straight to the load.
    s.stageEntryStep = 0;
    s.partyDefeated = 1;
    w.s.charas[0]->status->destination = {0, 0, 0};
    s.stage->fieldType2 = 7;
    s.EnterDestination(1);
    EXPECT_EQ(s.stageEntryStep, 2);
    EXPECT_EQ(MusicOf(s.bgm), "Bgms/Stage0.wav");
    EXPECT_EQ(s.stage->stageNumber, 0);
    EXPECT_EQ(s.stage->fieldType2, 0);
    EXPECT_EQ(s.partyDefeated, 0);
  });
}

TEST(StageEntry, FacilitiesOpenTheTownOrTheEnding) {
  PlayWithData([](StagePlay& w) {
    CScreenStage& s = w.s;
    Recorder* p = Leaver(w, 1, {-1, -1, 0}, 9);
    s.EnterDestination(1);
    EXPECT_EQ(s.mode, 50);
    EXPECT_EQ(MusicOf(s.bgm), "Bgms/Opening.wav");
    EXPECT_TRUE(s.bgm->IsPlaying());
    EXPECT_EQ(p->status->screenX, 304.0);

    // Home after the ending's condition: the ending counts down, nobody is placed.
    s.mode = 1;
    p->status->shopValues = {0, 0};
    p->status->x = 123;
    s.endingTrigger2 = 1;
    const Stage* before = s.stage;
    s.EnterDestination(1);
    EXPECT_EQ(s.mode, -6);
    EXPECT_EQ(s.endingDelay, 14);
    EXPECT_EQ(s.initNextFrame, 1);
    EXPECT_EQ(p->status->x, 123);
    EXPECT_EQ(s.stage, before);
    EXPECT_FALSE(s.bgm->IsPlaying());
  });
}

TEST(StageEntry, HomeTalkFiresTheFirstLiveRowOnly) {
  Play([](StagePlay& w) {
    CScreenStage& s = w.s;
    Leaver(w, 1, {-1, -1, 0}, 0);
    // Rows: kind 4 waiting for switch 3, kind 4 ready, kind 4 ready, kind 2 ready.
    s.processRows = {{3}, {}, {}, {}};
    s.processList = {4, 4, 4, 2};
    s.processParams = {0, 1, 0, 0};
    s.homeTalkCharas = {-1, 6};
    s.charaRows.assign(7, std::vector<int16_t>(11, 0));
    s.charaRows[6] = {0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0};
    s.clothesColors = {{1, 1, 1}, {9, 8, 7}};
    s.skinColors = {{2}};
    s.lineColors = {{3}, {4}};
    s.eyeColors = {{5}};
    s.EnterDestination(1);
    EXPECT_EQ(s.processRow, 1);
    EXPECT_EQ(s.eventTalkRow, 1);
    EXPECT_EQ(s.previewColors[0], (std::vector<uint8_t>{9, 8, 7}));
    EXPECT_EQ(s.previewColors[2], (std::vector<uint8_t>{4}));
    EXPECT_EQ(s.totalSwitches.size(), 4u);  // the switch test grew the list
  });
}

TEST(StageEntry, AnUnknownPlayerTakesTheFirstPlayersDestination) {
  Play([](StagePlay& w) {
    CScreenStage& s = w.s;
    w.Add("rock", 2, 100);
    Leaver(w, 2, {0, 0, 0});
    s.enteringIndex = 57;  // left from an earlier section
    s.EnterDestination(1);
    EXPECT_EQ(s.enteringIndex, 1);
    EXPECT_EQ(s.stageEntryStep, 2);
  });
}

TEST(SectionLoad, OnlyThePartyAndHeldObjectsComeAlongAndNoTieIsLeft) {
  Play([](StagePlay& w) {
    CScreenStage& s = w.s;
    WriteSection(1, 0);
    Recorder* p = Leaver(w, 1, {1, 0, 0});
    Recorder* enemy = w.Add("enemy", 1, 500, 0, -1);
    Recorder* loose = w.Add("loose", 2, 200);
    Recorder* held = w.Add("held", 2, 300);
    held->holdSphere = new HoldSphere(held->status);
    held->holdSphere->holder = p->status;
    held->status->holdStatus = p->status;
    p->status->takeStatus = held->status;
    // Ties to a loose object and to a fighter that both go.
    p->status->lastAttacker = loose->status;
    p->status->pairedStatus = enemy->status;

    s.mode = 1;
    s.EnterDestination(1);
    ASSERT_EQ(s.stageEntryStep, 1);
    s.stageEntryStep = 2;
    s.LoadStageSection();
    EXPECT_EQ(s.mode, 0);
    EXPECT_EQ(s.stageEntryStep, 0);
    EXPECT_EQ(s.stageNumber, 1);
    ASSERT_GE(s.charas.size(), 2u);
    EXPECT_EQ(s.charas[0], p);
    EXPECT_EQ(s.charas[1], held);
    EXPECT_EQ(s.charas.size(), 2u);  // the flat section has no objects of its own
    EXPECT_EQ(p->status->lastAttacker, nullptr);
    EXPECT_EQ(p->status->pairedStatus, nullptr);
    EXPECT_EQ(p->status->takeStatus, held->status);
    EXPECT_EQ(p->status->areaChanged, 0);
  });
}

// An enemy's weapon in hand comes along into the next section, let go where it was, and stays there:
// stage play does not take it with the enemy that stayed behind, whichever of the two is listed first.
TEST(SectionLoad, AWeaponAnEnemyHoldsComesAlongLooseWhereItWas) {
  for (bool weaponFirst : {false, true}) {
    SCOPED_TRACE(weaponFirst ? "weapon listed before its holder" : "weapon listed after its holder");
    Play([weaponFirst](StagePlay& w) {
      CScreenStage& s = w.s;
      WriteSection(1, 0);
      Recorder* p = Leaver(w, 1, {1, 0, 0});
      Recorder* enemy = w.Add("enemy", 1, 500, 0, -1);
      enemy->status->z = 40;
      Chara* weapon = play::NewWeaponInHand(s, *enemy->status, 13, 0);
      weapon->status->z = 40;
      if (weaponFirst) s.charas = {p, weapon, enemy};

      s.mode = 1;
      s.EnterDestination(1);
      s.stageEntryStep = 2;
      s.LoadStageSection();
      ASSERT_EQ(s.charas, (std::vector<Chara*>{p, weapon}));
      const Status& ws = *weapon->status;
      ASSERT_NE(weapon->holdSphere, nullptr);
      EXPECT_EQ(weapon->holdSphere->holder, nullptr);
      EXPECT_EQ(ws.holdStatus, nullptr);
      EXPECT_EQ(ws.holdType, 0);
      EXPECT_EQ(ws.removed, 0);
      EXPECT_EQ(ws.x, 500);
      EXPECT_EQ(ws.z, 40);
      w.Frames(2);
      EXPECT_EQ(s.charas, (std::vector<Chara*>{p, weapon}));
    });
  }
}

TEST(SectionLoad, TheSectionsObjectsMusicAndListener) {
  Play([](StagePlay& w) {
    CScreenStage& s = w.s;
    stagegen::StageDesc d = Flat();
    d.name = "Stage2-1";
    d.heights = stagegen::Grid(100, std::vector<int>(40, 0));
    d.slopes = d.heights;
    d.floors = d.heights;
    d.timers.push_back({20, 10, 1});  // the first timer period counts from 10
    d.moves.push_back({0, 0, 0, 0, {100, 0, 0, 0, 0, 0, 0}});
    d.moveObjects.push_back({0, -1, 5, 50, 0, 1, 1, 1, {}});
    d.weaponTypes = {0, 7};
    d.weaponPoints = {{3, 50, 0}, {4, 50, 0}};
    std::ofstream("Stages/Stage2-1.txt", std::ios::binary) << stagegen::WriteStageFile(d);
    Leaver(w, 1, {2, 1, 0});
    // A family standing on the section brings its boss music; another elsewhere does not.
    auto* here = new Family(0, {1}, {0}, 1, -1, {}, "", {}, 0, {}, {}, {}, {}, {}, {}, 0, {}, {}, {}, nullptr, nullptr, 3, 0);
    here->stageNo = 2;
    here->areaNo = 1;
    auto* away = new Family(0, {1}, {0}, 1, -1, {}, "", {}, 0, {}, {}, {}, {}, {}, {}, 0, {}, {}, {}, nullptr, nullptr, 4, 0);
    s.families = {here, away};

    s.EnterDestination(1);
    s.stageEntryStep = 2;
    s.LoadStageSection();
    EXPECT_EQ(MusicOf(s.bgm2), "Bgms/Boss3.wav");
    EXPECT_EQ(s.bgm2Active, 0);
    EXPECT_EQ(g_soundCenter.x, 320.0);
    EXPECT_EQ(g_soundCenter.y, 208.0);
    EXPECT_EQ(g_soundCenter.z, 0.0);
    // One weapon (code 7 has no pool), and the moving object where ten frames of its move bring it.
    int weapons = 0;
    const Chara* mover = nullptr;
    for (const Chara* c : s.charas) {
      if (c->status->kind >= 2) ++weapons;
      if (c->status->kind == 0) mover = c;
    }
    EXPECT_EQ(weapons, 1);
    ASSERT_NE(mover, nullptr);
    EXPECT_DOUBLE_EQ(mover->status->x, s.stage->moveObjectX[0] + 10.0);  // ten frames at 1.0
    for (Family* f : s.families) delete f;
    s.families.clear();
  });
}

TEST(SectionLoad, TheViewRestsOnThePlayersAtTheSectionsStart) {
  struct Case {
    double x1, x2, screen1, screen2, scroll;
  } cases[] = {{400, 601, 204, 405, -196}, {100, 200, 100, 200, 0}};
  for (const Case& c : cases)
    Play(Flat(), [&](StagePlay& w) {
      Recorder* a = w.Add("A", 1, c.x1, 1, 1);
      Recorder* b = w.Add("B", 1, c.x2, 2, 2);
      a->status->screenX = b->status->screenX = 304;
      w.s.UpdateCamera();
      EXPECT_EQ(a->status->screenX, c.screen1);
      EXPECT_EQ(b->status->screenX, c.screen2);
      EXPECT_EQ(w.s.scrollX, c.scroll);
    }, 1280);
}

namespace {

// Runs the loading screen until it hands over to the section load; the frames it took.
int LoadingFrames(CScreenStage& s, int* balloonFrames = nullptr) {
  s.stageEntryStep = 1;
  int frames = 0;
  while (s.stageEntryStep == 1 && frames < 1000) {
    s.StageLoadingScreen();
    ++frames;
    if (balloonFrames && !s.balloons.empty()) ++*balloonFrames;
  }
  return frames;
}

}  // namespace

TEST(LoadingScreen, RunsItsTimeOrLeavesEarlyOnAHeldControl) {
  Play([](StagePlay& w) {
    CScreenStage& s = w.s;
    ASSERT_FALSE(s.inputs.empty());
    int balloon = 0;
    EXPECT_EQ(LoadingFrames(s, &balloon), 444);
    EXPECT_EQ(balloon, 398);  // frames 23 to 420
    EXPECT_TRUE(s.balloons.empty());
    EXPECT_EQ(s.loadingCount, 0);

    // A control held from the first frame: the figure leaves as soon as it has risen.
    s.inputs[0]->punchHeld = 1;
    balloon = 0;
    EXPECT_EQ(LoadingFrames(s, &balloon), 46);
    EXPECT_EQ(balloon, 0);
    s.inputs[0]->punchHeld = 0;
  });
}

TEST(LoadingScreen, ThePlaceNameFillsTheMarkOfTheFirstLine) {
  struct Case {
    std::string line0, shown;
  } cases[] = {
      {"At \x81\xa2\x81\xa2\x81\xa2\x81\xa2\x81\xa2\x81\xa2 now", "At Reed Lake now"},
      {"No mark here", "No mark here"},
      {"\x81\xa2\x81\xa2 too short", "\x81\xa2\x81\xa2 too short"},
  };
  for (const Case& c : cases)
    Play([&](StagePlay& w) {
      CScreenStage& s = w.s;
      s.stage->countryName = "Reed Lake";
      Speech* store = new Speech(Speech::FromBytes("0," + c.line0 + ",0,\r\n1,second,0,\r\n"));
      s.speeches.insert(s.speeches.begin(), store);
      s.stageEntryStep = 1;
      s.loadingCount = 0;
      for (int i = 0; i < 24; ++i) s.StageLoadingScreen();
      ASSERT_EQ(s.balloons.size(), 1u);
      EXPECT_EQ(s.balloons[0]->line1, c.shown);
      EXPECT_EQ(s.balloons[0]->line2, "second");
      s.speeches.erase(s.speeches.begin());
      delete store;
    });
}

TEST(StageEntry, LeavingASectionLoadsTheNextAndPlayGoesOn) {
  PlayWithData([](StagePlay& w) {
    CScreenStage& s = w.s;
    Recorder* p = Leaver(w, 1, {0, 1, 0});
    w.Add("loose", 2, 200);
    s.mode = 1;
    s.areaChangePlayers = {1};
    s.RunMode();  // the destination: the same stage, straight to the load
    EXPECT_EQ(s.mode, 1);
    EXPECT_EQ(s.stageEntryStep, 2);
    s.RunMode();
    EXPECT_EQ(s.mode, 0);
    EXPECT_EQ(s.stageEntryStep, 0);
    EXPECT_EQ(s.areaNumber, 1);
    EXPECT_EQ(s.stage->stageNumber, 0);
    EXPECT_GT(s.pictureInfo[1].bmWidth, 0);  // Stage0-1's picture
    ASSERT_FALSE(s.charas.empty());
    EXPECT_EQ(s.charas[0], p);
    s.RunMode();
    EXPECT_EQ(s.mode, 0);
  });
}
