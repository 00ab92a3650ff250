/*
 * Moves members into and out of fighting slots and keeps what goes with a slot in step: the input
 * record, the side and HUD numbers, the party record, the planner, and the items and gauges. Input
 * records in s.inputs belong to the players and are never deleted here; any other record is the
 * member's own and is released when it is replaced.
 */
#include "story/party_slots.h"

#include <algorithm>

#include "catalogue/items_in_effect.h"
#include "chara/chara.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "game/screen_stage.h"
#include "shell/consumption_graphic.h"
#include "shell/damage_graphic.h"
#include "shell/inputconvert.h"
#include "stage/stage.h"

namespace story {

namespace {

// Tells a player's input record from a member's own, so that only the member's own record is ever
// deleted.
bool IsPlayersRecord(const CScreenStage& s, const Inputconvert* input) {
  return std::find(s.inputs.begin(), s.inputs.end(), input) != s.inputs.end();
}

}  // namespace

int32_t PartyIndexOf(const CScreenStage& s, const Chara& m) {
  // Members are matched by identity, and the first match counts.
  const auto it = std::find(s.party.begin(), s.party.end(), &m);
  return it == s.party.end() ? -1 : int32_t(it - s.party.begin());
}

COMAction* PlannerOf(const CScreenStage& s, const Chara& m) {
  const int32_t i = PartyIndexOf(s, m);
  return i >= 0 && size_t(i) < s.partyComActions.size() ? s.partyComActions[size_t(i)] : nullptr;
}

void PutIntoSlot(CScreenStage& s, Chara& m, int32_t slot, int32_t players) {
  Status& st = *m.status;
  s.charas.push_back(&m);
  st.party = slot >= 0 && size_t(slot) < s.parties.size() ? s.parties[size_t(slot)] : nullptr;
  st.side = int16_t(slot + 1);
  st.hudSlot = int16_t(slot);
  if (slot < players) {
    // The member's own record is released before it takes the player's; a slot beyond s.inputs
    // leaves the member with no record.
    if (m.input && !IsPlayersRecord(s, m.input)) delete m.input;
    m.input = size_t(slot) < s.inputs.size() ? s.inputs[size_t(slot)] : nullptr;
    st.playerNo = int16_t(slot + 1);
    return;
  }
  st.playerNo = 0;
  // A partner keeps its own record but never a player's: a player's record it still holds is
  // replaced, not deleted.
  if (!m.input || IsPlayersRecord(s, m.input)) m.input = new Inputconvert();
  COMAction* planner = PlannerOf(s, m);
  if (!planner) return;
  // A planner is added only once, however often its member comes back.
  if (std::find(s.comActions.begin(), s.comActions.end(), planner) == s.comActions.end())
    s.comActions.push_back(planner);
  planner->Reset(s.stage);
  planner->stage = s.stage;
  planner->balloonFont = s.StageFont();
}

void TakeOutOfSlot(CScreenStage& s, Chara& m) {
  if (m.input && !IsPlayersRecord(s, m.input)) delete m.input;
  m.input = new Inputconvert();
  Status& st = *m.status;
  st.party = nullptr;
  st.playerNo = st.side = st.hudSlot = 0;
  // Every entry of m in charas is removed.
  std::erase(s.charas, &m);
}

void TakeBackSlotItems(CScreenStage& s) {
  if (!s.itemList) return;
  for (Chara* c : s.charas) {
    Status& st = *c->status;
    if (st.side >= 1 && st.party) catalogue::TakeBackItemsInEffect(*s.itemList, *st.party, st, &s.specialItems);
  }
}

void ApplySlotItems(CScreenStage& s, bool bookAgainInBagOrder) {
  if (!s.itemList) return;
  for (Chara* c : s.charas) {
    Status& st = *c->status;
    if (st.side >= 1 && st.party)
      catalogue::ApplyItemsInEffect(*s.itemList, *st.party, st, &s.showEnemyGauges, &s.specialItems, -1,
                                    bookAgainInBagOrder);
  }
}

void GiveStageGauges(CScreenStage& s) {
  if (s.consumptionGraphics.empty() || !s.damageGraphic) return;
  const size_t type = s.stage ? s.stage->fieldType2 : 0;
  // A field type with no picture set falls back to set 0, so with 3 sets, type 5 uses set 0. The
  // last set always serves as the second gauge picture.
  const size_t scheme = type < s.consumptionGraphics.size() ? type : 0;
  for (Chara* c : s.charas)
    c->SetGaugeGraphics(s.consumptionGraphics[scheme]->holderDC, s.consumptionGraphics.back()->holderDC,
                        s.pictureInfo[5], s.damageGraphic->holderDC, s.damageGraphic->digitMaskDC,
                        s.damageGraphic->holderInfo);
}

void ClampGauges(CScreenStage& s, bool membersOnly) {
  for (Chara* c : s.charas) {
    Status& st = *c->status;
    if (membersOnly && st.side < 1) continue;
    // These lines only lower a value; one below its maximum stays as it is.
    st.spirit = std::min(st.spirit, st.spiritMax);
    st.stamina = std::min(st.stamina, st.staminaMax);
  }
}

}  // namespace story
