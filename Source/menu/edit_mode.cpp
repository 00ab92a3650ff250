// Edit mode: once an ending has been reached, the four starting characters of a new story are chosen
// with recoloured previews, and the ability type that chooses the growth table is set. Without an
// ending the page list only leads back to the title.
#include <array>
#include <string>

#include "catalogue/calculate_status.h"
#include "game/game_globals.h"
#include "game/menus/menu_kit.h"
#include "game/screen_stage.h"
#include "platform/encoding.h"
#include "shell/face_graphic.h"
#include "shell/picture_info.h"
#include "shell/sound.h"
#include "text/speak_chara.h"

namespace {

using enc::Gbk;

// Marker drawn before the row or column under the cursor.
const std::string kPointer = "\x81\x84";

// Replaces all balloons with one two-line balloon and restarts the wait.
void PageBalloon(CScreenStage& s, const std::string& line1, const std::string& line2) {
  menukit::DeleteBalloonList(s.balloons);
  s.balloons.push_back(new SpeakChara(menukit::Painter(s.stringCharas, 0), line1, line2));
  menukit::StartBalloonWait(s);
}

// Leaves to mode -1 with the cursor on the given title row; the music is paused, deleted and its
// pointer cleared so nothing later reaches it.
void CommonExit(CScreenStage& s, int32_t titleRow) {
  s.mode = -1;
  s.saveSlot = 0;
  menukit::DeleteBalloonList(s.balloons);
  s.cursorY = titleRow;
  if (s.bgm) {
    s.bgm->Pause();
    delete s.bgm;
    s.bgm = nullptr;
  }
}

int32_t StoryCharacters(const CScreenStage& s) { return int32_t(s.charaNames.size()); }

void PageList(CScreenStage& s, const menukit::MenuControls& in) {
  s.cursorY += in.moveYPushed;
  menukit::RepeatHeld(s.cursorY, in.moveYHeld, s.repeatDelayY);
  // Two rows with no wrap: a cursor pushed past either end is stepped back one, e.g. down on row 1
  // gives 2 and returns to 1 silently.
  if (s.cursorY < 0)
    s.cursorY += 1;
  else if (s.cursorY >= 2)
    s.cursorY -= 1;
  else if (in.moveYPushed)
    menukit::PlayEffect(menukit::kSelectSound);
  // Kick leaves to title row 3; Punch opens a page only once g_endingSeen[0] is set.
  if (in.kickPushed) {
    CommonExit(s, 3);
  } else if (in.punchPushed && g_endingSeen[0] != 0) {
    if (s.cursorY == 0) {
      s.modeStep = 1;
      s.cursorY = 0;
      PageBalloon(s, Gbk("这里是所有预设中的人物", 12), Gbk("可设置初始四人组"));
    } else {
      s.modeStep = 2;
      PageBalloon(s, Gbk("这里是两种不同的初始能力"), Gbk("可进入游戏查看差"));
    }
    menukit::PlayEffect(menukit::kSelectSound);
  }
}

void CharacterPage(CScreenStage& s, const menukit::MenuControls& in) {
  // Four columns of choices always exist before any is indexed.
  if (s.presetChoices.size() < 4) s.presetChoices.resize(4, 0);
  // The column moves first and is kept on the four players; the choice then changes in the column
  // that stands under the cursor, so no change ever addresses a fifth column.
  int32_t change = in.moveYPushed;
  s.cursorX += in.moveXPushed;
  menukit::RepeatHeld(s.cursorX, in.moveXHeld, s.repeatDelayX);
  int32_t repeat = 0;
  menukit::RepeatHeld(repeat, in.moveYHeld, s.repeatDelayY);
  change += repeat;
  if (s.cursorX < 0)
    s.cursorX += 1;
  else if (s.cursorX >= 4)
    s.cursorX -= 1;
  else if (in.moveXPushed)
    menukit::PlayEffect(menukit::kSelectSound);
  // The step back only undoes one step, so anything still outside lands on column 0.
  if (s.cursorX < 0 || s.cursorX >= 4) s.cursorX = 0;
  int32_t& choice = s.presetChoices[size_t(s.cursorX)];
  choice += change;
  // Choices wrap over the story characters: up on 0 gives count - 1, down on count - 1 gives 0;
  // with no characters the value ends at -1 or 0 and the column is drawn empty.
  const int32_t count = StoryCharacters(s);
  if (choice < 0)
    choice = count - 1;
  else if (uint32_t(choice) >= uint32_t(count))
    choice = 0;
  if (in.moveYPushed) menukit::PlayEffect(menukit::kSelectSound);
  // Kick returns to the page list on row 0; Start or Punch leaves the mode through CommonExit with
  // title row 0.
  if (in.kickPushed || in.startPushed || in.punchPushed) {
    s.cursorX = 0;
    s.modeStep = 0;
    if (in.kickPushed)
      s.cursorY = 0;
    else
      CommonExit(s, 0);
  }
}

void AbilityPage(CScreenStage& s, const menukit::MenuControls& in) {
  // Right picks type 1, left type 0; any confirm or cancel returns to the page list.
  if (in.moveXPushed > 0) g_abilityType = 1;
  if (in.moveXPushed < 0) g_abilityType = 0;
  if (in.moveXPushed) menukit::PlayEffect(menukit::kSelectSound);
  if (in.kickPushed || in.startPushed || in.punchPushed) s.modeStep = 0;
}

// The colour row of a character, or null when the tables lack it.
const std::vector<uint8_t>* ColourRow(const std::vector<std::vector<uint8_t>>& table, int16_t row) {
  // A row needs at least three entries, read as red, green and blue.
  if (row < 0 || size_t(row) >= table.size() || table[size_t(row)].size() < 3) return nullptr;
  return &table[size_t(row)];
}

// Puts the character's colours into the reserved entries of a picture's colour table.
void Recolour(CScreenStage& s, gdi::HDC dc, const std::array<const std::vector<uint8_t>*, 5>& rows, size_t entries) {
  if (!dc) return;
  // The whole 256-entry table is read and written back; only the first entries positions listed in
  // g_paletteIndex change, and every row used must be non-null.
  gdi::GetDIBColorTable(dc, 0, 256, s.workColorTable.data());
  for (size_t i = 0; i < entries; ++i) {
    gdi::RGBQUAD& entry = s.workColorTable[g_paletteIndex[i]];
    entry.rgbRed = (*rows[i])[0];
    entry.rgbGreen = (*rows[i])[1];
    entry.rgbBlue = (*rows[i])[2];
  }
  gdi::SetDIBColorTable(dc, 0, 256, s.workColorTable.data());
}

void DrawCharacterPage(CScreenStage& s, StringChara* font) {
  menukit::DrawText(s, font, enc::Cp932("１Ｐ　　　　２Ｐ　　　　３Ｐ　　　　４Ｐ"), 152, 160);
  if (menukit::BlinkShown(s.modeFrame, true)) menukit::DrawText(s, font, kPointer, 136 + 96 * s.cursorX, 192);
  // Animation by modeFrame / 8: odd phases lift the sprites 2 pixels and phases 1 and 3 take the
  // picture cells at 34 and 68, e.g. modeFrame 13 is phase 1, lift 2, cell 34.
  const int32_t phase = s.modeFrame / 8;
  const int32_t lift = phase % 2 == 1 ? 2 : 0;
  const int32_t cellX = phase == 1 ? 34 : phase == 3 ? 68 : 0;
  gdi::HDC faceDC = s.faceGraphics[0] ? s.faceGraphics[0]->holderDC : nullptr;
  for (size_t i = 0; i < s.presetChoices.size() && i < 4; ++i) {
    const int32_t r = s.presetChoices[i];
    const int32_t x = 152 + 96 * int32_t(i);
    // A column whose character has no name, no number row or no colours is left empty.
    if (r < 0 || size_t(r) >= s.charaNames.size() || size_t(r) >= s.charaRows.size()) continue;
    const std::vector<int16_t>& row = s.charaRows[size_t(r)];
    // Row entries 0 and 7 to 10 are read, so shorter rows are skipped.
    if (row.size() < 11) continue;
    // The fifth colour repeats the line colour; the action picture takes all five, the face
    // picture the first four.
    const std::array<const std::vector<uint8_t>*, 5> colours = {
        ColourRow(s.clothesColors, row[7]), ColourRow(s.skinColors, row[8]), ColourRow(s.lineColors, row[9]),
        ColourRow(s.eyeColors, row[10]), ColourRow(s.lineColors, row[9])};
    bool whole = true;
    for (const auto* c : colours) whole = whole && c;
    if (!whole) continue;
    menukit::DrawText(s, font, s.charaNames[size_t(r)], x, 192);
    // The same pictures serve every column, so each is recoloured just before its own blits.
    Recolour(s, s.charaActionDC, colours, 5);
    Recolour(s, faceDC, colours, 4);
    if (s.faceMaskDC && faceDC)
      gdi::BitBltMaskPair(s.backDC, x, 256 - lift, 32, 16, s.faceMaskDC, faceDC, 0, 16 * row[0]);
    if (s.charaActionMaskDC && s.charaActionDC)
      gdi::BitBltMaskPair(s.backDC, x, 272 - lift, 34, 48, s.charaActionMaskDC, s.charaActionDC, cellX, 0);
  }
}

void Draw(CScreenStage& s) {
  StringChara* font = menukit::Painter(s.stringCharas, 0);
  menukit::DrawText(s, font, Gbk("　　自由编辑模式　　", 8), 216, 96);
  if (s.modeStep == 0) {
    menukit::DrawText(s, font, Gbk("初始人物编辑", 2), 272, 208);
    menukit::DrawText(s, font, Gbk("初始能力类型设置", 2), 272, 240);
    if (menukit::BlinkShown(s.modeFrame, true)) menukit::DrawText(s, font, kPointer, 256, 208 + 32 * s.cursorY);
  } else if (s.modeStep == 1) {
    DrawCharacterPage(s, font);
  } else if (s.modeStep == 2) {
    menukit::DrawText(s, font, Gbk("个人类型↑　　　　　　团体类型↑", 24), 104, 192);
    if (menukit::BlinkShown(s.modeFrame, true))
      menukit::DrawText(s, font, kPointer, 88 + 240 * (g_abilityType ? 1 : 0), 192);
  }
}

}  // namespace

void CScreenStage::EditMode() {
  const menukit::MenuControls in = menukit::FirstActiveControls(inputs, inputs.size());
  // The greeting balloon is built once, while initNextFrame is set, which is then cleared; an
  // unknown step falls back to the page list.
  if (initNextFrame) {
    menukit::DeleteBalloonList(balloons);
    menukit::DeleteBalloonList(balloons2);
    balloons.push_back(new SpeakChara(menukit::Painter(stringCharas, 0), Gbk("自由编辑人物", 16), ""));
    menukit::StartBalloonWait(*this);
    initNextFrame = 0;
  }
  menukit::BeginMenuFrame(*this);
  switch (modeStep) {
    case 0: PageList(*this, in); break;
    case 1: CharacterPage(*this, in); break;
    case 2: AbilityPage(*this, in); break;
    default: modeStep = 0; break;
  }
  Draw(*this);
  menukit::ShowPendingBalloon(*this);
  // Balloons speak only while a wait exists and has reached zero.
  menukit::SpeakBalloons(*this, balloons, !speakWait.empty() && speakWait[0] == 0);
  menukit::SpeakQuestions(*this);
  menukit::AdvanceBlink(modeFrame);
  menukit::EndMenuFrame(*this);
}
