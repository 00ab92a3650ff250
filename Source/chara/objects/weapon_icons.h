// The six weapons a fighter can be given in versus set-ups, as the set-up and show screens draw them
// beside the fighter: cells of the object sheet, read from the weapon holder's mirrored copy.
#pragma once
#include <array>
#include <cstdint>

#include "chara/objects/object_cells.h"

namespace objcells {

// The object-sheet cells of weapon choice 1..6: the wooden sword, the iron pipe, the glove, the chain
// hanging down, the shot ball and the bomb with its fuse (the only icon of two cells; `second` of the
// others has no size).
struct WeaponIcon {
  Cell first;
  Cell second{0, 0, 0, 0, Art::inside};
};
inline constexpr std::array<WeaponIcon, 6> kWeaponIcons = {{
    {kSword},
    {kPipe},
    {kGlove},
    {kChainDown},
    {kShotBall},
    {kBomb, kFuseLong},
}};

// The source x of a cell in the weapon holder, whose right half is its doubled sheet turned around: a
// sheet `sheetWidth` pixels wide is held 4 × `sheetWidth` wide.
inline constexpr int32_t MirroredSourceX(const Cell& cell, int32_t sheetWidth) {
  return 4 * sheetWidth - 2 * (cell.x + cell.w);
}

}  // namespace objcells
