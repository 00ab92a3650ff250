// Requests that fighters leave on their state for stage play to serve: a weapon put in a fighter's
// hands (after a re-entry from a follower area outside the view, when asked), and in versus play the
// return of a person who fell into a pit, dropped back onto a free cell from above.
#pragma once

#include <cstdint>

class CScreenStage;
class Chara;
class Weapon;
struct Status;

namespace play {

// One walk over the stage's charas; a weapon made here joins the walk without a request of its own.
void ServeWeaponRequests(CScreenStage& s);

// A new weapon of `kind` made from the weapon sheet at the holder's place (`topographyZ` its ground),
// appended to the stage's charas and linked into the holder's hands, with the holder's grid cells and
// map size.
Weapon* NewWeaponInHand(CScreenStage& s, Status& holder, int kind, double topographyZ);

}  // namespace play
