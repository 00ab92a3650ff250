/*
 * Builds a new arena show on the shared CScreenStage from the candidate types. OpenShow runs the
 * draws in order: which slots hold story characters, which entrants, the stage, each entrant's
 * special move and rating, the odds, then the experts' predictions. Every draw consumes the game's
 * generator in that order, so changing the order changes the show a given seed produces. Story
 * characters are numbered below familyEntrantBase; family entrants count on from it, 20 per
 * family.
 */
#include "arena/arena_show.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <set>

#include "catalogue/calculate_status.h"
#include "duel/duel_start.h"
#include "game/screen_stage.h"
#include "game/tables/table_lookup.h"
#include "play/spawn_fighter.h"
#include "shell/game_random.h"
#include "stage/stage.h"

namespace arena {

namespace {

// A whole number below n from the game's generator.
int32_t Draw(int64_t n) { return int32_t(int64_t(Random()) * n / 32768); }

// The random factor of an odds value, 0.7 up to (not including) 1.2.
double Factor() { return 0.7 + 0.5 * Random() / 32768; }

// Returns the value at (row, column) of the table rows, looked up through the tables helpers.
template <class Rows>
int64_t ShowCell(const Rows& rows, int64_t row, int64_t column) {
  return int64_t(tables::ValueAt(tables::RowAt(rows, row), column));
}

// The story characters of the candidate types, a type listed twice counting twice.
int32_t StoryCharacterCount(const CScreenStage& s) {
  int64_t m = 0;
  for (int32_t t : s.arenaState.arenaCandidates)
    if (const auto* row = tables::RowAt(s.familyTypeRows, t)) m += int64_t(row->size());
  // Capped at INT16_MAX, the largest story-character number StoryCharacter can return.
  return int32_t(std::min<int64_t>(m, INT16_MAX));
}

// The candidate types that bring a family, never more than the family rows there are: a family
// entrant's row is taken straight from its number.
int32_t FamilyCount(const CScreenStage& s) {
  int64_t t = 0;
  for (int32_t type : s.arenaState.arenaCandidates)
    if (ShowCell(s.familyTypeInts, type, 0) >= 0) ++t;
  // A type counts when column 0 of its family row is at least 0.
  return int32_t(std::min<int64_t>(t, int64_t(s.familyBytes.size())));
}

// Story character number v of the walk over the candidate types.
int16_t StoryCharacter(const CScreenStage& s, int32_t v) {
  int64_t start = 0;
  for (int32_t t : s.arenaState.arenaCandidates) {
    const auto* row = tables::RowAt(s.familyTypeRows, t);
    const int64_t size = row ? int64_t(row->size()) : 0;
    // v walks the candidate types' rows end to end. For example, rows of 3 and 2 map v 4 to the
    // second rows's index 1.
    if (v < start + size) return (*row)[size_t(v - start)];
    start += size;
  }
  // A v past every row gives 0.
  return 0;
}

void ClearShow(CScreenStage& s) {
  ArenaState& a = s.arenaState;
  a.arenaEntrants.clear();
  a.entrantIsChara.clear();
  a.singleOdds.clear();
  a.pairOdds.clear();
  s.ticketWins.clear();
  a.entrantSpecialMoves.clear();
  a.familyEntrantBase = 0;
  s.arenaStageIndex = 0;
  a.arenaHasPit = 0;
  for (auto& codes : s.ticketCodes) codes.clear();
  for (auto& amounts : a.ticketAmounts) amounts.clear();
  // The per-participant rows stay; only their contents are emptied.
  for (auto& places : a.expertPredictions) places.clear();
}

// Which slots hold story characters: each story character weighs 2, each family 3; drawn again until
// no more story characters are asked for than there are.
void DrawKinds(CScreenStage& s, int32_t m, int32_t t, size_t slots) {
  std::vector<bool>& kinds = s.arenaState.entrantIsChara;
  // The chance of a story slot is 2m / (2m + 3t). With t 0 every slot is a story slot, but slots ≤
  // m then, so the loop ends.
  for (;;) {
    kinds.clear();
    int32_t story = 0;
    for (size_t i = 0; i < slots; ++i) {
      s.randomPick = Draw(2 * int64_t(m) + 3 * int64_t(t));
      kinds.push_back(s.randomPick < 2 * m);
      story += s.randomPick < 2 * m;
    }
    if (story <= m) return;
  }
}

// A different number for every slot: a story character below m, a family member from m on.
void DrawEntrants(CScreenStage& s, int32_t m, int32_t t) {
  ArenaState& a = s.arenaState;
  std::vector<int32_t> picks;
  for (bool story : a.entrantIsChara) {
    int32_t v = 0;
    // Redraws until the number is new. Family numbers run from m to m + 20t − 1, so each of t
    // families offers 20 members.
    do v = story ? Draw(m) : Draw(20 * int64_t(t)) + m;
    while (std::find(picks.begin(), picks.end(), v) != picks.end());
    picks.push_back(v);
  }
  for (size_t i = 0; i < picks.size(); ++i)
    a.arenaEntrants.push_back(a.entrantIsChara[i] ? StoryCharacter(s, picks[i]) : int16_t(picks[i]));
}

// The show's stage, drawn over every story area and every duel stage.
void DrawStage(CScreenStage& s) {
  // The index is drawn below the count of countryNames.
  s.arenaStageIndex = Draw(int64_t(s.countryNames.size()));
  const duel::StageChoice where = duel::StageAtIndex(s.areaStageCounts, s.arenaStageIndex);
  s.duelStageFlag = where.duel;
  // The old stage is deleted before its replacement is made.
  delete s.stage;
  s.stage = new Stage(where.stage, where.area, where.duel != 0, false);
  // A stage with any entries in deleteCol1 counts as having a pit, which changes how ratings grow
  // and how one expert predicts.
  s.arenaState.arenaHasPit = s.stage->deleteCol1.empty() ? 0 : 1;
}

// The special move of a computer style: one chance in seven per point of its chance, then one of the
// moves its mask allows.
int32_t DrawSpecialMove(CScreenStage& s, int64_t style) {
  const int64_t chance = ShowCell(s.comStyleRows, style, 11), mask = ShowCell(s.comStyleRows, style, 12);
  // Column 11 is the chance out of seven, and column 12 is the move mask.
  if (!(Draw(7) < chance && mask > 0)) return 0;
  std::vector<int32_t>& bag = s.weaponBag;
  bag.clear();
  // Any mask of 32 or more adds move 6; bits 4 to 0 add moves 5 to 1. For example, mask 5 fills
  // the bag with 3 and 1, and each is drawn with even chance.
  if (mask >= 32) bag.push_back(6);
  for (int bit = 4; bit >= 0; --bit)
    if (mask & (int64_t(1) << bit)) bag.push_back(bit + 1);
  if (bag.empty()) return 0;
  s.randomPick = Draw(int64_t(bag.size()));
  return bag[size_t(s.randomPick)];
}

// Sums the status calculation over the ten values of c for these three inputs. Without a
// calculator the sum is 0.
double Grown(const CScreenStage& s, int64_t base, int64_t personal, int64_t family) {
  double sum = 0;
  if (s.calculateStatus)
    for (int32_t c = 0; c < 10; ++c)
      sum += s.calculateStatus->Calculate(int32_t(base), int32_t(personal), int32_t(family), c);
  return sum;
}

}  // namespace

int32_t OddsValue(double tenths) {
  constexpr double kMost = double(std::numeric_limits<int32_t>::max());
  // The floor of 11 keeps every payout at least 1.1 times the stake.
  if (std::isnan(tenths) || tenths < 11) return 11;
  return tenths > kMost ? std::numeric_limits<int32_t>::max() : int32_t(tenths);
}

double SingleOddsBase(const std::vector<double>& r, size_t i) {
  double sum = 0;
  for (double v : r) sum += v;
  // For example, ratings {1, 1, 1, 1} give 10 · 4 / 1 = 40, odds of 4.0.
  return std::trunc(10 * sum / r[i]);
}

double PairOddsBase(const std::vector<double>& r, size_t i, size_t j) {
  double sum = 0;
  for (double v : r) sum += v;
  // For the same four ratings, (0, 1) gives 10 · 4 · 3 · 3 / (1 · 1 · 6) = 60, odds of 6.0.
  return std::trunc(10 * sum * (sum - r[i]) * (sum - r[j]) / (r[i] * r[j] * (2 * sum - r[i] - r[j])));
}

void DrawOdds(const std::vector<double>& r, std::vector<int32_t>& singles, std::vector<int32_t>& pairs) {
  // Each odds value takes its own factor draw. A base of 40 becomes 28 to 47 before the floor of
  // 11 applies.
  for (size_t i = 0; i < r.size(); ++i) singles.push_back(OddsValue(std::trunc(SingleOddsBase(r, i) * Factor())));
  for (size_t i = 0; i < r.size(); ++i)
    for (size_t j = i + 1; j < r.size(); ++j)
      pairs.push_back(OddsValue(std::trunc(PairOddsBase(r, i, j) * Factor())));
}

// A positive bias lowers the challenger's chance of taking the place, and a negative one raises
// it. Expert 2 and experts above 4 have none.
double ExpertBias(int expert, bool pit, int a, int b) {
  switch (expert) {
    case 0: return b == 0 ? -0.3 : 0;
    case 1:
      if (pit) return a == 3 ? 0.7 : 0;
      if (b == 2) return -0.3;
      if (a == 2) return 0.4;
      if (b == 1) return -0.2;
      if (a == 1) return 0.3;
      return 0;
    case 3: return a == 2 || a == 3 ? 0.5 : 0;
    case 4:
      if (b == 1) return -0.4;
      if (a == 1) return 0.5;
      return 0;
    default: return 0;
  }
}

std::vector<size_t> FourStrongest(const std::vector<double>& r) {
  const std::set<double> values(r.begin(), r.end());
  std::vector<size_t> strongest;
  // Each distinct value adds every entrant that holds it, so ties enter in index order until four
  // are taken.
  for (auto v = values.rbegin(); v != values.rend() && strongest.size() < 4; ++v)
    for (size_t i = 0; i < r.size() && strongest.size() < 4; ++i)
      if (r[i] == *v) strongest.push_back(i);
  return strongest;
}

Predictions Predict(const std::vector<double>& r, bool pit, int experts) {
  Predictions out;
  const size_t n = r.size();
  // Fewer than four entrants give empty predictions.
  if (n < kFewestEntrants) return out;
  const std::vector<size_t> strongest = FourStrongest(r);
  double sum = 0;
  for (double v : r) sum += v;

  for (int k = 0; k < experts; ++k) {
    // The third favourite is strongest[2] or strongest[3], chosen in proportion to their ratings.
    const double x = std::trunc(Random() * (r[strongest[2]] + r[strongest[3]]) / 32768);
    const size_t third = x < std::trunc(r[strongest[2]]) ? strongest[2] : strongest[3];
    const std::array<size_t, 3> favourite = {strongest[0], strongest[1], third};
    const std::array<double, 4> c = {r[favourite[0]], r[favourite[1]], r[favourite[2]],
                                     (sum - r[favourite[0]] - r[favourite[1]] - r[favourite[2]]) * 0.5};
    auto entrantOf = [&](int candidate) -> uint8_t {
      if (candidate < 3) return uint8_t(favourite[size_t(candidate)]);
      int32_t e = 0;
      // Each time the field takes a place, a non-favourite entrant is drawn for it.
      do e = Draw(int64_t(n));
      while (size_t(e) == favourite[0] || size_t(e) == favourite[1] || size_t(e) == favourite[2]);
      return uint8_t(e);
    };
    std::vector<int> order;
    std::vector<uint8_t> places;
    auto placed = [&](int candidate) { return std::find(order.begin(), order.end(), candidate) != order.end(); };
    while (order.size() < 4) {
      // King of the hill: the highest remaining candidate holds the place against each other one.
      int a = 3, b = 2;
      // The first place takes three duels, the second two and the third one; the one candidate
      // left takes fourth.
      for (size_t duel = order.size(); duel < 3; ++duel) {
        while (placed(a)) --a;
        while (placed(b) || b == a) --b;
        // p is the challenger's chance. With equal strengths and no bias p is 0.5, so draws 0–49
        // hand the place to b.
        const double p = 1 / (c[size_t(a)] / c[size_t(b)] + ExpertBias(k, pit, a, b) + 1.0);
        out.lastDuelDraw = Draw(100);
        if (std::trunc(p * 100) > double(out.lastDuelDraw)) a = b;
        --b;
      }
      order.push_back(a);
      places.push_back(entrantOf(a));
      if (places.size() == 3) {
        int last = 0;
        while (placed(last)) ++last;
        order.push_back(last);
        places.push_back(entrantOf(last));
      }
    }
    // The comment code groups by who the expert put first. Favourites 0, 1 and 2 give codes 0–3,
    // 4–7 and 8–11; a field entrant gives 12–15.
    const int base = places[0] == favourite[0] ? 0 : places[0] == favourite[1] ? 4 : places[0] == favourite[2] ? 8 : 12;
    out.comments.push_back(uint8_t(base + Draw(4)));
    out.places.push_back(std::move(places));
    out.favourites.push_back(favourite);
  }
  return out;
}

std::vector<double> RateEntrants(CScreenStage& s) {
  ArenaState& a = s.arenaState;
  std::vector<double> ratings;
  for (size_t i = 0; i < a.arenaEntrants.size(); ++i) {
    const int64_t e = a.arenaEntrants[i];
    double sum = 0;
    if (a.entrantIsChara[i]) {
      // A story entrant's rating and special move use row k, the character that
      // ReplacePresetCharacter returns for e, except the first stat column, which stays on e's own
      // row.
      const int64_t k = play::ReplacePresetCharacter(s, int32_t(e));
      a.entrantSpecialMoves.push_back(DrawSpecialMove(s, ShowCell(s.charaRows, k, 4)));
      sum = Grown(s, ShowCell(s.charaRows, e, 1), ShowCell(s.charaRows, k, 2), ShowCell(s.charaRows, k, 3));
    } else {
      // Family entrant e is member m of family f. With a base of 6, e 47 is member 1 of family 2.
      const int64_t f = (e - a.familyEntrantBase) / 20, m = (e - a.familyEntrantBase) % 20;
      a.entrantSpecialMoves.push_back(DrawSpecialMove(s, ShowCell(s.familyBytes, f, 2)));
      sum = Grown(s, ShowCell(s.familyBytes, f, 0), m, ShowCell(s.familyBytes, f, 1));
    }
    const double scaled = sum * 0.1;
    // A rating of 50 grows to 25 with a pit, or 125 without.
    ratings.push_back(a.arenaHasPit ? scaled * scaled : scaled * scaled * scaled);
  }
  return ratings;
}

bool OpenShow(CScreenStage& s) {
  ArenaState& a = s.arenaState;
  ClearShow(s);
  const int32_t m = StoryCharacterCount(s), t = FamilyCount(s);
  a.familyEntrantBase = m;
  // At most eight slots, limited by the possible entrants. Slots are never filled with the same
  // number twice.
  const size_t slots = size_t(std::min<int64_t>(int64_t(m) + 20 * int64_t(t), 8));
  if (slots < kFewestEntrants) return false;
  DrawKinds(s, m, t, slots);
  DrawEntrants(s, m, t);
  DrawStage(s);
  const std::vector<double> ratings = RateEntrants(s);
  DrawOdds(ratings, a.singleOdds, a.pairOdds);
  Predictions p = Predict(ratings, a.arenaHasPit != 0, a.expertCount);
  // The generator's last duel draw is kept in randomPick.
  if (!p.comments.empty()) s.randomPick = p.lastDuelDraw;
  a.expertPredictions = std::move(p.places);
  s.expertComments = std::move(p.comments);
  return true;
}

}  // namespace arena
