// The player set-up's rules that other screens and the tests share.
#pragma once
#include <cstdint>
#include <vector>

namespace setup {

// The most computer partners the set-up allows beside `players` players, by the two partner items of
// the special equipment (value 2 is on): one by default, two with the first item, three with both,
// never more than four fighters, none beside four players.
int32_t PartnerLimit(int32_t players, const std::vector<uint8_t>& specialItems);

}  // namespace setup
