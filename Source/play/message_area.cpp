// The message area at the bottom of the in-game screen: computer fighters' lines in two speaker slots,
// the messages of fallen fighters and of the potion, the dialogue balloons and the balloon of a move
// just mastered, the question balloons; then the labels of the pause panel and its cursors.
#include <array>
#include <string>

#include "chara/chara.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "game/game_globals.h"
#include "game/menus/menu_kit.h"
#include "game/screen_stage.h"
#include "platform/encoding.h"
#include "text/speak_chara.h"
#include "text/string_chara.h"
#include "text/text_table.h"

namespace {

// The mark drawn as the panel cursor and as the cursor of the yes/no choice.
const char* const kCursor = "\x81\x84";

// A panel label keeps its text in UTF-8 and its `blanks` count, and both go to enc::Gbk when it is
// drawn.
struct Label {
  const char* utf8;
  int blanks;
};
// The ten labels of the panel, line by line, with the blanks that follow them.
constexpr std::array<std::array<Label, 5>, 2> kLabels = {{
    {{{"背包", 4}, {"属性", 6}, {"分配", 4}, {"技能", 8}, {"特殊", 2}}},
    {{{"存档", 2}, {"战术", 4}, {"设定", 4}, {"游戏模式", 4}, {"敌人复活", 4}}},
}};

// Converts the label again on every call, so each drawn label is converted once per frame.
std::string LabelText(const Label& label) { return enc::Gbk(label.utf8, size_t(label.blanks)); }

}  // namespace

// Fills two speaker slots from planners' balloons and fighters' messages, turns newly mastered
// moves into balloons, speaks the slots or the balloons, then draws the pause panel's labels and
// cursors. The slots own their SpeakChara objects and delete them when they are replaced or
// finished.
void CScreenStage::DrawMessages() {
  static const std::string kFallen = enc::Gbk("倒下了…", 10);
  static const std::string kPotion = enc::Gbk("神奇药水的效果出现了…", 12);
  static const std::string kOf = enc::Gbk("的") + "  ";
  static const std::string kMastered = enc::Gbk("　　已掌握！！") + "  ";
  static const std::string kEndMatch = enc::Gbk("结束了", 6);

  // Both slots and both waits must exist because the code below indexes 0 and 1 directly.
  if (speakers.size() < 2) speakers.resize(2, nullptr);
  if (speakWait.size() < 2) speakWait.resize(2, 0);
  StringChara* font = StageFont();
  // A faster speed gives a shorter wait: speakSpeed 4 gives 500 / 5 = 100, and speakSpeed 0 gives
  // 500.
  const int32_t wait = 500 / (speakSpeed + 1);
  // The old speaker is deleted before the new one takes the slot, and the wait is reset so the new
  // line gets its full time.
  auto replaceSlot = [&](size_t slot, SpeakChara* speaker) {
    delete speakers[slot];
    speakers[slot] = speaker;
    speakWait[slot] = wait;
  };

  if (balloons.empty()) {
    for (COMAction* planner : comActions) {
      if (!planner || !planner->balloon) continue;
      // An empty slot 0 is used first, then an empty slot 1. When both are full, the slot with
      // less wait left is replaced: waits 30 and 80 pick slot 0, and a tie also picks slot 0.
      size_t slot = 0;
      if (!speakers[0]) slot = 0;
      else if (!speakers[1]) slot = 1;
      else slot = speakWait[0] > speakWait[1] ? 1 : 0;
      replaceSlot(slot, planner->balloon);
      // The slot now owns the balloon, so the planner's pointer is cleared and the balloon is not
      // taken twice.
      planner->balloon = nullptr;
    }
    for (Chara* chara : charas) {
      Status& st = *chara->status;
      // A fallen message wins over the potion message and is cleared so it shows once. The potion
      // message only appears on the frame its timer equals 1, and the timer is not changed here.
      if (st.messagePending) {
        replaceSlot(0, new SpeakChara(font, st.name + kFallen));
        st.messagePending = 0;
      } else if (st.messageTimer == 1) {
        replaceSlot(0, new SpeakChara(font, st.name + kPotion));
      }
    }
  }

  for (Chara* chara : charas) {
    Status& st = *chara->status;
    if (st.masteredMove < 0) continue;
    // Without a text table the balloon carries an empty move name.
    const std::string moveName = textTable ? textTable->SpecialMoveName(st.masteredMove) : std::string();
    // Reset to -1 so the same mastery does not push a second balloon next frame.
    st.masteredMove = -1;
    balloons.push_back(new SpeakChara(font, st.name + kOf + moveName + kMastered, std::string()));
    // Restarting slot 0's wait holds the balloon, since SpeakBalloons is told whether this wait
    // has reached zero.
    speakWait[0] = wait;
  }

  // Speaker slots only speak while no balloon is up. The countdown of speakWait happens elsewhere,
  // and a slot is freed here once its wait reads 0.
  if (balloons.empty()) {
    for (size_t i = 0; i < 2; ++i) {
      if (!speakers[i]) continue;
      speakers[i]->Speak(backDC, speakSpeed, i == 1, viewSlide);
      if (speakWait[i] == 0) {
        delete speakers[i];
        speakers[i] = nullptr;
      }
    }
  }
  menukit::SpeakBalloons(*this, balloons, speakWait[0] == 0, viewSlide);
  menukit::SpeakQuestions(*this);

  // Without the stage font no label or cursor is drawn.
  if (!font) return;
  // The tenth label appears only when specialItems[4] is 2, the same check OpenEntry makes before
  // opening that entry.
  const bool revivalBook = specialItems.size() > 4 && specialItems[4] == 2;
  // Uses the same two y values as the two label lines: 416 for pauseColumn 0 and 448 otherwise.
  const int32_t cursorLineY = pauseColumn == 0 ? 416 : 448;
  // The cursor sits 16 pixels left of its label: pauseRow 2 with viewSlide -640 puts the cursor at
  // 240 and the label at 256.
  const int32_t panelCursorX = 112 * pauseRow + viewSlide + 656;
  if (!g_versus) {
    for (size_t line = 0; line < 2; ++line)
      for (size_t slot = 0; slot < 5; ++slot) {
        if (line == 1 && slot == 4 && !revivalBook) continue;
        font->DrawString(backDC, LabelText(kLabels[line][slot]), viewSlide + 672 + 112 * int32_t(slot),
                         line == 0 ? 416 : 448);
      }
    // The pause menu cycles modeFrame through 0 to 32, so the cursor blinks and shows for half of
    // each cycle.
    if (mode == 2 && modeFrame < 16) font->DrawString(backDC, kCursor, panelCursorX, cursorLineY);
    if (mode == 31 && speechShown) font->DrawString(backDC, kCursor, 192 * cursorX + 192, 448);
  } else if (g_host) {
    if (modeStep == 0) {
      font->DrawString(backDC, kEndMatch, viewSlide + 672, 416);
      if (mode == 2 && modeFrame < 16) font->DrawString(backDC, kCursor, panelCursorX, cursorLineY);
    } else if (modeStep == 1 && speechShown) {
      font->DrawString(backDC, kCursor, 192 * cursorX + 192, 448);
    }
  }
}
