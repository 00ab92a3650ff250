// The ending's last place: the four leaders walk across it; then either the rolls follow at once, or,
// after a playthrough at the normal difficulty or above, a townsperson speaks, walks off with a
// jingle and the figures take their last poses before the rolls.
#include <cstdint>
#include <cstdio>

#include "chara/chara.h"
#include "chara/status.h"
#include "game/game_globals.h"
#include "game/screen_music.h"
#include "game/screen_stage.h"
#include "scene/ending.h"
#include "scene/ending_state.h"
#include "scene/ending_cast.h"
#include "scene/scene_controls.h"
#include "shell/sound.h"

namespace scene {
namespace {

// Frames of step 7's walk before EndTheWalk.
constexpr int32_t kWalkFrames = 304;
// Loaded into fadeCount for steps 8 and 12; each of those steps changes the music when the count
// reaches 1.
constexpr int32_t kFadeFrames = 293;
constexpr int32_t kFarewellLine = 33;
constexpr int32_t kLeavingLine = 34;
constexpr int32_t kLeavingFrames = 272;
constexpr int32_t kPoseFrames = 290;
constexpr int32_t kExtraPoseFrames = 128;

void EndTheMusic(CScreenStage& s) {
  if (!s.bgm) return;
  s.bgm->Pause();
  delete s.bgm;
  s.bgm = nullptr;
}

// Frees the current music first, so only one Sound is held at a time.
void PlayLoseJingle(CScreenStage& s) {
  EndTheMusic(s);
  std::snprintf(s.pathBuffer, sizeof s.pathBuffer, "Bgms/Lose.wav");
  s.bgm = new Sound(s.pathBuffer);
  s.bgm->Play(false);
}

// A line of the townsperson, who then takes the beat's state.
void TownspersonBeat(CScreenStage& s, int32_t line, int16_t state) {
  // Every figure's timer and state is reset so that the figures stand still while the townsperson
  // speaks.
  for (size_t i = 0; i < s.figureSlots.size(); ++i) {
    SetTimer(s, i, 0);
    SetState(s, i, 0);
  }
  StillTownspeople(s);
  Chara* townsperson = Townsperson(s, 0);
  SayLine(s, townsperson, line);
  if (townsperson) townsperson->status->movestate = state;
}

// All cast figures are reset and figure 0 is unmirrored. A normal clear places the townsperson and
// goes to step 9; otherwise step 8 starts the fade.
void EndTheWalk(CScreenStage& s) {
  for (size_t i = 0; i < EndingOf(s).figureMirrored.size(); ++i) {
    SetTimer(s, i, 0);
    SetState(s, i, 0);
  }
  if (!EndingOf(s).figureMirrored.empty()) EndingOf(s).figureMirrored[0] = 0;
  s.endingCounter = 0;
  s.eventIndex = 0;
  if (s.normalClear) {
    if (Chara* townsperson = Townsperson(s, 0)) {
      townsperson->status->screenX = 0.0;
      townsperson->status->y = 306.0;
    }
    s.modeStep = 9;
  } else {
    EndingOf(s).fadeCount = kFadeFrames;
    s.modeStep = 8;
  }
}

// Each case fires only on the frame where endingCounter equals that exact value. The townsperson
// moves 14 and then 8 pixels right while figure 0 briefly takes state 3.
void RunPoses(CScreenStage& s) {
  Chara* townsperson = Townsperson(s, 0);
  Status* t = townsperson ? townsperson->status : nullptr;
  switch (s.endingCounter) {
    case 160:
      if (t) t->movestate = -1;
      break;
    case 162:
      if (t) {
        t->movestate = 12;
        t->screenX += 14.0;
      }
      SetState(s, 0, 3);
      break;
    case 166:
      if (t) {
        t->movestate = 13;
        t->screenX += 8.0;
      }
      SetState(s, 0, 0);
      break;
    case 289:
      SetState(s, 1, 4);
      SetState(s, 2, 5);
      SetState(s, 3, 6);
      break;
    default: break;
  }
}

}  // namespace

void RunEndingLastScene(CScreenStage& s, const SceneControls& in) {
  // With no balloon showing, the next line or step may start, so each beat waits for the previous
  // line to finish.
  const bool quiet = s.balloons.empty();
  switch (s.modeStep) {
    case 7:
      if (s.endingCounter >= kWalkFrames) EndTheWalk(s);
      break;
    case 8:
      if (EndingOf(s).fadeCount == 1) ChangeScreenMusic(s, "Ending");
      break;
    case 9:
      if (s.eventIndex < 1 && quiet) {
        TownspersonBeat(s, kFarewellLine, 9);
      } else if (s.eventIndex >= 1 && quiet) {
        s.eventIndex = 0;
        s.endingCounter = 0;
        for (size_t i = 0; i < EndingOf(s).figureMirrored.size(); ++i) {
          SetTimer(s, i, 0);
          EndingOf(s).figureMirrored[i] = 0;
        }
        s.modeStep = 10;
      }
      break;
    case 10:
      // Leaves only after the leaving time has passed and the line is gone. Before that, the
      // leaving line is said once, while eventIndex is still below 1.
      if (s.endingCounter >= kLeavingFrames && quiet) {
        s.eventIndex = 0;
        s.endingCounter = 0;
        if (Chara* townsperson = Townsperson(s, 0)) {
          townsperson->status->count = 0;
          townsperson->status->movestate = 0;
        }
        PlayLoseJingle(s);
        s.modeStep = 11;
      } else if (s.endingCounter < kLeavingFrames && s.eventIndex < 1 && quiet) {
        TownspersonBeat(s, kLeavingLine, 2);
      }
      break;
    case 11:
      if (s.endingCounter >= kPoseFrames) {
        s.eventIndex = 0;
        s.endingCounter = 0;
        EndingOf(s).fadeCount = kFadeFrames;
        EndTheMusic(s);
        s.modeStep = 12;
      } else {
        RunPoses(s);
      }
      break;
    case 12: {
      if (EndingOf(s).fadeCount == 1) ChangeScreenMusic(s, "Ending");
      Chara* townsperson = Townsperson(s, 0);
      // Punch and kick together, at difficulty 6 only, restart the extra pose for 128 frames.
      // Holding both keeps restarting it.
      if (in.punch && in.kick && g_lowestDifficulty == 6) {
        SetState(s, 0, 7);
        SetTimer(s, 0, kExtraPoseFrames);
        if (townsperson) {
          townsperson->status->movestate = 14;
          townsperson->status->count = kExtraPoseFrames;
        }
      }
      // An empty timer list counts as an ended timer.
      if (s.sceneTimers.empty() || s.sceneTimers[0] <= 0) SetState(s, 0, 0);
      if (townsperson && townsperson->status->count <= 0) townsperson->status->movestate = 13;
      break;
    }
    default: break;
  }
}

}  // namespace scene
