// The built object sheet as the game loads it: every cell the pose choice and the effects can cut lies
// inside the weapon picture holder and shows something; a stage frame of objects drawn from it; the same
// frame drawn from a sheet far too small reads nothing outside that sheet.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <tuple>

#include "../fighter_fixture.h"
#include "chara/objects/object_cells.h"
#include "chara/status.h"
#include "object_draw_fixture.h"
#include "shell/weapon_graphic.h"
#include "support/game_run.h"
#include "support/test_world.h"

namespace {

namespace fs = std::filesystem;
using Rect = std::tuple<int32_t, int32_t, int32_t, int32_t>;  // x, y, w, h in holder pixels

void CopyPictures(const testing_support::TempDir& dir) {
  const fs::path from = testing_support::BuiltDataFolder();
  for (const char* folder : {"Graphics", "Stages", "Datas"})
    fs::copy(from / folder, dir.path() / folder, fs::copy_options::recursive);
}

// The holder pixels of a cell put with the facing: facing 1 reads the mirrored half.
Rect SheetCut(int32_t BW, int facing, int32_t x, int32_t y, int32_t w, int32_t h) {
  return {facing == 0 ? 2 * x : 2 * (BW - w - x), 2 * y, 2 * w, 2 * h};
}

// The pose cells and spark of an object in every state, frame and facing the tables name.
void PoseCuts(Weapon& o, std::set<std::pair<Rect, std::string>>& cuts) {
  Status& s = *o.status;
  const int32_t BW = o.sheetInfo.bmWidth, BH = o.sheetInfo.bmHeight;
  struct StateCase {
    int state, count, timer;
    double z;
  };
  std::vector<StateCase> states = {{11, 0, 0, 0}, {27, 0, 0, 0}, {27, 0, 0, 5}, {29, 122, 0, 0}, {29, 0, 0, 0},
                                   {42, 0, 0, 0}, {46, 2, 0, 0}, {55, 2, 0, 0}, {55, 8, 0, 0},  {85, 0, 50, 0},
                                   {86, 0, 50, 0}, {86, 0, 50, 3}, {87, 0, 20, 0}, {82, 2, 0, 0}, {82, 9, 0, 0}};
  for (int t : {40, 30, 25, 15, 5}) states.push_back({39, 0, t, 0});
  for (int c : {2, 6, 10, 20}) states.push_back({73, c, 0, 0});
  for (int c : {2, 12, 20, 40}) states.push_back({79, c, 0, 0});
  for (int t : {100, 190, 194, 198, 201, 210}) states.push_back({80, 0, t, 0});
  for (int c : {2, 8}) {
    states.push_back({81, c, 1, 0});
    states.push_back({81, c, 5, 0});
  }
  for (int c : {0, 1}) states.push_back({28, 0, c, 0});
  for (const StateCase& st : states)
    for (int frame = 0; frame < 24; ++frame)
      for (int rolling : {0, 1})
        for (int32_t fuse : {0, 200, 150, 60}) {
          if (fuse && s.kind != 17) continue;
          s.hitType = int16_t(st.state), s.count = st.count, s.objectState = st.timer, s.z = st.z;
          s.objectFrame = uint8_t(frame), s.objectFlag1 = uint8_t(rolling);
          if (st.state == 28) s.objectFrame = uint8_t(st.timer);
          s.itemEffect7() = fuse ? 1 : 0, s.setItemTimer(fuse);
          o.SelectPose();
          const std::string what = "kind " + std::to_string(s.kind) + " state " + std::to_string(st.state) +
                                   " frame " + std::to_string(frame);
          for (int facing : {0, 1}) {
            if (o.cellWidth > 0 && o.cellHeight > 0)
              cuts.insert({SheetCut(BW, facing, o.cellX, o.cellY, o.cellWidth, o.cellHeight), what});
            if (o.cell2Width > 0 && o.cell2Height > 0)
              cuts.insert({SheetCut(BW, facing, o.cell2X, o.cell2Y, o.cell2Width, o.cell2Height), what + " second"});
            if (fuse && frame < 7) {
              const int32_t x = frame == 1 || frame == 6 ? BW - 77 : frame == 2 || frame == 3 ? BW / 2 + 72 : 72;
              const int32_t y = frame == 2 || frame == 3 ? 3 * BH / 2 - 16 : 14;
              cuts.insert({facing == 0 ? Rect{2 * x, 2 * y, 10, 4} : Rect{2 * (BW - 5 - x), 2 * y, 10, 4},
                           what + " spark"});
            }
          }
        }
}

// The cells of the effects, each from both halves where the effect mirrors it.
void EffectCuts(int32_t BW, int32_t BH, std::set<std::pair<Rect, std::string>>& cuts) {
  using namespace objcells;
  for (const Cell* c : {&kPuff, &kBurstSmall, &kBurstMiddle, &kBurstLarge, &kImpactSmall, &kImpactStar, &kImpactRing,
                        &kImpactWave, &kImpactWaveLeft, &kImpactWaveRight, &kImpactCrash, &kSlashWide, &kSlashLow})
    for (int facing : {0, 1}) cuts.insert({SheetCut(BW, facing, c->x, c->y, c->w, c->h), "particle"});
  // The crash half turned, from either half.
  cuts.insert({SheetCut(BW, 0, BW / 2 - 38, 3 * BH / 2 - 144, 14, 15), "turned crash"});
  cuts.insert({SheetCut(BW, 1, BW / 2 - 38, 3 * BH / 2 - 144, 14, 15), "turned crash"});
  for (const Cell* c : {&kDrops, &kDroplet, &kRippleNear, &kRippleFar, &kRippleFaint, &kShadow})
    for (int facing : {0, 1}) cuts.insert({SheetCut(BW, facing, c->x, c->y, c->w, c->h), "water or shadow"});
}

TEST(ObjectSheet, EveryCutLiesInsideTheHolderAndShowsSomething) {
  testing_support::TempDir dir;
  CopyPictures(dir);
  RunFrames(dir, 1, [&](CScreenStage& game) {
    const WeaponGraphic& holder = *game.weaponGraphic;
    const gdi::Bitmap* mask = game.weaponMaskDC->bitmap;
    ASSERT_EQ(holder.holderInfo.bmWidth, 320);
    ASSERT_EQ(holder.holderInfo.bmHeight, 320);
    std::set<std::pair<Rect, std::string>> cuts;
    for (int kind : {2, 3, 4, 5, 6, 11, 12, 13, 14, 15, 16, 17}) {
      gdi::HDC sheet = holder.holderDC, mask = game.weaponMaskDC;
      Weapon o(&sheet, &mask, nullptr, &holder.holderInfo, 5, kind, 100, 300, 0, 0, 0);
      PoseCuts(o, cuts);
    }
    EffectCuts(holder.holderInfo.bmWidth, holder.holderInfo.bmHeight, cuts);
    std::set<Rect> checked;
    for (const auto& [r, what] : cuts) {
      if (!checked.insert(r).second) continue;
      const auto [x, y, w, h] = r;
      ASSERT_TRUE(x >= 0 && y >= 0 && x + w <= mask->width() && y + h <= mask->height())
          << what << ": " << x << "," << y << " " << w << "x" << h;
      bool shows = false;
      for (int32_t j = y; j < y + h && !shows; ++j)
        for (int32_t i = x; i < x + w && !shows; ++i) shows = mask->PixelValue(i, j) != 0;
      EXPECT_TRUE(shows) << what << ": " << x << "," << y << " " << w << "x" << h << " is empty";
    }
    EXPECT_GT(checked.size(), 150u);
  });
}

// ---------------------------------------------------------------------------------------------------

// Every kind lying in a row, a lit bomb, a crate half in water and a crate in the air, stepped one frame
// and drawn. Returns the frame's pixels at the probes.
struct Scene {
  std::vector<Weapon*> lying;
  Weapon *bomb = nullptr, *wading = nullptr, *flying = nullptr;
};

Scene Build(testworld::TestWorld& world, const testworld::ObjectPictures& pictures) {
  Scene scene;
  double x = 10;
  for (int kind : {2, 3, 4, 5, 6, 11, 12, 13, 14, 15, 16, 17}) {
    scene.lying.push_back(world.AddObject(kind, x, 300, 0, 0, pictures));
    x += 40;
  }
  scene.bomb = world.AddObject(17, x + 10, 300, 0, 0, pictures);
  scene.wading = world.AddObject(5, x + 50, 300, 0, 0, pictures);
  scene.flying = world.AddObject(5, x + 110, 300, 60, 0, pictures);
  scene.bomb->status->itemEffect7() = 1, scene.bomb->status->setItemTimer(150);
  world.Step();
  // The camera at the stage's left edge.
  for (Chara* c : world.charas) c->status->screenX = c->status->x;
  // Half the wading crate's height under water, as a pool's ground column would leave it.
  scene.wading->status->waterDepth = 16;
  world.DrawFrame();
  return scene;
}

uint32_t FrameAt(testworld::TestWorld& world, int x, int y) { return world.frame->bitmap->PixelValue(x, y) & 0xFFFFFF; }
uint32_t Fill() { return charatest::Rgb(gdi::RGBQUAD{5, 5, 5, 0}); }

// The columns of a chara's band [x0, x1) × [y0, y1) the frame painted.
int Painted(testworld::TestWorld& world, int x0, int x1, int y0, int y1) {
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) n += FrameAt(world, x, y) != Fill();
  return n;
}

