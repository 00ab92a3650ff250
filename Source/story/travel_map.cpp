// The travel map's frame: the players' input, the set-up on entry, leaving, the cursor and the
// departure, then the picture and the families' roaming.
#include "story/travel_map.h"

#include <algorithm>

#include "catalogue/family.h"
#include "game/game_globals.h"
#include "game/menus/menu_kit.h"
#include "game/screen_stage.h"
#include "play/family_travel.h"
#include "play/spawn_fighter.h"

namespace story {

namespace {

// True only when the party has at least one special item and the first one equals 2.
// DrawMapFigures repeats the same test for the pointer.
bool BusCallerOn(const CScreenStage& s) { return !s.specialItems.empty() && s.specialItems[0] == 2; }

// Empties every per-family list and the facing flags. While their sizes differ from the family
// count, PlaceMapMarkers and DrawMapFigures skip the families, so leaving the map hides them.
void ClearFamilyLists(CScreenStage& s) {
  for (auto& list : s.mapNodes) list.clear();
  s.mapFlags.clear();
}

}  // namespace

bool HasMapNode(const CScreenStage& s, int32_t k) {
  // A node needs all three coordinate lists, so the shortest list bounds the valid stage numbers.
  // A negative stage always falls outside.
  const size_t nodes = std::min({s.mapNodeX.size(), s.mapNodeX2.size(), s.mapNodeY.size()});
  return k >= 0 && size_t(k) < nodes;
}

bool OnMap(const CScreenStage& s, const Family& family) { return HasMapNode(s, family.stageNo); }

double SpreadOf(int32_t sharedBefore) {
  static constexpr double kSpreads[] = {0.0, -32.0, 32.0, -48.0, 48.0};
  // The occupant count is clamped to 0..4, so occupants 0 to 4 are offset 0, -32, 32, -48 and 48
  // pixels, and a sixth or later occupant reuses 48.
  return kSpreads[std::clamp(sharedBefore, 0, 4)];
}

void SetUpTravelMap(CScreenStage& s) {
  // The target starts at 0, and the marker is placed directly on the cursor's node (or at 0 when
  // that stage has no node). PlaceMapMarkers later sets the target to the node.
  s.mapCursor = s.stageNumber;
  s.mapWorkValues[kMapTargetX] = s.mapWorkValues[kMapTargetY] = 0;
  const bool cursorOnMap = HasMapNode(s, s.mapCursor);
  s.mapWorkValues[kMapMarkerX] = cursorOnMap ? s.mapNodeX[size_t(s.mapCursor)] : 0;
  s.mapWorkValues[kMapMarkerY] = cursorOnMap ? s.mapNodeY[size_t(s.mapCursor)] : 0;
  ClearFamilyLists(s);
  // Every family gets an entry in each list, even one that is off the map (placed at 0, 0), so the
  // lists stay indexed by family. The markers start on their nodes, so nothing glides on entry.
  for (const Family* f : s.families) {
    const bool on = OnMap(s, *f);
    const double x = on ? s.mapNodeX[size_t(f->stageNo)] : 0, y = on ? s.mapNodeY[size_t(f->stageNo)] : 0;
    s.mapNodes[kFamilyNodeX].push_back(x);
    s.mapNodes[kFamilyMarkerX].push_back(x);
    s.mapNodes[kFamilyNodeY].push_back(y);
    s.mapNodes[kFamilyMarkerY].push_back(y);
    s.mapNodes[kFamilySpreadX].push_back(0.0);
  }
  // One random flag per family. DrawMapFigures uses it as the resting mirror of a family whose
  // roamKind is 2.
  for (size_t j = 0; j < s.families.size(); ++j) s.mapFlags.push_back(play::DrawPick(s, 2) != 0);
  // The cursor's node counts as taken first. Example: with the cursor on stage 3 and two families
  // there, the families find 1 and 2 earlier occupants and get spreads of -32 and 32.
  s.occupiedNodes.assign(1, s.mapCursor);
  for (size_t j = 0; j < s.families.size(); ++j) {
    const int32_t node = s.families[j]->stageNo;
    if (!OnMap(s, *s.families[j])) continue;
    const auto shared = std::count(s.occupiedNodes.begin(), s.occupiedNodes.end(), node);
    s.mapNodes[kFamilySpreadX][j] = SpreadOf(int32_t(shared));
    s.occupiedNodes.push_back(node);
  }
  // Only the drawn markers carry the spread. The node lists keep the bare node, so PlaceMapMarkers
  // can add a freshly counted spread to the target each frame.
  for (size_t j = 0; j < s.families.size(); ++j) s.mapNodes[kFamilyMarkerX][j] += s.mapNodes[kFamilySpreadX][j];
  s.firstFrame = 0;
}

void LeaveTravelMap(CScreenStage& s) {
  // With mode 2, PlaceMapMarkers and DrawMapFigures skip the families, which already happens in
  // the frame in which the map is left.
  s.mode = 2;
  ClearFamilyLists(s);
  menukit::PrepareStageMusic(s);
}

bool MoveMapCursor(CScreenStage& s, int x, int y) {
  // The link lists: up, down, left, right.
  size_t direction = 4;
  // Horizontal input wins. Example: x 1 with y -1 picks list 3 (right), and the vertical push is
  // ignored.
  if (x > 0) direction = 3;
  else if (x < 0) direction = 2;
  else if (y > 0) direction = 1;
  else if (y < 0) direction = 0;
  // With no push, or with a negative cursor, the cursor stays where it is and no sound plays.
  if (direction == 4 || s.mapCursor < 0) return false;
  const std::vector<int32_t>& links = s.areaLinks[direction];
  // A stage beyond the end of the list has no link in that direction.
  if (size_t(s.mapCursor) >= links.size()) return false;
  const int32_t next = links[size_t(s.mapCursor)];
  // A link to a stage without a node is not followed.
  if (next == -1 || !HasMapNode(s, next)) return false;
  s.mapCursor = next;
  menukit::PlayEffect(menukit::kSelectSound);
  return true;
}

void RoamFamilies(CScreenStage& s) {
  for (Family* f : s.families) {
    if (!OnMap(s, *f)) continue;
    // A family that already stands on the party's stage and area, with the cursor on that stage as
    // well, stays put. Every other family on the map travels toward the cursor's stage.
    if (f->stageNo == s.stageNumber && f->stageNo == s.mapCursor && f->areaNo == s.areaNumber) continue;
    play::TravelFamily(s, *f, play::TravelAims{s.mapCursor, s.mapCursor, true});
  }
}

}  // namespace story

