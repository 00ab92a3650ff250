// The free-battle roster: index r names a chosen save character (r < S), a switched-on pool fighter
// (S <= r < S + D) or a member of a switched-on team. Every look-up of a table row is checked: a row
// that is missing gives an empty name, no style and nothing to draw.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

class CScreenStage;

namespace duel {

enum class FighterKind : uint8_t { None, Save, FirstTable, SecondTable, TeamMember };

struct Fighter {
  FighterKind kind = FighterKind::None;
  int32_t slot = -1, record = -1;  // a save character: its slot and its record in that slot
  int32_t row = -1;                // a pool fighter's table row, or a team member's row of the team table
  int32_t member = 0;              // a team member's place in its team
};

// The pool fighter at list position p of `charaPool` (the second table's rows come last).
Fighter PoolEntry(const CScreenStage& s, int32_t p);
// The fighter at roster index r; kind None outside the roster.
Fighter ResolveFighter(const CScreenStage& s, int32_t r);

// A save character's record, or nothing.
const std::vector<int32_t>* SaveRecord(const CScreenStage& s, const Fighter& f);
// The fighter's row of the computer styles, or nothing when a row on the way is missing.
const std::vector<int16_t>* FighterStyle(const CScreenStage& s, const Fighter& f);
// The fighter's name ("" when missing).
std::string FighterName(const CScreenStage& s, const Fighter& f);
// The ability value the fighter pool lists: element 1 of a first-table row, elements 1..10 of a
// second-table row summed.
int32_t PoolTotal(const CScreenStage& s, const Fighter& f);

// The fighter's ten attributes as the fighter choice shows them: a save character's record, a
// second-table row, or grown from a first-table row or a team row through the growth tables.
std::array<int32_t, 10> FighterAttributes(const CScreenStage& s, const Fighter& f);

// A save character's bonus for the items its party owns: +30 for kinds 0..9 (+10 at price 150), +20 for
// kinds 10..99, and the sum doubled when one of them is of kind 101. 0 without a party.
int32_t SaveItemBonus(const CScreenStage& s, const Fighter& f);

}  // namespace duel
