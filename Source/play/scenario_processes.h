// The scenario rows that carry the story on while a stage is played. Every row waits for its required
// switches; once they are all set it acts by its kind, sets its result switches and is marked as run
// (its bit in defeatedFamilies), after which the pass no longer looks at it.
#pragma once
#include <cstddef>
#include <cstdint>

class CScreenStage;

namespace play {

// Sets the result switches of scenario row `row`, in list order.
void SetResultSwitches(CScreenStage& s, size_t row);
// Whether scenario row `row` is an extra row still locked: one counts only after a finished story
// whose lowest difficulty reached its threshold.
bool ExtraRowLocked(const CScreenStage& s, size_t row);
// Sets the run bit of scenario row `row`.
void MarkRow(CScreenStage& s, size_t row);
// Whether row `row` may act now: not a locked extra row, not run yet, and every required switch set
// (each one is tested, growing the switch list, even after one is found clear).
bool RowReady(CScreenStage& s, size_t row);
// What a ready row does by its kind, as stage play does it (kinds of other screens do nothing).
void ActOnRow(CScreenStage& s, size_t row);

// One pass over every scenario row in row order; nothing in versus play. What a row does is seen by
// the rows after it in the same pass.
void RunScenarioProcesses(CScreenStage& s);

// Once the play countdown has run out, the rows waiting for it (eventInts3) set their switches and
// are forgotten.
void EndPlayCountdown(CScreenStage& s);

}  // namespace play
