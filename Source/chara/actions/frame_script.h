// The timed actions of a fighter as frame scripts: each action is a table of entries keyed on the value of
// `count` that the action branch sees, each entry a list of effects done in the order written. One runner
// plays every table; hooks before and after the entries do what a table cannot say.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <vector>

class Human;

namespace framescript {

// One effect of an entry.
enum class Op : uint8_t {
  Guard,        // G n: a new guard box with lead n
  GuardIfNone,  // G n*: only when the fighter has no guard box
  Hit,          // H: a new attack box
  HitIfNone,    // H*: only when the fighter has no attack box
  AirHitIfNone, // air H*: H* only while above the ground
  DropGuards,   // -G: every guard box destroyed, last first
  DropHits,     // -H: every attack box destroyed, last first
  Sound,        // s k: effect slot k at the fighter
  SwingSound,   // sw: the swing sound of the held kind
  Take,         // t v: takeType = v
  Brake,        // b n: the run brakes for n frames
  Flip,         // F: turn about
  Cancel,       // C: the action may be replaced
  Window1,      // w1..w3: the one-frame follow-up windows
  Window2,
  Window3,
  Aim,          // Aim: seek a target, aim point cleared
  ClearAim,     // P: the aim point cleared
  SetCount,     // count = n (a new phase or a repeat)
  SetAttack,    // attackType = n, count kept (a hand-over to the next half of a move)
  End,          // end: attackType = 0
};

// A condition on a single effect.
enum class If : uint8_t { Always, InAir, WeaponInHand, Carrying, ItemByte, HeldKind, HeldKindNot, ItemAndHeldKind };

struct Effect {
  Op op;
  int arg = 0;
  If cond = If::Always;
  int condA = 0;  // the item byte, or the held kind
  int condB = 0;  // the held kind of ItemAndHeldKind
};

// When an entry applies.
enum class At : uint8_t {
  Count,       // count == n
  Zero,        // count below 1 (written 0)
  AtOrBelow,   // count <= n ("n and below")
  Modulo,      // count % n == r
  EveryFirst,  // every frame, before the entry of the count
  EveryAfter,  // every frame, after the entry of the count
};

struct Entry {
  At at;
  int n = 0;
  std::vector<Effect> effects;
  int r = 0;      // remainder of a modulo entry
  int phase = 0;  // the phase the entry belongs to
};

// The landing tests after the entries: L1 on the ground with no launch pending, L2 on the ground, L3 the
// next move lands exactly while airborne.
enum class Landing : uint8_t { None, L1, L2, L3 };

// Which fighters a row is for, by what they hold.
enum class Holding : uint8_t { Any, Weapon, NotWeapon };

using Hook = void (*)(Human&);

struct Script {
  int attackType = 0;
  Holding holding = Holding::Any;
  // The duration the action starts with, then the count each later phase starts with.
  std::vector<int> phases;
  std::vector<Entry> entries;
  Landing landing = Landing::None;
  std::vector<Effect> onLanding;
  bool lost = false;          // ends with takeType 0 once the carried thing is gone
  Hook before = nullptr;      // before the entries
  Hook after = nullptr;       // after the entries, the landing test and the lost test
  int (*phaseOf)(const Human&) = nullptr;  // the current phase; 0 when absent
};

// Builders that keep a table close to how a row is written.
inline Effect G(int n) { return {Op::Guard, n}; }
inline Effect Gs(int n) { return {Op::GuardIfNone, n}; }
inline Effect H() { return {Op::Hit}; }
inline Effect Hs() { return {Op::HitIfNone}; }
inline Effect AirHs() { return {Op::AirHitIfNone}; }
inline Effect NoG() { return {Op::DropGuards}; }
inline Effect NoH() { return {Op::DropHits}; }
inline Effect S(int slot) { return {Op::Sound, slot}; }
inline Effect Sw() { return {Op::SwingSound}; }
inline Effect T(int v) { return {Op::Take, v}; }
inline Effect B(int n) { return {Op::Brake, n}; }
inline Effect F() { return {Op::Flip}; }
inline Effect C() { return {Op::Cancel}; }
inline Effect W1() { return {Op::Window1}; }
inline Effect W2() { return {Op::Window2}; }
inline Effect W3() { return {Op::Window3}; }
inline Effect Aim() { return {Op::Aim}; }
inline Effect P() { return {Op::ClearAim}; }
inline Effect SetCount(int n) { return {Op::SetCount, n}; }
inline Effect SetAttack(int a) { return {Op::SetAttack, a}; }
inline Effect End() { return {Op::End}; }
inline Effect When(Effect e, If cond, int a = 0, int b = 0) {
  e.cond = cond;
  e.condA = a;
  e.condB = b;
  return e;
}

inline Entry On(int n, std::initializer_list<Effect> fx) { return {At::Count, n, fx}; }
inline Entry OnZero(std::initializer_list<Effect> fx) { return {At::Zero, 0, fx}; }
inline Entry OnOrBelow(int n, std::initializer_list<Effect> fx) { return {At::AtOrBelow, n, fx}; }
inline Entry OnModulo(int n, int r, std::initializer_list<Effect> fx) { return {At::Modulo, n, fx, r}; }
inline Entry EveryFirst(std::initializer_list<Effect> fx) { return {At::EveryFirst, 0, fx}; }
inline Entry EveryAfter(std::initializer_list<Effect> fx) { return {At::EveryAfter, 0, fx}; }
// W12 of a throw row: the throwing pose 20 at count 12, only with a weapon in hand.
inline Entry W12() { return On(12, {When(T(20), If::WeaponInHand)}); }
inline Entry InPhase(int phase, Entry e) {
  e.phase = phase;
  return e;
}

// Does one effect on the fighter (when its condition holds).
void Apply(Human& fighter, const Effect& e);
// Plays the frame of a script for the fighter's current count.
void Run(Human& fighter, const Script& script);
// Whether a landing test holds for the fighter this frame.
bool Landed(const Human& fighter, Landing test);

}  // namespace framescript
