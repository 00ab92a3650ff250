// One stage-play frame: the order in which it drives the charas, who takes part in which step, and
// the frame's own values (water phase, resting objects, moving pictures, pending switches, the
// clear-all move, the start mark and the counters).
#include <gtest/gtest.h>

#include <algorithm>

#include "chara/boxes/guard_sphere.h"
#include "chara/boxes/hit_sphere.h"
#include "game/game_globals.h"
#include "stage/stage.h"
#include "stage_play_fixture.h"

namespace stage_frame_test {

using namespace playtest;

// Keeps the log lines that begin with `prefix`, in their logged order; `rfind(prefix, 0)` looks
// only at position 0, so this is a plain prefix test.
std::vector<std::string> Only(const std::vector<std::string>& log, const std::string& prefix) {
  std::vector<std::string> out;
  for (const std::string& line : log)
    if (line.rfind(prefix, 0) == 0) out.push_back(line);
  return out;
}

// The expected log is the frame's step order: all four charas tick, then only the retired R checks
// contact (twice), then act, body size and physics run for P and R alone, while water, move and
// pose reach all four, the fallen F and out-of-play O included.
TEST(StageFrame, DrivesEveryCharaInTheStepOrder) {
  Play([](StagePlay& w) {
    w.Add("P", 1, 300, 1, 1);
    w.Add("R", 1, 340)->status->collectable = 1;  // retired: still acts and moves
    w.Add("F", 1, 380)->status->fallen = 1;       // fell in a pit: no action, body size or physics
    w.Add("O", 1, 420)->status->outOfPlay = 1;
    w.Frames();
    const std::vector<std::string> expected = {
        "P.Tick",    "R.Tick",    "F.Tick",  "O.Tick",  "R.Contact", "R.Contact", "P.Act",   "R.Act",
        "P.Body",    "R.Body",    "P.Physics", "R.Physics", "P.Water", "R.Water", "F.Water", "O.Water",
        "P.Move",    "R.Move",    "F.Move",  "O.Move",  "P.Pose",    "R.Pose",    "F.Pose",  "O.Pose"};
    EXPECT_EQ(w.log, expected);
  });
}

// A chara pushed onto `charas` during the act walk is acted on later in that same walk, after B,
// and then goes through every later step. It has no Tick because the tick step ran before it
// existed.
TEST(StageFrame, ACharaAppendedDuringAWalkIsVisitedByIt) {
  Play([](StagePlay& w) {
    Recorder* maker = w.Add("A");
    maker->onAct = [&w, maker] {
      w.s.charas.push_back(w.Make("N"));
      maker->onAct = nullptr;
    };
    w.Add("B");
    w.Frames();
    const std::vector<std::string> acts = {"A.Act", "B.Act", "N.Act"};
    std::vector<std::string> seen;
    for (const std::string& line : w.log)
      if (line.find(".Act") != std::string::npos) seen.push_back(line);
    EXPECT_EQ(seen, acts);
    EXPECT_EQ(Only(w.log, "N."), (std::vector<std::string>{"N.Act", "N.Body", "N.Physics", "N.Water", "N.Move",
                                                           "N.Pose"}));
  });
}

// The first frame, with `stageStarting` set, runs no warp and clears the flag. On the second frame
// both charas stand in the same cell, but only the walker warps, not the retired one.
TEST(StageFrame, WarpsWaitForTheSecondFrameAndSkipRetiredFighters) {
  auto desc = Flat();
  desc.warps.push_back({{0, 0, -10, 39, 9, 100}, 0, {20, 5, 0}});
  Play(desc, [](StagePlay& w) {
    Recorder* walker = w.Add("W", 1, 300, 1, 1);
    Recorder* retired = w.Add("R", 1, 340);
    retired->status->collectable = 1;
    w.s.stageStarting = 1;
    w.Frames();
    EXPECT_TRUE(Only(w.log, "W.Warp").empty());
    EXPECT_EQ(w.s.stageStarting, 0);
    w.log.clear();
    // Each chained assignment sets both the left and right area columns to 20 and the area row to
    // 5.
    for (Recorder* r : {walker, retired}) r->status->areaXLA = r->status->areaXRA = 20, r->status->areaYA = 5;
    w.Frames();
    EXPECT_EQ(Only(w.log, "W.Warp").size(), 1u);
    EXPECT_TRUE(Only(w.log, "R.Warp").empty());
  });
}

// After one frame the retired chara has neither hit nor guard spheres, while the active one keeps
// one of each.
TEST(StageFrame, RetiredAndIdleCharasLoseTheirBoxes) {
  Play([](StagePlay& w) {
    Recorder* retired = w.Add("R");
    Recorder* active = w.Add("A");
    retired->status->collectable = 1;
    for (Recorder* r : {retired, active}) {
      r->hitSpheres.push_back(new HitSphere());
      r->guardSpheres.push_back(new GuardSphere());
    }
    w.Frames();
    EXPECT_TRUE(retired->hitSpheres.empty());
    EXPECT_TRUE(retired->guardSpheres.empty());
    EXPECT_EQ(active->hitSpheres.size(), 1u);
    EXPECT_EQ(active->guardSpheres.size(), 1u);
  });
}

// Each flow speed has its own period: the phase starts two short of it, reaches period - 1 after
// one frame and wraps to 0 on the next. For accelType 1 that is 28, then 29, then 0.
TEST(StageFrame, WaterPhaseRunsToThePeriodOfTheFlowSpeed) {
  struct Case {
    int32_t accelType, period;
  } cases[] = {{0, 66}, {1, 30}, {2, 24}, {3, 18}, {4, 12}};
  Play([&](StagePlay& w) {
    for (const Case& c : cases) {
      w.s.accelType = c.accelType;
      w.s.flowPhase = c.period - 2;
      w.Frames();
      EXPECT_EQ(w.s.flowPhase, c.period - 1) << c.accelType;
      w.Frames();
      EXPECT_EQ(w.s.flowPhase, 0) << c.accelType;
    }
    // An accelType with no period lets the phase keep counting, here from 500 to 503 over three
    // frames.
    w.s.accelType = 7;  // no period: the phase runs on
    w.s.flowPhase = 500;
    w.Frames(3);
    EXPECT_EQ(w.s.flowPhase, 503);
  });
}

// On the first frame only A and B are flagged and C is not, so A's hitType stays 0. Once all three
// objects are flagged, A and C go to state 64 and A gets hitType 61. B already has hitType 61, so
// its objectState of 5 is left alone. The person is never touched.
TEST(StageFrame, ObjectsAllRestingOnFloor22StartStateSixtyOne) {
  Play([](StagePlay& w) {
    Recorder* person = w.Add("P");
    Recorder* a = w.Add("A", 2, 200);
    Recorder* b = w.Add("B", 11, 260);
    a->status->warpFlag = b->status->warpFlag = 1;
    b->status->hitType = 61;
    b->status->objectState = 5;
    Recorder* c = w.Add("C", 4, 330);  // not resting yet
    w.Frames();
    EXPECT_EQ(a->status->hitType, 0);
    // The terrain step sets the flag anew every frame.
    a->status->warpFlag = b->status->warpFlag = c->status->warpFlag = 1;
    w.Frames();
    EXPECT_EQ(a->status->hitType, 61);
    EXPECT_EQ(a->status->objectState, 64);
    EXPECT_EQ(c->status->objectState, 64);
    EXPECT_EQ(b->status->objectState, 5);  // already in the state: left alone
    EXPECT_EQ(person->status->hitType, 0);
    EXPECT_EQ(person->status->objectState, 0);
  });
}

// Only a chara with backType 0 and a valid objectIndex copies the stage's graphic entry. The
// table's 10, 20, 30 and 40 go to drawParams 12, 13, 4 and 5, and the picture's current position
// goes to 21 to 23. An index of -1 zeroes those slots. A chara whose backType is left at its
// default keeps its 9s.
TEST(StageFrame, MovingPicturesTakeTheirCellFromTheStageTable) {
  auto desc = Flat();
  desc.graphics.push_back({10, 20, 30, 40, 5, -6, 7});
  Play(desc, [](StagePlay& w) {
    Recorder* shown = w.Add("S", 1, 200);
    Recorder* hidden = w.Add("H", 1, 260);
    Recorder* plain = w.Add("P", 1, 300);
    shown->status->backType = hidden->status->backType = 0;
    shown->status->objectIndex = 0;
    hidden->status->objectIndex = -1;
    hidden->drawParams.fill(9);
    plain->drawParams.fill(9);
    w.Frames();
    const auto& d = shown->drawParams;
    const Stage& st = *w.s.stage;
    EXPECT_EQ((std::array<int32_t, 7>{d[12], d[13], d[4], d[5], d[21], d[22], d[23]}),
              (std::array<int32_t, 7>{10, 20, 30, 40, int32_t(st.moveGraphicX[0]), int32_t(st.moveGraphicY[0]),
                                      int32_t(st.moveGraphicZ[0])}));
    // The moved Y is not zero, so the position check above cannot pass on untouched zeros.
    EXPECT_NE(st.moveGraphicY[0], 0);
    for (int k : {12, 13, 4, 5, 21, 22, 23}) EXPECT_EQ(hidden->drawParams[size_t(k)], 0) << k;
    EXPECT_EQ(plain->drawParams[12], 9);
  });
}

// The countdown goes from 2 to 1 with nothing set. Over the next two frames it runs out and the
// queued row 1 sets switches 3 and 5. `totalSwitches` grows to six entries to hold them, and the
// queue is emptied.
TEST(StageFrame, PendingSwitchesAreSetWhenThePlayCountdownRunsOut) {
  Play([](StagePlay& w) {
    w.s.processSetRows = {{1}, {3, 5}};
    w.s.eventInts3 = {1};
    w.s.playCountdown = 2;
    w.Frames();
    EXPECT_TRUE(w.s.totalSwitches.empty());
    EXPECT_EQ(w.s.playCountdown, 1);
    w.Frames(2);
    EXPECT_EQ(w.s.totalSwitches, (std::vector<bool>{false, false, false, true, false, true}));
    EXPECT_TRUE(w.s.eventInts3.empty());
  });
}

// The caster's attackType of 26, set inside its Act, triggers the clear-all move. The loose object
// drops from hitType 40 to 11 with its flags, frame and take cleared. The object the caster holds
// stays held. The other fighter loses its pending growth and its spheres, and gets soundFlagB.
TEST(StageFrame, ClearAllMoveDropsObjectsAndEndsTransformations) {
  Play([](StagePlay& w) {
    Recorder* caster = w.Add("A");
    Recorder* loose = w.Add("L", 3, 200);
    Recorder* held = w.Add("H", 12, 240);
    Recorder* other = w.Add("O", 1, 360);
    caster->onAct = [caster] { caster->status->attackType = 26; };
    loose->status->hitType = 40;
    loose->status->objectFlag1 = 1;
    loose->status->objectFrame = 7;
    loose->status->takeStatus = other->status;
    held->status->hitType = 12;
    held->status->holdType = 3;
    held->status->holdStatus = caster->status;
    other->status->growthPending = 1;
    other->hitSpheres.push_back(new HitSphere());
    other->guardSpheres.push_back(new GuardSphere());
    w.Frames();
    EXPECT_EQ(loose->status->hitType, 11);
    EXPECT_EQ(loose->status->objectFlag1, 0);
    EXPECT_EQ(loose->status->objectFrame, 0);
    EXPECT_EQ(loose->status->takeStatus, nullptr);
    EXPECT_EQ(held->status->hitType, 12);
    EXPECT_EQ(held->status->holdStatus, caster->status);
    EXPECT_EQ(other->status->growthPending, 0);
    EXPECT_EQ(other->status->soundFlagB, 1);
    EXPECT_TRUE(other->hitSpheres.empty());
    EXPECT_TRUE(other->guardSpheres.empty());
  });
}

// The boss music flag stays set while an enemy on side -1 remains. The frame after its side turns
// to 0, the flag is cleared.
TEST(StageFrame, BossMusicEndsWithTheLastEnemy) {
  Play([](StagePlay& w) {
    Recorder* enemy = w.Add("E", 1, 300, 0, -1);
    w.s.bgm2Active = 1;
    w.Frames();
    EXPECT_EQ(w.s.bgm2Active, 1);
    enemy->status->side = 0;
    w.Frames();
    EXPECT_EQ(w.s.bgm2Active, 0);
  });
}

// The same setup is run in story play and in versus play. Only in story play is the object at
// column 0 removed, the boss flag cleared, the pending switch drained, the item timer set to 960,
// the area change taken (mode 1) and the runner's moveX zeroed.
TEST(StageFrame, VersusPlayLeavesTheStoryStepsAlone) {
  auto desc = Flat();
  desc.outsideLeft = 2;
  desc.areaChanges.push_back({{0, 0, -10, 39, 9, 100}, 0, 0, 0, 0});
  for (bool versus : {false, true}) {
    Play(desc, [versus](StagePlay& w) {
      g_versus = versus;
      Recorder* player = w.Add("P", 1, 300, 1, 1);
      player->status->itemEffect6() = 1;
      Recorder* enemy = w.Add("E", 1, 340, 0, -1);
      Recorder* edge = w.Add("X", 2, 5);
      edge->status->areaXLA = 0;
      // Moving past the playable columns in the middle of an action.
      Recorder* runner = w.Add("M", 1, 570, 2, 2);
      runner->status->attackType = 5;
      runner->status->moveX = 10;
      w.s.bgm2Active = 1;
      w.s.playCountdown = 0;
      w.s.processSetRows = {{2}};
      w.s.eventInts3 = {0};
      enemy->status->side = 0;
      w.Frames();
      const bool kept = std::find(w.s.charas.begin(), w.s.charas.end(), edge) != w.s.charas.end();
      EXPECT_EQ(kept, versus);
      EXPECT_EQ(w.s.bgm2Active, versus ? 1 : 0);
      EXPECT_EQ(w.s.eventInts3.empty(), !versus);
      EXPECT_EQ(player->status->itemTimer(), versus ? 0 : 960);
      EXPECT_EQ(player->status->areaChanged, versus ? 0 : 1);
      EXPECT_EQ(w.s.mode, versus ? 0 : 1);
      EXPECT_EQ(runner->status->moveX, versus ? 10 : 0);
    });
  }
}

// Each end counter counts down by one per frame and stops at 0. flashCount {2, 0} becomes {0, 0}
// after two frames. A negative playCountdown is left at -3.
TEST(StageFrame, EndCountersStopAtZero) {
  Play([](StagePlay& w) {
    w.s.flashCount = {2, 0};
    w.s.playCountdown = -3;
    g_learnWindow = 1;
    w.s.defeatDelay = 1;
    w.Add("P", 1, 100, 1, 1);  // a player still stands, so no defeat restarts the delay
    w.Frames(2);
    EXPECT_EQ(w.s.flashCount, (std::array<int32_t, 2>{0, 0}));
    EXPECT_EQ(w.s.playCountdown, -3);
    EXPECT_EQ(g_learnWindow, 0);
    EXPECT_EQ(w.s.defeatDelay, 0);
  });
}

}  // namespace stage_frame_test
