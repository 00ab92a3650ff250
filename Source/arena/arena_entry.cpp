#include "arena/arena_entry.h"

#include <algorithm>
#include <vector>

#include "arena/arena_flow.h"
#include "chara/background/back.h"
#include "chara/background/neutral_human.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "game/menus/menu_kit.h"
#include "game/screen_stage.h"
#include "game/tables/table_lookup.h"
#include "play/townspeople.h"
#include "stage/stage.h"

namespace arena {

namespace {

// Every switch of the list is set; a switch past the list grows it with clear switches first, and a
// negative switch number counts as clear.
bool AllSet(std::vector<bool>& switches, const std::vector<int16_t>& list) {
  for (int16_t x : list) {
    if (x < 0) return false;
    if (size_t(x) >= switches.size()) switches.resize(size_t(x) + 1, false);
    if (!switches[size_t(x)]) return false;
  }
  return true;
}

// The host: row 0 of the neutral characters at the first object position.
void AddHost(CScreenStage& s) {
  s.charas2.push_back(play::NewTownsperson(s, play::NeutralRowLook(s, 0)));
}

bool Listed(const std::vector<Chara*>& list, const Chara* chara) {
  return std::find(list.begin(), list.end(), chara) != list.end();
}

// The story's stage, characters, planners, background and picture handles go aside; the current
// fields are left empty for the shows.
void StowStory(CScreenStage& s) {
  delete s.stowedStage;
  s.stowedStage = s.stage;
  s.stage = nullptr;

  // Left over from an earlier visit; one still listed elsewhere belongs there.
  for (Chara* chara : s.stowedCharas)
    if (!Listed(s.charas, chara) && !Listed(s.party, chara) && !Listed(s.outsiders, chara)) delete chara;
  s.stowedCharas = s.charas;
  s.charas.clear();
  for (COMAction* planner : s.stowedComActions)
    if (std::find(s.comActions.begin(), s.comActions.end(), planner) == s.comActions.end() &&
        std::find(s.partyComActions.begin(), s.partyComActions.end(), planner) == s.partyComActions.end())
      delete planner;
  s.stowedComActions = s.comActions;
  s.comActions.clear();

  if (s.background2 != s.background) delete s.background2;
  s.background2 = s.background;
  s.background = nullptr;

  s.stowedStagePictures[0] = {s.stageDC, s.stageBitmap, s.pictureInfo[1]};
  s.stowedStagePictures[1] = {s.stageObjectDC, s.stageObjectBitmap, s.pictureInfo[2]};
  s.stowedStagePictures[2] = {s.stageObjectMaskDC, s.stageObjectMaskBitmap, gdi::BITMAP{}};
  s.stageDC = s.stageObjectDC = s.stageObjectMaskDC = nullptr;
  s.stageBitmap = s.stageObjectBitmap = s.stageObjectMaskBitmap = nullptr;
}

}  // namespace

void GatherCandidates(CScreenStage& s) {
  for (size_t r = 0; r < s.processRows.size(); ++r) {
    if (r >= s.defeatedFamilies.size() || !s.defeatedFamilies[r]) continue;
    static const std::vector<int16_t> kNone;
    const std::vector<int16_t>* first = tables::RowAt(s.processSetRows, int64_t(r));
    const std::vector<int16_t>* second = tables::RowAt(s.processAltRows, int64_t(r));
    bool qualifies = AllSet(s.totalSwitches, first ? *first : kNone);
    if (!qualifies && second && !second->empty()) qualifies = AllSet(s.totalSwitches, *second);
    if (!qualifies || tables::ValueAt(s.processList, int64_t(r), int16_t(-1)) != 0) continue;
    const int32_t type = tables::ValueAt(s.processParams, int64_t(r));
    if (tables::ValueAt(tables::RowAt(s.familyTypeInts, type), 2) == 1) s.arenaState.arenaCandidates.push_back(type);
  }
}

void EnterArena(CScreenStage& s) {
  ArenaState& a = s.arenaState;
  a.expertCount = s.expandEventFlag ? 5 : 4;
  s.ticketCodes.clear();
  a.ticketAmounts.clear();
  GatherCandidates(s);
  AddHost(s);
  StowStory(s);
  const size_t participants = size_t(std::max(s.playerCount, 0) + std::max(s.comCount, 0));
  s.ticketCodes.resize(participants);
  a.ticketAmounts.resize(participants);
  s.expertComments.resize(a.expertCount);
  a.expertPredictions.resize(a.expertCount);
  s.menuPage = 0;
  // The participants' reactions share the town's gesture lists: one entry each at least.
  if (s.gestureKinds.size() < participants) s.gestureKinds.resize(participants, 0);
  if (s.gestureFrames.size() < participants) s.gestureFrames.resize(participants, 0);
}

Chara* ParticipantFighter(const CScreenStage& s, int32_t p) {
  Chara* found = nullptr;
  for (Chara* chara : s.stowedCharas)
    if (chara && chara->status && chara->status->side == p + 1) found = chara;
  return found;
}

}  // namespace arena

void CScreenStage::BettingArena() {
  if (initNextFrame) {
    arena::EnterArena(*this);
    initNextFrame = 0;
  }
  if (Chara* fighter = arena::ParticipantFighter(*this, currentPlayer)) currentChara = fighter;
  if (firstFrame) {
    arena::EnterStepLines(*this);
    menukit::StartBalloonWait(*this);
    firstFrame = 0;
  }
  arena::RunArenaStep(*this, arena::GatherArenaInput(*this));
  arena::DrawArenaFrame(*this);
}

// A new game's arena starts without the last game's expert comments, tickets and ticket wins.
void CScreenStage::ResetArenaWork() {
  expertComments.clear();
  ticketCodes.clear();
  ticketWins.clear();
}
