// The balloons of a newly entered step: what the facility's person says, built once from the
// facility's label and a text of the shop dialogue store.
#include "chara/status.h"
#include "game/menus/menu_kit.h"
#include "game/screen_stage.h"
#include "text/speak_chara.h"
#include "text/speech.h"
#include "town/hall.h"
#include "town/town.h"
#include "town/arena_host.h"
#include "town/home.h"
#include "town/town_texts.h"

namespace town {

// Both lists are emptied first, so a new step never keeps the last step's balloons, and other
// facilities get none. Clearing firstFrame makes this run once per step.
void BuildFacilityLines(CScreenStage& s) {
  menukit::DeleteBalloonList(s.balloons);
  menukit::DeleteBalloonList(s.balloons2);
  if (IsShopCounter(s.facility)) ShopCounterLines(s);
  if (s.facility == kHome) HomeLines(s);
  if (s.facility == kHost) HostLines(s);
  if (s.facility == kHall) HallLines(s);
  menukit::StartBalloonWait(s);
  s.firstFrame = 0;
}

void PlainLine(const CScreenStage& s, int32_t text, const std::string& label, const std::string& speakerName,
               std::string& line1, std::string& line2) {
  line1 = label;
  line2.clear();
  if (s.speeches.size() > kShopSpeeches && s.speeches[kShopSpeeches]) line1 += s.speeches[kShopSpeeches]->Text(text);
  CScreenStage::ExpandSpeechLine(line1, line2, speakerName, s.workText);
}

void AppendPlainLine(CScreenStage& s, int32_t text, const std::string& label, const std::string& speakerName) {
  std::string line1, line2;
  PlainLine(s, text, label, speakerName, line1, line2);
  s.balloons.push_back(new SpeakChara(menukit::Painter(s.stringCharas, 0), line1, line2));
}

void AppendQuestionLine(CScreenStage& s, int32_t text, const std::string& label, const std::string& speakerName) {
  std::string line1, line2;
  PlainLine(s, text, label, speakerName, line1, line2);
  s.balloons2.push_back(new SpeakChara(menukit::Painter(s.stringCharas, 0), line1, Texts().yesNo));
}

void StartTalk(CScreenStage& s, int32_t step, int32_t count) {
  // A movement still counting is not cut short; a new one starts only once talkCount is 0.
  if (s.talkCount != 0) return;
  s.talkStep = step;
  s.talkCount = count;
}

void SetGesture(CScreenStage& s, int32_t kind, int32_t frames) {
  // Only the current player's slot changes. A negative player, or a slot past either list, leaves
  // it as it was.
  if (s.currentPlayer < 0) return;
  const size_t k = size_t(s.currentPlayer);
  if (k < s.gestureKinds.size()) s.gestureKinds[k] = kind;
  if (k < s.gestureFrames.size()) s.gestureFrames[k] = frames;
}

}  // namespace town