TEST(ObjectSheet, StageFrameOfObjects) {
  testing_support::TempDir dir;
  CopyPictures(dir);
  RunFrames(dir, 1, [&](CScreenStage& game) {
    const WeaponGraphic& holder = *game.weaponGraphic;
    testworld::ObjectPictures pictures{holder.holderDC, game.weaponMaskDC, nullptr, holder.holderInfo};
    testworld::TestWorld world;
    const Scene scene = Build(world, pictures);
    // Each lying object shows pixels of its own above its ground line, nothing below it.
    for (Weapon* o : scene.lying) {
      const Status& s = *o->status;
      const int left = int(s.screenX), right = left + 2 * s.boxWidth;
      const int ground = int(s.y - s.z) + 2 * o->cellOffsetY;
      EXPECT_GT(Painted(world, left, right, ground - 40, ground), 20) << "kind " << s.kind;
      EXPECT_EQ(Painted(world, left, right, ground + 1, ground + 6), 0) << "kind " << s.kind;
    }
    // The lit bomb shows its fuse above the bomb.
    const Status& b = *scene.bomb->status;
    EXPECT_EQ(scene.bomb->cell2Height, 4);
    EXPECT_GT(Painted(world, int(b.screenX) - 8, int(b.screenX) + 24, int(b.y) - 26, int(b.y) - 16), 0);
    // The wading crate shows only its rows above the surface.
    const Status& w = *scene.wading->status;
    EXPECT_EQ(scene.wading->clipA, 8);
    EXPECT_GT(Painted(world, int(w.screenX), int(w.screenX) + 32, int(w.y) - 32, int(w.y) - 16), 100);
    EXPECT_EQ(Painted(world, int(w.screenX), int(w.screenX) + 32, int(w.y) - 14, int(w.y)), 0);
    // The crate in the air casts its shadow on the ground.
    const Status& f = *scene.flying->status;
    ASSERT_GT(f.z, 0);
    EXPECT_EQ(f.fallDrawFlag, 1);
    const int sx = int(f.screenX + f.boxWidth - 8), sy = int(f.y - f.topographyZ - 4);
    EXPECT_GT(Painted(world, sx, sx + 16, sy, sy + 8), 16 * 8 / 2);
    EXPECT_EQ(Painted(world, sx - 4, sx, sy, sy + 8), 0);
  });
}

