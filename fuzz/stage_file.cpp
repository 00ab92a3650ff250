// The stage-file reader over arbitrary bytes, followed by a few frames of play on the stage it built.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "chara/status.h"
#include "default_flags.h"
#include "shell/inputconvert.h"
#include "stage/stage.h"

namespace {

// A few frames of what play asks of the stage: every table index the file gave must stay inside
// what the stage holds.
void Exercise(Stage& stage) {
  Status scenery;
  scenery.backType = 0;
  Inputconvert input;
  input.moveXHeld = 1;
  input.moveYHeld = -1;
  for (int frame = 0; frame < 3; ++frame) {
    stage.AddObject(&scenery);
    stage.UpdateMoves();
    for (int k = 0; k < 3; ++k) {
      Status s;
      s.kind = 1;
      s.side = int16_t(k + 1);
      s.hudSlot = int16_t(k);
      s.boxWidth = s.boxCentre = 16;
      s.boxHeight = 32;
      s.x = 40.0 * k;
      s.y = 380;
      s.moveX = 3 - 3.0 * k;
      s.moveY = -1;
      s.wallTouch = 1;
      stage.PlaceAtStandPoint(s, k);
      stage.PlaceInFollowerArea(s, k);
      stage.PlaceAtDuelStandPoint(s);
      stage.CheckDamageWall(s);
      stage.CheckWarp(s, input);
      stage.MoveChara(s, 1);
      stage.CheckAreaChange(s, input);
      stage.CheckDeleteArea(s);
      stage.PlaceAtShopPoint(s, 0);
    }
  }
}

}  // namespace

// Real stage files are a few kilobytes; this leaves room for larger ones.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzzing::DefaultFlag(argc, argv, "-max_len=" + std::to_string(64 * 1024));
  fuzzing::DefaultFlag(argc, argv, "-close_fd_mask=2");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Stage stage("Stages/Stage0-0.txt", std::string_view(reinterpret_cast<const char*>(data), size));
  if (stage.loadFailed && (stage.mapRows != 0 || stage.mapColumns != 0)) std::abort();
  Exercise(stage);
  return 0;
}
