// The fonts of the ending's rolls and the two ways their texts are drawn.
#include <algorithm>
#include <cstring>

#include "game/screen_stage.h"
#include "platform/encoding.h"
#include "platform/raster.h"
#include "scene/ending_rolls.h"
#include "text/string_chara.h"

namespace scene {

RollDrawLog* g_rollDrawLog = nullptr;

gdi::LOGFONT RollColumnFont(int32_t height, int32_t width) {
  // The upright Mincho face of the columns, named as the game names it (Shift-JIS).
  static const std::string face = enc::Cp932("@ＭＳ 明朝");
  gdi::LOGFONT f{};
  f.lfHeight = height;
  f.lfWidth = width;
  f.lfEscapement = 2700;
  f.lfOrientation = 0;
  f.lfWeight = gdi::FW_BOLD;
  f.lfCharSet = gdi::SHIFTJIS_CHARSET;
  std::memcpy(f.lfFaceName, face.data(), std::min(face.size(), sizeof f.lfFaceName - 1));
  return f;
}

gdi::LOGFONT StandardTextFont() {
  gdi::LOGFONT f{};
  f.lfHeight = 15;
  f.lfWeight = gdi::FW_NORMAL;
  f.lfCharSet = gdi::SHIFTJIS_CHARSET;
  return f;
}

void ReplaceRollFont(CScreenStage& s, const gdi::LOGFONT& description) {
  // The font being replaced goes as soon as the new one takes its place in the back buffer, so the
  // rolls hold one font object at a time however long they run.
  if (s.font) {
    gdi::DeleteObject(s.font);
    if (g_rollDrawLog) ++g_rollDrawLog->fontsReleased;
  }
  s.logFont = description;
  s.font = gdi::CreateFontIndirect(&s.logFont);
  if (g_rollDrawLog) ++g_rollDrawLog->fontsMade;
  gdi::SelectObject(s.backDC, s.font);
}

void DrawRollColumn(CScreenStage& s, const std::string& text, int32_t x, int32_t y) {
  s.workText = text;
  if (g_rollDrawLog) g_rollDrawLog->texts.push_back({s.workText, x, y, true, s.logFont});
  gdi::TextOut(s.backDC, x, y, s.workText.data(), int(s.workText.size()));
}

void DrawRollLine(CScreenStage& s, const std::string& text, int32_t x, int32_t y) {
  s.workText = text;
  const int32_t at = s.viewSlide + x;
  if (g_rollDrawLog) g_rollDrawLog->texts.push_back({s.workText, at, y, false, {}});
  if (StringChara* painter = s.StageFont()) painter->DrawString(s.backDC, s.workText, at, y);
}

}  // namespace scene
