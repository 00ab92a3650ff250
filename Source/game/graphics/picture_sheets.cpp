// The picture sheets of "Graphics/": loaded in a fixed order, doubled, mirrored and turned, with the
// 1-bit masks of the pictures that are drawn with transparency, and the picture holders made from them.
// A sheet that is missing or unreadable gives an empty picture (drawing from it draws nothing); every
// transfer is clipped to its pictures, so a sheet smaller than what the screens cut from it is never
// read outside its pixels.
#include "game/graphics/picture_mask.h"
#include "game/keep_to_end.h"
#include "game/screen_stage.h"
#include "platform/image_files.h"
#include "shell/consumption_graphic.h"
#include "shell/damage_graphic.h"
#include "shell/face_graphic.h"
#include "shell/picture_info.h"
#include "shell/picture_making.h"
#include "shell/weapon_graphic.h"
#include "shell/winmain.h"

namespace {

// A sheet at its stored size, compatible with the display, in a new context. With `keepIndices` an 8-bit
// file stays 8-bit.
void LoadSheet(const char* file, gdi::HDC& dc, gdi::HBITMAP& bitmap, gdi::BITMAP& info, bool keepIndices = false) {
  const std::string path = std::string("Graphics/") + file;
  bitmap = gdi::LoadImage(nullptr, path.c_str(), gdi::IMAGE_BITMAP, 0, 0,
                          gdi::LR_LOADFROMFILE | (keepIndices ? gdi::LR_CREATEDIBSECTION : 0u));
  if (!bitmap) bitmap = EmptyPicture(32);
  info = SizeRecord(bitmap);
  dc = gdi::CreateCompatibleDC(nullptr);
  gdi::SelectObject(dc, bitmap);
}

// A new context holding the bitmap.
gdi::HDC ContextFor(gdi::HBITMAP bitmap) {
  gdi::HDC dc = gdi::CreateCompatibleDC(nullptr);
  gdi::SelectObject(dc, bitmap);
  return dc;
}

// The corner points of the three turned copies of a face sheet into a picture of W' × H'.
void TurnPoints(int copy, int32_t W, int32_t H, gdi::POINT points[3]) {
  switch (copy) {
    case 0:  // a quarter turn anticlockwise: (x, y) lands at (y, w - x)
      points[0] = {0, H}, points[1] = {0, 0}, points[2] = {W, H};
      break;
    case 1:  // a half turn
      points[0] = {W - 1, H - 1}, points[1] = {-1, H - 1}, points[2] = {W - 1, -1};
      break;
    default:  // a quarter turn clockwise: (x, y) lands at (h - y, x)
      points[0] = {W, 0}, points[1] = {W, H}, points[2] = {0, 0};
      break;
  }
}

}  // namespace

// The mask of a picture, with the game object's scratch fields.
static void MakeMask(CScreenStage& s, gdi::HDC picture, int32_t W, int32_t H, gdi::HDC& outDC,
                     gdi::HBITMAP& outBitmap) {
  MakePictureMask(picture, W, H, outDC, outBitmap,
                  PictureMaskScratch{s.maskDC, s.maskBitmap, s.oldBkColor, s.dibBits, s.workColorTable});
}

