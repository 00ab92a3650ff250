// Who owns each place (the computer or a player), and in survival the number of rounds.
#include "duel/hint_balloons.h"
#include "duel/setup_pages.h"
#include "duel/setup_texts.h"
#include "game/screen_stage.h"

namespace duel {

namespace {
// Survival runs from 1 to 9 rounds.
constexpr int32_t kMostRounds = 9;

// The local static builds the question once, and both pages push that same text.
const std::string& SettingsQuestion() {
  static const std::string text = texts::Stored("要进行喜好设定吗？");
  return text;
}
}  // namespace

void PlaceOwnerPage(CScreenStage& s, const MenuControls& in) {
  const int32_t places = int32_t(s.placePlayers.size());
  // A step past either end is taken back silently; only a step that stays among the places sounds.
  s.cursorX += in.x;
  if (s.cursorX < 0)
    ++s.cursorX;
  else if (s.cursorX >= places)
    --s.cursorX;
  else if (in.x != 0)
    PlayMenuSound();

  if (s.cursorX >= 0 && s.cursorX < places) {
    int16_t& owner = s.placePlayers[size_t(s.cursorX)];
    // An owner stays within 0..playerCount. With playerCount 1, for example, a push up from 0
    // gives -1, which is taken back to 0.
    owner = int16_t(owner + in.y);
    if (owner < 0)
      ++owner;
    else if (owner > s.playerCount)
      --owner;
    else if (in.y != 0)
      PlayMenuSound();
  }

  if (in.b) {
    s.modeStep = 9;
    ClearHints(s);
  } else if (in.a || in.start) {
    s.cursorX = 0;
    // Survival (duelMode nonzero) goes on to the round page; multiplayer goes to the settings
    // question at step 10.
    if (s.duelMode) {
      s.modeStep = 15;
      PushHint(s, texts::Stored("可进行选择"));
    } else {
      s.modeStep = 10;
      PushHint(s, SettingsQuestion());
    }
    PlayMenuSound();
  }
}

void SurvivalRoundPage(CScreenStage& s, const MenuControls& in) {
  // StepCursor works on a zero-based index, so the rounds are shifted by one; at 9 rounds (step
  // 8), a push down gives 9, which is taken back to 8.
  int32_t step = s.survivalRounds - 1;  // 0..8 for rounds 1..9
  StepCursor(step, in.y, in.heldY, s.repeatDelayY, kMostRounds);
  s.survivalRounds = int16_t(step + 1);
  if (in.x != 0) {
    // A left or right push jumps straight to 9 or to 1.
    s.survivalRounds = int16_t(in.x > 0 ? kMostRounds : 1);
    PlayMenuSound();
  }
  if (in.b) {
    s.modeStep = 16;
    ClearHints(s);
  } else if (in.a || in.start) {
    s.modeStep = 10;
    s.cursorX = 0;
    s.cursorY = 0;
    s.survivalRoundsPlayed = 1;
    PushHint(s, SettingsQuestion());
    PlayMenuSound();
  }
}

}  // namespace duel
