// A visit to the arena on the paused story game of the party fixture: members seated as real fighters
// with their purses, the shipped first family unlocked as a candidate, the arena entered exactly as the
// town's host hands the party over, frames run as the dispatcher runs them (the balloon time counted
// down first) and what the arena drew noted.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arena/arena_draw_log.h"
#include "arena/arena_flow.h"
#include "catalogue/party.h"
#include "shell/game_random.h"
#include "shell/inputconvert.h"
#include "support/party_stage.h"

namespace arenatest {

// Marks the first scenario row that brings a family done, with its switches set.
inline void UnlockFirstFamily(CScreenStage& s) {
  size_t row = 0;
  while (row < s.processList.size() && s.processList[row] != 0) ++row;
  ASSERT_LT(row, s.processRows.size());
  s.defeatedFamilies.assign(s.processRows.size(), false);
  s.defeatedFamilies[row] = true;
  for (int16_t x : s.processSetRows[row]) {
    if (size_t(x) >= s.totalSwitches.size()) s.totalSwitches.resize(size_t(x) + 1, false);
    s.totalSwitches[size_t(x)] = true;
  }
  s.arenaState.arenaCandidates.clear();
}

struct Visit {
  partytest::PartyStage& p;
  CScreenStage& s;
  std::vector<Human*> members;
  arena::ArenaDrawLog log;

  Visit(partytest::PartyStage& party, int memberCount, int players, uint32_t seed = 7) : p(party), s(party.s) {
    members = p.SeatedMembers(memberCount, players);
    UnlockFirstFamily(s);
    SeedRandom(seed);
    s.facility = 11;
    // The town's host: the participants who joined, then mode 53 from its first step.
    s.hallEntrants.assign(size_t(memberCount), true);
    s.mode = arena::kArenaMode;
    s.currentPlayer = 0;
    s.cursorY = 0;
    s.firstFrame = 1;
    s.initNextFrame = 1;
    s.modeStep = 0;
    arena::g_arenaDrawLog = &log;
  }
  ~Visit() { arena::g_arenaDrawLog = nullptr; }
  Visit(const Visit&) = delete;
  Visit& operator=(const Visit&) = delete;

  Party& purse(int k) { return *members[size_t(k)]->status->party; }

  // One arena frame with these pushes of player `who`; the log holds that frame's drawing only.
  void Frame(int who = 0, const partytest::Keys& k = {}) {
    p.Keys(who, k);
    for (int32_t& wait : s.speakWait)
      if (wait > 0) --wait;
    log = {};
    s.BettingArena();
    p.ClearPushes();
  }
  void Push(const partytest::Keys& k) { Frame(0, k); }
  void Punch() { Push({0, 0, 1}); }
  void Kick() { Push({0, 0, 0, 1}); }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
  }
  // The show opened and its opening read: the options menu.
  void ToMenu() {
    Frame();
    ASSERT_EQ(s.modeStep, 0);
    Punch();
    Frame();
    ASSERT_EQ(s.modeStep, 1);
  }
  // From the menu, buys a single ticket on the entrant under the cursor moved by `down` for `amount`
  // (at most 9 in each digit place the digits of the amount), and returns to the menu.
  void EnterAmount(int amount) {
    for (int place = 0; amount > 0; ++place, amount /= 10) {
      for (int d = 0; d < amount % 10; ++d) Push({0, -1});
      Push({-1, 0});
    }
  }
  const arena::ArenaText* TextAt(int32_t x, int32_t y) const {
    for (const arena::ArenaText& t : log.texts)
      if (t.x == x && t.y == y) return &t;
    return nullptr;
  }
};

}  // namespace arenatest
