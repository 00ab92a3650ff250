// A computer fighter waiting with the punch program while a fighter walks up to it, in the test world:
// the whole planning frame runs before the characters act, and the punch comes in the frame the walker
// enters the window ten frames ahead, not before.
#include "com/ground_rig.h"

namespace comtest {
namespace {

TEST(AttackProgramInTheWorld, PunchesInTheFrameTheWalkerEntersTheWindow) {
  testworld::TestWorld world(testworld::FlatStage(kColumns, kRows));
  testworld::FighterArgs args;
  args.side = -1;
  args.x = 160;
  args.y = testworld::RowY(5, world.stage().mapRows);
  Human* fighter = world.AddFighter(args);
  args.side = 1;
  args.x = 360;
  Human* walker = world.AddFighter(args);
  Status& f = *fighter->status;
  Status& w = *walker->status;
  f.facing = 1;
  w.facing = 0;

  auto* planner = new COMAction();
  planner->fighter = fighter;
  planner->stage = &world.stage();
  planner->active = 1;
  planner->target = walker;
  planner->program = 1;
  planner->tactic = 1;  // attacking, so the tactic keeps the program
  planner->tacticTimer = 4096;
  world.planners.push_back(planner);

  int pressedFrame = -1;
  int frame = 0;
  world.actions = [&](Chara& chara) {
    if (&chara == walker) {
      chara.input->moveXHeld = -1;
      chara.status->movestate = 1;
    } else if (&chara == fighter) {
      // The fighter stands its ground whatever its tactic steps ask for.
      chara.status->x = 160;
      chara.status->moveX = chara.status->moveY = 0;
      if (chara.input->punchPushed && pressedFrame < 0) pressedFrame = frame;
    }
  };

  int enteredFrame = -1;
  for (; frame < 200 && pressedFrame < 0; ++frame) {
    // What the planner sees this frame: the walker ten frames on, the fighter standing.
    const double dx = w.x + 10 * w.moveX - f.x;
    const double dy = w.y + 10 * w.moveY - f.y;
    const double dz = w.z - f.z;
    if (enteredFrame < 0 && dx >= -16 && dx <= 56 && dy >= -16 && dy <= 16 && dz >= -48 && dz <= 60)
      enteredFrame = frame;
    world.Step();
  }
  ASSERT_GT(enteredFrame, 10);  // it had to walk some way first
  EXPECT_EQ(pressedFrame, enteredFrame);
  EXPECT_EQ(planner->attackPressed, 1);
  EXPECT_LT(w.moveX, 0);  // still walking in: the look-ahead made the difference
  EXPECT_GT(w.x - f.x, 56);
}

}  // namespace
}  // namespace comtest
