/*
 * Shared frame drawing for the menus. A frame begins through the engine and is painted near-black,
 * optionally with the blue band, and ends through EndEngineFrame. Text and digits go through the
 * StringChara painters. Balloons in speakers and balloons2 are drawn and deleted here, and the
 * stage music is made ready for the way back to play.
 */
#include <cstdio>

#include <algorithm>

#include "game/game_globals.h"
#include "game/graphics/engine_frame.h"
#include "game/menus/menu_kit.h"
#include "game/screen_music.h"
#include "game/screen_stage.h"
#include "shell/ostevran.h"
#include "shell/system_settings.h"
#include "shell/winmain.h"
#include "platform/d3d9.h"
#include "text/speak_chara.h"
#include "text/string_chara.h"

namespace menukit {

void SlidePages(int32_t& menuSlide, int32_t menuPage, int32_t rightStep) {
  // Computed in 64 bits so a large page number cannot overflow; page 2 targets -1280, reached from
  // 0 in 80 left steps of 16. Nothing clamps the slide, so it lands exactly only when the distance
  // is a multiple of the step.
  const int64_t target = int64_t(menuPage) * -kPageWidth;
  if (target < menuSlide)
    menuSlide -= 16;
  else if (target > menuSlide)
    menuSlide += rightStep;
}

std::string OwnerLabel(int32_t page, int32_t playerCount) {
  // Page 0 gives "1P"; pages from 4 on, and pages at or past the player count, give "Co".
  if (page >= 0 && page < 4 && page < playerCount) return std::string(1, char('1' + page)) + "P";
  return "Co";
}

void FillPanel(CScreenStage& s, gdi::COLORREF colour, int left, int top, int right, int bottom) {
  // The new brush goes in before the old one is deleted: a brush still selected cannot be deleted.
  gdi::HBRUSH previous = s.brush;
  s.brush = gdi::CreateSolidBrush(colour);
  gdi::SelectObject(s.backDC, s.brush);
  if (previous) gdi::DeleteObject(previous);
  gdi::SelectObject(s.backDC, gdi::GetStockObject(gdi::NULL_PEN));
  gdi::Rectangle(s.backDC, left, top, right, bottom);
}

void BeginPaintedFrame(CScreenStage& s) {
  BeginEngineFrame(s);
  // 641 x 481 because the null-pen fill stops one pixel short, so the 640x480 picture is covered
  // exactly.
  FillPanel(s, gdi::RGB(5, 5, 5), 0, 0, 641, 481);
}

void BeginMenuFrame(CScreenStage& s) {
  BeginPaintedFrame(s);
  // The band covers rows 80 to 399.
  FillPanel(s, gdi::RGB(27, 63, 95), 0, 80, 641, 401);
}

void EndMenuFrame(CScreenStage& s) { EndEngineFrame(s); }

StringChara* Painter(const std::vector<StringChara*>& list, size_t index) {
  return index < list.size() ? list[index] : nullptr;
}

void DrawText(CScreenStage& s, StringChara* painter, const std::string& text, int32_t x, int32_t y) {
  if (painter) painter->DrawString(s.backDC, text, x, y);
}

void DrawDigit(CScreenStage& s, StringChara* painter, int digit, int32_t x, int32_t y) {
  if (digit < 0 || digit > 9) return;
  char numberText[4];
  // Digit 7 draws "70"; the four-byte buffer holds the two characters and the terminator.
  std::snprintf(numberText, sizeof numberText, "%d0", digit);
  DrawText(s, painter, numberText, x, y);
}

void AdvanceBlink(int32_t& modeFrame) {
  ++modeFrame;
  if (modeFrame >= 32) modeFrame = 0;
}

void EnsureSpeakerSlots(CScreenStage& s) {
  if (s.speakers.size() < 2) s.speakers.resize(2, nullptr);
  if (s.speakWait.size() < 2) s.speakWait.resize(2, 0);
}

void StartBalloonWait(CScreenStage& s) {
  EnsureSpeakerSlots(s);
  // A speed below 0 (only a damaged setting can hold one) counts as the slowest.
  s.speakWait[0] = 500 / (std::max(s.speakSpeed, 0) + 1);
}

void ShowPendingBalloon(CScreenStage& s) {
  EnsureSpeakerSlots(s);
  if (!s.speakers[0]) return;
  s.speakers[0]->Speak(s.backDC, s.speakSpeed, false, 0);
  // The balloon is deleted on a frame whose wait reads 0, after it has been drawn once more.
  if (s.speakWait[0] == 0) RetireMessage(s);
}

void DeleteBalloonList(std::vector<SpeakChara*>& list) {
  for (SpeakChara* balloon : list) delete balloon;
  list.clear();
}

void SpeakBalloons(CScreenStage& s, std::vector<SpeakChara*>& list, bool expired, int32_t x) {
  for (SpeakChara* balloon : list) balloon->SpeakTwoLines(s.backDC, s.speakSpeed, x);
  if (expired) DeleteBalloonList(list);
}

void SpeakQuestions(CScreenStage& s) {
  s.speechShown = 0;
  // Each question overwrites speechShown, so only the last one decides it.
  for (SpeakChara* question : s.balloons2) s.speechShown = question->SpeakTwoLines(s.backDC, s.speakSpeed, 0) ? 1 : 0;
}

void RetireMessage(CScreenStage& s) {
  EnsureSpeakerSlots(s);
  delete s.speakers[0];
  s.speakers[0] = nullptr;
}

void PrepareStageMusic(CScreenStage& s) {
  char name[32];
  // Stage 3 gives the name "Stage3".
  std::snprintf(name, sizeof name, "Stage%d", s.stageNumber);
  ChangeScreenMusic(s, name, false);
}

void ResumeStageMusic(CScreenStage& s) {
  PrepareStageMusic(s);
  if (s.bgm2Active && s.bgm2)
    s.bgm2->Play(true);
  else
    s.bgm->Play(true);
}

}  // namespace menukit
