// The lines a family says during stage play: the quiet test, and one member's next line from a line
// list, advancing its cursor.
#pragma once
#include <cstdint>
#include <vector>

class CScreenStage;
class Family;

namespace play {

// Plays the voice of dialogue line n. A line from 36 on is loaded anew each time and the voice it
// replaces is released; a line outside the voice table plays nothing.
void PlayLineVoice(int32_t n);

// No balloon is shown and both battle-line slots are empty.
bool Quiet(const CScreenStage& s);
// The indices of `lines` whose member index is m, ascending.
std::vector<int32_t> Candidates(const std::vector<int32_t>& lines, int32_t m);
// Member k has a next line: candidates exist and its cursor lies in 0 .. the last candidate.
bool HasNextLine(const std::vector<int32_t>& cursors, const std::vector<int32_t>& candidates, int32_t k);
// Says member k's next line of `lines` and moves its cursor to the next candidate (-1 after the last).
// A member, cursor or line outside its list or store says nothing; the cursor still moves on.
void SayMemberLine(CScreenStage& s, const Family& f, int32_t k, const std::vector<int32_t>& lines,
                   std::vector<int32_t>& cursors, const std::vector<int32_t>& candidates);

}  // namespace play
