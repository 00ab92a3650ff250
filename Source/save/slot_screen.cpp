/*
 * Shared logic of the load and save screens. modeStep holds a two-state machine: 0 is the slot
 * list and 1 is the confirmation. SlotScreenSteps runs it and calls the screen's own leave and
 * confirm functions. Slots 0 to 3 form the left column and 4 to 7 the right one. Drawing reads
 * each slot's names, totals and member order from saveSlotSummary, which ProbeSlot fills. Messages
 * go through speakers[0] and the balloon wait.
 */
#include "save/slot_screen.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "game/screen_stage.h"
#include "platform/encoding.h"
#include "text/speak_chara.h"
#include "text/string_chara.h"

namespace save {

namespace {

using enc::Gbk;

// Column by slot half, for example slot 5 is at x 352.
constexpr int32_t kColumnX[2] = {32, 352};
// Row y is 144 + 64 × (slot % 4), so slot 6 is at y 272, and member lines sit 32 pixels below
// their slot.
constexpr int32_t kFirstRowY = 144, kRowHeight = 64, kMemberDrop = 32;
constexpr int32_t kMemberStep = 144, kTotalOffset = 80, kCursorLeft = 16;
constexpr int32_t kQuestionX = 96, kQuestionY = 416, kChoicesX = 112, kChoicesY = 448, kChoiceStep = 128;

const std::string& CursorMark() {
  static const std::string mark = "\x81\x84";
  return mark;
}

const std::string& SlotLabel() {
  static const std::string label = Gbk("存档", 2);
  return label;
}

const std::string& EmptySlot() {
  static const std::string text = Gbk("存档为空", 10);
  return text;
}

int32_t SlotX(int slot) { return kColumnX[slot < 4 ? 0 : 1]; }
int32_t SlotY(int slot) { return kFirstRowY + kRowHeight * (slot % 4); }

void DrawSlots(CScreenStage& s, StringChara* white) {
  const SaveSlotSummary& sum = s.saveSlotSummary;
  // Both bounds apply, so a summary with fewer entries than eight simply draws fewer slots.
  for (size_t i = 0; i < sum.saveSlotExists.size() && i < size_t(kSlotCount); ++i) {
    const int32_t x = SlotX(int(i)), y = SlotY(int(i));
    if (!sum.saveSlotExists[i]) {
      menukit::DrawText(s, white, EmptySlot(), x, y);
      continue;
    }
    // These static empty vectors let the references below stay valid when a summary vector is
    // shorter than saveSlotExists.
    static const std::vector<std::string> kNoNames;
    static const std::vector<int32_t> kNoNumbers;
    const auto& names = i < sum.saveSlotNames.size() ? sum.saveSlotNames[i] : kNoNames;
    const auto& totals = i < sum.saveSlotTotals.size() ? sum.saveSlotTotals[i] : kNoNumbers;
    const auto& order = i < sum.saveSlotOrder.size() ? sum.saveSlotOrder[i] : kNoNumbers;
    // order gives member indexes in showing order. The k-th shown member sits 144 pixels further
    // right, with its total 80 pixels right of its name: the second member's name is at x + 144
    // and its total at x + 224.
    for (size_t k = 0; k < order.size(); ++k) {
      const int32_t m = order[k];
      const int32_t memberX = x + kMemberStep * int32_t(k);
      // An index outside names or totals draws nothing for that part, so a damaged summary only
      // leaves a gap.
      if (m >= 0 && size_t(m) < names.size()) menukit::DrawText(s, white, names[size_t(m)], memberX, y + kMemberDrop);
      if (m >= 0 && size_t(m) < totals.size())
        menukit::DrawText(s, white, DigitCells(totals[size_t(m)]), memberX + kTotalOffset, y + kMemberDrop);
    }
    // The slot's label is drawn after its members, followed by the slot index as digit cells.
    menukit::DrawText(s, white, SlotLabel() + DigitCells(int32_t(i)), x, y);
  }
}

}  // namespace

const SlotScreenTexts& LoadScreenTexts() {
  static const SlotScreenTexts texts{Gbk("　　记录存档　　", 16), Gbk("读取存档？", 6), Gbk("读取　　　取消", 16)};
  return texts;
}

const SlotScreenTexts& SaveScreenTexts() {
  static const SlotScreenTexts texts{Gbk("　　记录游戏内容　　", 12), Gbk("进行存档？", 6), Gbk("存档　　　取消", 16)};
  return texts;
}

const std::string& SavedMessage() {
  static const std::string text = Gbk("记录已保存", 14);
  return text;
}

const std::string& SaveFailedMessage() {
  static const std::string text = Gbk("存档失败", 16);
  return text;
}

// Each digit becomes two characters, the digit and then '0', with the highest digit first: 123
// gives "102030" and 0 gives "00".
std::string DigitCells(int32_t total) {
  // The value is widened to 64 bits before llabs, so the size of INT32_MIN is still a valid
  // positive number.
  int64_t rest = std::llabs(int64_t(total));
  std::string cells;
  // At most five passes, so 123456 keeps only the digits 23456.
  for (int n = 0; n < 5; ++n) {
    cells.insert(0, std::string(1, char('0' + rest % 10)) + "0");
    rest /= 10;
    if (rest == 0) break;
  }
  return cells;
}

void MoveSlotCursor(CScreenStage& s, const menukit::MenuControls& in, bool repeat) {
  // The cursor is worked on as int32_t and narrowed to int16_t only after the range check below.
  int32_t slot = s.saveSlot;
  if (repeat) {
    menukit::StepCursor(slot, in.moveYPushed, in.moveYHeld, s.repeatDelayY, kSlotCount);
  } else {
    slot += in.moveYPushed;
    menukit::BoundCursor(slot, in.moveYPushed, kSlotCount);
  }
  // Left and Right move a whole column: slot 2 with Right becomes 6.
  slot += 4 * in.moveXPushed;
  menukit::BoundCursor(slot, in.moveXPushed, kSlotCount, 4);
  // A slot brought here from elsewhere outside the list comes back to the first.
  if (slot < 0 || slot >= kSlotCount) slot = 0;
  // The value is 0 to 7 by this point, so the narrowing cannot lose anything.
  s.saveSlot = int16_t(slot);
}

void ChooseInConfirmation(CScreenStage& s, const menukit::MenuControls& in) {
  // cursorX 0 is the confirming choice and 1 is the cancelling one, as SlotScreenSteps reads them.
  if (in.moveXPushed > 0) s.cursorX = 1;
  if (in.moveXPushed < 0) s.cursorX = 0;
  // The sound plays on any horizontal push, even one that leaves the choice unchanged.
  if (in.moveXPushed != 0) menukit::PlayEffect(menukit::kSelectSound);
}

void OpenConfirmation(CScreenStage& s) {
  s.modeStep = 1;
  // The cursor starts on cancel, so a repeated Punch press returns to the list instead of
  // confirming.
  s.cursorX = 1;
  menukit::PlayEffect(menukit::kStartSound);
  menukit::RetireMessage(s);
}

void SlotScreenSteps(CScreenStage& s, const menukit::MenuControls& in, bool repeat, void (*leave)(CScreenStage&),
                     void (*confirm)(CScreenStage&)) {
  // Any modeStep other than 0 or 1 is left to the caller; nothing happens here for it.
  if (s.modeStep == 0) {
    MoveSlotCursor(s, in, repeat);
    if (in.punchPushed)
      OpenConfirmation(s);
    else if (in.kickPushed)
      leave(s);
  } else if (s.modeStep == 1) {
    ChooseInConfirmation(s, in);
    // The cancel test comes first, so Kick goes back to the list whichever choice is marked.
    if ((in.punchPushed && s.cursorX == 1) || in.kickPushed) {
      s.modeStep = 0;
      s.cursorX = 1;
    } else if (in.punchPushed && s.cursorX == 0) {
      // modeStep is left at 1, and the confirm callback decides what follows.
      confirm(s);
    }
  }
}

void ShowMessage(CScreenStage& s, const std::string& text) {
  // Makes sure element 0 exists before it is deleted and replaced.
  menukit::EnsureSpeakerSlots(s);
  delete s.speakers[0];
  // The text is first copied into the stage's workText, and the new speaker is built from that
  // copy rather than from the caller's string.
  s.workText = text;
  s.speakers[0] = new SpeakChara(menukit::Painter(s.stringCharas, 0), s.workText);
  menukit::StartBalloonWait(s);
}

void DrawSlotScreen(CScreenStage& s, const SlotScreenTexts& texts) {
  menukit::SlidePages(s.menuSlide, s.menuPage, 64);
  menukit::BeginMenuFrame(s);
  StringChara* white = menukit::Painter(s.stringCharas, 0);
  menukit::DrawText(s, white, texts.title, 192, 96);
  DrawSlots(s, white);
  // The blink state is read once, so the choice cursor and the slot cursor blink together.
  const bool cursorShown = menukit::BlinkShown(s.modeFrame, true);
  if (s.modeStep == 1) {
    menukit::DrawText(s, white, texts.question, kQuestionX, kQuestionY);
    menukit::DrawText(s, white, texts.choices, kChoicesX, kChoicesY);
    // The choice cursor is at x 96 on the first choice and x 224 on the second.
    if (cursorShown) menukit::DrawText(s, white, CursorMark(), kQuestionX + kChoiceStep * s.cursorX, kChoicesY);
  }
  // The slot cursor sits 16 pixels left of its slot: slot 4 puts it at (336, 144).
  if (cursorShown) menukit::DrawText(s, white, CursorMark(), SlotX(s.saveSlot) - kCursorLeft, SlotY(s.saveSlot));
  menukit::ShowPendingBalloon(s);
  // The blink counter moves on only after both cursors have read it.
  menukit::AdvanceBlink(s.modeFrame);
  menukit::EndMenuFrame(s);
}

}  // namespace save
