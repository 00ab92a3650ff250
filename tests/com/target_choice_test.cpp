// Choosing the target: the seven ways with their candidates, allies and ties, and the next choice.
#include "com/tactics_rig.h"
#include "game/game_globals.h"

namespace comtest {
namespace {

// The fighter stands at x 100, y 390 (coordinate sum 490) on side -1.
TEST(TargetChoice, NearComparesCoordinateSumsAndKeepsTheEarlierOfEqualOnes) {
  {
    TacticRig r;
    Human* a = r.Person(1, 300);
    r.Person(1, 300);
    r.planner.ChooseTarget();
    EXPECT_EQ(r.planner.target, a);
  }
  {
    // Far across but at the fighter's own sum: nearest, since only sums are compared.
    TacticRig r;
    r.Person(1, 120);
    Human* far = r.Person(1, 500, -10);
    r.planner.ChooseTarget();
    EXPECT_EQ(r.planner.target, far);
  }
}

TEST(TargetChoice, WeakAndStrongBreakTiesByACoinFlip) {
  for (int way : {1, 3})
    for (int coin : {0, 1}) {
      TacticRig r;
      r.planner.style[4] = int16_t(way);
      Human* weaker = r.Person(1, 300);
      weaker->status->stamina = 10;
      Human* a = r.Person(1, 300);
      Human* b = r.Person(1, 300);
      a->status->stamina = b->status->stamina = way == 1 ? 10 : 90;
      SeedDraws({{2, coin}, {2, coin}});
      r.planner.ChooseTarget();
      // Weak: the first is tied with a, then b; strong: a leads, b ties with it.
      Chara* want = way == 1 ? (coin == 0 ? b : weaker) : (coin == 0 ? b : a);
      EXPECT_EQ(r.planner.target, want) << "way " << way << " coin " << coin;
      EXPECT_EQ(r.planner.pick, coin);
    }
}

TEST(TargetChoice, SameAndDifferentMeasureFromAnAllyOrFallBack) {
  struct Case {
    int way;
    int16_t fighterSide;
    bool ally, secondOpponent;
    int draw;      // the draw of the fallback or of the ally (-1: none)
    int expected;  // 0 near opponent, 1 far opponent
  };
  // Opponents: near one at x 200 (sum 590), far one at x 600; the ally stands at x 650.
  const Case cases[] = {
      {2, -1, true, true, 0, 1},    // same: nearest to the ally
      {4, -1, true, true, 0, 0},    // different: farthest from the ally
      {2, -1, false, true, 0, 0},   // same without an ally: random, draw 0
      {2, -1, false, true, 1, 1},   // draw 1
      {4, -1, false, true, -1, 0},  // different without an ally: nearest to the fighter
      {2, -1, true, false, 0, 0},   // one opponent
      {4, 0, true, true, -1, 0},    // a fighter of side 0 falls back to the nearest
      {2, 0, true, true, 1, 1},     // ... or at random
  };
  for (const Case& c : cases) {
    TacticRig r;
    r.s->side = c.fighterSide;
    r.planner.style[4] = int16_t(c.way);
    Human* near = r.Person(1, 200);
    Human* far = c.secondOpponent ? r.Person(1, 600) : nullptr;
    if (c.ally) r.Person(-2, 650);
    // A side-0 fighter opposes everybody: the "ally" is then a candidate too, so keep it out.
    if (c.fighterSide == 0 && c.ally) r.planner.charas.pop_back();
    if (c.draw >= 0) SeedDraws({{2, c.draw}});
    r.planner.ChooseTarget();
    EXPECT_EQ(r.planner.target, c.expected == 0 ? near : far) << "way " << c.way << " side " << c.fighterSide
                                                               << " ally " << c.ally;
  }
}

TEST(TargetChoice, HiddenPeopleAreChosenOnlyWhenAllAre) {
  for (bool allHidden : {false, true}) {
    TacticRig r;
    Human* hidden = r.Person(1, 110);
    Human* plain = r.Person(1, 400);
    hidden->status->itemEffects[35] = 1;
    if (allHidden) plain->status->itemEffects[35] = 1;
    r.planner.SetUp();
    r.planner.ChooseTarget();
    EXPECT_EQ(r.planner.target, allHidden ? hidden : plain);
  }
}

TEST(TargetChoice, LastAttackerIsTakenWhenOpposingElseTheNearestWithoutATarget) {
  struct Case {
    int16_t attackerSide;
    bool hadTarget;
    int expected;  // 0 attacker, 1 nearest, 2 the old target
  };
  const Case cases[] = {{1, false, 0}, {1, true, 0}, {-2, false, 1}, {-2, true, 2}};
  for (const Case& c : cases) {
    TacticRig r;
    r.planner.style[4] = 5;
    Human* nearest = r.Person(1, 150);
    Human* old = r.Person(1, 700);
    Human* attacker = r.Person(c.attackerSide, 600);
    r.s->lastAttacker = attacker->status;
    if (c.hadTarget) r.planner.target = old;
    r.planner.ChooseTarget();
    Chara* want = c.expected == 0 ? attacker : c.expected == 1 ? static_cast<Chara*>(nearest) : old;
    EXPECT_EQ(r.planner.target, want) << c.attackerSide << " " << c.hadTarget;
  }
}

TEST(TargetChoice, InVersusPlayWithPartyHitOnlyADisobedientFighterTurnsOnATeammate) {
  Scoped<uint8_t> versus(g_versus, 1);
  Scoped<uint8_t> partyHit(g_duelPartyHit, 1);
  for (uint8_t obedient : {0, 1}) {
    TacticRig r;
    Human* mate = r.Person(-1, 120);
    Human* opponent = r.Person(2, 500);
    r.planner.obedient = obedient;
    r.planner.orderTarget = 1;
    r.planner.ChooseTarget();
    EXPECT_EQ(r.planner.target, obedient ? static_cast<Chara*>(opponent) : mate);
  }
}

TEST(TargetChoice, TheNextChoiceComesAfterTheStylesPeriod) {
  {
    TacticRig r;
    r.Person(1, 200);
    r.planner.style[5] = 0;
    r.planner.pick = -3;
    r.planner.ChooseTarget();
    EXPECT_EQ(r.planner.retargetTimer, 60);
    EXPECT_EQ(r.planner.pick, -3);  // near draws nothing, the period's draw is not kept
  }
  for (uint32_t seed : {1u, 7u, 99u}) {
    TacticRig r;
    r.planner.style[18 + 5] = 2;
    r.planner.mood = 18;
    r.planner.pick = -3;
    SeedRandom(seed);
    const int draw = boxrules::RandomBelow(300);
    SeedRandom(seed);
    r.planner.ChooseTarget();  // no candidate: nothing chosen, still rescheduled
    EXPECT_EQ(r.planner.target, nullptr);
    EXPECT_EQ(r.planner.retargetTimer, draw + 360);
    EXPECT_EQ(r.planner.pick, -3);
  }
}

}  // namespace
}  // namespace comtest
