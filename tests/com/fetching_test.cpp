// The fetch tactic: the kinds wanted, the object chosen or the weapon to bring, and when it is given up.
#include <vector>

#include "chara/boxes/hold_sphere.h"
#include "com/tactics_rig.h"
#include "game/game_globals.h"
#include "stage/stage.h"

namespace comtest {
namespace {

std::vector<int32_t> Kinds(TacticRig& r, int32_t mask, bool weapons) {
  r.planner.kindChoices.clear();
  r.planner.ListFetchKinds(mask, weapons);
  return r.planner.kindChoices;
}

TEST(Fetching, KindListsFromTheMasksAndTheAdditions) {
  using V = std::vector<int32_t>;
  TacticRig r;
  EXPECT_EQ(Kinds(r, 4096, false), V{11});
  EXPECT_EQ(Kinds(r, 2048 + 512 + 64 + 8 + 1, false), (V{11, 5, 2, 15, 12}));
  EXPECT_EQ(Kinds(r, 32 + 4 + 1, true), (V{17, 14, 12}));
  EXPECT_EQ(Kinds(r, 3, true), (V{13, 12}));
  EXPECT_EQ(Kinds(r, 0, true), V{});
  EXPECT_EQ(Kinds(r, -1, false), V{});  // additions only

  // Special move 135 switched on: chains on both lists even with masks 0; learned but off adds nothing.
  r.s->learnedMoves.assign(100, 0);
  r.s->learnedMoves[35] = 1;
  EXPECT_EQ(Kinds(r, 0, false), V{});
  r.s->learnedMoves[35] = 2;
  EXPECT_EQ(Kinds(r, 0, false), V{15});
  EXPECT_EQ(Kinds(r, 0, true), V{15});
  EXPECT_EQ(Kinds(r, -1, false), V{15});
  r.s->learnedMoves[35] = 0;

  // Item effect 38: bombs on the weapon list always (no draw), on the object list one time in four.
  r.s->itemEffects[38] = 1;
  r.planner.pick = -4;
  EXPECT_EQ(Kinds(r, 0, true), V{17});
  EXPECT_EQ(r.planner.pick, -4);
  for (int draw : {0, 1, 3}) {
    SeedDraws({{4, draw}});
    EXPECT_EQ(Kinds(r, 0, false), draw == 0 ? V{17} : V{}) << draw;
  }
}

// A fetching fighter on a stage 48 columns wide (the right edge of the screen is open).
struct FetchRig : TacticRig {
  FetchRig() : TacticRig(testworld::FlatStage(48, 10)) {
    planner.target = Person(1, 300);
    planner.tactic = 2;
  }
};

TEST(Fetching, APreferredKindIsFetchedNearestFirstOrByCount) {
  struct Case {
    int third;  // the draw below 3: 1, 2 the nearest, 0 the k-th
    int k;
    int expected;
  };
  const Case cases[] = {{1, -1, 0}, {2, -1, 0}, {0, 1, 1}, {0, 0, 0}};
  for (const Case& c : cases) {
    FetchRig r;
    r.planner.style[13] = 512;
    r.Object(3, 150);                 // rubbish, not wanted
    Chara* a = r.Object(5, 200, 390);  // two crates at one coordinate sum
    Chara* b = r.Object(5, 190, 400);
    std::vector<std::pair<int, int>> draws{{1, 0}, {4, 2}, {3, c.third}};
    if (c.k >= 0) draws.push_back({2, c.k});
    SeedDraws(draws);
    r.planner.Fetch();
    EXPECT_EQ(r.planner.fetchKind, 5);
    EXPECT_EQ(r.planner.objectCount, 2);
    EXPECT_EQ(r.planner.pattern, 4);
    EXPECT_EQ(r.planner.fetchTarget, c.expected == 0 ? a : b) << c.third << " " << c.k;
    EXPECT_TRUE(r.planner.kindChoices.empty());
  }
}

TEST(Fetching, AWeaponIsBroughtFromOffTheScreenWithALine) {
  FetchRig r;
  r.planner.style[12] = 4;
  SeedDraws({{4, 0}, {4, -1}, {4, 3}, {1, 0}});
  r.planner.Fetch();
  EXPECT_EQ(r.planner.pattern, 6);
  EXPECT_EQ(r.planner.bringKind, 14);
  EXPECT_NE(r.planner.balloon, nullptr);
  EXPECT_EQ(r.planner.chooseTacticAgain, 0);
  // No weapon kind either: the tactic is given up.
  FetchRig none;
  none.planner.Fetch();
  EXPECT_EQ(none.planner.pattern, 0);
  EXPECT_EQ(none.planner.chooseTacticAgain, 1);
}

TEST(Fetching, AFullStageNeverSendsTheFighterOffTheScreen) {
  Scoped<int32_t> maxNum(g_weaponMaxNum, 2);
  for (bool oneFree : {false, true})
    for (uint32_t seed = 1; seed <= 30; ++seed) {
      FetchRig r;
      r.planner.style[13] = 512, r.planner.style[12] = 63;
      Chara* held = r.Object(5, 200);
      Chara* other = r.Object(12, 260);
      held->holdSphere->holder = r.planner.target->status;
      if (!oneFree) other->status->warpFlag = 1;
      SeedRandom(seed);
      r.planner.Fetch();
      EXPECT_NE(r.planner.pattern, 6) << seed;
      if (oneFree) {
        EXPECT_EQ(r.planner.pattern, 4) << seed;
        EXPECT_EQ(r.planner.fetchTarget, other) << seed;
      } else {
        EXPECT_EQ(r.planner.fetchTarget, nullptr) << seed;
      }
      held->holdSphere->holder = nullptr;
    }
}

TEST(Fetching, AnObjectTakenBySomebodyElseIsDroppedAtOnce) {
  FetchRig r;
  Chara* crate = r.Object(5, 200);
  crate->holdSphere->holder = r.planner.target->status;
  r.planner.fetchTarget = crate;
  r.planner.pattern = 4;
  r.planner.Fetch();
  EXPECT_EQ(r.planner.fetchTarget, nullptr);
  EXPECT_EQ(r.planner.pattern, 0);
  EXPECT_EQ(r.planner.chooseTacticAgain, 1);  // nothing else to fetch
  crate->holdSphere->holder = nullptr;

  // An object without a grab box is held by nobody: still fetched.
  FetchRig bare;
  Chara* stone = bare.Object(11, 200);
  delete stone->holdSphere;
  stone->holdSphere = nullptr;
  bare.planner.fetchTarget = stone;
  bare.planner.pattern = 4;
  bare.planner.Fetch();
  EXPECT_EQ(bare.planner.fetchTarget, stone);
  EXPECT_EQ(bare.planner.pattern, 4);
}

TEST(Fetching, CarryingSomethingEndsTheTactic) {
  FetchRig r;
  r.s->heldKind = 5;
  r.planner.pattern = 2;
  r.planner.pick = -2;
  r.planner.Fetch();
  EXPECT_EQ(r.planner.chooseTacticAgain, 1);
  EXPECT_EQ(r.planner.pattern, 2);
  EXPECT_EQ(r.planner.pick, -2);
}

TEST(Fetching, TheWayOffTheScreenNeedsThreeOpenColumnsAtAnEdge) {
  struct Case {
    int columns;
    double scrollX;
    int wallColumn;  // a wall across every row there (-1 none)
    bool open;
  };
  const Case cases[] = {
      {40, 0, -1, false},     // the view ends at the grid's right end: the column past it is a wall
      {48, 0, -1, true},      // columns 40 to 42 beyond the right edge
      {48, 0, 42, false},
      {42, 0, -1, false},     // 40 and 41 lie in the grid, 42 does not
      {48, -48, -1, true},    // the left edge at column 3: columns 1 to 3
      {48, -48, 41, true},
      {48, -16, 42, false},   // the left edge at column 1 leaves column 0 only: one too few
  };
  for (const Case& c : cases) {
    stagegen::StageDesc desc = testworld::FlatStage(c.columns, 10);
    if (c.wallColumn >= 0)
      for (auto& row : desc.heights) row[size_t(c.wallColumn)] = 500;
    TacticRig r(desc);
    r.planner.target = r.Person(1, 300);
    r.planner.tactic = 2;
    r.planner.pattern = 6;
    r.planner.scrollX = c.scrollX;
    r.planner.Fetch();
    EXPECT_EQ(r.planner.pattern, c.open ? 6 : 0) << c.columns << " " << c.scrollX << " " << c.wallColumn;
    EXPECT_EQ(r.planner.chooseTacticAgain, c.open ? 0 : 1);
  }
}

}  // namespace
}  // namespace comtest
