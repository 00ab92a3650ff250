// Requests that fighters leave on their state for stage play to serve: a weapon put in a fighter's
// hands (after a re-entry from a follower area outside the view, when asked), and in versus play the
// return of a person who fell into a pit, dropped back onto a free cell from above.
#pragma once

class CScreenStage;
class Chara;

namespace play {

// One walk over the stage's charas; a weapon made here joins the walk without a request of its own.
void ServeWeaponRequests(CScreenStage& s);

}  // namespace play
