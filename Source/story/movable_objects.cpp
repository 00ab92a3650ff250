// The movable objects a stage starts with: crates, tyres, stones and the like at its weapon points.
#include <array>
#include <cstdint>
#include <vector>

#include "chara/status.h"
#include "chara/weapon.h"
#include "game/screen_stage.h"
#include "shell/game_random.h"
#include "shell/weapon_graphic.h"
#include "stage/stage.h"
#include "story/stage_start.h"

namespace story {
namespace {

// Object kinds by field type (rows) and weapon-point code (columns): each entry is one chance.
using Pool = std::array<int, 9>;
constexpr Pool kPools[2][3] = {
    {{2, 6, 2, 6, 2, 6, 11, 11, 4}, {3, 6, 3, 6, 3, 6, 4, 4, 5}, {2, 3, 2, 3, 2, 3, 5, 5, 11}},
    {{4, 5, 4, 5, 4, 5, 6, 6, 3}, {4, 11, 4, 11, 4, 11, 2, 2, 6}, {5, 11, 5, 11, 5, 11, 3, 3, 2}},
};

}  // namespace

void CreateMovableObjects(CScreenStage& s) {
  if (!s.stage) return;
  Stage& stage = *s.stage;
  static gdi::HDC noDC = nullptr;
  static gdi::HBITMAP noBitmap = nullptr;
  static const gdi::BITMAP noInfo{};
  WeaponGraphic* g = s.weaponGraphic;
  for (size_t i = 0; i < stage.weaponTypes.size(); ++i) {
    std::vector<int> pool;
    const int code = stage.weaponTypes[i];
    if (stage.fieldType <= 1 && code >= 0 && code <= 2) {
      const Pool& kinds = kPools[stage.fieldType][code];
      pool.assign(kinds.begin(), kinds.end());
    }
    s.randomPick = int32_t(int64_t(Random()) * int64_t(pool.size()) / 32768);
    // A code without a pool places nothing at its point.
    if (pool.empty()) continue;
    auto* object = new Weapon(g ? &g->holderDC : &noDC, &s.weaponMaskDC, g ? &g->holderBitmap : &noBitmap,
                              g ? &g->holderInfo : &noInfo, 15, pool[size_t(s.randomPick)], 0, 0, 0, 0, 1);
    s.charas.push_back(object);
    stage.PlaceAtWeaponPoint(*object->status, int(i));
  }
}

}  // namespace story
