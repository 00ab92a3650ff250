/*
 * Gives the ending script bounds-checked access to the cast, the townspeople, the figure states
 * and the timers. An index past the end gives null or changes nothing.
 */
#include "scene/ending_cast.h"

#include "chara/chara.h"
#include "chara/status.h"
#include "game/screen_stage.h"
#include "scene/scene_lines.h"

namespace scene {

Chara* Cast(CScreenStage& s, size_t i) { return i < s.party.size() ? s.party[i] : nullptr; }

Chara* Townsperson(CScreenStage& s, size_t k) { return k < s.charas2.size() ? s.charas2[k] : nullptr; }

void SetState(CScreenStage& s, size_t i, int32_t state) {
  if (i < s.figureStates.size()) s.figureStates[i] = state;
}

void SetTimer(CScreenStage& s, size_t i, int32_t timer) {
  if (i < s.sceneTimers.size()) s.sceneTimers[i] = timer;
}

void StillTownspeople(CScreenStage& s) {
  for (Chara* t : s.charas2) {
    if (!t) continue;
    // Null townsperson entries are skipped. For the others, count and movestate are set to 0.
    t->status->count = 0;
    t->status->movestate = 0;
  }
}

void SayLine(CScreenStage& s, const Chara* speaker, int32_t line) {
  // A null speaker still shows the line through ShowSceneLine with empty arguments.
  if (speaker)
    s.SpeakSceneLine(*speaker, line, line, -1);
  else
    ShowSceneLine(s, {}, {}, line);
}

}  // namespace scene
