// The catalogue of object action states (kept in hitType): which states are passive, and which attack
// and guard boxes the action step keeps in each, with how many frames ahead the guard box warns.
#pragma once
#include <cstdint>

namespace objects {

// How the action step treats the boxes of a state.
enum class Boxes : uint8_t {
  none,        // makes no box and keeps whatever boxes there are
  passive,     // loses every box each frame
  keep,        // keeps an attack box and a guard box
  keepAtSix,   // makes the two boxes at count 6 only
  scheduled,   // makes and drops them on fixed counts (the timed dash)
  blast,       // the bomb's blast keeps them while it lasts
  attackOnly,  // an attack box, dropped while a relaunch is pending
  dropAll,     // loses every box (breaking, crumbling)
};

struct StateBoxes {
  Boxes boxes;
  int16_t guardLead;  // frames of warning of the guard box
  bool flash;         // the object flashes while in the state
};

// The row of an action state; a state no row names makes no box and keeps what it has (a state below
// 10 is passive).
StateBoxes BoxesOf(int state);

inline bool IsPassive(int state) { return BoxesOf(state).boxes == Boxes::passive; }

}  // namespace objects
