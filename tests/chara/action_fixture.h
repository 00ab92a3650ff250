// A fighter of the headless world for the tests of the action step and the action, reaction and motion
// starts: versus play off, the generator on the world's seed, and the sounds read from the world's log.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "chara/human.h"
#include "chara/status.h"
#include "game/game_globals.h"
#include "shell/inputconvert.h"
#include "support/test_world.h"

namespace actiontest {

class ActionTest : public ::testing::Test {
 protected:
  ActionTest() { g_versus = 0; }
  ~ActionTest() override { g_versus = 0; }

  // A computer-side fighter (its own controls) facing toward larger x, standing on the ground.
  Human* NewFighter(testworld::FighterArgs args = {}) { return world.AddFighter(args); }
  // A player's fighter driven through its pad.
  Human* NewPlayer(testworld::FighterArgs args = {}) { return world.AddPlayer(args); }

  // The slots played since the last call.
  std::vector<int> TakeSlots() {
    std::vector<int> slots;
    for (size_t i = seen_; i < world.sounds.size(); ++i) slots.push_back(world.sounds[i].slot);
    seen_ = world.sounds.size();
    return slots;
  }

  testworld::TestWorld world;

 private:
  size_t seen_ = 0;
};

}  // namespace actiontest
