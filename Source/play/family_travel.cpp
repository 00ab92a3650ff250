/*
 * Moves families that are off the section being played across the travel map, one step each time
 * the family's sendFlag is set after Tick. Step fills three node lists on CScreenStage by the
 * family's roamKind: toward a target, away from one, or at random. ChooseStage then takes the
 * nearest node, falling back from the both-axes list to the across list to the down list. The node
 * index becomes the stage number, is brought into range, and gets a randomly drawn area. A failed
 * step, or one that lands on an occupied section, restores the saved stage and area.
 */
#include "play/family_travel.h"

#include <cstdlib>
#include <vector>

#include "catalogue/family.h"
#include "game/screen_stage.h"
#include "play/spawn_fighter.h"

namespace play {
namespace {

// A node farther than this (across plus down, in map pixels) sends the choice to the next list.
constexpr int32_t kNearEnough = 200;

// X and Y do not range-check, so Step tests IsNode on the family's node and the target first.
// Distance is across plus down.
struct Nodes {
  const CScreenStage& s;
  int32_t f;  // the family's node
  int32_t X(int32_t j) const { return s.mapNodeX[size_t(j)]; }
  int32_t Y(int32_t j) const { return s.mapNodeY[size_t(j)]; }
  int32_t Dx(int32_t j) const { return X(j) - X(f); }
  int32_t Dy(int32_t j) const { return Y(j) - Y(f); }
  int32_t Distance(int32_t j) const { return std::abs(X(f) - X(j)) + std::abs(Y(f) - Y(j)); }
};

size_t NodeCount(const CScreenStage& s) { return std::min(s.mapNodeX.size(), s.mapNodeY.size()); }
bool IsNode(const CScreenStage& s, int32_t j) { return j >= 0 && size_t(j) < NodeCount(s); }

template <class Test>
void Take(std::vector<int32_t>& into, size_t count, Test test) {
  for (int32_t j = 0; size_t(j) < count; ++j)
    if (test(j)) into.push_back(j);
}
template <class Test>
void TakeFrom(std::vector<int32_t>& into, const std::vector<int32_t>& from, Test test) {
  for (int32_t e : from)
    if (test(e)) into.push_back(e);
}

// Nodes on one side of the family's row (vertical) or column: the smaller side when `less`.
auto SideOf(const Nodes& n, bool vertical, bool less) {
  return [&n, vertical, less](int32_t j) {
    const int32_t d = vertical ? n.Dy(j) : n.Dx(j);
    return less ? d < 0 : d > 0;
  };
}

// The first strictly nearest node of a non-empty list.
void Nearest(const Nodes& n, const std::vector<int32_t>& list, int32_t& candidate, int32_t& distance) {
  candidate = list[0];
  distance = n.Distance(candidate);
  for (int32_t e : list)
    if (n.Distance(e) < distance) {
      candidate = e;
      distance = n.Distance(e);
    }
}

// Toward the cursor node: the cursor's quadrant (coin 0) or its diagonal sector (coin 1).
void TowardCursor(CScreenStage& s, const Nodes& n, int32_t c) {
  auto& ly = s.travelListY;
  auto& lx = s.travelListX;
  auto& lxy = s.travelListXY;
  const size_t count = NodeCount(s);
  // With coin 0, ly holds the cursor's vertical side, lx its horizontal side, and lxy the nodes of
  // ly also on that horizontal side, which is the cursor's quadrant. Example: with cursor Dy -50
  // and Dx 30, lxy is nodes with Dy < 0 and Dx > 0. A cursor on the family's row leaves ly and lxy
  // empty.
  if (DrawPick(s, 2) == 0) {
    if (n.Dy(c) != 0) Take(ly, count, SideOf(n, true, n.Dy(c) < 0));
    if (n.Dx(c) != 0) {
      Take(lx, count, SideOf(n, false, n.Dx(c) < 0));
      TakeFrom(lxy, ly, SideOf(n, false, n.Dx(c) < 0));
    }
    return;
  }
  // With coin 1, the two diagonals through the family's node split the map. ly keeps off-axis
  // nodes on the cursor's side of Dy = -Dx, lx those on its side of Dy = Dx, and lxy the nodes of
  // ly on both, which is the cursor's quarter. A cursor on an axis leaves all three lists empty.
  auto offAxes = [&n](int32_t j) { return n.Dy(j) != 0 && n.Dx(j) != 0; };
  const bool cursorOffAxes = offAxes(c);
  const bool beyondRising = n.Dy(c) > -n.Dx(c);
  const bool beyondFalling = n.Dy(c) > n.Dx(c);
  if (cursorOffAxes) {
    Take(ly, count, [&](int32_t j) { return offAxes(j) && (n.Dy(j) > -n.Dx(j)) == beyondRising; });
    Take(lx, count, [&](int32_t j) { return offAxes(j) && (n.Dy(j) > n.Dx(j)) == beyondFalling; });
  }
  TakeFrom(lxy, ly, [&](int32_t e) { return offAxes(e) && (n.Dy(e) > n.Dx(e)) == beyondFalling; });
}

// Away from the party's stage: on each axis away four times in five; a coin where the two share it.
void AwayFromParty(CScreenStage& s, const Nodes& n, int32_t p) {
  const size_t count = NodeCount(s);
  // Returns true for the smaller side. With d > 0 (the party is on the larger side), true means
  // away, drawn four times in five. Example: party Dy +100 takes nodes with Dy < 0 with odds 4 in
  // 5.
  auto less = [&](int32_t d) {
    if (d == 0) return DrawPick(s, 2) != 0;
    const bool away = DrawPick(s, 5) != 0;
    return d > 0 ? away : !away;
  };
  Take(s.travelListY, count, SideOf(n, true, less(n.Dy(p))));
  Take(s.travelListX, count, SideOf(n, false, less(n.Dx(p))));
  // The horizontal side of lxy is drawn apart from lx's, so the two lists can lie on opposite
  // sides. A Dx of 0 uses s.randomPick as it stands, with no new draw.
  const bool lessXY = n.Dx(p) == 0 ? s.randomPick != 0 : less(n.Dx(p));
  TakeFrom(s.travelListXY, s.travelListY, SideOf(n, false, lessXY));
}

// At random: a preferred side on each axis, the other when the preferred one has no node.
void AtRandom(CScreenStage& s, const Nodes& n) {
  const size_t count = NodeCount(s);
  const bool a = DrawPick(s, 2) != 0;
  Take(s.travelListY, count, SideOf(n, true, a));
  if (s.travelListY.empty()) Take(s.travelListY, count, SideOf(n, true, !a));
  const bool b = DrawPick(s, 2) != 0;
  Take(s.travelListX, count, SideOf(n, false, b));
  if (s.travelListX.empty()) Take(s.travelListX, count, SideOf(n, false, !b));
  TakeFrom(s.travelListXY, s.travelListY, SideOf(n, false, b));
  if (s.travelListXY.empty()) TakeFrom(s.travelListXY, s.travelListY, SideOf(n, false, !b));
}

// The new stage from the three lists; false leaves the stage as it is.
bool ChooseStage(const CScreenStage& s, const Nodes& n, int32_t kind, bool nearBothIsFinal, int32_t& stage) {
  const auto& ly = s.travelListY;
  const auto& lx = s.travelListX;
  const auto& lxy = s.travelListXY;
  // lxy is always drawn from ly, so ly is non-empty whenever lxy is, and Nearest never gets an
  // empty list here. Example for kinds 0 and 2: the nearest lxy node is at 250, past 200. The
  // nearest lx node at 150 replaces it. Had that also been past 200, ly's nearest would be taken
  // at any distance.
  int32_t candidate = n.f, distance = 0;
  if (kind == 1) {
    if (!lxy.empty()) Nearest(n, lxy, candidate, distance);
    if (nearBothIsFinal && !lxy.empty() && distance <= kNearEnough) {
      stage = candidate;
      return true;
    }
    if ((lxy.empty() || distance > kNearEnough) && !lx.empty()) Nearest(n, lx, candidate, distance);
    if ((lx.empty() || distance > kNearEnough) && !ly.empty()) Nearest(n, ly, candidate, distance);
    // With all lists empty, the family's own node is kept and only the area is redrawn.
    stage = candidate;
    return true;
  }
  // Step ignores this result, so the stage stays and the area is still redrawn.
  if (lxy.empty()) return false;
  Nearest(n, lxy, candidate, distance);
  if (distance > kNearEnough && !lx.empty()) Nearest(n, lx, candidate, distance);
  if (distance > kNearEnough) Nearest(n, ly, candidate, distance);
  stage = candidate;
  return true;
}

bool Occupied(const CScreenStage& s, const Family& family) {
  if (family.stageNo == s.stageNumber && family.areaNo == s.areaNumber) return true;
  for (const Family* other : s.families)
    if (other != &family && other->stageNo == family.stageNo && other->areaNo == family.areaNo) return true;
  return false;
}

// The step itself; false when it has to be undone.
bool Step(CScreenStage& s, Family& family, const TravelAims& aims) {
  const int32_t kind = family.roamKind;
  if (kind >= 0 && kind <= 2) {
    const int32_t target = kind == 0 ? aims.toward : aims.awayFrom;
    if (!IsNode(s, family.stageNo) || (kind != 2 && !IsNode(s, target))) return false;
    const Nodes n{s, family.stageNo};
    if (kind == 0) TowardCursor(s, n, target);
    if (kind == 1) AwayFromParty(s, n, target);
    if (kind == 2) AtRandom(s, n);
    ChooseStage(s, n, kind, aims.nearBothIsFinal, family.stageNo);
  }
  // One step back over either end is allowed. For example, -1 becomes 1, and with 5 stages, 5
  // becomes 3. Anything farther out fails.
  const int32_t stages = int32_t(s.areaStageCounts.size());
  if (family.stageNo < 0)
    family.stageNo += 2;
  else if (family.stageNo >= stages)
    family.stageNo -= 2;
  if (family.stageNo < 0 || family.stageNo >= stages) return false;
  const int32_t areas = s.areaStageCounts[size_t(family.stageNo)];
  family.areaNo = DrawPick(s, size_t(std::max(areas, 0)));
  return !Occupied(s, family);
}

}  // namespace

void TravelFamily(CScreenStage& s, Family& family) {
  // In stage play the target is the map cursor, the flee point is the party's stage, and a near
  // node in both directions is not taken at once.
  TravelFamily(s, family, TravelAims{s.mapCursor, s.stageNumber, false});
}

void TravelFamily(CScreenStage& s, Family& family, const TravelAims& aims) {
  family.Tick();
  if (!family.sendFlag) return;
  // The place is saved before Step so a failed step can be undone.
  const int32_t stageNo = family.stageNo, areaNo = family.areaNo;
  // Take and TakeFrom only append, so the lists must start empty for each step.
  s.travelListX.clear();
  s.travelListY.clear();
  s.travelListXY.clear();
  if (!Step(s, family, aims)) {
    family.stageNo = stageNo;
    family.areaNo = areaNo;
  }
  family.font = s.StageFont();
}

}  // namespace play
