// What the event screens share: the families standing where the party is, and the speaker of a line
// code (line number times 10 plus the member slot) with its text, both checked against the data.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

class CScreenStage;
class Family;

namespace story {

// The families whose place is the current stage and area, in list order.
std::vector<Family*> FamiliesHere(const CScreenStage& s);

// A family's line ready to be said: the speaker's name (the member's character number after the
// preset exchange) and the line number.
struct EventLine {
  std::string speaker;
  int32_t number = 0;
};
// The line of `code`, or false when its member slot, the member's character or its line number lies
// outside the family's lists or its dialogue store.
bool FamilyLine(const CScreenStage& s, const Family& f, int32_t code, EventLine& out);

// The name of the last chara that player 1 plays (empty when there is none).
std::string PlayerOneName(const CScreenStage& s);

}  // namespace story
