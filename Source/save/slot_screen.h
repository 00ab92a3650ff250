// What the load and the save screens share: the reduced controls of a frame, the slot cursor, the
// confirmation's choice, the one-line messages, and the whole picture (the slot list with its
// summaries, the question with its two choices, the blinking cursors and a pending message).
#pragma once
#include <cstdint>
#include <string>

#include "game/menus/menu_kit.h"

class CScreenStage;

namespace save {

constexpr int kSlotCount = 8;

// The texts that differ between the two screens.
struct SlotScreenTexts {
  std::string title;
  std::string question;
  std::string choices;
};
const SlotScreenTexts& LoadScreenTexts();
const SlotScreenTexts& SaveScreenTexts();

// The one-line messages, as drawn.
const std::string& SavedMessage();
const std::string& SaveFailedMessage();

// A total as its digit cells: the units digit and up to four more in front, so the last five digits
// show and 0 shows one digit. A negative total shows the digits of its size.
std::string DigitCells(int32_t total);

// Up and Down move one slot (down from slot 3 reaches 4), Left and Right four (one column); a move
// that would leave the eight slots is taken back silently, any other push sounds. Held Up or Down
// repeats when `repeat` is set.
void MoveSlotCursor(CScreenStage& s, const menukit::MenuControls& in, bool repeat);
// Right chooses the second choice (cancel), Left the first; either push sounds.
void ChooseInConfirmation(CScreenStage& s, const menukit::MenuControls& in);
// Opens the confirmation with cancel chosen, the start sound, and no message left.
void OpenConfirmation(CScreenStage& s);
// The steps both screens take: on the list (step 0) the slot cursor (`repeat` as MoveSlotCursor), Punch
// opens the confirmation and Kick calls `leave`; in the confirmation (step 1) Punch on the first
// choice calls `confirm`, Punch on the second or Kick goes back to the list.
void SlotScreenSteps(CScreenStage& s, const menukit::MenuControls& in, bool repeat, void (*leave)(CScreenStage&),
                     void (*confirm)(CScreenStage&));

// A one-line message in element 0 of speakers (replacing the one there), shown for the balloon wait.
void ShowMessage(CScreenStage& s, const std::string& text);

// The page slide, then the whole picture of the frame, then the blink counter.
void DrawSlotScreen(CScreenStage& s, const SlotScreenTexts& texts);

}  // namespace save
