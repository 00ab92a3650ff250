// The base of everything that stands on a stage: fighters, movable objects and weapons, background
// objects and townspeople. It holds what they share (the state record, the pictures they are drawn
// from, the draw parameters of the current pose, a working palette, the virtual controls and the
// collision boxes the chara owns) and the operations through which stage play, the renderer, the
// menus and the scenes drive every chara without knowing its class.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "platform/raster.h"

struct Status;
class Inputconvert;
class HitSphere;
class DamageChara;
class GuardSphere;
class FinishSphere;
class HoldSphere;
class BaseSphere;
namespace OstevranDll {
class CText2D;
}

// Indices of Chara::drawParams, the draw parameters of the current pose in half pixels. The four
// pieces are the head (A), the head extra (B), the body (C) and the body extra (D).
struct DrawParam {
  enum : int {
    headWidth, headHeight, headExtraWidth, headExtraHeight,
    bodyWidth, bodyHeight, bodyExtraWidth, bodyExtraHeight,
    headSourceX, headSourceY, headExtraSourceX, headExtraSourceY,
    bodySourceX, bodySourceY, bodyExtraSourceX, bodyExtraSourceY,
    headOffsetX, headOffsetY,
    unusedParam,  // no pose sets it
    headExtraOffsetX, headExtraOffsetY,
    bodyOffsetX, bodyOffsetY,
    bodyLift,  // upward shift of a moving object's picture
    bodyExtraOffsetX, bodyExtraOffsetY,
    count
  };
};

// A picture turned by a quarter, a half or three quarters, with its mask and size record.
struct TurnedPicture {
  gdi::HDC dc = nullptr;
  gdi::HDC maskDC = nullptr;
  gdi::BITMAP info;
};

class Chara {
 public:
  // Creates the record with its defaults and the chara's own controls; no boxes.
  Chara();
  // Deletes the chara's own controls, every box it holds, then its record.
  virtual ~Chara();
  Chara(const Chara&) = delete;
  Chara& operator=(const Chara&) = delete;

  // The operations in their fixed slot order. A class for which an operation means nothing gives it
  // an empty body, so a caller may call every operation on every chara.
  virtual void Act() = 0;
  virtual void CheckContact(Status* other) = 0;
  virtual void UpdateBodySize() = 0;
  virtual void ApplyPhysics() = 0;
  virtual void Move() = 0;
  virtual void ResetForStage(int mapColumns, int mapRows) = 0;
  virtual void ResetForArea(int mapColumns, int mapRows) = 0;
  virtual void ResetAll() = 0;
  virtual void SelectPose() = 0;
  virtual void Tick() = 0;
  virtual void DrawDebugState(OstevranDll::CText2D* text) = 0;
  virtual void SetWaterFlow(int speed, int phase, int influence) = 0;
  virtual void Draw(gdi::HDC target) = 0;
  virtual void DrawBand(gdi::HDC target) = 0;
  virtual void DrawBox(gdi::HDC target) = 0;
  virtual void DrawGauges(gdi::HDC target, int stripOffset) = 0;
  virtual void DrawGaugesTransparent(gdi::HDC target, int stripOffset) = 0;
  virtual void SetGaugeGraphics(const gdi::HDC& gaugeDC, const gdi::HDC& gaugeDC2,
                                const gdi::BITMAP& gaugeInfo, const gdi::HDC& gaugeDC3,
                                const gdi::HDC& gaugeDC4, const gdi::BITMAP& gaugeInfo2) = 0;
  virtual void ApplyPalette() = 0;

  // The developer outline of an object's box: its height in grey, its depth in white (scenery and
  // townspeople draw their boxes alike).
  void DrawBoxOutlines(gdi::HDC target);

  // Picture handles and size records are given by the creator and never created or deleted here.
  gdi::HBRUSH fillBrush = nullptr;  // a background object's fill brush RGB(5, 5, 5)
  gdi::HPEN pen = nullptr;          // scratch pen of one DrawBox call
  gdi::HDC facePicDC = nullptr;     // face picture (doubled, mirror image beside it)
  gdi::HDC facePicMaskDC = nullptr;
  gdi::HDC followerPicDC = nullptr;  // follower face picture
  gdi::HDC followerPicMaskDC = nullptr;
  gdi::HDC bodyDC = nullptr;  // body sheet: for fighters the one shared sheet, recoloured before each draw
  gdi::HDC bodyMaskDC = nullptr;
  gdi::HDC extraDC = nullptr;  // a townsperson's extra picture
  gdi::HDC extraMaskDC = nullptr;
  gdi::BITMAP bodyInfo;
  gdi::BITMAP facePicInfo;
  gdi::BITMAP followerPicInfo;
  gdi::BITMAP extraInfo;
  gdi::BITMAP gaugeInfo;   // first gauge picture pair
  gdi::BITMAP gaugeInfo2;  // second gauge picture pair
  std::array<TurnedPicture, 3> facePicTurned;      // turned by 90, 180 and 270 degrees
  std::array<TurnedPicture, 3> followerPicTurned;  // the same for the follower face
  Status* status;                                  // the chara's own record (owned)
  std::array<int32_t, DrawParam::count> drawParams{};
  int32_t clipA = 0;  // rows of the body pieces below the water surface
  int32_t clipC = 0;
  int32_t clipB = 0;
  int32_t clipD = 0;
  int32_t poseFrame = 0;       // a trap picture's base source x (background objects)
  uint8_t headRotation = 0;    // quarter turns 0..3 of the head
  std::array<gdi::RGBQUAD, 256> palette{};  // working copy of the body sheet's colour table
  // The chara's virtual controls: its own (owned) while its playerNo is below 1, a player's (not owned)
  // otherwise.
  Inputconvert* input = nullptr;
  std::vector<HitSphere*> hitSpheres;       // attack boxes (owned)
  std::vector<DamageChara*> damageCharas;   // floating damage numbers (owned)
  std::vector<GuardSphere*> guardSpheres;   // guard boxes (owned)
  FinishSphere* finishSphere = nullptr;     // finishing-blow box or null (owned)
  HoldSphere* holdSphere = nullptr;         // grab box or null (owned)
  BaseSphere* baseSphere = nullptr;         // standing box or null (owned)
};
