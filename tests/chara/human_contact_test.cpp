// The body box's shape by action, reaction and motion, turned with the facing; and the reward a beaten
// fighter pays to the person who touches it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "chara/human.h"
#include "chara/status.h"
#include "game/game_globals.h"
#include "stage/slot_sound.h"
#include "support/test_world.h"

namespace {

using testworld::FighterArgs;
using testworld::NewFighter;

struct Box {
  int16_t width, height, x, depth;
  bool operator==(const Box&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Box& b) {
  return out << "(" << b.width << ", " << b.height << ", " << b.x << ", depth " << b.depth << ")";
}

struct ShapeCase {
  int16_t attackType, hitType, movestate, holdType;
  int32_t count;
  double moveZ;
  Box facingLeft;   // facing 0
  Box facingRight;  // facing 1
};

// Depth 5 is what the box had before: a rule that names no depth leaves it.
constexpr Box Flat{32, 16, 8, 5}, FlatRight{32, 16, 8, 5};
constexpr Box TumbleA{24, 23, 3, 5}, TumbleARight{24, 23, 5, 5};
constexpr Box TumbleB{23, 24, 3, 5}, TumbleBRight{23, 24, 4, 5};
constexpr Box StandingBox{16, 32, 0, 8}, StandingRight{16, 32, 0, 8};

TEST(BodyBox, ShapeFollowsActionReactionAndMotion) {
  const ShapeCase cases[] = {
      {0, 0, 0, 0, 0, 0, StandingBox, StandingRight},
      {106, 0, 0, 0, 14, 0, TumbleA, TumbleARight},
      {0, 10, 0, 0, 10, 0, TumbleB, TumbleBRight},
      {-114, 0, 0, 0, 0, 0, Flat, FlatRight},
      {0, 45, 0, 0, 0, 0.5, Flat, FlatRight},
      {0, 45, 0, 0, 0, 0.75, StandingBox, StandingRight},
      {125, 0, 0, 0, 30, 0, TumbleB, TumbleBRight},
      // Reaction 72 wins over the attack behind it; the remainder keeps the count's sign.
      {133, 72, 0, 0, 32, 0, TumbleB, TumbleBRight},
      {0, 72, 0, 0, -50, 0, TumbleA, TumbleARight},
      {-133, 0, 0, 0, 8, 0, {16, 32, 0, 5}, {16, 32, 0, 5}},
      {133, 0, 0, 0, 5, 0, {32, 16, 0, 5}, {32, 16, 16, 5}},
      {133, 0, 0, 0, 1, 0, {32, 16, 16, 5}, {32, 16, 0, 5}},
      {149, 0, 0, 0, 28, 0, TumbleA, TumbleARight},
      {149, 0, 0, 0, 29, 0, TumbleB, TumbleBRight},
      {157, 0, 0, 0, 27, 0, Flat, FlatRight},
      {157, 0, 0, 0, 28, 0, StandingBox, StandingRight},
      {169, 0, 0, 0, 33, 0, {30, 30, 7, 5}, {30, 30, 7, 5}},
      {170, 0, 0, 0, 21, 0, TumbleB, TumbleBRight},
      {173, 0, 0, 0, 10, 0, TumbleB, TumbleBRight},
      {175, 0, 0, 0, 0, 0, {30, 16, 7, 5}, {30, 16, 7, 5}},
      {176, 0, 0, 0, 0, 0, StandingBox, StandingRight},
      {180, 0, 0, 0, -1, 0, TumbleB, TumbleBRight},
      {188, 0, 0, 0, 5, 0, TumbleB, TumbleBRight},
      {188, 0, 0, 0, 0, 0, {16, 32, 0, 5}, {16, 32, 0, 5}},
      {188, 0, 0, 0, 8, 0, TumbleA, TumbleARight},
      {0, 84, 0, 0, 0, 0, Flat, FlatRight},
      {0, 28, 0, 0, 6, 0, TumbleB, TumbleBRight},
      {0, 29, 0, 0, 6, 0, TumbleA, TumbleARight},
      {138, 0, 0, 0, 12, 0, Flat, FlatRight},
      {0, 14, 0, 146, 0, 0, {16, 32, 0, 5}, {16, 32, 0, 5}},
      {0, 12, 0, 96, 0, 0, StandingBox, StandingRight},
      {0, 16, 0, 5, 0, 0, Flat, FlatRight},
      {0, 0, 6, 0, 0, 0, {16, 24, 0, 8}, {16, 24, 0, 8}},
      {0, 27, 0, 0, 0, 0, {8, 24, 0, 8}, {8, 24, -8, 8}},
      {0, 74, 0, 0, 0, 0, Flat, FlatRight},
      {0, 83, 0, 0, 1, 0, StandingBox, StandingRight},
  };
  std::unique_ptr<Human> fighter(NewFighter(FighterArgs{}));
  Status& s = *fighter->status;
  for (const ShapeCase& c : cases) {
    for (int16_t facing : {0, 1}) {
      s.attackType = c.attackType;
      s.hitType = c.hitType;
      s.movestate = c.movestate;
      s.holdType = c.holdType;
      s.count = c.count;
      s.moveZ = c.moveZ;
      s.facing = facing;
      s.boxDepth = 5;
      fighter->UpdateBodySize();
      EXPECT_EQ((Box{s.boxWidth, s.boxHeight, s.boxX, s.boxDepth}), facing ? c.facingRight : c.facingLeft)
          << "attack " << c.attackType << " reaction " << c.hitType << " count " << c.count << " facing " << facing;
    }
  }
}

// Late in action 170 the box keeps last frame's shape exactly; turning it again each frame would make
// a fighter looking right flicker between two boxes.
TEST(BodyBox, ALateSpinFrameKeepsTheBoxAsItWas) {
  std::unique_ptr<Human> fighter(NewFighter(FighterArgs{}));
  Status& s = *fighter->status;
  s.facing = 1;
  s.attackType = 170;
  s.count = 50;
  s.boxWidth = 24;
  s.boxHeight = 23;
  s.boxX = 5;
  for (int frame = 0; frame < 3; ++frame) {
    fighter->UpdateBodySize();
    EXPECT_EQ((Box{s.boxWidth, s.boxHeight, s.boxX, s.boxDepth}), (Box{24, 23, 5, 8}));
  }
}

// Global settings of the contact test, restored afterwards.
class ContactTest : public testing::Test {
 protected:
  void SetUp() override { savedVersus_ = g_versus; }
  void TearDown() override { g_versus = savedVersus_; }

