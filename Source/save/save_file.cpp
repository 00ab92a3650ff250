// The game object's save-file steps: writing a slot, reading one back into the staging members, the
// check of what was read and the refusal of a file that fails it.
#include <cerrno>
#include <cstdio>

#include "chara/chara.h"
#include "chara/status.h"
#include "game/data/data_file.h"
#include "game/screen_stage.h"
#include "platform/encoding.h"
#include "platform/problem_log.h"
#include "platform/text_file.h"
#include "game/menus/menu_kit.h"
#include "save/load_limits.h"
#include "save/save_check.h"
#include "save/save_writer.h"
#include "save/slot_file.h"
#include "text/speak_chara.h"

namespace {

// Bytes a name may not hold: each would cut its line or its value apart, or be dropped on reading.
bool NameFits(const std::string& name) { return name.find_first_of(std::string(",\r\n\0", 4)) == std::string::npos; }

bool NamesFit(const std::vector<Chara*>& charas) {
  for (const Chara* chara : charas)
    if (chara && chara->status && !NameFits(chara->status->name)) return false;
  return true;
}

constexpr const char* kUnsaveableName = "a character's name holds a comma or a line break, which a save cannot hold";

// A save that was not made: the slot, why, and that the slot keeps what it held (unless that was moved
// aside); nothing for a slot in a folder the run does not use, which was named with its folder. False,
// for the caller.
bool NotSaved(const char* path, const std::string& why, bool movedAside = false) {
  const char* kept = movedAside ? "" : " and the slot keeps what it held";
  if (!plat::InFolderNotUsed(path)) plat::ReportFileProblem(path, 0, why + "; the save was not made" + kept);
  return false;
}

// The slot file of saveSlot, written whole or not at all; false, and reported, when it could not be.
bool WriteSlotFile(CScreenStage& g) {
  std::snprintf(g.pathBuffer, sizeof g.pathBuffer, save::kSlotPattern, int(g.saveSlot));
  if (!NamesFit(g.party) || !NamesFit(g.outsiders)) return NotSaved(g.pathBuffer, kUnsaveableName);
  // Built in a string of its own: nothing left in the shared line buffer can reach the file.
  const std::string sections = save::SectionsText(g);
  const std::optional<std::string> check = save::CheckLineFor(sections);
  if (!check) return NotSaved(g.pathBuffer, kUnsaveableName);
  // A slot file that cannot be read is the player's: it is moved aside first, and where to is said.
  const bool keptAside = save::MovedAsideBySave(g.pathBuffer);
  if (keptAside && !datafile::SetAside(g.pathBuffer)) return false;
  if (!plat::WriteFileAtomically(g.pathBuffer, *check + sections)) {
    const int error = errno;
    return NotSaved(g.pathBuffer, "cannot be written" + plat::Cause(error), keptAside);
  }
  return true;
}

}  // namespace

std::string CScreenStage::MakeSaveCheckLine() const {
  return save::CheckLineFor(save::SectionsText(*this)).value_or("");
}

bool CScreenStage::WriteSaveFile() {
  HandBackRaisedMoney();
  const bool saved = WriteSlotFile(*this);
  // The progress across games is rewritten whether or not the slot could be: what it records (the
  // switches and endings reached) does not depend on the slot file.
  lineText.clear();
  SaveTotalSave();
  return saved;
}

bool CScreenStage::ReadSaveFile(datafile::FileRecord* record) {
  checkText.clear();
  FreeLines();
  lineText.clear();
  // A slot that cannot be read keeps no line 1 of an earlier file, so it can never pass. An empty slot is
  // no problem of a file (the player is told on the screen); a slot file that cannot be read is named
  // once, mostly when the slots were listed. A damaged file is named in one line by the load, worded from
  // the record of this reading.
  if (record) *record = datafile::FileRecord();
  save::SlotFile file = save::ReadSlotFile(saveSlot);
  // The game object's path buffer holds the path of the file read.
  std::snprintf(pathBuffer, sizeof pathBuffer, "%s", file.path.c_str());
  if (!file.lines) {
    fileText.clear();
    return false;
  }
  fileLines = std::move(*file.lines);
  save::StagedSave staged = save::ReadSave(fileLines);
  FreeLines();
  lineText.clear();
  fileText = std::move(staged.fileText);
  if (record) *record = std::move(staged.record);
  loadedCharaData = std::move(staged.charaData);
  loadedOutData = std::move(staged.outData);
  loadedPlayerData = std::move(staged.playerData);
  loadedEfficacyData = std::move(staged.efficacyData);
  loadedEstablishData = std::move(staged.establishData);
  loadedAreaData = std::move(staged.areaData);
  loadedEventData = std::move(staged.eventData);
  loadedChangeData = std::move(staged.changeData);
  loadedExpandEventData = std::move(staged.expandEventData);
  workText.clear();
  return true;
}

bool CScreenStage::CheckLoadedSave() {
  const std::optional<std::string> text = save::CheckText(save::StagedOf(*this));
  checkText = text.value_or("");
  // A file holding fewer values than the check reads is refused whatever its line 1 says.
  if (text && !fileText.empty() && checkText == fileText) return true;
  RefuseLoadedSave();
  return false;
}

void CScreenStage::EmptySaveStaging() {
  loadedCharaData = LoadedCharaSection{};
  loadedOutData = LoadedCharaSection{};
  loadedPlayerData = LoadedPlayerSection{};
  loadedEfficacyData = LoadedEfficacySection{};
  loadedEstablishData.clear();
  loadedAreaData.clear();
  loadedEventData = LoadedEventSection{};
  loadedChangeData.clear();
  loadedExpandEventData.clear();
}

void CScreenStage::RefuseLoadedSave() {
  modeStep = 0;
  cursorX = 1;
  EmptySaveStaging();
  workText = enc::Gbk("不能加载数据", 14);
  if (speakers.empty()) speakers.assign(1, nullptr);
  if (speakWait.empty()) speakWait.assign(1, 0);
  delete speakers[0];
  speakers[0] = new SpeakChara(stringCharas.empty() ? nullptr : stringCharas[0], workText);
  menukit::StartBalloonWait(*this);
}
