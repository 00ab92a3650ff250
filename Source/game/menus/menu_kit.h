// The pieces every full-screen menu shares: the players' controls reduced to one set for the frame,
// the cursor step with the repeat of a held direction, value changes by X, the page slide, the painted
// frame with its panel, digit cells, the blink, the pending one-line balloon and the way back to the
// pause menu with the stage music made ready.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/raster.h"

class CScreenStage;
class Inputconvert;
class SpeakChara;
class StringChara;

namespace menukit {

// ===== Controls =====
// The controls of one frame: directions -1, 0 or +1 (right and down positive), buttons 0 or 1.
struct MenuControls {
  int moveXPushed = 0, moveYPushed = 0, moveXHeld = 0, moveYHeld = 0;
  int punchPushed = 0, kickPushed = 0, selectPushed = 0, startPushed = 0;
};

// The eight fields, for choosing which of them count as activity and which a screen keeps.
enum ControlField : unsigned {
  kMoveXPushed = 1u << 0,
  kMoveYPushed = 1u << 1,
  kMoveXHeld = 1u << 2,
  kMoveYHeld = 1u << 3,
  kPunch = 1u << 4,
  kKick = 1u << 5,
  kSelect = 1u << 6,
  kStart = 1u << 7,
  kEveryField = 0xFFu,
};

// The first record (in index order, the first `records` of `inputs`) in which one of the `tested`
// fields is active supplies every field of the frame, each reduced to its sign; the records after it
// are not read. Only the `kept` fields are filled, the others stay 0.
MenuControls FirstActiveControls(const std::vector<Inputconvert*>& inputs, size_t records,
                                 unsigned tested = kEveryField, unsigned kept = kEveryField);
// The players' records 0 .. playerCount - 1 (never more than the records there are).
size_t PlayerRecords(const CScreenStage& s);
// On a player's own page (menuPage below playerCount) that player's directions, Punch and Start as
// they are; on any other page the first player with a direction, Punch or Start decides them. Kick and
// Select are 1 when any player pushed them.
MenuControls PageOwnerControls(const CScreenStage& s);

// ===== Cursor and values =====
constexpr int kSelectSound = 23;  // cursor moves and value changes
constexpr int kStartSound = 22;   // page changes and confirmations
// Plays an effect sound of the table with the high-priority flag off (nothing for an empty slot).
void PlayEffect(int slot);

// The count of a held direction and its repeat: the counter runs toward +32 or -32 while the direction
// is held (a reversal runs from where it stands) and is 0 when nothing is held; at +32 or -32 the
// cursor moves by `step`, the counter falls back to 28 or -28 and the select sound plays. True when
// the repeat moved the cursor.
bool RepeatHeld(int32_t& cursor, int held, int32_t& counter, int32_t step = 1);
// Keeps the cursor within [0, count): one `step` back in from either end; a push that stays inside
// sounds. True when a push stayed inside.
bool BoundCursor(int32_t& cursor, int pushed, int32_t count, int32_t step = 1);
// The whole step of one axis: the push, the held-direction repeat, then the bounds. A held direction
// moves the cursor on its first frame, on the 32nd and then every 4th; a repeat that an end takes back
// still sounds.
bool StepCursor(int32_t& cursor, int pushed, int held, int32_t& counter, int32_t count, int32_t step = 1);

// The counter of a held horizontal direction of the screens that change values: it rises to 8 while
// right is held, falls to -8 while left is held and is 0 otherwise.
void CountHeldX(int32_t& counter, int held);
// A step is due when the counter stands at 8 or -8 (before it is counted for the frame).
inline bool HeldXDue(int32_t counter) { return counter == 8 || counter == -8; }
// A push right adds 1, left subtracts 1; a value that leaves [minimum, maximum] is taken back, a push
// that stays inside sounds. True when the value changed.
bool ChangeValueByX(int32_t& value, int pushed, int32_t minimum, int32_t maximum);
// A two-state value: right sets it to 1 when it is 0, left to 0 when it is not, each with the sound.
bool ToggleByX(uint8_t& value, int pushed);

// ===== Pages =====
constexpr int32_t kPageWidth = 640;
// Moves menuSlide toward menuPage x -640: 16 a frame to the left, `rightStep` a frame to the right.
void SlidePages(int32_t& menuSlide, int32_t menuPage, int32_t rightStep);
// "1P" to "4P" for a player's page, "Co" for a partner's.
std::string OwnerLabel(int32_t page, int32_t playerCount);

// ===== The painted frame =====
// The start of a frame in either drawing mode, then the near-black picture.
void BeginPaintedFrame(CScreenStage& s);
// The same, then the blue band.
void BeginMenuFrame(CScreenStage& s);
// The hand-over of the picture in the engine drawing mode; nothing in the window drawing mode.
void EndMenuFrame(CScreenStage& s);
// Fills [left, right - 1) x [top, bottom - 1) in one colour with a fresh brush and the null pen.
void FillPanel(CScreenStage& s, gdi::COLORREF colour, int left, int top, int right, int bottom);
// The painter at `index` of a list, or null.
StringChara* Painter(const std::vector<StringChara*>& list, size_t index);
// Draws the text when the painter exists.
void DrawText(CScreenStage& s, StringChara* painter, const std::string& text, int32_t x, int32_t y);
// One digit cell ("%d0"); a value outside 0..9 draws nothing.
void DrawDigit(CScreenStage& s, StringChara* painter, int digit, int32_t x, int32_t y);
// The blink counter: 0 to 31, then 0 again.
void AdvanceBlink(int32_t& modeFrame);
// Whether a blinking element shows: in the upper half (16 to 31) or in the lower one (0 to 15).
inline bool BlinkShown(int32_t modeFrame, bool upperHalf) { return upperHalf ? modeFrame >= 16 : modeFrame < 16; }

// ===== Balloons and leaving =====
// Element 0 of speakWait := 500 / (speakSpeed + 1); the lists are grown to two slots if shorter.
void StartBalloonWait(CScreenStage& s);
// Makes sure speakers and speakWait have their element 0.
void EnsureSpeakerSlots(CScreenStage& s);
// Draws the balloon pending in element 0 of speakers, and retires it once the wait has run out.
void ShowPendingBalloon(CScreenStage& s);
// Deletes every balloon of the list and empties it.
void DeleteBalloonList(std::vector<SpeakChara*>& list);
// Types every balloon of the list on its two lines, `x` from the left edge; once `expired` (the
// caller's own test of the line's wait or of a leave), each is deleted after this last showing.
void SpeakBalloons(CScreenStage& s, std::vector<SpeakChara*>& list, bool expired, int32_t x = 0);
// Types the standing questions of balloons2; speechShown := whether the last of them was already
// whole (0 without one). They stay until the screen deletes them.
void SpeakQuestions(CScreenStage& s);
// Deletes the balloon of element 0 of speakers and leaves the slot empty.
void RetireMessage(CScreenStage& s);
// The current stage's music made ready, not started: it plays once the pause menu closes.
void PrepareStageMusic(CScreenStage& s);
// Back to stage play from the town or the arena: the stage's music made ready, then the second music
// plays while it is in force, else the stage's.
void ResumeStageMusic(CScreenStage& s);

}  // namespace menukit
