// Paying out the tickets of the participant being served after a hosted match.
#pragma once
#include <cstdint>

class CScreenStage;

namespace arena {

// A winning ticket's whole return: trunc(stake × odds × 0.1), held inside 32 bits.
int32_t Payout(int32_t stake, int32_t oddsTenths);

// Judges every ticket of participant `currentPlayer` against the places of the match in `charas`:
// a draw gives every stake back; otherwise a single ticket wins on the winner's side and a streak
// ticket on the winner's and the runner-up's sides in either order, and each win adds its payout.
// A participant whose fighter is not among the stowed characters is judged without touching money.
void SettleTickets(CScreenStage& s);

}  // namespace arena
