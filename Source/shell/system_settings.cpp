#include "shell/system_settings.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "game/data/data_file.h"
#include "platform/problem_log.h"
#include "platform/text_file.h"
#include "platform/window.h"

SystemSettings g_systemSettings;
uint8_t g_drawMode = 0;
uint8_t g_dibBackBuffer = 0;
uint8_t g_sound3D = 0;

namespace {

constexpr size_t kMaxLineLength = 511;
constexpr const char* kPath = "system.txt";
constexpr const char* kStartLines[] = {"#SCREENMODESTART#", "#WINDOWSIZESTART#", "#DRAWSTART#", "#FPSSTART#",
                                       "#3DSOUNDSTART#"};
// The largest window side the platform can make; a larger or non-positive size gets the built-in one.
constexpr int32_t kMaxWindowSide = 16384;

// The line after the last line equal to `start`, or the file's second line when none is; null when
// that line lies beyond the end of the file.
const std::string* ValueLine(const std::vector<std::string>& lines, const char* start) {
  size_t startLine = 0;
  for (size_t i = 0; i < lines.size(); ++i)
    if (lines[i] == start) startLine = i;
  return startLine + 1 < lines.size() ? &lines[startLine + 1] : nullptr;
}

bool HasLine(const std::vector<std::string>& lines, const char* text) {
  return std::find(lines.begin(), lines.end(), text) != lines.end();
}

// Every value stands between two commas; text before the first and after the last comma is never read.
// Empty values keep their position (an empty string).
std::vector<std::string> Values(const std::string* line) {
  std::vector<std::string> values;
  if (!line) return values;
  size_t comma = line->find(',');
  while (comma != std::string::npos) {
    size_t next = line->find(',', comma + 1);
    if (next == std::string::npos) break;
    values.push_back(line->substr(comma + 1, next - comma - 1));
    comma = next;
  }
  return values;
}

// The decimal conversion of the table files: numbers beyond 32 bits stay at the nearest end of the range
// rather than wrapping into a size nobody asked for.
long Number(const std::string& text) { return datafile::ToLong(text); }

std::string SizeText(int32_t width, int32_t height) { return std::to_string(width) + " x " + std::to_string(height); }

// "the window size "800", "600"" as the file gives it (its first two sizes; at least one).
std::string SizeText(const std::vector<std::string>& texts) {
  std::string text = "the window size " + plat::Quoted(texts[0]);
  if (texts.size() > 1) text += ", " + plat::Quoted(texts[1]);
  return text;
}

// "no line "#FPSSTART#"": a section the file lacks.
std::string NoLine(const char* start) { return std::string("no line \"") + start + "\""; }

// "no frame rate is given", with the section's start line when the file lacks it.
std::string NoneGiven(const char* setting, bool lacked, const char* start) {
  std::string text = std::string("no ") + setting + " is given";
  if (lacked) text += std::string(" (") + NoLine(start) + ")";
  return text;
}

// A window larger than the display in either direction is made smaller, its two sides by the same
// factor, until it fits: the picture is stretched onto it in the shape the file asks for, and a
// window the display cannot show would cost time and memory every frame for pixels nobody sees.
// True when the size was changed.
bool BoundToDisplay(int32_t& width, int32_t& height) {
  const int64_t displayWidth = win::GetSystemMetrics(win::SM_CXSCREEN);
  const int64_t displayHeight = win::GetSystemMetrics(win::SM_CYSCREEN);
  if (displayWidth <= 0 || displayHeight <= 0 || (width <= displayWidth && height <= displayHeight)) return false;
  if (width * displayHeight >= height * displayWidth) {
    height = int32_t(std::max<int64_t>(1, height * displayWidth / width));
    width = int32_t(displayWidth);
  } else {
    width = int32_t(std::max<int64_t>(1, width * displayHeight / height));
    height = int32_t(displayHeight);
  }
  return true;
}

}  // namespace

