// The fetch tactic: an object on the stage to walk to and pick up, or a weapon to bring from beyond the
// screen's edge, and the kinds the fighter wants of either.
#include <cmath>
#include <cstdlib>

#include "chara/boxes/hold_sphere.h"
#include "chara/boxes/sphere_rules.h"
#include "chara/chara.h"
#include "chara/human.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "game/game_globals.h"
#include "stage/stage.h"

namespace {

// Nobody holds it (a chara without a grab box is held by nobody) and it does not lie still on floor 22.
bool Free(const Chara& c) {
  return c.status->kind >= 2 && !(c.holdSphere && c.holdSphere->holder) && !c.status->warpFlag;
}

// Height of a grid cell; a cell outside the grid is a wall.
int32_t HeightOrWall(const Stage& st, int64_t column, int64_t row) {
  if (row < 0 || row >= int64_t(st.heightGrid.size())) return 32767;
  const auto& line = st.heightGrid[size_t(row)];
  if (column < 0 || column >= int64_t(line.size()) || column >= st.mapColumns) return 32767;
  return line[size_t(column)];
}

// Column of a screen position: truncated toward zero, clamped far outside any grid.
int64_t ScreenColumn(double x, int16_t outsideLeft) {
  const double c = std::trunc(std::fmax(-1e9, std::fmin(1e9, x / 16)));
  return int64_t(c) + outsideLeft;
}

// Some row has three open columns beyond the left or the right edge of the screen.
bool EdgeOpenForFetch(const Stage& st, double scrollX) {
  const int64_t c0 = ScreenColumn(-scrollX, st.outsideLeft);
  const int64_t c1 = ScreenColumn(640 - scrollX, st.outsideLeft);
  for (int64_t row = 0; row < st.mapRows; ++row) {
    const bool left = c0 - 2 >= 0 && HeightOrWall(st, c0, row) < 500 && HeightOrWall(st, c0 - 1, row) < 500 &&
                      HeightOrWall(st, c0 - 2, row) < 500;
    const bool right = c1 + 2 < st.mapColumns && HeightOrWall(st, c1, row) < 500 &&
                       HeightOrWall(st, c1 + 1, row) < 500 && HeightOrWall(st, c1 + 2, row) < 500;
    if (left || right) return true;
  }
  return false;
}

}  // namespace

void COMAction::ListFetchKinds(int32_t mask, bool weaponList) {
  const Status& s = *fighter->status;
  if (mask >= 0) {
    static constexpr int32_t kObjectBits[][2] = {{2048, 11}, {1024, 6}, {512, 5}, {256, 4}, {128, 3}, {64, 2}};
    static constexpr int32_t kWeaponBits[][2] = {{32, 17}, {16, 16}, {8, 15}, {4, 14}, {2, 13}};
    if (!weaponList)
      for (const auto& b : kObjectBits)
        if (mask >= b[0]) kindChoices.push_back(b[1]), mask %= b[0];
    for (const auto& b : kWeaponBits)
      if (mask >= b[0]) kindChoices.push_back(b[1]), mask %= b[0];
    if (mask != 0) kindChoices.push_back(12);
  }

  auto on = [&s](int move) {
    const size_t entry = size_t(move - 100);
    return entry < s.learnedMoves.size() && s.learnedMoves[entry] == 2;
  };
  // One in n: a draw below n that comes out 0.
  auto chance = [this](int n) { return (pick = boxrules::RandomBelow(n)) == 0; };
  auto add = [this](int32_t kind) { kindChoices.push_back(kind); };
  if (on(119)) add(12);
  if (on(131)) add(12);
  if (on(135)) add(15);
  if (on(141)) add(12);
  if (on(165)) add(12);
  if (s.itemEffects[12] && chance(weaponList ? 2 : 4)) add(14);
  if (on(167)) add(12);
  if (on(172)) add(15);
  if (on(180)) add(15);
  if (on(187)) add(13);
  if (s.itemEffects[38] && (weaponList || chance(4))) add(17);
  if (s.itemEffects[51] && chance(weaponList ? 2 : 4)) add(12);
  if (!weaponList && s.itemEffects[52] && chance(2)) add(17);
}

