// The parts of the bag screen shared by its list and its action sequences.
#pragma once
#include <cstdint>
#include <string>

#include "game/menus/menu_kit.h"

class CScreenStage;
class Party;
struct Status;

namespace bag {

// The member of the page (currentChara) and its bag; both null when there is none.
Status* Member(const CScreenStage& s);
Party* BagOf(const CScreenStage& s);
// The size of the member's bag (0 without one).
int32_t BagSize(const CScreenStage& s);
// The item under the cursor, or -1 when the cursor is not on a slot of the bag.
int32_t ItemAtCursor(const CScreenStage& s);
// Whether the slot under the cursor is in effect.
bool CursorInEffect(const CScreenStage& s);

// A one-line message in the message slot, with a fresh balloon wait.
void ShowMessage(CScreenStage& s, const std::string& text);
// The description balloon of the item under the cursor.
void BuildDescription(CScreenStage& s);

// Punch on an option of the list (the sub-screen the option opens, or nothing when it is refused).
void TryOption(CScreenStage& s);
// One frame of sub-screens 1 to 6.
void RunSequence(CScreenStage& s, const menukit::MenuControls& in);
// The side of the recipient at recipient position `position` of a giver of side `giverSide`.
int32_t RecipientSide(int32_t position, int32_t giverSide);

}  // namespace bag
