// A movable thing of the stage: the five objects (skateboard, trash can, tyre, wooden crate, cart)
// and the seven weapons (stone, wooden sword, iron pipe, knuckle glove, chain, shot ball, bomb).
//
// An object keeps its action state in hitType and shares the record's other fields with fighters;
// for an object these mean: onSlope, in the air at the last action step; objectFlag1, it rolls;
// objectFlag2, its next landing bounces; objectFrame, its picture; objectState, the state's second
// timer; objectTimer, the spin timer; splashTimer, the ground timer (16 while it rests);
// waterEntryTimer, the splash picture; wadeTimer, the ripple phase; objectBlink, the flash;
// objectHit, the bomb has gone off; itemEffect7 and itemTimer, the bomb's fuse and the frames it has
// left; actionStart, it takes off this frame; bounceFlag, a slide starts; frameFlagA, objectFlag3,
// objectFlag4 and objectFlag5, one-frame requests to stage play (aim, target search, target follow,
// swing aim).
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "chara/chara.h"

class Weapon : public Chara {
 public:
  // A lying object of `kind` at (x, y, z) on ground of height topographyZ. The sheet, its mask, the
  // third picture handle and the sheet's size record come from the picture holders; any of the four
  // pointers may be null (nothing to draw from). `objectNumber` becomes the record's rowNo.
  Weapon(gdi::HDC* sprite, gdi::HDC* mask, gdi::HBITMAP* bitmap, const gdi::BITMAP* info, int objectNumber,
         int kind, double x, double y, double z, double topographyZ, int facing);
  ~Weapon() override;

  // The object's frame: landings, spins, the bomb, the boxes its state keeps.
  void Act() override;
  void CheckContact(Status*) override {}
  // Fits the body box to the state and kind.
  void UpdateBodySize() override;
  // This frame's speeds from the state, the thrower's stats, the aim point and the terrain.
  void ApplyPhysics() override;
  // Ripples, the splash into water and the position step.
  void Move() override;
  void ResetForStage(int mapColumns, int mapRows) override;
  // Chooses this frame's two sheet cells.
  void SelectPose() override;
  // The first step of every frame: one-frame requests cleared, timers moved toward 0.
  void Tick() override;
  // Ten of the object's values in red developer text.
  void DrawDebugState(OstevranDll::CText2D* text) override;
  // Keeps only the flow speed; an object has no flow phase or influence of its own.
  void SetWaterFlow(int speed, int phase, int influence) override;
  // Shadow, cells, fuse spark and effects.
  void Draw(gdi::HDC target) override;
  // The body box outlined in grey.
  void DrawBox(gdi::HDC target) override;
  void ResetForArea(int, int) override {}
  void ResetAll() override {}
  void DrawBand(gdi::HDC) override {}
  void DrawGauges(gdi::HDC, int) override {}
  void DrawGaugesTransparent(gdi::HDC, int) override {}
  void SetGaugeGraphics(const gdi::HDC&, const gdi::HDC&, const gdi::BITMAP&, const gdi::HDC&,
                        const gdi::HDC&, const gdi::BITMAP&) override {}
  void ApplyPalette() override {}

  // Enters an action state (kept in hitType) with the side effects of 10, 11, 20, 21, 22 and 30.
  void SetAction(int state);

  // The object sheet (all objects, four turned copies) and its mask belong to the picture holders.
  gdi::HDC sheetDC = nullptr;
  gdi::HDC sheetMaskDC = nullptr;
  gdi::HBITMAP sheetBitmap = nullptr;  // kept, never read
  gdi::BITMAP sheetInfo;               // size of the doubled sheet
  // The main sprite cell: size, place in the sheet, screen offset (half pixels).
  int32_t cellWidth = 0;
  int32_t cellHeight = 0;
  int32_t cellX = 0;
  int32_t cellY = 0;
  int32_t cellOffsetX = 0;
  int32_t cellOffsetY = 0;
  // The second cell: the bomb's fuse, the halves of a breaking object.
  int32_t cell2Width = 0;
  int32_t cell2Height = 0;
  int32_t cell2X = 0;
  int32_t cell2Y = 0;
  int32_t cell2OffsetX = 0;
  int32_t cell2OffsetY = 0;
  std::array<int32_t, 4> savedCell{};  // scratch copy of a cell for the pose choice
  uint8_t spinDelay = 0;               // frame divider of the rolling animation
  double wholeScreenX = 0;             // screenX rounded to a whole pixel by the drawing
  // Parallel particle lists of the effect drawing.
  std::vector<int32_t> particleAnchorX;
  std::vector<int32_t> particleAnchorY;
  std::vector<int32_t> particleSrcX;
  std::vector<int32_t> particleSrcY;
  std::vector<int32_t> particleWidth;
  std::vector<int32_t> particleHeight;

 private:
  // The parts of one action step.
  void GroundContact();
  void Land();
  void Airborne();
  void Roll();
  void StateStep();
  void BecomeStone();
  // The box work of the action states.
  void KeepBoxes(int guardLead);
  void DropBoxes();
  void Rearm();
  void Reaim();
  void Flash();
  void SettleSmallThings();
  void SpinByKind();
  void RebuildBoxesForSize();
  // The drawing: the mask alone through a raster operation, the effect passes, the particle lists.
  void PutMask(gdi::HDC target, int32_t x, int32_t y, int32_t w, int32_t h, int32_t sx, int32_t sy, uint32_t rop);
  void DrawEffects(gdi::HDC target);
  void AddParticle(int32_t ax, int32_t ay, int32_t sx, int32_t sy, int32_t w, int32_t h);
  void PutParticles(gdi::HDC target);
  void ClearParticles();
};
