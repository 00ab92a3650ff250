// Entering the betting arena (mode 53): the visit's candidates and experts, the host, and the story's
// stage, characters, planners, background and pictures put aside while the arena shows its own.
#pragma once
#include <cstdint>

class CScreenStage;
class Chara;

namespace arena {

// The family types of every done scenario row whose switches are all set (or, failing that, whose
// second, non-empty list is) and whose type may enter the arena, appended to the candidates.
void GatherCandidates(CScreenStage& s);
// The whole entry: expert count, tickets, candidates, host, the story stowed, per-participant lists.
void EnterArena(CScreenStage& s);
// The fighter of participant p among the stowed characters (the last one of its side), or null.
Chara* ParticipantFighter(const CScreenStage& s, int32_t p);

// The step entered when no show can open: the host's leaving line and back to the town.
constexpr int32_t kLeavingStep = 22;

}  // namespace arena
