// Route planning over a stage read from arbitrary bytes. The first eight bytes place the fighter and its
// destination (column, row, altitude) and give the jump height and the generator's seed; the rest is a
// stage file. Every plan must end and stay inside the stage's tables.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "chara/human.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "default_flags.h"
#include "game/game_globals.h"
#include "shell/game_random.h"
#include "stage/stage.h"
#include "stage/stage_cells.h"

namespace {

constexpr size_t kHeader = 8;

// A fighter with no pictures: route planning reads only its place and body.
Human* BareFighter() {
  const gdi::HDC none = nullptr;
  const gdi::BITMAP size{};
  return new Human(none, none, none, none, none, none, none, size, size, size, none, none, size, none, none, size,
                   none, none, size, none, none, size, none, none, size, none, none, size, "Fighter", nullptr, 0, -1,
                   0, 0, 1, 0, 0, 0, 0, 390, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 40, 40, 40, 40, {}, {200, 200, 200},
                   {250, 120, 100}, {4, 4, 4}, {250, 250, 250}, 0);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzzing::DefaultFlag(argc, argv, "-max_len=" + std::to_string(64 * 1024));
  fuzzing::DefaultFlag(argc, argv, "-close_fd_mask=2");
  // A plan that takes longer than this on one input is a hang.
  fuzzing::DefaultFlag(argc, argv, "-timeout=10");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < kHeader) return 0;
  Stage stage("Stages/Stage0-0.txt",
              std::string_view(reinterpret_cast<const char*>(data + kHeader), size - kHeader));
  if (stage.mapColumns < 1 || stage.mapRows < 3) return 0;
  static Human* fighter = BareFighter();
  Status& s = *fighter->status;
  s.boxCentre = 16;
  s.boxHeight = 30;
  const int32_t column = data[0] % stage.mapColumns, row = 1 + data[1] % (stage.mapRows - 2);
  s.x = stagecell::CellX(column, stage.outsideLeft);
  s.y = 406.0 - double(stage.mapRows - row - 1) * 4;
  s.z = s.topographyZ = data[4] * 2.0;
  s.areaXLA = s.areaXOA = column;
  s.areaXMA = stagecell::Column(s.x + s.boxCentre, stage.outsideLeft);
  s.areaXRA = stagecell::Column(s.x + 2 * s.boxCentre - 0.0001, stage.outsideLeft);
  s.areaYA = row;

  COMAction planner;
  planner.fighter = fighter;
  planner.stage = &stage;
  SeedRandom(data[7]);
  g_routePlanned = 0;
  const double jump = 30 + data[6];
  planner.PlanRouteToCell(data[2] % stage.mapColumns, 1 + data[3] % (stage.mapRows - 2), data[5] * 2.0, jump, 28);
  // A detour is refined from the waypoint, as the approach does in a later frame.
  if (planner.waypointIntermediate)
    planner.PlanRouteToCell(planner.waypointColumn, planner.waypointRow, planner.waypointZ, jump, 28);
  planner.fighter = nullptr;
  return 0;
}
