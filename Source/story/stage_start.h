// The steps that start play on a stage with the fighters already chosen: the stage pictures, the
// fighters' gauges, equipped items and stand points, the stage's own objects and background, the
// music and the listener. The new-game start and the other screens that begin play call them in their
// own order.
#pragma once
#include <cstdint>
#include <vector>

class CScreenStage;

namespace story {

// Loads "Stages/Stage%d-%d.bmp" (or "Stages/DuelStage%d.bmp" for a duel stage) and its object layer at
// double size, the layer with its transparency mask, in place of the pictures of the stage before.
void LoadStagePictures(CScreenStage& s, bool duelStage = false);
// What failed while the stage picture (not its object layer) was loaded and doubled.
struct PictureProblems {
  bool notLoaded = false;     // the file gave no picture
  bool noSizeRecord = false;  // the doubled picture's size could not be read
  bool emptyDoubled = false;  // the doubled picture has no height
  bool notStretched = false;  // doubling the picture failed
};
// The same for the given section, from its other look "Stages/Stage%d-%ds.bmp" when `variant` is set.
PictureProblems LoadStagePictures(CScreenStage& s, int32_t stageNo, int32_t areaNo, bool variant, bool duelStage = false);
// Every fighter on the stage, then every party member, gets the gauge and damage-digit pictures.
void GiveGaugePictures(CScreenStage& s);
// The player-side fighters on the stage apply their party's equipped items, the double-effect book
// first.
void ApplyEquippedItems(CScreenStage& s);
// The player-side fighters are reset for the stage and stand at the first row of stand points.
void PlaceAtStandPoints(CScreenStage& s);
// The stage's movable objects: one at each weapon point, its kind drawn from the pool of the stage's
// field type and the point's code.
void CreateMovableObjects(CScreenStage& s);
// The object kinds one weapon point can get, one entry per chance, by the stage's field type and the
// point's code; empty for a field type or code without a list.
void FillWeaponBag(std::vector<int32_t>& bag, int fieldType, int code);
// A movable object of `kind` from the weapon sheet, added to the charas and put on weapon point `point`.
void AddMovableObject(CScreenStage& s, int32_t kind, int point);
// The scenery sprites of the stage's object table.
void CreateSceneryObjects(CScreenStage& s);
// The moving objects of the stage, caught up with the stage's moves of its first timer period.
void CreateMovingObjects(CScreenStage& s);
// A new background object for the stage picture, at the current scroll.
void CreateBackground(CScreenStage& s);
// The players' fighters stand at screen x 304.
void PutPlayersOnScreen(CScreenStage& s);
// "Bgms/Stage%d.wav" of the current stage, looped, in place of the music before.
void StartStageMusic(CScreenStage& s);
// Sounds are heard from the middle of the stage's front row; the listener stands there, still.
void PlaceListener(int rows);
// The steps of loading a section that the travel map's departure runs in its own order:
// everyone outside the party goes, except an object someone is holding, which comes along where it
// is (let go, when its holder goes);
void RemoveOldSection(CScreenStage& s);
// the planners start on the new stage with its balloon font;
void ResetPlanners(CScreenStage& s);
// on a stage with townspeople, the look of one family's first member drawn for them;
void PickTownspeopleLook(CScreenStage& s);
// the boss music of the last family standing on the section, ready in the second track.
void PrepareBossMusic(CScreenStage& s);

}  // namespace story
