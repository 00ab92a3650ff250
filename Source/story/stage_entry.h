// Going from one stage section to the next: which scenario row fires on the way, and which look of the
// section is used.
#pragma once
#include <cstdint>

class CScreenStage;

namespace story {

// The town's mode: the party inside one of a town's facilities.
constexpr int32_t kTownMode = 50;

// The first scenario row of `kind` that can fire now: not yet run, every switch it requires set, and
// for an extra row the finished story it waits for. -1 when there is none.
int32_t FirstLiveScenarioRow(CScreenStage& s, int16_t kind);
// Whether section (stage, area) is shown in its other look: a rule 0 entry always asks for it, a rule
// 2 entry on a coin of its own; any entry asking is enough, unless the start found that look's file
// missing or giving no stage.
bool UsesOtherLook(CScreenStage& s, int32_t stage, int32_t area);
// The colours of the home talk's guest (a story character, remapped through the edit-mode choices)
// copied into the preview colours.
void TakeGuestColours(CScreenStage& s, int32_t person);
// Forgets what stage play kept about the section left behind: its events, spawns and defeat; the
// next stage starts.
void ResetSectionState(CScreenStage& s);
// The start of a visit as the town expects it from the stage's entry: the town's mode, the first step
// of the facility in `facility` (goods list `shopNumber`, stand points `nextEntrance`, already set),
// cursors, talk and strip at rest, no current chara, no hall entrants, one gesture entry per member of
// the party (players and computer partners) appended.
void BeginTownVisit(CScreenStage& s);

}  // namespace story
