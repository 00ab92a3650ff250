// The save screen (mode 8), opened from the pause menu: the eight save slots with their summaries, a
// slot chosen and confirmed, the game written to it and its summary read again, and a message that
// says whether the save was made. Kick goes back to the pause menu with the stage music ready.
#include "game/screen_stage.h"
#include "save/slot_screen.h"
#include "save/slot_summary.h"
#include "text/speak_chara.h"

namespace {

constexpr unsigned kTested = menukit::kMoveXPushed | menukit::kMoveYPushed | menukit::kPunch | menukit::kKick |
                             menukit::kSelect | menukit::kStart;
constexpr unsigned kKept = menukit::kMoveXPushed | menukit::kMoveYPushed | menukit::kPunch | menukit::kKick;

void Save(CScreenStage& s) {
  if (s.WriteSaveFile()) {
    save::ProbeSlot(s, s.saveSlot);
    save::ShowMessage(s, save::SavedMessage());
  } else {
    // Nothing was written: the slot keeps the summary of the file it still holds.
    save::ShowMessage(s, save::SaveFailedMessage());
  }
  s.modeStep = 0;
  s.cursorX = 1;
  menukit::PlayEffect(menukit::kStartSound);
}

void Leave(CScreenStage& s) {
  s.mode = 2;
  s.saveSlotSummary = SaveSlotSummary{};
  for (SpeakChara*& speaker : s.speakers) {
    delete speaker;
    speaker = nullptr;
  }
  menukit::PrepareStageMusic(s);
}

}  // namespace

void CScreenStage::SaveMenu() {
  const menukit::MenuControls in = menukit::FirstActiveControls(inputs, menukit::PlayerRecords(*this), kTested, kKept);
  if (firstFrame) {
    save::ProbeAllSlots(*this);
    firstFrame = 0;
  }
  save::SlotScreenSteps(*this, in, false, Leave, Save);
  save::DrawSlotScreen(*this, save::SaveScreenTexts());
}