void CScreenStage::LoadPictureSheets() {
  // Loads a sheet into loadDC and draws it doubled into a new 8-bit picture of the game palette; the
  // target is `widthFactor` times the sheet's width (4 leaves room for a mirrored copy).
  // An 8-bit sheet is first put in the game palette (each colour to its nearest entry, as drawing it would),
  // so that the doubling copies indices.
  auto loadDoubled8 = [this](const char* file, gdi::HDC& dc, gdi::HBITMAP& bitmap, gdi::BITMAP& info, int widthFactor) {
    LoadSheet(file, loadDC, loadBitmap, loadInfo, true);
    const int32_t w = loadInfo.bmWidth, h = loadInfo.bmHeight;
    bitmap = PictureFrom(g_pPaletteInfo, widthFactor * w, 2 * h, &dibBits);
    info = SizeRecord(bitmap);
    dc = ContextFor(bitmap);
    std::array<gdi::RGBQUAD, 256> palette{};
    const unsigned entries = gdi::GetDIBColorTable(dc, 0, 256, palette.data());
    if (entries > 0) gdi::MapToColorTable(loadDC, palette.data(), int(entries));
    DrawDoubled(dc, 0, 0, loadDC, w, h);
  };
  auto loadDoubledCompatible = [this](const char* file, gdi::HDC& dc, gdi::HBITMAP& bitmap, gdi::BITMAP& info) {
    LoadSheet(file, loadDC, loadBitmap, loadInfo);
    const int32_t w = loadInfo.bmWidth, h = loadInfo.bmHeight;
    bitmap = w > 0 && h > 0 ? gdi::CreateCompatibleBitmap(g_windowDC, 2 * w, 2 * h) : nullptr;
    if (!bitmap) bitmap = EmptyPicture(32);
    info = SizeRecord(bitmap);
    dc = ContextFor(bitmap);
    DrawDoubled(dc, 0, 0, loadDC, w, h);
  };
  auto dropLoaded = [this] {
    gdi::DeleteDC(loadDC);
    gdi::DeleteObject(loadBitmap);
    loadDC = nullptr;
    loadBitmap = nullptr;
  };
  auto turnedCopies = [this](gdi::HDC source, const gdi::BITMAP& sourceInfo, std::array<PictureRecord, 3>& copies) {
    const int32_t w = sourceInfo.bmWidth, h = sourceInfo.bmHeight;
    for (int i = 0; i < 3; ++i) {
      PictureRecord& copy = copies[size_t(i)];
      const bool across = i != 1;  // the quarter turns swap width and height
      copy.bitmap = KeptToEnd(PictureFrom(g_pPaletteInfo, across ? h : w, across ? w : h, &dibBits));
      copy.info = SizeRecord(copy.bitmap);
      copy.dc = KeptToEnd(ContextFor(copy.bitmap));
      gdi::POINT points[3];
      TurnPoints(i, copy.info.bmWidth, copy.info.bmHeight, points);
      if (w > 0 && h > 0) gdi::PlgBlt(copy.dc, points, source, 0, 0, w, h, nullptr, 0, 0);
    }
  };

  // 1 to 4: the face sheets as loaded, with the turned copies of the two main ones.
  LoadSheet("face.bmp", faceDC, faceBitmap, pictureInfo[3]);
  turnedCopies(faceDC, pictureInfo[3], faceTurned);
  LoadSheet("followerface.bmp", followerFaceDC, followerFaceBitmap, pictureInfo[4]);
  turnedCopies(followerFaceDC, pictureInfo[4], followerFaceTurned);
  LoadSheet("girlface.bmp", girlFaceDC, girlFaceBitmap, girlFaceInfo);
  LoadSheet("generalgirlface.bmp", generalGirlFaceDC, generalGirlFaceBitmap, generalGirlFaceInfo);
  KeepToEnd(generalGirlFaceDC);
  KeepToEnd(generalGirlFaceBitmap);

  // 5: the character actions, doubled on the left and mirrored on the right.
  loadDoubled8("charaaction.bmp", charaActionDC, charaActionBitmap, pictureInfo[0], 4);
  if (loadInfo.bmWidth > 0 && loadInfo.bmHeight > 0) {
    const int32_t w = loadInfo.bmWidth, h = loadInfo.bmHeight;
    gdi::StretchBlt(charaActionDC, 2 * w, 0, 2 * w, 2 * h, charaActionDC, 2 * w - 1, 0, -2 * w, 2 * h, gdi::SRCCOPY);
  }
  dropLoaded();

  // 6 to 8: the system and weapon sheets as loaded; the travel map doubled, with its brush and pen.
  LoadSheet("system.bmp", systemDC, systemBitmap, pictureInfo[5]);
  LoadSheet("weapon.bmp", weaponDC, weaponBitmap, pictureInfo[6]);
  loadDoubledCompatible("map.bmp", mapDC, mapBitmap, mapInfo);
  dropLoaded();
  brush = KeptToEnd(gdi::CreateSolidBrush(gdi::RGB(100, 200, 127)));
  gdi::SelectObject(mapDC, brush);
  gdi::SelectObject(mapDC, gdi::GetStockObject(gdi::NULL_PEN));

  // 9 to 14: the doubled sheets, with masks where they are drawn with transparency.
  MakeMaskInfo();
  loadDoubled8("quendaltei.bmp", quendalteiDC, quendalteiBitmap, quendalteiInfo, 2);
  MakeMask(*this, quendalteiDC, quendalteiInfo.bmWidth, quendalteiInfo.bmHeight, quendalteiMaskDC,
           quendalteiMaskBitmap);
  dropLoaded();
  loadDoubledCompatible("indoor.bmp", indoorDC, indoorBitmap, indoorInfo);
  dropLoaded();
  loadDoubled8("subcharacter.bmp", subCharacterDC, subCharacterBitmap, subCharacterInfo, 2);
  MakeMask(*this, subCharacterDC, subCharacterInfo.bmWidth, subCharacterInfo.bmHeight, subCharacterMaskDC,
           subCharacterMaskBitmap);
  dropLoaded();
  loadDoubled8("naming.bmp", namingDC, namingBitmap, namingInfo, 2);
  dropLoaded();
  loadDoubled8("title.bmp", titleDC, titleBitmap, titleInfo, 2);
  dropLoaded();
  loadDoubled8("specialspecial.bmp", specialDC, specialBitmap, specialInfo, 2);
  MakeMask(*this, specialDC, specialInfo.bmWidth, specialInfo.bmHeight, specialMaskDC, specialMaskBitmap);
  dropLoaded();

  // 15: a blank work surface of the doubled specialspecial sheet's size.
  blendBitmap = PictureFrom(&g_dibHeader, specialInfo.bmWidth, specialInfo.bmHeight, &dibBits);
  blendDC = ContextFor(blendBitmap);

  // 16: the character actions' mask, both halves.
  MakeMask(*this, charaActionDC, pictureInfo[0].bmWidth, pictureInfo[0].bmHeight, charaActionMaskDC,
           charaActionMaskBitmap);

  // 17: the ten face holders, each with the mask of its picture.
  struct FaceSource {
    gdi::HDC dc;
    const gdi::BITMAP* info;
    gdi::HDC* maskDC;
    gdi::HBITMAP* maskBitmap;
  };
  const FaceSource faces[10] = {
      {faceDC, &pictureInfo[3], &faceMaskDC, &faceMaskBitmap},
      {faceTurned[0].dc, &faceTurned[0].info, &faceTurned[0].maskDC, &faceTurned[0].maskBitmap},
      {faceTurned[1].dc, &faceTurned[1].info, &faceTurned[1].maskDC, &faceTurned[1].maskBitmap},
      {faceTurned[2].dc, &faceTurned[2].info, &faceTurned[2].maskDC, &faceTurned[2].maskBitmap},
      {followerFaceDC, &pictureInfo[4], &followerFaceMaskDC, &followerFaceMaskBitmap},
      {followerFaceTurned[0].dc, &followerFaceTurned[0].info, &followerFaceTurned[0].maskDC,
       &followerFaceTurned[0].maskBitmap},
      {followerFaceTurned[1].dc, &followerFaceTurned[1].info, &followerFaceTurned[1].maskDC,
       &followerFaceTurned[1].maskBitmap},
      {followerFaceTurned[2].dc, &followerFaceTurned[2].info, &followerFaceTurned[2].maskDC,
       &followerFaceTurned[2].maskBitmap},
      {girlFaceDC, &girlFaceInfo, &girlFaceMaskDC, &girlFaceMaskBitmap},
      {generalGirlFaceDC, &generalGirlFaceInfo, &generalGirlFaceMaskDC, &generalGirlFaceMaskBitmap},
  };
  for (size_t k = 0; k < 10; ++k) {
    FaceGraphic* holder = KeptToEnd(new FaceGraphic(faces[k].dc, *faces[k].info));
    faceGraphics[k] = holder;
    MakeMask(*this, holder->holderDC, holder->holderInfo.bmWidth, holder->holderInfo.bmHeight, *faces[k].maskDC,
             *faces[k].maskBitmap);
  }
  for (size_t k : {1, 2, 3, 5, 6, 7, 9}) {
    KeepToEnd(*faces[k].maskDC);
    KeepToEnd(*faces[k].maskBitmap);
  }

  // 18: the system sheet in the eleven colour pairs of the panels.
  static constexpr gdi::COLORREF kPairs[11][2] = {
      {gdi::RGB(255, 255, 255), gdi::RGB(188, 188, 188)}, {gdi::RGB(255, 255, 255), gdi::RGB(63, 191, 255)},
      {gdi::RGB(255, 255, 255), gdi::RGB(159, 255, 243)}, {gdi::RGB(255, 255, 255), gdi::RGB(255, 219, 171)},
      {gdi::RGB(255, 255, 255), gdi::RGB(117, 117, 117)}, {gdi::RGB(255, 191, 179), gdi::RGB(0, 151, 0)},
      {gdi::RGB(63, 191, 255), gdi::RGB(0, 115, 239)},    {gdi::RGB(171, 231, 255), gdi::RGB(63, 191, 255)},
      {gdi::RGB(188, 188, 188), gdi::RGB(117, 117, 117)}, {gdi::RGB(227, 255, 163), gdi::RGB(0, 151, 0)},
      {gdi::RGB(255, 231, 163), gdi::RGB(255, 155, 59)},
  };
  for (const auto& pair : kPairs)
    consumptionGraphics.push_back(KeptToEnd(new ConsumptionGraphic(pair[0], pair[1], systemDC, pictureInfo[5])));

  // 19: the weapon holder and the mask of its whole picture.
  weaponGraphic = KeptToEnd(new WeaponGraphic(weaponDC, pictureInfo[6]));
  MakeMask(*this, weaponGraphic->holderDC, 2 * weaponGraphic->holderInfo.bmWidth,
           4 * weaponGraphic->holderInfo.bmHeight, weaponMaskDC, weaponMaskBitmap);

  // 20: the glyph sheet, doubled, with its mask.
  loadDoubled8("string.bmp", stringDC, stringBitmap, pictureInfo[7], 2);
  dropLoaded();
  MakeMask(*this, stringDC, pictureInfo[7].bmWidth, pictureInfo[7].bmHeight, stringMaskDC, stringMaskBitmap);

  // 21: the damage digits.
  damageGraphic = KeptToEnd(new DamageGraphic());
}
