// A wait that none of the game's own event loops can cut short (a message box, which runs a loop of its
// own) must not hold off a terminate signal. While a TerminateSignalsEnd lives, SIGINT and SIGTERM have
// their default action, ending the program at once, whatever handler was set for them (the window
// system's library turns them into a close request that only the game's loop reads); the handlers come
// back when it goes. Ending there loses nothing: every file the game writes is written whole or not at
// all.
#pragma once
#include <signal.h>

namespace plat {

class TerminateSignalsEnd {
 public:
  TerminateSignalsEnd();
  ~TerminateSignalsEnd();
  TerminateSignalsEnd(const TerminateSignalsEnd&) = delete;
  TerminateSignalsEnd& operator=(const TerminateSignalsEnd&) = delete;

 private:
  struct sigaction interrupt_ {};
  struct sigaction terminate_ {};
};

}  // namespace plat
