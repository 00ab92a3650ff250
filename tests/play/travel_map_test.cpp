// The travel map: markers spread on their nodes, the cursor along the links, leaving and departing,
// the glide, the family markers' colours, the families' roaming and the departure's rebuilt stage.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "catalogue/family.h"
#include "chara/boxes/hold_sphere.h"
#include "chara/status.h"
#include "chara/weapon.h"
#include "game/game_globals.h"
#include "play/family_travel.h"
#include "play/weapon_requests.h"
#include "shell/game_random.h"
#include "shell/inputconvert.h"
#include "shell/picture_info.h"
#include "shell/sound.h"
#include "stage/stage.h"
#include "story/travel_map.h"
#include "support/headless_run.h"
#include "text/speak_chara.h"
#include "stage_play_fixture.h"

namespace travelmaptest {

using playtest::Recorder;
using playtest::StagePlay;

Family* MapFamily(int32_t roamKind, int32_t level, int32_t stage, int32_t area, int16_t leader = 0) {
  auto* f = new Family(0, {leader}, {0}, level, -1, {}, "", {}, roamKind, {}, {}, {}, {}, {}, {}, 0, {}, {}, {},
                       nullptr, nullptr, 0, 0);
  f->stageNo = stage;
  f->areaNo = area;
  return f;
}

void DropFamilies(CScreenStage& s) {
  for (Family* f : s.families) delete f;
  s.families.clear();
}

// A game object showing the map over stage `stage` with these families (kind, stage) placed.
void OnMap(CScreenStage& s, int32_t stage, const std::vector<std::pair<int32_t, int32_t>>& families) {
  DropFamilies(s);
  for (const auto& [kind, at] : families) s.families.push_back(MapFamily(kind, 0, at, 0));
  s.stageNumber = stage;
  s.areaStageCounts.assign(10, 2);
  s.mode = 20;
  s.firstFrame = 1;
}

Inputconvert& Record(CScreenStage& s, size_t player) {
  while (s.inputs.size() <= player) s.inputs.push_back(new Inputconvert());
  s.playerCount = std::max<int32_t>(s.playerCount, int32_t(player + 1));
  return *s.inputs[player];
}

void Release(CScreenStage& s) {
  for (Inputconvert* r : s.inputs) *r = Inputconvert();
}

}  // namespace travelmaptest

using namespace travelmaptest;

TEST(TravelMap, SetUpSpreadsTheMarkersThatShareANode) {
  playtest::Play([](StagePlay& w) {
    CScreenStage& s = w.s;
    // Two on the party's node, six on another, one not placed, one on a stage without a node.
    OnMap(s, 0, {{0, 0}, {0, 0}, {0, 3}, {0, 3}, {0, 3}, {0, 3}, {0, 3}, {0, 3}, {0, -1}, {0, 12}});
    story::SetUpTravelMap(s);
    const std::vector<double> spreads = {-32, 32, 0, -32, 32, -48, 48, 48, 0, 0};
    EXPECT_EQ(s.mapNodes[story::kFamilySpreadX], spreads);
    EXPECT_EQ(s.mapNodes[story::kFamilyMarkerX][1], 352 + 32);
    EXPECT_EQ(s.mapNodes[story::kFamilyMarkerY][2], 64);
    EXPECT_EQ(s.mapFlags.size(), 10u);
    EXPECT_EQ(s.mapWorkValues[story::kMapMarkerX], 352);
    EXPECT_EQ(s.firstFrame, 0);
    // Without families only the cursor's node is taken.
    OnMap(s, 1, {});
    story::SetUpTravelMap(s);
    EXPECT_EQ(s.occupiedNodes, std::vector<int32_t>{1});
    EXPECT_TRUE(s.mapNodes[story::kFamilyNodeX].empty());
  });
}

TEST(TravelMap, TheCursorFollowsTheLinksHorizontalFirst) {
  playtest::Play([](StagePlay& w) {
    CScreenStage& s = w.s;
    s.areaLinks = {std::vector<int32_t>{4, -1}, {-1, 0}, {-1, 0}, {1, 11}};  // up, down, left, right
    s.mapCursor = 0;
    EXPECT_TRUE(story::MoveMapCursor(s, 1, -1));  // right wins over up
    EXPECT_EQ(s.mapCursor, 1);
    EXPECT_FALSE(story::MoveMapCursor(s, 0, -1));  // no link up from node 1
    EXPECT_FALSE(story::MoveMapCursor(s, 1, 0));   // a link to a stage without a node
    EXPECT_EQ(s.mapCursor, 1);
    EXPECT_TRUE(story::MoveMapCursor(s, 0, 1));
    EXPECT_EQ(s.mapCursor, 0);
  });
}

