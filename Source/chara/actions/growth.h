// The growth points a fighter needs before its attributes grow.
#pragma once
#include <cstdint>

struct Status;

namespace fighteractions {

// From the tenth of the base attributes' sum, at least 1 so a growth never happens without points.
int32_t GrowthThreshold(const Status& s);

}  // namespace fighteractions
