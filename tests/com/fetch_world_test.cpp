#include "chara/weapon.h"
#include "com/ground_rig.h"
#include "shell/game_random.h"

namespace comtest {
namespace {

// A computer fighter whose style prefers crates, on open ground with one crate between it and an idle
// opponent: it chooses to fetch, walks to the crate by its stick alone and presses to pick it up.
TEST(FetchInTheWorld, AFighterWalksToACrateAndPicksItUp) {
  testworld::TestWorld world(testworld::FlatStage(60, kRows));
  testworld::FighterArgs args;
  args.playerNo = 1;
  args.side = 1;
  args.x = 700;
  args.y = testworld::RowY(5, kRows);
  world.AddPlayer(args);
  args.playerNo = 0;
  args.side = -1;
  args.x = 100;
  Human* fighter = world.AddFighter(args);
  Chara* crate = world.AddObject(5, 360, testworld::RowY(5, kRows), 0, 1);
  std::vector<int16_t> style(COMAction::kStyleLength, 0);
  style[11] = 6;   // fetches 6 times in 7
  style[13] = 512; // crates
  auto* planner = new COMAction(fighter, &world.stage(), nullptr, nullptr, style);
  planner->active = 1;
  world.planners.push_back(planner);
  SeedRandom(11);
  const Status& s = *fighter->status;
  int pressedAt = -1;
  for (int frame = 0; frame < 600 && pressedAt < 0; ++frame) {
    world.Step();
    if (planner->grabCooldown == 20 && planner->tactic == 2) pressedAt = frame;
  }
  ASSERT_GE(pressedAt, 0);
  EXPECT_EQ(planner->fetchTarget, crate);
  const double centre = s.x + s.boxWidth;
  EXPECT_GT(centre, crate->status->x - 8);
  EXPECT_LT(centre, crate->status->x + 2 * crate->status->boxWidth + 8);
  world.Step(30);
  EXPECT_EQ(s.heldKind, 5);
}

}  // namespace
}  // namespace comtest
