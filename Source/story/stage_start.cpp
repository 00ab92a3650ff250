/*
 * Builds what a stage needs before play. The stage picture and its object layer are loaded from
 * bitmap files and doubled through GDI, and the layer is masked around a key colour. The bitmaps
 * and device contexts are fields of the CScreenStage. The Back objects for the background, scenery
 * and moving objects keep pointers to those fields, so they draw whatever LoadStagePictures last
 * put there. The other steps give fighters their gauges, items and stand points, replace the music
 * and place the listener; LoadStageSection loads the pictures and background before the objects.
 */
#include "story/stage_start.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "catalogue/items_in_effect.h"
#include "catalogue/item_list.h"
#include "catalogue/party.h"
#include "chara/background/back.h"
#include "chara/chara.h"
#include "chara/status.h"
#include "game/game_globals.h"
#include "game/screen_stage.h"
#include "platform/image_files.h"
#include "platform/problem_log.h"
#include "shell/consumption_graphic.h"
#include "shell/damage_graphic.h"
#include "shell/effect_sound.h"
#include "shell/sound.h"
#include "shell/sound_device.h"
#include "shell/winmain.h"
#include "stage/stage.h"

namespace story {

namespace {

// Pixels of exactly this colour in an object layer are made see-through by the mask steps in
// LoadStagePictures.
constexpr gdi::COLORREF kTransparentKey = gdi::RGB(0, 200, 200);

// Loads the picture at `path` into a new bitmap of the window's kind at double size; `info` gets its
// size record and `loaded` the size of the file's picture. The loaded picture stays in `s.loadDC`.
PictureProblems LoadDoubled(CScreenStage& s, const char* path, gdi::HBITMAP& bitmap, gdi::HDC& dc, gdi::BITMAP& info) {
  PictureProblems problems;
  // A stage's pictures are loaded each time it is played: a file that is missing, say, is named once a run.
  plat::ReportOnceARun(
      [&] { s.loadBitmap = gdi::LoadImage(nullptr, path, gdi::IMAGE_BITMAP, 0, 0, gdi::LR_LOADFROMFILE); });
  // Without a bitmap, loadInfo keeps what it held; LoadStagePictures zeroes it before the stage
  // picture, so a missing stage picture gives width and height 0 and notLoaded.
  if (s.loadBitmap) gdi::GetObject(s.loadBitmap, sizeof s.loadInfo, &s.loadInfo);
  const int32_t w = s.loadInfo.bmWidth, h = s.loadInfo.bmHeight;
  problems.notLoaded = h == 0;
  s.loadDC = gdi::CreateCompatibleDC(nullptr);
  if (s.loadBitmap) gdi::SelectObject(s.loadDC, s.loadBitmap);
  // The new bitmap is twice each side: a 320 by 240 file gives 640 by 480.
  bitmap = gdi::CreateCompatibleBitmap(g_windowDC, 2 * w, 2 * h);
  problems.noSizeRecord = !bitmap || gdi::GetObject(bitmap, sizeof info, &info) == 0;
  problems.emptyDoubled = info.bmHeight == 0;
  dc = gdi::CreateCompatibleDC(nullptr);
  if (bitmap) gdi::SelectObject(dc, bitmap);
  const bool stretched = gdi::StretchBlt(dc, 0, 0, 2 * w, 2 * h, s.loadDC, 0, 0, w, h, gdi::SRCCOPY);
  // Each source pixel becomes a 2 by 2 block; a failed stretch counts only when the file had a
  // picture, so an empty picture is not reported as notStretched.
  problems.notStretched = w > 0 && h > 0 && !stretched;
  return problems;
}

// The DC goes before the bitmap because GDI does not delete a bitmap still selected into a DC; the
// nulled handles make a second call do nothing.
void ReleaseLoaded(CScreenStage& s) {
  if (s.loadDC) gdi::DeleteDC(s.loadDC);
  if (s.loadBitmap) gdi::DeleteObject(s.loadBitmap);
  s.loadDC = nullptr;
  s.loadBitmap = nullptr;
}

// An index past the end gives a value-initialised T, 0 for the numeric tables, so a short column
// leaves its field 0 instead of reading out of range.
template <class T>
T At(const std::vector<T>& list, size_t i) {
  return i < list.size() ? list[i] : T{};
}

}  // namespace

void LoadStagePictures(CScreenStage& s, bool duelStage) {
  LoadStagePictures(s, s.stageNumber, s.areaNumber, false, duelStage);
}

PictureProblems LoadStagePictures(CScreenStage& s, int32_t stageNo, int32_t areaNo, bool variant, bool duelStage) {
  const char* look = variant ? "s" : "";
  for (gdi::HDC* dc : {&s.stageDC, &s.stageObjectDC, &s.stageObjectMaskDC}) {
    if (*dc) gdi::DeleteDC(*dc);
    *dc = nullptr;
  }
  for (gdi::HBITMAP* bitmap : {&s.stageBitmap, &s.stageObjectBitmap, &s.stageObjectMaskBitmap}) {
    if (*bitmap) gdi::DeleteObject(*bitmap);
    *bitmap = nullptr;
  }
  s.pictureInfo[1] = gdi::BITMAP{};
  s.pictureInfo[2] = gdi::BITMAP{};
  ReleaseLoaded(s);
  s.loadInfo = gdi::BITMAP{};

  if (duelStage)
    std::snprintf(s.pathBuffer, sizeof s.pathBuffer, "Stages/DuelStage%d.bmp", stageNo);
  else
    std::snprintf(s.pathBuffer, sizeof s.pathBuffer, "Stages/Stage%d-%d%s.bmp", stageNo, areaNo, look);
  // Only the stage picture's problems are returned; those of the object layer are dropped.
  const PictureProblems problems = LoadDoubled(s, s.pathBuffer, s.stageBitmap, s.stageDC, s.pictureInfo[1]);
  ReleaseLoaded(s);

  if (duelStage)
    std::snprintf(s.pathBuffer, sizeof s.pathBuffer, "Stages/DuelStage%d_Object.bmp", stageNo);
  else
    std::snprintf(s.pathBuffer, sizeof s.pathBuffer, "Stages/Stage%d-%d%s_Object.bmp", stageNo, areaNo, look);
  LoadDoubled(s, s.pathBuffer, s.stageObjectBitmap, s.stageObjectDC, s.pictureInfo[2]);
  // ReleaseLoaded clears the handles but not loadInfo, so w and h are still the object file's own
  // size, and each mask step works at double that.
  const int32_t w = s.loadInfo.bmWidth, h = s.loadInfo.bmHeight;

  // The key colour of the layer becomes white, so that the layer can be ANDed over its mask.
  gdi::HBITMAP maskBits = gdi::CreateBitmap(2 * w, 2 * h, 1, 1, nullptr);
  s.maskDC = gdi::CreateCompatibleDC(nullptr);
  if (maskBits) gdi::SelectObject(s.maskDC, maskBits);
  // In a colour-to-monochrome BitBlt, pixels matching the source's background colour become white
  // and all others black, so the temporary mask is white exactly where the layer has the key
  // colour.
  s.oldBkColor = gdi::SetBkColor(s.stageObjectDC, kTransparentKey);
  gdi::BitBlt(s.maskDC, 0, 0, 2 * w, 2 * h, s.stageObjectDC, 0, 0, gdi::SRCCOPY);
  gdi::SetBkColor(s.stageObjectDC, s.oldBkColor);
  s.stageObjectMaskBitmap = gdi::CreateCompatibleBitmap(g_windowDC, 2 * w, 2 * h);
  s.stageObjectMaskDC = gdi::CreateCompatibleDC(nullptr);
  if (s.stageObjectMaskBitmap) gdi::SelectObject(s.stageObjectMaskDC, s.stageObjectMaskBitmap);
  // The inverted copy leaves the key black and the rest white in the kept mask; MERGEPAINT then
  // ORs the layer with that mask's inverse, turning key pixels white and leaving all others as
  // they were.
  gdi::BitBlt(s.stageObjectMaskDC, 0, 0, 2 * w, 2 * h, s.maskDC, 0, 0, gdi::NOTSRCCOPY);
  gdi::BitBlt(s.stageObjectDC, 0, 0, 2 * w, 2 * h, s.stageObjectMaskDC, 0, 0, gdi::MERGEPAINT);
  gdi::DeleteDC(s.maskDC);
  s.maskDC = nullptr;
  if (maskBits) gdi::DeleteObject(maskBits);
  ReleaseLoaded(s);
  return problems;
}

void GiveGaugePictures(CScreenStage& s) {
  if (s.consumptionGraphics.empty() || !s.damageGraphic || !s.stage) return;
  // A fieldType2 beyond the loaded schemes falls back to scheme 0: with three schemes, field type
  // 5 uses the first. The second gauge is always the last scheme, the same one when only one is
  // loaded.
  const size_t scheme = s.stage->fieldType2 < s.consumptionGraphics.size() ? s.stage->fieldType2 : 0;
  const gdi::HDC gauge = s.consumptionGraphics[scheme]->holderDC;
  const gdi::HDC gauge2 = s.consumptionGraphics.back()->holderDC;
  const DamageGraphic& digits = *s.damageGraphic;
  for (auto* list : {&s.charas, &s.party})
    for (Chara* chara : *list)
      chara->SetGaugeGraphics(gauge, gauge2, s.pictureInfo[5], digits.holderDC, digits.digitMaskDC, digits.holderInfo);
}

void ApplyEquippedItems(CScreenStage& s) {
  if (!s.itemList) return;
  for (Chara* chara : s.charas) {
    Status& st = *chara->status;
    Party* p = st.party;
    if (st.side < 1 || !p) continue;
    catalogue::ApplyItemsInEffect(*s.itemList, *p, st, &s.showEnemyGauges, &s.specialItems);
  }
}

void PlaceAtStandPoints(CScreenStage& s) {
  if (!s.stage) return;
  for (Chara* chara : s.charas) {
    if (chara->status->side < 1) continue;
    chara->ResetForStage(s.stage->mapColumns, s.stage->mapRows);
    s.stage->PlaceAtStandPoint(*chara->status, 0);
  }
}

void CreateSceneryObjects(CScreenStage& s) {
  if (!s.stage) return;
  const Stage& st = *s.stage;
  // A row's place in the position tables is its object number; rows past their end place nothing.
  for (size_t j = 0; j < st.objectData1.size() && j + 8 < s.objectPositionsX.size(); ++j) {
    // Scenery objects are numbered from 8: row 0 becomes object 8 at position slot 8, and a
    // position table of 20 slots places at most 12 rows.
    s.objectPositionsX[j + 8] = At(st.objectX, j);
    s.objectPositionsY[j + 8] = At(st.objectY, j);
    s.charas.push_back(new Back(s.backDC, &s.stageObjectDC, &s.stageObjectMaskDC, &s.pictureInfo[2], int32_t(j + 8),
                                At(st.objectData1, j), At(st.objectData2, j), At(st.objectData3, j),
                                At(st.objectData4, j), At(st.objectData5, j), At(st.objectX, j), At(st.objectY, j),
                                At(st.objectZ, j), At(st.objectWidth, j), At(st.objectDepth, j),
                                At(st.objectHeight, j)));
  }
}

void CreateMovingObjects(CScreenStage& s) {
  if (!s.stage) return;
  const Stage& st = *s.stage;
  for (size_t k = 0; k < st.moveObjectKind.size(); ++k) {
    Back* object = new Back(s.backDC, &s.stageObjectDC, &s.stageObjectMaskDC, &s.pictureInfo[2], int32_t(k + 10),
                            At(st.moveObjectKind, k), At(st.moveObjectPicture, k), At(st.moveObjectX, k),
                            At(st.moveObjectY, k), At(st.moveObjectZ, k), int16_t(std::trunc(At(st.moveObjectWidth, k))),
                            int16_t(std::trunc(At(st.moveObjectDepth, k))),
                            int16_t(std::trunc(At(st.moveObjectHeight, k))), At(st.moveObjectDestinations, k));
    s.charas.push_back(object);
    Status& o = *object->status;
    // The object catches up with the moves of the stage's first timer period.
    if (!st.timeCounts.empty())
      for (int t = 0; t < st.timeCounts[0]; ++t) {
        for (size_t m = 0; m < st.moveKind.size(); ++m) {
          if (At(st.moveTarget, m) != int16_t(k) || At(st.moveFrame, m) != t) continue;
          switch (st.moveKind[m]) {
            case 0:
              // Move parameters are in hundredths: 150 gives a speed of 1.5.
              o.moveX = At(st.moveParam1, m) * 0.01;
              o.moveY = At(st.moveParam2, m) * 0.01;
              o.moveZ = At(st.moveParam3, m) * 0.01;
              break;
            case 1: o.objectIndex = At(st.moveParam1, m); break;
            // Kind 3 puts the object back at rest with its table row's place, picture and box.
            case 3:
              o.moveX = o.moveY = o.moveZ = 0;
              o.objectIndex = At(st.moveObjectPicture, k);
              o.x = At(st.moveObjectX, k);
              o.y = At(st.moveObjectY, k);
              o.z = At(st.moveObjectZ, k);
              o.boxWidth = o.boxCentre = int16_t(std::trunc(At(st.moveObjectWidth, k)));
              o.boxDepth = int16_t(std::trunc(At(st.moveObjectDepth, k)));
              o.boxHeight = int16_t(std::trunc(At(st.moveObjectHeight, k)));
              break;
            default: break;
          }
        }
        object->ApplyPhysics();
      }
    // Drawing values come from the graphic row of the picture index the catch-up ended on; a
    // negative index, or one past moveGraphicLeft, leaves drawParams untouched.
    const size_t g = size_t(o.objectIndex);
    if (o.objectIndex >= 0 && g < st.moveGraphicLeft.size()) {
      auto& d = object->drawParams;
      d[12] = st.moveGraphicLeft[g];
      d[13] = At(st.moveGraphicTop, g);
      d[4] = At(st.moveGraphicWidth, g);
      d[5] = At(st.moveGraphicHeight, g);
      d[21] = int32_t(std::trunc(At(st.moveGraphicX, g)));
      d[22] = int32_t(std::trunc(At(st.moveGraphicY, g)));
      d[23] = int32_t(std::trunc(At(st.moveGraphicZ, g)));
      object->poseFrame = st.moveGraphicLeft[g];
    }
  }
}

void CreateBackground(CScreenStage& s) {
  // The old background is deleted first; without a stage the animation type passed is -1.
  delete s.background;
  s.background = new Back(s.backDC, &s.stageDC, &s.stageMaskDC, &s.pictureInfo[1], 0, 0, 0, 0, 0,
                          s.stage ? s.stage->aniType : int16_t(-1), s.scrollX, 0, 0, 0, 0, 0);
}

void PutPlayersOnScreen(CScreenStage& s) {
  for (Chara* chara : s.charas)
    if (chara->status->playerNo > 0) chara->status->screenX = 304.0;
}

void StartStageMusic(CScreenStage& s) {
  if (s.bgm) {
    s.bgm->Pause();
    delete s.bgm;
  }
  s.bgm = nullptr;
  // This uses stageNumber, the stage already current, where the entry's switch uses nextStage, and
  // it starts the track at once.
  std::snprintf(s.pathBuffer, sizeof s.pathBuffer, "Bgms/Stage%d.wav", s.stageNumber);
  std::snprintf(s.pathBuffer2, sizeof s.pathBuffer2, "Bgms/Stage%d.txt", s.stageNumber);
  s.bgm = new Sound(s.pathBuffer, s.pathBuffer2);
  s.bgm->Play(true);
}

void PlaceListener(int rows) {
  g_soundCenter.x = 320.0;
  // The listener moves up 2 for each row past the first: 11 rows give 406 - 20 = 386.
  g_soundCenter.y = 406.0 - (rows - 1) * 4.0 * 0.5;
  g_soundCenter.z = 0.0;
  // The sound centre is set even when there is no listener to move.
  if (!g_pListener) return;
  const dsound::D3DVECTOR at = ToSoundPoint(g_soundCenter.x, g_soundCenter.y, g_soundCenter.z);
  g_pListener->SetPosition(at.x, at.y, at.z, dsound::DS3D_IMMEDIATE);
  g_pListener->SetVelocity(0, 0, 0, dsound::DS3D_IMMEDIATE);
}

}  // namespace story
