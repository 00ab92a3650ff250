/*
 * Builds the stage-play harness. Play writes the given description into a temporary folder as
 * Stage0-0 and loads it as the current stage. It seeds the random generator, sets mode 0 with one
 * player and no scroll, and gives the screen a background. It then runs the body, deletes the
 * stage objects and resets the versus, host and item-effect globals. Make and Add place recording
 * charas relative to that loaded stage, so they are only usable inside a Play body. Frames
 * advances whole UpdateStage calls.
 */
#include "stage_play_fixture.h"

#include "catalogue/item_list.h"
#include "chara/back.h"
#include "game/game_globals.h"
#include "shell/game_random.h"
#include "shell/inputconvert.h"
#include "stage/stage.h"
#include "support/flat_stage.h"
#include "support/game_run.h"
#include "support/headless_run.h"
#include "support/temp_dir.h"
#include "support/test_world.h"

namespace playtest {

// Player number 1 takes `inputs[0]` in place of the chara's own input. Number 0, or one beyond the
// screen's slots, keeps its own.
Recorder* StagePlay::Make(const std::string& name, int16_t kind, double x, int16_t playerNo, int16_t side) {
  auto* chara = new Recorder(name, &log);
  Status& st = *chara->status;
  st.kind = kind;
  st.x = x;
  st.y = 390;
  st.screenX = x + s.scrollX;
  st.playerNo = playerNo;
  // A player's chara plays with the screen's controls of its slot.
  if (playerNo >= 1 && size_t(playerNo) <= s.inputs.size()) {
    delete chara->input;
    chara->input = s.inputs[size_t(playerNo - 1)];
  }
  st.side = side;
  st.mapColumns = s.stage->mapColumns;
  st.mapRows = s.stage->mapRows;
  // Area columns count 16 pixels each, truncated, plus the stage's left margin: x 300 gives column
  // 18 + outsideLeft.
  st.areaXLA = st.areaXMA = st.areaXRA = int32_t(x / 16) + s.stage->outsideLeft;
  return chara;
}

Recorder* StagePlay::Add(const std::string& name, int16_t kind, double x, int16_t playerNo, int16_t side) {
  Recorder* chara = Make(name, kind, x, playerNo, side);
  s.charas.push_back(chara);
  return chara;
}

void StagePlay::Frames(int count) {
  for (int i = 0; i < count; ++i) s.UpdateStage();
}

IdleFighter* AddIdleFighter(StagePlay& w, double x, int16_t side) {
  testworld::FighterArgs args;
  args.x = x;
  args.side = side;
  auto* fighter = testworld::NewFighter<IdleFighter>(args);
  w.s.charas.push_back(fighter);
  return fighter;
}

// Sizes every parallel row list for a single row. `totalSwitches {true}` starts the game with
// switch 0 already on.
void OneRow(CScreenStage& s, int16_t kind, int16_t value) {
  s.processRows = {{}};
  s.processList = {kind};
  s.processParams = {value};
  s.processSetRows = {{4}};
  s.processAltRows = {{}};
  s.defeatedFamilies = {false};
  s.totalSwitches = {true};
}

stagegen::StageDesc Flat() {
  return testing_support::FlatStage(40, 10);
}

void Play(const stagegen::StageDesc& desc, const std::function<void(StagePlay&)>& body, int pictureWidth,
          bool builtData) {
  testing_support::TempDir dir;
  if (builtData) testing_support::CopyBuiltData(dir.path());
  // The stage file is written and the old stages deleted inside the running game, so that `new
  // Stage(0, 0, ...)` reads this description.
  RunFrames(dir, 1, [&](CScreenStage& s) {
    dir.Write("Stages/Stage0-0.txt", stagegen::WriteStageFile(desc));
    s.DeleteStages();
    s.stage = new Stage(0, 0, false, false);
    ASSERT_EQ(s.stage->loadFailed, 0);
    SeedRandom(kSeed);
    s.mode = 0;
    s.playerCount = 1;
    s.scrollX = 0;
    s.pictureInfo[1].bmWidth = pictureWidth;
    // Declared static so the addresses handed to Back stay valid for the whole program run.
    static const gdi::HDC none = nullptr;
    static const gdi::BITMAP noInfo{};
    s.background = new Back(nullptr, &none, &none, &noInfo, 0, 0, 0, 0, 0, -1, 0, 0, 0, 0, 0, 0);
    StagePlay play{s, {}};
    body(play);
    // Resets the globals that tests change, such as g_versus, so that no setting leaks into the
    // next Play.
    s.DeleteStageObjects();
    g_versus = 0;
    g_host = 0;
    g_itemEffectTimer = 0;
  });
}

void PlayWithData(const std::function<void(StagePlay&)>& body) { Play(Flat(), body, 1280, true); }

}  // namespace playtest
