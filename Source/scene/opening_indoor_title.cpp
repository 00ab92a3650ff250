// The opening's indoor talk between the leader and the extra character, the title with its logo, and
// the hand-off to the player set-up.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "chara/chara.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "game/menus/menu_kit.h"
#include "game/screen_music.h"
#include "game/screen_stage.h"
#include "scene/opening.h"
#include "scene/scene_figures.h"
#include "scene/scene_lines.h"
#include "shell/body_graphic.h"
#include "shell/game_random.h"
#include "shell/startup_objects.h"
#include "stage/stage.h"
#include "story/stage_start.h"
#include "text/speech.h"

namespace scene {

AlphaBlendCall g_logoBlend = &gdi::AlphaBlend;

namespace {

constexpr int32_t kIndoorLines = 7;
constexpr int32_t kFirstIndoorLine = 10;
constexpr int32_t kExtraIndent = 5;
constexpr int32_t kTalkCycle = 14;
constexpr int32_t kTalkCell = 222;
constexpr int32_t kTitleFrames = 320;
// The six logo glyphs are cut 30 pixels wide from the special picture, but are placed 28 apart
// from x 364.
constexpr int32_t kLogoX = 364, kLogoY = 146, kGlyphs = 6, kGlyphWidth = 30, kGlyphStep = 28;

// The extra character has no fighter in the scene: its lines carry its table name, with the second
// line indented by five blanks whatever the name's length.
void SpeakExtraLine(CScreenStage& s, int32_t line) {
  std::string line1, line2;
  if (HasSceneLine(s, line)) {
    const std::string& name = NameOf(s.charaNames, s.extraRow);
    // With no preset choice, the leader's name is looked up with row -1.
    const std::string& leader = NameOf(s.charaNames, s.presetChoices.empty() ? -1 : s.presetChoices[0]);
    ComposeLine(name, s.speeches[2]->Text(line), leader, &name, kExtraIndent, line1, line2);
  }
  // When the line does not exist, the balloon is shown empty, so the beat still takes its turn.
  ShowSceneLine(s, std::move(line1), std::move(line2), line);
}

// Every figure's timer and state back to 0, every townsperson's count and motion state too.
void StillFigures(CScreenStage& s) {
  for (size_t i = 0; i < s.figureSlots.size(); ++i) {
    if (i < s.sceneTimers.size()) s.sceneTimers[i] = 0;
    if (i < s.figureStates.size()) s.figureStates[i] = 0;
  }
  for (Chara* t : s.charas2) {
    t->status->count = 0;
    t->status->movestate = 0;
  }
}

void ClearFigureLists(CScreenStage& s) {
  StillFigures(s);
  if (!s.charas2.empty()) {
    // Puts the first townsperson back at (128, 226), where the indoor scene shows it.
    s.charas2[0]->status->screenX = 128.0;
    s.charas2[0]->status->y = 226.0;
  }
}

void DeleteStageAndCharas(CScreenStage& s) {
  delete s.stage;
  s.stage = nullptr;
  for (Chara* chara : s.charas) delete chara;
  s.charas.clear();
}

void EndIndoor(CScreenStage& s) {
  s.eventIndex = 0;
  s.modeStep = 4;
  DeleteStageAndCharas(s);
  ClearFigureLists(s);
  // Scaling by 3 / 32768 in 64 bits maps a Random() value from 0 to 32767 to 0, 1 or 2, the logo
  // variant that DrawLogo switches on.
  s.talkStep = int32_t(int64_t(Random()) * 3 / 32768);
  s.figureOffsets.clear();
  s.sceneTimers.clear();
  s.figureStates.clear();
  ChangeScreenMusic(s, "Opening");
  // The title countdown starts at 320, the tc that the logo functions are given.
  s.talkCount = kTitleFrames;
}

void IndoorBeat(CScreenStage& s) {
  StillFigures(s);
  s.talkStep = 0;
  const int32_t line = s.eventIndex + kFirstIndoorLine;
  const bool leader = s.eventIndex == 0 || s.eventIndex == 5;
  if (!leader) {
    // talkStep 1 makes DrawIndoor animate the extra character's portrait while its line is up.
    s.talkStep = 1;
    SpeakExtraLine(s, line);
    return;
  }
  if (!s.figureStates.empty()) s.figureStates[0] = 1;
  s.talkCount = 0;
  if (!s.party.empty())
    s.SpeakSceneLine(*s.party[0], line, line, s.extraRow);
  else
    ShowSceneLine(s, {}, {}, line);
}

// One figure of the two facing columns: even slots at x 110 face right (mirrored), odd ones at 176.
void DrawSeatedFigure(CScreenStage& s, const Chara& fighter, size_t i, int32_t state, int32_t timer) {
  // Only states 0 and 1 are drawn; any other state leaves the slot empty.
  if (state != 0 && state != 1) return;
  const bool even = i % 2 == 0;
  // Each slot sits 20 pixels lower than the one before it, so the two columns descend as i grows.
  const int32_t x = even ? 110 : 176, step = 20 * int32_t(i);
  // A talking figure shows cell 222 for the last 8 frames of its 14-frame timer and the resting
  // cell for the rest.
  const bool talking = state == 1 && timer < 8;
  if (even) {
    DrawFigureHead(s, fighter, x + 2, 226 + step, true);
    DrawFigureBody(s, fighter, MirroredBodyCell(fighter, talking ? kTalkCell : 0), x, 242 + step);
  } else {
    DrawFigureHead(s, fighter, x, 206 + step, false);
    DrawFigureBody(s, fighter, talking ? kTalkCell : 0, x, 222 + step);
  }
}

void DrawIndoor(CScreenStage& s) {
  menukit::FillPanel(s, gdi::RGB(27, 63, 95), 0, 80, 641, 401);
  const int32_t h = s.indoorInfo.bmHeight;
  if (s.indoorDC) gdi::StretchBlt(s.backDC, 96, 144, 128, h, s.indoorDC, 0, 0, 128, h, gdi::SRCCOPY);
  int32_t portrait = 0;
  if (s.talkStep == 1) {
    // The talk count is reloaded with 14 when it reaches 0. The portrait shows the cell at x 40
    // while the count is 8 or below, so the mouth moves in a 14-frame cycle.
    if (s.talkCount == 0) s.talkCount = kTalkCycle;
    if (s.talkCount <= 8) portrait = 40;
  }
  if (s.subCharacterDC && s.subCharacterMaskDC)
    gdi::BitBltMaskPair(s.backDC, 166, 154, 40, 72, s.subCharacterMaskDC, s.subCharacterDC, portrait, 0);
  if (!s.charas2.empty()) {
    s.charas2[0]->SelectPose();
    s.charas2[0]->Draw(s.backDC);
  }
  for (size_t i = 0; i < s.figureSlots.size() && i < s.sceneTimers.size() && i < s.figureStates.size(); ++i) {
    // A timer that has run down to 0 is reloaded with 14 before the figure is drawn, so the
    // talking cell keeps cycling.
    if (s.sceneTimers[i] == 0) s.sceneTimers[i] = kTalkCycle;
    Chara* fighter = FigureFighter(s, i);
    if (!fighter) continue;
    fighter->ApplyPalette();
    DrawSeatedFigure(s, *fighter, i, s.figureStates[i], s.sceneTimers[i]);
  }
}

void DrawGlyph(CScreenStage& s, gdi::HDC target, int32_t i, int32_t x, int32_t y) {
  gdi::BitBltMaskPair(target, x, y, kGlyphWidth, s.specialInfo.bmHeight, s.specialMaskDC, s.specialDC,
                      kGlyphWidth * i, 0);
}

void DrawLogo(CScreenStage& s, int32_t tc) {
  if (!s.specialDC || !s.specialMaskDC) return;
  const int32_t wl = s.specialInfo.bmWidth, hl = s.specialInfo.bmHeight;
  switch (s.talkStep) {
    case 2: {
      if (!s.blendDC) return;
      // Variant 2 first copies the back buffer under the logo into blendDC and draws the glyphs
      // over it, so the blend then fades from the scene to the scene with the logo.
      gdi::StretchBlt(s.blendDC, 0, 0, wl, hl, s.backDC, kLogoX, kLogoY, wl, hl, gdi::SRCCOPY);
      for (int32_t i = 0; i < kGlyphs; ++i) DrawGlyph(s, s.blendDC, i, kGlyphStep * i, 0);
      const int32_t alpha = FadeLogoAlpha(tc);
      if (alpha < 0) return;
      gdi::BLENDFUNCTION blend;
      blend.SourceConstantAlpha = uint8_t(alpha);
      // When the blend fails, the finished blendDC is copied unblended, so the logo appears at
      // full strength.
      if (!g_logoBlend(s.backDC, kLogoX, kLogoY, wl, hl, s.blendDC, 0, 0, wl, hl, blend))
        gdi::StretchBlt(s.backDC, kLogoX, kLogoY, wl, hl, s.blendDC, 0, 0, wl, hl, gdi::SRCCOPY);
      break;
    }
    case 1:
      for (int32_t i = 0; i < kGlyphs; ++i) DrawGlyph(s, s.backDC, i, kLogoX + kGlyphStep * i, DropLogoY(tc, i, hl));
      break;
    case 0:
      for (int32_t i = 0; i < kGlyphs; ++i) DrawGlyph(s, s.backDC, i, SlideLogoX(tc, i), kLogoY);
      break;
    default: break;
  }
}

}  // namespace

// Each glyph starts 480 pixels further right than the one before and moves 16 left per tick of tc
// until it lands at its own place: glyph 0 lands by tc 277 and glyph 5 by tc 136.
int32_t SlideLogoX(int32_t tc, int32_t i) { return std::max(kLogoX + kGlyphStep * i, 16 * tc + 480 * i - 4080); }

int32_t DropLogoY(int32_t tc, int32_t i, int32_t height) {
  // The plain fall moves 8 pixels a tick of tc, each glyph 80 pixels higher than the one before,
  // and stops at y 146.
  int32_t y = std::min(2400 - 8 * tc - height - 80 * i, kLogoY);
  // From tc 276 - 10i down, a parabola lifts the glyph by up to 16 pixels: at tc 267 - 10i the
  // lift is 0, so a glyph already down at 146 stands at 130. By tc 255 - 10i the term passes 16,
  // and the final min holds it at 146.
  if (tc < 277 - 10 * i) {
    const double lift = double(267 - 10 * i - tc);
    y = int32_t(std::trunc(lift * lift * 0.125 - 16 + y));
  }
  return std::min(y, kLogoY);
}

int32_t FadeLogoAlpha(int32_t tc) {
  // The logo is absent above tc 304. The alpha rises by 2 a tick, from 0 at tc 304 to 254 at tc
  // 177, and is held at 255 from tc 176 down.
  if (tc > 304) return -1;
  return std::min((304 - tc) * 2, 255);
}

void RunOpeningIndoor(CScreenStage& s) {
  // The seven beats are run one per balloon; after the last one closes, the title begins.
  if (s.eventIndex >= kIndoorLines && s.balloons.empty()) {
    EndIndoor(s);
    return;
  }
  if (s.balloons.empty()) IndoorBeat(s);
  // The room is drawn only while a balloon is up, so the frame on which the indoor scene ends
  // draws nothing here.
  if (!s.balloons.empty()) DrawIndoor(s);
}

void RunOpeningTitle(CScreenStage& s) {
  // The countdown is lowered outside this function, and the Start skip sets it to 0, so either way
  // the set-up follows.
  if (s.talkCount < 1) {
    HandOffToSetup(s);
    return;
  }
  if (s.titleDC)
    gdi::StretchBlt(s.backDC, 0, 80, s.titleInfo.bmWidth, s.titleInfo.bmHeight, s.titleDC, 0, 0, s.titleInfo.bmWidth,
                    s.titleInfo.bmHeight, gdi::SRCCOPY);
  DrawLogo(s, s.talkCount);
}

void HandOffToSetup(CScreenStage& s) {
  s.eventIndex = 0;
  s.loadingCount = 0;
  s.introLeave = 0;
  // Releases exactly the voice slots that EnterOpening stored: 2 to 9 of list 2 and 0 to 16 of
  // list 1.
  for (int32_t n = 2; n <= 9; ++n) ReleaseVoice(g_voiceLists[2], n);
  for (int32_t n = 0; n <= 16; ++n) ReleaseVoice(g_voiceLists[1], n);
  DeleteStageAndCharas(s);
  ClearFigureLists(s);
  s.talkStep = 0;
  s.figureOffsets.clear();
  s.sceneTimers.clear();
  s.figureStates.clear();
  s.mode = -2;
  s.initNextFrame = 1;
  // The set-up offers the four members of the new party.
  s.setupCandidates = {0, 1, 2, 3};
  ChangeScreenMusic(s, "Menu");
  s.stage = new Stage(s.stageNumber, s.areaNumber, false, false);
  story::PlaceListener(s.stage->mapRows);
  // The party's planners are pointed at the new stage, which therefore has to exist first.
  for (COMAction* planner : s.partyComActions) planner->stage = s.stage;
  for (BodyGraphic* holder : s.bodyGraphics[3]) delete holder;
  s.bodyGraphics[3].clear();
}

}  // namespace scene
