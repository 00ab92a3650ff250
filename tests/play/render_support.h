// Helpers of the in-game picture tests: reading the back buffer and charas that paint or note their
// drawing.
#pragma once
#include <string>
#include <vector>

#include "chara/background/back.h"
#include "game/screen_stage.h"
#include "support/idle_chara.h"

namespace playtest {

inline gdi::COLORREF PixelAt(const CScreenStage& s, int x, int y) { return s.backDC->bitmap->PixelColor(x, y); }

// Fills a rectangle of the back buffer with one colour (a test's own brush, removed again).
inline void Paint(gdi::HDC dc, gdi::COLORREF colour, int left, int top, int right, int bottom) {
  gdi::HBRUSH brush = gdi::CreateSolidBrush(colour);
  gdi::HGDIOBJ old = gdi::SelectObject(dc, brush);
  gdi::HGDIOBJ oldPen = gdi::SelectObject(dc, gdi::GetStockObject(gdi::NULL_PEN));
  gdi::Rectangle(dc, left, top, right, bottom);
  gdi::SelectObject(dc, old);
  gdi::SelectObject(dc, oldPen);
  gdi::DeleteObject(brush);
}

// A chara that notes its name when it draws and, with a colour, paints a 10 x 10 square at (x, y).
class Noted : public testing_support::IdleChara<Chara> {
 public:
  Noted(std::string name, std::vector<std::string>* log) : name_(std::move(name)), log_(log) {}
  void Draw(gdi::HDC dc) override {
    log_->push_back(name_);
    if (colour) Paint(dc, colour, x, y, x + 11, y + 11);
  }
  void DrawBox(gdi::HDC) override { log_->push_back(name_ + ".box"); }
  gdi::COLORREF colour = 0;
  int x = 0, y = 0;

 private:
  std::string name_;
  std::vector<std::string>* log_;
};

// A background that paints the whole stage view red.
class RedBack : public Back {
 public:
  RedBack() : Back(nullptr, &kNone, &kNone, &kNoInfo, 0, 0, 0, 0, 0, -1, 0, 0, 0, 0, 0, 0) {}
  void Draw(gdi::HDC dc) override { Paint(dc, gdi::RGB(255, 0, 0), 0, 0, 641, 481); }

 private:
  static inline const gdi::HDC kNone = nullptr;
  static inline const gdi::BITMAP kNoInfo{};
};

}  // namespace playtest
