// The scenes' stage loading: the listener in the middle of the stage's depth, the doubled pictures
// with the object layer's mask, the background made or re-bound, and the scenery of the object table.
#include <gtest/gtest.h>

#include <functional>

#include "chara/background/back.h"
#include "chara/chara.h"
#include "chara/status.h"
#include "game/screen_stage.h"
#include "shell/effect_sound.h"
#include "stage/stage.h"
#include "support/bmp_bytes.h"
#include "support/game_run.h"
#include "support/test_world.h"
#include "../../tools/datagen/stage_writer.h"

namespace scene_stage_test {

// kKey is the colour that the object layer treats as its key, and kRed a plain colour to compare
// against it.
constexpr uint32_t kKey = 0x00C8C8, kRed = 0xC80000;

// Stage 7, area `area` with `rows` rows and `objects` rows of scenery, its pictures 8 x 4 pixels; the
// object layer holds the key colour at (0, 0) and red at (2, 0).
void WriteStage(const testing_support::TempDir& dir, int area, int rows, int objects) {
  stagegen::StageDesc desc = testworld::FlatStage(20, rows);
  desc.name = "Stage7-" + std::to_string(area);
  // Each scenery row takes the next column of the object picture, starting at column 2, with the
  // same cell size and layer kind.
  for (int k = 0; k < objects; ++k) desc.objects.push_back({.cellX = 0, .cellY = 0, .cellWidth = 4, .cellHeight = 2,
                                                            .layerKind = 1, .column = 2 + k, .row = 0});
  const std::string base = "Stages/" + desc.name;
  dir.Write(base + ".txt", stagegen::WriteStageFile(desc));
  // The stage picture is one plain colour; the object layer gets the key colour and red at single
  // pixels, the rest a third colour.
  testing_support::TestPicture picture(8, 4, 0x336699), layer(8, 4, 0x224422);
  layer.at(0, 0) = kKey;
  layer.at(2, 0) = kRed;
  dir.Write(base + ".bmp", testing_support::BmpBytes(picture));
  dir.Write(base + "_Object.bmp", testing_support::BmpBytes(layer));
}

// Area 0 has 1 row and no scenery, and area 1 has 101 rows and two scenery rows, so the listener's
// depth and the object table can be compared.
void WithStages(const std::function<void(CScreenStage&)>& check) {
  testing_support::TempDir dir;
  testing_support::CopyBuiltData(dir.path());
  WriteStage(dir, 0, 1, 0);
  WriteStage(dir, 1, 101, 2);
  RunFrames(dir, 1, check);
}

// Packs a pixel as 0xRRGGBB so it can be compared with kKey and kRed.
uint32_t Rgb(gdi::HDC dc, int x, int y) {
  const gdi::COLORREF c = dc->bitmap->PixelColor(x, y);
  return uint32_t(gdi::GetRValue(c)) << 16 | uint32_t(gdi::GetGValue(c)) << 8 | gdi::GetBValue(c);
}

// The listener's x is 320 for both areas; its y is 406 for 1 row and 206 for 101 rows, so 100 more
// rows move it up by 200. Loading stage 7 leaves stageNumber at the story's 0.
TEST(SceneStage, TheListenerStandsInTheMiddleOfTheStagesDepth) {
  WithStages([](CScreenStage& s) {
    s.LoadSceneStage(7, 0, false);
    EXPECT_DOUBLE_EQ(g_soundCenter.x, 320.0);
    EXPECT_DOUBLE_EQ(g_soundCenter.y, 406.0);
    s.LoadSceneStage(7, 1, true);
    EXPECT_DOUBLE_EQ(g_soundCenter.y, 206.0);
    EXPECT_EQ(s.stageNumber, 0) << "the story's own numbers stay";
  });
}

// The 8 x 4 pictures load at 16 x 8, so each source pixel becomes a 2 x 2 block, checked here
// along its diagonal. The key pixel at (0, 0) ends white in the object picture and black in the
// mask; the red one at (2, 0) lands at (4, 0) and stays red, with white in the mask.
TEST(SceneStage, TheKeyColourEndsWhiteInThePictureAndBlackInTheMask) {
  WithStages([](CScreenStage& s) {
    s.LoadSceneStage(7, 0, false);
    ASSERT_EQ(s.pictureInfo[2].bmWidth, 16);
    ASSERT_EQ(s.pictureInfo[1].bmHeight, 8);
    for (int d : {0, 1}) {
      EXPECT_EQ(Rgb(s.stageObjectDC, d, d), 0xFFFFFFu);
      EXPECT_EQ(Rgb(s.stageObjectMaskDC, d, d), 0u);
      EXPECT_EQ(Rgb(s.stageObjectDC, 4 + d, d), kRed);
      EXPECT_EQ(Rgb(s.stageObjectMaskDC, 4 + d, d), 0xFFFFFFu);
    }
    // The far corner of the doubled stage picture still has the picture's colour, so the whole 16
    // x 8 was filled.
    EXPECT_EQ(Rgb(s.stageDC, 15, 7), 0x336699u);
  });
}

// A first load appends scenery to charas: none for area 0, two for area 1, and two more on a
// second load, with the earlier ones kept in front. A reload clears charas and keeps the same
// background object, resetting its animCount and binding it to the new stageDC.
TEST(SceneStage, AFirstLoadKeepsTheCharasAndAReloadLeavesOnlyTheScenery) {
  WithStages([](CScreenStage& s) {
    s.LoadSceneStage(7, 0, false);
    ASSERT_NE(s.background, nullptr);
    EXPECT_TRUE(s.charas.empty()) << "an empty object table gives the background only";
    s.LoadSceneStage(7, 1, false);
    ASSERT_EQ(s.charas.size(), 2u);
    Chara* earlier = s.charas[0];
    s.LoadSceneStage(7, 1, false);
    ASSERT_EQ(s.charas.size(), 4u);
    EXPECT_EQ(s.charas[0], earlier) << "a first load appends after what was there";
    // The second pair of scenery charas has rowNo 8 and 9.
    EXPECT_EQ(s.charas[2]->status->rowNo, 8);
    EXPECT_EQ(s.charas[3]->status->rowNo, 9);
    Back* bound = s.background;
    // A nonzero count marks the background, so the reset to 0 by the reload can be seen.
    bound->animCount = 9;
    s.LoadSceneStage(7, 0, true);
    EXPECT_TRUE(s.charas.empty());
    EXPECT_EQ(s.background, bound) << "a reload re-binds the background";
    EXPECT_EQ(s.background->animCount, 0);
    EXPECT_EQ(s.background->sheetDC, s.stageDC);
  });
}

}  // namespace scene_stage_test
