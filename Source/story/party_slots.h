// The fighting slots of the party: slot s (from 0) is player s's while s is below playerCount, a
// computer partner's after that. A member in a slot stands on the stage with side s + 1, hudSlot s and
// the slot's party record; a player's slot gives it that player's input record, a partner's slot keeps
// its own record and runs its planner. The screens that change who fights (the companion choice, the
// game settings' rebuild) move members in and out through these routines.
#pragma once
#include <cstdint>

class CScreenStage;
class Chara;
class COMAction;

namespace story {

// The party index of member `m` (its place in `party`), or -1.
int32_t PartyIndexOf(const CScreenStage& s, const Chara& m);
// The planner of member `m` (same index in partyComActions), or null.
COMAction* PlannerOf(const CScreenStage& s, const Chara& m);

// Appends `m` to charas in slot `slot` of a party of `players` players. On a player's slot its own
// input record is released and the player's taken; on a partner's slot its planner joins comActions,
// reset for the current stage (it missed the stage's clean-ups while it was out), with the stage's
// font for its lines.
void PutIntoSlot(CScreenStage& s, Chara& m, int32_t slot, int32_t players);
// Takes `m` out of play: a fresh input record of its own (an own record is released, a player's record
// stays with the player), no party, player number, side and hudSlot 0, and out of charas. Its planner,
// if it is in comActions, is not touched here.
void TakeOutOfSlot(CScreenStage& s, Chara& m);

// The items in effect of every member in play taken back (the double-effect book last) or applied
// again (the book first); `bookAgainInBagOrder` also applies the book once more where it stands.
void TakeBackSlotItems(CScreenStage& s);
void ApplySlotItems(CScreenStage& s, bool bookAgainInBagOrder);
// Every fighter on the stage gets the gauge and damage-digit pictures of the current stage.
void GiveStageGauges(CScreenStage& s);
// Spirit and stamina brought down to their maxima where they exceed them, for every chara on the stage
// or only for the members in play.
void ClampGauges(CScreenStage& s, bool membersOnly);

}  // namespace story
