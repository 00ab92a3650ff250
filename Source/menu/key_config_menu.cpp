// The key configuration: the device and the nine controls of each of the eight player slots are read
// from presses, one after the other; after the ninth the working tables become the live assignment and
// "Datas/config.txt" is written again. Kick or Start while browsing goes back to the title.
#include <string>
#include <vector>

#include "game/data/data_file.h"
#include "game/data/key_config.h"
#include "game/menus/menu_kit.h"
#include "game/screen_stage.h"
#include "platform/encoding.h"
#include "shell/input_devices.h"
#include "shell/inputconvert.h"
#include "shell/keyinput.h"
#include "shell/sound.h"
#include "text/speak_chara.h"
#include "text/text_table.h"

namespace {

using enc::Gbk;

// cursorY 0 is the device row and 1 to 9 are the controls, written to row[cursorY - 1]; passing 9
// ends the capture.
constexpr int32_t kLastRow = 9;

// Each record that moved or pushed any of the four buttons plays the select sound once.
bool Acts(const Inputconvert& r) {
  return r.moveXPushed != 0 || r.moveYPushed != 0 || r.selectPushed > 0 || r.startPushed > 0 || r.kickPushed > 0 ||
         r.punchPushed > 0;
}

// The working tables made whole for the eight slots, so every index below stands.
void MakeWhole(CScreenStage& s) {
  keyconfig::KeyConfig edit{s.joystickPlayersEdit, s.keyRowsEdit};
  bool short_ = edit.joystickPlayers.size() < size_t(keyconfig::kSlots) ||
                edit.keyRows.size() < size_t(keyconfig::kSlots);
  for (size_t i = 0; i < edit.keyRows.size() && i < size_t(keyconfig::kSlots); ++i)
    short_ = short_ || edit.keyRows[i].size() < size_t(keyconfig::kColumns);
  // Nothing is stored back unless some table is short.
  if (!short_) return;
  while (edit.joystickPlayers.size() < size_t(keyconfig::kSlots)) edit.joystickPlayers.push_back(-1);
  if (edit.keyRows.size() < size_t(keyconfig::kSlots)) edit.keyRows.resize(keyconfig::kSlots);
  for (int slot = 0; slot < keyconfig::kSlots; ++slot) {
    std::vector<int16_t>& row = edit.keyRows[size_t(slot)];
    const auto defaults =
        edit.joystickPlayers[size_t(slot)] >= 0 ? keyconfig::JoystickRow() : keyconfig::KeyboardRow(slot);
    while (row.size() < size_t(keyconfig::kColumns)) row.push_back(defaults[row.size()]);
  }
  s.joystickPlayersEdit = std::move(edit.joystickPlayers);
  s.keyRowsEdit = std::move(edit.keyRows);
}

// Ends the screen and pauses and deletes the music; bgm is nulled so the check above skips it on
// any later call.
void LeaveForTitle(CScreenStage& s) {
  s.mode = -1;
  s.modeFrame = 0;
  s.cursorX = 0;
  s.cursorY = 4;
  if (s.bgm) {
    s.bgm->Pause();
    delete s.bgm;
    s.bgm = nullptr;
  }
}

// Only the first record that moves or pushes Punch, Kick or Start is handled in a frame. The slot
// cursor is held to 0..7 even when nothing moved. Punch sets firstFrame as well, so the next
// KeyConfigMenu call replaces the balloon.
void Browse(CScreenStage& s) {
  for (Inputconvert* r : s.inputs) {
    if (!r) continue;
    bool acted = false;
    if (r->moveXPushed > 0) ++s.cursorX, acted = true;
    if (r->moveXPushed < 0) --s.cursorX, acted = true;
    if (s.cursorX < 0) s.cursorX = 0;
    if (s.cursorX > 7) s.cursorX = 7;
    if (r->punchPushed > 0) {
      s.keyCapturing = 1;
      s.firstFrame = 1;
      acted = true;
    } else if (r->kickPushed > 0 || r->startPushed > 0) {
      LeaveForTitle(s);
      acted = true;
    }
    if (acted) break;
  }
}

// Whether joystick j pushed control group g this frame.
bool JoyPushed(const Keyinput& keys, int joystick, int group) {
  const std::vector<uint8_t>& pushed = keys.joystickControls[group].pushed;
  // False for a negative joystick or one past the pushed list.
  return joystick >= 0 && size_t(joystick) < pushed.size() && pushed[size_t(joystick)] != 0;
}

void WriteConfig(CScreenStage& s) {
  // The live tables are written, not the edit ones; lineText only holds the text until it is
  // written.
  s.lineText = keyconfig::FileText({s.joystickPlayers, s.keyRows});
  datafile::WriteTextFile(keyconfig::kPath, s.lineText);
  s.lineText.clear();
}

void Capture(CScreenStage& s) {
  // Without key input nothing is captured and the cursor stays.
  if (!g_pKeyinput) return;
  const Keyinput& keys = *g_pKeyinput;
  const size_t slot = size_t(s.cursorX);
  if (s.cursorY == 0) {
    // Any keyboard key makes the slot a keyboard slot, and a joystick that pushed any control
    // group makes it that joystick's slot.
    for (int k = 0; k < 256; ++k)
      if (keys.keyPushed[size_t(k)]) {
        s.joystickPlayersEdit[slot] = -1;
        ++s.cursorY;
      }
    for (int j = 0; j < g_joystickCount; ++j) {
      bool any = false;
      for (int g = 0; g < Keyinput::kControlCount; ++g) any = any || JoyPushed(keys, j, g);
      if (any) {
        s.joystickPlayersEdit[slot] = int16_t(j);
        ++s.cursorY;
      }
    }
  } else {
    std::vector<int16_t>& row = s.keyRowsEdit[slot];
    const int16_t device = s.joystickPlayersEdit[slot];
    if (device < 0) {
      // Every key pushed this frame is taken in key-code order, each one filling the next row,
      // until the last row is filled. For example, keys 37 and 39 at cursorY 3 fill row[2] and
      // row[3] and leave cursorY at 5.
      for (int k = 0; k < 256 && s.cursorY <= kLastRow; ++k)
        if (keys.keyPushed[size_t(k)]) {
          row[size_t(s.cursorY - 1)] = int16_t(k);
          ++s.cursorY;
        }
    } else if (device < g_joystickCount) {
      // A joystick that was not opened at start-up never pushes anything.
      static const int kOrder[4] = {Keyinput::kUp, Keyinput::kDown, Keyinput::kLeft, Keyinput::kRight};
      // Directions are stored as -1 to -4 in up, down, left, right order, and buttons 0 to 15 as 0
      // to 15. Left gives c 2 and -3; button 2 gives c 6 and 2. Only the first pushed control
      // counts in a frame.
      for (int c = 0; c < 20; ++c) {
        const int group = c < 4 ? kOrder[c] : Keyinput::kButton0 + (c - 4);
        if (!JoyPushed(keys, device, group)) continue;
        row[size_t(s.cursorY - 1)] = int16_t(c < 4 ? -(c + 1) : c - 4);
        ++s.cursorY;
        break;
      }
    }
  }
  // The copy into the live tables must come before WriteConfig, which reads them; cursorY returns
  // to 0 for the next capture.
  if (s.cursorY > kLastRow) {
    s.keyCapturing = 0;
    s.cursorY = 0;
    s.joystickPlayers = s.joystickPlayersEdit;
    s.keyRows = s.keyRowsEdit;
    WriteConfig(s);
  }
}

std::string Label(const CScreenStage& s, int32_t code, uint8_t kind) {
  // The label is empty when there is no text table.
  return s.textTable ? s.textTable->KeyLabel(code, kind) : std::string();
}

void Draw(CScreenStage& s) {
  menukit::BeginMenuFrame(s);
  menukit::FillPanel(s, gdi::RGB(27, 63, 95), 0, 80, 641, 433);
  StringChara* font = menukit::Painter(s.stringCharas, 0);
  static const std::vector<std::string> kLabels = {
      Gbk("键盘", 4), Gbk("上", 2), Gbk("下", 2), Gbk("左", 4), Gbk("右", 2), Gbk("选择", 4), Gbk("开始", 4),
      enc::Cp932("Ｂ"), enc::Cp932("Ａ")};
  menukit::DrawText(s, font, Gbk("　　键位设置　　", 6), 224, 96);
  menukit::DrawText(s, font, enc::Cp932("１Ｐ　　２Ｐ　　３Ｐ　　４Ｐ　　５Ｐ　　６Ｐ　　７Ｐ　　８Ｐ"), 112, 128);
  // Up to row 8 the page shows the device and eight controls; only cursorY 9 shows the second
  // page, with the entries from index 8.
  const bool firstPage = s.cursorY < kLastRow;
  if (firstPage) {
    for (size_t i = 0; i < kLabels.size(); ++i) menukit::DrawText(s, font, kLabels[i], 16, 160 + 32 * int32_t(i));
  } else {
    menukit::DrawText(s, font, enc::Cp932("Ａ＋Ｂ"), 16, 160);
  }
  if (menukit::BlinkShown(s.modeFrame, true)) {
    // The pointer sits 16 left of slot k's column at 112 + 64k. While browsing it marks the
    // header. While capturing it marks row cursorY: 0 gives y 160, the device row; 1 gives 192; 9
    // gives 32 * 9 - 128 = 160, where entry 8 is drawn (32 * 8 - 96).
    const int32_t x = 96 + 64 * s.cursorX;
    if (!s.keyCapturing)
      menukit::DrawText(s, font, "\x81\x84", x, 128);
    else
      menukit::DrawText(s, font, "\x81\x84", x, s.cursorY < kLastRow ? 160 + 32 * s.cursorY : 32 * s.cursorY - 128);
  }
  for (size_t k = 0; k < size_t(keyconfig::kSlots); ++k) {
    const int32_t x = 112 + 64 * int32_t(k);
    // Kind 1 labels a joystick's entries, 2 a keyboard's, and 0 the device itself.
    const uint8_t kind = s.joystickPlayersEdit[k] >= 0 ? 1 : 2;
    const std::vector<int16_t>& row = s.keyRowsEdit[k];
    if (firstPage) {
      menukit::DrawText(s, font, Label(s, s.joystickPlayersEdit[k], 0), x, 160);
      for (size_t m = 0; m < 8 && m < row.size(); ++m)
        menukit::DrawText(s, font, Label(s, row[m], kind), x, 192 + 32 * int32_t(m));
    } else {
      for (size_t m = 8; m < row.size(); ++m)
        menukit::DrawText(s, font, Label(s, row[m], kind), x, 32 * int32_t(m) - 96);
    }
  }
  // The balloon speaks only once the first wait count has reached 0.
  menukit::SpeakBalloons(s, s.balloons, !s.speakWait.empty() && s.speakWait[0] == 0);
  menukit::EndMenuFrame(s);
}

}  // namespace

void CScreenStage::KeyConfigMenu() {
  // MakeWhole runs first each frame so Capture and Draw can index all eight slots; a slot cursor
  // outside 0..7 restarts at 0.
  MakeWhole(*this);
  if (cursorX < 0 || cursorX > 7) cursorX = 0;
  if (firstFrame) {
    menukit::DeleteBalloonList(balloons);
    menukit::DeleteBalloonList(balloons2);
    balloons.push_back(new SpeakChara(menukit::Painter(stringCharas, 0), "", Gbk("可自定义按键", 44)));
    menukit::StartBalloonWait(*this);
    firstFrame = 0;
  }
  menukit::AdvanceBlink(modeFrame);
  // The sound plays for every acting record, though Browse then handles only the first.
  for (Inputconvert* r : inputs)
    if (r && Acts(*r)) menukit::PlayEffect(menukit::kSelectSound);
  if (!keyCapturing)
    Browse(*this);
  else
    Capture(*this);
  Draw(*this);
}
