// The hold placement table: where a held chara sits relative to its holder.
#pragma once

struct Status;

namespace holdplace {

struct Placement {
  enum class Kind {
    set,    // put the held one at (x, 0, z) from the holder
    keep,   // the table has no cell here: the offsets stay as they are
    end,    // a hold type the table does not place: no placement this frame
    drag,   // dragged along at its distance (hold type 151)
    hover,  // kept at its distance 4 pixels up (hold type 176)
  };
  Kind kind;
  double x, z;
};

// The placement of a held chara of `kind` in hold type `hold` by a holder in its current state.
Placement Lookup(int hold, int kind, const Status& holder);

}  // namespace holdplace
