// The forty item-effect codes shared by the free battle's item page, the second free-battle character
// table, the arena's fighters and the families met in stage play: code i switches the byte
// kItemEffectCodes[i] of a fighter's `itemEffects`. The bytes left out have no page entry.
#pragma once
#include <array>
#include <cstdint>

namespace catalogue {

inline constexpr std::array<uint8_t, 40> kItemEffectCodes = {
    0,  1,  2,  3,  4,  5,  12, 24, 22, 13, 14, 23, 20, 21, 25, 30, 29, 28, 31, 17,
    18, 32, 33, 35, 36, 38, 40, 41, 44, 45, 46, 47, 48, 49, 51, 52, 53, 55, 56, 59};

}  // namespace catalogue
