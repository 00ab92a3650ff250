// The computer planners in the stage-play frame: a planner made before or during a frame starts to
// look and think only from the frame after, and an out-of-play fighter's planner is left alone.
#include <gtest/gtest.h>

#include "chara/human.h"
#include "com/com_action.h"
#include "stage_play_fixture.h"
#include "support/idle_chara.h"
#include "support/test_world.h"

namespace planner_frame_test {

using namespace playtest;

using IdleFighter = testing_support::IdleChara<Human>;

COMAction* PlannerOnStage(StagePlay& w, double x) {
  testworld::FighterArgs args;
  args.x = x;
  auto* fighter = testworld::NewFighter<IdleFighter>(args);
  w.s.charas.push_back(fighter);
  auto* planner = new COMAction(fighter, w.s.stage, nullptr, nullptr, {});
  w.s.comActions.push_back(planner);
  return planner;
}

TEST(PlannerFrame, ANewPlannerLooksAroundFromTheNextFrameOn) {
  Play([](StagePlay& w) {
    Recorder* other = w.Add("R", 1, 200);
    COMAction* planner = PlannerOnStage(w, 400);
    ASSERT_EQ(planner->active, 0);
    w.Frames();
    EXPECT_EQ(planner->active, 1);
    EXPECT_TRUE(planner->charas.empty());
    w.Frames();
    // Every chara but its own fighter, in list order.
    EXPECT_EQ(planner->charas, std::vector<Chara*>{other});
  });
}

TEST(PlannerFrame, APlannerMadeDuringTheFrameWaitsForTheNext) {
  Play([](StagePlay& w) {
    Recorder* maker = w.Add("M", 1, 200);
    COMAction* made = nullptr;
    maker->onAct = [&] {
      if (!made) made = PlannerOnStage(w, 400);
    };
    w.Frames();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->active, 0);
    EXPECT_TRUE(made->charas.empty());
    w.Frames();
    EXPECT_EQ(made->active, 1);
    EXPECT_TRUE(made->charas.empty());
    w.Frames();
    EXPECT_EQ(made->charas, std::vector<Chara*>{maker});
  });
}

TEST(PlannerFrame, AnOutOfPlayFightersPlannerKeepsItsOldList) {
  Play([](StagePlay& w) {
    Recorder* other = w.Add("R", 1, 200);
    COMAction* planner = PlannerOnStage(w, 400);
    planner->active = 1;
    planner->fighter->status->outOfPlay = 1;
    planner->charas = {other, other};
    w.Frames();
    EXPECT_EQ(planner->charas, (std::vector<Chara*>{other, other}));
  });
}

}  // namespace planner_frame_test
