// Where an attack box reaches, whom it hits under the side rules, and what it keeps of its targets.
#include "chara/boxes/hit_sphere.h"

#include <gtest/gtest.h>

#include <memory>

#include "../box_fixture.h"
#include "chara/status.h"

namespace {

class AttackBox : public boxtest::Settings {};

// A puncher at x 100 and a target standing in front of it.
struct Punch {
  Status owner, target;
  // Puts the target 30 in front of the owner on its facing side (x 70 for facing 0, 130 for facing
  // 1), turned towards the owner, with defence 30.
  explicit Punch(int16_t facing = 0, int16_t ownerSide = 1, int16_t targetSide = -1) {
    owner = boxtest::Fighter(100, 300, facing, ownerSide);
    owner.attackType = 1;
    owner.punch = 60;
    target = boxtest::Fighter(facing == 0 ? 70 : 130, 300, int16_t(1 - facing), targetSide);
    target.defence = 30;
  }
};

// The spans mirror about x 116: front 76..96 and back 96..116 for facing 0 map to 136..156 and
// 116..136 for facing 1, each end reflected as 232 - x.
TEST_F(AttackBox, SpansMirrorAboutTheOwnersCentreLine) {
  Punch left(0);
  HitSphere facing0(&left.owner);
  EXPECT_EQ(facing0.frontX, 76);
  EXPECT_EQ(facing0.frontX + 2 * facing0.frontWidth, 96);
  EXPECT_EQ(facing0.backX, 96);
  EXPECT_EQ(facing0.backX + 2 * facing0.backWidth, 116);

  Punch right(1);
  HitSphere facing1(&right.owner);
  EXPECT_EQ(facing1.frontX, 136);
  EXPECT_EQ(facing1.frontX + 2 * facing1.frontWidth, 156);
  EXPECT_EQ(facing1.backX, 116);
  EXPECT_EQ(facing1.backX + 2 * facing1.backWidth, 136);
  EXPECT_EQ(facing1.posZ, 16);
  EXPECT_EQ(facing1.height, 22);
}

// A target whose body meets both spans is judged by the front span, which sets knockSide 1; one
// reached only by the back span keeps knockSide 0.
TEST_F(AttackBox, ATargetInBothSpansIsKnockedByTheFrontSpan) {
  Punch p(0);
  p.target.x = 90;  // body 90..122 meets the front 76..96 and the back 96..116
  p.target.knockSide = 0;
  HitSphere box(&p.owner);
  ASSERT_TRUE(box.FrontMeets(p.target) && box.BackMeets(p.target));
  EXPECT_TRUE(box.Test(&p.target));
  EXPECT_EQ(p.target.knockSide, 1);

  Punch behind(0);
  behind.target.x = 110;  // only the back span
  HitSphere back(&behind.owner);
  EXPECT_TRUE(back.Test(&behind.target));
  EXPECT_EQ(behind.target.knockSide, 0);
}

// The hitList holds the target after the first hit, so a second Test returns false and takes no
// more stamina; the owner is refused however it overlaps.
TEST_F(AttackBox, HitsATargetOnce) {
  Punch p;
  HitSphere box(&p.owner);
  EXPECT_TRUE(box.Test(&p.target));
  const int16_t stamina = p.target.stamina;
  EXPECT_LT(stamina, 100);
  EXPECT_FALSE(box.Test(&p.target));
  EXPECT_EQ(p.target.stamina, stamina);
  EXPECT_EQ(box.hitList.size(), 1u);
  EXPECT_TRUE(p.owner.attackLanded && p.owner.cleanHit && p.owner.hitThisFrame);
  EXPECT_EQ(p.target.pairedStatus, &p.owner);
  EXPECT_FALSE(box.Test(&p.owner)) << "never its owner";
}

// Each case sets all four globals before its box is built. Outside versus, players hit players
// only with partyHit and enemies hit enemies only with enemyAttackJudge or an owner in hitType 22,
// while side 0 hits side 0. In versus, equal sides hit only with duelPartyHit, whatever partyHit
// and enemyAttackJudge say.
TEST_F(AttackBox, SideRules) {
  struct Case {
    const char* what;
    uint8_t versus, partyHit, enemyJudge, duelPartyHit;
    int16_t ownerSide, targetSide, ownerHitType;
    bool hits;
  };
  const Case cases[] = {
      {"player on enemy", 0, 0, 0, 0, 1, -1, 0, true},
      {"player on player", 0, 0, 0, 0, 1, 2, 0, false},
      {"player on player with friendly fire", 0, 1, 0, 0, 1, 2, 0, true},
      {"enemy on enemy", 0, 0, 0, 0, -1, -2, 0, false},
      {"enemy on enemy with enemy judgement", 0, 0, 1, 0, -1, -2, 0, true},
      {"enemy thrown into enemy", 0, 0, 0, 0, -1, -2, 22, true},
      {"neutral charas", 0, 0, 0, 0, 0, 0, 0, true},
      {"versus, same side", 1, 1, 1, 0, 3, 3, 0, false},
      {"versus, same side with friendly fire", 1, 0, 0, 1, 3, 3, 0, true},
      {"versus, other sides", 1, 0, 0, 0, 1, 2, 0, true},
  };
  for (const Case& c : cases) {
    g_versus = c.versus;
    g_partyHit = c.partyHit;
    g_enemyAttackJudge = c.enemyJudge;
    g_duelPartyHit = c.duelPartyHit;
    Punch p(0, c.ownerSide, c.targetSide);
    p.owner.hitType = c.ownerHitType;
    HitSphere box(&p.owner);
    EXPECT_EQ(box.Test(&p.target), c.hits) << c.what;
  }
}

// A kind-17 object in hitType 30 with objectHit set hits charas of both teams but never itself,
// and an ordinary punch cannot hit a second object in the same state.
TEST_F(AttackBox, AnExplodingObjectHitsEveryoneAndIsNeverHit) {
  Status bomb = boxtest::Object(17, 100);
  bomb.hitType = 30;
  bomb.objectHit = 1;
  bomb.side = -1;
  HitSphere blast(&bomb);
  Status ally = boxtest::Fighter(100, 300, 0, -2);
  Status enemy = boxtest::Fighter(60, 300, 0, 1);
  EXPECT_TRUE(blast.Test(&ally));
  EXPECT_TRUE(blast.Test(&enemy));
  EXPECT_FALSE(blast.Test(&bomb));

  Punch p(0);
  Status otherBomb = bomb;
  otherBomb.x = 70;
  HitSphere punch(&p.owner);
  EXPECT_FALSE(punch.Test(&otherBomb));
}

// Attack 198 reaches a target of side 2 from side 1 that is 200 deep and 300 high, past what
// Overlaps accepts; it sets hitType 23, takes no stamina or damage, and hits only once.
TEST_F(AttackBox, AKnockAwayReachesAnyDepthAndHeightWithoutDamageOrSides) {
  Punch p(0, 1, 2);
  p.owner.attackType = 198;
  p.target.y = 500;
  p.target.z = 300;
  HitSphere box(&p.owner);
  ASSERT_FALSE(box.Overlaps(p.target));
  EXPECT_TRUE(box.Test(&p.target));
  EXPECT_EQ(p.target.hitType, 23);
  EXPECT_EQ(p.target.stamina, 100);
  EXPECT_EQ(p.target.lastDamage, 0);
  EXPECT_FALSE(box.Test(&p.target));
}

// posZ comes from topographyZ 4 plus 8, not from z 10; the owner's later move and turn do not
// steer the box, which adds 5 to frontX on each update until lifetime reaches 0, ending 320 from
// its start.
TEST_F(AttackBox, ATravellingBoxRunsAlongTheGroundForSixtyFourUpdates) {
  Status owner = boxtest::Fighter(100, 300, 1);
  owner.attackType = 167;
  owner.weaponSkill = 20;
  owner.spiritMax = 40;
  owner.z = 10;
  owner.topographyZ = 4;
  HitSphere box(&owner);
  EXPECT_EQ(box.lifetime, 64);
  EXPECT_EQ(box.posZ, 12);  // 4 + 8 above the ground, not the owner's z
  const double frontX = box.frontX, posY = box.posY, height = box.height, depth = box.depth;
  owner.y = 200;
  owner.z = 50;
  owner.facing = 0;
  for (int i = 1; i <= 64; ++i) {
    box.Update();
    EXPECT_EQ(box.frontX, frontX + 5 * i);
  }
  EXPECT_EQ(box.lifetime, 0);
  EXPECT_EQ(box.posY, posY);
  EXPECT_EQ(box.posZ, 12);
  EXPECT_EQ(box.height, height);
  EXPECT_EQ(box.depth, depth);
}

TEST_F(AttackBox, AWholeStageBlowCoversTheStage) {
  Status owner = boxtest::Fighter(100, 300, 0);
  owner.attackType = 123;
  owner.mapColumns = 40;
  owner.mapRows = 30;
  HitSphere box(&owner);
  EXPECT_EQ(box.frontX, 0);
  EXPECT_EQ(box.frontX + 2 * box.frontWidth, 116);
  EXPECT_EQ(box.backX + 2 * box.backWidth, 640);
  EXPECT_EQ(box.depth, 120);
}

// The Still is deleted while the box is still in scope, so its teardown must remove its status
// from that box's hitList.
TEST_F(AttackBox, ADeletedCharaLeavesEveryHitList) {
  Punch p;
  auto gone = std::make_unique<boxtest::Still>();
  *gone->status = p.target;
  HitSphere box(&p.owner);
  ASSERT_TRUE(box.Test(gone->status));
  ASSERT_EQ(box.hitList.size(), 1u);
  gone.reset();
  EXPECT_TRUE(box.hitList.empty());
}

// The box lives only for this block; its destructor clears boxFlagA and boxFlagB on the owner and
// leaves boxFlagC at 1.
TEST_F(AttackBox, EndingABoxClearsItsOwnersHitFlags) {
  Punch p;
  p.owner.boxFlagA() = 1;
  p.owner.boxFlagB() = 1;
  p.owner.boxFlagC() = 1;
  { HitSphere box(&p.owner); }
  EXPECT_EQ(p.owner.boxFlagA(), 0);
  EXPECT_EQ(p.owner.boxFlagB(), 0);
  EXPECT_EQ(p.owner.boxFlagC(), 1);
}

}  // namespace