uint8_t COMAction::DrawFetchKind() {
  if (kindChoices.empty()) return 0;
  pick = boxrules::RandomBelow(int(kindChoices.size()));
  const uint8_t kind = uint8_t(kindChoices[size_t(pick)] & 0xFF);
  kindChoices.clear();
  return kind;
}

void COMAction::Fetch() {
  const Status& s = *fighter->status;
  program = 0;
  if (fetchTarget && fetchTarget->holdSphere && fetchTarget->holdSphere->holder) {
    fetchTarget = nullptr;
    pattern = 0;
  }
  if (!fetchTarget && pattern == 4) pattern = 0;

  // Free objects of a kind (0: any), counted; the nearest by coordinate sums or the k-th in list order.
  auto countFree = [this](int32_t kind) {
    int32_t n = 0;
    for (const Chara* c : charas)
      if (Free(*c) && (kind == 0 || c->status->kind == kind)) ++n;
    return n;
  };
  auto chooseFree = [this, &s](int32_t kind, int32_t count) {
    pick = boxrules::RandomBelow(3);
    Chara* found = nullptr;
    if (pick >= 1) {
      double best = 0;
      for (Chara* c : charas) {
        if (!Free(*c) || (kind != 0 && c->status->kind != kind)) continue;
        const double d = std::abs((c->status->x + c->status->y + c->status->z) - (s.x + s.y + s.z));
        if (!found || d < best) found = c, best = d;
      }
    } else {
      pick = boxrules::RandomBelow(count);
      int32_t k = pick;
      for (Chara* c : charas) {
        if (!Free(*c) || (kind != 0 && c->status->kind != kind)) continue;
        if (k-- == 0) {
          found = c;
          break;
        }
      }
    }
    if (found) fetchTarget = found;
    return found != nullptr;
  };
  // Off the screen for a weapon of a kind the fighter uses; false when it uses none.
  auto goForWeapon = [this] {
    ListFetchKinds(StyleEntry(mood + 12), true);
    if (kindChoices.empty()) return false;
    pattern = 6;
    pick = boxrules::RandomBelow(4);
    SayBattleLine(6, pick);
    bringKind = DrawFetchKind();
    return true;
  };

  if (s.heldKind != 0) {
    chooseTacticAgain = 1;
  } else if ((!fetchTarget || fetchTarget->status->resistType == 22 || fetchTarget->status->resistType == 26) &&
             pattern != 4 && pattern != 6) {
    bool found = false;
    const int32_t preferred = StyleEntry(mood + 13);
    if (preferred != 0) {
      ListFetchKinds(preferred, false);
      fetchKind = DrawFetchKind();
      kindChoices.clear();
      objectCount = countFree(fetchKind);
      int32_t total = 0;
      for (const Chara* c : charas) total += c->status->kind >= 2;
      pick = boxrules::RandomBelow(4);
      if (pick >= 1 && objectCount >= 1) {
        chooseFree(fetchKind, objectCount);
        pattern = 4;
        found = true;
      } else if (total < g_weaponMaxNum) {
        found = goForWeapon();
        kindChoices.clear();
      }
    }
    if (preferred == 0 || !found) {
      const int32_t free = countFree(0);
      objectCount = 0;
      for (const Chara* c : charas) objectCount += c->status->kind >= 2;
      pick = boxrules::RandomBelow(4);
      if (objectCount >= g_weaponMaxNum || (pick >= 1 && free >= 1)) {
        ListFetchKinds(-1, false);
        fetchKind = DrawFetchKind();
        kindChoices.clear();
        objectCount = 0;
        pick = boxrules::RandomBelow(4);
        if (fetchKind != 0) {
          objectCount = countFree(fetchKind);
          chooseFree(fetchKind, objectCount);
        }
        if (fetchTarget) {
          pattern = 4;
        } else if (chooseFree(0, free)) {
          pattern = 4;
        }
      } else {
        pick = boxrules::RandomBelow(4);
        if (!goForWeapon()) chooseTacticAgain = 1;
        kindChoices.clear();
      }
    }
  }

  const bool edgeOpen = pattern != 6 || EdgeOpenForFetch(*stage, scrollX);
  if (s.takeType != 0) chooseTacticAgain = 1;
  if (!edgeOpen) {
    chooseTacticAgain = 1;
    pattern = 0;
  }
}
