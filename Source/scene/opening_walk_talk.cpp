// The opening's first two places: the party walks in while each member says a line, then two
// townspeople and the leader talk while the party stands in a row.
#include <array>
#include <cstdint>

#include "chara/background/back.h"
#include "chara/chara.h"
#include "chara/status.h"
#include "game/screen_stage.h"
#include "scene/ending_cast.h"
#include "scene/opening.h"
#include "scene/scene_figures.h"
#include "scene/scene_lines.h"
#include "stage/stage.h"

namespace scene {
namespace {

// Walkers are drawn at x 536 plus their figure offset, which drops by one every frame.
constexpr int32_t kWalkStartX = 536;
constexpr int32_t kWalkCycle = 32;
constexpr int32_t kWalkTalkCycle = 14;
constexpr int32_t kWalkTalkCell = 222;

// Speaks line `line` by the chara; a speaker that is missing says nothing, but the beat still takes
// its time, so the script goes on.
void Say(CScreenStage& s, const Chara* speaker, int32_t line) {
  if (speaker)
    s.SpeakSceneLine(*speaker, line, line, s.extraRow);
  else
    ShowSceneLine(s, {}, {}, line);
}

// Returns null for a member past the party's end, which Say handles.
Chara* Member(CScreenStage& s, size_t k) { return k < s.party.size() ? s.party[k] : nullptr; }

void ResetFigures(CScreenStage& s) {
  for (size_t i = 0; i < s.figureSlots.size(); ++i) {
    if (i < s.sceneTimers.size()) s.sceneTimers[i] = 0;
    if (i < s.figureStates.size()) s.figureStates[i] = 0;
  }
}

// The stage as it stands: the background from `left`, every scenery object at left + its x.
void DrawSceneStage(CScreenStage& s, double left) {
  if (s.background) {
    s.background->status->screenX = left;
    s.background->Draw(s.backDC);
  }
  // Each scenery object's screen x is recomputed every frame from its stage x, so a change in
  // `left` moves all of them together.
  for (Chara* chara : s.charas) {
    chara->status->screenX = left + chara->status->x;
    chara->Draw(s.backDC);
  }
}

// One walking figure at its timer t (a 32-frame step cycle; 32 or more shows nothing).
void DrawWalker(CScreenStage& s, const Chara& fighter, int32_t t, int32_t x) {
  if (t >= kWalkCycle) return;
  // Within the 32-frame cycle, frames 8 to 15 show cell 34 and frames 24 to 31 show cell 68, both
  // raised 2 pixels. The rest show cell 0 at the base height.
  const bool up = (t >= 8 && t < 16) || t >= 24;
  const int32_t cell = t >= 24 ? 68 : t >= 8 && t < 16 ? 34 : 0;
  const int32_t lift = up ? 2 : 0;
  DrawFigureHead(s, fighter, x, 242 - lift, false);
  DrawFigureBody(s, fighter, cell, x, 258 - lift);
}

void ChangeToTheStreet(CScreenStage& s) {
  s.eventIndex = 0;
  s.modeStep = 2;
  s.LoadSceneStage(0, 0, true);
  for (size_t i = 0; i < s.figureSlots.size() && i < s.sceneTimers.size(); ++i) s.sceneTimers[i] = 0;
  StillTownspeople(s);
  // The street places the first townsperson at (208, 306) and the third at (270, 274).
  if (Chara* t = Townsperson(s, 0)) {
    t->status->screenX = 208.0;
    t->status->y = 306.0;
  }
  if (Chara* t = Townsperson(s, 2)) {
    t->status->screenX = 270.0;
    t->status->y = 274.0;
  }
}

void EndTheStreet(CScreenStage& s) {
  s.eventIndex = 0;
  s.modeStep = 3;
  // The street's stage and scenery are deleted here; the indoor step draws from its own pictures.
  delete s.stage;
  s.stage = nullptr;
  for (Chara* chara : s.charas) delete chara;
  s.charas.clear();
  ResetFigures(s);
  StillTownspeople(s);
  if (Chara* t = Townsperson(s, 0)) {
    // The first townsperson is moved to (128, 226), its place in the indoor scene.
    t->status->screenX = 128.0;
    t->status->y = 226.0;
  }
  s.talkStep = 0;
  s.talkCount = 0;
}

}  // namespace

void RunOpeningWalk(CScreenStage& s) {
  static constexpr std::array<size_t, 4> kSpeakers = {1, 2, 0, 3};
  // When a line starts, the same frame goes on to draw, because the new balloon is then up.
  if (s.eventIndex < 4 && s.balloons.empty()) Say(s, Member(s, kSpeakers[size_t(s.eventIndex)]), s.eventIndex);
  // Once four beats have passed and the last balloon has closed, the street is loaded; the walk
  // draws nothing more.
  if (s.eventIndex >= 4 && s.balloons.empty()) ChangeToTheStreet(s);
  if (s.balloons.empty()) return;

  DrawSceneStage(s, 0);
  for (size_t k = 0; k < s.figureSlots.size() && k < s.sceneTimers.size() && k < s.figureOffsets.size(); ++k) {
    Chara* fighter = FigureFighter(s, k);
    const int32_t t = s.sceneTimers[k];
    if (fighter) {
      fighter->ApplyPalette();
      DrawWalker(s, *fighter, t, s.figureOffsets[k] + kWalkStartX);
    }
    // The offset drops whether or not the figure has a fighter, so every walker advances one pixel
    // left a frame.
    --s.figureOffsets[k];
    // A timer at 0 is reloaded with 32 after the draw, so the step cycle repeats.
    if (t == 0) s.sceneTimers[k] = kWalkCycle;
  }
}

void RunOpeningTalk(CScreenStage& s) {
  if (s.eventIndex < 6 && s.balloons.empty()) {
    ResetFigures(s);
    StillTownspeople(s);
    const int32_t beat = s.eventIndex, line = beat + 4;
    Chara* speaker = nullptr;
    switch (beat) {
      case 1:
        speaker = Member(s, 0);
        if (!s.figureStates.empty()) s.figureStates[0] = 1;
        break;
      case 4: speaker = Member(s, 0); break;
      // The leader speaks beats 1 and 4, the third townsperson beats 3 and 5, and the first
      // townsperson beats 0 and 2.
      default: speaker = Townsperson(s, beat == 3 || beat == 5 ? 2 : 0); break;
    }
    Say(s, speaker, line);
    // A townsperson who speaks is put in motion state 9; the leader instead talks through its
    // figure state, set only on beat 1.
    if (speaker && beat != 1 && beat != 4) speaker->status->movestate = 9;
  }
  if (s.eventIndex >= 6 && s.balloons.empty()) EndTheStreet(s);
  if (s.balloons.empty()) return;

  const int32_t width = s.pictureInfo[1].bmWidth;
  // The stage is offset so its picture sits centred and shifted 128 right: a width of 640, for
  // example, gives a left edge of 128.
  DrawSceneStage(s, 320 - width / 2 + 128);
  for (size_t k = 0; k < s.charas2.size(); ++k) {
    Chara* t = s.charas2[k];
    t->Act();
    // Every townsperson acts, but only the first is drawn, plus the third from beat 3 on, when it
    // first speaks.
    if (k == 0 || (k == 2 && s.eventIndex >= 3)) {
      t->SelectPose();
      t->Draw(s.backDC);
    }
  }
  for (size_t k = 0; k < s.figureSlots.size() && k < s.sceneTimers.size() && k < s.figureStates.size(); ++k) {
    Chara* fighter = FigureFighter(s, k);
    if (!fighter) continue;
    fighter->ApplyPalette();
    if (s.sceneTimers[k] == 0) s.sceneTimers[k] = kWalkTalkCycle;
    const int32_t state = s.figureStates[k];
    if (state != 0 && state != 1) continue;
    // The party stands in a diagonal row, each member 32 pixels right and 32 pixels lower than the
    // one before it.
    const int32_t x = 432 + 32 * int32_t(k), y = 242 + 32 * int32_t(k);
    const int32_t cell = state == 1 && s.sceneTimers[k] < 8 ? kWalkTalkCell : 0;
    DrawFigureHead(s, *fighter, x, y, false);
    DrawFigureBody(s, *fighter, cell, x, y + 16);
  }
}

}  // namespace scene
