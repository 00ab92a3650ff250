// The order in which the renderer draws the charas, from the back to the front. Depth blocks (crates,
// walls) are ordered among themselves first; plain charas follow by depth and are cut into the blocks
// by footprint and height; what a fighter carries counts as part of it; a held chara goes directly
// before or after its holder, by the kind of hold.
#include <algorithm>
#include <cmath>
#include <vector>

#include "chara/boxes/hold_sphere.h"
#include "chara/chara.h"
#include "chara/status.h"
#include "game/screen_stage.h"

namespace {

enum class Role { kBlock, kHeld, kPlain };

double Left(const Status& s) { return s.x - 2.0 * s.boxX; }
double Right(const Status& s) { return Left(s) + 2.0 * s.boxWidth; }
double BackEdge(const Status& s) { return s.y - 2.0 * s.boxDepth; }
double Top(const Status& s) { return s.z + 2.0 * s.boxHeight; }
bool OverlapX(const Status& p, const Status& q) { return Right(q) > Left(p) && Left(q) < Right(p); }

Role RoleOf(const Chara& chara) {
  if (chara.status->drawBehind == 1) return Role::kBlock;
  if (chara.holdSphere && chara.holdSphere->holder) return Role::kHeld;
  return Role::kPlain;
}

// Hold types in which the held one is drawn behind its holder: for persons only, and for any kind.
bool DrawnBeforeHolder(const Status& held) {
  const int t = held.holdType;
  if (held.kind == 1 && (t == 4 || t == 6 || t == 7 || t == 12 || t == 58 || t == 59 || t == 60)) return true;
  static constexpr int kAnyKind[] = {50,  57,  69,  73,  74,  75,  76,  80,  81,  83,  91,  94,  95,  96,
                                     99,  100, 101, 102, 107, 108, 136, 137, 142, 143, 144, 145, 146, 147,
                                     148, 156, 157, 158, 164, 167, 168, 170, 171, 172};
  return std::find(std::begin(kAnyKind), std::end(kAnyKind), t) != std::end(kAnyKind);
}

// Pending chara c (carrying t) belongs before the plain chara e (carrying u).
bool PendingBefore(const Status& c, const Status* t, const Status& e, const Status* u) {
  if (c.y < e.y && OverlapX(c, e) && Top(e) > c.z) return true;
  if (t && t->y < e.y && OverlapX(*t, e) && Top(e) > t->z) return true;
  if (u && c.y < u->y && OverlapX(c, *u) && Top(*u) > c.z) return true;
  if (t && u && t->y < u->y && OverlapX(*t, *u) && Top(*u) > t->z) return true;
  return false;
}

}  // namespace