  // A beaten enemy lying at (100, 390) that carries `reward`.
  static FighterArgs Coin(int32_t reward) {
    FighterArgs coin;
    coin.side = -1;
    coin.rewardMoney = reward;
    coin.x = 100;
    return coin;
  }

 private:
  uint8_t savedVersus_ = 0;
};

TEST_F(ContactTest, BoxesThatOnlyTouchDoNotMeet) {
  g_versus = 0;
  struct Case {
    double dx, dy, dz;
    bool meets;
  } cases[] = {
      {31.5, 0, 0, true}, {32, 0, 0, false},  {-32, 0, 0, false}, {-31.9, 0, 0, true},
      {0, 15.9, 0, true}, {0, 16, 0, false},  {0, -16, 0, false}, {0, 0, 63.9, true},
      {0, 0, 64, false},  {0, 0, -64, false}, {0, 0, -63, true},
  };
  for (const Case& c : cases) {
    Party party;
    std::unique_ptr<Human> coin(NewFighter(Coin(30)));
    FighterArgs touch;
    touch.x = 100 + c.dx;
    touch.y = 390 + c.dy;
    touch.z = c.dz;
    std::unique_ptr<Human> toucher(NewFighter(touch));
    toucher->status->party = &party;
    coin->CheckContact(toucher->status);
    EXPECT_EQ(coin->status->removed, c.meets ? 1 : 0) << c.dx << ", " << c.dy << ", " << c.dz;
    EXPECT_EQ(party.money, c.meets ? 30 : 0);
  }
}

TEST_F(ContactTest, RewardByVersusItemAndSide) {
  struct Case {
    uint8_t versus, doubleMoney;
    int16_t side;
    bool hasParty;
    // Expected.
    int32_t money;
    int16_t points;
    bool taken;
    int32_t start = 0;  // money in the purse before
  } cases[] = {
      {0, 0, 1, true, 30, 0, true},
      {0, 1, 2, true, 60, 0, true},
      {1, 0, 1, true, 0, 5, true},
      {1, 0, 3, false, 0, 5, true},
      {0, 0, 0, true, 0, 0, false},
      {1, 0, -1, true, 0, 0, false},
      // Without a purse the money cannot be taken; the coin stays for someone who can take it.
      {0, 0, 1, false, 0, 0, false},
      // A purse at the largest amount stays there, doubled or not.
      {0, 0, 1, true, INT32_MAX, 0, true, INT32_MAX},
      {0, 1, 1, true, INT32_MAX, 0, true, INT32_MAX - 10},
  };
  stagetest::SlotSound coinSound(37);
  int sounds = 0;
  for (const Case& c : cases) {
    g_versus = c.versus;
    Party party;
    party.money = c.start;
    std::unique_ptr<Human> coin(NewFighter(Coin(30)));
    FighterArgs touch;
    touch.side = c.side;
    std::unique_ptr<Human> toucher(NewFighter(touch));
    toucher->status->party = c.hasParty ? &party : nullptr;
    toucher->status->itemEffect14() = c.doubleMoney;
    toucher->status->versusPoints = 10;
    coin->CheckContact(toucher->status);
    const Status& t = *toucher->status;
    EXPECT_EQ(party.money, c.money);
    EXPECT_EQ(t.versusPoints, 10 + c.points);
    EXPECT_EQ(t.pointsGained, c.points);
    EXPECT_EQ(t.pointsTimer, c.points ? 32 : 0);
    EXPECT_EQ(coin->status->removed, c.taken ? 1 : 0);
    sounds += c.taken ? 1 : 0;
    EXPECT_EQ(coinSound.Playing(), sounds);
  }
}

// Two persons touching the same beaten fighter in one frame: the first in the list takes the reward,
// the second gets nothing, and the fighter is gone in the next frame.
TEST_F(ContactTest, TwoTouchersInOneFrameArePaidOnce) {
  g_versus = 0;
  stagetest::SlotSound coinSound(37);
  testworld::TestWorld world;
  Human* coin = world.AddFighter(Coin(30));
  coin->status->collectable = 1;
  FighterArgs first, second;
  first.x = 110;
  second.x = 90;
  second.side = 2;
  world.AddFighter(first);
  world.AddFighter(second);
  world.RemoveMarked();
  world.TickAll();
  world.DropIdleBoxes();
  world.TestAttackBoxes();
  world.TestContacts();
  EXPECT_EQ(world.parties[0].money, 30);
  EXPECT_EQ(world.parties[1].money, 0);
  EXPECT_EQ(coinSound.Playing(), 1);
  EXPECT_EQ(coin->status->removed, 1);
  EXPECT_EQ(world.charas.size(), 3u);
  world.Step();
  EXPECT_EQ(world.charas.size(), 2u);
  EXPECT_EQ(world.parties[0].money, 30);
  EXPECT_EQ(world.parties[1].money, 0);
}

}  // namespace
