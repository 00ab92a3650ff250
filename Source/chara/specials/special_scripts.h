// specials/: the fighters' special moves as frame scripts, one file per family of moves.
// The frame scripts of the special moves of attack types 100 to 134 and 200 to 257 (and their negative
// variants), gathered from the files that hold each family.
#pragma once
#include <vector>

#include "chara/actions/frame_script.h"

class Human;
struct Status;

namespace specials {

// Every special-move script of this family, in the order they are looked up.
const std::vector<framescript::Script>& SpecialMoveScripts();
// The script for an attack type and what the fighter holds; null when the attack type has no row.
const framescript::Script* FindSpecialScript(int attackType, int heldKind);
// Plays the frame of the fighter's special move (nothing for an attack type without a row).
void RunSpecialScript(Human& fighter);

// The families, one file each.
void AddGroundStrikes(std::vector<framescript::Script>& scripts);       // ground_strikes.cpp
void AddAirborneMoves(std::vector<framescript::Script>& scripts);       // airborne_moves.cpp
void AddCarryingAndHeldMoves(std::vector<framescript::Script>& scripts); // carrying_held_moves.cpp
void AddThrowFamily(std::vector<framescript::Script>& scripts);          // throw_family.cpp
void AddSwingsAndGrabs(std::vector<framescript::Script>& scripts);       // swings_and_grabs.cpp

// Shared pieces of the move code.
bool InAir(const Status& s);
// attackType 0, then every guard box and every attack box removed.
void EndMove(Human& fighter);
// Both attack buttons held and one of them pushed this frame.
bool BothButtons(const Human& fighter);
// Raises the request for the target's predicted position and clears the aim point.
void AimAtTarget(Status& s);
// Whether the aim point is still empty (no target was found).
bool NoAimPoint(const Status& s);

// A script row: the attack type, its start count, the entries.
framescript::Script Row(int attackType, int startCount, std::vector<framescript::Entry> entries);
framescript::Script WithHooks(framescript::Script s, framescript::Hook before, framescript::Hook after);

}  // namespace specials
