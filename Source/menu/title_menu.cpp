// The title menu (mode -1): five items on a dark blue panel with the edition line below them, a
// blinking cursor moved by whichever player acts first, and on Start or Punch the chosen mode with what
// it expects: a new story, the load screen, free battle, edit mode or key configuration. The title
// itself plays no music.
#include <array>
#include <cstdio>
#include <set>
#include <string>

#include "catalogue/party.h"
#include "chara/chara.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "game/menus/menu_kit.h"
#include "game/screen_music.h"
#include "game/screen_stage.h"
#include "game/tables/stage_directory.h"
#include "menu/title_stage.h"
#include "platform/d3d9.h"
#include "platform/encoding.h"
#include "platform/problem_log.h"
#include "platform/window.h"
#include "shell/effect_sound.h"
#include "shell/effect_sound_table.h"
#include "shell/inputconvert.h"
#include "shell/ostevran.h"
#include "shell/sound.h"
#include "shell/sound_device.h"
#include "shell/system_settings.h"
#include "shell/winmain.h"
#include "story/stage_start.h"
#include "text/gbk_glyphs.h"
#include "text/string_chara.h"

namespace {

constexpr int kItemCount = 5;
constexpr int kItemX = 288, kItemTop = 176, kRowHeight = 32;
constexpr int kCursorX = 272;
constexpr int kBlinkPeriod = 32, kBlinkShownFrom = 16;
constexpr int kCursorEffect = 23;  // "Sounds/select.wav"

enum Item { kStart, kContinue, kFreeBattle, kEdit, kControls };

// The five item texts as drawn, blanks included.
const std::array<std::string, kItemCount>& ItemTexts() {
  static const std::array<std::string, kItemCount> texts = {
      enc::Gbk("开始游戏") + "  ", enc::Gbk("继续游戏") + "  ", enc::Gbk("自由对战", 10),
      enc::Gbk("编辑模式") + "  ", enc::Gbk("操作设定") + "  ",
  };
  return texts;
}

// The year, the name and the edition, all in full-width characters: the font draws two bytes a cell,
// so the name's letters are written as characters of their own cells.
const std::string& EditionLine() {
  static const std::string line = enc::Gbk("２０１７　Ｔａｖｏｒｉｎ　重置版", 16);
  return line;
}

// The full-width greater-than sign, a key of the bitmap font's own table.
const std::string& CursorMark() {
  static const std::string mark = enc::Cp932("＞");
  return mark;
}

// What the players pushed in this frame, from the first player slot that pushed anything the title
// looks at; the other slots are not read.
struct TitleInput {
  int horizontal = 0, vertical = 0;
  bool punch = false, kick = false, select = false, start = false;
  bool Any() const { return horizontal || vertical || punch || kick || select || start; }
  bool Confirm() const { return start || punch; }
};

TitleInput ScanInputs(const std::vector<Inputconvert*>& inputs) {
  TitleInput in;
  for (const Inputconvert* record : inputs) {
    if (!record) continue;
    if (record->moveXPushed > 0) in.horizontal = 1;
    if (record->moveXPushed < 0) in.horizontal = -1;
    if (record->moveYPushed > 0) in.vertical = 1;
    if (record->moveYPushed < 0) in.vertical = -1;
    if (record->punchPushed > 0) in.punch = true;
    if (record->kickPushed > 0) in.kick = true;
    if (record->selectPushed > 0) in.select = true;
    if (record->startPushed > 0) in.start = true;
    if (in.Any()) break;
  }
  return in;
}

void PlayEffect(int slot) {
  if (EffectSound* effect = g_effectSounds[slot]) effect->Play(false);
}

// Everything a new story or a loaded game builds afresh: the planners, the party, the characters
// outside it and the four party records.
void ResetGame(CScreenStage& s) {
  for (auto* planners : {&s.partyComActions, &s.outsiderComActions}) {
    for (COMAction* planner : *planners) delete planner;
    planners->clear();
  }
  // A member's party record is taken out of the list before the member goes; it is freed below with
  // the others, each record once.
  std::set<Party*> records;
  for (Chara* member : s.party) {
    if (!member) continue;
    if (member->status && member->status->party) {
      for (Party*& record : s.parties)
        if (record == member->status->party) {
          records.insert(record);
          record = nullptr;
        }
    }
    delete member;
  }
  s.party.clear();
  for (Chara* outsider : s.outsiders) delete outsider;
  s.outsiders.clear();
  for (Party* record : s.parties)
    if (record) records.insert(record);
  for (Party* record : records) delete record;
  s.parties.clear();
}

// The load screen reads the save slots afresh.
void ClearSaveStaging(CScreenStage& s) {
  s.saveSlotSummary = SaveSlotSummary{};
  s.loadedCharaData = LoadedCharaSection{};
  s.loadedOutData = LoadedCharaSection{};
  s.loadedPlayerData = LoadedPlayerSection{};
  s.loadedEfficacyData = LoadedEfficacySection{};
  s.loadedEstablishData.clear();
  s.loadedAreaData.clear();
  s.loadedEventData = LoadedEventSection{};
  s.loadedChangeData.clear();
  s.loadedExpandEventData.clear();
}

// A new story begins on its first stage: without it, or with a file that gives an empty stage, the
// title refuses it in the stage file's name and stays as it is.
bool FirstStageLacking(const CScreenStage& s) {
  const tables::PlaceLack lack = tables::LackedPlace(s.areaStageCounts, s.emptyStageFiles, 0, 0);
  if (lack.path.empty()) return false;
  plat::ReportFileProblem(lack.path, 0, lack.why + ", where a new story begins; no story is started");
  return true;
}

void Confirm(CScreenStage& s) {
  switch (s.cursorY) {
    case kStart:
      if (FirstStageLacking(s)) break;
      s.mode = -5;
      s.modeFrame = 0;
      s.playerFlags.fill(0);
      s.cursorX = s.cursorY = 0;
      s.initNextFrame = 1;
      s.setupCandidates.clear();
      s.modeStep = 0;
      ResetGame(s);
      s.specialItems.clear();
      story::PlaceListener(title::CreateStartStage(s));
      break;
    case kContinue:
      s.mode = -4;
      s.modeFrame = 0;
      s.playerFlags.fill(0);
      s.cursorX = 0;
      s.initNextFrame = 1;
      s.modeStep = 0;
      s.cursorY = 1;
      s.firstFrame = 1;
      s.setupCandidates.clear();
      s.takenMembers.clear();
      ResetGame(s);
      ClearSaveStaging(s);
      s.specialItems.clear();
      ChangeScreenMusic(s, "Menu");
      break;
    case kFreeBattle:
      s.mode = -7;
      s.modeFrame = 0;
      s.cursorX = s.cursorY = 0;
      s.modeStep = 0;
      s.initNextFrame = 1;
      s.firstFrame = 1;
      ChangeScreenMusic(s, "Opening");
      break;
    case kEdit:
      s.mode = -9;
      s.modeFrame = 0;
      s.playerFlags.fill(0);
      s.cursorX = s.cursorY = 0;
      s.initNextFrame = 1;
      s.modeStep = 0;
      s.setupCandidates.clear();
      ChangeScreenMusic(s, "Menu");
      break;
    case kControls:
      s.mode = -3;
      s.modeFrame = 0;
      s.keyCapturing = 0;
      s.cursorX = s.cursorY = 0;
      s.joystickPlayersEdit = s.joystickPlayers;
      s.keyRowsEdit = s.keyRows;
      ChangeScreenMusic(s, "Menu");
      break;
    default:
      break;  // a cursor outside the items chooses nothing
  }
}

StringChara* WhitePainter(const CScreenStage& s) { return s.stringCharas.empty() ? nullptr : s.stringCharas[0]; }

void Draw(CScreenStage& s) {
  menukit::FillPanel(s, gdi::RGB(5, 5, 5), 0, 0, 641, 481);
  menukit::FillPanel(s, gdi::RGB(27, 63, 95), 0, 80, 641, 401);
  StringChara* painter = WhitePainter(s);
  if (!painter) return;
  StringChara& white = *painter;
  for (int row = 0; row < kItemCount; ++row)
    white.DrawString(s.backDC, ItemTexts()[size_t(row)], kItemX, kItemTop + kRowHeight * row);
  white.DrawString(s.backDC, EditionLine(), 144, 368);
  if (s.modeFrame >= kBlinkShownFrom)
    white.DrawString(s.backDC, CursorMark(), kCursorX, kItemTop + kRowHeight * s.cursorY);
}

// What the title drew last: on which picture of which game, the picture's generation just after, and what
// the drawing depended on.
struct TitleDrawn {
  const CScreenStage* screen = nullptr;
  const gdi::Bitmap* target = nullptr;
  uint64_t generation = 0;
  const StringChara* painter = nullptr;
  int32_t cursorRow = 0;
  bool cursorShown = false;
  bool operator==(const TitleDrawn&) const = default;
};
TitleDrawn& LastDrawn() {
  static TitleDrawn last;
  return last;
}

// The title covers the whole picture, so a picture untouched since the title drew the same cursor on it
// shows this frame already: an idle title is drawn only when the cursor blinks or moves. The window then
// holds the frame already and nothing is presented again.
void DrawUnlessShown(CScreenStage& s) {
  const gdi::Bitmap* target = s.backDC ? s.backDC->bitmap : nullptr;
  TitleDrawn now{&s, target, target ? target->generation() : 0, WhitePainter(s), s.cursorY,
                 s.modeFrame >= kBlinkShownFrom};
  if (target && now == LastDrawn()) return;
  Draw(s);
  now.generation = target ? target->generation() : 0;
  LastDrawn() = now;
}

void Warn(const char* utf8Text) {
  static const std::string caption = enc::Cp932("警告");
  win::MessageBox(nullptr, enc::Cp932(utf8Text).c_str(), caption.c_str(), win::MB_OK);
}

// The engine drawing mode draws on the offscreen surface through `backDC` inside the device's scene,
// then copies the surface onto the device's back buffer. A step that fails is reported and the frame
// goes on; the frame's end closes the scene and presents.
void BeginEngineFrame(CScreenStage& s) {
  s.lastResult = g_pDevice->Clear(0, nullptr, OstevranFormatGetFlags(g_pFormat->handle),
                                  d3d::D3DCOLOR_ARGB(255, 200, 0, 0), 1.0f, 0);
  if (d3d::FAILED(s.lastResult)) Warn("画面の解放に失敗");
  s.lastResult = g_pDevice->BeginScene();
  if (d3d::FAILED(s.lastResult)) Warn("シーンの開始に失敗");
  s.lastResult = s.getDCResult = s.drawSurface->GetDC(&s.backDC);
  if (d3d::FAILED(s.lastResult)) Warn("デバイスの取得に失敗");
}

void EndEngineFrame(CScreenStage& s) {
  s.lastResult = s.drawSurface->ReleaseDC(s.backDC);
  if (d3d::FAILED(s.lastResult)) Warn("サーフェスの解放に失敗");
  s.lastResult = g_pDevice->StretchRect(s.drawSurface, nullptr, s.renderTarget, nullptr, d3d::D3DTEXF_NONE);
  if (d3d::FAILED(s.lastResult)) s.lastResult = g_pDevice->GetRenderTargetData(s.drawSurface, s.renderTarget);
}

}  // namespace

