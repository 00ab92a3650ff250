// The planner's life: construction, the per-frame chara list, the reset between stages, deletion,
// and the one way every stage makes the fighter speak a battle line.
//
// Numbering used throughout the planner:
//   jump kind k (1 tap, 2 hold 8 frames, 3 hold while rising)  -> jumpHeight[k - 1], jumpDistance[k - 1]
//   move id m (learnedMoves[m], moveFlagsA/B/C[m])             -> attack type 100 + m
#include <algorithm>
#include <iterator>

#include "chara/human.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "com/planner_controls.h"
#include "shell/effect_sound.h"
#include "shell/startup_objects.h"
#include "text/speak_chara.h"
#include "text/speech.h"

namespace {

// Every planner alive, so that a chara about to be deleted can be taken out of them. Never destroyed:
// charas may still be deleted while the program's statics go.
std::vector<COMAction*>& LivePlanners() {
  // A function-local static is built on its first call, so a planner constructed early still finds
  // the list ready.
  static auto* planners = new std::vector<COMAction*>();
  return *planners;
}

}  // namespace

namespace comcontrols {

void ClearAll(Inputconvert& in) {
  // Each control word is zeroed through a pointer-to-member in one loop, so a control word added
  // to Inputconvert but not to this list keeps whatever value it had.
  for (int16_t Inputconvert::*word :
       {&Inputconvert::moveXHeld, &Inputconvert::moveXPushed, &Inputconvert::moveXReleased,
        &Inputconvert::moveYHeld, &Inputconvert::moveYPushed, &Inputconvert::moveYReleased,
        &Inputconvert::auxXHeld, &Inputconvert::auxXPushed, &Inputconvert::auxXReleased,
        &Inputconvert::auxYHeld, &Inputconvert::auxYPushed, &Inputconvert::auxYReleased,
        &Inputconvert::punchHeld, &Inputconvert::punchPushed, &Inputconvert::punchReleased,
        &Inputconvert::kickHeld, &Inputconvert::kickPushed, &Inputconvert::kickReleased,
        &Inputconvert::startHeld, &Inputconvert::startPushed, &Inputconvert::startReleased,
        &Inputconvert::selectHeld, &Inputconvert::selectPushed, &Inputconvert::selectReleased})
    in.*word = 0;
  // The three flag banks are cleared over their whole length, whatever size they have.
  std::fill(in.moveFlagsA.begin(), in.moveFlagsA.end(), int16_t(0));
  std::fill(in.moveFlagsB.begin(), in.moveFlagsB.end(), int16_t(0));
  std::fill(in.moveFlagsC.begin(), in.moveFlagsC.end(), int16_t(0));
}

}  // namespace comcontrols

// With a null fighter, Think returns at once, so a default-built planner is inert until its fields
// are set.
COMAction::COMAction() : COMAction(nullptr, nullptr, nullptr, nullptr, {}) {}

COMAction::COMAction(Human* driven, Stage* currentStage, StringChara* font, Speech* lines,
                     std::vector<int16_t> styleRow)
    : fighter(driven), style(std::move(styleRow)), stage(currentStage), balloonFont(font), speech(lines) {
  // Shorter rows are padded with zeros so that every entry below kStyleLength exists; a longer row
  // is kept whole.
  if (style.size() < kStyleLength) style.resize(kStyleLength, 0);
  // BehaveWithoutTarget counts this down while leaving and passes leaveTimer <= 0 to
  // RemoveWhenOffScreen; Reset leaves it as it is.
  leaveTimer = 1200;
  // Registration pairs with the erase in the destructor, which lets ForgetFighter and ForgetChara
  // reach every live planner.
  LivePlanners().push_back(this);
}

COMAction::~COMAction() {
  std::erase(LivePlanners(), this);
  // Zeroing the fighter's controls keeps the last pressed keys from staying held once no planner
  // writes them.
  if (fighter && fighter->input) comcontrols::ClearAll(*fighter->input);
  delete balloon;
  balloon = nullptr;
}

void COMAction::ForgetFighter(const Human* gone) {
  for (COMAction* planner : LivePlanners())
    if (planner->fighter == gone) planner->fighter = nullptr;
}

// This clears target and fetchTarget in every planner and removes every copy of the pointer from
// its charas.
void COMAction::ForgetChara(const Chara* gone) {
  for (COMAction* planner : LivePlanners()) {
    if (planner->target == gone) planner->target = nullptr;
    if (planner->fetchTarget == gone) planner->fetchTarget = nullptr;
    std::erase(planner->charas, gone);
  }
}

void COMAction::AddChara(Chara* chara) {
  // The planner's own fighter is never listed; a chara added twice is not caught here.
  if (chara != static_cast<Chara*>(fighter)) charas.push_back(chara);
}

void COMAction::AddCharas(const std::vector<Chara*>& all) {
  const Chara* own = fighter;
  charas.reserve(charas.size() + all.size());
  std::copy_if(all.begin(), all.end(), std::back_inserter(charas), [own](const Chara* c) { return c != own; });
}

void COMAction::SetScrollX(double x) { scrollX = x; }

// Fields not named here keep their values across the reset, among them program, obedient,
// orderSpeed, leaveTimer and backStep.
void COMAction::Reset(Stage* newStage) {
  charas.clear();
  target = nullptr;
  fetchTarget = nullptr;
  stage = newStage;
  inReach = nearBand = middleBand = farBand = 0;
  jumpReach = 0;
  decisionTimer = 0;
  programTimer = 0;
  runFlag = 0;
  pattern = 0;
  jumpNeeded = 0;
  depthStep = 0;
  sideStep = 0;
  objectCount = 0;
  grabCooldown = 0;
  active = 0;
  // Nulling after the delete keeps the destructor and the next SayBattleLine from deleting the
  // same balloon again.
  delete balloon;
  balloon = nullptr;
  tactic = 0;
  tacticTimer = 0;
  chooseTacticAgain = 0;
  jumpKind = 0;
  jumpPressed = 0;
  jumpHoldCount = 0;
  stepDirection = 0;
  stepTimer = 0;
  evasion = 0;
  attackPressed = 0;
  backAwayDepth = 0;
  mood = 0;
  bringKind = 0;
  fetchKind = 0;
  moodTimer = 0;
  retargetTimer = 0;
  routeActive = 0;
  replanTimer = 0;
}

void COMAction::SayBattleLine(int group, int phrase) {
  if (!fighter) return;
  const int number = 4 * group + phrase;
  const Status& s = *fighter->status;
  // The text is the speaker's name, a fixed separator, then the line, or nothing after the
  // separator when there is no Speech.
  balloonText = s.name + "\x81\x75" + (speech ? speech->Text(number) : std::string());
  delete balloon;
  balloon = new SpeakChara(balloonFont, balloonText);
  const std::vector<EffectSound*>& voices = g_voiceLists[0];
  // The voice plays only when the number indexes an existing, non-null entry, so a negative or
  // too-large number stays silent.
  if (number >= 0 && size_t(number) < voices.size() && voices[size_t(number)])
    voices[size_t(number)]->PlayAt(s.screenX + s.boxWidth, s.y, s.z, s.moveX, s.moveY, s.moveZ, false);
}
