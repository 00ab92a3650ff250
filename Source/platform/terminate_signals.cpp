/*
 * Constructing sets SIGINT and SIGTERM to their default action, keeping the previous actions;
 * destruction puts those back.
 */
#include "platform/terminate_signals.h"

namespace plat {

TerminateSignalsEnd::TerminateSignalsEnd() {
  struct sigaction ending {};
  ending.sa_handler = SIG_DFL;
  sigemptyset(&ending.sa_mask);
  sigaction(SIGINT, &ending, &interrupt_);
  sigaction(SIGTERM, &ending, &terminate_);
}

TerminateSignalsEnd::~TerminateSignalsEnd() {
  sigaction(SIGINT, &interrupt_, nullptr);
  sigaction(SIGTERM, &terminate_, nullptr);
}

}  // namespace plat
