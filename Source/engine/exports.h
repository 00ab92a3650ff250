// The library's side of the entry points: every called entry declared with C linkage and exported. A
// definition whose parameters differ from its declaration here does not compile.
#pragma once
#include "engine/entry_points.h"

#define OSTEVRAN_EXPORT extern "C" __attribute__((visibility("default")))

#define OSTEVRAN_DECLARE(name, result, parameters) OSTEVRAN_EXPORT result name parameters;
OSTEVRAN_CALLED_SIGNATURES(OSTEVRAN_DECLARE)
#undef OSTEVRAN_DECLARE
