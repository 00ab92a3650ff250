#include "shell/system_settings.h"

#include <cstdlib>

#include "platform/text_file.h"
#include "platform/window.h"

SystemSettings g_systemSettings;
uint8_t g_drawMode = 0;
uint8_t g_dibBackBuffer = 0;
uint8_t g_sound3D = 0;

namespace {

constexpr size_t kMaxLineLength = 511;

// The line after the last line equal to `start`, or the file's second line when none is; null when
// that line lies beyond the end of the file.
const std::string* ValueLine(const std::vector<std::string>& lines, const char* start) {
  size_t startLine = 0;
  for (size_t i = 0; i < lines.size(); ++i)
    if (lines[i] == start) startLine = i;
  return startLine + 1 < lines.size() ? &lines[startLine + 1] : nullptr;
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

long Number(const std::string& text) { return std::strtol(text.c_str(), nullptr, 10); }

}  // namespace

void ApplySystemSettings(bool opened, const std::vector<std::string>& lines) {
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

  uint8_t screenModeByte = 0;
  for (const std::string& v : Values(ValueLine(lines, "#SCREENMODESTART#")))
    if (!v.empty()) screenModeByte = uint8_t(Number(v));

  std::vector<int32_t> sizes;
  for (const std::string& v : Values(ValueLine(lines, "#WINDOWSIZESTART#")))
    if (!v.empty()) sizes.push_back(int32_t(Number(v)));

  uint8_t sizeFlag = 0;
  std::vector<std::string> drawing = Values(ValueLine(lines, "#DRAWSTART#"));
  for (size_t k = 0; k < drawing.size() && k < 3; ++k) {
    if (drawing[k].empty()) continue;
    long value = Number(drawing[k]);
    if (k == 0) g_drawMode = uint8_t(value);
    if (k == 1) sizeFlag = uint8_t(value);
    if (k == 2) g_dibBackBuffer = value != 0;
  }

  std::vector<std::string> pacing = Values(ValueLine(lines, "#FPSSTART#"));
  for (size_t k = 0; k < pacing.size(); ++k) {
    if (pacing[k].empty()) continue;
    if (k == 0)
      s.pacing = int32_t(Number(pacing[k]));
    else
      s.framesPerSecond = int32_t(Number(pacing[k]));
  }

  std::vector<std::string> sound = Values(ValueLine(lines, "#3DSOUNDSTART#"));
  if (!sound.empty() && !sound[0].empty()) g_sound3D = Number(sound[0]) != 0;

  s.screenMode = int32_t(screenModeByte);
  if (s.screenMode == 0 && sizeFlag == 0) {
    s.windowWidth = win::GetSystemMetrics(win::SM_CXSCREEN);
    s.windowHeight = win::GetSystemMetrics(win::SM_CYSCREEN);
  } else {
    // Fewer than two sizes, or a size of zero or below, would make a window nobody can see: use the
    // built-in size instead.
    bool usable = sizes.size() >= 2 && sizes[0] > 0 && sizes[1] > 0;
    s.windowWidth = usable ? sizes[0] : 640;
    s.windowHeight = usable ? sizes[1] : 480;
  }
}

void ReadSystemSettings() {
  auto lines = plat::ReadTextLines("system.txt", kMaxLineLength);
  ApplySystemSettings(lines.has_value(), lines ? *lines : std::vector<std::string>{});
}
