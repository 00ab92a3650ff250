#include "com/ground_rig.h"
#include "shell/game_random.h"

namespace comtest {
namespace {

// Two computer fighters of opposite sides on open ground, with styles that never keep away or fetch and a
// few special moves each: over a minute of play both take damage, each starts a special move through its
// program, and neither leaves the map.
TEST(FightInTheWorld, TwoComputerFightersTradeBlowsAndSpecialMoves) {
  testworld::TestWorld world(testworld::FlatStage(60, kRows));
  // The content's aggressive style, with its keep-away and fetch chances set to 0.
  std::vector<int16_t> style = {2, 0, 6, 0, 1, 2, 3, 6, 5, 3, 1, 3, 31, 3, 3, 2, 2, 3, 2, 3, 2, 1, 1, 5, 3, 6, 6, 3, 1, 5, 63, 3, 3, 2, 2, 3, 2, 3, 2, 0, 2, 3, 3, 4, 4, 3, 1, 3, 15, 3, 3, 2, 2, 3, 2, 3, 2, 3};
  style[11] = style[21] = 0;
  std::array<Human*, 2> fighters{};
  std::array<COMAction*, 2> planners{};
  const std::array<std::vector<uint8_t>, 2> learned = {{{1, 6, 11, 16}, {18, 20, 25, 26}}};
  for (size_t i = 0; i < 2; ++i) {
    testworld::FighterArgs args;
    args.side = int16_t(i);
    args.x = i == 0 ? 300 : 460;
    args.y = testworld::RowY(5, kRows);
    args.facing = i == 0 ? 1 : 0;
    args.stats = {40, 40, 40, 40, 40, 40, 40, 40};
    args.stamina = args.staminaMax = 2000;
    args.spirit = args.spiritMax = 200;
    args.learned = learned[i];
    fighters[i] = world.AddFighter(args);
    planners[i] = new COMAction(fighters[i], &world.stage(), nullptr, nullptr, style);
    planners[i]->active = 1;
    world.planners.push_back(planners[i]);
  }
  SeedRandom(5);
  std::array<bool, 2> specialStarted{};
  const double mapWidth = 60 * 16;
  for (int frame = 0; frame < 3000; ++frame) {
    world.Step();
    for (size_t i = 0; i < 2; ++i) {
      const Status& s = *fighters[i]->status;
      if (planners[i]->program >= 100 && s.attackType == planners[i]->program) specialStarted[i] = true;
      ASSERT_GE(s.x, -32) << "fighter " << i << " frame " << frame;
      ASSERT_LE(s.x, mapWidth) << "fighter " << i << " frame " << frame;
    }
  }
  for (size_t i = 0; i < 2; ++i) {
    const Status& s = *fighters[i]->status;
    EXPECT_LT(s.stamina, s.staminaMax) << "fighter " << i;
    EXPECT_TRUE(specialStarted[i]) << "fighter " << i;
    EXPECT_FALSE(s.removed) << "fighter " << i;
    EXPECT_FALSE(s.outOfPlay) << "fighter " << i;
  }
}

}  // namespace
}  // namespace comtest
