// The ending's talk: the cast and a townsperson speak, the question is asked and answered, "yes"
// leads to the closing lines and the rolls, "no" to more lines and the walk to the last place.
#include <cstdint>
#include <string>

#include "chara/chara.h"
#include "chara/status.h"
#include "game/menus/menu_kit.h"
#include "game/screen_music.h"
#include "game/screen_stage.h"
#include "scene/ending.h"
#include "scene/ending_state.h"
#include "scene/ending_cast.h"
#include "scene/scene_controls.h"
#include "scene/scene_lines.h"
#include "shell/sound.h"
#include "text/yes_no_line.h"

namespace scene {
namespace {

// The six lines of step 1 are 17 to 22; the host speaks 17 to 21 and the townsperson speaks 22.
constexpr int32_t kFirstLine = 17;
constexpr int32_t kTownspersonLine = 22;
constexpr int32_t kQuestionLine = 23;
constexpr int32_t kYesLines = 24;
constexpr int32_t kNoLines = 26;
constexpr int32_t kLastLine = 32;
constexpr size_t kFirstSpeaker = 0;  // the leader of the initial characters
constexpr size_t kHost = 4;          // the first cast member after the initial characters

// Before a beat: the first four figures stand with fresh timers, the townspeople stand still.
void PrepareBeat(CScreenStage& s, bool standFigures) {
  for (size_t i = 0; i < s.figureSlots.size(); ++i) {
    SetTimer(s, i, 0);
    if (standFigures) SetState(s, i, 0);
  }
  StillTownspeople(s);
}

// The speaker's line is said, and the talker's state becomes 1, which marks it as talking.
void Beat(CScreenStage& s, size_t speaker, int32_t line, size_t talker) {
  SayLine(s, Cast(s, speaker), line);
  SetState(s, talker, 1);
}

void AskTheQuestion(CScreenStage& s) {
  std::string line1, line2;
  // Without the host, line1 stays empty but the yes/no line is still shown, so the question can
  // still be answered.
  if (const Chara* host = Cast(s, kHost)) s.ComposeSceneLine(*host, kQuestionLine, -1, line1, line2);
  ShowSceneLine(s, std::move(line1), text::YesNoLine(), kQuestionLine);
  // The question stays on screen until it is answered: it goes to the list that is never retired.
  s.balloons2.push_back(s.balloons.back());
  s.balloons.pop_back();
  SetState(s, kHost, 1);
}

void Answer(CScreenStage& s, const SceneControls& in) {
  // Moves of plus or minus one are held between 0 and 1: from 1, +1 gives 2 and is taken back to
  // 1; from 0, -1 gives -1 and is taken back to 0.
  s.cursorX += in.moveX;
  if (s.cursorX > 1) s.cursorX -= 1;
  if (s.cursorX < 0) s.cursorX += 1;
  if (!in.kick && !in.punch) return;
  // Both lists are cleared, so the question leaves the screen once answered.
  menukit::DeleteBalloonList(s.balloons);
  menukit::DeleteBalloonList(s.balloons2);
  s.eventIndex = 0;
  // A punch with the cursor on 0 goes to the yes lines of step 3. A kick, or any press with the
  // cursor on 1, goes to the no lines of step 5.
  s.modeStep = in.kick || s.cursorX != 0 ? 5 : 3;
}

void ChangeToTheLastPlace(CScreenStage& s) {
  s.eventIndex = 0;
  s.modeStep = 7;
  // The current music is stopped and deleted before the last place loads.
  if (s.bgm) {
    s.bgm->Pause();
    delete s.bgm;
    s.bgm = nullptr;
  }
  s.LoadSceneStage(0, 2, true);
  StillTownspeople(s);
  for (size_t i = 0; i < EndingOf(s).figureMirrored.size(); ++i) {
    SetTimer(s, i, 0);
    // Every figure is mirrored, walking in state 2, with its offset back to 0.
    EndingOf(s).figureMirrored[i] = 1;
    SetState(s, i, 2);
    if (i < s.figureOffsets.size()) s.figureOffsets[i] = 0;
  }
  // The roll clock is set to -1 here, whereas the yes path starts it at 0.
  s.endingCounter = -1;
}

}  // namespace

void RunEndingTalk(CScreenStage& s, const SceneControls& in) {
  // A new beat starts only when no balloon is up, so each line waits until the previous one has
  // closed.
  const bool quiet = s.balloons.empty();
  switch (s.modeStep) {
    case 1:
      if (s.eventIndex >= 6 && quiet) {
        s.eventIndex = 0;
        s.modeStep = 2;
      } else if (s.eventIndex < 6 && quiet) {
        PrepareBeat(s, true);
        Chara* townsperson = Townsperson(s, 0);
        if (s.eventIndex < 5) {
          Beat(s, kHost, kFirstLine + s.eventIndex, kHost);
          // While the host speaks, the first townsperson stays in motion state 11; it switches to
          // 9 for its own line.
          if (townsperson) townsperson->status->movestate = 11;
        } else {
          SayLine(s, townsperson, kTownspersonLine);
          SetState(s, kHost, 0);
          if (townsperson) townsperson->status->movestate = 9;
        }
      }
      break;
    case 2:
      // The question is asked only while balloons2 is empty, so it is shown once and then waits
      // for Answer.
      if (s.eventIndex == 0 && s.balloons2.empty()) {
        PrepareBeat(s, true);
        AskTheQuestion(s);
      }
      Answer(s, in);
      break;
    case 3:
      if (s.eventIndex >= 2 && quiet) {
        s.eventIndex = 0;
        // The rolls wait 293 frames of fade, starting from roll clock 0; the music changes when
        // the fade count reaches 1 in step 4.
        EndingOf(s).fadeCount = 293;
        s.endingCounter = 0;
        for (int32_t& state : s.figureStates) state = 0;
        StillTownspeople(s);
        s.modeStep = 4;
      } else if (s.eventIndex < 2 && quiet) {
        PrepareBeat(s, true);
        Beat(s, kHost, kYesLines + s.eventIndex, kHost);
      }
      break;
    case 4:
      if (EndingOf(s).fadeCount == 1) ChangeScreenMusic(s, "Ending");
      break;
    case 5:
      if (s.eventIndex >= 6 && quiet) {
        s.eventIndex = 0;
        for (size_t i = 0; i < EndingOf(s).figureMirrored.size(); ++i) {
          EndingOf(s).figureMirrored[i] = 1;
          SetTimer(s, i, 0);
          // Only the first four figures are set walking, though all of them are mirrored.
          if (i < 4) SetState(s, i, 2);
        }
        s.modeStep = 6;
      } else if (s.eventIndex < 6 && quiet) {
        PrepareBeat(s, true);
        for (int32_t& state : s.figureStates) state = 0;
        const int32_t beat = s.eventIndex;
        const size_t speaker = beat <= 1 || beat == 5 ? kFirstSpeaker : kHost;
        Beat(s, speaker, kNoLines + beat, speaker);
      }
      break;
    case 6:
      if (s.eventIndex >= 1 && quiet) {
        ChangeToTheLastPlace(s);
      } else if (s.eventIndex < 1 && quiet) {
        // The figures' states are kept here, so the walking set in step 5 continues through the
        // last line.
        PrepareBeat(s, false);
        Beat(s, kHost, kLastLine, kHost);
      }
      break;
    default: break;
  }
}

}  // namespace scene
