// How a computer fighter's stick is pushed across: a push starts a walk or, repeated, a run; a running
// fighter already heading the wanted way gets no push, and a push against its run stops it.
#pragma once
#include "chara/status.h"
#include "com/planner_controls.h"
#include "shell/inputconvert.h"

namespace comstick {

inline bool Running(const Status& s) { return s.movestate == 2; }

inline void PushRight(Inputconvert& in, const Status& s) {
  if (!Running(s) || s.facing == 0) in.moveXPushed = 1;
}
inline void PushLeft(Inputconvert& in, const Status& s) {
  if (!Running(s) || s.facing == 1) in.moveXPushed = -1;
}
// The side detour's stricter push: nothing in a running jump either.
inline void PushRightStrict(Inputconvert& in, const Status& s) {
  if ((!Running(s) && s.movestate != 4) || (Running(s) && s.facing == 0)) in.moveXPushed = 1;
}
inline void PushLeftStrict(Inputconvert& in, const Status& s) {
  if ((!Running(s) && s.movestate != 4) || (Running(s) && s.facing == 1)) in.moveXPushed = -1;
}
inline void PushAgainstRun(Inputconvert& in, const Status& s) {
  if (Running(s)) in.moveXPushed = s.facing == 1 ? -1 : 1;
}
inline void StopAcross(Inputconvert& in) { in.moveXPushed = in.moveXHeld = 0; }
inline void StopDepth(Inputconvert& in) { in.moveYPushed = in.moveYHeld = 0; }
// The attack buttons go free unless the fighter runs or is in a running jump (where they may be a jump).
inline void ReleaseUnlessRunning(Inputconvert& in, const Status& s) {
  if (!Running(s) && s.movestate != 4) comcontrols::ReleaseAll(in);
}
// Backing off with the auxiliary stick while the jump checks ask for it.
inline void BackOff(Inputconvert& in, const Status& s, int16_t backStep) {
  StopAcross(in);
  PushAgainstRun(in, s);
  in.auxXHeld = backStep > 0 ? -1 : 1;
}
// The fighter turns toward a chara `dx` pixels across.
inline void FaceToward(Inputconvert& in, const Status& s, double dx) {
  if (dx > 0 && s.facing == 0) in.moveXPushed = 1;
  else if (dx < 0 && s.facing == 1) in.moveXPushed = -1;
}

}  // namespace comstick
