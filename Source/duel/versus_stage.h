// The stage side of a versus fight, built once its fighters stand at the front of `charas` in place
// order: the stage pictures, the fighters' gauges and duel stand points, the camera, the weapons at
// the weapon points, the scenery, the moving objects and the background. The start of a free battle
// calls it, and so do the fights that are built again in place.
#pragma once
#include <cstdint>

class CScreenStage;
class Stage;
struct Status;

namespace duel {

// Every step below in order, then every person's screen x 304: the stage pictures of the current
// stage number and area, weapons up to `g_duelWeaponMaxNum`.
void BuildVersusStage(CScreenStage& s);
// The same for the pictures of stage `stageNo` (area `areaNo`) with weapons up to `weaponCap`.
void BuildVersusStage(CScreenStage& s, int32_t stageNo, int32_t areaNo, int32_t weaponCap);

// Each person is reset for the stage and stands on the duel stand point of its place (its gauge
// place); with fewer stand points than places the entries are used again in turn, and without any the
// fighter stays where it was made.
void PlaceOnDuelStandPoints(CScreenStage& s);
// One fighter onto the stand point of its place, as above.
void StandOnDuelPoint(Stage& st, Status& who);
// The camera over the middle of the persons, kept on the stage picture.
void SetStartingCamera(CScreenStage& s);
// At most `weaponCap` weapon points get a movable object drawn from their bag; when the stage has as
// many points as that or more, each point is used with one chance in two.
void ScatterWeapons(CScreenStage& s, int32_t weaponCap);
// The same with the free battle's cap `g_duelWeaponMaxNum`.
void ScatterWeapons(CScreenStage& s);

}  // namespace duel
