#include <fstream>
#include <set>
#include <sstream>

#include "com/ground_rig.h"
#include "support/build_paths.h"

namespace comtest {
namespace {

stagegen::StageDesc ContentStage(const std::string& file) {
  std::ifstream in(testing_support::SourceDir().string() + "/data/stages/" + file + ".stage");
  std::stringstream text;
  text << in.rdbuf();
  std::string error;
  auto recipe = stagegen::ParseRecipe(text.str(), error);
  EXPECT_TRUE(recipe) << error;
  return recipe ? recipe->stage : testworld::FlatStage();
}

// The shelf's front drop of the cliff stage: a fall-out box over columns 38..40 of rows 17..19. A computer
// fighter walking toward it along row 18 is stopped in the frame its centre would cross into column 38,
// and stays out however long it keeps walking.
TEST(EdgeStopInTheWorld, AComputerFighterWalkingToAPitStopsAtItsEdge) {
  const stagegen::StageDesc desc = ContentStage("Stage0-2");
  testworld::TestWorld world(desc);
  const Stage& st = world.stage();
  ASSERT_FALSE(st.deleteCol1.empty());
  const int32_t pitColumn = st.deleteCol1[0];
  ASSERT_EQ(pitColumn, 38);

  testworld::FighterArgs args;
  args.side = -1;
  args.x = (30 - st.outsideLeft) * 16.0;
  args.y = testworld::RowY(18, st.mapRows);
  args.z = args.topographyZ = 16;  // on the shelf
  Human* fighter = world.AddFighter(args);
  Status& s = *fighter->status;
  world.stage().MoveChara(s, 2);  // the grid fields of the place

  auto* planner = new COMAction();
  planner->fighter = fighter;
  planner->stage = &world.stage();
  planner->active = 1;
  planner->tacticTimer = 4096;
  world.planners.push_back(planner);
  const double speed = s.agility / 60.0 + 1.75;
  // The walk the action step will ask for: the stick held right while walking.
  world.actions = [&](Chara& chara) {
    if (&chara != fighter) return;
    chara.input->moveXHeld = 1;
    chara.status->movestate = 1;
  };
  auto centreColumn = [&](double x) { return stagecell::Column(x + s.boxCentre, st.outsideLeft); };

  int frame = 0;
  for (; frame < 200 && centreColumn(s.x + speed) < pitColumn; ++frame) {
    const double before = s.x;
    world.Step();
    ASSERT_EQ(planner->edgeStopped, 0) << "frame " << frame;
    ASSERT_DOUBLE_EQ(s.x, before + speed) << "frame " << frame;
  }
  ASSERT_LT(frame, 200);
  const double edge = s.x;
  world.Step();
  EXPECT_EQ(planner->edgeStopped, 1);
  EXPECT_EQ(s.x, edge);
  EXPECT_EQ(planner->tacticTimer, 2048);

  world.Step(600);
  EXPECT_EQ(s.x, edge);
  EXPECT_LT(centreColumn(s.x), pitColumn);
  EXPECT_EQ(s.z, 16);
  EXPECT_EQ(s.fallen, 0);
  EXPECT_EQ(s.outOfPlay, 0);
}

// The cliff stage's shelf carries one of each hazard the computer player judges; from the shelf (16
// pixels high) a fighter with jump 0 jumps the narrow pit strip, is barred by the long one, is held back
// from the spiked face, and the hot pool, the spikes, the trap floor and a trap lie on the stage.
TEST(ContentHazards, TheCliffShelfHasOneOfEachHazard) {
  const stagegen::StageDesc desc = ContentStage("Stage0-2");
  {
    Rig rig(desc);
    rig.Place(320, 16, 16);  // right edge in column 23, the strip in 24 and 25
    rig.planner.CheckWayAcross(nullptr, 1, 97, 70);
    EXPECT_EQ(rig.planner.jumpNeeded, 1);
    EXPECT_EQ(rig.planner.ledgeJump, 1);
    EXPECT_EQ(rig.planner.holdFire, 0);
  }
  {
    Rig rig(desc);
    rig.Place(304, 3, 16);  // right edge in column 22, the long strip from 23
    rig.planner.CheckWayAcross(nullptr, 1, 138.48, 84);
    EXPECT_EQ(rig.planner.holdFire, 1);
    EXPECT_EQ(rig.planner.jumpNeeded, 0);
  }
  {
    Rig rig(desc);
    rig.Place(336, 1, 16, 2);  // running, right edge in column 24, the face from 26
    rig.s->moveX = 3.5;
    rig.in->moveXHeld = 1;
    rig.planner.jumpHeight[1] = 122.1;  // the kind-2 jump of a fighter with jump 60
    rig.planner.GuardHazards();
    EXPECT_EQ(rig.in->moveXHeld, -1);
  }
  std::set<int> floors;
  for (const auto& row : desc.floors) floors.insert(row.begin(), row.end());
  for (int code : {22, 26, 27, 28, 33, 34}) EXPECT_EQ(floors.count(code), 1u) << code;
  bool trap = false;
  for (const auto& m : desc.moveObjects) trap = trap || m.kind == 2;
  EXPECT_TRUE(trap);
}

}  // namespace
}  // namespace comtest
