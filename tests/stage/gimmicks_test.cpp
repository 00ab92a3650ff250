// Timed gimmicks: timers, the MOVE commands on scenery, sounds, terrain and platforms, and the
// sections they are read from.
#include <gtest/gtest.h>

#include "shell/game_random.h"
#include "slot_sound.h"
#include "stage/stage_cells.h"
#include "stage_fixture.h"

namespace gimmicks_test {

using namespace stagetest;

constexpr int kRows = 8;

stagegen::MoveCommand Command(int timer, int frame, int target, int kind, std::array<int, 7> params = {}) {
  return {timer, frame, target, kind, params};
}

// Runs frames of play: the scenery list refilled, then the commands and timers.
void Frames(Stage& stage, std::vector<Status*> scenery, int n) {
  for (int k = 0; k < n; ++k) {
    for (Status* s : scenery) stage.AddObject(s);
    stage.UpdateMoves();
  }
}

TEST(Gimmicks, TimersCountRepeatOrHold) {
  auto desc = FlatStage(4, kRows);
  desc.timers = {{3, 0, 1}, {3, 0, 0}, {5, 9, 1}, {0, 0, 0}, {2, 1, 0}};
  auto stage = Load(desc);
  std::vector<std::vector<int16_t>> seen;
  for (int frame = 0; frame < 8; ++frame) {
    seen.push_back(stage->timeCounts);
    stage->UpdateMoves();
  }
  auto column = [&](size_t t) {
    std::vector<int16_t> counts;
    for (const auto& frame : seen) counts.push_back(frame[t]);
    return counts;
  };
  EXPECT_EQ(column(0), (std::vector<int16_t>{0, 1, 2, 0, 1, 2, 0, 1}));
  EXPECT_EQ(column(1), (std::vector<int16_t>{0, 1, 2, 3, 3, 3, 3, 3}));
  EXPECT_EQ(column(2), (std::vector<int16_t>{9, 0, 1, 2, 3, 4, 0, 1}));
  EXPECT_EQ(column(3), (std::vector<int16_t>{0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(column(4), (std::vector<int16_t>{1, 2, 2, 2, 2, 2, 2, 2}));
}

TEST(Gimmicks, RandomStartsDrawOnceAtLoad) {
  const std::string height = Lines({"#HEIGHTSTART#", ",0,", "#HEIGHTEND#"});
  SeedRandom(321);
  int first = Random(), second = Random(), third = Random();
  SeedRandom(321);
  auto stage =
      LoadBytes(height + Lines({"#TIMESTART#", ",100,-1,1,", ",0,-1,0,", ",50,ffff,0,", ",7,3,0,", "#TIMEEND#"}));
  EXPECT_EQ(stage->timeStarts, (std::vector<int16_t>{int16_t(first * 100 / 32768), 0, 0, 3}));
  EXPECT_EQ(stage->timeCounts, stage->timeStarts);
  EXPECT_EQ(stage->timeRepeats, (std::vector<uint8_t>{1, 0, 0, 0}));
  EXPECT_EQ(Random(), third);  // two lines drew; "ffff" read in decimal is 0, not -1
  (void)second;
}

TEST(Gimmicks, CommandsActOnSceneryInLineOrder) {
  auto desc = FlatStage(20, kRows, 2);
  desc.timers = {{3, 0, 1}};
  desc.graphics = {{0, 0, 8, 8, 0, 0, 0}, {8, 0, 8, 8, 1, 1, 1}, {16, 0, 8, 8, 0, 0, 0}};
  desc.moveObjects = {{4, 1, 5, 2, 3, 2, 1, 4, {1, 2, 3, 4, 5, 6, 7, 8}}};
  desc.moves = {Command(0, 0, 0, 0, {150, 0, -25}), Command(0, 1, 0, 1, {2}), Command(0, 2, 0, 1, {-1}),
                Command(0, 2, 0, 3), Command(0, 1, 0, 6, {9, 9, 9})};
  auto stage = Load(desc);
  EXPECT_EQ(stage->moveObjectKind, (std::vector<uint8_t>{4}));
  EXPECT_EQ(stage->moveObjectX, (std::vector<double>{48}));
  EXPECT_EQ(stage->moveObjectY, (std::vector<double>{406 - (kRows - 2 - 1) * 4.0}));
  EXPECT_EQ(stage->moveObjectZ[0], 6);
  EXPECT_EQ(stage->moveObjectWidth[0], 32);
  EXPECT_EQ(stage->moveObjectDepth[0], 4);
  EXPECT_EQ(stage->moveObjectHeight[0], 8);
  EXPECT_EQ(stage->moveObjectDestinations[0], (std::vector<int16_t>{1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(stage->moveGraphicX[1], 16);
  EXPECT_EQ(stage->moveGraphicY[1], 4);
  EXPECT_EQ(stage->moveGraphicZ[1], 2);

  // The scenery object as the set-up screens make it: half boxes.
  Status back;
  back.backType = 4;
  back.objectIndex = 1;
  back.boxWidth = back.boxCentre = 16;
  Frames(*stage, {&back}, 1);  // count 0: velocity 150, 0, -25 hundredths
  EXPECT_EQ(back.moveX, 150 * 0.01);
  EXPECT_EQ(back.moveY, 0);
  EXPECT_EQ(back.moveZ, -25 * 0.01);
  Frames(*stage, {&back}, 1);  // count 1: picture 2; kind 6 does nothing
  EXPECT_EQ(back.objectIndex, 2);
  back.x = 500;
  Frames(*stage, {&back}, 1);  // count 2: hidden, then reset to its line: picture 1 again, full boxes
  EXPECT_EQ(back.objectIndex, 1);
  EXPECT_EQ(back.x, 48);
  EXPECT_EQ(back.moveX, 0);
  EXPECT_EQ(back.boxWidth, 32);
  EXPECT_EQ(back.boxCentre, 32);
  EXPECT_EQ(back.boxDepth, 4);
  EXPECT_EQ(back.boxHeight, 8);
  // The scenery list lasts one frame: a command due without a refill reaches nothing.
  back.moveX = 7;
  stage->UpdateMoves();  // count 0 again
  EXPECT_EQ(back.moveX, 7);
  EXPECT_TRUE(stage->objects.empty());
}

TEST(Gimmicks, TerrainAndPlatformsChangeForEveryLaterQuery) {
  auto desc = FlatStage(6, kRows);
  Fill(desc.slopes, 0, 5, 0, kRows - 1, 3);
  Fill(desc.floors, 0, 5, 0, kRows - 1, 1);
  stagegen::Grid cells(2, std::vector<int>(2, 4));
  stagegen::Grid zero(2, std::vector<int>(2, 0));
  desc.air = {{0, 0, 40, cells, zero, zero}, {4, 4, 20, cells, zero, zero}};
  desc.timers = {{10, 0, 0}};
  desc.moves = {Command(0, 0, -1, 4, {2, 5, 3, 5, 8, -1, 0}), Command(0, 0, 1, 5, {0, 0, 12}),
                Command(0, 0, 0, 4, {1, 0, 1, 1, 9, 7, -1}),
                // Out of reach: a rectangle past the map, a platform and a timer that do not exist.
                Command(0, 0, -1, 4, {4, 6, 9, 9, 1, 1, 1}), Command(0, 0, 5, 5, {1, 1, 1}),
                Command(3, 0, 0, 4, {0, 0, 0, 0, 1, 1, 1})};
  auto stage = Load(desc);
  EXPECT_FALSE(stage->loadWarnings.empty());
  Frames(*stage, {}, 1);
  EXPECT_EQ(stage->heightGrid[5][2], 8);
  EXPECT_EQ(stage->heightGrid[5][3], 8);
  EXPECT_EQ(stage->slopeGrid[5][2], 3);  // kept
  EXPECT_EQ(stage->floorGrid[5][3], 0);
  EXPECT_EQ(stage->heightGrid[5][1], 0);
  EXPECT_EQ(stage->heightGrid[6][4], 1);  // the part inside the map was written
  EXPECT_EQ(stage->heightGrid[7][5], 1);
  EXPECT_EQ(stage->airBases[1], 32);  // 24 pixels higher
  EXPECT_EQ(stage->airHeightGrids[0], (Stage::Grid{{4, 9}, {4, 9}}));
  EXPECT_EQ(stage->airSlopeGrids[0], (Stage::Grid{{0, 7}, {0, 7}}));
  EXPECT_EQ(stage->airFloorGrids[0], (Stage::Grid{{0, 0}, {0, 0}}));
  EXPECT_EQ(stage->GetHeightAt(2, 5, 0, 32), 8);
  EXPECT_EQ(stage->GetHeightAt(4, 4, 0, 32), 0);  // the raised platform is now above a 64-pixel body
  EXPECT_EQ(stage->GetCeilingAt(4, 4, 0, 32), 32);
}

TEST(Gimmicks, SoundsPlayAtTheirObject) {
  EnsureSoundDevice();
  testing_support::TempDir dir;
  dir.Write("Stages/Stage0-0.txt", [] {
    auto desc = FlatStage(4, kRows);
    desc.timers = {{4, 0, 1}};
    desc.sounds = {"Sounds/a.wav", "Sounds/b.wav"};
    desc.moveObjects = {{0, -1, 1, 1, 0, 1, 1, 1, {}}};
    desc.moves = {Command(0, 1, 0, 2, {1}), Command(0, 2, 0, 2, {2})};
    return stagegen::WriteStageFile(desc);
  }());
  dir.Write("Sounds/b.wav", testing_support::PcmWave(1, 16, 1000, std::string(4000, '\x07')));
  InFolder in(dir.path());
  Stage stage(0, 0, false, false);
  ASSERT_EQ(stage.sounds.size(), 2u);
  EXPECT_EQ(stage.sounds[0]->voices[0], nullptr);  // Sounds/a.wav is missing: silent
  Status back;
  back.backType = 0;
  Frames(stage, {&back}, 2);
  EXPECT_TRUE(stage.sounds[1]->IsVoicePlaying(0));
  EXPECT_FALSE(stage.sounds[1]->IsVoicePlaying(1));
  Frames(stage, {&back}, 1);  // sound 2 does not exist: nothing
  EXPECT_FALSE(stage.sounds[1]->IsVoicePlaying(1));
}

TEST(Gimmicks, ShortLinesFollowTheValueRule) {
  const std::string height =
      Lines({"#HEIGHTSTART#", ",0,", "#HEIGHTEND#", "#OUTSIDELEFTSTART#", ",2,", "#OUTSIDELEFTEND#"});
  auto stage = LoadBytes(height + Lines({"#MOVEOBJECTSTART#", ",5,0,-1,0,0,0,0,1,", ",5,0,ffff,0,0,0,0,0,",
                                         "#MOVEOBJECTEND#", "#MOVESOUNDSTART#", ",Sounds/x.wav", "#MOVESOUNDEND#",
                                         "#MOVESTART#", ",0,3,ffff,4,2,5,3,5,8,-1,0,", "#MOVEEND#"}));
  EXPECT_EQ(stage->moveObjectX, (std::vector<double>{-48, (65535 - 2) * 16.0}));
  // After its eighth value and a comma: the empty text, the empty label, then values 1 to 6.
  EXPECT_EQ(stage->moveObjectDestinations[0], (std::vector<int16_t>{0, 0, 5, 0, -1, 0, 0, 0}));
  EXPECT_EQ(stage->sounds[0]->path, "Sounds/x.wav");
  EXPECT_EQ(stage->moveTarget, (std::vector<int16_t>{-1}));
  EXPECT_EQ(stage->moveFrame, (std::vector<int16_t>{3}));
  EXPECT_EQ(stage->moveParam6, (std::vector<int16_t>{-1}));
}

}  // namespace gimmicks_test
