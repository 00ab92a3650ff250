// The steps that start play on a stage with the fighters already chosen: the stage pictures, the
// fighters' gauges, equipped items and stand points, the stage's own objects and background, the
// music and the listener, and the values every start of play on a stage sets. The new-game start and
// the other screens that begin play call them in their own order.
#pragma once

class CScreenStage;

namespace story {

// Loads "Stages/Stage%d-%d.bmp" and its object layer at double size, the layer with its transparency
// mask, in place of the pictures of the stage before.
void LoadStagePictures(CScreenStage& s);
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
// What every start of play on a stage section sets: the scroll, the learning window, the cleared
// defeat state and minor-enemy slots, and the section's boss music ready in the second track.
void SetStageEntryValues(CScreenStage& s);

}  // namespace story
