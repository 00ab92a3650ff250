// The pause menu of stage play: a panel of ten entries in two lines slides into the message area; the
// first player who pushes anything moves the cursor, opens one of the in-game menus with the menu
// music, or leaves for the travel map with Kick. A hosted arena fight offers only the end of the
// match, with the host's yes/no question.
#include <algorithm>
#include <cstdio>
#include <string>

#include "game/game_globals.h"
#include "game/screen_music.h"
#include "game/screen_stage.h"
#include "platform/encoding.h"
#include "shell/effect_sound.h"
#include "shell/effect_sound_table.h"
#include "shell/game_random.h"
#include "shell/inputconvert.h"
#include "shell/sound.h"
#include "text/speak_chara.h"
#include "text/speech.h"
#include "text/yes_no_line.h"

namespace {

// Effect slot played when the cursor moves and when the host confirms.
constexpr int kCursorSound = 23;
// Index of the host's question text in speech set kShopSpeeches.
constexpr int kHostQuestion = 132;
constexpr size_t kShopSpeeches = 3;

// An empty effect slot plays nothing.
void PlayEffect(int slot) {
  if (EffectSound* effect = g_effectSounds[slot]) effect->Play(false);
}

void StopSecondMusic(CScreenStage& s) {
  if (s.bgm2) s.bgm2->Stop();
}

// Deletes each slot's speaker and nulls the pointer, so DrawMessages later sees empty slots.
void EmptySpeakerSlots(CScreenStage& s) {
  for (SpeakChara*& speaker : s.speakers) {
    delete speaker;
    speaker = nullptr;
  }
}

void DeleteAll(std::vector<SpeakChara*>& list) {
  for (SpeakChara* balloon : list) delete balloon;
  list.clear();
}

// One player's push this frame, with each direction reduced to -1, 0 or 1.
struct PauseInput {
  int horizontal = 0;
  int vertical = 0;
  bool confirm = false;
  bool back = false;
};

// The last player below playerCount who pushed Punch this frame, or -1.
int32_t ConfirmingPlayer(const CScreenStage& s) {
  int32_t who = -1;
  for (int32_t i = 0; i < s.playerCount && size_t(i) < s.inputs.size(); ++i)
    if (s.inputs[size_t(i)] && s.inputs[size_t(i)]->punchPushed > 0) who = i;
  return who;
}

// Takes the first player below playerCount who pushed anything and ignores later players for this
// frame. ConfirmingPlayer takes the last one, so when two players push Punch, the input comes from
// the first and the menu page goes to the last.
PauseInput ReadInput(const CScreenStage& s) {
  PauseInput in;
  for (int32_t i = 0; i < s.playerCount && size_t(i) < s.inputs.size(); ++i) {
    const Inputconvert* r = s.inputs[size_t(i)];
    if (!r) continue;
    const bool any = r->moveXPushed != 0 || r->moveYPushed != 0 || r->punchPushed > 0 || r->kickPushed > 0 ||
                     r->selectPushed > 0 || r->startPushed > 0;
    if (!any) continue;
    // Select or Start alone sets no field here, but still stops later players from being read.
    in.horizontal = r->moveXPushed > 0 ? 1 : r->moveXPushed < 0 ? -1 : 0;
    in.vertical = r->moveYPushed > 0 ? 1 : r->moveYPushed < 0 ? -1 : 0;
    in.confirm = r->punchPushed > 0;
    in.back = r->kickPushed > 0;
    break;
  }
  return in;
}

// Opens the entry under the cursor.
void OpenEntry(CScreenStage& s) {
  // Only called on a confirm, so some player pushed Punch and player is not -1.
  const int32_t player = ConfirmingPlayer(s);
  auto open = [&](int32_t newMode) {
    s.mode = newMode;
    ChangeScreenMusic(s, "Menu");
  };
  if (s.pauseColumn == 0) {
    switch (s.pauseRow) {
      case 0:
        s.firstFrame = 1;
        EmptySpeakerSlots(s);
        s.menuPage = player;
        open(3);
        break;
      case 1:
        // Makes one counter list per player and computer fighter, then appends ten zeros to each
        // list, so existing lists grow instead of being reset.
        s.statusCounters.resize(size_t(std::max(s.playerCount + s.comCount, 0)));
        for (auto& counters : s.statusCounters) counters.insert(counters.end(), 10, 0);
        s.menuPage = player;
        open(4);
        break;
      case 2: s.menuPage = player; open(5); break;
      case 3: s.menuPage = player; open(6); break;
      case 4: open(7); break;
    }
    return;
  }
  switch (s.pauseRow) {
    case 0:
      s.modeStep = 0;
      s.cursorY = 1;
      s.firstFrame = 1;
      // Scales Random() by 8/32768 in 64-bit arithmetic: a value of 20000 gives 4.
      s.randomPick = int32_t(int64_t(Random()) * 8 / 32768);
      open(8);
      break;
    case 1:
      s.cursorY = 0;
      s.firstFrame = 1;
      s.menuPage = player;
      open(9);
      break;
    case 2: open(10); break;
    case 3:
      s.initNextFrame = 1;
      open(11);
      break;
    case 4:
      // Opens only with the same specialItems[4] check that decides whether DrawMessages shows
      // this label.
      if (s.specialItems.size() > 4 && s.specialItems[4] == 2) {
        s.initNextFrame = 1;
        open(12);
      }
      break;
  }
}

// Builds a balloon with the host's question and a yes/no line. When the speech set is missing, the
// question text is empty.
void BuildHostQuestion(CScreenStage& s) {
  static const std::string kHost = enc::Gbk("主持人");
  std::string line = s.speeches.size() > kShopSpeeches && s.speeches[kShopSpeeches]
                         ? s.speeches[kShopSpeeches]->Text(kHostQuestion)
                         : std::string();
  std::string second;
  CScreenStage::ExpandSpeechLine(line, second, kHost, s.workText);
  s.balloons2.push_back(new SpeakChara(s.StageFont(), kHost + "\x81\x75" + line, text::YesNoLine()));
}

// Step 0 waits for Punch. In step 1, Kick or a confirm on cursorX 1 goes back to step 0, and a
// confirm on cursorX 0 ends the match with the opening music.
void HostedPause(CScreenStage& s, const PauseInput& in) {
  if (s.pauseRow != 0 || s.pauseColumn != 0) return;
  if (s.modeStep == 0) {
    if (int32_t player = ConfirmingPlayer(s); player >= 0) s.currentPlayer = player;
    if (in.confirm) {
      s.firstFrame = 1;
      s.modeStep = 1;
      PlayEffect(kCursorSound);
    }
    return;
  }
  if (s.modeStep != 1) return;
  // Keeps the choice between 0 and 1: cursorX 1 plus a push of +1 stays at 1.
  s.cursorX = std::clamp(s.cursorX + in.horizontal, 0, 1);
  if (in.back || (in.confirm && s.cursorX == 1)) {
    s.firstFrame = 1;
    s.modeStep = 0;
    s.cursorX = 0;
  } else if (in.confirm) {
    s.mode = 53;
    s.modeStep = 20;
    s.firstFrame = 1;
    Sound* music = ChangeScreenMusic(s, "Opening", false);
    StopSecondMusic(s);
    music->Play(true);
    // Clears the view slide, talk counters and cursors so the next mode starts from zero.
    s.viewSlide = s.talkStep = s.talkCount = s.cursorX = s.cursorY = s.currentPlayer = 0;
  }
}

}  // namespace

