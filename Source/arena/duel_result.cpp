// One frame of the duel result screen (mode -8), drawn over the last stage frame once the end of the
// fight has been counted down.
#include "arena/duel_result.h"

#include <cstdio>
#include <map>
#include <set>

#include "chara/chara.h"
#include "chara/status.h"
#include "duel/setup_texts.h"
#include "game/game_globals.h"
#include "game/menus/menu_kit.h"
#include "game/screen_music.h"
#include "game/screen_stage.h"
#include "platform/d3d9.h"
#include "platform/encoding.h"
#include "shell/sound.h"
#include "shell/system_settings.h"
#include "shell/winmain.h"
#include "text/speak_chara.h"
#include "text/string_chara.h"

namespace arena {

namespace {

using duel::texts::Kept;
using menukit::DrawText;
using menukit::Painter;

// The full-width signs and Latin texts of the bitmap font, in its own key encoding; converted once.
const std::string& Sign(const char* utf8) {
  // Same lazy cache as arena::texts::Sign. Map nodes never move and nothing is erased, so the
  // returned reference stays valid.
  static std::map<std::string, std::string> kept;
  auto found = kept.find(utf8);
  if (found == kept.end()) found = kept.emplace(utf8, enc::Cp932(utf8)).first;
  return found->second;
}

// Produces the text of one digit cell as OddsText builds it; for example, digit 7 gives "70".
std::string DigitCell(int digit) {
  char cell[8];
  std::snprintf(cell, sizeof cell, "%d0", digit);
  return cell;
}

// GetDC is only tried when drawing through the device (g_drawMode 0) and both a draw surface and a
// render target exist.
bool EngineFrame(const CScreenStage& s) { return g_drawMode == 0 && g_pDevice && s.drawSurface && s.renderTarget; }

// The panel: a fresh brush of the menu blue and, for the one rectangle, a 2-pixel near-black pen.
void DrawPanel(CScreenStage& s, int left, int top, int right, int bottom) {
  // The new brush stays selected and is kept in s.brush. The previous brush is deleted only after
  // the new one has replaced it in backDC, because a GDI object still selected into a DC must not
  // be deleted.
  gdi::HBRUSH previous = s.brush;
  s.brush = gdi::CreateSolidBrush(gdi::RGB(27, 63, 95));
  gdi::SelectObject(s.backDC, s.brush);
  if (previous) gdi::DeleteObject(previous);
  gdi::HPEN pen = gdi::CreatePen(gdi::PS_SOLID, 2, gdi::RGB(5, 5, 5));
  gdi::HGDIOBJ oldPen = gdi::SelectObject(s.backDC, pen);
  gdi::Rectangle(s.backDC, left, top, right, bottom);
  // The old pen goes back into the DC before the temporary pen is deleted, for the same reason.
  gdi::SelectObject(s.backDC, oldPen);
  gdi::DeleteObject(pen);
}

void DrawNumber(CScreenStage& s, StringChara* font, int32_t value, int32_t right, int32_t y) {
  if (font) font->DrawNumber(s.backDC, value, right, y);
}

// Minutes, the colon and two-digit seconds, with the colon at x 400.
void DrawClock(CScreenStage& s, int32_t minutes, int32_t seconds, int32_t y) {
  // Example for 3:07: the minutes are drawn at x 400, then the colon at 400. A padding 0 goes at
  // 432 because the seconds are below 10, and the 7 goes at 448.
  StringChara* font = Painter(s.stringCharas2, 0);
  DrawText(s, font, Sign("："), 400, y);
  DrawNumber(s, font, minutes, 400, y);
  if (seconds < 10) DrawNumber(s, font, 0, 432, y);
  DrawNumber(s, font, seconds, 448, y);
}

// Only status kind 1 counts as a person in the result listings; every other kind is skipped.
bool IsPerson(const Chara* chara) { return chara && chara->status && chara->status->kind == 1; }

void DrawVersusMenu(CScreenStage& s) {
  DrawPanel(s, 160, 160, 481, 321);
  StringChara* white = Painter(s.stringCharas, 0);
  DrawText(s, white, Kept("重来    "), 224, 192);
  DrawText(s, white, Kept("选择地图        "), 224, 224);
  DrawText(s, white, Kept("选择人物      "), 224, 256);
  DrawText(s, white, Kept("返回主界面"), 224, 288);
  // The cursor appears only once modeFrame passes 15. Row y is 192 + 32 × cursorY, so cursorY 2
  // lands on 256, the fighter-choice row.
  if (s.modeFrame > 15) DrawText(s, white, Sign("＞"), 208, 192 + 32 * s.cursorY);
}

void DrawSurvivalStandings(CScreenStage& s) {
  DrawPanel(s, 160, 80, 481, 433);
  StringChara* white = Painter(s.stringCharas, 0);
  DrawText(s, white, StandingsTitle(s), 208, 112);
  DrawNumber(s, white, s.survivalRoundsPlayed, 432, 112);
  DrawText(s, white, Sign("／"), 432, 112);
  DrawNumber(s, white, s.survivalRounds, 464, 112);

  for (const StandingLine& line : StandingLines(s)) {
    // Font slot 2 is the red one and slot 0 the white one, matching DrawArenaResult.
    StringChara* font = Painter(s.stringCharas, line.red ? 2 : 0);
    if (line.person) {
      DrawNumber(s, font, line.person->side, 192, line.y);
      DrawText(s, font, Sign("Ｐ"), 192, line.y);
      DrawText(s, font, line.person->name, 224, line.y);
    } else {
      DrawNumber(s, font, line.total, 400, line.y);
      DrawText(s, font, Kept("点  "), 416, line.y);
    }
  }

  DrawText(s, white, Sign("ＴＯＴＡＬ　ＴＩＭＥ"), 176, 400);
  DrawClock(s, s.totalTimeMinutes, s.totalTimeSeconds, 400);
}

// A negative or too-large index reads as 0 instead of touching the vector.
int32_t ValueAt(const std::vector<int32_t>& list, int64_t index) {
  return index >= 0 && size_t(index) < list.size() ? list[size_t(index)] : 0;
}

void DrawArenaResult(CScreenStage& s) {
  DrawPanel(s, 160, 80, 481, 401);
  StringChara* white = Painter(s.stringCharas, 0);
  StringChara* red = Painter(s.stringCharas, 2);
  DrawText(s, white, Kept("　　位次　　    "), 256, 112);
  DrawText(s, white, Kept("　　坑　　      "), 256, 336);
  // A draw has no places to list, so both sections show only the draw text.
  if (s.fightDraw) {
    DrawText(s, white, Sign("ＤＲＡＷ　ＧＡＭＥ"), 240, 144);
    DrawText(s, white, Sign("ＤＲＡＷ　ＧＡＭＥ"), 240, 368);
    return;
  }
  // a and b collect the sides at places 1 and 2 for the pair-odds row. Each stays 0 if no person
  // holds that place.
  int32_t a = 0, b = 0;
  for (int32_t place = 1; place <= 5; ++place) {
    // Places 1..5 fill rows y 144 to 272, between the two headings.
    const int32_t y = 112 + 32 * place;
    StringChara* font = place == 1 ? red : white;
    for (const Chara* chara : s.charas) {
      if (!IsPerson(chara) || chara->status->resultMark != place) continue;
      const Status& st = *chara->status;
      DrawNumber(s, font, st.side, 224, y);
      DrawText(s, font, st.name, 240, y);
      if (place == 1) {
        a = st.side;
        // Single odds are stored per side at index side − 1 and shown in 6 cells.
        DrawText(s, red, OddsText(ValueAt(s.arenaState.singleOdds, int64_t(st.side) - 1), 6), 320, y);
      } else {
        if (place == 2) b = st.side;
        DrawClock(s, st.resultValue, st.resultByte2, y);
      }
    }
  }
  // The pair is shown smaller side first; sides 4 and 2 become 2 ー 4.
  if (a > b) std::swap(a, b);
  DrawNumber(s, red, a, 224, 368);
  DrawNumber(s, red, b, 256, 368);
  DrawText(s, red, Sign("ー"), 224, 368);
  const size_t n = s.arenaState.arenaEntrants.size();
  size_t k = 0;
  // k numbers the pairs (i, j), i < j, in row-major order, the same order as PairIndex in the
  // ticket settlement. With 4 entrants, sides 2 and 4 are pair (1, 3) at k 4. If a is 0, no pair
  // matches and no odds are drawn.
  for (size_t i = 0; i < n; ++i)
    for (size_t j = i + 1; j < n; ++j, ++k)
      if (int64_t(i) + 1 == a && int64_t(j) + 1 == b)
        DrawText(s, red, OddsText(ValueAt(s.arenaState.pairOdds, int64_t(k)), 7), 304, 368);
}

// Back to the arena, whose settlement step takes the fight from here.
void ReturnToArena(CScreenStage& s) {
  s.mode = 53;
  s.modeStep = 19;
  s.firstFrame = 1;
  // The fight's music gives way to the opening theme: the second track stops and bgm restarts
  // looping.
  ChangeScreenMusic(s, "Opening", false);
  if (s.bgm2) s.bgm2->Stop();
  s.bgm->Play(true);
  s.viewSlide = s.talkStep = s.talkCount = s.cursorX = s.cursorY = 0;
  s.currentPlayer = 0;
  // currentPlayer becomes the index of the first non-null hall entrant, or 0 if there is none.
  // SettleTickets reads it to choose whose tickets to judge.
  for (size_t i = 0; i < s.hallEntrants.size(); ++i)
    if (s.hallEntrants[i]) {
      s.currentPlayer = int32_t(i);
      break;
    }
}

void DeleteSpeakers(CScreenStage& s) {
  for (SpeakChara*& balloon : s.speakers) {
    // Each pointer is nulled after delete, so nothing left in speakers points at a freed balloon.
    delete balloon;
    balloon = nullptr;
  }
}

}  // namespace

// The integer part is written right to left, each pass inserting the lowest digit in front.
// Example: tenths 123 with 6 cells gives DigitCell(2), then DigitCell(1), then four blanks once
// whole reaches 0, then the point and DigitCell(3).
std::string OddsText(int32_t tenths, int cells) {
  std::string text;
  int64_t whole = tenths / 10;
  for (int i = 0; i < cells; ++i) {
    text.insert(0, whole >= 1 ? DigitCell(int(whole % 10)) : Kept("　"));
    whole /= 10;
  }
  // The tenth is taken as an absolute value, since % keeps the sign of a negative input.
  const int tenth = int(tenths % 10);
  return text + Sign("．") + DigitCell(tenth < 0 ? -tenth : tenth);
}

const std::string& StandingsTitle(const CScreenStage& s) {
  // The current-standings title shows until survivalRoundsPlayed reaches survivalRounds, then the
  // battle-standings title.
  return Kept(s.survivalRoundsPlayed < s.survivalRounds ? "　　目前统计　　        " : "　　战斗统计　　        ");
}

std::vector<StandingLine> StandingLines(const CScreenStage& s) {
  // The totals from the highest down, the teams sharing a total in team order, each team's persons
  // on a row of their own.
  std::vector<StandingLine> lines;
  // std::set keeps each distinct total once, in ascending order. Walking it backwards visits the
  // highest first and gathers teams with equal totals under one value.
  const std::set<int16_t> totals(s.duelScores.begin(), s.duelScores.end());
  int32_t row = 0;
  for (auto v = totals.rbegin(); v != totals.rend(); ++v) {
    // Only the highest total is red, and only after the last round while modeFrame is below 16.
    const bool red = s.survivalRoundsPlayed == s.survivalRounds && s.modeFrame < 16 && v == totals.rbegin();
    for (size_t t = 0; t < s.duelScores.size(); ++t) {
      if (s.duelScores[t] != *v) continue;
      for (const Chara* chara : s.charas) {
        // Team t owns the persons of side t + 1. Each person adds a row at y = 112 + 32 × row.
        if (!IsPerson(chara) || chara->status->side != int32_t(t) + 1) continue;
        ++row;
        lines.push_back({112 + 32 * row, red, chara->status, *v});
      }
      // The total line reuses the row of the team's last person. Two persons take rows 1 and 2 at
      // y 144 and 176, and their total also sits at 176.
      lines.push_back({112 + 32 * row, red, nullptr, *v});
    }
  }
  return lines;
}

ResultForm FormOf(const CScreenStage& s) {
  // Any hosted match (g_host set) shows the arena result, whatever duelMode holds.
  if (g_host) return ResultForm::Arena;
  return s.duelMode == 1 ? ResultForm::Survival : ResultForm::Versus;
}

}  // namespace arena

