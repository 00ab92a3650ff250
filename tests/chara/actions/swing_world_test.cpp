// A fighter swinging the fighter it carries, in the world with the real hold code and hit tests.
#include <gtest/gtest.h>

#include "../action_fixture.h"
#include "chara/actions/action_steps.h"
#include "chara/boxes/hold_sphere.h"

namespace {

using actiontest::ActionTest;

class SwingWorld : public ActionTest {
 protected:
  Human* At(double x, int16_t side) {
    testworld::FighterArgs args;
    args.side = side;
    args.x = x;
    args.stamina = args.staminaMax = 200;
    return NewFighter(args);
  }
};

// The carried body swings round the swinger, and the turning boxes reach a fighter behind as well as
// one in front.
TEST_F(SwingWorld, TheSwungPartnerHitsBothSides) {
  Human* swinger = At(200, 1);
  Human* partner = At(230, -1);
  Human* front = At(250, -1);
  Human* behind = At(150, -1);
  Status& a = *swinger->status;
  Status& b = *partner->status;
  if (!partner->holdSphere) partner->holdSphere = new HoldSphere(partner->status);
  partner->holdSphere->holder = &a;
  a.takeStatus = &b;
  a.takeType = 6;
  a.heldKind = 1;
  b.holdStatus = &a;
  b.holdType = 6;
  b.hitType = 12;
  b.downCount = 500;

  bool started = false;
  world.actions = [&](Chara& c) {
    if (&c != swinger || started) return;
    started = true;
    swinger->SetAttackType(104);
    fighteractions::RunSpecialMove100To134(*swinger);
  };
  bool partnerInFront = false, partnerBehind = false;
  bool frontHit = false, behindHit = false;
  for (int i = 0; i < 90 && (!started || a.attackType == 104); ++i) {
    world.Step();
    if (a.takeStatus != &b) break;
    (b.x > a.x ? partnerInFront : partnerBehind) = true;
    frontHit = frontHit || front->status->hitType != 0;
    behindHit = behindHit || behind->status->hitType != 0;
  }
  EXPECT_EQ(a.takeStatus, &b) << "the partner stays carried";
  EXPECT_EQ(a.attackType, 0);
  EXPECT_EQ(a.takeType, 6);
  EXPECT_TRUE(partnerInFront);
  EXPECT_TRUE(partnerBehind) << "swung round to the other side";
  EXPECT_TRUE(frontHit);
  EXPECT_TRUE(behindHit);
}

}  // namespace