void title::ForgetDrawnTitle() { LastDrawn() = TitleDrawn{}; }

std::u32string title::FirstFrameCharacters() {
  std::u32string characters;
  std::vector<std::string> texts(ItemTexts().begin(), ItemTexts().end());
  texts.push_back(EditionLine());
  texts.push_back(CursorMark());
  for (const std::string& text : texts)
    for (char32_t code : text::FaceCharacters(text))
      if (characters.find(code) == std::u32string::npos) characters += code;
  return characters;
}

void CScreenStage::TitleMenu() {
  // Any save file puts the cursor on the continue item; nothing is read from them.
  if (firstFrame) {
    ProbeSaveSlots();
    firstFrame = 0;
  }

  const TitleInput in = ScanInputs(inputs);
  title::DeleteStages(*this);
  if (in.Confirm()) Confirm(*this);
  if (in.vertical != 0) PlayEffect(kCursorEffect);

  modeFrame += 1;
  if (modeFrame >= kBlinkPeriod) modeFrame = 0;
  cursorY += in.vertical;
  if (cursorY < 0) cursorY = 0;
  if (cursorY > kItemCount - 1) cursorY = kItemCount - 1;

  const bool engineFrame = g_drawMode == 0 && g_pDevice && drawSurface && renderTarget;
  if (engineFrame) BeginEngineFrame(*this);
  DrawUnlessShown(*this);
  if (engineFrame) EndEngineFrame(*this);
  if (g_drawMode == 0) OstevranText2DBegin(text2D->handle, 48);
}
