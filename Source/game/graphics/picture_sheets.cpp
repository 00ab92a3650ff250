// The picture sheets of "Graphics/": loaded in a fixed order, doubled, mirrored and turned, with the
// 1-bit masks of the pictures that are drawn with transparency, and the picture holders made from them.
// A sheet that is missing or unreadable gives an empty picture (drawing from it draws nothing); every
// transfer is clipped to its pictures, so a sheet smaller than what the screens cut from it is never
// read outside its pixels. Only the glyph sheet is made at start; the rest on a thread of their own while
// the title shows, handed over to the first frame that may draw them.
#include <pthread.h>

#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>

#include "game/graphics/picture_mask.h"
#include "game/graphics/picture_sheets.h"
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

namespace {

// What sheets are made with: the picture file loaded last and the scratch of the masks. The glyph sheet is
// made with the game object's own scratch fields; the other sheets, on their thread, with the thread's own.
struct SheetScratch {
  gdi::HDC& loadDC;
  gdi::HBITMAP& loadBitmap;
  gdi::BITMAP& loadInfo;
  gdi::HDC& maskDC;
  gdi::HBITMAP& maskBitmap;
  gdi::COLORREF& oldBkColor;
  void*& dibBits;
  std::array<gdi::RGBQUAD, 256>& workColorTable;
};
struct SheetWork {
  gdi::HDC loadDC = nullptr;
  gdi::HBITMAP loadBitmap = nullptr;
  gdi::BITMAP loadInfo{};
  gdi::HDC maskDC = nullptr;
  gdi::HBITMAP maskBitmap = nullptr;
  gdi::COLORREF oldBkColor = 0;
  void* dibBits = nullptr;
  std::array<gdi::RGBQUAD, 256> workColorTable{};
  SheetScratch Scratch() { return {loadDC, loadBitmap, loadInfo, maskDC, maskBitmap, oldBkColor, dibBits, workColorTable}; }
};

// The game object whose other sheets are still to be handed over, and whether its first frame has begun.
struct SheetsWaiting {
  const CScreenStage* screen = nullptr;
  bool firstFrameBegun = false;
  const CScreenStage* firstFrameWithout = nullptr;  // the game object whose first frame went without them
};
SheetsWaiting& Waiting() {
  static SheetsWaiting waiting;
  return waiting;
}

// The thread that makes the waiting sheets. Until it is joined it alone touches the sheet fields of the game
// object it works for (those the glyph sheet's making did not fill); the game object's frames meanwhile draw
// with the glyph sheet alone. Asked to stop, it ends after the step it is on.
struct SheetMaker {
  std::thread thread;
  const CScreenStage* screen = nullptr;
  std::atomic<bool> stop{false};
};
SheetMaker& Maker() {
  static SheetMaker maker;
  return maker;
}

void JoinMaker() {
  SheetMaker& maker = Maker();
  if (maker.thread.joinable()) maker.thread.join();
  maker.screen = nullptr;
}

}  // namespace

// The mask of a picture; with `stop`, left unfinished once it is set.
static void MakeMask(SheetScratch k, gdi::HDC picture, int32_t W, int32_t H, gdi::HDC& outDC, gdi::HBITMAP& outBitmap,
                     const std::atomic<bool>* stop = nullptr) {
  MakePictureMask(picture, W, H, outDC, outBitmap,
                  PictureMaskScratch{k.maskDC, k.maskBitmap, k.oldBkColor, k.dibBits, k.workColorTable}, stop);
}

// Loads a sheet into loadDC and draws it doubled into a new 8-bit picture of the game palette; the
// target is `widthFactor` times the sheet's width (4 leaves room for a mirrored copy).
// An 8-bit sheet is first put in the game palette (each colour to its nearest entry, as drawing it would),
// so that the doubling copies indices. With `stop`, nothing more is made once it is set after the loading.
static void LoadDoubled8(SheetScratch k, const char* file, gdi::HDC& dc, gdi::HBITMAP& bitmap, gdi::BITMAP& info,
                         int widthFactor, const std::atomic<bool>* stop = nullptr) {
  LoadSheet(file, k.loadDC, k.loadBitmap, k.loadInfo, true);
  if (stop && *stop) return;
  const int32_t w = k.loadInfo.bmWidth, h = k.loadInfo.bmHeight;
  bitmap = PictureFrom(g_pPaletteInfo, widthFactor * w, 2 * h, &k.dibBits);
  info = SizeRecord(bitmap);
  dc = ContextFor(bitmap);
  std::array<gdi::RGBQUAD, 256> palette{};
  const unsigned entries = gdi::GetDIBColorTable(dc, 0, 256, palette.data());
  if (entries > 0) gdi::MapToColorTable(k.loadDC, palette.data(), int(entries));
  if (stop)
    DrawDoubled(dc, 0, 0, k.loadDC, w, h, *stop);
  else
    DrawDoubled(dc, 0, 0, k.loadDC, w, h);
}

