// The system sheet in one colour pair, for the panels and gauges of a stage: the sheet doubled, its
// RGB(200,200,200) areas in the box colour and its RGB(0,200,200) areas in the key fill colour (a
// 32-bit picture without transparent pixels).
#pragma once
#include "shell/chara_graphic.h"

class ConsumptionGraphic : public CharaGraphic {
 public:
  ConsumptionGraphic(gdi::COLORREF boxColor, gdi::COLORREF keyFillColor, gdi::HDC sourceDC,
                     const gdi::BITMAP& sourceInfo);
  ~ConsumptionGraphic();

  gdi::HDC holderDC = nullptr;
  gdi::HBITMAP holderBitmap = nullptr;
  gdi::HDC workDC = nullptr;  // used while the picture is built
  gdi::HBITMAP workBitmap = nullptr;
  gdi::BITMAP holderInfo{};
};
