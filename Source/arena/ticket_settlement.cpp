/*
 * Settles the served participant's arena tickets after a hosted match. SettleTickets finds the
 * sides at places 1 and 2 from the persons' resultMark and judges each ticket code against them. A
 * winning ticket's amount is rewritten in place to its payout, and each ticket's result goes into
 * ticketWins. The party of the participant's fighter is then credited.
 */
#include "arena/ticket_settlement.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "arena/arena_entry.h"
#include "catalogue/party.h"
#include "chara/chara.h"
#include "chara/status.h"
#include "game/screen_stage.h"

namespace arena {

namespace {

constexpr int64_t kMost = std::numeric_limits<int32_t>::max();
constexpr int64_t kLeast = std::numeric_limits<int32_t>::min();

// The side that took the place, 0 when no person holds it.
int32_t SideAtPlace(const CScreenStage& s, uint8_t place) {
  for (const Chara* chara : s.charas)
    if (chara && chara->status && chara->status->kind == 1 && chara->status->resultMark == place)
      return chara->status->side;
  return 0;
}

// The position of the pair (i, j), i < j, among `entrants` entrants in row-major order; -1 when
// there is no such pair.
int64_t PairIndex(int64_t i, int64_t j, int64_t entrants) {
  if (i < 0 || j <= i || j >= entrants) return -1;
  // The pairs in rows before row i number i(2n − i − 1)/2. Example: n 4 and (1, 3) give 1·6/2 + 1
  // = 4.
  return i * (2 * entrants - i - 1) / 2 + (j - i - 1);
}

int32_t OddsAt(const std::vector<int32_t>& odds, int64_t index) {
  return index >= 0 && size_t(index) < odds.size() ? odds[size_t(index)] : 0;
}

}  // namespace

int32_t Payout(int32_t stake, int32_t oddsTenths) {
  // Odds are in tenths, so stake 100 at 35 gives trunc(350.0) = 350. The product is computed in
  // double so a large result clamps instead of overflowing.
  const double value = std::trunc(double(stake) * double(oddsTenths) * 0.1);
  return int32_t(std::clamp<double>(value, double(kLeast), double(kMost)));
}

void SettleTickets(CScreenStage& s) {
  ArenaState& a = s.arenaState;
  s.ticketWins.clear();
  const size_t p = size_t(s.currentPlayer);
  if (s.currentPlayer < 0 || p >= s.ticketCodes.size() || p >= a.ticketAmounts.size()) return;
  const std::vector<uint8_t>& codes = s.ticketCodes[p];
  std::vector<int32_t>& amounts = a.ticketAmounts[p];
  // With no fighter or party, tickets are still judged and rewritten, but no money moves.
  const Chara* fighter = ParticipantFighter(s, s.currentPlayer);
  Party* purse = fighter ? fighter->status->party : nullptr;
  auto pay = [&](int32_t amount) {
    if (purse) purse->GainMoney(amount);
  };
  const size_t tickets = std::min(codes.size(), amounts.size());

  // A draw refunds every stake unchanged and leaves ticketWins empty.
  if (s.fightDraw) {
    for (size_t t = 0; t < tickets; ++t) pay(amounts[t]);
    return;
  }
  const int32_t winner = SideAtPlace(s, 1), second = SideAtPlace(s, 2);
  const int64_t entrants = int64_t(a.arenaEntrants.size());
  for (size_t t = 0; t < tickets; ++t) {
    const int32_t c = codes[t];
    bool won = false;
    if (c >= 10) {
      // A code of 10 or more names two sides by its digits, so 24 means sides 2 and 4, matched in
      // either order.
      const int32_t h = c / 10, l = c % 10;
      won = (h == winner && l == second) || (l == winner && h == second);
      if (won) amounts[t] = Payout(amounts[t], OddsAt(a.pairOdds, PairIndex(h - 1, l - 1, entrants)));
    } else {
      // c != 0 keeps a 0 code from matching when no person holds place 1.
      won = c == winner && c != 0;
      if (won) amounts[t] = Payout(amounts[t], OddsAt(a.singleOdds, c - 1));
    }
    s.ticketWins.push_back(won);
  }
  // Winnings are credited only after every ticket has been judged and rewritten.
  for (size_t t = 0; t < s.ticketWins.size(); ++t)
    if (s.ticketWins[t]) pay(amounts[t]);
}

}  // namespace arena
