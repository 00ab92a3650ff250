/*
 * Builds the fighters of a free battle from the places list. For each place, CreateDuelFighters
 * resolves the roster entry and ReadFighter fills a build from the table matching the entry's
 * kind. MakeFighter then spawns that build with its team side, facing and HUD slot. A place with a
 * player number takes that player's input and chosen weapon. Every other place gets a computer
 * planner, plus the difficulty offset unless it is a save character. Every place then gets its
 * party items if it is a save character, full gauges, and its item effects, in that order.
 */
#include "duel/duel_fighters.h"

#include <algorithm>
#include <string>
#include <vector>

#include "catalogue/item_effect_codes.h"
#include "catalogue/item_list.h"
#include "catalogue/items_in_effect.h"
#include "catalogue/party.h"
#include "chara/human.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "duel/roster.h"
#include "game/game_globals.h"
#include "game/screen_stage.h"
#include "game/tables/table_lookup.h"
#include "play/new_fighter.h"
#include "shell/inputconvert.h"

namespace duel {

namespace {

using tables::RowAt;

template <typename Row>
int32_t At(const Row* row, size_t k) {
  // A missing row or column reads as 0, so a short or absent table row yields zero fields rather
  // than failing.
  return row && k < row->size() ? int32_t((*row)[k]) : 0;
}

// Everything the fighter's constructor takes from its source; its place is set by the caller.
play::FighterBuild ReadFighter(const CScreenStage& s, const Fighter& f) {
  play::FighterBuild d;
  d.name = FighterName(s, f);
  d.mainFace = 1;
  // Save characters and second-table fighters read their stats directly. First-table fighters and
  // team members have theirs grown from three row values, and only when the row exists. A None
  // kind keeps the build's default values.
  switch (f.kind) {
    case FighterKind::Save: {
      const auto* record = SaveRecord(s, f);
      const int32_t c = At(record, 0);
      const auto* row = RowAt(s.charaRows, c);
      d.picture = At(row, 0);
      d.style = int16_t(At(row, 4));
      d.person = c;
      d.reward = At(row, 6);
      for (size_t k = 0; k < 8; ++k) d.stats[k] = int16_t(At(record, 2 + k));
      d.spirit = int16_t(At(record, 10));
      d.stamina = int16_t(At(record, 11));
      if (const auto* moves = RowAt(s.saveCharaMoves, f.slot))
        if (const auto* list = RowAt(*moves, f.record)) d.learned = *list;
      for (size_t k = 0; k < 4; ++k) d.colourRows[k] = At(row, 7 + k);
      break;
    }
    case FighterKind::FirstTable: {
      const auto* row = RowAt(s.duelCharaRows, f.row);
      d.picture = At(row, 0);
      d.style = int16_t(At(row, 4));
      d.person = f.row;
      d.reward = At(row, 6);
      if (row) play::GrowFighterBuild(s, d, At(row, 1), At(row, 2), At(row, 3));
      if (const auto* moves = RowAt(s.duelCharaMoves, f.row)) d.learned = *moves;
      for (size_t k = 0; k < 4; ++k) d.colourRows[k] = At(row, 7 + k);
      break;
    }
    case FighterKind::SecondTable: {
      const auto* row = RowAt(s.duelChara2Rows, f.row);
      d.picture = At(row, 0);
      for (size_t k = 0; k < 8; ++k) d.stats[k] = int16_t(At(row, 1 + k));
      d.spirit = int16_t(At(row, 9));
      d.stamina = int16_t(At(row, 10));
      d.style = int16_t(At(row, 11));
      d.person = f.row;
      if (const auto* moves = RowAt(s.duelChara2Moves, f.row)) d.learned = *moves;
      for (size_t k = 0; k < 4; ++k) d.colourRows[k] = At(row, 12 + k);
      break;
    }
    case FighterKind::TeamMember: {
      const auto* row = RowAt(s.familyBytes, f.row);
      d.picture = f.member;
      d.mainFace = 0;
      d.style = int16_t(At(row, 2));
      d.person = f.row;
      d.reward = At(row, 3);
      if (row) play::GrowFighterBuild(s, d, At(row, 0), f.member, At(row, 1));
      for (size_t k = 0; k < 4; ++k) d.colourRows[k] = At(row, 4 + k);
      break;
    }
    case FighterKind::None: break;
  }
  return d;
}

Human* MakeFighter(CScreenStage& s, play::FighterBuild b, int16_t side, int16_t facing, int16_t place) {
  b.side = side;
  // Every fighter is spawned at object position 0; only the side, the facing and the HUD slot
  // differ between places.
  b.x = s.objectPositionsX[0];
  b.y = s.objectPositionsY[0];
  b.facing = facing;
  b.hudSlot = place;
  return play::NewFighter(s, std::move(b));
}

// The flagged bag entries of the save character's party, the double-effect book first. Only a party
// line the slot really has is used.
void ApplyPartyItems(CScreenStage& s, const Fighter& f, Status& st) {
  // The record stores its party as a 1-based number, so 0 or a missing value gives -1 and no
  // items.
  const int32_t party = At(SaveRecord(s, f), 1) - 1;
  if (party < 0 || !s.itemList) return;
  const auto* bags = RowAt(s.savePlayerBags, f.slot);
  const auto* owned = RowAt(s.savePlayerOwned, f.slot);
  const std::vector<int32_t>* bag = bags ? RowAt(*bags, party) : nullptr;
  const std::vector<int32_t>* flagged = owned ? RowAt(*owned, party) : nullptr;
  if (!bag || !flagged) return;
  s.duelSpecialItems.clear();
  Party record;
  for (size_t j = 0; j < bag->size(); ++j) {
    const int32_t item = (*bag)[j];
    // A bag entry that is not an item number is kept as -1 so bag positions stay aligned. An entry
    // counts as in use when its bag index appears among the flagged indices.
    record.items.push_back(ItemList::IsItemNumber(item) ? int16_t(item) : int16_t(-1));
    record.inUse.push_back(std::find(flagged->begin(), flagged->end(), int32_t(j)) != flagged->end());
  }
  catalogue::ApplyItemsInEffect(*s.itemList, record, st, &s.showEnemyGauges, &s.duelSpecialItems);
  s.itemList->resultLines.clear();
}

void ApplyItemEffects(const CScreenStage& s, const Fighter& f, Status& st) {
  const auto& codes = catalogue::kItemEffectCodes;
  // First-table fighters and team members take the handicap flags through the code table, with
  // flags past the list's end reading 0. Second-table fighters switch on only their listed codes,
  // ignoring any out of range. Other kinds are left unchanged.
  if (f.kind == FighterKind::FirstTable || f.kind == FighterKind::TeamMember) {
    for (size_t n = 0; n < codes.size(); ++n)
      st.itemEffects[codes[n]] = n < s.duelHandiFlags.size() && s.duelHandiFlags[n] ? 1 : 0;
  } else if (f.kind == FighterKind::SecondTable) {
    if (const auto* list = RowAt(s.duelChara2Effects, f.row))
      for (uint8_t n : *list)
        if (n < codes.size()) st.itemEffects[codes[n]] = 1;
  }
}

}  // namespace

void ApplyDifficulty(Status& st, int32_t offset) {
  // For example, offset -3 turns a punch of 2 into 0, and turns a staminaMax of 5 into 1 (5 - 6 is
  // raised to 1).
  for (int16_t* stat : {&st.punch, &st.kick, &st.weaponSkill, &st.throwing, &st.agility, &st.jump, &st.guard,
                        &st.defence})
    *stat = int16_t(std::max<int32_t>(*stat + offset, 0));
  st.spiritMax = int16_t(std::max<int32_t>(st.spiritMax + 2 * offset, 0));
  st.staminaMax = int16_t(std::max<int32_t>(st.staminaMax + 2 * offset, 1));
  st.spirit = std::max<int16_t>(st.spirit, 0);
  st.stamina = std::max<int16_t>(st.stamina, 1);
}

COMAction* MakePlanner(CScreenStage& s, Human* fighter) {
  const int16_t styleNo = fighter->status->styleNo;
  std::vector<int16_t> style;
  // An unknown style number leaves the planner with an empty style row; the speech set is passed
  // only when at least two exist.
  if (const auto* row = RowAt(s.comStyleRows, styleNo)) style = *row;
  Speech* lines = s.speeches.size() > 1 ? s.speeches[1] : nullptr;
  return new COMAction(fighter, s.stage, s.StageFont(), lines, std::move(style));
}

// For example, team sizes {3, 3, 2} put places 0–2 on team 0, places 3–5 on team 1 and places 6–7
// on team 2.
int32_t TeamOfPlace(const CScreenStage& s, int32_t place) {
  int32_t reach = 0;
  for (size_t t = 0; t < s.teamSizes.size(); ++t) {
    reach += s.teamSizes[t];
    if (place < reach) return int32_t(t);
  }
  return int32_t(s.teamSizes.size());
}

void CreateDuelFighters(CScreenStage& s) {
  const auto& weapons = s.arenaState.entrantSpecialMoves;
  for (size_t i = 0; i < s.placeFighters.size(); ++i) {
    const int32_t place = int32_t(i);
    const Fighter f = ResolveFighter(s, s.placeFighters[i]);
    // Sides are 1-based team numbers, and facing alternates by place: place 0 gets 1, place 1 gets
    // 0, and so on.
    const int16_t side = int16_t(TeamOfPlace(s, place) + 1);
    Human* fighter = MakeFighter(s, ReadFighter(s, f), side, int16_t((i + 1) % 2), int16_t(i));
    s.charas.push_back(fighter);
    Status& st = *fighter->status;

    const int32_t player = i < s.placePlayers.size() ? s.placePlayers[i] : 0;
    if (player >= 1 && size_t(player) <= s.inputs.size()) {
      st.playerNo = int16_t(player);
      // The fighter's own input object is deleted and replaced by the player's shared one, chosen
      // by the 1-based player number.
      delete fighter->input;
      fighter->input = s.inputs[size_t(player - 1)];
      const int32_t weapon = i < weapons.size() ? weapons[i] : 0;
      // Arena weapons 1–6 map to special moves 12–17; any other value leaves the move unchanged.
      if (weapon >= 1 && weapon <= 6) st.specialMove = int16_t(11 + weapon);
    } else {
      if (f.kind != FighterKind::Save) ApplyDifficulty(st, DifficultyOffset(g_duelDifficulty));
      COMAction* planner = MakePlanner(s, fighter);
      s.comActions.push_back(planner);
      planner->ChooseWeapon();
      // Only a fighter with a save record takes the orders stored in columns 26–29.
      if (const auto* record = SaveRecord(s, f)) {
        planner->orderTarget = uint8_t(At(record, 26));
        planner->orderStyle = uint8_t(At(record, 27));
        planner->orderSpeed = uint8_t(At(record, 28));
        planner->orderWeapon = uint8_t(At(record, 29));
      }
    }
    if (f.kind == FighterKind::Save) ApplyPartyItems(s, f, st);
    // Gauges are refilled after the difficulty offset and the party items, so they start at the
    // final maxima.
    st.spirit = st.spiritMax;
    st.stamina = st.staminaMax;
    ApplyItemEffects(s, f, st);
  }
}

}  // namespace duel
