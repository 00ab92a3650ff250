/*
 * Reveals a message two bytes at a time, one step per call. Each call draws what is shown so far
 * plus the pair now being revealed, then moves the shown count on by a step that depends on the
 * speed. Speak works on text and shown. SpeakTwoLines reveals line1 through shown1 and starts
 * line2, through shown2, only once line1 is whole. Both pace the slower speeds with the shared
 * callCount.
 */
#include "text/speak_chara.h"

#include <algorithm>
#include <utility>

#include "text/string_chara.h"

SpeakChara::SpeakChara(StringChara* font, std::string text) : textFont(font), text(std::move(text)) {}

SpeakChara::SpeakChara(StringChara* font, std::string line1, std::string line2)
    : textFont(font), line1(std::move(line1)), line2(std::move(line2)) {}

uint32_t SpeakChara::RevealStep(int speed) const {
  // A speed outside 0 to 4 (a damaged story setting) reveals at the nearest speed there is, so that
  // every message still comes to its end.
  switch (std::clamp(speed, 0, 4)) {
    // Speed 0 adds one pair on calls 0, 8, 16 and so on; speeds 1 and 2 add one on every fourth
    // and every second call.
    case 0: return callCount % 8 == 0 ? 2 : 0;
    case 1: return callCount % 4 == 0 ? 2 : 0;
    case 2: return callCount % 2 == 0 ? 2 : 0;
    case 3: return 2;
    default: return 4;
  }
}

void SpeakChara::Draw(gdi::HDC target, const std::string& bytes, uint32_t count, int32_t x, int32_t y) {
  if (!textFont) return;
  textFont->DrawString(target, bytes.substr(0, std::min<size_t>(count, bytes.size())), int32_t(int64_t(x) + kTextOffset), y);
}

bool SpeakChara::Speak(gdi::HDC target, int speed, bool secondLine, int32_t x) {
  const int32_t y = secondLine ? kSecondLineY : kFirstLineY;
  if (shown >= text.size()) {
    Draw(target, text, uint32_t(text.size()), x, y);
    return true;
  }
  // Asks for one pair past shown so the character being revealed already appears this call; Draw
  // cuts the count down to the text's length.
  Draw(target, text, shown + 2, x, y);
  shown += RevealStep(speed);
  ++callCount;
  return false;
}

bool SpeakChara::SpeakTwoLines(gdi::HDC target, int speed, int32_t x) {
  const bool firstWhole = shown1 >= line1.size();
  if (firstWhole && shown2 >= line2.size()) {
    Draw(target, line1, uint32_t(line1.size()), x, kFirstLineY);
    Draw(target, line2, uint32_t(line2.size()), x, kSecondLineY);
    return true;
  }
  Draw(target, line1, shown1 + 2, x, kFirstLineY);
  if (firstWhole) Draw(target, line2, shown2 + 2, x, kSecondLineY);
  (firstWhole ? shown2 : shown1) += RevealStep(speed);
  ++callCount;
  return false;
}