void CScreenStage::UpdatePauseMenu() {
  // Runs once each time the menu is entered or a step changes. Old balloons are deleted, and the
  // host's question is rebuilt when step 1 is entered.
  if (firstFrame) {
    DeleteAll(balloons);
    DeleteAll(balloons2);
    if (g_host && modeStep == 1) BuildHostQuestion(*this);
    if (speakWait.empty()) speakWait.resize(2, 0);
    speakWait[0] = 500 / (speakSpeed + 1);
    firstFrame = 0;
  }

  // Input is read only once the panel has slid more than halfway in, past -320 of its 640 pixels.
  const PauseInput in = viewSlide < -320 ? ReadInput(*this) : PauseInput{};

  // modeFrame only counts while the panel is fully in, and it wraps after 32.
  if (modeFrame >= 32) modeFrame = 0;
  else if (viewSlide == -640) ++modeFrame;

  if (g_host) {
    HostedPause(*this, in);
    return;
  }
  // A sideways push wins over a vertical one. The row is clamped, so row 4 plus 1 stays at 4, and
  // the cursor sound still plays.
  if (in.horizontal != 0) pauseRow += in.horizontal;
  else if (in.vertical > 0) pauseColumn = 1;
  else if (in.vertical < 0) pauseColumn = 0;
  pauseRow = std::clamp(pauseRow, 0, 4);
  if (in.horizontal != 0 || in.vertical != 0) PlayEffect(kCursorSound);

  if (in.confirm) {
    StopSecondMusic(*this);
    modeFrame = 0;
    // The speaker slots are emptied only when no balloon is up.
    if (balloons.empty()) EmptySpeakerSlots(*this);
    OpenEntry(*this);
  } else if (in.back) {
    StopSecondMusic(*this);
    mapAnimCount = 0;
    // Kick leaves for mode 20 with the map nodes and map animation reset and the map music.
    for (auto& list : mapNodes) list.clear();
    mode = 20;
    firstFrame = 1;
    ChangeScreenMusic(*this, "Map");
  }
  // Checked every frame. This code only ever sets the flag and never clears it.
  if (specialItems.size() > 7 && specialItems[7] == 2) g_statCap255 = 1;
}
