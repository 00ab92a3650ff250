// The arena's steps (mode 53): what the host or an expert says when a step opens, the controls of the
// frame, every step's handling and the way out of the arena, and the picture of every step.
#pragma once
#include <cstdint>
#include <string>

#include "game/menus/menu_kit.h"

class CScreenStage;

namespace arena {

using Controls = menukit::MenuControls;

constexpr int32_t kArenaMode = 53;
constexpr size_t kMostTickets = 8;   // per participant and show
constexpr int32_t kDigitCount = 6;   // the amount's digits

// The participants: players first, then computer partners.
int32_t ParticipantCount(const CScreenStage& s);

// ===== The lines of a step =====
// The balloons of the step in `modeStep`, with the show's opening (step 0), the settlement (19) or the
// clean-up of the last match (20) it brings.
void EnterStepLines(CScreenStage& s);
// The name of entrant e of the show (empty when there is none).
std::string EntrantName(const CScreenStage& s, size_t e);
// Expert k's commentary on the show: the label and the comment line with the two predicted names,
// expanded into two lines.
void ExpertCommentary(const CScreenStage& s, int32_t k, std::string& line1, std::string& line2);
// The match of the last show and its stage, fighters, planners and background deleted.
void ClearMatch(CScreenStage& s);

// ===== Controls and steps =====
// The serving player's controls; on a partner's turn the first player who does anything.
Controls GatherArenaInput(const CScreenStage& s);
// The current step's handling of the frame's controls.
void RunArenaStep(CScreenStage& s, const Controls& in);
// The pair under the streak cursor after a move of (dx, dy) over the pairs of `entrants` entrants; a
// move that would leave the pairs keeps the cursor where it is.
int32_t MoveStreakCursor(int32_t q, int32_t entrants, int dx, int dy);
// The pair (i, j) numbered q among `entrants` entrants; false when there is none.
bool PairOf(int32_t q, int32_t entrants, int32_t& i, int32_t& j);
// The amount the six digits make.
int64_t EnteredAmount(const CScreenStage& s);
// Out of the arena: the show and the host gone, the story's stage, party, planners, background and
// pictures back, the stage's music playing.
void LeaveArena(CScreenStage& s);

// ===== The picture =====
void DrawArenaFrame(CScreenStage& s);

}  // namespace arena
