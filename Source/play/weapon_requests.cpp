#include "play/weapon_requests.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "chara/chara.h"
#include "chara/hold_sphere.h"
#include "chara/status.h"
#include "chara/weapon.h"
#include "game/game_globals.h"
#include "game/screen_stage.h"
#include "play/spawn_fighter.h"
#include "shell/weapon_graphic.h"
#include "stage/stage.h"

namespace play {
namespace {

// Draws for a free cell before the return waits for the next frame (every draw can fail on a map of
// walls and pits).
constexpr int kMostCellDraws = 1000;

// The follower area a re-entering fighter comes from: one right of the view when the fighter is
// inside the map and such an area exists, else one outside the view.
int32_t ReentryArea(CScreenStage& s, const Status& st) {
  const Stage& stage = *s.stage;
  s.candidateAreas.clear();
  if (0 < st.x && st.x < (stage.mapColumns - 2 * stage.outsideLeft) * 16) {
    const int32_t right = int32_t(std::trunc((640 - s.scrollX) * 0.0625));
    for (size_t k = 0; k < stage.followerCol1.size(); ++k)
      if (stage.followerCol1[k] - stage.outsideLeft >= right) s.candidateAreas.push_back(int32_t(k));
  }
  if (s.candidateAreas.empty()) return OffScreenFollowerArea(s);
  return s.candidateAreas[size_t(DrawPick(s, s.candidateAreas.size()))];
}

void MakeWeapon(CScreenStage& s, Chara& chara) {
  Status& x = *chara.status;
  NewWeaponInHand(s, x, x.specialMove, 0);
}

void ServeWeaponRequest(CScreenStage& s, Chara& chara) {
  Status& x = *chara.status;
  if (x.moveChosen) {
    // The re-entry request is left set: the planner that asked clears it.
    x.screenX = 304;
    chara.ResetForStage(s.stage->mapColumns, s.stage->mapRows);
    s.stage->PlaceInFollowerArea(x, ReentryArea(s, x));
  }
  int32_t objects = 0;
  for (const Chara* c : s.charas)
    if (c->status->kind >= 2) ++objects;
  if (objects < g_weaponMaxNum) MakeWeapon(s, chara);
  x.specialMove = 0;
}

bool InPit(const Stage& stage, int32_t c, int32_t r) {
  for (size_t i = 0; i < stage.deleteCol1.size(); ++i)
    if (i < stage.deleteCol2.size() && i < stage.deleteRow1.size() && i < stage.deleteRow2.size() &&
        stage.deleteCol1[i] <= c && c <= stage.deleteCol2[i] && stage.deleteRow1[i] <= r && r <= stage.deleteRow2[i])
      return true;
  return false;
}

// Height of a cell; a cell outside the grid counts as a wall.
int32_t CellHeight(const Stage& stage, int32_t c, int32_t r) {
  if (r < 0 || size_t(r) >= stage.heightGrid.size()) return 512;
  const auto& row = stage.heightGrid[size_t(r)];
  return c >= 0 && size_t(c) < row.size() ? row[size_t(c)] : 512;
}

void ReturnAfterFall(CScreenStage& s, Status& x) {
  const Stage& stage = *s.stage;
  int32_t c = 0, r = 0;
  bool found = false;
  for (int draws = 0; draws < kMostCellDraws && !found; ++draws) {
    // A map narrower than two columns draws as if it had none to spare: column 0.
    c = DrawPick(s, size_t(std::max(stage.mapColumns - 2, 0)));
    r = DrawPick(s, size_t(std::max(stage.mapRows, 0)));
    found = !InPit(stage, c, r) && CellHeight(stage, c, r) < 511;
  }
  if (!found) return;  // tried again in the next frame
  const int32_t column = c - stage.outsideLeft;
  x.areaXOA = c;
  x.x = column * 16 + (column < 0 ? 0.01 : 0.0);
  x.screenX = 304;
  x.hitType = 84;
  x.takeType = 0;
  x.takeStatus = nullptr;
  x.heldKind = 0;
  x.moveX = 0;
  x.moveY = 0;
  x.stamina = int16_t(x.stamina * 4 / 5);
  x.spirit = int16_t(x.spirit * 4 / 5);
  x.prevAreaXLA = x.prevAreaXMA = x.prevAreaXRA = x.prevAreaXOA = c;
  x.areaXLA = x.areaXMA = x.areaXRA = c;
  x.areaYA = x.prevAreaYA = r;
  x.y = 410 - (stage.mapRows - r) * 4;
  x.z = 512;
  x.topographyZ = CellHeight(stage, c, r);
  x.deleteAreaFlag = 0;
}

}  // namespace

Weapon* NewWeaponInHand(CScreenStage& s, Status& holder, int kind, double topographyZ) {
  static gdi::HDC noDC = nullptr;
  static gdi::HBITMAP noBitmap = nullptr;
  static const gdi::BITMAP noInfo{};
  WeaponGraphic* g = s.weaponGraphic;
  auto* weapon = new Weapon(g ? &g->holderDC : &noDC, &s.weaponMaskDC, g ? &g->holderBitmap : &noBitmap,
                            g ? &g->holderInfo : &noInfo, 5, kind, holder.x, holder.y, holder.z, topographyZ, 1);
  s.charas.push_back(weapon);
  Status& w = *weapon->status;
  holder.takeStatus = &w;
  holder.heldKind = w.kind;
  holder.takeType = 2;
  w.holdStatus = &holder;
  w.hitType = 12;
  if (weapon->holdSphere) weapon->holdSphere->holder = &holder;
  w.prevAreaXLA = holder.prevAreaXLA;
  w.prevAreaXMA = holder.prevAreaXMA;
  w.prevAreaXRA = holder.prevAreaXRA;
  w.prevAreaYA = holder.prevAreaYA;
  w.prevAreaXOA = holder.prevAreaXOA;
  w.areaXLA = holder.areaXLA;
  w.areaXMA = holder.areaXMA;
  w.areaXRA = holder.areaXRA;
  w.areaYA = holder.areaYA;
  w.areaXOA = holder.areaXOA;
  w.areaA = holder.areaA;
  w.mapColumns = holder.mapColumns;
  w.mapRows = holder.mapRows;
  return weapon;
}

void ServeWeaponRequests(CScreenStage& s) {
  if (!s.stage) return;
  for (size_t i = 0; i < s.charas.size(); ++i) {
    Chara& chara = *s.charas[i];
    Status& x = *chara.status;
    if (x.specialMove != 0 && !x.outOfPlay && !x.collectable && !x.takeStatus) {
      ServeWeaponRequest(s, chara);
      continue;
    }
    if (x.deleteAreaFlag) ReturnAfterFall(s, x);
  }
}

}  // namespace play
