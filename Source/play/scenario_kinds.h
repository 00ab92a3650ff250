// The actions of the scenario rows that act on the party, its possessions, the map and the families.
// Each takes the row's number; those that can wait return false while their condition does not hold
// (the row then stays unmarked). A value that names no row of its table does nothing and is treated
// as done.
#pragma once
#include <cstddef>

class CScreenStage;

namespace play {

// Kind 6: the person of a party-leave row goes to the outsiders, unless it stands on the stage on the
// players' side.
bool RunLeaveProcess(CScreenStage& s, size_t row);
// Kind 12: the person of a party-comeback row comes back from the outsiders.
void RunComebackProcess(CScreenStage& s, size_t row);
// Kind 14: an area variant is registered.
void RunAddVariantProcess(CScreenStage& s, size_t row);
// Kind 16: a registered area variant in a state other than 0 becomes a random one.
bool RunActivateVariantProcess(CScreenStage& s, size_t row);
// Kind 17: an item goes into the bag of the first party fighter on the stage with room.
void RunItemProcess(CScreenStage& s, size_t row);
// Kind 18: a special move is taught to the party's fighters on the stage.
void RunSpecialMoveProcess(CScreenStage& s, size_t row);
// Kind 1: the persons of a party-join row join the party off the stage.
void RunJoinProcess(CScreenStage& s, size_t row);
// Kind 3: a new person takes the place of the first party fighter who is out of play.
bool RunDirectJoinProcess(CScreenStage& s, size_t row);
// Kind 0: a new family at a random free section; waits while the world has no room for it.
bool RunNewFamilyProcess(CScreenStage& s, size_t row);
// Kind 5: the row waits in eventInts3 for the restarted play countdown.
void RunStageTimerProcess(CScreenStage& s, size_t row);

}  // namespace play
