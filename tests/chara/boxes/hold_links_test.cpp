// The links between charas that boxes keep: a deleted chara leaves every box, and a chara let go by
// the terrain is let go on both sides of its hold.
#include <gtest/gtest.h>

#include <memory>

#include "../box_fixture.h"
#include "chara/boxes/base_sphere.h"
#include "chara/boxes/hold_sphere.h"
#include "chara/status.h"
#include "shell/inputconvert.h"
#include "stage/stage_fixture.h"

namespace {

class Links : public boxtest::Settings {};

// A holder carrying a crate through the crate's grab box.
struct Carry {
  // Both charas are Stills, so deleting either runs its teardown; the crate's own HoldSphere names
  // the holder, and the holder's take fields and the crate's hold fields point at each other with
  // type 2.
  std::unique_ptr<boxtest::Still> holder = std::make_unique<boxtest::Still>();
  std::unique_ptr<boxtest::Still> crate = std::make_unique<boxtest::Still>();
  Carry() {
    *holder->status = boxtest::Fighter(100);
    *crate->status = boxtest::Object(5, 100);
    crate->holdSphere = new HoldSphere(crate->status);
    crate->holdSphere->holder = holder->status;
    holder->status->takeStatus = crate->status;
    holder->status->takeType = 2;
    crate->status->holdStatus = holder->status;
    crate->status->holdType = 2;
  }
};

// With the holder gone, the crate's box must have forgotten it before the hold steps run, so
// ProcessHold, Update and the crate's own deletion never reach the deleted holder.
TEST_F(Links, AHolderDeletedFirstIsForgottenByTheBoxItHeld) {
  Carry carry;
  carry.holder.reset();
  EXPECT_EQ(carry.crate->holdSphere->holder, nullptr);
  carry.crate->holdSphere->ProcessHold();
  carry.crate->holdSphere->Update();
  carry.crate.reset();  // its box lets go of nobody (the sanitizer build checks the memory)
}

// Deleting the held crate first must clear the holder's takeStatus and takeType.
TEST_F(Links, AHeldCharaDeletedFirstLetsGoOfItsHolder) {
  Carry carry;
  carry.crate.reset();
  EXPECT_EQ(carry.holder->status->takeStatus, nullptr);
  EXPECT_EQ(carry.holder->status->takeType, 0);
}

// A deleted rider drops out of the cart's riders, so the next Update counts a load of 0.
TEST_F(Links, ADeletedRiderLeavesTheRiderList) {
  auto cart = std::make_unique<boxtest::Still>();
  *cart->status = boxtest::Object(6, 100);
  cart->baseSphere = new BaseSphere(cart->status);
  auto rider = std::make_unique<boxtest::Still>();
  cart->baseSphere->riders.push_back(rider->status);
  rider.reset();
  EXPECT_TRUE(cart->baseSphere->riders.empty());
  cart->baseSphere->Update();
  EXPECT_EQ(cart->status->load, 0);
}

// For a chara held through a box, ReleaseHeld clears the box's holder, the holder's take fields
// and heldKind, and the chara's hold fields and areaEntryFlag.
TEST_F(Links, ReleasingAHeldCharaCutsBothSides) {
  Carry carry;
  Status& crate = *carry.crate->status;
  Status& holder = *carry.holder->status;
  crate.areaEntryFlag = 1;
  HoldSphere::ReleaseHeld(crate);
  EXPECT_EQ(carry.crate->holdSphere->holder, nullptr);
  EXPECT_EQ(holder.takeStatus, nullptr);
  EXPECT_EQ(holder.takeType, 0);
  EXPECT_EQ(holder.heldKind, 0);
  EXPECT_EQ(crate.holdStatus, nullptr);
  EXPECT_EQ(crate.holdType, 0);
  EXPECT_EQ(crate.areaEntryFlag, 0);

  // Nobody holds a free chara: only its own links are cleared.
  Status loose = boxtest::Fighter(50);
  // The thrower's take fields never point back and no box holds loose, so only holdStatus is
  // cleared and areaEntryFlag keeps 1.
  Status thrower = boxtest::Fighter(10);
  loose.holdStatus = &thrower;
  loose.areaEntryFlag = 1;
  HoldSphere::ReleaseHeld(loose);
  EXPECT_EQ(loose.holdStatus, nullptr);
  EXPECT_EQ(loose.areaEntryFlag, 1);
}

// Column 5 of a 10 by 6 flat stage is raised to 8 with floor 27 in every row; the held fighter at
// x 40 on row 3, facing 1 and touching a wall, is what CheckDamageWall receives.
TEST_F(Links, ADamageWallLetsAHeldFighterGoOnBothSides) {
  constexpr int kRows = 6;
  auto desc = stagetest::FlatStage(10, kRows);
  stagetest::Fill(desc.heights, 5, 5, 0, kRows - 1, 8);
  stagetest::Fill(desc.floors, 5, 5, 0, kRows - 1, 27);
  auto stage = stagetest::Load(desc);

  auto holder = std::make_unique<boxtest::Still>();
  auto held = std::make_unique<boxtest::Still>();
  Status& h = *holder->status;
  Status& s = *held->status;
  h = stagetest::Person(10, stagetest::RowY(3, kRows));
  s = stagetest::Person(40, stagetest::RowY(3, kRows));
  s.stamina = 100;
  s.areaYA = 3;
  s.facing = 1;
  s.wallTouch = 1;
  held->holdSphere = new HoldSphere(&s);
  held->holdSphere->holder = &h;
  h.takeStatus = &s;
  h.takeType = 2;
  s.holdStatus = &h;
  s.holdType = 2;
  s.hitType = 12;

  // The wall reaction (hitType 64) must come with the hold cut on both sides, and the later
  // ProcessHold must neither overwrite it nor restore holdType.
  stage->CheckDamageWall(s);
  EXPECT_EQ(s.hitType, 64);
  EXPECT_EQ(s.holdStatus, nullptr);
  EXPECT_EQ(h.takeStatus, nullptr);
  EXPECT_EQ(h.takeType, 0);
  EXPECT_EQ(held->holdSphere->holder, nullptr);

  // The hold steps of the frame leave the wall's reaction alone.
  held->holdSphere->ProcessHold();
  EXPECT_EQ(s.hitType, 64);
  EXPECT_EQ(s.holdType, 0);
}

// The stage warp moves the fighter from row 4 to row 7, and the links between it, its holder and
// its hold box must all be cleared.
TEST_F(Links, AStageWarpLetsAHeldFighterGoOnBothSides) {
  constexpr int kRows = 10;
  auto desc = stagetest::FlatStage(40, kRows);
  desc.warps = {{{10, 3, 0, 12, 5, 8}, 0, {20, 7, 3}}};
  auto stage = stagetest::Load(desc);

  auto holder = std::make_unique<boxtest::Still>();
  auto held = std::make_unique<boxtest::Still>();
  Status& h = *holder->status;
  Status& s = *held->status;
  h = stagetest::Person(150, stagetest::RowY(4, kRows));
  s = stagetest::Person(170, stagetest::RowY(4, kRows));
  s.areaXLA = 10, s.areaXMA = 11, s.areaXRA = 11, s.areaYA = 4;
  held->holdSphere = new HoldSphere(&s);
  held->holdSphere->holder = &h;
  h.takeStatus = &s;
  h.takeType = 2;
  s.holdStatus = &h;
  s.holdType = 2;

  stage->CheckWarp(s, Inputconvert{});
  ASSERT_EQ(stage->warped, 1);
  EXPECT_EQ(s.areaYA, 7);
  EXPECT_EQ(s.holdStatus, nullptr);
  EXPECT_EQ(h.takeStatus, nullptr);
  EXPECT_EQ(held->holdSphere->holder, nullptr);
}

}  // namespace
