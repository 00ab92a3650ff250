// A wait that the game's own loop cannot cut short (a message box) does not hold off a terminate signal,
// even where the window system's library has set a handler that only asks the game's loop to close.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "platform/terminate_signals.h"

namespace terminate_signals_test {

volatile sig_atomic_t g_closeAsked = 0;
void AskToClose(int) { g_closeAsked = 1; }

// Runs `during` in a child process that has AskToClose as its handler for `signal`; the child's wait status.
template <class During>
int StatusOfChild(int signal, During during) {
  const pid_t child = fork();
  if (child == 0) {
    std::signal(signal, AskToClose);
    during();
    _exit(g_closeAsked ? 3 : 4);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return status;
}

TEST(TerminateSignals, EndTheProgramWhileAWaitHoldsAndAreHandledAgainAfterIt) {
  for (int signal : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(signal);
    const int during = StatusOfChild(signal, [signal] {
      const plat::TerminateSignalsEnd signalsEnd;
      raise(signal);
    });
    EXPECT_TRUE(WIFSIGNALED(during) && WTERMSIG(during) == signal) << during;
    const int after = StatusOfChild(signal, [signal] {
      { const plat::TerminateSignalsEnd signalsEnd; }
      raise(signal);
    });
    EXPECT_TRUE(WIFEXITED(after) && WEXITSTATUS(after) == 3) << after;
  }
}

}  // namespace terminate_signals_test
