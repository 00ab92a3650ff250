// A show of the betting arena: its entrants drawn from the candidates, its stage, the entrants'
// special moves and ratings, the odds of every ticket, and the experts' predictions. Every draw comes
// from the game's generator in a fixed order, so a seeded generator gives the same show again.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

class CScreenStage;

namespace arena {

// A show needs four entrants at least: the experts predict four places.
constexpr size_t kFewestEntrants = 4;

// Odds in tenths as a whole number: at least 11 and at most the largest 32-bit value (a value that is
// not a number counts as 11).
int32_t OddsValue(double tenths);
// The odds of a single ticket on entrant i and of a streak ticket on the pair (i, j), before the
// random factor, from the ratings of every entrant.
double SingleOddsBase(const std::vector<double>& ratings, size_t i);
double PairOddsBase(const std::vector<double>& ratings, size_t i, size_t j);
// Every single ticket's odds, then every pair's in row-major order, each with its own random factor.
void DrawOdds(const std::vector<double>& ratings, std::vector<int32_t>& singles, std::vector<int32_t>& pairs);

// The four strongest entrants: the distinct ratings from the highest down, entrants sharing a rating
// in index order.
std::vector<size_t> FourStrongest(const std::vector<double>& ratings);

// The experts' predicted first four and their comment codes, for `experts` experts in order, with
// each expert's three favourites.
struct Predictions {
  std::vector<std::vector<uint8_t>> places;
  std::vector<uint8_t> comments;
  std::vector<std::array<size_t, 3>> favourites;
  int32_t lastDuelDraw = 0;
};
Predictions Predict(const std::vector<double>& ratings, bool pit, int experts);

// The bias expert `expert` gives a challenger `b` against the holder `a` (candidates 0..2 the three
// favourites, 3 the field).
double ExpertBias(int expert, bool pit, int a, int b);

// Per entrant of the current show in order: its special-move draw (into `entrantSpecialMoves`) and
// its rating (squared with pits, cubed without), which comes back.
std::vector<double> RateEntrants(CScreenStage& s);

// Clears the last show and opens a new one: entrants, stage, special moves, ratings, odds and
// predictions. With fewer than four possible entrants no show opens: the show is left empty, no
// stage is made and false comes back.
bool OpenShow(CScreenStage& s);

}  // namespace arena
