// The load screen (mode -4): the eight save slots with their summaries, a slot chosen and confirmed,
// then in the same frame the file is read, checked, tested against the game's tables and either
// loaded (the player set-up follows) or refused with a message. Kick goes back to the title.
#include <string>

#include "game/data/file_record.h"
#include "game/new_game_settings.h"
#include "game/screen_stage.h"
#include "game/tables/stage_directory.h"
#include "platform/problem_log.h"
#include "save/load_limits.h"
#include "save/slot_file.h"
#include "save/slot_screen.h"
#include "save/slot_summary.h"
#include "shell/ostevran.h"
#include "shell/sound.h"

namespace {

void Probe(CScreenStage& s) {
  s.fileText.clear();
  s.checkText.clear();
  save::ProbeAllSlots(s);
  s.firstFrame = 0;
}

// Back to the title with the settings of a new game; the music stops.
void Cancel(CScreenStage& s) {
  s.mode = -1;
  s.modeFrame = 0;
  s.saveSlot = 0;
  s.gameLoaded = 0;
  // The players and the enemies' gauges stay: the set-up chooses the players anew before any game, and
  // its items and the special equipment set the gauges.
  ResetNewGameSettings(s, kKeepPlayerCount | kKeepEnemyGauges);
  s.stageNumber = 0;
  s.areaNumber = 0;
  if (s.bgm) {
    s.bgm->Pause();
    delete s.bgm;
    s.bgm = nullptr;
  }
  s.saveSlotSummary = SaveSlotSummary{};
  s.EmptySaveStaging();
  s.eventInts3.clear();
}

// A slot file that was read is named in one line worded from what its reading recorded, with the reason
// it is refused when it is (one that could not be read was named by its reading).
void ReportSlot(const std::string& path, datafile::FileRecord& record, const char* refused = nullptr) {
  if (refused) record.Refuse(refused);
  const std::string line = datafile::DamageLine(record);
  if (refused)
    plat::ReportFileProblem(path, 0, line + "; nothing is loaded, and the file is kept as it is");
  else if (!line.empty())
    plat::ReportFileProblem(path, 0, line);
}

// A save that stands in a stage area the data folder lacks, or whose stage file gives an empty stage, is
// refused in the name of that stage file.
void ReportLackedStage(const tables::PlaceLack& lack, const std::string& path) {
  const std::string kept = "; nothing is loaded, and the save is kept as it is";
  plat::ReportFileProblem(lack.path, 0, lack.why + ", where the game saved in " + path + " stands" + kept);
}

// The chosen slot's file is read and checked; one that passes and fits the game is loaded.
void Load(CScreenStage& s) {
  datafile::FileRecord record;
  const bool read = s.ReadSaveFile(&record);
  const std::string path = save::SlotPath(s.saveSlot);
  menukit::PlayEffect(menukit::kStartSound);
  if (!s.CheckLoadedSave()) {
    if (read) ReportSlot(path, record, "its first line does not match its contents");
    return;
  }
  const save::StagedSave staged = save::StagedOf(s);
  const save::Fit fit = save::FitOf(staged, save::LimitsOf(s));
  if (fit == save::Fit::kOutside) {
    s.RefuseLoadedSave();
    ReportSlot(path, record, "a value in it lies outside what the game holds");
    return;
  }
  // The other values fit; the place the save stands in may still be one the game lacks or cannot play.
  const tables::PlaceLack lack =
      tables::LackedPlace(s.areaStageCounts, s.emptyStageFiles, staged.areaData[0], staged.areaData[1]);
  ReportSlot(path, record);
  if (!lack.path.empty()) {
    s.RefuseLoadedSave();
    ReportLackedStage(lack, path);
    return;
  }
  s.ApplyLoadedGame();
}

// For the developer: the lines of the file read last, in red over the finished frame through the
// engine's text (15 pixels apart, the first 200 pixels above the top). Reading empties them before
// this point, so the list is normally empty.
void DrawReadLines(CScreenStage& s) {
  if (!s.text2D) return;
  for (size_t i = 0; i < s.fileLines.size(); ++i)
    s.text2D->Draw(0, 15 * int(i) - 200, 0xFFFF0000, "strvec[%d] = %s", int(i), s.fileLines[i].c_str());
}

}  // namespace

void CScreenStage::LoadGameMenu() {
  const menukit::MenuControls in = menukit::FirstActiveControls(inputs, inputs.size());
  if (firstFrame) Probe(*this);
  save::SlotScreenSteps(*this, in, true, Cancel, Load);
  save::DrawSlotScreen(*this, save::LoadScreenTexts());
  DrawReadLines(*this);
}
