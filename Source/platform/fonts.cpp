#include "platform/fonts.h"

namespace gdi {

HFONT CreateFontIndirect(const LOGFONT* logFont) { return logFont ? new Font(*logFont) : nullptr; }
bool TextOut(HDC, int32_t, int32_t, const char*, int) { return true; }

}  // namespace gdi
