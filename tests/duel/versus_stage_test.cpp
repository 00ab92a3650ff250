// The stage side of a versus fight: stand points, camera, weapons, scenery, moving objects and the
// stage pictures, with the damaged stages that must still start.
#include <gtest/gtest.h>

#include <cmath>

#include "chara/background/back.h"
#include "chara/chara.h"
#include "chara/status.h"
#include "duel/duel_fighters.h"
#include "duel/versus_stage.h"
#include "duel_fixture.h"
#include "game/game_globals.h"
#include "shell/game_random.h"
#include "stage/stage_cells.h"
#include "support/bmp_bytes.h"
#include "versus_fixture.h"

using duel_fixture::WithGame;

namespace {

// The charas after the fighters: the movable objects the weapon step made.
std::vector<Status*> Weapons(CScreenStage& s) {
  // Keeps each chara whose status kind is not 1, in the order of s.charas.
  std::vector<Status*> out;
  for (Chara* c : s.charas)
    if (c->status->kind != 1) out.push_back(c->status);
  return out;
}

// A stage whose weapon points j = 0..n-1 stand at column 5 + 5j, all with `code`.
stagegen::StageDesc WithWeaponPoints(int n, int code = 0, int points = -1) {
  stagegen::StageDesc d = versus_fixture::DuelDesc();
  for (int j = 0; j < n; ++j) d.weaponTypes.push_back(code);
  // A negative `points` gives one point per type; a smaller count leaves the later types without a
  // point.
  for (int j = 0; j < (points < 0 ? n : points); ++j) d.weaponPoints.push_back({5 + 5 * j, 12, 0});
  return d;
}

// Turns a weapon's x back into its point: x/16 + 2 is the column, so x = 128 is column 10 and (10
// − 5) / 5 gives point 1.
int PointOf(const Status& o) { return int(std::lround(o.x / 16.0 + 2 - 5)) / 5; }

TEST(VersusStage, FightersStandOnTheDuelPointOfTheirPlace) {
  WithGame([](CScreenStage& s) {
    Stage& stage = versus_fixture::UseStage(s);
    versus_fixture::PrepareRoster(s);
    duel::CreateDuelFighters(s);
    duel::PlaceOnDuelStandPoints(s);
    // Place i stands at column 10 + 5i, its own duel point.
    for (size_t i = 0; i < 4; ++i)
      EXPECT_DOUBLE_EQ(s.charas[i]->status->x, stagecell::CellX(10 + 5 * int(i), stage.outsideLeft)) << i;

    // Three stand points for four places: the fourth fighter uses the first again.
    Stage& short3 = versus_fixture::UseStage(s);
    // All three lists are cut so the stage has exactly three points.
    for (auto* list : {&short3.duelPointCol, &short3.duelPointRow, &short3.duelPointZ}) list->resize(3);
    versus_fixture::PrepareRoster(s);
    duel::CreateDuelFighters(s);
    duel::PlaceOnDuelStandPoints(s);
    EXPECT_DOUBLE_EQ(s.charas[3]->status->x, s.charas[0]->status->x);
    EXPECT_DOUBLE_EQ(s.charas[3]->status->y, s.charas[0]->status->y);

    // None at all: every fighter stays where it was made.
    Stage& none = versus_fixture::UseStage(s);
    // Clearing the column list alone leaves the stage with no stand point.
    none.duelPointCol.clear();
    versus_fixture::PrepareRoster(s);
    duel::CreateDuelFighters(s);
    duel::PlaceOnDuelStandPoints(s);
    for (Chara* c : s.charas) EXPECT_DOUBLE_EQ(c->status->x, s.objectPositionsX[0]);
  });
}

TEST(VersusStage, CameraCentresOnTheFightersWithinThePicture) {
  WithGame([](CScreenStage& s) {
    versus_fixture::UseStage(s);
    versus_fixture::PrepareRoster(s);
    duel::CreateDuelFighters(s);
    struct Case {
      double meanX;
      int32_t width;
      double scroll;
    } cases[] = {{200, 1600, 0}, {1400, 1600, -960}, {600, 1600, -296}, {304, 1600, 0}};
    for (const Case& c : cases) {
      // Fighters alternate 50 to the left and right of meanX, so their mean is meanX.
      for (size_t i = 0; i < 4; ++i) s.charas[i]->status->x = c.meanX + (i % 2 ? 50 : -50);
      s.pictureInfo[1].bmWidth = c.width;
      duel::SetStartingCamera(s);
      EXPECT_DOUBLE_EQ(s.scrollX, c.scroll) << c.meanX;
    }
  });
}

TEST(VersusStage, WeaponPointsUpToTheCap) {
  WithGame([](CScreenStage& s) {
    struct Case {
      int points, cap;
      size_t weapons;
    } cases[] = {{3, 0, 0}, {3, 6, 3}, {0, 6, 0}};
    for (const Case& c : cases) {
      versus_fixture::UseStage(s, WithWeaponPoints(c.points));
      // g_duelWeaponMaxNum is a global, so it is set back to 6 at the end of the test for later
      // ones.
      g_duelWeaponMaxNum = c.cap;
      duel::ScatterWeapons(s);
      EXPECT_EQ(Weapons(s).size(), c.weapons) << c.points << " points, cap " << c.cap;
    }

    // Eight points and a cap of six: points 0..5, each with one chance in two, then the bag's draw.
    versus_fixture::UseStage(s, WithWeaponPoints(8, 1));
    g_duelWeaponMaxNum = 6;
    SeedRandom(1234);
    std::vector<int> expected;
    // Replays the page's draws: a first draw of 0 in 0..1 skips the point with no second draw;
    // otherwise a second draw picks from the bag and the point is used.
    for (int j = 0; j < 6; ++j) {
      if (int64_t(Random()) * 2 / 32768 == 0) continue;
      Random();
      expected.push_back(j);
    }
    // Seeding again gives ScatterWeapons the same sequence as the replay.
    SeedRandom(1234);
    duel::ScatterWeapons(s);
    std::vector<int> used;
    for (Status* w : Weapons(s)) {
      used.push_back(PointOf(*w));
      EXPECT_TRUE(w->kind == 3 || w->kind == 6 || w->kind == 4 || w->kind == 5) << "field 0, code 1 bag";
    }
    EXPECT_EQ(used, expected);
    // The bag is left empty after scattering.
    EXPECT_TRUE(s.weaponBag.empty());
    g_duelWeaponMaxNum = 6;
  });
}

TEST(VersusStage, PointsWithoutABagOrAPlaceGetNothing) {
  WithGame([](CScreenStage& s) {
    g_duelWeaponMaxNum = 8;
    Stage& field5 = versus_fixture::UseStage(s, WithWeaponPoints(2));
    // Field type 5 has no bag, so no point gets a weapon.
    field5.fieldType = 5;
    duel::ScatterWeapons(s);
    EXPECT_TRUE(Weapons(s).empty()) << "a field type without bags";

    // Code 7 names no bag.
    versus_fixture::UseStage(s, WithWeaponPoints(2, 7));
    duel::ScatterWeapons(s);
    EXPECT_TRUE(Weapons(s).empty()) << "a code without a bag";

    Stage& unplaced = versus_fixture::UseStage(s, WithWeaponPoints(2, 2));
    // Two types of code 2 but one point: only the first type is placed, at point 0.
    unplaced.weaponPointCol.resize(1);
    duel::ScatterWeapons(s);
    ASSERT_EQ(Weapons(s).size(), 1u) << "the second type has no point";
    EXPECT_EQ(PointOf(*Weapons(s)[0]), 0);
    g_duelWeaponMaxNum = 6;
  });
}

TEST(VersusStage, SceneryMovingObjectsAndBackground) {
  WithGame([](CScreenStage& s) {
    stagegen::StageDesc d = versus_fixture::DuelDesc();
    d.objects = {{0, 0, 32, 16, 1, 20, 5, 0, 4, 1, 16}, {32, 0, 32, 16, 1, 30, 6, 0, 4, 1, 16}};
    Stage& st = versus_fixture::UseStage(s, d);
    // One moving object set moving by a kind-0 command at frame 0 of a one-frame timer, and one whose
    // picture number (from a kind-1 command) names no picture.
    st.moveObjectKind = {0, 0};
    st.moveObjectPicture = {-1, -1};
    st.moveObjectX = {100, 200};
    st.moveObjectY = {300, 300};
    st.moveObjectZ = {0, 0};
    st.moveObjectWidth = st.moveObjectDepth = st.moveObjectHeight = {8, 8};
    st.moveObjectDestinations = {{}, {}};
    st.timeCounts = {1};
    st.moveFrame = {0, 0};
    st.moveTarget = {0, 1};
    st.moveKind = {0, 1};
    st.moveParam1 = {150, 5};
    st.moveParam2 = {0, 0};
    st.moveParam3 = {-50, 0};
    st.moveGraphicLeft = {64};
    versus_fixture::PrepareRoster(s);
    duel::CreateDuelFighters(s);
    duel::BuildVersusStage(s);
    // Four fighters, two scenery objects and two moving objects.
    ASSERT_EQ(s.charas.size(), 4u + 2 + 2);
    // Scenery takes rows 8 and 9 and the movers 10 and 11, and each row indexes objectPositionsX
    // and objectPositionsY.
    EXPECT_EQ(s.charas[4]->status->rowNo, 8);
    EXPECT_EQ(s.charas[5]->status->rowNo, 9);
    EXPECT_EQ(s.charas[6]->status->rowNo, 10);
    EXPECT_EQ(s.charas[7]->status->rowNo, 11);
    EXPECT_DOUBLE_EQ(s.objectPositionsX[9], st.objectX[1]);
    EXPECT_DOUBLE_EQ(s.objectPositionsY[8], st.objectY[0]);
    const Status& mover = *s.charas[6]->status;
    // The kind-0 command's parameters 150 and −50 become velocities 1.5 and −0.5, and one step
    // moves x from 100 to 101.5.
    EXPECT_DOUBLE_EQ(mover.moveX, 1.5);
    EXPECT_DOUBLE_EQ(mover.moveZ, -0.5);
    EXPECT_DOUBLE_EQ(mover.x, 101.5) << "one physics step at the command's velocity";
    // The kind-1 command's parameter 5 is kept as the object index even though no picture has that
    // number.
    EXPECT_EQ(s.charas[7]->status->objectIndex, 5);
    ASSERT_NE(s.background, nullptr);
    EXPECT_EQ(s.background->status->rowNo, 0);
    // All four fighters show at screen x 304, where the camera puts the fighters' mean.
    for (size_t i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(s.charas[i]->status->screenX, 304.0);
  });
}

TEST(VersusStage, DuelStagePicturesAreDoubledAndTheLayerMasked) {
  using testing_support::TestPicture;
  constexpr uint32_t kKey = 0x00C8C8, kRed = 0xC00000;
  WithGame(
      [](CScreenStage& s) {
        versus_fixture::UseStage(s);
        duel::BuildVersusStage(s);
        // The 80 × 20 stage picture is doubled to 160 × 40.
        EXPECT_EQ(s.pictureInfo[1].bmWidth, 160);
        EXPECT_EQ(s.pictureInfo[1].bmHeight, 40);
        ASSERT_TRUE(s.stageObjectDC && s.stageObjectMaskDC);
        const gdi::COLORREF white = gdi::RGB(255, 255, 255), black = gdi::RGB(0, 0, 0);
        // Pixel (1, 1) comes from the layer's key pixel at (0, 0) after doubling; it is drawn
        // white in the picture and black in the mask.
        EXPECT_EQ(s.stageObjectDC->bitmap->PixelColor(1, 1), white) << "key pixel, doubled";
        EXPECT_EQ(s.stageObjectMaskDC->bitmap->PixelColor(1, 1), black);
        // Pixel (5, 1) comes from layer pixel (2, 0), which is red: it keeps its colour and is
        // white in the mask.
        EXPECT_EQ(s.stageObjectDC->bitmap->PixelColor(5, 1), gdi::RGB(0xC0, 0, 0));
        EXPECT_EQ(s.stageObjectMaskDC->bitmap->PixelColor(5, 1), white);
      },
      [](const testing_support::TempDir& dir) {
        // Writes the stage picture and its object layer, both named after DuelDesc's stage name.
        dir.Write("Stages/DuelStage9.bmp", testing_support::BmpBytes(TestPicture(80, 20, kRed)));
        TestPicture layer(4, 4, kRed);
        layer.at(0, 0) = kKey;
        dir.Write("Stages/DuelStage9_Object.bmp", testing_support::BmpBytes(layer));
      });
}

}  // namespace
