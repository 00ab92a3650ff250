// Scenario rows that change who belongs to the party: a person leaves for the outsiders or comes back,
// persons join off the stage, or a new person takes the place of a fighter who is out of play.
#include <algorithm>
#include <vector>

#include "catalogue/item_list.h"
#include "catalogue/items_in_effect.h"
#include "catalogue/party.h"
#include "chara/boxes/hold_sphere.h"
#include "chara/chara.h"
#include "chara/human.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "game/screen_stage.h"
#include "game/tables/table_lookup.h"
#include "play/scenario_kinds.h"
#include "play/spawn_fighter.h"
#include "shell/inputconvert.h"
#include "stage/stage.h"
#include "story/party_slots.h"
#include "text/speak_chara.h"

namespace play {
namespace {

int32_t Value(const CScreenStage& s, size_t row) { return tables::ValueAt(s.processParams, int64_t(row)); }

int32_t PersonOf(const Chara* c) { return c->status->personNo; }
int32_t PersonOf(const COMAction* p) { return p->fighter ? p->fighter->status->personNo : -1; }

// Moves every element of `from` that belongs to person p, in list order, to the end of `to`.
template <class T>
void MovePerson(std::vector<T*>& from, std::vector<T*>& to, int32_t p) {
  auto split = std::stable_partition(from.begin(), from.end(), [p](const T* e) { return PersonOf(e) != p; });
  to.insert(to.end(), split, from.end());
  from.erase(split, from.end());
}

void UseItemsInEffect(CScreenStage& s, Status& wearer) {
  if (!s.itemList || !wearer.party) return;
  const Party& party = *wearer.party;
  // The double-effect book first, then every item in effect, the book again among them.
  for (int pass = 0; pass < 2; ++pass)
    for (size_t i = 0; i < party.items.size(); ++i)
      if (catalogue::SlotInEffect(party, i) && (pass == 1 || party.items[i] == catalogue::kDoubleEffectBook))
        s.itemList->UseItem(&s.showEnemyGauges, party.items[i], &wearer, &s.specialItems);
}

}  // namespace

bool RunLeaveProcess(CScreenStage& s, size_t row) {
  const int32_t v = Value(s, row);
  if (!tables::InRange(v, s.partyLeaveRows.size())) return true;
  const int32_t p = s.partyLeaveRows[size_t(v)];
  for (const Chara* c : s.charas)
    if (c->status->side >= 1 && c->status->personNo == p) return false;
  MovePerson(s.party, s.outsiders, p);
  MovePerson(s.partyComActions, s.outsiderComActions, p);
  return true;
}

void RunComebackProcess(CScreenStage& s, size_t row) {
  const int32_t v = Value(s, row);
  if (!tables::InRange(v, s.partyComebackRows.size())) return;
  const int32_t p = s.partyComebackRows[size_t(v)];
  MovePerson(s.outsiders, s.party, p);
  MovePerson(s.outsiderComActions, s.partyComActions, p);
}

void RunJoinProcess(CScreenStage& s, size_t row) {
  const std::vector<int16_t>* persons = tables::RowAt(s.partyJoinRows, Value(s, row));
  if (!persons) return;
  for (size_t k = 0; k < persons->size(); ++k) SpawnPartyFighter(s, (*persons)[k], 0, 0);
}

bool RunDirectJoinProcess(CScreenStage& s, size_t row) {
  const int32_t v = Value(s, row);
  if (!s.stage) return false;
  if (!tables::InRange(v, s.partyDirectJoinRows.size())) return true;
  std::vector<Chara*>& c = s.charas;
  Chara* replaced = nullptr;
  for (Chara* k : c)
    if (k->status->side >= 1 && k->status->outOfPlay) {
      replaced = k;
      break;
    }
  if (!replaced) return false;
  const int16_t slot = replaced->status->side;
  Stage& stage = *s.stage;

  Human* n = SpawnPartyFighter(s, s.partyDirectJoinRows[size_t(v)], slot, int16_t(slot - 1));
  COMAction* planner = s.partyComActions.back();
  Status& ns = *n->status;

  for (COMAction* p : s.comActions) p->Reset(s.stage);
  s.comActions.erase(std::remove_if(s.comActions.begin(), s.comActions.end(),
                                    [slot](const COMAction* p) { return p->fighter && p->fighter->status->side == slot; }),
                     s.comActions.end());

  // The items in effect are taken off the one who leaves.
  for (Chara* k : c)
    if (k->status->side == slot && k->status->party && s.itemList)
      catalogue::TakeBackItemsInEffect(*s.itemList, *k->status->party, *k->status, &s.specialItems);

  // Every link to the slot's fighter is dropped and it leaves the stage; it stays in the party.
  Status* carried = nullptr;
  auto ofSlot = [slot](const Status* t) { return t && t->side == slot; };
  for (size_t i = 0; i < c.size();) {
    Status& st = *c[i]->status;
    if (ofSlot(st.takeStatus)) st.takeStatus = nullptr;
    if (ofSlot(st.lastAttacker)) st.lastAttacker = nullptr;
    if (ofSlot(st.pairedStatus)) st.pairedStatus = nullptr;
    if (st.side != slot) {
      ++i;
      continue;
    }
    carried = st.takeStatus;
    c[i]->ResetForArea(stage.mapColumns, stage.mapRows);
    // The member leaves with fresh controls of its own (what a computer partner's planner last pressed goes).
    story::TakeOutOfSlot(s, *c[i]);
  }

  c.push_back(n);
  n->ResetForArea(stage.mapColumns, stage.mapRows);

  ns.takeStatus = carried;
  if (carried) {
    ns.heldKind = carried->kind;
    ns.takeType = 2;
    for (Chara* k : c)
      if (k->status == carried) {
        k->status->holdStatus = &ns;
        k->status->hitType = 12;
        if (k->holdSphere) k->holdSphere->holder = &ns;
      }
  }

  if (tables::InRange(slot - 1, s.parties.size())) ns.party = s.parties[size_t(slot - 1)];

  if (s.playerCount < slot) {
    s.comActions.push_back(planner);
    planner->stage = s.stage;
    planner->balloonFont = s.StageFont();
    for (SpeakChara* b : s.balloons) delete b;
    s.balloons.clear();
    s.SpeakEventLine(ns.name, tables::ValueAt(s.partyDirectJoinLines, v), planner->speech);
  } else if (tables::InRange(slot - 1, s.inputs.size())) {
    delete n->input;
    n->input = s.inputs[size_t(slot - 1)];
    ns.playerNo = slot;
  }

  for (Chara* k : c) SetGaugePictures(s, *k);
  for (Chara* k : c)
    if (k->status->side == slot) UseItemsInEffect(s, *k->status);
  for (Chara* k : c) {
    Status& st = *k->status;
    st.spirit = std::min(st.spirit, st.spiritMax);
    st.stamina = std::min(st.stamina, st.staminaMax);
  }
  n->ResetForStage(stage.mapColumns, stage.mapRows);
  stage.PlaceInFollowerArea(ns, OffScreenFollowerArea(s));
  return true;
}

}  // namespace play
