// The pool pages: every free-battle character and every team, switched into or out of the roster.
#include <algorithm>

#include "duel/hint_balloons.h"
#include "duel/list_texts.h"
#include "duel/roster.h"
#include "duel/setup_pages.h"
#include "duel/setup_texts.h"
#include "game/screen_stage.h"
#include "text/string_chara.h"

namespace duel {

namespace {

// Both pages show nine rows per column; the fighter page holds four columns (36 entries) and the
// team page two (18).
constexpr int32_t kPerColumn = 9, kFightersPerPage = 36, kTeamsPerPage = 18;

// One frame of either pool page; `backRow` is the option menu's row that opened it.
void PoolPage(CScreenStage& s, const MenuControls& in, std::vector<bool>& on, int32_t backRow) {
  const int32_t n = int32_t(on.size());
  StepCursor(s.cursorY, in.y, in.heldY, s.repeatDelayY, n);
  // A horizontal push moves a whole column of 9 through the same bounds, so it is taken back when
  // it would leave the list; with 20 entries, cursor 15 pushed right gives 24 and returns to 15.
  StepCursor(s.cursorY, in.x, in.heldX, s.repeatDelayX, n, kPerColumn);
  if (in.b || in.start) {
    ClearLastingHints(s);
    // backRow puts the option menu's cursor back on the row that opened this page.
    s.cursorY = backRow;
    s.modeStep = 1;
    PlayMenuSound();
  } else if (in.a) {
    // An empty pool has no entry under the cursor.
    if (s.cursorY >= 0 && s.cursorY < n) {
      on[size_t(s.cursorY)] = !on[size_t(s.cursorY)];
      PlayMenuSound();
    }
  } else if (in.select && n > 0) {
    // Select switches everything off when all entries are on, and switches everything on
    // otherwise.
    const bool all = std::all_of(on.begin(), on.end(), [](bool b) { return b; });
    on.assign(on.size(), !all);
    PlayMenuSound();
  }
}

// A position outside the flag list counts as off.
bool Bit(const std::vector<bool>& bits, int32_t p) { return p >= 0 && size_t(p) < bits.size() && bits[size_t(p)]; }

}  // namespace

void FighterPoolPage(CScreenStage& s, const MenuControls& in) {
  // The flags are kept as long as the pool before the shared page indexes them; entries added here
  // start switched off.
  if (s.charaPoolOn.size() != s.charaPool.size()) s.charaPoolOn.resize(s.charaPool.size(), false);
  PoolPage(s, in, s.charaPoolOn, 0);
}

void TeamPoolPage(CScreenStage& s, const MenuControls& in) {
  if (s.teamPoolOn.size() != s.teamPool.size()) s.teamPoolOn.resize(s.teamPool.size(), false);
  PoolPage(s, in, s.teamPoolOn, 1);
}

std::vector<ListLine> FighterPoolLines(const CScreenStage& s) {
  std::vector<ListLine> lines;
  const int32_t n = int32_t(s.charaPool.size());
  // The page that holds the cursor starts at a multiple of 36; cursor 40, for example, shows
  // entries 36..71.
  const int32_t first = s.cursorY >= 0 ? s.cursorY / kFightersPerPage * kFightersPerPage : 0;
  for (int32_t p = first; p < std::min(first + kFightersPerPage, n); ++p) {
    const Fighter f = PoolEntry(s, p);
    const int32_t r = p - first;
    // Columns are 160 pixels apart, starting at x 16, and rows are 32 apart, starting at y 128; r
    // = 10 lands at (176, 160). Switched-on entries use font 0 and the others font 1.
    lines.push_back({texts::FilledName(FighterName(s, f)) + texts::NumberCells(PoolTotal(s, f), 4),
                     16 + 160 * (r / kPerColumn), 128 + 32 * (r % kPerColumn), Bit(s.charaPoolOn, p) ? 0 : 1});
  }
  return lines;
}

std::vector<ListLine> TeamPoolLines(const CScreenStage& s) {
  std::vector<ListLine> lines;
  const int32_t n = int32_t(s.teamPool.size());
  const int32_t first = s.cursorY >= 0 ? s.cursorY / kTeamsPerPage * kTeamsPerPage : 0;
  for (int32_t p = first; p < std::min(first + kTeamsPerPage, n); ++p) {
    // A team number that is negative or past the family tables gives an empty name and a value of
    // 0.
    const int32_t t = s.teamPool[size_t(p)];
    const bool known = t >= 0;
    const std::string name = known && size_t(t) < s.familyNames.size() ? s.familyNames[size_t(t)] : std::string();
    // The value shown is element 0 of the team's row of familyBytes.
    const int32_t value = known && size_t(t) < s.familyBytes.size() && !s.familyBytes[size_t(t)].empty()
                              ? s.familyBytes[size_t(t)][0]
                              : 0;
    const int32_t r = p - first;
    lines.push_back({texts::FilledName(name) + texts::Stored("队伍  ", 6) + texts::NumberCells(value, 4),
                     r < kPerColumn ? 32 : 352, 128 + 32 * (r % kPerColumn), Bit(s.teamPoolOn, p) ? 0 : 1});
  }
  return lines;
}

void DrawLines(CScreenStage& s, const std::vector<ListLine>& lines) {
  if (s.stringCharas.size() < 2 || !s.stringCharas[0] || !s.stringCharas[1]) return;
  // Font 1 (the second StringChara) draws the entries that are switched off.
  for (const ListLine& line : lines) s.stringCharas[line.font ? 1 : 0]->DrawString(s.backDC, line.text, line.x, line.y);
}

void DrawFighterPool(CScreenStage& s) {
  if (s.stringCharas.size() < 2 || !s.stringCharas[0] || !s.stringCharas[1]) return;
  DrawLines(s, FighterPoolLines(s));
  if (s.modeFrame >= 16 && s.cursorY >= 0)
    s.stringCharas[0]->DrawString(s.backDC, texts::Cursor(), 160 * (s.cursorY % kFightersPerPage / kPerColumn),
                                  128 + 32 * (s.cursorY % kPerColumn));
}

void DrawTeamPool(CScreenStage& s) {
  if (s.stringCharas.size() < 2 || !s.stringCharas[0] || !s.stringCharas[1]) return;
  DrawLines(s, TeamPoolLines(s));
  if (s.modeFrame >= 16 && s.cursorY >= 0) {
    const int32_t r = s.cursorY % kTeamsPerPage;
    s.stringCharas[0]->DrawString(s.backDC, texts::Cursor(), r < kPerColumn ? 16 : 336, 128 + 32 * (r % kPerColumn));
  }
}

}  // namespace duel
