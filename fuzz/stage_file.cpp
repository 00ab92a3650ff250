// The stage-file reader over arbitrary bytes, followed by a few frames of play on the stage it built.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "chara/status.h"
#include "shell/inputconvert.h"
#include "stage/stage.h"

namespace {

// The stage reads "Stages/Stage0-0.txt" from the working folder: each input is read in a folder of
// our own, and the fuzzer's own folder (its corpus, its findings) is restored afterwards.
const std::filesystem::path& WorkFolder() {
  static const std::filesystem::path folder = [] {
    char pattern[] = "/tmp/fuzz-stage-XXXXXX";
    if (!mkdtemp(pattern)) std::abort();
    std::filesystem::create_directories(std::filesystem::path(pattern) / "Stages");
    return std::filesystem::path(pattern);
  }();
  static const bool cleanup = std::atexit([] {
                                std::error_code ignored;
                                std::filesystem::remove_all(WorkFolder(), ignored);
                              }) == 0;
  (void)cleanup;
  return folder;
}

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

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::filesystem::path home = std::filesystem::current_path();
  std::filesystem::current_path(WorkFolder());
  if (std::FILE* file = std::fopen("Stages/Stage0-0.txt", "wb")) {
    std::fwrite(data, 1, size, file);
    std::fclose(file);
  }
  Stage stage(0, 0, false, false);
  std::filesystem::current_path(home);
  if (stage.loadFailed && (stage.mapRows != 0 || stage.mapColumns != 0)) std::abort();
  Exercise(stage);
  return 0;
}
