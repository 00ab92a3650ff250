// A show of the betting arena: its odds, its entrants drawn from the candidates and the experts'
// predictions, every draw from a seeded generator.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

#include "arena/arena_show.h"
#include "duel/duel_fixture.h"
#include "game/screen_stage.h"
#include "shell/game_random.h"
#include "stage/stage.h"

namespace arena_show_test {

using duel_fixture::WithGame;

// The ceiling an odds value clamps to, the largest int32_t, which OddsValue must return for
// infinite or overflowing inputs.
constexpr int32_t kMostOdds = std::numeric_limits<int32_t>::max();

// The expected bases are exact doubles compared with EXPECT_EQ, so the base functions must produce
// them without rounding noise. In this worked table a single's base halves each time the rating
// doubles (8 gives 20, 4 gives 40, 2 gives 80). Entrants 2 and 3 share a rating, so every pair
// with 2 matches the same pair with 3.
TEST(ArenaOdds, TheWorkedRatingsGiveTheirOddsBeforeTheRandomFactor) {
  const std::vector<double> r = {8, 4, 2, 2};
  const double singles[] = {20, 40, 80, 80};
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(arena::SingleOddsBase(r, i), singles[i]) << i;
  struct Pair {
    size_t i, j;
    double odds;
  } pairs[] = {{0, 1, 24}, {0, 2, 50}, {0, 3, 50}, {1, 2, 129}, {1, 3, 129}, {2, 3, 280}};
  for (const Pair& p : pairs) EXPECT_EQ(arena::PairOddsBase(r, p.i, p.j), p.odds) << p.i << "," << p.j;
}

// Reseeding with 41 replays the draws DrawOdds used, so the test holds only if each odds value
// consumes exactly one Random() call: the five singles in index order first, then the ten pairs in
// (i, j) order with i < j.
TEST(ArenaOdds, EachValueTakesItsOwnRandomFactorSinglesFirst) {
  const std::vector<double> r = {8, 4, 2, 2, 1000};
  SeedRandom(41);
  std::vector<int32_t> singles, pairs;
  arena::DrawOdds(r, singles, pairs);
  ASSERT_EQ(singles.size(), 5u);
  ASSERT_EQ(pairs.size(), 10u);
  SeedRandom(41);
  // The base is scaled by 0.7 plus half of Random()/32768, truncated toward zero, and then raised
  // to 11 if it falls below that.
  auto expected = [](double base) {
    const double v = std::trunc(base * (0.7 + 0.5 * Random() / 32768));
    return int32_t(std::max(v, 11.0));
  };
  for (size_t i = 0; i < 5; ++i) EXPECT_EQ(singles[i], expected(arena::SingleOddsBase(r, i))) << i;
  // k counts the pairs in the order (0,1), (0,2) … (3,4), which is the layout DrawOdds must use in
  // its pairs vector.
  size_t k = 0;
  for (size_t i = 0; i < 5; ++i)
    for (size_t j = i + 1; j < 5; ++j, ++k) EXPECT_EQ(pairs[k], expected(arena::PairOddsBase(r, i, j))) << i << j;
  // Entrant 4's rating of 1000 dwarfs the others, so the test expects its scaled base to end below
  // 11 and be raised to the floor.
  EXPECT_EQ(singles[4], 11) << "the favourite's odds stop at 11";
}

// OddsValue maps NaN and anything under 11 to 11, truncates a fraction (12345.9 gives 12345), and
// clamps infinities and values from the int32_t maximum upward to kMostOdds.
TEST(ArenaOdds, ARatingOfZeroOrAHugeSpreadStaysInsideTheOddsRange) {
  struct Case {
    double tenths;
    int32_t value;
  } cases[] = {{std::nan(""), 11}, {0, 11}, {10.9, 11}, {11, 11}, {1e300, kMostOdds}, {HUGE_VAL, kMostOdds},
               {2147483647.0, kMostOdds}, {12345.9, 12345}};
  for (const Case& c : cases) EXPECT_EQ(arena::OddsValue(c.tenths), c.value) << c.tenths;

  // A zero rating, all-zero ratings, or a spread of 1e-300 to 1e300 must still give every single
  // and pair a value of at least 11.
  for (const std::vector<double>& r : {std::vector<double>{0, 4, 2, 2}, std::vector<double>{1e-300, 1e300, 1, 1},
                                       std::vector<double>{0, 0, 0, 0}}) {
    std::vector<int32_t> singles, pairs;
    arena::DrawOdds(r, singles, pairs);
    for (int32_t v : singles) EXPECT_GE(v, 11);
    for (int32_t v : pairs) EXPECT_GE(v, 11);
  }
}

// Entrants are ordered by falling rating, with ties kept in index order, and at most four are
// taken. In {1,5,5,5,5,9}, index 5 comes first, then the tied 5s at indices 1, 2 and 3; index 4 is
// dropped.
TEST(ArenaPredictions, EqualRatingsAreTakenInIndexOrderAndTheWalkStopsAtFour) {
  EXPECT_EQ(arena::FourStrongest({1, 5, 5, 5, 5, 9}), (std::vector<size_t>{5, 1, 2, 3}));
  EXPECT_EQ(arena::FourStrongest({3, 3, 3, 3, 3}), (std::vector<size_t>{0, 1, 2, 3}));
  EXPECT_EQ(arena::FourStrongest({1, 2, 3, 4, 0}), (std::vector<size_t>{3, 2, 1, 0}));
}

// Each expert's bias depends on whether the stage has pits and on a pair of values a > b. For
// expert 1, pits turn (3,2) from -0.3 to 0.7, while for expert 0, (3,0) gives -0.3 either way. The
// combinations listed with 0 expect no bias.
TEST(ArenaPredictions, TheBiasTableOfEachExpert) {
  struct Case {
    int expert;
    bool pit;
    int a, b;
    double bias;
  } cases[] = {
      {0, false, 3, 0, -0.3}, {0, true, 1, 0, -0.3}, {0, false, 3, 1, 0},   {1, false, 3, 2, -0.3},
      {1, false, 2, 1, 0.4},  {1, false, 3, 1, -0.2}, {1, false, 1, 0, 0.3}, {1, false, 3, 0, 0},
      {1, true, 3, 2, 0.7},   {1, true, 2, 1, 0},    {2, false, 3, 0, 0},   {3, false, 2, 0, 0.5},
      {3, true, 3, 1, 0.5},   {3, false, 1, 0, 0},   {4, false, 3, 1, -0.4}, {4, false, 1, 0, 0.5},
      {4, false, 2, 0, 0},
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(arena::ExpertBias(c.expert, c.pit, c.a, c.b), c.bias) << c.expert << c.pit << c.a << c.b;
}

// Sixty seeds are run, with pits on even seeds and five experts. Each expert must name four
// distinct places. The favourites must start with entrants 0 and 1, and the test allows either 2
// or 3 third.
TEST(ArenaPredictions, FourDistinctPlacesAndTheCommentFollowsTheFirstPlace) {
  const std::vector<double> r = {30, 25, 20, 18, 10, 5, 3, 1};
  std::set<int> bases;
  for (uint32_t seed = 1; seed <= 60; ++seed) {
    SeedRandom(seed);
    const arena::Predictions p = arena::Predict(r, seed % 2 == 0, 5);
    ASSERT_EQ(p.places.size(), 5u);
    ASSERT_EQ(p.comments.size(), 5u);
    for (size_t k = 0; k < 5; ++k) {
      const std::vector<uint8_t>& places = p.places[k];
      ASSERT_EQ(places.size(), 4u);
      EXPECT_EQ(std::set<uint8_t>(places.begin(), places.end()).size(), 4u);
      const auto& f = p.favourites[k];
      EXPECT_EQ(f[0], 0u);
      EXPECT_EQ(f[1], 1u);
      EXPECT_TRUE(f[2] == 2 || f[2] == 3);
      // The comment's group of four follows the first place. Example: if places[0] equals f[1],
      // the base is 4, so the comment must lie in 4..7. A first place outside the favourites gives
      // 12..15.
      const int base = places[0] == f[0] ? 0 : places[0] == f[1] ? 4 : places[0] == f[2] ? 8 : 12;
      EXPECT_EQ(p.comments[k] / 4 * 4, base);
      bases.insert(base);
    }
  }
  // All four groups must turn up over the seeds, so the draws do sometimes put a non-favourite
  // first.
  EXPECT_EQ(bases, (std::set<int>{0, 4, 8, 12}));
  SeedRandom(3);
  EXPECT_EQ(arena::Predict(r, false, 4).places.size(), 4u);
  // With only three ratings there are too few entrants to predict, and Predict returns no places.
  EXPECT_TRUE(arena::Predict({1, 2, 3}, false, 4).places.empty()) << "no prediction without four entrants";
}

// Story characters 1..n with base b (no growth: their family row does not exist), so each is rated b
// cubed on a stage without pits; one family type holding them.
void UseCandidates(CScreenStage& s, std::vector<std::vector<int16_t>> types, std::vector<int32_t> teamRows,
                   std::vector<int32_t> candidates, size_t familyRows = 3) {
  // Each inner vector lists the story characters of one type. A candidate is an index into these
  // types, so listing index 0 twice brings its characters twice.
  s.familyTypeRows = std::move(types);
  s.familyTypeInts.clear();
  // Each team row becomes {row, 0, 1}. The cases pass -1 as the row for a type with no family.
  for (int32_t row : teamRows) s.familyTypeInts.push_back({row, 0, 1});
  s.arenaState.arenaCandidates = std::move(candidates);
  s.charaRows.clear();
  // Row c gives character c a base of c+1 and -1 in its fourth field. This is why entrant 3 is
  // rated from a base of 4 in the preset test.
  for (int16_t c = 0; c < 20; ++c) s.charaRows.push_back({c, int16_t(c + 1), 0, -1, 0, 0, 0, 0, 0, 0, 0, 0});
  // These are the family rows, copied familyRows times. The show test reads family entrants as 20
  // numbers per row, and zero rows makes the family count as none.
  s.familyBytes.assign(familyRows, {5, 255, 0, 0, 0, 0, 0, 0});
  s.comStyleRows = {std::vector<int16_t>(58, 0)};
  s.comStyleRows[0][11] = 7;  // always a special move
  // The value 37 sets bits 32, 4 and 1. The show test accepts only moves 6, 3 and 1 from this
  // style.
  s.comStyleRows[0][12] = 32 + 4 + 1;
  s.presetChoices.clear();
}

// Up to eight entrants are drawn. A story count of 99 means the number of story characters is not
// checked. With fewer than four characters and no family, with no candidates, or with a family
// that has no rows, the show must not open.
TEST(ArenaShow, TheCandidatesDecideHowManyEntrantsOfWhichKind) {
  WithGame([](CScreenStage& s) {
    struct Case {
      const char* what;
      std::vector<std::vector<int16_t>> types;
      std::vector<int32_t> teamRows, candidates;
      size_t familyRows;
      bool opens;
      size_t entrants, story;
    } cases[] = {
        {"a family: eight", {{1, 2}}, {0}, {0}, 3, true, 8, 99},
        {"no family: the story characters", {{1, 2, 3, 4, 5}}, {-1}, {0}, 3, true, 5, 5},
        {"more characters than places", {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}}, {-1}, {0}, 3, true, 8, 8},
        {"no characters: family members only", {{}}, {1}, {0}, 3, true, 8, 0},
        {"three characters", {{1, 2, 3}}, {-1}, {0}, 3, false, 0, 0},
        {"no candidates", {{1, 2, 3, 4}}, {0}, {}, 3, false, 0, 0},
        {"a family without its rows counts as none", {{1, 2}}, {0}, {0}, 0, false, 0, 0},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(c.what);
      UseCandidates(s, c.types, c.teamRows, c.candidates, c.familyRows);
      // The stage is deleted before each case, so a show that fails to open must leave it null
      // rather than keep the previous case's stage.
      delete s.stage;
      s.stage = nullptr;
      SeedRandom(5);
      ASSERT_EQ(arena::OpenShow(s), c.opens);
      const ArenaState& a = s.arenaState;
      ASSERT_EQ(a.arenaEntrants.size(), c.entrants);
      if (!c.opens) {
        EXPECT_EQ(s.stage, nullptr);
        continue;
      }
      ASSERT_NE(s.stage, nullptr);
      const size_t story = size_t(std::count(a.entrantIsChara.begin(), a.entrantIsChara.end(), true));
      if (c.story != 99) {
        EXPECT_EQ(story, c.story);
      }
      // Story entrants can never outnumber familyEntrantBase, the first number given to family
      // members.
      EXPECT_LE(story, size_t(a.familyEntrantBase));
      // A family member's number may equal a story character's: the kind bit tells them apart.
      std::set<std::pair<bool, int16_t>> distinct;
      for (size_t i = 0; i < c.entrants; ++i) distinct.insert({a.entrantIsChara[i], a.arenaEntrants[i]});
      EXPECT_EQ(distinct.size(), c.entrants) << "every entrant drawn once";
      for (size_t i = 0; i < c.entrants; ++i)
        if (!a.entrantIsChara[i]) {
          EXPECT_GE(a.arenaEntrants[i], a.familyEntrantBase);
          // Family entrants are numbered from familyEntrantBase, 20 per family row. With three
          // rows, they run from the base up to the base plus 59.
          EXPECT_LT(a.arenaEntrants[i], a.familyEntrantBase + 20 * int32_t(c.familyRows));
        }
      EXPECT_EQ(a.singleOdds.size(), c.entrants);
      // One odds value per unordered pair: eight entrants give 28 and five give 10.
      EXPECT_EQ(a.pairOdds.size(), c.entrants * (c.entrants - 1) / 2);
      EXPECT_EQ(a.entrantSpecialMoves.size(), c.entrants);
      for (int32_t move : a.entrantSpecialMoves) EXPECT_TRUE(move == 6 || move == 3 || move == 1) << move;
      // There is one prediction per expert, with expertCount left as the fixture set it.
      EXPECT_EQ(a.expertPredictions.size(), size_t(a.expertCount));
    }
  });
}

TEST(ArenaShow, ATypeListedTwiceCanBringOneCharacterTwice) {
  WithGame([](CScreenStage& s) {
    UseCandidates(s, {{7, 8}}, {-1}, {0, 0});
    SeedRandom(9);
    ASSERT_TRUE(arena::OpenShow(s));
    std::vector<int16_t> entrants = s.arenaState.arenaEntrants;
    std::sort(entrants.begin(), entrants.end());
    EXPECT_EQ(entrants, (std::vector<int16_t>{7, 7, 8, 8}));
    // Here the base is 4, the number of story entrants drawn.
    EXPECT_EQ(s.arenaState.familyEntrantBase, 4);
  });
}

// Character 2's row is replaced so that it grows, and character 4's base is raised to 100. With
// player 2's preset, entrant 4 is rated above 100 squared. Without presets and with the special
// moves cleared, its rating is exactly 100 squared.
TEST(ArenaShow, APresetCharacterIsRatedWithItsStandInsRowsAndItsOwnBase) {
  WithGame([](CScreenStage& s) {
    UseCandidates(s, {{3, 4, 5, 6}}, {-1}, {0});
    s.charaRows[2] = {0, 1, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0};  // character 2 grows; character 4 does not
    s.charaRows[4][1] = 100;
    s.presetChoices = {9, 4, 9, 9};  // player 2 chose character 4
    s.arenaState.arenaEntrants = {3, 4, 5, 6};
    s.arenaState.entrantIsChara = {true, true, true, true};
    s.arenaState.arenaHasPit = 1;
    const std::vector<double> ratings = arena::RateEntrants(s);
    ASSERT_EQ(ratings.size(), 4u);
    // On a pit stage, character 3's base of 4 is squared: 16.
    EXPECT_DOUBLE_EQ(ratings[0], 4.0 * 4.0) << "squared on a stage with pits";
    EXPECT_GT(ratings[1], 100.0 * 100.0) << "character 4 plays with the rows of character 2 and its own base";
    s.presetChoices.clear();
    s.arenaState.entrantSpecialMoves.clear();
    EXPECT_DOUBLE_EQ(arena::RateEntrants(s)[1], 100.0 * 100.0);
  });
}

// These are reference values for seed 2024 with five experts. The second OpenShow on the same seed
// must reproduce every one of them, including the pair odds and the stage index that are not
// pinned to literals here.
TEST(ArenaShow, ASeededShowIsTheSameShowAgain) {
  WithGame([](CScreenStage& s) {
    UseCandidates(s, {{1, 2, 3, 4, 5}}, {0}, {0});
    s.arenaState.expertCount = 5;
    SeedRandom(2024);
    ASSERT_TRUE(arena::OpenShow(s));
    // A copy is kept because the second OpenShow overwrites s.arenaState in place.
    const ArenaState first = s.arenaState;
    const std::vector<uint8_t> comments = s.expertComments;
    const int32_t stageIndex = s.arenaStageIndex;
    // The reference of this seed.
    EXPECT_EQ(first.arenaEntrants, (std::vector<int16_t>{4, 1, 10, 3, 5, 11, 2, 6}));
    EXPECT_EQ(first.entrantIsChara, (std::vector<bool>{true, true, false, true, true, false, true, false}));
    EXPECT_EQ(first.entrantSpecialMoves, (std::vector<int32_t>{1, 6, 1, 1, 3, 1, 3, 6}));
    EXPECT_EQ(first.singleOdds, (std::vector<int32_t>{48, 1121, 50, 126, 39, 74, 329, 64}));
    EXPECT_EQ(first.expertPredictions,
              (std::vector<std::vector<uint8_t>>{{1, 4, 2, 0}, {0, 4, 5, 2}, {4, 0, 1, 2}, {7, 5, 4, 0}, {0, 7, 2, 4}}));
    EXPECT_EQ(comments, (std::vector<uint8_t>{13, 6, 2, 13, 4}));
    EXPECT_EQ(stageIndex, 7);  // drawn among the shipped place names

    SeedRandom(2024);
    ASSERT_TRUE(arena::OpenShow(s));
    EXPECT_EQ(s.arenaState.arenaEntrants, first.arenaEntrants);
    EXPECT_EQ(s.arenaState.entrantIsChara, first.entrantIsChara);
    EXPECT_EQ(s.arenaState.entrantSpecialMoves, first.entrantSpecialMoves);
    EXPECT_EQ(s.arenaState.singleOdds, first.singleOdds);
    EXPECT_EQ(s.arenaState.pairOdds, first.pairOdds);
    EXPECT_EQ(s.arenaState.expertPredictions, first.expertPredictions);
    EXPECT_EQ(s.expertComments, comments);
    EXPECT_EQ(s.arenaStageIndex, stageIndex);
  });
}

}  // namespace arena_show_test