void CScreenStage::TravelMap() {
  using namespace menukit;
  constexpr unsigned kMapControls = kMoveXPushed | kMoveYPushed | kPunch | kKick | kStart | kSelect;
  const MenuControls in = FirstActiveControls(inputs, PlayerRecords(*this), kMapControls, kMapControls);
  // The set-up runs before the input is handled, so leaving or departing on the first frame
  // already sees filled lists.
  if (firstFrame) story::SetUpTravelMap(*this);
  const bool busCaller = story::BusCallerOn(*this);
  // Kick always leaves. Start leaves only while the bus caller is off, because with it on, start
  // departs instead.
  if (in.kickPushed || (in.startPushed && !busCaller)) story::LeaveTravelMap(*this);
  if (busCaller) {
    story::MoveMapCursor(*this, in.moveXPushed, in.moveYPushed);
    if (in.punchPushed || in.startPushed) story::DepartFromMap(*this);
  }

  // The picture is drawn first, then the markers are placed and drawn, and the roaming comes last,
  // so a family's step shows on the next frame.
  BeginPaintedFrame(*this);
  // The map picture is held doubled already: drawn one to one from y 80.
  if (mapDC)
    gdi::StretchBlt(backDC, 0, 80, mapInfo.bmWidth, mapInfo.bmHeight, mapDC, 0, 0, mapInfo.bmWidth, mapInfo.bmHeight,
                    gdi::SRCCOPY);
  story::PlaceMapMarkers(*this);
  story::DrawMapFigures(*this);
  story::RoamFamilies(*this);
  // mapAnimCount cycles through 0..31 and selects the poses in RestingPose and WalkingPose.
  if (++mapAnimCount >= 32) mapAnimCount = 0;
  AdvanceBlink(modeFrame);
  EndMenuFrame(*this);
}
