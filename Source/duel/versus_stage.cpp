/*
 * Builds the stage of a versus fight in a fixed order: stage pictures, gauge pictures, each kind-1
 * character reset and put on a duel stand point, a camera centred on them, then weapons, scenery,
 * moving objects and background. If loading the pictures leaves no stage, every later step is
 * skipped. The scenery positions are copied into the object-position table right after the scenery
 * is created.
 */
#include "duel/versus_stage.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "chara/chara.h"
#include "chara/status.h"
#include "game/game_globals.h"
#include "game/screen_stage.h"
#include "shell/game_random.h"
#include "stage/stage.h"
#include "story/stage_start.h"

namespace duel {

namespace {

// Scales Random() to an index, giving 0..count-1 while Random() stays below 32768. The product is
// taken in 64 bits so it cannot overflow: Random() 20000 with count 3 gives 60000 / 32768 = 1, and
// Draw(0) is 0.
int32_t Draw(size_t count) { return int32_t(int64_t(Random()) * int64_t(count) / 32768); }

// Scenery entry j is also remembered as object position j + 8.
void RememberSceneryPositions(CScreenStage& s) {
  const Stage& st = *s.stage;
  for (size_t j = 0; j < st.objectX.size() && j < st.objectY.size() && j + 8 < s.objectPositionsX.size(); ++j) {
    s.objectPositionsX[j + 8] = st.objectX[j];
    s.objectPositionsY[j + 8] = st.objectY[j];
  }
}

}  // namespace

void PlaceOnDuelStandPoints(CScreenStage& s) {
  if (!s.stage) return;
  Stage& st = *s.stage;
  for (Chara* chara : s.charas) {
    Status& who = *chara->status;
    if (who.kind != 1) continue;
    chara->ResetForStage(st.mapColumns, st.mapRows);
    StandOnDuelPoint(st, who);
  }
}

void StandOnDuelPoint(Stage& st, Status& who) {
  const size_t points = std::min({st.duelPointCol.size(), st.duelPointRow.size(), st.duelPointZ.size()});
  if (points == 0 || who.hudSlot < 0) return;
  // The stage places by gauge place; a place past the table takes the entry it comes round to.
  const int16_t place = who.hudSlot;
  // PlaceAtDuelStandPoint reads the place from `hudSlot`, so the wrapped index is put there and
  // the old value is restored afterwards. Example: with 3 points, place 4 stands on entry 1.
  who.hudSlot = int16_t(size_t(place) % points);
  st.PlaceAtDuelStandPoint(who);
  who.hudSlot = place;
}

void SetStartingCamera(CScreenStage& s) {
  double sum = 0;
  size_t persons = 0;
  for (const Chara* chara : s.charas) {
    if (chara->status->kind != 1) continue;
    sum += chara->status->x;
    ++persons;
  }
  const double mean = persons == 0 ? 0 : sum / double(persons);
  const double width = s.pictureInfo[1].bmWidth;
  // Puts the mean x at screen x 304, clamped to the picture. Example: width 1280 and mean 1000
  // give -696, which is clamped to -640.
  s.scrollX = 304 - mean;
  if (s.scrollX > 0)
    s.scrollX = 0;
  else if (s.scrollX < 640 - width)
    s.scrollX = 640 - width;
}

void ScatterWeapons(CScreenStage& s, int32_t weaponCap) {
  if (!s.stage) return;
  const Stage& st = *s.stage;
  const size_t points = st.weaponTypes.size();
  const size_t cap = size_t(std::max(weaponCap, 0));
  const size_t used = points < cap ? points : cap;
  const size_t placeable = std::min({st.weaponPointCol.size(), st.weaponPointRow.size(), st.weaponPointZ.size()});
  for (size_t j = 0; j < used; ++j) {
    // Example: 5 points and cap 3 try points 0 to 2, each kept on a coin toss, while 2 points and
    // cap 8 use both.
    if (points >= cap && Draw(2) == 0) continue;
    story::FillWeaponBag(s.weaponBag, st.fieldType, st.weaponTypes[j]);
    // Drawn even for an empty bag; Draw(0) gives 0 and that index is not used.
    s.randomPick = Draw(s.weaponBag.size());
    // A point without a bag or without its place on the map gets nothing.
    if (!s.weaponBag.empty() && j < placeable) story::AddMovableObject(s, s.weaponBag[size_t(s.randomPick)], int(j));
    s.weaponBag.clear();
  }
}

void ScatterWeapons(CScreenStage& s) { ScatterWeapons(s, g_duelWeaponMaxNum); }

void BuildVersusStage(CScreenStage& s) {
  BuildVersusStage(s, s.stageNumber, s.areaNumber, g_duelWeaponMaxNum);
}

void BuildVersusStage(CScreenStage& s, int32_t stageNo, int32_t areaNo, int32_t weaponCap) {
  story::LoadStagePictures(s, stageNo, areaNo, false, s.duelStageFlag != 0);
  if (!s.stage) return;
  story::GiveGaugePictures(s);
  PlaceOnDuelStandPoints(s);
  SetStartingCamera(s);
  ScatterWeapons(s, weaponCap);
  story::CreateSceneryObjects(s);
  RememberSceneryPositions(s);
  story::CreateMovingObjects(s);
  story::CreateBackground(s);
  for (Chara* chara : s.charas)
    if (chara->status->kind == 1) chara->status->screenX = 304.0;
}

}  // namespace duel
