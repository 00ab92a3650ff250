// The situation of a frame (distance flags, the nearest opposing person, jump reach) and the tactic
// choice at the end of a tactic period.
#include <string>

#include "chara/hold_sphere.h"
#include "com/tactics_rig.h"
#include "game/game_globals.h"

namespace comtest {
namespace {

// Each case sits on one side of a bound. With nothing held, dx 56 is in reach and -57 is not; held
// kind 6 stretches reach to 84 but not 85, and kind 13 still reaches 76. Reach also fails at dy
// 11. The near band allows dy 24 but not 25, the middle band allows dz 160 but not 161, and the
// far band ends between dx 240 and 241.
TEST(Situation, DistanceFlagsHaveInclusiveBoundsAndACarriedReach) {
  struct Case {
    int16_t heldKind;
    double dx, dy, dz;
    uint8_t inReach, nearBand, middleBand, farBand;
  };
  const Case cases[] = {
      {0, 56, 10, 80, 1, 1, 1, 1},     {0, -57, 0, 0, 0, 1, 1, 1},     {6, 84, -10, -80, 1, 0, 1, 1},
      {6, 85, 0, 0, 0, 0, 1, 1},       {0, 0, 11, 0, 0, 1, 1, 1},      {0, 80, 24, 120, 0, 1, 1, 1},
      {0, 80, 25, 0, 0, 0, 1, 1},      {0, -160, 48, 160, 0, 0, 1, 1}, {0, 160, 0, 161, 0, 0, 0, 1},
      {0, 240, -96, 200, 0, 0, 0, 1},  {0, 241, 0, 0, 0, 0, 0, 0},     {13, 76, 0, 0, 1, 1, 1, 1},
  };
  for (const Case& c : cases) {
    // A fresh rig per case keeps flags and the held kind from leaking between cases.
    TacticRig r;
    Human* t = r.Person(1, 100 + c.dx, 390 + c.dy, c.dz);
    r.s->heldKind = c.heldKind;
    r.planner.target = t;
    r.planner.MeasureSituation();
    const auto& p = r.planner;
    EXPECT_EQ((std::array<int, 4>{p.inReach, p.nearBand, p.middleBand, p.farBand}),
              (std::array<int, 4>{c.inReach, c.nearBand, c.middleBand, c.farBand}))
        << c.heldKind << " " << c.dx << " " << c.dy << " " << c.dz;
  }
}

TEST(Situation, TheNearestOpposingPersonGivesTheBands) {
  struct Case {
    double dx, dy;
    uint8_t across, depth, near;
  };
  // The across band is 1 left of -120, 2 within ±120 and 3 right of 120. The depth band is 1 at dy
  // -9, 2 for dy 0 and 8, and 3 at dy 9. The near flag holds at dx ±121 but not at -170.
  const Case cases[] = {{120, 8, 2, 2, 1}, {121, -9, 3, 1, 1}, {-121, 9, 1, 3, 1}, {-170, 0, 1, 2, 0}};
  for (const Case& c : cases) {
    TacticRig r;
    r.planner.target = r.Person(1, 100 + c.dx, 390 + c.dy);
    // A second opponent placed far away: the bands must come from the nearer one.
    r.Person(1, 900);  // farther by coordinate sums
    r.planner.MeasureSituation();
    EXPECT_EQ(r.planner.opponentAcross, c.across) << c.dx;
    EXPECT_EQ(r.planner.opponentDepth, c.depth) << c.dy;
    EXPECT_EQ(r.planner.opponentNear, c.near) << c.dx;
  }
  // Nobody opposing (the target is a teammate): the bands keep their values, nobody is near.
  TacticRig r;
  r.planner.target = r.Person(-3, 110);
  // Nonzero starting values, so the check can tell whether MeasureSituation wrote the bands.
  r.planner.opponentAcross = 3, r.planner.opponentDepth = 1, r.planner.opponentNear = 1;
  r.planner.MeasureSituation();
  EXPECT_EQ(r.planner.opponentAcross, 3);
  EXPECT_EQ(r.planner.opponentDepth, 1);
  EXPECT_EQ(r.planner.opponentNear, 0);
}

TEST(Situation, JumpReachUsesTheJumpOfTheFightersMotion) {
  struct Case {
    int16_t movestate;
    int32_t runFrames;
    uint8_t before;
    double dx;
    uint8_t reach, fresh;
  };
  // Distances 28, 70, 84: reaches 136, 220, 248 beyond the fighter's x.
  const Case cases[] = {
      {0, 0, 0, 136, 1, 0},  {0, 0, 0, 137, 0, 0},  {2, 79, 0, -220, 1, 1}, {2, 79, 0, 221, 0, 0},
      {4, 80, 0, 248, 1, 1}, {2, 80, 1, 248, 1, 0}, {2, 80, 1, 249, 0, 0},
  };
  for (const Case& c : cases) {
    TacticRig r;
    r.planner.target = r.Person(1, 100 + c.dx, 390, 500);
    // Three jump distances, one per motion, so each case shows which of them MeasureSituation
    // picked.
    r.planner.jumpDistance = {28, 70, 84};
    r.s->movestate = c.movestate;
    r.s->runFrames = c.runFrames;
    r.planner.jumpReach = c.before;
    r.planner.jumpReachNew = 1;
    r.planner.MeasureSituation();
    EXPECT_EQ(r.planner.jumpReach, c.reach) << c.movestate << " " << c.runFrames << " " << c.dx;
    EXPECT_EQ(r.planner.jumpReachNew, c.fresh) << c.movestate << " " << c.runFrames << " " << c.dx;
  }
}

TEST(Situation, WithoutAUsableTargetOnlyTheTimersMove) {
  for (int why = 0; why < 3; ++why) {
    TacticRig r;
    Human* t = r.Person(1, 120);
    // The three ways to lose a usable target are no target, a target that is talking, and the
    // fighter's stageFlag. Each should still tick the timers down by one and clear jumpNeeded.
    r.planner.target = why == 0 ? nullptr : t;
    if (why == 1) t->status->talkFlag = 1;
    if (why == 2) r.s->stageFlag = 1;
    r.planner.retargetTimer = 5, r.planner.closeTimer = 1, r.planner.jumpNeeded = 1;
    r.planner.MeasureSituation();
    EXPECT_EQ(r.planner.retargetTimer, 4);
    EXPECT_EQ(r.planner.closeTimer, 0);
    EXPECT_EQ(r.planner.jumpNeeded, 0);
    EXPECT_EQ(r.planner.inReach + r.planner.nearBand + r.planner.opponentNear, 0) << why;
  }
}

TEST(Situation, CarryingDuringAFetchEndsTheTactic) {
  for (int tactic : {1, 2}) {
    TacticRig r;
    r.planner.target = r.Person(1, 300);
    r.planner.tactic = tactic;
    // takeType 2 marks the fighter as carrying. That asks for a new tactic only while tactic 2
    // (the fetch) runs, not during tactic 1.
    r.s->takeType = 2;
    r.planner.MeasureSituation();
    EXPECT_EQ(r.planner.chooseTacticAgain, tactic == 2);
  }
}

TEST(TacticChoice, AttackChanceByBoldnessAndStyle) {
  for (uint8_t bold : {0, 1})
    for (int16_t entry : {0, 3, 6})
      for (uint32_t seed = 1; seed <= 20; ++seed) {
        TacticRig r;
        r.planner.target = r.Person(1, 300);
        r.s->personFlag = bold;
        r.planner.style[7] = entry;
        r.planner.tacticTimer = 9, r.planner.chooseTacticAgain = 1, r.planner.lineSpoken = 1;
        // Seeding twice makes the test's own draw equal the first draw ChooseTactic makes. The
        // expected tactic then follows from the same rule: a bold fighter draws below 10 and adds
        // 3 to style[7], and any other fighter draws below 7.
        SeedRandom(seed);
        const int draw = boxrules::RandomBelow(bold ? 10 : 7);
        SeedRandom(seed);
        r.planner.ChooseTactic();
        const bool attacks = bold ? entry + 3 >= draw : entry >= draw;
        EXPECT_EQ(r.planner.tactic, attacks ? 1 : 0) << int(bold) << " " << entry << " " << seed;
        // With bold 6 + 3 = 9 ≥ every draw below 10, an attack is certain.
        if (bold && entry == 6) { EXPECT_EQ(r.planner.tactic, 1); }
        EXPECT_EQ(r.planner.chooseTacticAgain + r.planner.lineSpoken + r.planner.tacticTimer, 0);
        // Every choice clears the three flags and sets replanTimer to 1.
        EXPECT_EQ(r.planner.replanTimer, 1);
      }
}

TEST(TacticChoice, FetchingIsLeftOutByOrderOrWhenNoObjectCanBeHad) {
  struct Case {
    uint8_t obedient, orderWeapon;
    int objects;      // objects on the stage (g_weaponMaxNum is 3)
    bool allTaken;    // each held or lying on floor 22 or 26
    bool fetches;
  };
  // Fetching is dropped when an obedient fighter has orderWeapon 4, but not with orderWeapon 3 or
  // when not obedient. With g_weaponMaxNum at 3, all three objects taken also drops it, while two
  // taken ones or an empty stage still allow fetching.
  const Case cases[] = {
      {0, 0, 0, false, true}, {1, 3, 0, false, true}, {1, 4, 0, false, false}, {0, 4, 0, false, true},
      {0, 0, 3, true, false}, {0, 0, 2, true, true},  {0, 0, 3, false, true},
  };
  Scoped<int32_t> maxNum(g_weaponMaxNum, 3);
  for (const Case& c : cases) {
    TacticRig r;
    r.planner.target = r.Person(1, 300);
    Human* holder = r.Person(1, 600);
    std::vector<Chara*> objects;
    for (int i = 0; i < c.objects; ++i) objects.push_back(r.Object(5, 200 + 40 * i));
    if (c.allTaken)
      for (int i = 0; i < c.objects; ++i) {
        // The first object counts as taken by having a holder. The others count as taken by lying
        // on floor 22 or 26.
        if (i == 0) objects[0]->holdSphere->holder = holder->status;
        else objects[size_t(i)]->status->resistType = int16_t(i == 1 ? 22 : 26);
      }
    r.planner.obedient = c.obedient, r.planner.orderWeapon = c.orderWeapon;
    r.planner.style[11] = 7;  // above every draw below 7
    r.planner.ChooseTactic();
    EXPECT_EQ(r.planner.tactic == 2, c.fetches) << int(c.obedient) << " " << int(c.orderWeapon) << " "
                                                 << c.objects << " " << c.allTaken;
    // Clears the holder link to a person of this rig before the next case builds a new one.
    if (!objects.empty()) objects[0]->holdSphere->holder = nullptr;
  }
}

TEST(TacticChoice, LinesAndRunningFollowTheDraws) {
  // Mood 18 attacks with a line of group 2; runFlag compares style m+16 with a draw below 6.
  for (int16_t runChance : {0, 3, 6}) {
    TacticRig r;
    r.planner.target = r.Person(1, 300);
    r.planner.mood = 18;
    // Mood 18's attack entry sits at offset 7 from the mood, as style[7] does for mood 0.
    r.planner.style[18 + 7] = 6;
    r.planner.style[18 + 16] = runChance;
    SeedDraws({{7, -1}, {7, -1}, {4, -1}, {6, 2}});
    r.planner.ChooseTactic();
    EXPECT_EQ(r.planner.tactic, 1);
    EXPECT_EQ(r.planner.balloonText, std::string("Fighter\x81\x75"));
    // The last seeded draw is 2, so runFlag is set for run chances 3 and 6 but not for 0.
    EXPECT_EQ(r.planner.runFlag, runChance > 2 ? 1 : 0);
  }
}

}  // namespace
}  // namespace comtest
