// Scenario rows that reward the party or change the map: an item, a special move, an area variant
// registered or made a random one.
#include <algorithm>
#include <vector>

#include "catalogue/party.h"
#include "chara/chara.h"
#include "chara/status.h"
#include "game/screen_stage.h"
#include "game/tables/table_lookup.h"
#include "play/scenario_kinds.h"

namespace play {
namespace {

// A special move's index must be below this; a larger table value makes the row teach nothing, and
// the dispatcher still counts the row as done.
constexpr size_t kMoveCount = 144;

int32_t RewardValue(const CScreenStage& s, size_t row) { return tables::ValueAt(s.processParams, int64_t(row)); }

// Party fighters hold sides 1 through playerCount + comCount; with 2 players and 1 computer ally,
// sides 1, 2 and 3 qualify.
bool PartyFighter(const CScreenStage& s, const Status& st) {
  return st.side >= 1 && st.side <= s.playerCount + s.comCount;
}

}  // namespace

void RunAddVariantProcess(CScreenStage& s, size_t row) {
  const int32_t r = RewardValue(s, row);
  // The value must index all three parallel map-change tables. Each push below then adds one entry
  // to every event list, so index e names the same variant in eventInts1, eventInts2 and
  // eventBytes.
  if (!tables::InRange(r, s.mapChangeRows.size()) || !tables::InRange(r, s.mapChangeAreas.size()) ||
      !tables::InRange(r, s.mapChangeModes.size()))
    return;
  s.eventInts1.push_back(s.mapChangeRows[size_t(r)]);
  s.eventInts2.push_back(s.mapChangeAreas[size_t(r)]);
  s.eventBytes.push_back(s.mapChangeModes[size_t(r)]);
}

bool RunActivateVariantProcess(CScreenStage& s, size_t row) {
  const int32_t e = RewardValue(s, row);
  // An unknown variant or one in state 0 returns false, so the row waits.
  if (!tables::InRange(e, s.eventBytes.size()) || s.eventBytes[size_t(e)] == 0) return false;
  s.eventBytes[size_t(e)] = 2;
  return true;
}

void RunItemProcess(CScreenStage& s, size_t row) {
  const int32_t v = RewardValue(s, row);
  if (!tables::InRange(v, s.itemEventRows.size())) return;
  const int16_t item = s.itemEventRows[size_t(v)];
  // Sides are tried from 1 upward, and the first chara of each side with a bag below kBagPlaces
  // gets the one item. For example, a full side 1 and a side 2 with room sends the item to side 2.
  for (int32_t k = 0; k < s.playerCount + s.comCount; ++k)
    for (Chara* c : s.charas) {
      Party* bag = c->status->party;
      if (c->status->side != k + 1 || !bag || bag->items.size() >= Party::kBagPlaces) continue;
      bag->AddItem(item);
      return;
    }
  // Every bag is full: the first slot's party keeps it in storage; with nobody in that slot it is lost.
  for (Chara* c : s.charas)
    if (c->status->side == 1) {
      // Storage in items2 has no size check here.
      if (c->status->party) c->status->party->items2.push_back(item);
      return;
    }
}

void RunSpecialMoveProcess(CScreenStage& s, size_t row) {
  const int32_t v = RewardValue(s, row);
  if (!tables::InRange(v, s.specialEventBytes.size())) return;
  const size_t m = s.specialEventBytes[size_t(v)];
  if (m >= kMoveCount) return;
  for (Chara* c : s.charas) {
    Status& st = *c->status;
    if (!PartyFighter(s, st)) continue;
    // Both move lists are padded with zeros up to index m, so the indexing below stays in range.
    if (st.masteredMoves.size() <= m) st.masteredMoves.resize(m + 1, 0);
    // A fighter that has already mastered the move is skipped, and its learned entry is left as it
    // is.
    if (st.masteredMoves[m] != 0) continue;
    if (st.learnedMoves.size() <= m) st.learnedMoves.resize(m + 1, 0);
    st.learnedMoves[m] = 1;
    st.masteredMoves[m] = 1;
  }
}

}  // namespace play
