// The game's one random generator: state × 22695477 + 1, the result is bits 16 to 30 (0..32767).
// A random whole number below N is the result × N / 32768.
#pragma once
#include <cstdint>
#include <optional>

void SeedRandom(uint32_t seed);
// The generator's state; SeedRandom with it goes on from there.
uint32_t RandomState();
int32_t Random();
// The seed given on the command line, used instead of the time when set.
extern std::optional<uint32_t> g_seedOverride;
