// The stage-file reader over arbitrary bytes, followed by a few frames of what play asks of the stage
// it built: every table index the file gave must stay inside what the stage holds.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "chara/status.h"
#include "stage/stage.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // The stage reads "Stages/Stage0-0.txt" from the working folder: work in a folder of our own.
  char pattern[] = "/tmp/fuzz-stage-XXXXXX";
  if (!mkdtemp(pattern) || chdir(pattern) != 0) std::abort();
  std::filesystem::create_directories("Stages");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (std::FILE* file = std::fopen("Stages/Stage0-0.txt", "wb")) {
    std::fwrite(data, 1, size, file);
    std::fclose(file);
  }
  Stage stage(0, 0, false, false);
  if (stage.loadFailed && (stage.mapRows != 0 || stage.mapColumns != 0)) std::abort();
  Status scenery;
  scenery.backType = 0;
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
      stage.CheckWarp(s, 1, -1);
      stage.MoveChara(s, 1);
      stage.CheckAreaChange(s, 1, 1);
      stage.CheckDeleteArea(s);
      stage.PlaceAtShopPoint(s, 0);
    }
  }
  return 0;
}
