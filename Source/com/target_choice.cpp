// Choosing the opposing person a computer fighter fights, by the tactics-screen order while it obeys,
// else by its style, and when to choose again.
#include <cstdlib>

#include "chara/boxes/sphere_rules.h"
#include "chara/chara.h"
#include "chara/human.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "game/game_globals.h"

namespace {

// Nearness compares the coordinate sums only.
double SumDistance(const Status& a, const Status& b) {
  // Points (10,0,0) and (0,10,0) come out at distance 0.
  return std::abs((a.x + a.y + a.z) - (b.x + b.y + b.z));
}

double Strength(const Status& s) { return double(s.spirit) + double(s.stamina); }

}  // namespace

bool COMAction::IsCandidate(const Status& c) const {
  // An opponent with item effect 35 stays out unless allInconspicuous is set.
  return IsOpponent(c) && (!c.itemEffects[35] || allInconspicuous);
}

// Only active persons count. In versus an ally shares the side; otherwise both sides are positive
// or both negative, so side 0 has no allies. The fighter's own status also passes these tests.
bool COMAction::IsAlly(const Status& c) const {
  const Status& f = *fighter->status;
  if (c.kind != 1 || c.outOfPlay || c.fallen) return false;
  if (c.itemEffects[35] && !allInconspicuous) return false;
  if (g_versus) return c.side == f.side;
  return (f.side > 0 && c.side > 0) || (f.side < 0 && c.side < 0);
}

// Returns null without candidates; on equal distances the earlier chara is kept.
Chara* COMAction::NearestCandidate(const Status& to) const {
  Chara* best = nullptr;
  double bestDistance = 0;
  for (Chara* c : charas) {
    if (!IsCandidate(*c->status)) continue;
    const double d = SumDistance(*c->status, to);
    if (!best || d < bestDistance) best = c, bestDistance = d;
  }
  return best;
}

void COMAction::ChooseTarget() {
  const Status& f = *fighter->status;
  // Order targets 1 to 5 map to ways 0 to 4, so ways 5 and 6 come only from the style.
  const int32_t way = obedient && orderTarget >= 1 && orderTarget <= 5 ? orderTarget - 1 : StyleEntry(mood + 4);

  // Weak (1) and strong (3): the least or greatest spirit + stamina, a coin flip on ties.
  auto byStrength = [this](bool strongest) {
    Chara* best = nullptr;
    for (Chara* c : charas) {
      if (!IsCandidate(*c->status)) continue;
      if (!best) {
        best = c;
        continue;
      }
      const double a = Strength(*c->status), b = Strength(*best->status);
      // Each tie is a fresh coin flip, so a later tied chara can replace an earlier one. Without
      // candidates the target stays as it was.
      if (strongest ? a > b : a < b) {
        best = c;
      } else if (a == b) {
        pick = boxrules::RandomBelow(2);
        if (pick == 0) best = c;
      }
    }
    if (best) target = best;
  };
  // Same (2) and different (4): the opponent nearest to or farthest from an ally drawn at random.
  auto byAlly = [this, &f](bool farthest) {
    opponentList.clear();
    followList.clear();
    for (size_t i = 0; i < charas.size(); ++i) {
      if (IsCandidate(*charas[i]->status)) opponentList.push_back(int32_t(i));
      if (IsAlly(*charas[i]->status)) followList.push_back(int32_t(i));
    }
    // False sends the caller to its fallback: random for way 2, nearest for way 4.
    if (f.side == 0 || opponentList.size() < 2 || followList.empty()) return false;
    pick = boxrules::RandomBelow(int(followList.size()));
    const Status& ally = *charas[size_t(followList[size_t(pick)])]->status;
    Chara* best = nullptr;
    double bestDistance = 0;
    for (int32_t i : opponentList) {
      Chara* c = charas[size_t(i)];
      const double d = SumDistance(*c->status, ally);
      if (!best || (farthest ? d > bestDistance : d < bestDistance)) best = c, bestDistance = d;
    }
    target = best;
    return true;
  };
  auto atRandom = [this] {
    pickList.clear();
    for (size_t i = 0; i < charas.size(); ++i)
      if (IsCandidate(*charas[i]->status)) pickList.push_back(int32_t(i));
    if (pickList.empty()) return;
    pick = boxrules::RandomBelow(int(pickList.size()));
    target = charas[size_t(pickList[size_t(pick)])];
  };
  auto nearest = [this, &f] {
    if (Chara* c = NearestCandidate(f)) target = c;
  };

  switch (way) {
    case 0: nearest(); break;
    case 1: byStrength(false); break;
    case 2:
      if (!byAlly(false)) atRandom();
      break;
    case 3: byStrength(true); break;
    case 4:
      if (!byAlly(true)) nearest();
      break;
    case 5:
      // The last attacker is found by its status pointer; when no chara matches, the target ends
      // up null. Otherwise the current target is kept, and only a missing one is replaced by the
      // nearest.
      if (f.lastAttacker && IsOpponent(*f.lastAttacker)) {
        target = nullptr;
        for (Chara* c : charas)
          if (c->status == f.lastAttacker) {
            target = c;
            break;
          }
      } else if (!target) {
        nearest();
      }
      break;
    case 6: atRandom(); break;
    default: break;
  }

  const int32_t s = StyleEntry(mood + 5);
  // With style entry 2 the period is 360 plus a draw below 300 frames.
  retargetTimer = boxrules::RandomBelow(150 * s) + 150 * s + 60;
}
