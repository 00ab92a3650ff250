// The game-wide story switches (totalSwitches). The list grows on demand: asking about, raising or
// lowering switch n first appends cleared switches until it holds n + 1, and it never shrinks. A
// negative number names no switch: it is never tested (it holds nothing back), raised or lowered.
#pragma once
#include <cstdint>

class CScreenStage;

bool TestSwitch(CScreenStage& s, int32_t n);
void RaiseSwitch(CScreenStage& s, int32_t n);
void LowerSwitch(CScreenStage& s, int32_t n);
