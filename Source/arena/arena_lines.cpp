// What opens every step of the arena: the host's line (a yes/no question in the second list), an
// expert's commentary on the prediction page, and the work some steps bring with their line: a new
// show, the settlement of a participant, the clean-up of the last match.
#include <algorithm>
#include <string>

#include "arena/arena_entry.h"
#include "arena/arena_flow.h"
#include "arena/arena_show.h"
#include "arena/arena_texts.h"
#include "arena/ticket_settlement.h"
#include "chara/back.h"
#include "chara/chara.h"
#include "com/com_action.h"
#include "game/menus/menu_kit.h"
#include "game/screen_stage.h"
#include "game/tables/table_lookup.h"
#include "play/spawn_fighter.h"
#include "stage/stage.h"
#include "text/speak_chara.h"
#include "text/speech.h"
#include "text/yes_no_line.h"

namespace arena {

namespace {

// The arena's stored lines live in speech list 3; StoreLine reads them only when that list exists
// and is not null.
constexpr size_t kShopSpeeches = 3;

// A missing list gives the empty static line by reference, so the caller still builds a balloon
// from its labels.
const std::string& StoreLine(const CScreenStage& s, int32_t n) {
  static const std::string kNoLine;
  if (s.speeches.size() <= kShopSpeeches || !s.speeches[kShopSpeeches]) return kNoLine;
  return s.speeches[kShopSpeeches]->Text(n);
}

// Every balloon uses painter 0. It belongs to the list it is pushed into, and EnterStepLines
// deletes both lists before a step adds its own.
SpeakChara* NewBalloon(const CScreenStage& s, const std::string& line1, const std::string& line2) {
  return new SpeakChara(menukit::Painter(s.stringCharas, 0), line1, line2);
}

// The host says line n, after the participant's label when one is given.
void HostLine(CScreenStage& s, int32_t n, bool question, const std::string& label = std::string()) {
  // line1 joins the host label, the optional participant label and the stored line. line2 starts
  // empty and is filled by ExpandSpeechLine.
  std::string line1 = texts::HostLabel() + label + StoreLine(s, n), line2;
  CScreenStage::ExpandSpeechLine(line1, line2, texts::HostName(), s.workText);
  // A question goes to the second list with the yes/no line as its second line, so the expanded
  // line2 is dropped.
  if (question) {
    s.balloons2.push_back(NewBalloon(s, line1, text::YesNoLine()));
  } else {
    s.balloons.push_back(NewBalloon(s, line1, line2));
  }
}

// Every mark in the text becomes the name; the search goes on behind the name put in.
void ReplaceEvery(std::string& text, const std::string& mark, const std::string& name) {
  // The next search starts behind the inserted name, so a name that contains the mark is not
  // replaced again. For example, mark "@" and name "A@B" turn "x@y" into "xA@By" and then stop.
  for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + name.size()))
    text.replace(at, mark.size(), name);
}

}  // namespace

// Negative counts count as zero: 2 players and -1 partners give 2.
int32_t ParticipantCount(const CScreenStage& s) { return std::max(s.playerCount, 0) + std::max(s.comCount, 0); }

// A family entrant's number, less familyEntrantBase, gives 20 members per family row: 47 becomes
// row 2, member 7. A number below the base gives an empty name.
std::string EntrantName(const CScreenStage& s, size_t e) {
  const ArenaState& a = s.arenaState;
  if (e >= a.arenaEntrants.size()) return std::string();
  const int32_t number = a.arenaEntrants[e];
  if (e < a.entrantIsChara.size() && a.entrantIsChara[e])
    return tables::NameAt(s.charaNames, play::ReplacePresetCharacter(s, number));
  const int64_t v = int64_t(number) - a.familyEntrantBase;
  if (v < 0) return std::string();
  return tables::NameAt(tables::RowAt(s.familyTexts, v / 20), v % 20);
}

void ExpertCommentary(const CScreenStage& s, int32_t k, std::string& line1, std::string& line2) {
  static constexpr int32_t kFirstLine[5] = {48, 64, 80, 96, 112};
  line1.clear();
  line2.clear();
  if (k < 0 || k > 4) return;
  // A missing prediction row or place puts an empty name in place of the mark.
  const std::vector<uint8_t>* places = tables::RowAt(s.arenaState.expertPredictions, k);
  const std::string first = places && places->size() > 0 ? EntrantName(s, (*places)[0]) : std::string();
  const std::string second = places && places->size() > 1 ? EntrantName(s, (*places)[1]) : std::string();
  const int32_t comment = tables::ValueAt(s.expertComments, k);
  line1 = texts::ExpertLabel(k) + StoreLine(s, kFirstLine[k] + comment);
  ReplaceEvery(line1, texts::FirstPickMark(), first);
  ReplaceEvery(line1, texts::SecondPickMark(), second);
  // The marks are replaced before the expansion, so the expansion sees the final names.
  CScreenStage::ExpandSpeechLine(line1, line2, texts::ExpertName(k), s.workText);
}

// Only the current match fields are deleted and nulled. The stowed story fields are left untouched
// for LeaveArena.
void ClearMatch(CScreenStage& s) {
  delete s.stage;
  s.stage = nullptr;
  for (COMAction* planner : s.comActions) delete planner;
  s.comActions.clear();
  for (Chara* chara : s.charas) delete chara;
  s.charas.clear();
  delete s.background;
  s.background = nullptr;
}

void EnterStepLines(CScreenStage& s) {
  menukit::DeleteBalloonList(s.balloons);
  menukit::DeleteBalloonList(s.balloons2);
  switch (s.modeStep) {
    case 0:
      // No show can open, so the step jumps to kLeavingStep with the same line as step 22. It
      // returns before the talk counters reset.
      if (!OpenShow(s)) {
        // No show can open: the host says goodbye.
        s.modeStep = kLeavingStep;
        HostLine(s, 7, false);
        return;
      }
      HostLine(s, 43, false);
      s.talkStep = 0;
      s.talkCount = 0;
      break;
    case 1: HostLine(s, 14, false); break;
    case 2: HostLine(s, 44, false); break;
    case 3: HostLine(s, 45, false); break;
    case 4:
    case 10: HostLine(s, 11, false); break;
    case 5:
    case 16: HostLine(s, 8, true); break;
    case 6:
    case 12: HostLine(s, 10, false); break;
    case 7:
    case 13: HostLine(s, 46, false); break;
    case 8: HostLine(s, 47, false); break;
    case 11: s.balloons2.push_back(NewBalloon(s, std::string(), text::YesNoLine())); break;
    case 14: {
      std::string line1, line2;
      // The prediction page chooses which expert speaks. talkCount 16 is counted down once per
      // frame by EndArenaFrame.
      ExpertCommentary(s, s.arenaState.predictionPage, line1, line2);
      s.balloons2.push_back(NewBalloon(s, line1, line2));
      s.talkCount = 16;
      break;
    }
    case 17: HostLine(s, 128, false); break;
    case 18: HostLine(s, 129, false); break;
    case 19:
      if (s.fightDraw)
        HostLine(s, 131, false);
      else
        HostLine(s, 130, false, texts::ParticipantLabel(s.currentPlayer, s.playerCount));
      SettleTickets(s);
      break;
    case 20:
      // The last match is deleted before the host speaks. talkStep 2 then waits 32 frames of
      // talkCount.
      ClearMatch(s);
      HostLine(s, 133, false);
      s.talkStep = 2;
      s.talkCount = 32;
      break;
    case 21: HostLine(s, 134, true); break;
    case 22: HostLine(s, 7, false); break;
    default: break;
  }
}

}  // namespace arena
