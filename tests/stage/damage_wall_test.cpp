// Damage and hazard walls, hazard floors, the scalding floor, platform undersides, and the hold at the
// map's playable edges.
#include <gtest/gtest.h>

#include "shell/game_random.h"
#include "slot_sound.h"
#include "stage/stage_cells.h"
#include "stage_fixture.h"

namespace damage_wall_test {

using namespace stagetest;

constexpr int kRows = 6;
const double kRow3 = RowY(3, kRows);

// A seed whose first draw scaled to `span` gives `want`.
uint32_t SeedFor(int span, int want) {
  for (uint32_t seed = 1;; ++seed) {
    SeedRandom(seed);
    if (stagecell::Scale(Random(), span) == want) return seed;
  }
}

Status Fighter(double x, double z = 0) {
  Status s = Person(x, kRow3, z);
  s.stamina = 100;
  s.spirit = 50;
  s.spiritMax = 50;
  s.areaXOA = stagecell::Column(x + 16, 0);
  s.areaYA = 3;
  return s;
}

TEST(DamageWall, ADamageWallHurtsAPersonThatRanIntoIt) {
  auto desc = FlatStage(10, kRows);
  Fill(desc.heights, 5, 5, 0, kRows - 1, 8);
  Fill(desc.floors, 5, 5, 0, kRows - 1, 27);
  auto stage = Load(desc);
  SlotSound down(10);
  Status s = Fighter(40);  // body columns 2..4, the outer column on the right is 5
  s.facing = 1;
  s.wallTouch = 1;
  s.reboundPending = 1;
  s.moveZ = 0;
  uint32_t seed = SeedFor(6, 3);
  SeedRandom(seed);
  stage->CheckDamageWall(s);
  EXPECT_EQ(s.stamina, 100 - 10);
  EXPECT_EQ(s.lastDamage, 10);
  EXPECT_EQ(s.hitType, 64);
  EXPECT_EQ(s.count, 8);
  EXPECT_EQ(s.actionStart, 1);
  EXPECT_EQ(s.knockSide, 1);  // the wall is on the right
  EXPECT_EQ(s.reboundPending, 0);
  EXPECT_EQ(down.Playing(), 1);
  // Still against it next frame: hurt again, but the reaction is not started anew.
  s.actionStart = 0;
  SeedRandom(seed);
  stage->CheckDamageWall(s);
  EXPECT_EQ(s.stamina, 100 - 20);
  EXPECT_EQ(s.actionStart, 0);
  // Against the top speed of a rise the wall does not count: its surface (16) must exceed moveZ.
  Status rising = Fighter(40);
  rising.wallTouch = 1;
  rising.moveZ = 16;
  stage->CheckDamageWall(rising);
  EXPECT_EQ(rising.stamina, 100);
}

TEST(DamageWall, TheAheadColumnsDependOnKindAndFacing) {
  // A code-27 wall at column 1; the body's columns are 2..4 of a 5-column map. Looking right the
  // ahead columns leave the map and no side wall acts.
  auto desc = FlatStage(5, kRows);
  Fill(desc.heights, 1, 1, 0, kRows - 1, 8);
  Fill(desc.floors, 1, 1, 0, kRows - 1, 27);
  auto stage = Load(desc);
  struct Case {
    int kind, facing;
    bool hurt;
  } cases[] = {{1, 0, true}, {1, 1, false}, {2, 0, false}, {2, 1, true}};
  for (const Case& c : cases) {
    Status s = Fighter(40);
    s.kind = int16_t(c.kind);
    s.facing = int16_t(c.facing);
    s.wallTouch = 1;
    stage->CheckDamageWall(s);
    EXPECT_EQ(s.hitType, c.hurt ? (c.kind == 1 ? 64 : 31) : 0) << c.kind << "/" << c.facing;
    if (c.hurt && c.kind != 1) {
      EXPECT_EQ(s.moveX, 2);  // pushed away from the wall on its left
    }
  }
  Status at32 = Fighter(32);
  stage->CheckDamageWall(at32);
  EXPECT_EQ(at32.areaA, 1);
}

TEST(DamageWall, HazardWallsAndBounceWalls) {
  // 26 on the left and 28 on the right: a person gets 61 and is knocked from the right.
  auto desc = FlatStage(10, kRows);
  Fill(desc.heights, 1, 1, 0, kRows - 1, 8);
  Fill(desc.floors, 1, 1, 0, kRows - 1, 26);
  Fill(desc.heights, 5, 5, 0, kRows - 1, 8);
  Fill(desc.floors, 5, 5, 0, kRows - 1, 28);
  auto stage = Load(desc);
  Status s = Fighter(40);
  s.wallTouch = 1;
  stage->CheckDamageWall(s);
  EXPECT_EQ(s.hitType, 61);
  EXPECT_EQ(s.knockSide, 1);
  Status object = Fighter(40);
  object.kind = 3;
  object.facing = 1;
  object.wallTouch = 1;
  object.moveX = 1;
  stage->CheckDamageWall(object);
  EXPECT_EQ(object.hitType, 31);
  EXPECT_EQ(object.moveX, 0.5);

  // A runner meets a bounce wall ahead and turns around; another wall stops it.
  auto bounce = FlatStage(10, kRows);
  Fill(bounce.heights, 6, 6, 0, kRows - 1, 8);
  Fill(bounce.floors, 6, 6, 0, kRows - 1, 25);
  stage = Load(bounce);
  Status runner = Fighter(48);  // ahead columns 4..6 looking right
  runner.facing = 1;
  runner.movestate = 2;
  runner.moveX = 4;
  runner.wallTouch = 1;
  runner.reboundPending = 1;
  stage->CheckDamageWall(runner);
  EXPECT_EQ(runner.facing, 0);
  EXPECT_EQ(runner.knockSide, 1);
  EXPECT_EQ(runner.moveX, -4);
  EXPECT_EQ(runner.reboundPending, 0);
  runner.facing = 0;  // looking away from the bounce wall: stopped against the wall instead
  runner.wallTouch = 1;
  stage->CheckDamageWall(runner);
  EXPECT_EQ(runner.hitType, 22);
  EXPECT_EQ(runner.movestate, 0);
}

TEST(DamageWall, TerrainDamageBuysStaminaBackWithSpirit) {
  // Hazard floor 27 under the centre: 7 + R damage; a seed whose draw is 0 gives exactly 7.
  auto desc = FlatStage(10, kRows);
  Fill(desc.floors, 0, 9, 0, kRows - 1, 27);
  auto stage = Load(desc);
  struct Case {
    int stamina, spirit, staminaAfter, spiritAfter;
  } cases[] = {{3, 10, 0, 0}, {3, 20, 4, 4}, {3, 8, 0, 0}, {7, 10, 1, 6}, {50, 10, 43, 10}};
  for (const Case& c : cases) {
    Status s = Fighter(40);
    s.stamina = int16_t(c.stamina);
    s.spirit = int16_t(c.spirit);
    SeedRandom(SeedFor(6, 0));
    stage->CheckDamageWall(s);
    EXPECT_EQ(s.hitType, 64);
    EXPECT_EQ(s.stamina, c.staminaAfter) << c.stamina << "/" << c.spirit;
    EXPECT_EQ(s.spirit, c.spiritAfter) << c.stamina << "/" << c.spirit;
    EXPECT_EQ(s.lastDamage, 7);
  }
}

TEST(DamageWall, ScaldingWaterTakesHalfTheStaminaOnce) {
  auto desc = FlatStage(10, kRows);
  Fill(desc.floors, 0, 9, 0, kRows - 1, 22);
  auto stage = Load(desc);
  struct Case {
    int stamina;
    double pending;  // damage already taken this frame (and already off the stamina)
    bool protectedByItem;
    int staminaAfter;
    double lastDamage;
    int hitType, movestate;
  } cases[] = {
      {9, 0, false, 4, 5, 0, 3},   // jumps out
      {9, 3, false, 4, 8, 0, 3},   // the pending 3 is not taken again, and its number is kept
      {9, 3, true, 9, 3, 0, 3},    // the item spares the floor's damage; the pending damage stays counted once
      {1, 0, false, 5, 1, 11, 0},  // falls down: stamina from spirit
  };
  for (const Case& c : cases) {
    SlotSound jump(15);
    Status s = Fighter(40);
    s.stamina = int16_t(c.stamina);
    s.spirit = 40;
    s.lastDamage = c.pending;
    s.itemEffect8() = c.protectedByItem ? 1 : 0;
    stage->CheckDamageWall(s);
    EXPECT_EQ(s.stamina, c.staminaAfter) << c.stamina << "/" << c.pending;
    EXPECT_EQ(s.lastDamage, c.lastDamage);
    EXPECT_EQ(s.hitType, c.hitType);
    EXPECT_EQ(s.movestate, c.movestate);
    EXPECT_EQ(jump.Playing(), c.movestate == 3 ? 1 : 0);
    if (c.hitType == 11) {
      EXPECT_EQ(s.spirit, 20);
    }
  }
  // A bomb lying in it: the fuse is lit at 224 and burns a frame at a time.
  Status bomb = Fighter(40);
  bomb.kind = 17;
  stage->CheckDamageWall(bomb);
  EXPECT_EQ(bomb.itemEffect7(), 1);
  EXPECT_EQ(bomb.itemTimer(), 223);
  stage->CheckDamageWall(bomb);
  EXPECT_EQ(bomb.itemTimer(), 222);
  // An object lying still in it is marked; a moving one is not.
  Status still = Fighter(40);
  still.kind = 2;
  stage->CheckDamageWall(still);
  EXPECT_EQ(still.warpFlag, 1);
  still.moveX = 0.5;
  stage->CheckDamageWall(still);
  EXPECT_EQ(still.warpFlag, 0);
}

TEST(DamageWall, PlatformUndersidesHurtOrStun) {
  for (int code : {36, 35}) {
    auto desc = FlatStage(10, kRows);
    stagegen::Grid cells(1, std::vector<int>(6, 2));
    stagegen::Grid slopes(1, std::vector<int>(6, 0));
    stagegen::Grid floors(1, std::vector<int>(6, code));
    desc.air.push_back({1, 3, 33, cells, slopes, floors});  // underside 66 over columns 1..6 of row 3
    auto stage = Load(desc);
    SlotSound down(10), stun(40);
    Status s = Fighter(40);  // top at 64, ahead columns 3..5
    s.facing = 1;
    s.areaEntryFlag = 1;
    SeedRandom(SeedFor(6, 2));
    stage->CheckDamageWall(s);
    if (code == 36) {
      EXPECT_EQ(s.z, 66 - 2 * 32 - 2.0003);
      EXPECT_EQ(s.moveZ, -2);
      EXPECT_EQ(s.hitType, 22);
      EXPECT_EQ(s.stamina, 100 - 7);  // once, though three ahead columns lie under it
      EXPECT_EQ(down.Playing(), 1);
    } else {
      EXPECT_EQ(s.hitType, 32);
      EXPECT_EQ(s.downCount, 120);
      EXPECT_EQ(s.count, 48);
      EXPECT_EQ(stun.Playing(), 1);  // once: already stunned at the next column
      EXPECT_EQ(s.stamina, 100);
    }
    EXPECT_EQ(s.areaEntryFlag, 0);
  }
}

TEST(DamageWall, AHolderPressedAgainstAPlatformLetsGo) {
  auto desc = FlatStage(10, kRows);
  stagegen::Grid cells(1, std::vector<int>(6, 2));
  stagegen::Grid zero(1, std::vector<int>(6, 0));
  desc.air.push_back({1, 3, 30, cells, zero, zero});  // underside 60, below the holder's top
  auto stage = Load(desc);
  Status held = Fighter(40);
  held.takeType = 4;
  held.takeStatus = &held;
  Status holder = Fighter(40, 10);
  holder.facing = 1;
  holder.holdType = 4;
  holder.holdStatus = &held;
  holder.downCount = 100;
  stage->CheckDamageWall(holder);
  EXPECT_EQ(holder.z, 60 - 2 * 32 - 0.1);
  EXPECT_EQ(holder.holdType, 0);
  EXPECT_EQ(holder.holdStatus, nullptr);
  EXPECT_EQ(holder.hitType, 22);
  EXPECT_EQ(holder.downCount, 40);
  EXPECT_EQ(held.takeType, 0);
  EXPECT_EQ(held.takeStatus, nullptr);
}

TEST(StopAtMapEdge, HoldsAttackersWithinThePlayableColumns) {
  auto stage = Load(FlatStage(44, kRows, 2));  // playable x 0 .. 640
  struct Case {
    int attackType, movestate;
    double x, moveX;
    int held;
    double after;
  } cases[] = {
      {5, 0, 605, 4, 0, 0},   // right edge reached, nothing held: stopped
      {5, 0, 605, 4, 1, 4},   // holding toward the edge: let through
      {5, 0, 605, 4, -1, 0},  //
      {5, 0, 2, -4, 0, 0},    // left edge
      {5, 0, 2, -4, -1, -4},  //
      {5, 0, 2, -4, 1, 0},    //
      {0, 0, 605, 4, 0, 4},   // neither attacking, reacting nor crouching: never stopped
      {0, 5, 605, 4, 0, 0},   //
  };
  for (const Case& c : cases) {
    Status s = Person(c.x, kRow3);
    s.attackType = int16_t(c.attackType);
    s.movestate = int16_t(c.movestate);
    s.moveX = c.moveX;
    stage->StopAtMapEdge(s, Held(c.held));
    EXPECT_EQ(s.moveX, c.after) << c.x << "/" << c.held;
  }
}

}  // namespace damage_wall_test
