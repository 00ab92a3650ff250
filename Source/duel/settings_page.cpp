// The free-battle settings page: twelve rows on three pages that slide in from the side; leaving it
// stores the values for the next run.
#include <array>
#include <cstdio>

#include "duel/hint_balloons.h"
#include "duel/setup_pages.h"
#include "duel/setup_texts.h"
#include "game/game_globals.h"
#include "game/screen_stage.h"
#include "platform/encoding.h"
#include "text/string_chara.h"

namespace duel {

namespace {

constexpr int32_t kRows = 12, kRowsPerPage = 4;

// A row's value: a number from 0 to `high`, or an on/off switch.
struct RowValue {
  int32_t* number = nullptr;
  uint8_t* flag = nullptr;
  int32_t high = 1;
  int32_t Get() const { return number ? *number : *flag; }
};

std::array<RowValue, kRows> RowValues(CScreenStage& s) {
  return {{{&g_duelDifficulty, nullptr, 6},
           {&s.duelSpeakSpeed, nullptr, 4},
           {&s.duelAccelType, nullptr, 4},
           {&s.duelInfluence, nullptr, 2},
           {&g_duelWeaponMaxNum, nullptr, 8},
           {nullptr, &s.duelCharaTotal, 1},
           {nullptr, &g_duelPartyHit, 1},
           {nullptr, &s.duelSameChara, 1},
           {&g_duelAttackLevel, nullptr, 4},
           {&g_duelDefenceLevel, nullptr, 4},
           {&g_duelHardnessLevel, nullptr, 4},
           {nullptr, &g_duelEnemyAttackJudge, 1}}};
}

void ChangeValue(const RowValue& row, int x) {
  if (row.flag) {
    if (x > 0 && *row.flag == 0) {
      *row.flag = 1;
      PlayMenuSound();
    } else if (x < 0 && *row.flag == 1) {
      *row.flag = 0;
      PlayMenuSound();
    }
    return;
  }
  const int32_t moved = *row.number + x;
  if (moved < 0 || moved > row.high) return;  // taken back, silently
  *row.number = moved;
  if (x != 0) PlayMenuSound();
}

// Where a row is drawn: x relative to the slide, y on the screen; the current value word stands at
// wordX + wordStep × value.
struct RowPlace {
  const char* label;
  int32_t labelX, labelY;
  const char* values;  // the whole value line
  int32_t valuesX, valuesY;
  int32_t wordX, wordStep;
  std::array<const char*, 7> words;
};

constexpr const char* kLevels = "低↓　　　　较低↓　　　普通　　　　较高↑　　　高↑";
constexpr const char* kOnOff = "关　　　　　　　　　　　开";

const std::array<RowPlace, kRows> kPlaces = {{
    {"　　游戏难度　　", 256, 96,
     "试玩　　　　菜鸟　　　　简单　　　　普通　　　　较难　　　　困难　　　　地狱", 0, 128, 0, 96,
     {"试玩", "菜鸟", "简单", "普通", "较难", "困难", "地狱"}},
    {"　　对话速度　　", 208, 176, "慢　　　　　较慢　　　　普通　　　　较快　　　　快", 96, 208, 96, 96,
     {"慢", "较慢", "普通", "较快", "快"}},
    {"　　水流速度　　", 240, 256, "无　　　　　慢　　　　　正常　　　　快　　　　　极快", 96, 288, 96, 96,
     {"无", "慢", "正常", "快", "极快"}},
    {"　　水流影响　　", 192, 336, "无　　　　　少有　　　　有", 192, 368, 192, 96,
     {"无", "少有", "有"}},
    {"　　场景武器上限　　", 848, 96, "０　　１　　２　　３　　４　　５　　６　　７　　８", 752, 128, 752, 48, {}},
    {"　　角色出现总数　　", 816, 176, "１０　　　　　　　　　　２０", 832, 208, 832, 192, {"１０", "２０"}},
    {"　　队友伤害　　", 800, 256, kOnOff, 832, 288, 832, 192, {"关", "开"}},
    {"　　同角色对战　　", 848, 336, kOnOff, 832, 368, 832, 192, {"关", "开"}},
    {"　　全体攻击力　　", 1440, 96, kLevels, 1376, 128, 1376, 96, {"低↓", "较低↓", "普通", "较高↑", "高↑"}},
    {"　　全体防御力　", 1440, 176, kLevels, 1376, 208, 1376, 96, {"低↓", "较低↓", "普通", "较高↑", "高↑"}},
    {"　　全体硬度　　", 1456, 256, kLevels, 1376, 288, 1376, 96, {"低↓", "较低↓", "普通", "较高↑", "高↑"}},
    {"　　敌人攻击判定　　", 1456, 336, kOnOff, 1472, 368, 1472, 192, {"关", "开"}},
}};

bool IsDigitRow(const RowPlace& place) { return place.words[0] == nullptr; }

// The value line as drawn. The value of the digit row (row 4) is the font's own digit cell, so its line
// is written in the same cells (the font's key encoding), and the value covers its digit exactly.
const std::string& ValueLine(const RowPlace& place) {
  if (!IsDigitRow(place)) return texts::Kept(place.values);
  static const std::string digits = enc::Cp932(kPlaces[4].values);
  return digits;
}

}  // namespace

void GameSettingsPage(CScreenStage& s, const MenuControls& in) {
  StepCursor(s.cursorY, in.y, in.heldY, s.repeatDelayY, kRows);
  s.menuPage = s.cursorY / kRowsPerPage;
  if (s.cursorY >= 0 && s.cursorY < kRows) ChangeValue(RowValues(s)[size_t(s.cursorY)], in.x);
  if (in.a || in.b || in.start) {
    s.modeStep = 10;
    s.cursorY = 1;
    s.WriteDuelSettings();
    ClearHints(s);
    PlayMenuSound();
  }
}

void DrawGameSettings(CScreenStage& s) {
  if (s.stringCharas.size() < 2 || !s.stringCharas[0] || !s.stringCharas[1]) return;
  StringChara& white = *s.stringCharas[0];
  StringChara& grey = *s.stringCharas[1];
  const std::array<RowValue, kRows> values = RowValues(s);
  for (int32_t row = 0; row < kRows; ++row) {
    const RowPlace& place = kPlaces[size_t(row)];
    const int32_t v = values[size_t(row)].Get();
    const int32_t x = s.menuSlide;
    white.DrawString(s.backDC, texts::Kept(place.label), x + place.labelX, place.labelY);
    grey.DrawString(s.backDC, ValueLine(place), x + place.valuesX, place.valuesY);
    const int32_t wordX = x + place.wordX + place.wordStep * v;
    std::string word;
    if (IsDigitRow(place)) {
      char digit[16];
      std::snprintf(digit, sizeof digit, "%d0", v);
      word = digit;
    } else if (v >= 0 && size_t(v) < place.words.size() && place.words[size_t(v)]) {
      word = texts::Kept(place.words[size_t(v)]);
    }
    white.DrawString(s.backDC, word, wordX, place.valuesY);
    if (row == s.cursorY && s.modeFrame < 16) white.DrawString(s.backDC, texts::Cursor(), wordX - 16, place.valuesY);
  }
}

}  // namespace duel
