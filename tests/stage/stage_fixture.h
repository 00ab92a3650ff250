// Small stages for the tests: a flat map described with the data generator's stage description,
// written as a stage file into a temporary data folder and loaded from there as the game loads it.
#pragma once
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "../../tools/datagen/stage_writer.h"
#include "chara/status.h"
#include "shell/inputconvert.h"
#include "stage/stage.h"
#include "support/flat_stage.h"
#include "support/temp_dir.h"

namespace stagetest {

using testing_support::FlatStage;
using testing_support::InFolder;

// Sets a rectangle of one grid (columns c1..c2, rows r1..r2).
inline void Fill(stagegen::Grid& grid, int c1, int c2, int r1, int r2, int value) {
  for (int r = r1; r <= r2; ++r)
    for (int c = c1; c <= c2; ++c) grid[size_t(r)][size_t(c)] = value;
}

// Loads stage file bytes as "Stages/Stage<stage>-<area>.txt" of a fresh data folder.
inline std::unique_ptr<Stage> LoadBytes(const std::string& bytes, int stage = 0, int area = 0) {
  testing_support::TempDir dir;
  dir.Write("Stages/Stage" + std::to_string(stage) + "-" + std::to_string(area) + ".txt", bytes);
  InFolder in(dir.path());
  return std::make_unique<Stage>(stage, area, false, false);
}

inline std::unique_ptr<Stage> Load(const stagegen::StageDesc& desc) {
  return LoadBytes(stagegen::WriteStageFile(desc));
}

// The lines of a file, each ended by CR LF.
inline std::string Lines(std::initializer_list<std::string> lines) {
  std::string out;
  for (const std::string& l : lines) out += l + "\r\n";
  return out;
}

// A person (kind 1) 32 pixels wide (boxCentre 16) and 64 high, standing on the ground at (x, y).
inline Status Person(double x, double y, double z = 0) {
  Status s;
  s.kind = 1;
  s.x = x;
  s.y = y;
  s.z = z;
  s.boxWidth = 16;
  s.boxCentre = 16;
  s.boxDepth = 4;
  s.boxHeight = 32;
  s.topographyZ = z;
  return s;
}

// Controls holding the two axes: x +1 right, -1 left; y +1 toward the front, -1 toward the back.
inline Inputconvert Held(int x = 0, int y = 0) {
  Inputconvert input;
  input.moveXHeld = int16_t(x);
  input.moveYHeld = int16_t(y);
  return input;
}

// The y at the front edge of a row (inside the row).
inline double RowY(int row, int mapRows) { return 410 - 4.0 * (mapRows - row); }

}  // namespace stagetest
