#include <cmath>

#include "com/ground_rig.h"

namespace comtest {
namespace {

// A computer partner 300 pixels behind the player on open ground, with the closest keeping distance of
// its style: it runs, slows to a walk within 240 pixels, and stands once within 160, and stays there.
TEST(FollowInTheWorld, APartnerCatchesUpWithThePlayerAndStands) {
  testworld::TestWorld world(testworld::FlatStage(60, kRows));
  testworld::FighterArgs args;
  args.playerNo = 1;
  args.x = 600;
  args.y = testworld::RowY(5, kRows);
  Human* player = world.AddPlayer(args);
  args.playerNo = 0;
  args.x = 300;
  Human* partner = world.AddFighter(args);
  auto* planner =
      new COMAction(partner, &world.stage(), nullptr, nullptr, std::vector<int16_t>(COMAction::kStyleLength, 0));
  planner->active = 1;
  world.planners.push_back(planner);
  const Status& s = *partner->status;
  bool ran = false, walkedAfterRunning = false;
  for (int frame = 0; frame < 150; ++frame) {
    world.Step();
    ran = ran || s.movestate == 2;
    walkedAfterRunning = walkedAfterRunning || (ran && s.movestate == 1);
  }
  EXPECT_TRUE(ran);
  EXPECT_TRUE(walkedAfterRunning);
  const double gap = player->status->x - s.x;
  EXPECT_LE(gap, 160);
  EXPECT_GT(gap, 140);
  world.Step(100);
  EXPECT_EQ(player->status->x - s.x, gap);
  EXPECT_EQ(s.movestate, 0);
}

}  // namespace
}  // namespace comtest
