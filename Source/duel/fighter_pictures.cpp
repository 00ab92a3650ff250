// The fighter choice's pictures of a place: the figure and face in the fighter's colours, the team's
// colour on the figure, and the chosen weapon. The sheets stay palettized, so each place's colours apply
// to its own transfers only.
#include "chara/chara_colours.h"
#include "chara/objects/weapon_icons.h"
#include "duel/duel_fighters.h"
#include "duel/fighter_view.h"
#include "game/screen_stage.h"
#include "shell/face_graphic.h"
#include "shell/picture_info.h"
#include "shell/weapon_graphic.h"

namespace duel {

namespace {

struct Step {
  int32_t cellX = 0, lift = 0;
};

// Places up to the current one step in place: the two step cells, each drawn 2 pixels higher, in the
// second and fourth eighth of the 32-frame blink.
Step StepOf(const CScreenStage& s, int32_t p) {
  if (p > s.currentPlayer) return {};
  if (s.modeFrame >= 8 && s.modeFrame <= 15) return {34, 2};
  if (s.modeFrame >= 24 && s.modeFrame <= 31) return {68, 2};
  return {};
}

// Puts the fighter's four colours, and the team colour when there is one, into a picture's colour table.
void Recolour(CScreenStage& s, gdi::HDC dc, const std::array<std::array<uint8_t, 3>, 4>& colours,
              const std::array<uint8_t, 3>* team) {
  if (!dc) return;
  gdi::GetDIBColorTable(dc, 0, 256, s.workColorTable.data());
  for (size_t k = 0; k < 4; ++k) characolours::Put(s.workColorTable, g_paletteIndex[k], colours[k]);
  if (team) characolours::Put(s.workColorTable, g_paletteIndex[4], *team);
  gdi::SetDIBColorTable(dc, 0, 256, s.workColorTable.data());
}

// The weapon icons' places beside the figure drawn at (x, y); the bomb's fuse has its own.
struct IconSpot {
  int32_t dx, dy, secondDx, secondDy;
};
constexpr std::array<IconSpot, 6> kIconSpots = {{
    {18, -16, 0, 0},
    {18, -30, 0, 0},
    {8, 6, 0, 0},
    {18, 10, 0, 0},
    {8, 6, 0, 0},
    {8, 6, 12, -6},
}};

}  // namespace

void DrawPlaceFigure(CScreenStage& s, int32_t p) {
  if (p < 0 || size_t(p) >= s.placeFighters.size()) return;
  const FighterLook look = LookOf(s, ResolveFighter(s, s.placeFighters[size_t(p)]));
  // A fighter whose colour rows are missing is not drawn.
  const std::array<const std::vector<std::vector<uint8_t>>*, 4> tables = {&s.clothesColors, &s.skinColors,
                                                                           &s.lineColors, &s.eyeColors};
  std::array<std::array<uint8_t, 3>, 4> colours{};
  for (size_t k = 0; k < 4; ++k) {
    const int32_t row = look.colourRows[k];
    if (row < 0 || size_t(row) >= tables[k]->size()) return;
    colours[k] = characolours::Rgb((*tables[k])[size_t(row)]);
  }
  const int32_t team = TeamOfPlace(s, p);
  const std::array<uint8_t, 3>* teamColour =
      size_t(team) < s.teamSizes.size() && size_t(team) < characolours::kSideColours.size()
          ? &characolours::kSideColours[size_t(team)]
          : nullptr;
  FaceGraphic* faces = s.faceGraphics[0];
  FaceGraphic* teamFaces = s.faceGraphics[4];
  Recolour(s, s.charaActionDC, colours, teamColour);
  Recolour(s, faces ? faces->holderDC : nullptr, colours, nullptr);
  Recolour(s, teamFaces ? teamFaces->holderDC : nullptr, colours, nullptr);

  const PlaceSpot spot = SpotOf(p);
  const Step step = StepOf(s, p);
  if (s.charaActionDC && s.charaActionMaskDC)
    gdi::BitBltMaskPair(s.backDC, spot.x, spot.y - step.lift, 34, 48, s.charaActionMaskDC, s.charaActionDC, step.cellX, 0);
  FaceGraphic* holder = look.teamFace ? teamFaces : faces;
  gdi::HDC mask = look.teamFace ? s.followerFaceMaskDC : s.faceMaskDC;
  if (look.faceRow >= 0 && holder && holder->holderDC && mask)
    gdi::BitBltMaskPair(s.backDC, spot.x, spot.y - 16 - step.lift, 32, 16, mask, holder->holderDC, 0, 16 * look.faceRow);
}

void DrawPlaceWeapon(CScreenStage& s, int32_t p) {
  const std::vector<int32_t>& weapons = s.arenaState.entrantSpecialMoves;
  if (p < 0 || size_t(p) >= weapons.size() || !s.weaponGraphic || !s.weaponGraphic->holderDC || !s.weaponMaskDC)
    return;
  const int32_t weapon = weapons[size_t(p)];
  if (weapon < 1 || weapon > 6) return;
  const objcells::WeaponIcon& icon = objcells::kWeaponIcons[size_t(weapon - 1)];
  const IconSpot& at = kIconSpots[size_t(weapon - 1)];
  const PlaceSpot spot = SpotOf(p);
  const int32_t x = spot.x, y = spot.y - StepOf(s, p).lift;
  const int32_t sheetWidth = s.pictureInfo[6].bmWidth;
  auto draw = [&](const objcells::Cell& cell, int32_t dx, int32_t dy) {
    if (cell.w <= 0 || cell.h <= 0) return;
    gdi::BitBltMaskPair(s.backDC, x + dx, y + dy, 2 * cell.w, 2 * cell.h, s.weaponMaskDC, s.weaponGraphic->holderDC,
                        objcells::MirroredSourceX(cell, sheetWidth), 2 * cell.y);
  };
  draw(icon.first, at.dx, at.dy);
  draw(icon.second, at.secondDx, at.secondDy);
}

}  // namespace duel