// Frames of the map with the given pushes: leaving, departing, and the first active player deciding.
TEST(TravelMap, PushesLeaveMoveOrDepart) {
  playtest::PlayWithData([](StagePlay& w) {
    CScreenStage& s = w.s;
    s.areaLinks = {std::vector<int32_t>{-1, -1}, {-1, -1}, {-1, -1}, {1, -1}};
    s.specialItems.assign(8, 0);

    // Start without the bus caller leaves with the stage music ready.
    OnMap(s, 0, {{0, 3}});
    Record(s, 0).startPushed = 1;
    s.TravelMap();
    EXPECT_EQ(s.mode, 2);
    EXPECT_TRUE(s.mapNodes[story::kFamilyNodeX].empty());
    EXPECT_TRUE(s.mapFlags.empty());
    ASSERT_NE(s.bgm, nullptr);
    EXPECT_EQ(s.bgm->path, "Bgms/Stage0.wav");
    EXPECT_FALSE(s.bgm->IsPlaying());

    // Player 1's Select masks player 2's Right.
    s.specialItems[0] = 2;
    OnMap(s, 0, {{0, 3}});
    Release(s);
    Record(s, 0).selectPushed = 1;
    Record(s, 1).moveXPushed = 1;
    s.TravelMap();
    EXPECT_EQ(s.mode, 20);
    EXPECT_EQ(s.mapCursor, 0);

    // With the bus caller Right and Punch move, then depart for the new node.
    Release(s);
    Record(s, 1).moveXPushed = 1;
    Record(s, 1).punchPushed = 1;
    s.TravelMap();
    EXPECT_EQ(s.mode, 2);
    EXPECT_EQ(s.stageNumber, 1);
    EXPECT_EQ(s.stage->stageNumber, 1);
    EXPECT_EQ(s.inputs[1]->punchPushed, 0);
    DropFamilies(s);
  });
}

TEST(TravelMap, TheGlideLandsExactlyOnTheNode) {
  double x = 352, y = 352;
  double lastDistance = 1e9;
  int frames = 0;
  while ((x != 432 || y != 256) && frames < 200) {
    story::GlideMarker(x, y, 432, 256);
    const double distance = std::abs(432 - x) + std::abs(256 - y);
    EXPECT_LT(distance, lastDistance);
    EXPECT_LE(x, 432);
    EXPECT_GE(y, 256);
    lastDistance = distance;
    ++frames;
  }
  EXPECT_EQ(x, 432);
  EXPECT_EQ(y, 256);
  EXPECT_GT(frames, 50);  // about 2 pixels a frame over 176
}

TEST(TravelMap, EachFamilyMarkerIsDrawnInItsClothesColour) {
  playtest::PlayWithData([](StagePlay& w) {
    CScreenStage& s = w.s;
    ASSERT_NE(s.charaActionDC, nullptr);
    ASSERT_GE(s.charaRows.size(), 6u);
    ASSERT_GT(s.charaRows[5].size(), 7u);
    const auto& colour = s.clothesColors.at(size_t(s.charaRows[5][7]));
    OnMap(s, 0, {});
    s.families.push_back(MapFamily(0, 0, 3, 0, 5));
    s.presetChoices = {0, 2, 4, 5};
    // Person 5 is the edit-mode choice of slot 3: drawn as the default character 5 (unchanged here).
    s.TravelMap();
    std::array<gdi::RGBQUAD, 256> table{};
    gdi::GetDIBColorTable(s.charaActionDC, 0, 256, table.data());
    const gdi::RGBQUAD& entry = table[g_paletteIndex[0]];
    EXPECT_EQ(g_paletteIndex[0], 252);
    EXPECT_EQ(entry.rgbRed, colour[0]);
    EXPECT_EQ(entry.rgbGreen, colour[1]);
    EXPECT_EQ(entry.rgbBlue, colour[2]);
    DropFamilies(s);
  });
}