void CScreenStage::DuelResultMenu() {
  using namespace menukit;
  const MenuControls in = FirstActiveControls(inputs, inputs.size(),
                                              kMoveXPushed | kMoveYPushed | kPunch | kKick | kSelect | kStart,
                                              kMoveYPushed | kPunch | kStart);
  // Punch or start confirms.
  const bool confirm = in.punchPushed > 0 || in.startPushed != 0;
  // The form is fixed once per frame, so input handling and drawing take the same branch even when
  // a confirm changes the state.
  const arena::ResultForm form = arena::FormOf(*this);

  switch (form) {
    case arena::ResultForm::Versus:
      if (in.moveYPushed != 0) {
        cursorY += in.moveYPushed;
        // The four rows wrap: moving up from 0 goes to 3, and moving down from 3 goes to 0.
        if (cursorY < 0) cursorY = 3;
        if (cursorY >= 4) cursorY = 0;
        PlayEffect(kSelectSound);
      }
      if (confirm) {
        // Balloons are freed before leaving. Cursor 0 retries the fight; 1, 2 and 3 return to the
        // stage choice, fighter choice or main menu.
        arena::DeleteSpeakers(*this);
        if (cursorY == 0)
          arena::RetryDuel(*this);
        else
          arena::ReturnToSetup(*this, cursorY == 1   ? arena::SetupReturn::StageChoice
                                      : cursorY == 2 ? arena::SetupReturn::FighterChoice
                                                     : arena::SetupReturn::MainMenu);
      }
      break;
    case arena::ResultForm::Survival:
      if (confirm) {
        arena::DeleteSpeakers(*this);
        arena::FinishSurvivalRound(*this);
      }
      break;
    case arena::ResultForm::Arena:
      if (confirm) arena::ReturnToArena(*this);
      break;
  }

  SlidePages(menuSlide, menuPage, 64);

  // backDC is refreshed from the draw surface only in a device frame; every draw helper paints on
  // backDC.
  if (arena::EngineFrame(*this)) getDCResult = drawSurface->GetDC(&backDC);
  switch (form) {
    case arena::ResultForm::Versus: arena::DrawVersusMenu(*this); break;
    case arena::ResultForm::Survival: arena::DrawSurvivalStandings(*this); break;
    case arena::ResultForm::Arena: arena::DrawArenaResult(*this); break;
  }
  ShowPendingBalloon(*this);
  AdvanceBlink(modeFrame);
  EndMenuFrame(*this);
}
