// The entries nothing in the game calls: they exist so that the set is complete, do nothing and answer 0.
#include <cstdint>

#include "engine/exports.h"

#define OSTEVRAN_DEFINED_ELSEWHERE(name)
#define OSTEVRAN_STUB(name) \
  OSTEVRAN_EXPORT intptr_t name() { return 0; }
OSTEVRAN_ENTRY_POINTS(OSTEVRAN_DEFINED_ELSEWHERE, OSTEVRAN_STUB)
