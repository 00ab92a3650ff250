// The town's frame: the current member, the lines of a new step, the controls, the facility's step,
// the picture, the outcomes and the end of the frame; the end of a visit (the stage entry starts one).
#include <algorithm>

#include "chara/chara.h"
#include "chara/status.h"
#include "game/menus/menu_kit.h"
#include "game/screen_stage.h"
#include "shell/inputconvert.h"
#include "town/hall.h"
#include "town/town.h"
#include "town/arena_host.h"
#include "town/home.h"
#include "town/town_scenario.h"

namespace town {

int32_t MemberCount(const CScreenStage& s) { return std::max(s.playerCount, 0) + std::max(s.comCount, 0); }

namespace {

// The held values each facility keeps of the acting member's or the first active player's controls.
unsigned KeptHeld(int32_t facility) {
  if (facility == kHome) return menukit::kMoveXHeld | menukit::kMoveYHeld;
  if (facility == kHost) return 0;
  return menukit::kMoveYHeld;
}

constexpr unsigned kPushes = menukit::kMoveXPushed | menukit::kMoveYPushed | menukit::kPunch | menukit::kKick |
                             menukit::kSelect | menukit::kStart;

bool PassedOver(const CScreenStage& s, size_t player) {
  if (s.facility != kHall && s.facility != kHost) return false;
  if (!s.storySwitch || s.modeStep < 10) return false;
  const size_t players = std::min(size_t(std::max(s.playerCount, 0)), s.hallEntrants.size());
  bool anyEntrant = false;
  for (size_t k = 0; k < players; ++k) anyEntrant = anyEntrant || s.hallEntrants[k];
  if (!anyEntrant) return false;
  return player >= s.hallEntrants.size() || !s.hallEntrants[player];
}

void CurrentMember(CScreenStage& s) {
  for (Chara* chara : s.charas)
    if (chara && chara->status && chara->status->side == s.currentPlayer + 1) s.currentChara = chara;
}

// The facility's step; true when the conversation ended with story consequences (the home's).
bool FacilityStep(CScreenStage& s, const Controls& in) {
  if (IsShopCounter(s.facility)) {
    ShopCounterStep(s, in);
  } else if (s.facility == kHome) {
    return HomeStep(s, in);
  } else if (s.facility == kHost) {
    HostStep(s, in);
  } else if (s.facility == kHall) {
    HallSteps(s, in);
  } else {
    // A facility number that names none (a stage file's value) has nothing to offer.
    LeaveFacility(s);
  }
  return false;
}

}  // namespace

Controls GatherTownInput(const CScreenStage& s) {
  const unsigned kept = kPushes | KeptHeld(s.facility);
  const size_t players = std::min(size_t(std::max(s.playerCount, 0)), s.inputs.size());
  const bool acting = s.currentPlayer >= 0 && size_t(s.currentPlayer) < players && (s.facility != kHome || s.modeStep >= 7);
  Controls in;
  if (acting) {
    const Inputconvert* r = s.inputs[size_t(s.currentPlayer)];
    if (!r) return in;
    in.moveXPushed = r->moveXPushed;
    in.moveYPushed = r->moveYPushed;
    in.punchPushed = r->punchPushed;
    in.kickPushed = r->kickPushed;
    in.selectPushed = r->selectPushed;
    in.startPushed = r->startPushed;
    if (kept & menukit::kMoveXHeld) in.moveXHeld = r->moveXHeld;
    if (kept & menukit::kMoveYHeld) in.moveYHeld = r->moveYHeld;
    return in;
  }
  // A player passed over by the entrants rule takes no part in the search.
  std::vector<Inputconvert*> records(s.inputs.begin(), s.inputs.begin() + std::ptrdiff_t(players));
  for (size_t k = 0; k < records.size(); ++k)
    if (PassedOver(s, k)) records[k] = nullptr;
  return menukit::FirstActiveControls(records, records.size(), menukit::kEveryField, kept);
}

bool AdvanceLine(const CScreenStage& s, const Controls& in) {
  if (in.moveXPushed || in.moveYPushed || in.punchPushed || in.kickPushed || in.selectPushed || in.startPushed)
    return true;
  return s.speakWait.empty() || s.speakWait[0] == 0;
}

void LeaveFacility(CScreenStage& s) {
  s.mode = 0;
  s.hudPage = 0;
  s.hudSlide = 0;
  s.gestureKinds.clear();
  s.gestureFrames.clear();
  if ((s.facility == kHall || s.facility == kHost) && s.storySwitch) {
    s.hallEntrants.clear();
    s.amountDigits.clear();
    s.betPlaced.clear();
    s.betAmounts.clear();
    s.oddBets.clear();
    s.handOfMember.clear();
  }
  menukit::DeleteBalloonList(s.balloons);
  menukit::ResumeStageMusic(s);
}

void EndTownFrame(CScreenStage& s) {
  menukit::EndMenuFrame(s);
  menukit::AdvanceBlink(s.modeFrame);
  s.hallWait = std::max(s.hallWait - 1, 0);
}

void RunTownFrame(CScreenStage& s) {
  menukit::EnsureSpeakerSlots(s);
  CurrentMember(s);
  if (s.firstFrame) BuildFacilityLines(s);
  const Controls in = GatherTownInput(s);
  if (FacilityStep(s, in)) g_outcomePending = true;
  DrawTownFrame(s, in);
  if (g_outcomePending) ApplyVisitOutcome(s);
  RunTownScenario(s);
  EndTownFrame(s);
}

}  // namespace town

void CScreenStage::Town() { town::RunTownFrame(*this); }
