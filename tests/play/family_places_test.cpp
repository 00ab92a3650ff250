// Where the families of a story stand: a free stage and area, never the section being played.
#include <gtest/gtest.h>

#include <set>

#include "catalogue/family.h"
#include "shell/game_random.h"
#include "stage_play_fixture.h"

namespace family_places_test {

using namespace playtest;

Family* NewFamily(CScreenStage& s) {
  auto* f = new Family(0, {}, {}, 0, -1, {}, "", {}, 0, {}, {}, {}, {}, {}, {}, 0, {}, {}, {}, nullptr, nullptr, 0, 1);
  f->stageNo = f->areaNo = -1;
  s.families.push_back(f);
  return f;
}

TEST(FamilyPlaces, EachFamilyGetsAFreePlaceAwayFromThePlayers) {
  Play([](StagePlay& w) {
    w.s.areaStageCounts = {2, 1, 2};  // five places, one of them (0, 0) being played
    w.s.stageNumber = 0;
    w.s.areaNumber = 0;
    std::set<std::pair<int32_t, int32_t>> places;
    for (int i = 0; i < 4; ++i) {
      Family* f = NewFamily(w.s);
      ASSERT_TRUE(w.s.PlaceFamily(*f));
      EXPECT_NE(std::make_pair(f->stageNo, f->areaNo), std::make_pair(0, 0));
      EXPECT_LT(f->areaNo, w.s.areaStageCounts[size_t(f->stageNo)]);
      places.insert({f->stageNo, f->areaNo});
    }
    EXPECT_EQ(places.size(), 4u);
    // The map is full: the fifth family is not placed, and the call returns.
    Family* f = NewFamily(w.s);
    EXPECT_FALSE(w.s.PlaceFamily(*f));
    EXPECT_EQ(f->stageNo, -1);
    EXPECT_EQ(f->areaNo, -1);
    w.s.areaStageCounts.clear();
    EXPECT_FALSE(w.s.PlaceFamily(*f));
  });
}

TEST(FamilyPlaces, AFullMapDrawsNothingAndAPlaceTheDrawsMissIsTakenInMapOrder) {
  Play([](StagePlay& w) {
    w.s.stageNumber = 0;
    w.s.areaNumber = 0;
    // Only the section being played: no place, and the generator is left as it was.
    w.s.areaStageCounts = {1};
    Family* f = NewFamily(w.s);
    f->stageNo = 0;
    f->areaNo = 0;
    SeedRandom(5);
    EXPECT_FALSE(w.s.PlaceFamily(*f));
    EXPECT_EQ(std::make_pair(f->stageNo, f->areaNo), std::make_pair(-1, -1)) << "a family without a place stands nowhere";
    const int32_t next = Random();
    SeedRandom(5);
    EXPECT_EQ(Random(), next);
    // With 65536 stages a draw names only even stages; the one free place, on stage 1, is found after
    // the draws.
    w.s.areaStageCounts.assign(65536, 0);
    w.s.areaStageCounts[0] = 1;
    w.s.areaStageCounts[1] = 1;
    EXPECT_TRUE(w.s.PlaceFamily(*f));
    EXPECT_EQ(std::make_pair(f->stageNo, f->areaNo), std::make_pair(1, 0));
  });
}

}  // namespace family_places_test
