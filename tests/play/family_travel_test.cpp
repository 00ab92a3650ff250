// Families away from the section being played travel over the travel-map nodes of the game object.
#include <gtest/gtest.h>

#include "catalogue/family.h"
#include "game/game_globals.h"
#include "play/family_appearances.h"
#include "play/family_travel.h"
#include "shell/game_random.h"
#include "stage_play_fixture.h"

namespace family_travel_test {

using namespace playtest;

Family* NewFamily(int32_t roamKind, int32_t level, int32_t stage, int32_t area) {
  auto* f = new Family(0, {}, {}, level, -1, {}, "", {}, roamKind, {}, {}, {}, {}, {}, {}, 0, {}, {}, {}, nullptr,
                       nullptr, 0, 0);
  f->stageNo = stage;
  f->areaNo = area;
  return f;
}

// A seed whose first draws, taken as numbers below the given counts, are the given values.
uint32_t SeedGiving(const std::vector<std::pair<int, int>>& draws) {
  for (uint32_t seed = 1;; ++seed) {
    SeedRandom(seed);
    bool fits = true;
    for (const auto& [count, value] : draws) fits = fits && int64_t(Random()) * count / 32768 == value;
    if (fits) return seed;
  }
}

// The family is due: its next tick ends its period.
void Due(Family& f) { f.sendCount = 359; }

TEST(FamilyTravel, TowardTheCursorByQuadrantOrBySector) {
  struct Case {
    int coin;
    std::vector<int32_t> y, x, xy;
    int32_t stage;
  } cases[] = {
      {0, {2, 3, 6, 7}, {0, 1, 2, 3}, {2, 3}, 2},
      {1, {0, 1, 2, 5}, {1, 2, 3}, {1, 2}, 1},
  };
  Play([&](StagePlay& w) {
    CScreenStage& s = w.s;
    ASSERT_EQ(s.mapNodeX.size(), 10u);
    s.areaStageCounts.assign(10, 1);
    s.stageNumber = 9;
    s.mapCursor = 2;
    for (const Case& c : cases) {
      Family* f = NewFamily(0, 6, 4, 0);
      s.families = {f};
      Due(*f);
      SeedRandom(SeedGiving({{2, c.coin}}));
      play::TravelFamily(s, *f);
      EXPECT_EQ(s.travelListY, c.y) << c.coin;
      EXPECT_EQ(s.travelListX, c.x) << c.coin;
      EXPECT_EQ(s.travelListXY, c.xy) << c.coin;
      EXPECT_EQ(f->stageNo, c.stage) << c.coin;
      EXPECT_EQ(f->areaNo, 0);
      EXPECT_EQ(f->font, s.StageFont());
      delete f;
      s.families.clear();
    }
  });
}

TEST(FamilyTravel, ThePeriodOfTheLevelCountsOnlyAwayFromThePlayedSectionAndOutsideVersus) {
  Play([](StagePlay& w) {
    CScreenStage& s = w.s;
    s.areaStageCounts = {1, 4};
    s.stageNumber = 0;
    s.areaNumber = 0;
    Family* quick = NewFamily(3, 6, 1, 0);
    Family* never = NewFamily(3, 7, 1, 1);
    Family* here = NewFamily(3, 6, 0, 0);
    s.families = {quick, never, here};
    g_versus = 1;
    play::UpdateFamilyAppearances(s);
    EXPECT_EQ(quick->sendCount, 0) << "versus play advances no counter";
    g_versus = 0;
    for (int frame = 1; frame < 360; ++frame) play::UpdateFamilyAppearances(s);
    EXPECT_EQ(quick->sendCount, 359);
    EXPECT_EQ(here->sendCount, 0);
    play::UpdateFamilyAppearances(s);
    EXPECT_EQ(quick->sendFlag, 1);
    EXPECT_EQ(quick->stageNo, 1) << "kind 3 changes only the area";
    for (int frame = 0; frame < 4000; ++frame) play::UpdateFamilyAppearances(s);
    EXPECT_EQ(never->sendFlag, 0);
    EXPECT_EQ(never->areaNo, 1);
    for (Family* f : s.families) delete f;
    s.families.clear();
  });
}

TEST(FamilyTravel, ALandingOnThePlayedOrATakenSectionIsUndone) {
  Play([](StagePlay& w) {
    CScreenStage& s = w.s;
    s.areaStageCounts = {1, 3};
    // The first family due draws area 2 and moves; the second draws area 2 too and stays.
    Family* first = NewFamily(3, 6, 1, 0);
    Family* second = NewFamily(3, 6, 1, 1);
    s.families = {first, second};
    Due(*first);
    Due(*second);
    SeedRandom(SeedGiving({{3, 2}, {3, 2}}));
    play::UpdateFamilyAppearances(s);
    EXPECT_EQ(first->areaNo, 2);
    EXPECT_EQ(second->areaNo, 1);
    // The played section.
    s.stageNumber = 1;
    s.areaNumber = 0;
    Due(*second);
    SeedRandom(SeedGiving({{3, 0}}));
    play::TravelFamily(s, *second);
    EXPECT_EQ(second->stageNo, 1);
    EXPECT_EQ(second->areaNo, 1);
    for (Family* f : s.families) delete f;
    s.families.clear();
  });
}

TEST(FamilyTravel, AStepTheNodesOrStagesCannotDescribeIsUndone) {
  Play([](StagePlay& w) {
    CScreenStage& s = w.s;
    s.areaStageCounts = {1, 1};
    s.stageNumber = 0;
    s.mapCursor = 2;
    struct Case {
      int32_t kind, stage;
    } cases[] = {
        {3, 5},   // 5 - 2 is still beyond the two stages
        {0, 12},  // not a node
        {1, -3},
    };
    for (const Case& c : cases) {
      Family* f = NewFamily(c.kind, 6, c.stage, 7);
      s.families = {f};
      Due(*f);
      play::TravelFamily(s, *f);
      EXPECT_EQ(f->sendFlag, 1);
      EXPECT_EQ(f->stageNo, c.stage) << c.kind;
      EXPECT_EQ(f->areaNo, 7) << c.kind;
      delete f;
      s.families.clear();
    }
    // A stage just beyond the table is brought back by two.
    s.areaNumber = 5;
    Family* f = NewFamily(3, 6, 2, 7);
    s.families = {f};
    Due(*f);
    play::TravelFamily(s, *f);
    EXPECT_EQ(f->stageNo, 0);
    EXPECT_EQ(f->areaNo, 0);
    delete f;
    s.families.clear();
  });
}

TEST(FamilyTravel, AwayFromThePartyAndAtRandom) {
  Play([](StagePlay& w) {
    CScreenStage& s = w.s;
    s.areaStageCounts.assign(10, 1);
    s.stageNumber = 4;
    s.areaNumber = 0;
    // Kind 1 on the party's own node: each axis is a coin; coins 1, 1 head up and left, and the
    // horizontal side of the sector reads the second coin back.
    Family* f = NewFamily(1, 6, 4, 1);
    s.families = {f};
    Due(*f);
    SeedRandom(SeedGiving({{2, 1}, {2, 1}}));
    play::TravelFamily(s, *f);
    EXPECT_EQ(s.travelListY, (std::vector<int32_t>{2, 3, 6, 7}));
    EXPECT_EQ(s.travelListX, (std::vector<int32_t>{5, 6, 7, 8, 9}));
    EXPECT_EQ(s.travelListXY, (std::vector<int32_t>{6, 7}));
    EXPECT_EQ(f->stageNo, 6);  // (242, 128): 94 + 64 away
    // Kind 2 at node 3, the top of the map: "up" finds nothing and falls back to "down".
    f->roamKind = 2;
    f->stageNo = 3;
    Due(*f);
    SeedRandom(SeedGiving({{2, 1}, {2, 0}}));
    play::TravelFamily(s, *f);
    EXPECT_EQ(s.travelListY, (std::vector<int32_t>{0, 1, 2, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(s.travelListX, (std::vector<int32_t>{2}));
    EXPECT_EQ(s.travelListXY, (std::vector<int32_t>{2}));
    EXPECT_EQ(f->stageNo, 2);
    delete f;
    s.families.clear();
  });
}

}  // namespace family_travel_test
