// The screen that ends every versus fight: the versus menu, the survival standings or the arena's
// result, and the ways on from it: the same fight again, back into the free-battle set-up, or back to
// the arena.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

class CScreenStage;
struct Status;

namespace arena {

// Odds in tenths as `cells` right-aligned digit cells (blanks where the integer part has no digit,
// leading digits past the cells dropped), the full-width point and the tenths digit.
std::string OddsText(int32_t tenths, int cells);

// The survival standings: the title (current standings before the last round, battle standings
// after it) and the lines below it. A line of a person names it; the total of a team follows on the
// row of its last person. `red`: the highest total, blinking after the last round.
const std::string& StandingsTitle(const CScreenStage& s);
struct StandingLine {
  int32_t y = 0;
  bool red = false;
  const Status* person = nullptr;  // null on a team's total line
  int16_t total = 0;
};
std::vector<StandingLine> StandingLines(const CScreenStage& s);

// The form of the result screen for the kind of battle.
enum class ResultForm { Versus, Survival, Arena };
ResultForm FormOf(const CScreenStage& s);

// The same fight again on the same stage with the same fighters, from the opening countdown.
void RetryDuel(CScreenStage& s);

// The ways back into the free-battle set-up; each tears the fight down first.
enum class SetupReturn { StageChoice, FighterChoice, MainMenu };
void ReturnToSetup(CScreenStage& s, SetupReturn where);
// After a survival round: the stage choice of the next round, or the main menu after the last.
void FinishSurvivalRound(CScreenStage& s);

}  // namespace arena