static void DropLoaded(SheetScratch k) {
  gdi::DeleteDC(k.loadDC);
  gdi::DeleteObject(k.loadBitmap);
  k.loadDC = nullptr;
  k.loadBitmap = nullptr;
}

// At start only the glyph sheet, which the title draws with (its painters copy its colour table when they
// are made); the other sheets wait (picture_sheets.h).
void CScreenStage::LoadPictureSheets() {
  const SheetScratch own{loadDC, loadBitmap, loadInfo, maskDC, maskBitmap, oldBkColor, dibBits, workColorTable};
  MakeMaskInfo();
  LoadDoubled8(own, "string.bmp", stringDC, stringBitmap, pictureInfo[7], 2);
  DropLoaded(own);
  MakeMask(own, stringDC, pictureInfo[7].bmWidth, pictureInfo[7].bmHeight, stringMaskDC, stringMaskBitmap);
  Waiting() = SheetsWaiting{this, false, nullptr};
}

// The sheets the title does not draw, with their masks and holders. `stop` ends the making after the step
// being made, a few hundred microseconds at most (the game object is going): what is made by then is freed
// with it as usual.
static void MakeRemainingSheets(CScreenStage& s, SheetScratch k, const std::atomic<bool>& stop) {
  auto loadDoubled8 = [k, &stop](const char* file, gdi::HDC& dc, gdi::HBITMAP& bitmap, gdi::BITMAP& info,
                                 int widthFactor) { LoadDoubled8(k, file, dc, bitmap, info, widthFactor, &stop); };
  auto loadDoubledCompatible = [k, &stop](const char* file, gdi::HDC& dc, gdi::HBITMAP& bitmap, gdi::BITMAP& info) {
    LoadSheet(file, k.loadDC, k.loadBitmap, k.loadInfo);
    const int32_t w = k.loadInfo.bmWidth, h = k.loadInfo.bmHeight;
    bitmap = w > 0 && h > 0 ? gdi::CreateCompatibleBitmap(g_windowDC, 2 * w, 2 * h) : nullptr;
    if (!bitmap) bitmap = EmptyPicture(32);
    info = SizeRecord(bitmap);
    dc = ContextFor(bitmap);
    DrawDoubled(dc, 0, 0, k.loadDC, w, h, stop);
  };
  auto dropLoaded = [k] { DropLoaded(k); };
  auto turnedCopies = [k](gdi::HDC source, const gdi::BITMAP& sourceInfo, std::array<PictureRecord, 3>& copies) {
    const int32_t w = sourceInfo.bmWidth, h = sourceInfo.bmHeight;
    for (int i = 0; i < 3; ++i) {
      PictureRecord& copy = copies[size_t(i)];
      const bool across = i != 1;  // the quarter turns swap width and height
      copy.bitmap = KeptToEnd(PictureFrom(g_pPaletteInfo, across ? h : w, across ? w : h, &k.dibBits));
      copy.info = SizeRecord(copy.bitmap);
      copy.dc = KeptToEnd(ContextFor(copy.bitmap));
      gdi::POINT points[3];
      TurnPoints(i, copy.info.bmWidth, copy.info.bmHeight, points);
      if (w > 0 && h > 0) gdi::PlgBlt(copy.dc, points, source, 0, 0, w, h, nullptr, 0, 0);
    }
  };

  // 1 to 4: the face sheets as loaded, with the turned copies of the two main ones.
  LoadSheet("face.bmp", s.faceDC, s.faceBitmap, s.pictureInfo[3]);
  turnedCopies(s.faceDC, s.pictureInfo[3], s.faceTurned);
  if (stop) return;
  LoadSheet("followerface.bmp", s.followerFaceDC, s.followerFaceBitmap, s.pictureInfo[4]);
  turnedCopies(s.followerFaceDC, s.pictureInfo[4], s.followerFaceTurned);
  if (stop) return;
  LoadSheet("girlface.bmp", s.girlFaceDC, s.girlFaceBitmap, s.girlFaceInfo);
  LoadSheet("generalgirlface.bmp", s.generalGirlFaceDC, s.generalGirlFaceBitmap, s.generalGirlFaceInfo);
  KeepToEnd(s.generalGirlFaceDC);
  KeepToEnd(s.generalGirlFaceBitmap);
  if (stop) return;

  // 5: the character actions, doubled on the left and mirrored on the right.
  loadDoubled8("charaaction.bmp", s.charaActionDC, s.charaActionBitmap, s.pictureInfo[0], 4);
  if (stop) {
    dropLoaded();
    return;
  }
  {
    // The mirrored copy a band of rows at a time, as the doubling.
    const int32_t w = k.loadInfo.bmWidth, h = k.loadInfo.bmHeight;
    for (int32_t row = 0; w > 0 && row < 2 * h && !stop; row += 64) {
      const int32_t rows = std::min(64, 2 * h - row);
      gdi::StretchBlt(s.charaActionDC, 2 * w, row, 2 * w, rows, s.charaActionDC, 2 * w - 1, row, -2 * w, rows,
                      gdi::SRCCOPY);
    }
  }
  dropLoaded();
  if (stop) return;

  // 6 to 8: the system and weapon sheets as loaded; the travel map doubled, with its brush and pen (the
  // game object's brush field is the back buffer's, so the map's is kept apart).
  LoadSheet("system.bmp", s.systemDC, s.systemBitmap, s.pictureInfo[5]);
  LoadSheet("weapon.bmp", s.weaponDC, s.weaponBitmap, s.pictureInfo[6]);
  loadDoubledCompatible("map.bmp", s.mapDC, s.mapBitmap, s.mapInfo);
  dropLoaded();
  gdi::SelectObject(s.mapDC, KeptToEnd(gdi::CreateSolidBrush(gdi::RGB(100, 200, 127))));
  gdi::SelectObject(s.mapDC, gdi::GetStockObject(gdi::NULL_PEN));
  if (stop) return;

  // 9 to 14: the doubled sheets, with masks where they are drawn with transparency.
  MakeMaskInfo();
  loadDoubled8("quendaltei.bmp", s.quendalteiDC, s.quendalteiBitmap, s.quendalteiInfo, 2);
  if (stop) {
    dropLoaded();
    return;
  }
  MakeMask(k, s.quendalteiDC, s.quendalteiInfo.bmWidth, s.quendalteiInfo.bmHeight, s.quendalteiMaskDC,
           s.quendalteiMaskBitmap);
  dropLoaded();
  if (stop) return;
  loadDoubledCompatible("indoor.bmp", s.indoorDC, s.indoorBitmap, s.indoorInfo);
  dropLoaded();
  if (stop) return;
  loadDoubled8("subcharacter.bmp", s.subCharacterDC, s.subCharacterBitmap, s.subCharacterInfo, 2);
  if (stop) {
    dropLoaded();
    return;
  }
  MakeMask(k, s.subCharacterDC, s.subCharacterInfo.bmWidth, s.subCharacterInfo.bmHeight, s.subCharacterMaskDC,
           s.subCharacterMaskBitmap);
  dropLoaded();
  if (stop) return;
  loadDoubled8("naming.bmp", s.namingDC, s.namingBitmap, s.namingInfo, 2);
  dropLoaded();
  if (stop) return;
  loadDoubled8("title.bmp", s.titleDC, s.titleBitmap, s.titleInfo, 2);
  dropLoaded();
  if (stop) return;
  loadDoubled8("specialspecial.bmp", s.specialDC, s.specialBitmap, s.specialInfo, 2);
  if (stop) {
    dropLoaded();
    return;
  }
  MakeMask(k, s.specialDC, s.specialInfo.bmWidth, s.specialInfo.bmHeight, s.specialMaskDC, s.specialMaskBitmap);
  dropLoaded();

  // 15: a blank work surface of the doubled specialspecial sheet's size.
  s.blendBitmap = PictureFrom(&g_dibHeader, s.specialInfo.bmWidth, s.specialInfo.bmHeight, &k.dibBits);
  s.blendDC = ContextFor(s.blendBitmap);
  if (stop) return;

  // 16: the character actions' mask, both halves.
  MakeMask(k, s.charaActionDC, s.pictureInfo[0].bmWidth, s.pictureInfo[0].bmHeight, s.charaActionMaskDC,
           s.charaActionMaskBitmap, &stop);
  if (stop) return;

  // 17: the ten face holders, each with the mask of its picture.
  struct FaceSource {
    gdi::HDC dc;
    const gdi::BITMAP* info;
    gdi::HDC* maskDC;
    gdi::HBITMAP* maskBitmap;
  };
  const FaceSource faces[10] = {
      {s.faceDC, &s.pictureInfo[3], &s.faceMaskDC, &s.faceMaskBitmap},
      {s.faceTurned[0].dc, &s.faceTurned[0].info, &s.faceTurned[0].maskDC, &s.faceTurned[0].maskBitmap},
      {s.faceTurned[1].dc, &s.faceTurned[1].info, &s.faceTurned[1].maskDC, &s.faceTurned[1].maskBitmap},
      {s.faceTurned[2].dc, &s.faceTurned[2].info, &s.faceTurned[2].maskDC, &s.faceTurned[2].maskBitmap},
      {s.followerFaceDC, &s.pictureInfo[4], &s.followerFaceMaskDC, &s.followerFaceMaskBitmap},
      {s.followerFaceTurned[0].dc, &s.followerFaceTurned[0].info, &s.followerFaceTurned[0].maskDC,
       &s.followerFaceTurned[0].maskBitmap},
      {s.followerFaceTurned[1].dc, &s.followerFaceTurned[1].info, &s.followerFaceTurned[1].maskDC,
       &s.followerFaceTurned[1].maskBitmap},
      {s.followerFaceTurned[2].dc, &s.followerFaceTurned[2].info, &s.followerFaceTurned[2].maskDC,
       &s.followerFaceTurned[2].maskBitmap},
      {s.girlFaceDC, &s.girlFaceInfo, &s.girlFaceMaskDC, &s.girlFaceMaskBitmap},
      {s.generalGirlFaceDC, &s.generalGirlFaceInfo, &s.generalGirlFaceMaskDC, &s.generalGirlFaceMaskBitmap},
  };
  for (size_t f = 0; f < 10; ++f) {
    FaceGraphic* holder = KeptToEnd(new FaceGraphic(faces[f].dc, *faces[f].info));
    s.faceGraphics[f] = holder;
    MakeMask(k, holder->holderDC, holder->holderInfo.bmWidth, holder->holderInfo.bmHeight, *faces[f].maskDC,
             *faces[f].maskBitmap);
    // The turned copies' masks live to the end with their pictures.
    if (f != 0 && f != 4 && f != 8) {
      KeepToEnd(*faces[f].maskDC);
      KeepToEnd(*faces[f].maskBitmap);
    }
    if (stop) return;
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
    s.consumptionGraphics.push_back(KeptToEnd(new ConsumptionGraphic(pair[0], pair[1], s.systemDC, s.pictureInfo[5])));
  if (stop) return;

  // 19: the weapon holder and the mask of its whole picture.
  s.weaponGraphic = KeptToEnd(new WeaponGraphic(s.weaponDC, s.pictureInfo[6]));
  if (stop) return;
  MakeMask(k, s.weaponGraphic->holderDC, 2 * s.weaponGraphic->holderInfo.bmWidth,
           4 * s.weaponGraphic->holderInfo.bmHeight, s.weaponMaskDC, s.weaponMaskBitmap);

  // 21: the damage digits.
  s.damageGraphic = KeptToEnd(new DamageGraphic());
}


void StartMakingRemainingSheets(CScreenStage& screen) {
  SheetMaker& maker = Maker();
  if (Waiting().screen != &screen || maker.thread.joinable()) return;
  maker.stop = false;
  try {
    maker.thread = std::thread([&screen] {
      pthread_setname_np(pthread_self(), "sheets");  // as profilers and debuggers show it
      SheetWork work;
      MakeRemainingSheets(screen, work.Scratch(), Maker().stop);
    });
    maker.screen = &screen;
  } catch (const std::system_error&) {
    // No thread to be had: the first frame that may draw them makes them.
  }
}

void FinishMakingSheets() { JoinMaker(); }

void PrepareRemainingSheets(CScreenStage& screen) {
  if (Waiting().screen != &screen) return;
  Waiting().screen = nullptr;
  if (Maker().screen == &screen) {
    JoinMaker();
    return;
  }
  SheetWork work;
  const std::atomic<bool> goOn{false};
  MakeRemainingSheets(screen, work.Scratch(), goOn);
}

void PrepareSheetsForFrame(CScreenStage& screen, bool untouchedTitle) {
  SheetsWaiting& waiting = Waiting();
  if (waiting.screen != &screen) return;
  // An untouched title draws with the glyph sheet alone: its frames go on while the thread makes the others
  // (without a thread, only its first frame goes without them).
  if (untouchedTitle && (Maker().screen == &screen || !waiting.firstFrameBegun)) {
    if (!waiting.firstFrameBegun) {
      waiting.firstFrameBegun = true;
      waiting.firstFrameWithout = &screen;
    }
    return;
  }
  PrepareRemainingSheets(screen);
}

bool RemainingSheetsPrepared(const CScreenStage& screen) { return Waiting().screen != &screen; }

bool FirstFrameWentWithoutSheets(const CScreenStage& screen) { return Waiting().firstFrameWithout == &screen; }

void ForgetWaitingSheets(const CScreenStage& screen) {
  if (Maker().screen == &screen) {
    Maker().stop = true;
    JoinMaker();
  }
  if (Waiting().screen == &screen || Waiting().firstFrameWithout == &screen) Waiting() = SheetsWaiting{};
}
