// The special moves of attack types 135 to 199 as frame scripts, gathered from the files of their kinds
// (charge punches, evade stances, throws of what is held, strikes, attacks that end on landing, strikes
// that change once they hit), and the small pieces their hooks share.
#pragma once
#include <utility>
#include <vector>

#include "chara/actions/frame_script.h"
#include "chara/human.h"
#include "chara/specials/special_scripts.h"
#include "chara/status.h"

namespace specials {

// Every script of attack types 135 to 199, in the order they are looked up.
const std::vector<framescript::Script>& SpecialMoveScripts135To199();
// The script of an attack type; the evade stances' variants run as their positive types. Null when the
// attack type has no row.
const framescript::Script* FindSpecialMoveScript135To199(int attackType);

// The kinds of moves, each adding its scripts.
void AddChargePunches(std::vector<framescript::Script>& out);
void AddEvadeStances(std::vector<framescript::Script>& out);
void AddHeldThrows(std::vector<framescript::Script>& out);
void AddTimedStrikes(std::vector<framescript::Script>& out);
void AddLandingAttacks(std::vector<framescript::Script>& out);
void AddHitFollowUps(std::vector<framescript::Script>& out);

// Building a script the way a row reads; a row with one start count and nothing on landing is the Row
// of special_scripts.h.
inline framescript::Script Row(int attack, std::vector<int> phases, std::vector<framescript::Entry> entries,
                               framescript::Landing landing = framescript::Landing::None,
                               std::vector<framescript::Effect> onLanding = {}) {
  framescript::Script s;
  s.attackType = attack;
  s.phases = std::move(phases);
  s.entries = std::move(entries);
  s.landing = landing;
  s.onLanding = std::move(onLanding);
  return s;
}
inline framescript::Script Before(framescript::Hook hook, framescript::Script s) {
  s.before = hook;
  return s;
}
inline framescript::Script After(framescript::Hook hook, framescript::Script s) {
  s.after = hook;
  return s;
}
inline framescript::Script Phased(int (*phaseOf)(const Human&), framescript::Script s) {
  s.phaseOf = phaseOf;
  return s;
}

// Above the ground (shared with the other special moves).
bool InAir(const Status& s);

// Does a list of effects on the fighter, in order.
inline void Do(Human& f, std::initializer_list<framescript::Effect> effects) {
  for (const framescript::Effect& e : effects) framescript::Apply(f, e);
}

// The end of the moves that stop on a frame with no entry of its own, once the count has run out or the
// fighter stands on the ground (L1): the move and its boxes are gone.
template <int... Counts>
void EndOffEntries(Human& f) {
  const Status& s = *f.status;
  if (((s.count == Counts) || ...)) return;
  if (s.count < 1 || framescript::Landed(f, framescript::Landing::L1))
    Do(f, {framescript::End(), framescript::NoG(), framescript::NoH()});
}

// The phase of a move that changes once one of its boxes has hit: 1 after the hit, else 0.
inline int HitPhase(const Human& f) { return f.status->cleanHit ? 1 : 0; }

}  // namespace specials