void CScreenStage::BuildDrawOrder() {
  std::vector<Role> roles;
  roles.reserve(charas.size());
  for (Chara* chara : charas) roles.push_back(RoleOf(*chara));
  auto st = [&](int32_t index) -> const Status& { return *charas[size_t(index)]->status; };
  auto insertAt = [&](size_t pos, int32_t index) { drawOrder.insert(drawOrder.begin() + std::ptrdiff_t(pos), index); };

  // Blocks among themselves; held charas aside.
  for (size_t i = 0; i < charas.size(); ++i) {
    const int32_t index = int32_t(i);
    if (roles[i] == Role::kHeld) {
      heldCharas.push_back(index);
      continue;
    }
    if (roles[i] == Role::kPlain) continue;
    const Status& b = st(index);
    bool placed = false;
    for (size_t p = 0; p < drawOrder.size() && !placed; ++p) {
      const Status& e = st(drawOrder[p]);
      const bool depthOverlap = !(BackEdge(b) > e.y) && !(BackEdge(e) >= b.y);
      if (depthOverlap ? Top(e) >= Top(b) : BackEdge(e) >= b.y) {
        insertAt(p, index);
        placed = true;
      }
    }
    if (!placed) drawOrder.push_back(index);
    hasBlocks = 1;
  }

  // Plain charas by depth, equal depths in list order; a depth that is no number has no place.
  for (size_t i = 0; i < charas.size(); ++i)
    if (roles[i] == Role::kPlain && !std::isnan(charas[i]->status->y)) depthSorted.push_back(int32_t(i));
  std::stable_sort(depthSorted.begin(), depthSorted.end(), [&](int32_t a, int32_t b) { return st(a).y < st(b).y; });

  // Plain charas against the blocks.
  for (int32_t index : depthSorted) {
    if (!hasBlocks) {
      drawOrder.push_back(index);
      continue;
    }
    const Status& c = st(index);
    const Status* carried = c.takeStatus;
    placeState = 0;
    for (size_t p = 0; p < drawOrder.size(); ++p) {
      if (roles[size_t(drawOrder[p])] != Role::kBlock) continue;
      const Status& e = st(drawOrder[p]);
      auto touches = [&](const Status& s) { return s.y <= e.y && BackEdge(e) < s.y && OverlapX(s, e); };
      if (!touches(c) && !(carried && touches(*carried))) continue;
      placeState = 1;
      if (Top(e) >= Top(c)) {
        insertAt(p, index);
        placeState = 2;
        break;
      }
    }
    if (placeState == 0) {
      for (size_t p = 0; p < drawOrder.size(); ++p) {
        if (roles[size_t(drawOrder[p])] != Role::kBlock) continue;
        const Status& e = st(drawOrder[p]);
        auto behind = [&](const Status& s) { return BackEdge(e) >= s.y && OverlapX(s, e); };
        if ((behind(c) || (carried && behind(*carried))) && Top(e) > c.z) {
          insertAt(p, index);
          placeState = 2;
          break;
        }
      }
    }
    if (placeState == 1) drawOrder.push_back(index);
    else if (placeState == 0) pendingCharas.push_back(index);
  }

  // Charas that touch no block, from the nearest to the deepest, against the other plain charas.
  if (hasBlocks) {
    size_t m = drawOrder.size();
    for (auto it = pendingCharas.rbegin(); it != pendingCharas.rend(); ++it) {
      const Status& c = st(*it);
      pendingPlaced = 0;
      for (size_t p = 0; p < drawOrder.size(); ++p) {
        if (roles[size_t(drawOrder[p])] == Role::kBlock) continue;
        const Status& e = st(drawOrder[p]);
        if (PendingBefore(c, c.takeStatus, e, e.takeStatus)) {
          insertAt(p, *it);
          m = p;
          pendingPlaced = 1;
          break;
        }
      }
      if (pendingPlaced) continue;
      if (m == drawOrder.size()) drawOrder.push_back(*it);
      else insertAt(m, *it);
    }
  }

  // Held charas beside their holders; one whose holder is held waits for a later sweep. A sweep that
  // places nothing (a cycle of holds, a holder not on the stage) puts the rest at the end.
  while (!heldCharas.empty()) {
    unplacedHeld.clear();
    for (size_t k = 0; k < heldCharas.size(); ++k) {
      const int32_t h = heldCharas[k];
      const Status* holder = charas[size_t(h)]->holdSphere->holder;
      auto at = std::find_if(drawOrder.begin(), drawOrder.end(),
                             [&](int32_t e) { return charas[size_t(e)]->status == holder; });
      if (at == drawOrder.end()) {
        unplacedHeld.push_back(int32_t(k));
        continue;
      }
      if (!DrawnBeforeHolder(st(h))) ++at;
      drawOrder.insert(at, h);
    }
    if (unplacedHeld.size() == heldCharas.size()) {
      drawOrder.insert(drawOrder.end(), heldCharas.begin(), heldCharas.end());
      heldCharas.clear();
      break;
    }
    std::vector<int32_t> rest;
    for (int32_t k : unplacedHeld) rest.push_back(heldCharas[size_t(k)]);
    heldCharas.swap(rest);
  }
}
