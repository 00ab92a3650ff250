// The size of the free-battle roster: the chosen save characters, then the chosen duel characters,
// then the members of every chosen team. Roster indices run over them in that order.
#pragma once
#include <cstdint>

class CScreenStage;

namespace duel {

struct RosterCounts {
  int32_t saveCharas = 0;   // records in saveCharaValues over all slots
  int32_t duelCharas = 0;   // set flags of charaPoolOn
  int32_t teams = 0;        // set flags of teamPoolOn
  int32_t teamMembers = 0;  // members each chosen team adds: 10, or 20 with the larger total
  int32_t Size() const { return saveCharas + duelCharas + teamMembers * teams; }
};

RosterCounts CountRoster(const CScreenStage& s);

}  // namespace duel