void ApplySystemSettings(bool opened, const std::vector<std::string>& lines, bool named) {
  SystemSettings& s = g_systemSettings;
  if (!opened) {
    s.screenMode = 0;
    s.windowWidth = 640;
    s.windowHeight = 480;
    s.pacing = 1;
    s.framesPerSecond = 60;
    g_drawMode = 0;
    return;
  }

  // A file without any of the section lines is not a settings file: every value reads from its second
  // line or not at all.
  const bool anySection = std::any_of(std::begin(kStartLines), std::end(kStartLines),
                                      [&](const char* start) { return HasLine(lines, start); });
  // In a file of sections, a section without its start line would read the file's second line, which
  // belongs to another section: a report never quotes it, and the window size and the frame rate, which
  // have built-in values to fall back on, are not taken from it.
  auto lacks = [&](const char* start) { return anySection && !HasLine(lines, start); };
  if (!anySection && !named) {
    std::string problem = "none of its sections is there (no line \"";
    problem += kStartLines[0];
    problem += "\"); every setting is read from its second line or keeps its starting value";
    plat::ReportFileProblem(kPath, 0, problem);
  }
  // Such a file is named once, whatever its second line holds.
  auto report = [anySection, named](const std::string& problem) {
    if (anySection && !named) plat::ReportFileProblem(kPath, 0, problem);
  };

  uint8_t screenModeByte = 0;
  for (const std::string& v : Values(ValueLine(lines, "#SCREENMODESTART#")))
    if (!v.empty()) screenModeByte = uint8_t(Number(v));

  std::vector<int32_t> sizes;
  std::vector<std::string> sizeTexts;  // as the file gives them, for a report
  const bool sizeLacked = lacks("#WINDOWSIZESTART#");
  for (const std::string& v : Values(sizeLacked ? nullptr : ValueLine(lines, "#WINDOWSIZESTART#"))) {
    if (v.empty()) continue;
    sizes.push_back(int32_t(Number(v)));
    sizeTexts.push_back(v);
  }

  uint8_t sizeFlag = 0;
  std::string drawModeText = std::to_string(g_drawMode);
  std::vector<std::string> drawing = Values(ValueLine(lines, "#DRAWSTART#"));
  for (size_t k = 0; k < drawing.size() && k < 3; ++k) {
    if (drawing[k].empty()) continue;
    long value = Number(drawing[k]);
    if (k == 0) {
      g_drawMode = uint8_t(value);
      drawModeText = drawing[k];
    }
    if (k == 1) sizeFlag = uint8_t(value);
    if (k == 2) g_dibBackBuffer = value != 0;
  }

  // Only 0 and 1 name a drawing mode; anything else would open no window at all.
  if (g_drawMode > 1) {
    const std::string given = lacks("#DRAWSTART#")
                                  ? std::string("the drawing mode read from the file's second line (") +
                                        NoLine("#DRAWSTART#") + ")"
                                  : "drawing mode " + plat::Quoted(drawModeText);
    report(given + " is neither 0 nor 1; mode 0 is used");
    g_drawMode = 0;
  }

  const bool rateLacked = lacks("#FPSSTART#");
  std::string rateText;  // the frame rate as the file gives it; empty: none is given
  std::vector<std::string> pacing = Values(ValueLine(lines, "#FPSSTART#"));
  for (size_t k = 0; k < pacing.size(); ++k) {
    if (pacing[k].empty()) continue;
    if (k == 0) {
      s.pacing = int32_t(Number(pacing[k]));
    } else if (!rateLacked) {
      s.framesPerSecond = int32_t(Number(pacing[k]));
      rateText = pacing[k];
    }
  }
  // The engine's frame clock runs at 60 frames a second for a rate of 0 or below.
  if (rateText.empty() && s.framesPerSecond <= 0)
    report(NoneGiven("frame rate", rateLacked, "#FPSSTART#") + "; 60 is used");
  else if (!rateText.empty() && s.framesPerSecond <= 0)
    report("the frame rate " + plat::Quoted(rateText) + " is not a number above 0; 60 is used");

  std::vector<std::string> sound = Values(ValueLine(lines, "#3DSOUNDSTART#"));
  if (!sound.empty() && !sound[0].empty()) g_sound3D = Number(sound[0]) != 0;

  s.screenMode = int32_t(screenModeByte);
  if (s.screenMode == 0 && sizeFlag == 0) {
    s.windowWidth = win::GetSystemMetrics(win::SM_CXSCREEN);
    s.windowHeight = win::GetSystemMetrics(win::SM_CYSCREEN);
  } else {
    // Fewer than two sizes, or a size of zero or below, would make a window nobody can see, and one
    // beyond the platform's largest cannot be made: use the built-in size instead.
    auto fits = [](int32_t side) { return side > 0 && side <= kMaxWindowSide; };
    bool usable = sizes.size() >= 2 && fits(sizes[0]) && fits(sizes[1]);
    if (!usable) {
      const std::string given = sizes.empty() ? NoneGiven("window size", sizeLacked, "#WINDOWSIZESTART#")
                                              : SizeText(sizeTexts) + " is not two sizes of 1 to 16384";
      report(given + "; 640 x 480 is used");
    }
    s.windowWidth = usable ? sizes[0] : 640;
    s.windowHeight = usable ? sizes[1] : 480;
    if (usable && BoundToDisplay(s.windowWidth, s.windowHeight)) {
      const std::string display =
          SizeText(win::GetSystemMetrics(win::SM_CXSCREEN), win::GetSystemMetrics(win::SM_CYSCREEN));
      report(SizeText(sizeTexts) + " is larger than the display (" + display + "); " +
             SizeText(s.windowWidth, s.windowHeight) + " of the same shape is used");
    }
  }
}

void ReadSystemSettings() {
  plat::ReadResult unread;
  const size_t named = plat::ReportsNaming(kPath);
  auto lines = plat::ReadTextLines(kPath, kMaxLineLength, &unread);
  if (!lines) plat::ReportFileProblem(kPath, 0, unread.problem + "; the built-in settings apply");
  ApplySystemSettings(lines.has_value(), lines ? *lines : std::vector<std::string>{},
                      plat::ReportsNaming(kPath) != named);
}