TEST(TravelMap, FamiliesRoamOnTheirClockUnlessFrozenOrOffTheMap) {
  playtest::Play([](StagePlay& w) {
    CScreenStage& s = w.s;
    s.areaStageCounts.assign(10, 3);
    s.stageNumber = 0;
    s.areaNumber = 0;
    s.mapCursor = 0;
    Family* fast = MapFamily(3, 6, 4, 0);
    Family* slow = MapFamily(3, 0, 5, 0);
    Family* frozen = MapFamily(3, 6, 0, 0);  // on the party's section with the cursor there
    Family* unplaced = MapFamily(3, 6, -1, -1);
    s.families = {fast, slow, frozen, unplaced};
    int fastFired = 0, slowFired = 0;
    for (int frame = 1; frame <= 3840; ++frame) {
      story::RoamFamilies(s);
      fastFired += fast->sendFlag;
      slowFired += slow->sendFlag;
      if (fast->sendFlag) { EXPECT_EQ(frame % 360, 0) << frame; }
    }
    EXPECT_EQ(fastFired, 10);
    EXPECT_EQ(slowFired, 1);
    EXPECT_EQ(frozen->sendCount, 0);
    EXPECT_EQ(unplaced->sendCount, 0);
    EXPECT_EQ(unplaced->stageNo, -1);
    // The frozen family ticks once the cursor stands elsewhere.
    s.mapCursor = 1;
    story::RoamFamilies(s);
    EXPECT_EQ(frozen->sendCount, 1);
    DropFamilies(s);
  });
}

// A seed whose next draws, taken as numbers below the given counts, are all 0.
uint32_t TravelMapSeedOfZeros(const std::vector<int>& counts) {
  for (uint32_t seed = 1;; ++seed) {
    SeedRandom(seed);
    bool fits = true;
    for (int count : counts) fits = fits && int64_t(Random()) * count / 32768 == 0;
    if (fits) return seed;
  }
}

// Rule A and rule B: a both-axes node at distance 200 is taken, at 201 the choice falls through to
// the nearest node of the horizontal list.
TEST(TravelMap, RoamingRulesAtTheNearLimit) {
  playtest::Play([](StagePlay& w) {
    CScreenStage& s = w.s;
    s.areaStageCounts.assign(4, 1);
    s.stageNumber = 3;
    s.areaNumber = 0;
    struct Case {
      int32_t kind, distance, expected;
    } cases[] = {{0, 200, 1}, {0, 201, 2}, {1, 200, 1}, {1, 201, 2}};
    for (const Case& c : cases) {
      // Node 0 the family; 1 right and below at the distance; 2 right on its row at 150; the cursor (3)
      // right and below, far away.
      s.mapNodeX = {100, 200, 250, 500};
      s.mapNodeY = {100, 100 + c.distance - 100, 100, 400};
      s.mapNodeX2 = s.mapNodeX;
      s.mapCursor = 3;
      Family* f = MapFamily(c.kind, 6, 0, 0);
      s.families = {f};
      f->sendCount = 359;
      // Kind 0 by the cursor's quadrant (coin 0); kind 1 toward the cursor on every axis (fifths 0).
      SeedRandom(c.kind == 0 ? TravelMapSeedOfZeros({2}) : TravelMapSeedOfZeros({5, 5, 5}));
      story::RoamFamilies(s);
      EXPECT_EQ(f->stageNo, c.expected) << c.kind << " " << c.distance;
      DropFamilies(s);
    }
    // Ten nodes over four stages: a family that stays on node 9 is brought to 7 by the guard, which
    // has no stage either, and stays where it was.
    s.mapNodeX = {352, 432, 496, 464, 336, 256, 242, 144, 160, 112};
    s.mapNodeX2 = s.mapNodeX;
    s.mapNodeY = {352, 256, 160, 64, 192, 288, 128, 96, 320, 224};
    Family* f = MapFamily(3, 6, 9, 1);
    s.families = {f};
    f->sendCount = 359;
    story::RoamFamilies(s);
    EXPECT_EQ(f->sendFlag, 1);
    EXPECT_EQ(f->stageNo, 9);
    EXPECT_EQ(f->areaNo, 1);
    DropFamilies(s);
  });
}

