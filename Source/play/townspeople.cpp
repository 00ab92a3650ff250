/*
 * Keeps up to two townspeople walking through the stage. Each frame, UpdateTownspeople flags
 * walkers outside the view and turns them to match their motion. It then makes new walkers, giving
 * each a walkable map row, a place beside the view (or in a follower area at the start of play),
 * and a random facing and speed. NewTownsperson builds the NeutralHuman from a TownspersonLook
 * using the stage's face sheets, and NeutralRowLook fills such a look from the townspeople table.
 * Every random choice goes through the game's generator, so the order of draws decides the
 * outcome.
 */
#include "play/townspeople.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "chara/chara.h"
#include "chara/neutral_human.h"
#include "chara/status.h"
#include "game/screen_stage.h"
#include "game/tables/table_lookup.h"
#include "play/spawn_fighter.h"
#include "shell/face_graphic.h"
#include "stage/stage.h"

namespace play {
namespace {

// Compared with the walkers counted this frame, including ones just flagged for removal.
constexpr int kMostTownspeople = 2;
// Rows tried for a new townsperson before it stays away this frame (a stage may have no row it can
// walk along).
constexpr int kMostRowDraws = 1000;

// Columns are taken from the first row; an empty grid is 0 wide.
int64_t Width(const Stage::Grid& grid) { return grid.empty() ? 0 : int64_t(grid[0].size()); }

// A row or column the grid lacks reads as `missing`.
int32_t GridAt(const Stage::Grid& grid, int64_t row, int64_t column, int32_t missing) {
  const auto* cells = tables::RowAt(grid, row);
  return tables::ValueAt(cells, column, int16_t(missing));
}

// A row a townsperson can walk along: no wall, and no water or other floor except under a platform
// whose own floor is plain.
bool Walkable(const Stage& st, int32_t row) {
  // A row the height grid lacks is never walkable, and any height above 255 counts as wall. Each
  // nonzero floor cell must lie inside some platform whose own floor cell there is 0. A platform
  // cell the grid lacks reads 1, so it does not cover. Later platforms are still tried until one
  // covers.
  const auto* heights = tables::RowAt(st.heightGrid, row);
  if (!heights) return false;
  for (int16_t h : *heights)
    if (h > 255) return false;
  for (size_t c = 0; c < heights->size(); ++c) {
    if (GridAt(st.floorGrid, row, int64_t(c), 0) == 0) continue;
    bool covered = false;
    for (size_t k = 0; k < st.airFloorGrids.size() && !covered; ++k) {
      const int64_t col0 = tables::ValueAt(st.airColumns, int64_t(k)), row0 = tables::ValueAt(st.airRows, int64_t(k));
      const Stage::Grid& floor = st.airFloorGrids[k];
      if (col0 <= int64_t(c) && int64_t(c) < col0 + Width(floor) && row0 <= row && row < row0 + int64_t(floor.size()))
        covered = GridAt(floor, row - row0, int64_t(c) - col0, 1) == 0;
    }
    if (!covered) return false;
  }
  return true;
}

// Each try costs one draw. After kMostRowDraws failures nothing is returned, and the caller stops
// adding walkers this frame.
std::optional<int32_t> DrawRow(CScreenStage& s) {
  for (int draws = 0; draws < kMostRowDraws; ++draws) {
    const int32_t row = DrawPick(s, size_t(std::max(s.stage->mapRows, 0)));
    if (Walkable(*s.stage, row)) return row;
  }
  return std::nullopt;
}

// Grid column of a pixel x.
int32_t Column(double v, int32_t outsideLeft) { return int32_t(std::trunc(v / 16)) + outsideLeft - (v < 0 ? 1 : 0); }

}  // namespace

// One draw chooses the side: 0 puts the walker 32 pixels left of the view, and anything else puts
// it at the view's right edge (640 - scrollX). The three area columns are its left edge, box
// centre and right edge. The ground height is 410 less 4 per row above the bottom; for example, 30
// map rows and row 25 give y = 390.
void PlaceBesideView(CScreenStage& s, Status& st, int32_t row) {
  const Stage& stage = *s.stage;
  const double x = DrawPick(s, 2) == 0 ? -s.scrollX - 32 : 640 - s.scrollX;
  st.x = x;
  st.areaXLA = Column(x, stage.outsideLeft);
  st.areaXMA = Column(x + st.boxCentre, stage.outsideLeft);
  st.areaXRA = Column(x + 2 * st.boxCentre, stage.outsideLeft);
  st.y = 410 - (stage.mapRows - row) * 4;
  // Starting far below lets any covering platform win. Platforms are compared by twice their base,
  // and the winner's cell under the middle column plus its base, doubled, becomes z.
  double z = -512;
  for (size_t k = 0; k < stage.airHeightGrids.size(); ++k) {
    const Stage::Grid& heights = stage.airHeightGrids[k];
    const int64_t col0 = tables::ValueAt(stage.airColumns, int64_t(k)), row0 = tables::ValueAt(stage.airRows, int64_t(k));
    const double base = tables::ValueAt(stage.airBases, int64_t(k));
    if (col0 <= st.areaXRA && st.areaXLA < col0 + Width(heights) && row0 <= row && row < row0 + int64_t(heights.size()) &&
        2 * base > z) {
      const auto* cells = tables::RowAt(heights, row - row0);
      if (tables::InRange(st.areaXMA - col0, cells ? cells->size() : 0))
        z = 2 * ((*cells)[size_t(st.areaXMA - col0)] + base);
    }
  }
  st.z = z;
  st.topographyZ = z;
}

// Cell 0 is the row number, cell 1 the picture, and cells 2..5 the clothes, skin, line and eye
// colour rows.
TownspersonLook NeutralRowLook(const CScreenStage& s, int64_t row) {
  const std::vector<int16_t>* cells = tables::RowAt(s.neutralCharaRows, row);
  TownspersonLook look;
  look.name = tables::NameAt(s.neutralCharaNames, row);
  look.graphicIndex = int32_t(tables::ValueAt(cells, 1));
  look.rowNo = int32_t(tables::ValueAt(cells, 0));
  for (size_t k = 0; k < 4; ++k) look.colourRows[k] = tables::ValueAt(cells, int64_t(2 + k));
  look.x = s.objectPositionsX[0];
  look.y = s.objectPositionsY[0];
  return look;
}

// Face holders 0..3 and 9 may be absent. Their DC and bitmap info then point at shared null and
// empty statics, so the constructor always gets valid addresses.
NeutralHuman* NewTownsperson(CScreenStage& s, const TownspersonLook& look) {
  auto colour = [](const std::vector<std::vector<uint8_t>>& table, int64_t row) {
    const std::array<uint8_t, 3> rgb = tables::ColorAt(table, row);
    return std::vector<uint8_t>(rgb.begin(), rgb.end());
  };
  auto holder = [&](size_t k) -> FaceGraphic* { return s.faceGraphics[k]; };
  static const gdi::HDC noDC = nullptr;
  static const gdi::BITMAP noInfo{};
  auto dc = [&](size_t k) { return holder(k) ? &holder(k)->holderDC : &noDC; };
  auto info = [&](size_t k) { return holder(k) ? &holder(k)->holderInfo : &noInfo; };
  const auto& rows = look.colourRows;
  return new NeutralHuman(s.backDC, dc(0), &s.faceMaskDC, dc(9), &s.generalGirlFaceMaskDC, &s.charaActionDC,
                          &s.charaActionMaskDC, info(0), info(9), &s.pictureInfo[0], dc(1), &s.faceTurned[0].maskDC,
                          info(1), dc(2), &s.faceTurned[1].maskDC, info(2), dc(3), &s.faceTurned[2].maskDC, info(3),
                          look.name, look.graphicIndex, look.rowNo, look.personNo, look.x, look.y, look.z,
                          look.groundZ.value_or(look.z),
                          colour(s.clothesColors, rows[0]), colour(s.skinColors, rows[1]),
                          colour(s.lineColors, rows[2]), colour(s.eyeColors, rows[3]), look.facing);
}

namespace {

// At the start of play: a follower area drawn among all, then one wholly in view when there is one.
void PlaceAtStart(CScreenStage& s, Status& st) {
  // The first draw ranges over every follower area. A second draw then prefers an area whose both
  // columns lie within the view columns; for example, scrollX -320 gives columns 20..60. The
  // second draw happens even when no area qualifies, and then the first place stands.
  Stage& stage = *s.stage;
  stage.PlaceInFollowerArea(st, DrawPick(s, stage.followerCol1.size()));
  const int32_t left = int32_t(std::trunc(-s.scrollX * 0.0625));
  const int32_t right = int32_t(std::trunc((640 - s.scrollX) * 0.0625));
  s.candidateAreas.clear();
  for (size_t k = 0; k < stage.followerCol1.size() && k < stage.followerCol2.size(); ++k)
    if (stage.followerCol1[k] - stage.outsideLeft >= left && right >= stage.followerCol2[k] - stage.outsideLeft)
      s.candidateAreas.push_back(int32_t(k));
  const int32_t j = DrawPick(s, s.candidateAreas.size());
  if (!s.candidateAreas.empty()) stage.PlaceInFollowerArea(st, s.candidateAreas[size_t(j)]);
}

// Only the picture row and the clothes row (column 7 of the chara row townspeopleLook) are set;
// the rest keep the look's defaults, so personNo is -1.
NeutralHuman* NewWalker(CScreenStage& s, int32_t pictureRow) {
  TownspersonLook look;
  look.graphicIndex = pictureRow;
  look.colourRows[0] = tables::ValueAt(tables::RowAt(s.charaRows, s.townspeopleLook), 7);
  return NewTownsperson(s, look);
}

}  // namespace

void UpdateTownspeople(CScreenStage& s) {
  if (!s.stage) return;
  std::vector<Chara*>& c = s.charas;
  int32_t present = 0;
  for (size_t i = 0; i < c.size(); ++i) {
    Status& st = *c[i]->status;
    if (!st.neutralFlag) continue;
    // Only flagged here; the chara stays in the list this frame and still counts as present.
    if (st.screenX >= 640 || st.screenX <= -32) st.removed = 1;
    // A zero moveX leaves facing as it was.
    if (st.moveX > 0) st.facing = 1;
    if (st.moveX < 0) st.facing = 0;
    ++present;
  }

  for (int32_t made = present; made < kMostTownspeople; ++made) {
    // Picture rows are 24 pixels high on face sheet 9; for example, a 240-pixel sheet offers rows
    // 0..9.
    const int32_t sheetHeight = s.faceGraphics[9] ? s.faceGraphics[9]->holderInfo.bmHeight : 0;
    const int32_t pictureRow = DrawPick(s, size_t(std::max(sheetHeight / 24, 0)));
    const std::optional<int32_t> row = DrawRow(s);
    // Returning ends the whole top-up, not just this walker, so a stage with no walkable row gains
    // no townspeople.
    if (!row) return;
    NeutralHuman* person = NewWalker(s, pictureRow);
    c.push_back(person);
    // The reset comes before placement, so it cannot undo the chosen position.
    person->ResetForStage(s.stage->mapColumns, s.stage->mapRows);
    Status& st = *person->status;
    if (s.stageStarting)
      PlaceAtStart(s, st);
    else
      PlaceBesideView(s, st, *row);
    st.facing = DrawPick(s, 2) == 1 ? 1 : 0;
    // Speed is 0.5 plus a real draw below 2, so it lies from 0.5 up to 2.5; for example, a draw of
    // 1.25 gives 1.75, negated when the walker faces left.
    st.moveX = DrawRealPick(s, 2) + 0.5;
    if (st.facing == 0) st.moveX = -st.moveX;
    st.movestate = 1;
    // Every chara takes one more terrain step for each new townsperson.
    for (size_t i = 0; i < c.size(); ++i)
      if (c[i]->status->shadowOff == 0) s.stage->MoveChara(*c[i]->status, uint16_t(int16_t(s.accelType)));
  }
}

}  // namespace play
