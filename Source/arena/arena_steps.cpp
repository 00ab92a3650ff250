// The arena's steps: the controls of the frame, the options menu, the purchase of single and streak
// tickets with their six-digit amount, the predictions, the purchase list, the confirmations, the
// participants' turns, the start of the match, and the way out of the arena.
#include <algorithm>
#include <vector>

#include "arena/arena_entry.h"
#include "arena/arena_flow.h"
#include "arena/arena_match.h"
#include "catalogue/party.h"
#include "chara/back.h"
#include "chara/chara.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "game/game_globals.h"
#include "game/menus/menu_kit.h"
#include "game/screen_stage.h"
#include "shell/inputconvert.h"
#include "stage/stage.h"
#include "text/speak_chara.h"

namespace arena {

namespace {

using menukit::kSelectSound;
using menukit::PlayEffect;

// Runs the arena's mode steps once per frame from the gathered controls. Each step reacts to
// pushes, and Enter sets the next step with firstFrame so its line starts fresh. Participants are
// served one by one through currentPlayer. Tickets are bought through an amount step and a
// confirmation step, which deducts the stake from the fighter's party. After the match each
// participant's settlement is shown in turn. LeaveArena tears the show down and swaps the stowed
// story objects back in.
bool AnyPush(const Controls& in) {
  return in.moveXPushed || in.moveYPushed || in.punchPushed || in.kickPushed || in.selectPushed || in.startPushed;
}

// No wait list counts as an expired line.
bool LineExpired(const CScreenStage& s) { return s.speakWait.empty() || s.speakWait[0] == 0; }

void Enter(CScreenStage& s, int32_t step) {
  s.modeStep = step;
  s.firstFrame = 1;
}

void ClearDigits(CScreenStage& s) {
  s.amountDigits.assign(size_t(kDigitCount), 0);
  s.amountDigitCursor = 0;
}

bool StillPlaying(const CScreenStage& s, int32_t p) {
  return p >= 0 && size_t(p) < s.hallEntrants.size() && s.hallEntrants[size_t(p)];
}

// The next participant after the current one who still plays, or -1.
int32_t NextStillPlaying(const CScreenStage& s) {
  // Starts after the current participant, so a current player of −1 searches from 0.
  for (int32_t p = std::max(s.currentPlayer + 1, 0); p < ParticipantCount(s); ++p)
    if (StillPlaying(s, p)) return p;
  return -1;
}

int32_t FirstStillPlaying(const CScreenStage& s) {
  for (int32_t p = 0; p < ParticipantCount(s); ++p)
    if (StillPlaying(s, p)) return p;
  // With no one left playing this gives 0, not −1.
  return 0;
}

// The purse of the participant being served: only through its fighter among the stowed party.
Party* ServedPurse(const CScreenStage& s) {
  Chara* fighter = ParticipantFighter(s, s.currentPlayer);
  return fighter && fighter->status ? fighter->status->party : nullptr;
}

size_t TicketCount(const CScreenStage& s) {
  const size_t p = size_t(s.currentPlayer);
  // A current player out of range counts as holding the most tickets, so no purchase is offered.
  return s.currentPlayer >= 0 && p < s.ticketCodes.size() ? s.ticketCodes[p].size() : kMostTickets;
}

void SetReaction(CScreenStage& s, int32_t reaction, int32_t frames) {
  if (s.currentPlayer < 0) return;
  const size_t p = size_t(s.currentPlayer);
  if (p < s.gestureKinds.size()) s.gestureKinds[p] = reaction;
  if (p < s.gestureFrames.size()) s.gestureFrames[p] = frames;
}

// Y up adds one to the digit under the cursor, down takes one away, with the held repeat (held up
// counts up here); X left moves to the more significant digits.
void EnterDigits(CScreenStage& s, const Controls& in) {
  // Pads the digits to kDigitCount and holds the cursor on a real digit before editing.
  if (s.amountDigits.size() < size_t(kDigitCount)) s.amountDigits.resize(size_t(kDigitCount), 0);
  int32_t digitIndex = std::clamp<int32_t>(s.amountDigitCursor, 0, kDigitCount - 1);
  int32_t digit = s.amountDigits[size_t(digitIndex)];
  digit -= in.moveYPushed;
  if (in.moveYPushed) PlayEffect(kSelectSound);
  menukit::RepeatHeld(digit, -in.moveYHeld, s.repeatDelayY);
  // Wraps the digit into 0–9, so 0 moved down becomes 9.
  s.amountDigits[size_t(digitIndex)] = uint8_t((digit % 10 + 10) % 10);
  // Digit 0 is the ones digit, so pushing left (−1) raises the index toward the millions and
  // pushing right lowers it.
  const int32_t moved = std::clamp(digitIndex - in.moveXPushed, 0, kDigitCount - 1);
  if (moved != digitIndex) PlayEffect(kSelectSound);
  s.amountDigitCursor = uint8_t(moved);
}

void OptionsMenu(CScreenStage& s, const Controls& in) {
  menukit::StepCursor(s.cursorY, in.moveYPushed, in.moveYHeld, s.repeatDelayY, 6);
  if (in.kickPushed) {
    // Kick jumps the cursor to "watch the match", row 4.
    s.cursorY = 4;
    PlayEffect(kSelectSound);
  }
  if (!in.punchPushed) return;
  PlayEffect(kSelectSound);
  switch (s.cursorY) {
    case 0: Enter(s, 2), s.cursorY = 0; break;
    case 1: Enter(s, 8), s.cursorY = 0; break;
    case 2: Enter(s, 14), s.arenaState.predictionPage = 0; break;
    case 3: Enter(s, 15); break;
    case 4: Enter(s, 16); break;
    default: Enter(s, 21); break;
  }
}

// Entrants are laid out in columns of four, so X steps the cursor by four and Y by one, each held
// within the entrants.
void SingleChoice(CScreenStage& s, const Controls& in) {
  const int32_t entrants = int32_t(s.arenaState.arenaEntrants.size());
  if (entrants > 0) {
    s.cursorY += in.moveYPushed;
    menukit::BoundCursor(s.cursorY, in.moveYPushed, entrants, 1);
    s.cursorY += 4 * in.moveXPushed;
    menukit::BoundCursor(s.cursorY, in.moveXPushed, entrants, 4);
  }
  if (in.kickPushed) {
    Enter(s, 1);
    s.cursorY = 0;
    PlayEffect(kSelectSound);
  } else if (in.punchPushed) {
    PlayEffect(kSelectSound);
    // A full ticket list goes to step 7, the line telling so, instead of the amount.
    if (TicketCount(s) < kMostTickets) {
      Enter(s, 3);
      ClearDigits(s);
    } else {
      Enter(s, 7);
    }
  }
}

// Steps 3 and 9: the digits, Kick back to the choice, Punch on an amount.
void Amount(CScreenStage& s, const Controls& in, int32_t choice, int32_t shortStep, int32_t confirmStep) {
  EnterDigits(s, in);
  if (in.kickPushed) {
    s.modeStep = choice;  // the choice's line stays
    s.amountDigits.clear();
    s.amountDigitCursor = 0;
    return;
  }
  if (!in.punchPushed) return;
  const int64_t amount = EnteredAmount(s);
  // An amount of zero is ignored and the step stays.
  if (amount == 0) return;
  const Party* purse = ServedPurse(s);
  if (!purse || amount > purse->money) {
    Enter(s, shortStep);
    return;
  }
  Enter(s, confirmStep);
  s.cursorX = 0;
  // The served participant reacts for 40 frames while being asked to confirm.
  SetReaction(s, 1, 40);
}

// Steps 5 and 11: yes buys the ticket, no or Kick goes back to the amount.
void Confirm(CScreenStage& s, const Controls& in, int32_t back, int32_t shortStep, int32_t bought, uint8_t code) {
  s.cursorX = std::clamp(s.cursorX + in.moveXPushed, 0, 1);
  if (in.kickPushed || (in.punchPushed && s.cursorX == 1)) {
    Enter(s, back);
    return;
  }
  if (!in.punchPushed) return;
  const int64_t amount = EnteredAmount(s);
  Party* purse = ServedPurse(s);
  const size_t p = size_t(s.currentPlayer);
  // Money is checked again, since this step can be reached by other paths. A missing purse or
  // ticket row also leads to the shortfall line.
  if (!purse || amount > purse->money || s.currentPlayer < 0 || p >= s.ticketCodes.size() ||
      p >= s.arenaState.ticketAmounts.size()) {
    Enter(s, shortStep);
    return;
  }
  s.ticketCodes[p].push_back(code);
  s.arenaState.ticketAmounts[p].push_back(int32_t(amount));
  // The stake comes off the fighter's party money as soon as the ticket is recorded.
  purse->money -= int32_t(amount);
  SetReaction(s, 2, 20);
  Enter(s, bought);
}

void StreakChoice(CScreenStage& s, const Controls& in) {
  const int32_t entrants = int32_t(s.arenaState.arenaEntrants.size());
  if (in.moveYPushed) s.cursorY = MoveStreakCursor(s.cursorY, entrants, 0, in.moveYPushed);
  int32_t repeated = 0;
  // A held Y repeats the move through the streak table's rules, like a push.
  if (menukit::RepeatHeld(repeated, in.moveYHeld, s.repeatDelayY)) s.cursorY = MoveStreakCursor(s.cursorY, entrants, 0, repeated);
  if (in.moveXPushed) s.cursorY = MoveStreakCursor(s.cursorY, entrants, in.moveXPushed, 0);
  if (in.moveXPushed || in.moveYPushed) PlayEffect(kSelectSound);
  if (in.kickPushed) {
    Enter(s, 1);
    // Back on the menu the cursor sits on the streak row.
    s.cursorY = 1;
    PlayEffect(kSelectSound);
  } else if (in.punchPushed) {
    PlayEffect(kSelectSound);
    if (TicketCount(s) < kMostTickets) {
      Enter(s, 9);
      ClearDigits(s);
    } else {
      Enter(s, 13);
    }
  }
}

uint8_t StreakCode(const CScreenStage& s) {
  int32_t i = 0, j = 0;
  if (!PairOf(s.cursorY, int32_t(s.arenaState.arenaEntrants.size()), i, j)) return 0;
  // Pair (0, 2) gives code 13. A cursor that is not a pair gives 0.
  return uint8_t(10 * (i + 1) + (j + 1));
}

void WatchConfirm(CScreenStage& s, const Controls& in) {
  s.cursorX = std::clamp(s.cursorX + in.moveXPushed, 0, 1);
  if (in.kickPushed || (in.punchPushed && s.cursorX == 1))
    Enter(s, 1);
  else if (in.punchPushed)
    Enter(s, 17);
}

void LeaveConfirm(CScreenStage& s, const Controls& in) {
  s.cursorX = std::clamp(s.cursorX + in.moveXPushed, 0, 1);
  if (in.kickPushed || (in.punchPushed && s.cursorX == 1)) {
    Enter(s, 1);
    return;
  }
  if (!in.punchPushed) return;
  Enter(s, 1);
  s.cursorY = 0;
  // The leaving participant is marked as no longer playing. The next one who plays is then served
  // from the menu.
  if (StillPlaying(s, s.currentPlayer)) s.hallEntrants[size_t(s.currentPlayer)] = false;
  if (const int32_t next = NextStillPlaying(s); next >= 0) {
    s.currentPlayer = next;
    return;
  }
  bool anyLeft = false;
  for (bool playing : s.hallEntrants) anyLeft = anyLeft || playing;
  // With everyone gone the arena ends through its leaving step; otherwise the remaining players go
  // to the match step 18.
  Enter(s, anyLeft ? 18 : kLeavingStep);
  s.currentPlayer = 0;
}

// Moves a pair number by the rules of the table's screen columns (see MoveStreakCursor).
int64_t StreakTarget(int64_t q, int64_t n, int64_t r, int64_t k, int dx, int dy) {
  // Down moves within row r while a later partner remains. From the last pair of an upper row r
  // with 8 − n < r ≤ 3, it jumps to the matching lower row's pairs. For example, with 8 entrants,
  // q 6 is the last pair of row 0 and stays.
  if (dy > 0) {
    if (k + 1 < n - r - 1) return q + 1;
    if (r <= 3 && r > 8 - n) return q + 1 + (3 - r) * (n - 1);
    return q;
  }
  // Up moves back within the row, or from a row's first pair in the lower part back to its upper
  // row.
  if (dy < 0) {
    if (k > 0) return q - 1;
    if (r >= 4) return q - 1 - (r - 4) * (n - 1);
    return q;
  }
  // Right moves to the next upper column's matching place. At an upper column's last pair it jumps
  // down into the lower part. Rows 3 and 4 stay, and lower rows move back a row.
  if (dx > 0) {
    if (r <= 2) {
      if (k != n - r - 2) return q + n - r - 1;
      int64_t sum = 0;
      for (int64_t t = 0; t <= 4 - 2 * r; ++t) sum += n - r - 2 - t;
      return q + 1 + sum;
    }
    if (r <= 4) return q;
    return q - (n - r - 1);
  }
  if (dx < 0) {
    if (r == 0) return q;
    if (r <= 3) return q - (n - r);
    if (k != 0) return q + n - r - 2;
    int64_t sum = 0;
    for (int64_t t = 0; t <= 2 * r - 8; ++t) sum += n - r + t;
    return q - 1 - sum;
  }
  return q;
}

}  // namespace

// Pairs run row by row: with 4 entrants q 0–5 are (0,1), (0,2), (0,3), (1,2), (1,3), (2,3). So q 4
// passes row 0's three pairs and lands on (1,3). Negative or too-large q gives false.
bool PairOf(int32_t q, int32_t entrants, int32_t& i, int32_t& j) {
  if (q < 0) return false;
  int32_t start = 0;
  for (int32_t first = 0; first + 1 < entrants; ++first) {
    const int32_t count = entrants - first - 1;
    if (q < start + count) {
      i = first;
      j = first + 1 + (q - start);
      return true;
    }
    start += count;
  }
  return false;
}

int32_t MoveStreakCursor(int32_t q, int32_t entrants, int dx, int dy) {
  int32_t i = 0, j = 0;
  if (!PairOf(q, entrants, i, j)) return q;
  // k is the pair's place within its row.
  const int64_t target = StreakTarget(q, entrants, i, j - i - 1, dx, dy);
  const int64_t pairs = int64_t(entrants) * (entrants - 1) / 2;
  // A target outside the table's pairs leaves the cursor where it was.
  return target >= 0 && target < pairs ? int32_t(target) : q;
}

int64_t EnteredAmount(const CScreenStage& s) {
  int64_t amount = 0, place = 1;
  // Digit d counts 10^d, so digits {5, 2, 0, …} give 25.
  for (size_t d = 0; d < s.amountDigits.size() && d < size_t(kDigitCount); ++d, place *= 10)
    amount += int64_t(s.amountDigits[d] % 10) * place;
  return amount;
}

Controls GatherArenaInput(const CScreenStage& s) {
  const size_t players = std::min(menukit::PlayerRecords(s), s.inputs.size());
  // While a participant is served, only that participant's input counts. Otherwise the first
  // active input among the player records is used.
  if (s.currentPlayer >= 0 && size_t(s.currentPlayer) < players) {
    const std::vector<Inputconvert*> own = {s.inputs[size_t(s.currentPlayer)]};
    return menukit::FirstActiveControls(own, 1);
  }
  return menukit::FirstActiveControls(s.inputs, players);
}

void RunArenaStep(CScreenStage& s, const Controls& in) {
  const bool push = AnyPush(in);
  switch (s.modeStep) {
    case 0:
      if (push) Enter(s, 1);
      break;
    case 1: OptionsMenu(s, in); break;
    case 2: SingleChoice(s, in); break;
    case 3: Amount(s, in, 2, 4, 5); break;
    case 4:
      if (push || LineExpired(s)) Enter(s, 3);
      break;
    case 5: Confirm(s, in, 3, 4, 6, uint8_t(s.cursorY + 1)); break;
    case 6:
      if (push || LineExpired(s)) Enter(s, 2), ClearDigits(s);
      break;
    case 7:
      if (push || LineExpired(s)) Enter(s, 2);
      break;
    case 8: StreakChoice(s, in); break;
    case 9: Amount(s, in, 8, 10, 11); break;
    case 10:
      if (push || LineExpired(s)) Enter(s, 9);
      break;
    case 11: Confirm(s, in, 9, 10, 12, StreakCode(s)); break;
    case 12:
      if (push || LineExpired(s)) Enter(s, 8), ClearDigits(s);
      break;
    case 13:
      if (push || LineExpired(s)) Enter(s, 8);
      break;
    case 14: {
      ArenaState& a = s.arenaState;
      if (in.moveXPushed || in.moveYPushed || in.punchPushed || in.selectPushed) {
        // Any push except Kick and Start turns the prediction page and re-enters step 14, so the
        // next page's line starts fresh.
        a.predictionPage = uint8_t(a.predictionPage + 1);
        Enter(s, 14);
      }
      // Past the last expert's page, or on Kick or Start, the predictions close to the menu.
      if (a.predictionPage >= a.expertCount || in.kickPushed || in.startPushed) Enter(s, 1);
      break;
    }
    case 15:
      if (push) Enter(s, 1);
      break;
    case 16: WatchConfirm(s, in); break;
    case 17:
      if (!push) break;
      s.cursorY = 0;
      // After watching is confirmed, the next participant who plays is served from the menu. When
      // none is left, the match setup at step 18 starts with participant 0.
      if (const int32_t next = NextStillPlaying(s); next >= 0) {
        s.currentPlayer = next;
        Enter(s, 1);
      } else {
        s.currentPlayer = 0;
        Enter(s, 18);
      }
      break;
    case 18:
      if (push) SetUpMatch(s);
      break;
    case 19:
      if (!push) break;
      // Each push shows the next participant's settlement, redrawn from its first frame. After the
      // last one comes step 20, served by the first participant still playing.
      s.firstFrame = 1;
      if (const int32_t next = NextStillPlaying(s); next >= 0) {
        s.currentPlayer = next;
      } else {
        Enter(s, 20);
        s.currentPlayer = FirstStillPlaying(s);
      }
      break;
    case 20:
      if (push) Enter(s, 0);
      break;
    case 21: LeaveConfirm(s, in); break;
    case kLeavingStep:
      if (push || LineExpired(s)) LeaveArena(s);
      break;
    default: break;
  }
}

void LeaveArena(CScreenStage& s) {
  ArenaState& a = s.arenaState;
  s.mode = 0;
  s.hudPage = 0;
  s.hudSlide = 0;
  s.gestureKinds.clear();
  s.gestureFrames.clear();
  a.arenaCandidates.clear();
  a.arenaEntrants.clear();
  a.entrantIsChara.clear();
  a.singleOdds.clear();
  a.familyEntrantBase = 0;
  s.ticketCodes.clear();
  a.ticketAmounts.clear();
  s.arenaStageIndex = 0;
  a.arenaHasPit = 0;
  a.pairOdds.clear();
  a.predictionPage = 0;
  s.expertComments.clear();
  a.expertPredictions.clear();
  s.ticketWins.clear();
  s.hallEntrants.clear();
  s.duelStageFlag = 0;
  a.entrantSpecialMoves.clear();
  // The last of charas2 is the host made for the arena, and it is deleted here.
  if (!s.charas2.empty()) {
    delete s.charas2.back();
    s.charas2.pop_back();
  }
  g_host = 0;
  s.fightDraw = 0;
  g_versus = 0;
  s.duelMode = 0;
  s.fightClockFrames = 0;
  s.fightClockSeconds = 0;
  s.fightClockMinutes = 0;
  menukit::DeleteBalloonList(s.balloons);

  // The story's own objects come back.
  delete s.stage;
  s.stage = s.stowedStage;
  s.stowedStage = nullptr;
  for (Chara* chara : s.charas) delete chara;
  s.charas = std::move(s.stowedCharas);
  s.stowedCharas.clear();
  for (COMAction* planner : s.comActions) delete planner;
  s.comActions = std::move(s.stowedComActions);
  s.stowedComActions.clear();
  delete s.background;
  s.background = s.background2;
  s.background2 = nullptr;
  auto restore = [](gdi::HDC& dc, gdi::HBITMAP& bitmap, StowedPicture& stowed) {
    if (dc) gdi::DeleteDC(dc);
    if (bitmap) gdi::DeleteObject(bitmap);
    dc = stowed.dc;
    bitmap = stowed.bitmap;
    stowed.dc = nullptr;
    stowed.bitmap = nullptr;
  };
  // Each stowed stage picture's DC and bitmap replace the arena's after the arena's are deleted.
  // The sizes are copied into pictureInfo before the stowed sizes are cleared.
  restore(s.stageDC, s.stageBitmap, s.stowedStagePictures[0]);
  restore(s.stageObjectDC, s.stageObjectBitmap, s.stowedStagePictures[1]);
  restore(s.stageObjectMaskDC, s.stageObjectMaskBitmap, s.stowedStagePictures[2]);
  s.pictureInfo[1] = s.stowedStagePictures[0].info;
  s.pictureInfo[2] = s.stowedStagePictures[1].info;
  for (StowedPicture& stowed : s.stowedStagePictures) stowed.info = gdi::BITMAP{};

  menukit::ResumeStageMusic(s);
}

}  // namespace arena
