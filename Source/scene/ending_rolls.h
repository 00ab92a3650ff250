// The roll frames of the ending's roll steps: the label track (caption columns, zoom-ins, staff
// headings, the game-over page and the closing comment), the name track (cast columns, zoom-ins,
// handles and the hint's random pick), the hint line, and the frame's end. Every text goes through
// `workText`; the columns are drawn upright with the selected vertical font, the rest with the stage's
// bitmap font.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/fonts.h"

class CScreenStage;

namespace scene {

// A note of the roll's texts and fonts, kept only while a test asks for it.
struct RollDrawnText {
  std::string text;
  int32_t x = 0, y = 0;
  bool column = false;   // an upright column in the selected font; otherwise the bitmap font
  gdi::LOGFONT font{};   // the font selected when a column was drawn
};
struct RollDrawLog {
  std::vector<RollDrawnText> texts;
  int32_t fontsMade = 0;
  int32_t fontsReleased = 0;
};
extern RollDrawLog* g_rollDrawLog;  // null unless a test is looking

// The vertical roll font at a size, and the standard text font every roll frame leaves selected.
gdi::LOGFONT RollColumnFont(int32_t height, int32_t width);
gdi::LOGFONT StandardTextFont();
// Releases the game object's font, makes a new one from the description and selects it.
void ReplaceRollFont(CScreenStage& s, const gdi::LOGFONT& description);

// Texts of the rolls: a column running down from y left of x; a bitmap-font line at viewSlide + x.
void DrawRollColumn(CScreenStage& s, const std::string& text, int32_t x, int32_t y);
void DrawRollLine(CScreenStage& s, const std::string& text, int32_t x, int32_t y);

// The two tracks of a roll frame, chosen by the roll clock.
void DrawStaffRoll(CScreenStage& s);  // starts the frame: the label track's font, mode and colour first
void DrawCastRoll(CScreenStage& s);
// The hint line under the closing comment, from clock 12032 on.
void DrawHintPage(CScreenStage& s);
// The roll clock moves on (up to its limit) and the standard font is selected again.
void EndRollFrame(CScreenStage& s);

inline constexpr int32_t kHintPageClock = 12032;

}  // namespace scene
