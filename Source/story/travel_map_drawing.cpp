// The travel map's picture: the markers placed on their nodes and gliding there, the pointer beside
// the cursor's node, the walking figure of player 1's character and the families' markers in their
// clothes colours.
#include <algorithm>
#include <cmath>
#include <string>

#include "catalogue/family.h"
#include "chara/chara.h"
#include "chara/sprite_blit.h"
#include "chara/status.h"
#include "game/screen_stage.h"
#include "game/tables/table_lookup.h"
#include "platform/encoding.h"
#include "play/spawn_fighter.h"
#include "shell/picture_info.h"
#include "story/travel_map.h"
#include "text/string_chara.h"

namespace story {

namespace {

// Figures are 32 pixels wide, cut from row 634 of the character-action sheet (the cursor figure's
// head from the face picture).
constexpr int32_t kFigureWidth = 32;
constexpr int32_t kSheetRow = 634;

// Pose is the index into kLegs.
enum Pose { kStanding, kStride1, kStride2 };

// A source rectangle (sx, sy, w, h) on a sheet, and its offset (dx, dy) inside the 32-pixel
// figure.
struct Part {
  int32_t sx, sy, w, h, dx, dy;
};

// The leg cuts for each pose. The stride cuts sit 2 pixels lower (dy 18), matching the 2-pixel
// lift of the upper body in stride poses.
constexpr Part kLegs[3] = {{108, kSheetRow, 28, 16, 0, 16}, {136, kSheetRow, 30, 16, 0, 18}, {166, kSheetRow, 26, 16, 2, 18}};

// Over the 32-frame count: 0–7 standing, 8–15 stride 1, 16–23 standing, 24–31 stride 2, so a
// resting figure steps slowly in place.
Pose RestingPose(int32_t count) { return count >= 8 && count < 16 ? kStride1 : count >= 24 ? kStride2 : kStanding; }
// The pose changes every 4 frames: 0–3, 8–11, 16–19 and 24–27 are standing, 4–7 and 20–23 are
// stride 1, and 12–15 and 28–31 are stride 2.
Pose WalkingPose(int32_t count) {
  if ((count / 4) % 2 == 0) return kStanding;
  return count < 8 || (count >= 16 && count < 24) ? kStride1 : kStride2;
}

// One part of a figure at (x, y): the mirrored copy lies at W - sx - w and is placed from the right.
void DrawPart(gdi::HDC target, double x, double y, Part p, bool mirrored, int32_t heldWidth, gdi::HDC picture,
              gdi::HDC mask) {
  if (mirrored) {
    // Example: the legs of pose 0 on a sheet held 400 wide come from sx 400-108-28 = 264 and are
    // placed at dx 32-0-28 = 4.
    p.sx = heldWidth - p.sx - p.w;
    p.dx = kFigureWidth - p.dx - p.w;
  }
  sprite::DrawMasked(target, int32_t(x + p.dx), int32_t(y + p.dy), p.w, p.h, picture, mask, p.sx, p.sy);
}

// Player 1's character walking on the map, from its own body and face pictures.
void DrawCursorFigure(CScreenStage& s, Chara& chara, Pose pose, bool mirrored) {
  // The figure is drawn at the marker, not at the node, so it moves along with the glide.
  const double x = s.mapWorkValues[kMapMarkerX], y = s.mapWorkValues[kMapMarkerY];
  const int32_t bodyWidth = s.pictureInfo[0].bmWidth, faceWidth = 4 * s.pictureInfo[3].bmWidth;
  // The upper parts rise 2 pixels in both stride poses.
  const int32_t lift = pose == kStanding ? 0 : 2;
  DrawPart(s.backDC, x, y, kLegs[pose], mirrored, bodyWidth, chara.bodyDC, chara.bodyMaskDC);
  DrawPart(s.backDC, x, y, {98, kSheetRow, 12, 16, 20, lift}, mirrored, bodyWidth, chara.bodyDC, chara.bodyMaskDC);
  // The head's row is graphicIndex times 16, one 16-pixel row per index.
  DrawPart(s.backDC, x, y, {128, chara.status->graphicIndex * 16, 20, 16, 0, lift}, mirrored, faceWidth,
           chara.facePicDC, chara.facePicMaskDC);
}

// The sheet's clothes, skin, line and eye entries in the colours of the family's first member (a
// member of the party shown as the default character of its slot).
void RecolourSheetFor(CScreenStage& s, const Family& family) {
  // A family with no members, or a missing sheet, leaves the colour table as the last family left
  // it.
  if (family.members.empty() || !s.charaActionDC) return;
  // Column 7 of the character's row selects the clothes colour; skin, line and eye always use row
  // 0 of their tables.
  const int32_t c = play::ReplacePresetCharacter(s, family.members[0]);
  const std::vector<int16_t>* row = tables::RowAt(s.charaRows, c);
  const std::vector<uint8_t>* colours[4] = {row && row->size() > 7 ? tables::RowAt(s.clothesColors, (*row)[7]) : nullptr,
                                            tables::RowAt(s.skinColors, 0), tables::RowAt(s.lineColors, 0),
                                            tables::RowAt(s.eyeColors, 0)};
  // The whole table is read and written back with four entries, those at g_paletteIndex[0..3],
  // replaced. A colour row that is missing or shorter than 3 leaves its entry unchanged.
  gdi::GetDIBColorTable(s.charaActionDC, 0, 256, s.workColorTable.data());
  for (size_t k = 0; k < 4; ++k) {
    if (!colours[k] || colours[k]->size() < 3) continue;
    gdi::RGBQUAD& entry = s.workColorTable[g_paletteIndex[k]];
    entry.rgbRed = (*colours[k])[0];
    entry.rgbGreen = (*colours[k])[1];
    entry.rgbBlue = (*colours[k])[2];
  }
  gdi::SetDIBColorTable(s.charaActionDC, 0, 256, s.workColorTable.data());
}

void DrawFamilyMarker(CScreenStage& s, double x, double y, Pose pose, bool mirrored) {
  const int32_t width = s.pictureInfo[0].bmWidth;
  DrawPart(s.backDC, x, y, kLegs[pose], mirrored, width, s.charaActionDC, s.charaActionMaskDC);
  DrawPart(s.backDC, x, y, {78, kSheetRow, 32, 16, 0, pose == kStanding ? 0 : 2}, mirrored, width, s.charaActionDC,
           s.charaActionMaskDC);
}

// The per-family lists hold one entry per family while the map is open.
bool FamilyListsFilled(const CScreenStage& s) {
  // All five lists and the flags must hold one entry per family. If the family count changed after
  // set-up, the families are skipped rather than indexed out of range.
  for (const auto& list : s.mapNodes)
    if (list.size() != s.families.size()) return false;
  return s.mapFlags.size() == s.families.size();
}

}  // namespace

// Each axis steps by 2 times its share of the Manhattan distance and snaps to the target once less
// than 1 pixel remains, which makes the exact equality tests in DrawMapFigures reachable. Example:
// from (0,0) toward (6,8), x moves 12/14 ≈ 0.857, then y moves by 16/13.143 ≈ 1.217, using the x
// that was just updated.
void GlideMarker(double& x, double& y, double targetX, double targetY) {
  if (targetX != x) {
    const double sum = std::abs(targetX - x) + std::abs(targetY - y);
    if (sum != 0) x += (targetX - x) * 2 / sum;
    if (targetX - x > -1 && targetX - x < 1) x = targetX;
  }
  if (targetY != y) {
    const double sum = std::abs(targetX - x) + std::abs(targetY - y);
    if (sum != 0) y += (targetY - y) * 2 / sum;
    if (targetY - y > -1 && targetY - y < 1) y = targetY;
  }
}

void PlaceMapMarkers(CScreenStage& s) {
  auto& v = s.mapWorkValues;
  // When the cursor has no node, the previous target is kept.
  if (HasMapNode(s, s.mapCursor)) {
    v[kMapTargetX] = s.mapNodeX[size_t(s.mapCursor)];
    v[kMapTargetY] = s.mapNodeY[size_t(s.mapCursor)];
  }
  // Families are placed only outside mode 2 and with filled lists; the cursor marker glides in
  // every case.
  const bool families = s.mode != 2 && FamilyListsFilled(s);
  if (families) {
    auto& n = s.mapNodes;
    // The spreads are recounted every frame, as in SetUpTravelMap, so when families roam onto or
    // off a node the others' offsets change and their markers glide to their new places.
    s.occupiedNodes.assign(1, s.mapCursor);
    for (size_t j = 0; j < s.families.size(); ++j) {
      const Family& f = *s.families[j];
      // The spread is reset first, so a family off the map keeps 0.
      n[kFamilySpreadX][j] = 0;
      if (!OnMap(s, f)) continue;
      n[kFamilyNodeX][j] = s.mapNodeX[size_t(f.stageNo)];
      n[kFamilyNodeY][j] = s.mapNodeY[size_t(f.stageNo)];
      const auto shared = std::count(s.occupiedNodes.begin(), s.occupiedNodes.end(), f.stageNo);
      n[kFamilySpreadX][j] = SpreadOf(int32_t(shared));
      s.occupiedNodes.push_back(f.stageNo);
    }
  }
  GlideMarker(v[kMapMarkerX], v[kMapMarkerY], v[kMapTargetX], v[kMapTargetY]);
  if (!families) return;
  auto& n = s.mapNodes;
  for (size_t j = 0; j < s.families.size(); ++j)
    if (OnMap(s, *s.families[j]))
      GlideMarker(n[kFamilyMarkerX][j], n[kFamilyMarkerY][j], n[kFamilyNodeX][j] + n[kFamilySpreadX][j],
                  n[kFamilyNodeY][j]);
}

void DrawMapFigures(CScreenStage& s) {
  const auto& v = s.mapWorkValues;
  // The pointer appears from modeFrame 16 on, at the node's second x and 32 pixels below the
  // target, not the gliding marker.
  if (!s.specialItems.empty() && s.specialItems[0] == 2 && s.modeFrame >= 16 && HasMapNode(s, s.mapCursor)) {
    s.workText = enc::Cp932("＞");
    if (!s.stringCharas.empty() && s.stringCharas[0])
      s.stringCharas[0]->DrawString(s.backDC, s.workText, s.mapNodeX2[size_t(s.mapCursor)],
                                    int32_t(v[kMapTargetY] + 32));
  }
  if (s.mode == 2 || !FamilyListsFilled(s)) return;

  // The figure rests only when the marker sits exactly on its target, which the snap in
  // GlideMarker guarantees at the end of a glide.
  const bool resting = v[kMapTargetX] == v[kMapMarkerX] && v[kMapTargetY] == v[kMapMarkerY];
  const Pose pose = resting ? RestingPose(s.mapAnimCount) : WalkingPose(s.mapAnimCount);
  // At rest, the figure is mirrored unless the target's x exceeds 304. While gliding, it is
  // mirrored unless the marker lies right of its target.
  const bool cursorMirrored = resting ? !(v[kMapTargetX] > 304) : !(v[kMapMarkerX] > v[kMapTargetX]);
  for (Chara* chara : s.charas) {
    // Every chara with player number 1 is drawn at the cursor marker, with its own palette applied
    // first.
    if (chara->status->playerNo != 1) continue;
    chara->ApplyPalette();
    DrawCursorFigure(s, *chara, pose, cursorMirrored);
  }

  auto& n = s.mapNodes;
  for (size_t j = 0; j < s.families.size(); ++j) {
    const Family& f = *s.families[j];
    if (!OnMap(s, f)) continue;
    // All markers share one sheet, so it is recoloured for each family just before that family's
    // marker is drawn.
    RecolourSheetFor(s, f);
    const double targetX = n[kFamilyNodeX][j] + n[kFamilySpreadX][j], targetY = n[kFamilyNodeY][j];
    const double x = n[kFamilyMarkerX][j], y = n[kFamilyMarkerY][j];
    bool mirrored;
    Pose markerPose;
    if (targetX == x && targetY == y) {
      markerPose = RestingPose(s.mapAnimCount);
      // roamKind 0 is mirrored unless the family's target lies right of the cursor's target, kind
      // 1 is mirrored unless it lies left, kind 2 keeps its flag, and any other kind is always
      // mirrored.
      switch (f.roamKind) {
        case 0: mirrored = !(targetX > v[kMapTargetX]); break;
        case 1: mirrored = !(targetX < v[kMapTargetX]); break;
        case 2: mirrored = s.mapFlags[j]; break;
        default: mirrored = true;
      }
    } else {
      markerPose = WalkingPose(s.mapAnimCount);
      // While gliding, the flag records the last horizontal direction (true moving right). A
      // purely vertical glide keeps the flag, and a kind 2 family keeps the flag once it stops.
      if (targetX < x) s.mapFlags[j] = false;
      if (targetX > x) s.mapFlags[j] = true;
      mirrored = targetX > x;
    }
    DrawFamilyMarker(s, x, y, markerPose, mirrored);
  }
}

}  // namespace story
