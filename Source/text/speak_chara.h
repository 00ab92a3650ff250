// One message of one or two lines in the message band at the bottom of the picture, revealed like a
// typewriter two bytes (one double-byte character) at a time through a bitmap font.
#pragma once
#include <cstdint>
#include <string>

#include "platform/raster.h"

class StringChara;

class SpeakChara {
 public:
  static constexpr int32_t kTextOffset = 96;  // from the left edge of the message box
  static constexpr int32_t kFirstLineY = 416;
  static constexpr int32_t kSecondLineY = 448;

  SpeakChara(StringChara* font, std::string text);                     // one line
  SpeakChara(StringChara* font, std::string line1, std::string line2);  // two lines

  // Speeds run from 0 (slow) to 4 (fast). Each call draws what is shown so far and answers true once
  // the message was already whole at the start of the call.
  bool Speak(gdi::HDC target, int speed, bool secondLine, int32_t x);
  bool SpeakTwoLines(gdi::HDC target, int speed, int32_t x);

  StringChara* textFont;
  std::string text;
  std::string line1;
  std::string line2;
  int32_t callCount = 0;
  uint32_t shown = 0;
  uint32_t shown1 = 0;
  uint32_t shown2 = 0;

 private:
  uint32_t RevealStep(int speed) const;
  void Draw(gdi::HDC target, const std::string& bytes, uint32_t count, int32_t x, int32_t y);
};
