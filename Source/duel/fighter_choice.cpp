// The fighter choice: place after place, its owner picks a roster entry (and, for a player's place,
// a weapon); Select spins a roulette, Start fills every place left at random, weapons included.
#include "duel/hint_balloons.h"
#include "duel/roster.h"
#include "duel/roster_counts.h"
#include "duel/setup_pages.h"
#include "duel/setup_texts.h"
#include "game/screen_stage.h"
#include "shell/game_random.h"

namespace duel {

namespace {

constexpr int32_t kWeapons = 7;  // none and the six weapons
constexpr int kHeldLimit = 32, kHeldAgain = 28;

int32_t RandomBelow(int32_t n) { return int32_t(int64_t(Random()) * n / 32768); }

// Whether one of the places before `place` holds roster index r.
bool Taken(const CScreenStage& s, int32_t place, int32_t r) {
  for (int32_t q = 0; q < place && size_t(q) < s.placeFighters.size(); ++q)
    if (s.placeFighters[size_t(q)] == r) return true;
  return false;
}

// One step of place p's fighter to the right (+1) or left (-1), past taken fighters unless the same
// fighter may fight more than once.
void StepFighter(CScreenStage& s, int32_t p, int dir, int32_t n) {
  int32_t& f = s.placeFighters[size_t(p)];
  for (int32_t tries = 0; tries < n; ++tries) {
    f += dir;
    if (f >= n) f = 0;
    if (f < 0) f = n - 1;
    if (s.duelSameChara || !Taken(s, p, f)) break;
  }
}

int32_t DrawFighter(const CScreenStage& s, int32_t p, int32_t n) {
  int32_t r = RandomBelow(n);
  // The hub lets the choice open only while the roster can fill every place, so a free entry exists.
  while (!s.duelSameChara && Taken(s, p, r)) r = RandomBelow(n);
  return r;
}

// A fighter's own weapon: chance (0..7) in seven and a weapon from its mask.
void DrawWeapon(CScreenStage& s, int32_t q) {
  const std::vector<int16_t>* style = FighterStyle(s, ResolveFighter(s, s.placeFighters[size_t(q)]));
  const int32_t chance = style && style->size() > 11 ? (*style)[11] : 0;
  const int32_t mask = style && style->size() > 12 ? (*style)[12] : 0;
  if (RandomBelow(kWeapons) < chance && mask >= 1) {
    s.weaponBag.clear();
    for (int bit = 5; bit >= 0; --bit)
      if (mask & (1 << bit)) s.weaponBag.push_back(bit + 1);
    // A mask with bits only above the six weapons leaves the bag empty: the place keeps its weapon.
    if (s.weaponBag.empty()) return;
    s.randomPick = RandomBelow(int32_t(s.weaponBag.size()));
    s.arenaState.entrantSpecialMoves[size_t(q)] = s.weaponBag[size_t(s.randomPick)];
  }
}

void FillRest(CScreenStage& s, int32_t from, int32_t n) {
  for (int32_t q = from; q < s.duelFighterCount; ++q) {
    s.placeFighters[size_t(q)] = DrawFighter(s, q, n);
    DrawWeapon(s, q);
  }
}

void FinishChoice(CScreenStage& s) {
  ClearLastingHints(s);
  s.modeStep = 13;
  s.listPage = 0;
  s.currentPlayer = 0;
  s.randomRoulette = 0;
  s.stageChoiceCursor = 0;
  AddHint(s, texts::Stored("选择作战地图", 30));
}

int32_t PlaceOwner(const CScreenStage& s, int32_t p) {
  return p >= 0 && size_t(p) < s.placePlayers.size() ? s.placePlayers[size_t(p)] : 0;
}

}  // namespace

void FighterChoicePage(CScreenStage& s, const MenuControls& merged) {
  const int32_t n = CountRoster(s).Size();
  const int32_t places = s.duelFighterCount;
  // The per-place lists come from the hub; a place without its entries cannot be chosen.
  if (s.placeFighters.size() < size_t(places)) s.placeFighters.resize(size_t(places), 0);
  if (s.arenaState.entrantSpecialMoves.size() < size_t(places))
    s.arenaState.entrantSpecialMoves.resize(size_t(places), 0);
  if (n <= 0 || places <= 0) return;
  int32_t& p = s.currentPlayer;
  if (p < 0) p = 0;
  if (p >= places) {
    FinishChoice(s);
    return;
  }
  const int32_t owner = PlaceOwner(s, p);
  MenuControls in = merged;
  if (owner >= 1) {
    const size_t k = size_t(owner - 1);
    in = k < s.inputs.size() ? MergeControls({s.inputs[k]}) : MenuControls{};
  }

  if (in.x != 0) {
    StepFighter(s, p, in.x, n);
    PlayMenuSound();
  }
  int32_t& held = s.repeatDelayX;
  if (in.heldX > 0 && held < kHeldLimit)
    ++held;
  else if (in.heldX < 0 && held > -kHeldLimit)
    --held;
  else if (in.heldX == 0)
    held = 0;
  if (held == kHeldLimit || held == -kHeldLimit) {
    StepFighter(s, p, held > 0 ? 1 : -1, n);
    held = held > 0 ? kHeldAgain : -kHeldAgain;
    PlayMenuSound();
  }

  if (owner >= 1 && in.y != 0) {
    int32_t& weapon = s.arenaState.entrantSpecialMoves[size_t(p)];
    weapon = ((weapon + in.y) % kWeapons + kWeapons) % kWeapons;
    PlayMenuSound();
  }

  if (in.a && in.b) {
    s.listPage = (s.listPage + 1) % 4;
    PlayMenuSound();
  } else if (in.b) {
    if (p >= 1) {
      --p;
      PlayMenuSound();
    }
    s.randomRoulette = 0;
  } else if (in.a) {
    if (s.duelSameChara || !Taken(s, p, s.placeFighters[size_t(p)])) {
      ++p;
      PlayMenuSound();
    }
    s.randomRoulette = 0;
  } else if (in.select) {
    s.randomRoulette = s.randomRoulette ? 0 : 1;
    PlayMenuSound();
  } else if (in.start) {
    FillRest(s, p, n);
    p = places;
    s.randomRoulette = 0;
    PlayMenuSound();
  }

  if (s.randomRoulette && p < places) s.placeFighters[size_t(p)] = DrawFighter(s, p, n);
  if (p >= places) FinishChoice(s);
}

}  // namespace duel
