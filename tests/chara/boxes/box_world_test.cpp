// Boxes in the headless world: a punch box made during one frame hits in the next before anyone acts,
// and a damage number rises over its fighter on the frame for 32 frames.
#include <gtest/gtest.h>

#include <cmath>

#include "../box_fixture.h"
#include "chara/boxes/damage_chara.h"
#include "chara/boxes/hit_sphere.h"
#include "chara/boxes/hold_sphere.h"
#include "chara/status.h"
#include "platform/raster_fixtures.h"
#include "support/test_world.h"

namespace {

using testworld::FighterArgs;
using testworld::TestWorld;

class BoxWorld : public testing::Test {
 protected:
  void SetUp() override {
    g_attackLevel = g_defenceLevel = g_hardnessLevel = 2;
    g_versus = 0;
  }
  static FighterArgs Args(double x, int16_t facing, int16_t side) {
    FighterArgs args;
    args.x = x;
    args.facing = facing;
    args.side = side;
    return args;
  }
};

TEST_F(BoxWorld, APunchBoxHitsInTheNextFrameBeforeAnyoneActs) {
  TestWorld world;
  Human* puncher = world.AddFighter(Args(100, 1, 1));
  Human* target = world.AddFighter(Args(130, 0, -1));
  puncher->status->punch = 60;
  Status& t = *target->status;
  t.defence = 30;
  t.stamina = 40;

  // The test's action makes the punch box in the action step of the first frame.
  world.actions = [&](Chara& chara) {
    if (&chara != puncher || !puncher->hitSpheres.empty()) return;
    puncher->status->attackType = 1;
    puncher->hitSpheres.push_back(new HitSphere(puncher->status));
  };
  world.Step();
  world.actions = nullptr;
  ASSERT_EQ(puncher->hitSpheres.size(), 1u);
  EXPECT_EQ(t.stamina, 40);
  EXPECT_EQ(t.hitType, 0);

  // The next frame, up to the attack-box tests.
  t.recoveryPool = 100;
  const double damage = 2 * std::pow(61.0, 0.6) / std::pow(31.0, 0.45);
  world.RemoveMarked();
  world.TickAll();
  world.DropIdleBoxes();
  world.TestAttackBoxes();
  EXPECT_EQ(t.lastDamage, damage);
  EXPECT_EQ(t.stamina, 40 - int(damage));
  EXPECT_EQ(t.hitType, 1);
  EXPECT_EQ(t.count, 8);
  EXPECT_EQ(t.knockSide, 0);  // the front span of a puncher facing 1
  EXPECT_EQ(t.reactionTimer, 720);
  EXPECT_LT(t.recoveryPool, 100);
  EXPECT_EQ(t.pairedStatus, puncher->status);

  // The rest of the frame and the next ones: the box hits its target once.
  world.TestContacts();
  world.TestGuardAndFinish();
  world.TestGrabs();
  world.ActAll();
  world.ProcessHolds();
  world.BodySizesAndWarps();
  world.PhysicsAndTerrain();
  world.WaterFlow();
  world.MoveAndPose();
  world.UpdateBoxes();
  world.Step(3);
  EXPECT_EQ(t.stamina, 40 - int(damage));
}

TEST_F(BoxWorld, ADamageNumberRisesOnTheFrameForThirtyTwoFrames) {
  using raster_fixtures::Canvas;
  using raster_fixtures::Format;
  // Digit pictures whose cells are all digit, in one colour.
  Canvas digits(Format::Rgb32, 160, 16), mask(Format::Rgb32, 160, 16);
  digits.Fill(0x00FFD700);
  mask.Fill(0x00FFFFFF);

  TestWorld world;
  Human* fighter = world.AddFighter(Args(200, 1, -1));
  Status& s = *fighter->status;
  s.screenX = 200;
  s.lastDamage = 7;
  // The fighter's action step makes the number from the fighter's digit pictures.
  fighter->SetGaugeGraphics(world.gauge, world.gauge2, world.gaugeInfo, digits.dc, mask.dc, gdi::BITMAP{});
  world.Step();
  ASSERT_EQ(fighter->damageCharas.size(), 1u);

  const gdi::Bitmap& frame = *world.frame->bitmap;
  for (int count = 1; count <= 32; ++count) {
    world.DrawFrame();
    const int top = int(s.y - s.z) - count - 80;
    EXPECT_EQ(frame.PixelValue(218, top), 0x00FFD700u) << count;
    EXPECT_EQ(frame.PixelValue(233, top + 15), 0x00FFD700u) << count;
    EXPECT_EQ(frame.PixelColor(218, top - 1), testworld::kFrameFill) << count;
    EXPECT_EQ(frame.PixelColor(218, top + 16), testworld::kFrameFill) << count;
    world.Step();
  }
  EXPECT_EQ(fighter->damageCharas.front()->expired, 1);
  world.DrawFrame();
  const int last = int(s.y - s.z) - 33 - 80;
  EXPECT_EQ(frame.PixelColor(218, last + 1), testworld::kFrameFill);
}

TEST_F(BoxWorld, AFighterPicksUpACrateCarriesItAndThrowsIt) {
  TestWorld world;
  FighterArgs args = Args(200, 0, 1);
  args.stats[3] = 45;  // throwing
  Human* fighter = world.AddFighter(args);
  Status& f = *fighter->status;
  auto* crate = world.Add(new boxtest::Still());
  Status& c = *crate->status;
  c = boxtest::Object(5, 210, f.y);
  crate->holdSphere = new HoldSphere(&c);

  f.takeType = 2;  // reaching for what lies at its feet
  world.Step();
  EXPECT_EQ(crate->holdSphere->holder, &f);
  EXPECT_EQ(f.takeStatus, &c);
  EXPECT_EQ(c.holdStatus, &f);
  EXPECT_EQ(c.holdType, 2);
  EXPECT_EQ(c.hitType, 12);
  // Carried above the fighter's head.
  EXPECT_EQ(c.x, f.x + 8);
  EXPECT_EQ(c.z, f.z + 2 * f.boxHeight);

  f.takeType = 5;  // the throw
  world.Step();
  EXPECT_EQ(c.hitType, 13);
  EXPECT_EQ(c.hitValue4, 45);
  EXPECT_EQ(c.holdStatus, &f) << "the thrower is remembered";
  EXPECT_EQ(f.takeStatus, nullptr);
  EXPECT_EQ(crate->holdSphere->holder, nullptr);
}

}  // namespace
