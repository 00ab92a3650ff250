// The stage-file reader over arbitrary bytes, a few frames of what play asks of the stage it built, and
// then the start of a story on it (its scenery, moving and movable objects, the background, the music)
// followed by stage-play frames, so that every value the file gives reaches the code that uses it.
#include <fcntl.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string_view>

#include "chara/status.h"
#include "default_flags.h"
#include "game/graphics/picture_sheets.h"
#include "game/screen_stage.h"
#include "menu/player_setup.h"
#include "platform/backend.h"
#include "platform/headless/headless_backend.h"
#include "platform/problem_log.h"
#include "shell/inputconvert.h"
#include "shell/startup_objects.h"
#include "shell/winmain.h"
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

// The game object lives in an empty data folder of its own (every table is missing, so it runs on its
// defaults, headless); the game's work on it is done inside that folder, and the fuzzer's own between
// inputs in the folder it was started in.
struct GameFolder {
  std::filesystem::path own, started;
  CScreenStage* game = nullptr;
};

GameFolder& Folder() {
  static GameFolder folder;
  return folder;
}

// Runs `work` inside the game's folder.
template <class Work>
void InGameFolder(Work&& work) {
  std::filesystem::current_path(Folder().own);
  work();
  std::filesystem::current_path(Folder().started);
}

void MakeGame() {
  GameFolder& folder = Folder();
  folder.started = std::filesystem::current_path();
  std::string pattern = (std::filesystem::temp_directory_path() / "fuzz_stage_fileXXXXXX").string();
  if (!mkdtemp(pattern.data())) std::abort();
  folder.own = pattern;
  std::atexit([] {
    std::error_code ignored;
    std::filesystem::remove_all(Folder().own, ignored);
  });
  // What the game names of the files it misses or reads here is no finding: the reports of this thread
  // are dropped, and those of the threads that make the game's pictures and sounds go nowhere while it
  // is made.
  plat::KeepThisThreadsReports([](std::string_view, size_t, std::string_view) {});
  const int standardError = dup(STDERR_FILENO), nowhere = open("/dev/null", O_WRONLY);
  dup2(nowhere, STDERR_FILENO);
  InGameFolder([&] {
    plat::UseBackend(std::make_unique<plat::HeadlessBackend>());
    ConstructStartupObjects();
    folder.game = new CScreenStage();
    // The frames of stage play draw with every sheet.
    PrepareRemainingSheets(*folder.game);
    g_pScreen = folder.game;
  });
  dup2(standardError, STDERR_FILENO);
  close(standardError);
  close(nowhere);
}

// Play starts on the stage as the player set-up starts a story, then runs a few frames of stage play.
void StartPlay(CScreenStage& s, std::string_view bytes) {
  s.DeleteStages();
  s.stage = new Stage("Stages/Stage0-0.txt", bytes);
  s.scrollX = 0;
  setup::StartGame(s);
  for (int frame = 0; frame < 4; ++frame) {
    s.UpdateStage();
    s.DrawStageFrame();
  }
  s.DeleteStageObjects();
}

}  // namespace

// Real stage files are a few kilobytes; this leaves room for larger ones. A finding is written where the
// fuzzer was started, although the input runs in the game's folder.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzzing::DefaultFlag(argc, argv, "-max_len=" + std::to_string(64 * 1024));
  fuzzing::DefaultFlag(argc, argv, "-close_fd_mask=2");
  fuzzing::DefaultFlag(argc, argv, "-artifact_prefix=" + std::filesystem::current_path().string() + "/");
  MakeGame();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  InGameFolder([&] {
    {
      Stage stage("Stages/Stage0-0.txt", bytes);
      if (stage.loadFailed && (stage.mapRows != 0 || stage.mapColumns != 0)) std::abort();
      Exercise(stage);
    }
    StartPlay(*Folder().game, bytes);
  });
  // Each input is a run of its own: what it named is not remembered for the next.
  plat::ForgetReports();
  return 0;
}
