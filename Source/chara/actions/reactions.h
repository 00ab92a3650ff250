// What the hit reactions share: the box operations, the ground tests, the hold-pose reset, the alive
// test, getting up, and the damage a thrown body takes when it lands.
#pragma once
#include <cstdint>

class Human;
struct Status;

namespace fighteractions {

// Destroys the guard boxes, then the attack boxes.
void RemoveBoxes(Human& f);
// A flying body carries one guard box (lead 12) and one attack box; each is made only when its list is empty.
void FlyingBoxes(Human& f);
// Exactly at ground height, and not launched in this frame.
bool Landed(const Status& s);
// At or below ground height, and not launched in this frame.
bool DownToGround(const Status& s);
// The take type a hit fighter falls back to: carrying a fighter becomes 6, holding a thing plainly 2.
int16_t HoldPoseReset(int16_t takeType);
// A lying fighter is alive while it has stamina or spirit, or stage play is bringing it back.
bool Alive(const Status& s);
// Defeat from lying down: the staged defeat of an enemy that has one, else the plain one.
void Defeat(Human& f);
// Leaves the holder: the fighter's centre is put on the holder's, then the holder is forgotten.
void BreakFree(Status& s);
// How a fighter gets up, from the axes held in this frame; `stunRule` lets a tired plain stand-up end winded.
void GetUp(Human& f, bool stunRule);
// The lying reactions: down, held down, the get-ups, the winded pause and the defeats. False when
// the reaction is not one of them.
bool RunLyingReaction(Human& f);
// The reactions of thrown, slammed and strangled bodies. False when the reaction is not one of them.
bool RunThrownReaction(Human& f);

// The damage of a throw, dealt by the victim: from `base` (a value of the thrower's stats), scaled by how
// the thrower moved when `throwState`, softened by the victim's item when `item48`, and by its guard with
// the exponent base `guardBase`; then spirit covers a lethal excess, and the thrower takes its share and
// its reward.
void LandingDamage(Human& f, double base, bool throwState, bool item48, double guardBase);

}  // namespace fighteractions
