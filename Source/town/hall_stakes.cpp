// What the two games share: the members at the table, the stake rows and their refusals, the stake
// menu's cursor and choice, the yes/no answers and the tokens paid out.
#include <algorithm>
#include <limits>

#include "catalogue/party.h"
#include "chara/chara.h"
#include "chara/status.h"
#include "game/menus/menu_kit.h"
#include "game/screen_stage.h"
#include "town/hall.h"

namespace town {

// Negative or out-of-range members count as staying out.
bool HallEntrant(const CScreenStage& s, int32_t member) {
  return member >= 0 && size_t(member) < s.hallEntrants.size() && s.hallEntrants[size_t(member)];
}

bool AnyHallEntrant(const CScreenStage& s) {
  return std::find(s.hallEntrants.begin(), s.hallEntrants.end(), true) != s.hallEntrants.end();
}

// Each member passed over gets a false flag and a zero stake, so betPlaced and betAmounts stay
// indexed by member. The loop stops at the next entrant or at MemberCount.
void PassToEntrant(CScreenStage& s) {
  while (s.currentPlayer < MemberCount(s) && !HallEntrant(s, s.currentPlayer)) {
    s.betPlaced.push_back(false);
    s.betAmounts.push_back(0);
    ++s.currentPlayer;
  }
}

Party* HallPurse(const CScreenStage& s) {
  const Status* st = s.currentChara ? s.currentChara->status : nullptr;
  return st ? st->party : nullptr;
}

// Rows 0 to 2 are fixed stakes. Row 3 is half the tokens rounded down (7 gives 3), row 4 is all of
// them, and a negative count counts as 0.
int32_t RowStake(int32_t row, int32_t tokens) {
  switch (row) {
    case 0: return 100;
    case 1: return 10;
    case 2: return 400;
    case 3: return std::max(tokens, 0) / 2;
    case 4: return std::max(tokens, 0);
    default: return 0;
  }
}

// The pass row and rows after it are never refused. Otherwise a missing purse or zero tokens is
// refused, as is a count below the stake: 50 tokens on row 0 (100) is refused.
bool StakeRefused(const CScreenStage& s, int32_t row) {
  if (row >= kPassRow) return false;
  const Party* purse = HallPurse(s);
  const int32_t tokens = purse ? purse->tokens : 0;
  return tokens <= 0 || tokens < RowStake(row, tokens);
}

// Kick off the pass row only jumps the cursor there and returns false. Kick on the pass row, or
// any punch, returns true.
bool StakeMenuChoice(CScreenStage& s, const Controls& in) {
  menukit::StepCursor(s.cursorY, in.moveYPushed, in.moveYHeld, s.repeatDelayY, kStakeRows);
  if (in.kickPushed && s.cursorY != kPassRow) {
    s.cursorY = kPassRow;
    menukit::PlayEffect(menukit::kSelectSound);
    return false;
  }
  if (!in.punchPushed && !in.kickPushed) return false;
  menukit::PlayEffect(menukit::kSelectSound);
  if (s.cursorY != kLeaveGameRow) SetGesture(s, 1, 40);
  return true;
}

int YesNoAnswer(CScreenStage& s, const Controls& in) {
  if (in.moveXPushed > 0) ++s.cursorX;
  if (in.moveXPushed < 0) --s.cursorX;
  s.cursorX = std::clamp(s.cursorX, 0, 1);
  // Kick or punch on No (cursorX 1) gives -1, punch on Yes gives 1, and no press gives 0.
  if (in.kickPushed || (in.punchPushed && s.cursorX == 1)) return -1;
  return in.punchPushed ? 1 : 0;
}

void AddTokens(Party& purse, int64_t payment) {
  // Negative payments add nothing. The sum is taken in 64 bits and capped at INT32_MAX so a large
  // payout cannot wrap.
  const int64_t tokens = int64_t(purse.tokens) + std::max<int64_t>(payment, 0);
  purse.tokens = int32_t(std::min<int64_t>(tokens, std::numeric_limits<int32_t>::max()));
}

}  // namespace town
