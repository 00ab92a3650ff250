/*
 * The state starts at 1, so a run that never calls SeedRandom repeats the same sequence.
 * g_seedOverride is only stored here.
 */
#include "shell/game_random.h"

namespace {
uint32_t g_randomState = 1;
}

std::optional<uint32_t> g_seedOverride;

void SeedRandom(uint32_t seed) { g_randomState = seed; }

uint32_t RandomState() { return g_randomState; }

int32_t Random() {
  // The arithmetic is unsigned, so the product wraps modulo 2^32 by definition.
  g_randomState = g_randomState * 22695477u + 1u;
  return int32_t((g_randomState >> 16) & 0x7FFF);
}