TEST(TravelMap, DepartureRebuildsTheChosenStageAroundTheParty) {
  playtest::PlayWithData([](StagePlay& w) {
    CScreenStage& s = w.s;
    stagegen::StageDesc d = playtest::Flat();
    d.name = "Stage2-0";
    d.townspeople = 1;
    std::ofstream("Stages/Stage2-0.txt", std::ios::binary) << stagegen::WriteStageFile(d);
    std::filesystem::remove("Stages/Stage2-0.bmp");
    s.specialItems.assign(8, 0);
    s.specialItems[0] = 2;
    s.presetChoices = {3, 0, 4, 5};
    OnMap(s, 0, {});
    s.families.push_back(MapFamily(0, 0, 5, 0, 3));
    Record(s, 0).punchPushed = 1;
    Recorder* player = w.Add("p1", 1, 300, 1, 1);
    w.Add("enemy", 1, 400, 0, 0);
    int punchesSeen = -1;
    player->onAct = [&] { punchesSeen = player->input->punchPushed + player->input->punchHeld; };
    s.balloons.push_back(new SpeakChara(nullptr, "x"));
    s.mapCursor = 2;
    s.firstFrame = 0;
    s.followUpYes = 0;  // the last answer of the stage left
    s.TravelMap();  // the cursor stays on 2; Punch departs

    EXPECT_EQ(s.mode, 2);
    EXPECT_EQ(s.followUpYes, 1);
    EXPECT_EQ(s.stageNumber, 2);
    EXPECT_EQ(s.areaNumber, 0);
    ASSERT_NE(s.stage, nullptr);
    EXPECT_EQ(s.stage->stageNumber, 2);
    // The enemy is gone; what stands beside the party is the new stage's own (its townspeople).
    ASSERT_FALSE(s.charas.empty());
    EXPECT_EQ(s.charas[0], player);
    for (size_t k = 1; k < s.charas.size(); ++k) EXPECT_EQ(dynamic_cast<Recorder*>(s.charas[k]), nullptr);
    EXPECT_EQ(punchesSeen, 0);
    EXPECT_TRUE(s.balloons.empty());
    EXPECT_EQ(s.townspeopleLook, 2);
    ASSERT_NE(s.bgm, nullptr);
    EXPECT_EQ(s.bgm->path, "Bgms/Stage2.wav");
    EXPECT_FALSE(s.bgm->IsPlaying());
    const auto& messages = testing_support::CurrentHeadless().messages();
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back(), "枠　46: デフォ失敗　75");
    DropFamilies(s);
  });
}

// Leaving by the map while an enemy holds a weapon: the weapon comes along, let go where it was, and
// the departure's stage-play update does not take it with the enemy that stayed behind.
TEST(TravelMap, AWeaponAnEnemyHoldsComesAlongLooseOnDeparture) {
  for (bool weaponFirst : {false, true}) {
    SCOPED_TRACE(weaponFirst ? "weapon listed before its holder" : "weapon listed after its holder");
    playtest::Play([weaponFirst](StagePlay& w) {
      CScreenStage& s = w.s;
      stagegen::StageDesc d = playtest::Flat();
      d.name = "Stage2-0";
      std::ofstream("Stages/Stage2-0.txt", std::ios::binary) << stagegen::WriteStageFile(d);
      s.specialItems.assign(8, 0);
      s.specialItems[0] = 2;  // the bus caller: Punch departs
      OnMap(s, 0, {});
      Record(s, 0).punchPushed = 1;
      Recorder* player = w.Add("p1", 1, 300, 1, 1);
      Recorder* enemy = w.Add("enemy", 1, 400, 0, -1);
      Chara* weapon = play::NewWeaponInHand(s, *enemy->status, 13, 0);
      if (weaponFirst) s.charas = {player, weapon, enemy};
      s.mapCursor = 2;
      s.firstFrame = 0;
      s.TravelMap();

      ASSERT_EQ(s.mode, 2);
      ASSERT_EQ(s.charas, (std::vector<Chara*>{player, weapon}));
      ASSERT_NE(weapon->holdSphere, nullptr);
      EXPECT_EQ(weapon->holdSphere->holder, nullptr);
      EXPECT_EQ(weapon->status->holdStatus, nullptr);
      EXPECT_EQ(weapon->status->removed, 0);
      EXPECT_EQ(weapon->status->x, 400);
      w.Frames();
      EXPECT_EQ(s.charas, (std::vector<Chara*>{player, weapon}));
    });
  }
}
