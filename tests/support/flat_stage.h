// The flat test stage: a map description of the data generator that the stage, play and party tests
// write as a stage file and load as the game loads it.
#pragma once
#include <vector>

#include "../../tools/datagen/stage_writer.h"

namespace testing_support {

// A flat dry map of `columns` x `rows` cells at height 0, with the one stand, follower and boss entry
// that a loadable stage carries.
inline stagegen::StageDesc FlatStage(int columns, int rows, int outsideLeft = 0) {
  stagegen::StageDesc s;
  s.name = "Stage0-0";
  s.heights = stagegen::Grid(size_t(rows), std::vector<int>(size_t(columns), 0));
  s.slopes = s.heights;
  s.floors = s.heights;
  s.outsideLeft = outsideLeft;
  s.standPoints.push_back({});
  s.bossPoints.push_back({});
  s.followerAreas.push_back({0, 0, 0, 2, 0});
  return s;
}

}  // namespace testing_support