TEST(ObjectSheet, ATinySheetIsReadOnlyInsideItself) {
  // A holder made from an 8 × 8 picture: every cell the objects ask for lies partly or wholly outside it.
  objtest::ObjectSheet tiny(16, 16);
  tiny.Paint(0, 0, 8, 16, 60);
  tiny.PaintMirrored(0, 0, 8, 16, 61);
  testworld::ObjectPictures pictures{tiny.dc, tiny.maskDC, nullptr, {}};
  pictures.info.bmWidth = 16, pictures.info.bmHeight = 16;
  testworld::TestWorld world;
  const Scene scene = Build(world, pictures);
  // Effects and turned cells too: a blast, impact particles, the splash and ripples.
  for (int frame = 0; frame < 30; ++frame) {
    for (Weapon* o : scene.lying) {
      Status& s = *o->status;
      s.hitType = int16_t(frame % 3 == 0 ? 50 : frame % 3 == 1 ? 54 : 59);
      s.objectState = frame % 11, s.objectFrame = uint8_t(frame % 24), s.facing = int16_t(frame % 2);
      s.waterEntryTimer = 26 - frame, s.wadeTimer = 24 - frame, s.waterDepth = 3;
      if (s.kind == 17) s.itemEffect7() = 1, s.setItemTimer(0), s.count = frame % 12, s.itemEffects[39] = 1;
      o->SelectPose();
    }
    world.DrawFrame();
  }
  // Only the tiny sheet's own pixels show: the lying skateboard's cell (0, 0, 24, 8) reaches past the
  // picture's 8 columns, so only its left part appears.
  EXPECT_GT(Painted(world, 0, 640, 0, 480), 0);
}

}  // namespace
