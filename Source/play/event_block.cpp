// One frame of a family event. Members are the enemy fighters of side -(m + 1); the per-member cursor
// lists of the game object remember how far each has spoken.
#include "play/event_block.h"

#include <vector>

#include "catalogue/family.h"
#include "chara/chara.h"
#include "chara/status.h"
#include "game/screen_stage.h"
#include "play/event_lines.h"

namespace play {

namespace {

// The line list and cursor list of an answer state; none for a state outside 0..3.
struct LineSet {
  // Null for an answer state outside 0..3, so callers must test it before reading a line or cursor
  // list.
  const std::vector<int32_t>* lines = nullptr;
  std::vector<int32_t>* cursors = nullptr;
};

LineSet ForAnswer(CScreenStage& s, const Family& f, int32_t answer) {
  switch (answer) {
    case 0: return {&f.lines4, &s.talkCursors};
    case 1: return {&f.lines6, &s.answerCursors1};
    case 2: return {&f.lines8, &s.answerCursors2};
    case 3: return {&f.lines9, &s.answerCursors3};
    default: return {};
  }
}

// Sides -1, -2, -3 map to members 0, 1, 2; any side of 0 or more gives a negative member.
int32_t MemberOf(const Status& st) { return -st.side - 1; }

// A member index past the flag list has no role, so it never matches.
bool Role(const Family& f, size_t k, uint8_t role) { return k < f.memberFlags.size() && f.memberFlags[k] == role; }

bool MemberOnStage(const CScreenStage& s, size_t k) {
  for (const Chara* c : s.charas)
    if (c->status->side == -int32_t(k + 1)) return true;
  return false;
}

void Ask(CScreenStage& s, const Family& f, int32_t m) {
  s.mode = 31;
  // Searches from the end, so the last follow-up line whose value ends in digit m wins; with no
  // match, eventIndex keeps its old value.
  for (size_t j = f.followUpLines.size(); j-- > 0;)
    if (f.followUpLines[j] % 10 == m) {
      s.eventIndex = int32_t(j);
      break;
    }
  s.followUpIndex = m;
  s.cursorX = 0;
}

void ReleaseFight(CScreenStage& s) {
  for (Chara* c : s.charas) c->status->talkFlag = 0;
}

// After member m of `beaten` retired: while no other member is still in the event, each speaker with
// a closing line left says it and keeps m in the event for another round.
void ClosingLines(CScreenStage& s, const Family& f, int32_t m, Status& beaten) {
  // Runs only when m is the last member still pending; any other pending member returns at once.
  for (size_t k = 0; k < s.pendingMembers.size(); ++k)
    if (int32_t(k) != m && s.pendingMembers[k]) return;
  std::vector<int32_t> closing;
  for (size_t k = 0; k < f.memberFlags.size(); ++k)
    if (f.memberFlags[k] == 1)
      for (int32_t j : Candidates(f.lines4, int32_t(k))) closing.push_back(j);
  for (size_t k = 0; k < f.memberFlags.size(); ++k) {
    if (f.memberFlags[k] != 1 || !HasNextLine(s.talkCursors, closing, int32_t(k))) continue;
    SayMemberLine(s, f, int32_t(k), f.lines4, s.talkCursors, closing);
    // Retirement needs collectable, so clearing it holds the beaten member in the event until the
    // closing lines run out.
    beaten.collectable = 0;
  }
}

void BeatenMember(CScreenStage& s, const Family& f, Status& st) {
  const int32_t m = MemberOf(st);
  // A member past the answer list is ignored entirely.
  if (m < 0 || size_t(m) >= s.followUpAnswers.size()) return;
  const int32_t a = s.followUpAnswers[size_t(m)];
  const LineSet set = ForAnswer(s, f, a);
  const std::vector<int32_t> candidates = set.lines ? Candidates(*set.lines, m) : std::vector<int32_t>{};
  // Candidates are gathered first, but nothing is said or changed until Quiet allows it.
  if (!Quiet(s)) return;
  if (set.lines && HasNextLine(*set.cursors, candidates, m)) {
    SayMemberLine(s, f, m, *set.lines, *set.cursors, candidates);
    return;
  }
  const bool asks = size_t(m) < s.questionCursors.size() && s.questionCursors[size_t(m)] != -1;
  // Answer 1 always asks; answer 0 asks only while the member's question cursor is not -1.
  if ((a == 0 && asks) || a == 1) {
    Ask(s, f, m);
    return;
  }
  // Marked collectable here, so the Retirement call that follows for the same chara drops it from
  // the pending list in this frame, unless ClosingLines clears the mark again.
  st.collectable = 1;
  if (a == 0 || a == 2 || a == 3) ClosingLines(s, f, m, st);
}

void Retirement(CScreenStage& s, const Status& st) {
  if (st.side >= 0 || !st.collectable) return;
  const int32_t m = MemberOf(st);
  if (size_t(m) < s.pendingMembers.size()) s.pendingMembers[size_t(m)] = false;
  // Once guardians are revived, the outcome is 0 if the retiring member has side -2 (member 1) and
  // 1 for any other member.
  if (s.guardiansRevived) s.eventOutcome = st.side != -2 ? 1 : 0;
}

void SpeakerLines(CScreenStage& s, const Family& f) {
  for (size_t k = 0; k < f.memberFlags.size(); ++k) {
    if (f.memberFlags[k] != 1 || Candidates(f.followUpLines, int32_t(k)).empty()) continue;
    // A speaker past the answer list counts as answer 0 and is skipped.
    const int32_t a = k < s.followUpAnswers.size() ? s.followUpAnswers[k] : 0;
    const LineSet set = a == 0 ? LineSet{} : ForAnswer(s, f, a);
    const std::vector<int32_t> candidates = set.lines ? Candidates(*set.lines, int32_t(k)) : std::vector<int32_t>{};
    if (!Quiet(s) || a == 0) continue;
    if (set.lines && HasNextLine(*set.cursors, candidates, int32_t(k))) {
      SayMemberLine(s, f, int32_t(k), *set.lines, *set.cursors, candidates);
    } else if (a == 1) {
      Ask(s, f, int32_t(k));
    } else {
      // With no line left and no question, answers 2 and 3 clear every chara's talk flag.
      ReleaseFight(s);
    }
  }
}

void Guardians(CScreenStage& s, const Family& f) {
  if (!s.guardiansRevived) {
    Chara* first = nullptr;
    for (Chara* c : s.charas)
      if (c->status->kind == 1 && c->status->hitType == 26) {
        first = c;
        break;
      }
    if (!first) return;
    for (Chara* c : s.charas) {
      Status& st = *c->status;
      if (c == first || st.side >= 0 || !Role(f, size_t(MemberOf(st)), 2)) continue;
      st.stageFlag = 1;
      st.collectable = 0;
      st.outOfPlay = 0;
      if (st.kind == 1 && st.hitType == 26) st.hitType = 11;
      // The flag is set only when at least one guardian is revived, so with none the search
      // repeats on a later frame.
      s.guardiansRevived = 1;
    }
    return;
  }
  for (size_t k = 0; k < f.memberFlags.size() && k < s.pendingMembers.size(); ++k)
    if (f.memberFlags[k] == 2 && !MemberOnStage(s, k)) s.pendingMembers[k] = false;
}

void AbsentSpeakers(CScreenStage& s, const Family& f) {
  for (size_t k = 0; k < f.memberFlags.size() && k < s.pendingMembers.size(); ++k)
    if (f.memberFlags[k] == 1 && !MemberOnStage(s, k)) s.pendingMembers[k] = false;
}

void EndOfEvent(CScreenStage& s, Family& f) {
  // An empty pending list also counts as finished.
  for (bool pending : s.pendingMembers)
    if (pending) return;
  // The outcome picks the row table, and the family's process index picks the row; an index out of
  // range sets no switch.
  const auto& rows = s.eventOutcome ? s.processSetRows : s.processAltRows;
  if (f.processIndex >= 0 && size_t(f.processIndex) < rows.size())
    for (int16_t sw : rows[size_t(f.processIndex)]) {
      if (sw < 0) continue;
      // The switch list grows to fit the largest switch number.
      if (s.totalSwitches.size() <= size_t(sw)) s.totalSwitches.resize(size_t(sw) + 1, false);
      s.totalSwitches[size_t(sw)] = true;
    }
  f.removeFlag = 1;
  s.pendingMembers.clear();
  s.followUpAnswers.clear();
  s.eventOutcome = 1;
  for (auto* list : {&s.talkCursors, &s.questionCursors, &s.answerCursors1, &s.answerCursors2, &s.answerCursors3,
                     &s.defeatCursors})
    list->clear();
  s.guardiansRevived = 0;
}

}  // namespace

void RunEventBlock(CScreenStage& s, Family& f) {
  if (s.eventTalkPending) {
    bool allInView = true;
    for (const Chara* c : s.charas) {
      const Status& st = *c->status;
      // The talk starts only when every enemy has a screen x strictly between 0 and 608.
      if (st.side < 0 && !(st.screenX > 0 && st.screenX < 608)) allInView = false;
    }
    if (allInView) s.mode = 30;
  }
  for (size_t i = 0; i < s.charas.size(); ++i) {
    Status& st = *s.charas[i]->status;
    // BeatenMember runs before Retirement for the same chara, so a member marked collectable here
    // retires in this frame.
    if (st.side < 0 && st.hitType == 26) BeatenMember(s, f, st);
    Retirement(s, st);
  }
  SpeakerLines(s, f);
  Guardians(s, f);
  AbsentSpeakers(s, f);
  // Runs last, so members dropped by the three steps above already count in this frame.
  EndOfEvent(s, f);
}

}  // namespace play
