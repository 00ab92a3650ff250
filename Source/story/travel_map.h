// The travel map: the stages as nodes on one picture, the party's cursor and a marker for every
// family. With the bus caller switched on the cursor walks along the links between stages and the
// party departs for the stage under it; the families roam over the map while it is shown.
#pragma once
#include <cstdint>

class CScreenStage;
class Family;

namespace story {

// The map's working values in the game object's lists.
enum MapValue { kMapTargetX, kMapTargetY, kMapMarkerX, kMapMarkerY };
enum FamilyList { kFamilyNodeX, kFamilyNodeY, kFamilyMarkerX, kFamilyMarkerY, kFamilySpreadX };

// Whether stage `k` has a node on the map.
bool HasMapNode(const CScreenStage& s, int32_t k);
// Whether the family stands on a node (an unplaced family or one on a stage without a node is left
// off the map: not drawn, not moved).
bool OnMap(const CScreenStage& s, const Family& family);
// The sideways step of the n-th occupant of a node (n counted from 0 before it).
double SpreadOf(int32_t sharedBefore);

// The first frame: the cursor on the party's node, one marker per family on its node and spread.
void SetUpTravelMap(CScreenStage& s);
// Back to the pause menu with the stage's music made ready; the party stays where it is.
void LeaveTravelMap(CScreenStage& s);
// The cursor along a link: right or left first, else down or up. True when it moved.
bool MoveMapCursor(CScreenStage& s, int x, int y);
// The party travels to the stage under the cursor: the stage is built from its first area around the
// party, one stage-play update runs and the pause menu shows over it.
void DepartFromMap(CScreenStage& s);

// Moves a marker about 2 pixels toward its target along the straight line, landing on it exactly.
void GlideMarker(double& x, double& y, double targetX, double targetY);
// The node positions of the cursor and the families, their spread, and every marker's glide.
void PlaceMapMarkers(CScreenStage& s);
// The pointer, the cursor figure and the family markers.
void DrawMapFigures(CScreenStage& s);
// The families' clocks on the map and the steps of those whose period elapsed.
void RoamFamilies(CScreenStage& s);

}  // namespace story
