// What the arena's two drawing files share: texts and numbers in the four fonts, masked figures, the
// digit cells of an amount, and the participant's label.
#pragma once
#include <cstdint>
#include <string>

#include "platform/raster.h"

class CScreenStage;

namespace arena::draw {

constexpr int kWhite = 0, kGrey = 1, kPink = 2, kGreen = 3;

void Text(CScreenStage& s, int font, const std::string& text, int32_t x, int32_t y);
// The value's digits ending at `right`.
void Number(CScreenStage& s, int font, int64_t value, int32_t right, int32_t y);
void Figure(CScreenStage& s, gdi::HDC mask, gdi::HDC picture, int32_t sx, int32_t sy, int32_t w, int32_t h,
            int32_t x, int32_t y);
// The six amount digits, most significant first, followed by the money sign.
std::string AmountCells(const CScreenStage& s);
// "1P" .. "4P" for a player, "Co" for a partner.
std::string ServedLabel(const CScreenStage& s);
// The money sign, the digit mark, the choice mark.
const std::string& MoneySign();
const std::string& DigitMark();
const std::string& ChoiceMark();

// The show panels (the stage, the entrants, the money, the amount, the predictions) and the other
// screens (strip, menu, lists, streak table, host scene, commentator, balloons).
void ShowPanels(CScreenStage& s);
void OtherScreens(CScreenStage& s);

}  // namespace arena::draw
