// The 2-D text object: a font on the device, and printf-style lines drawn in an ARGB colour onto the
// device's back buffer, over the frame that was copied there. Lines drawn between Begin and End are
// kept and drawn together at End; lines outside such a block are drawn at once.
#include <cstring>
#include <string>
#include <vector>

#include "engine/exports.h"
#include "engine/format_text.h"
#include "engine/text2d_layout.h"
#include "engine/trace.h"
#include "platform/d3d9.h"
#include "platform/fonts.h"
#include "platform/window.h"

namespace {

struct Line {
  int x = 0, y = 0;
  uint32_t argb = 0;
  std::string text;
};

struct Text2DObject {
  d3d::Device* device = nullptr;  // holds a reference
  gdi::HFONT font = nullptr;
  bool inBlock = false;
  std::vector<Line> block;
};

constexpr uint8_t kShiftJisCharset = 128;

Text2DObject* TextOf(void* handle) { return static_cast<Text2DObject*>(handle); }

engine::TextPlacement Place(const Text2DObject& t, int x, int y, int height) {
  return engine::PlaceText(x, y, height, t.device->windowed(), win::GetSystemMetrics(win::SM_CXSCREEN),
                           win::GetSystemMetrics(win::SM_CYSCREEN));
}

void DropFontAndDevice(Text2DObject& t) {
  if (t.font) gdi::DeleteObject(t.font);
  t.font = nullptr;
  if (t.device) t.device->Release();
  t.device = nullptr;
}

// Draws one line onto the back buffer; the height of the line in frame pixels, or 0 when nothing was
// drawn (no font, a fully transparent colour, or no back buffer to draw on).
int DrawLine(Text2DObject& t, const Line& line) {
  if (!t.device || !t.font || (line.argb >> 24) == 0) return 0;
  d3d::Surface* backBuffer = nullptr;
  if (d3d::FAILED(t.device->GetBackBuffer(0, 0, d3d::D3DBACKBUFFER_TYPE_MONO, &backBuffer))) return 0;
  gdi::HDC dc = nullptr;
  int height = 0;
  if (d3d::SUCCEEDED(backBuffer->GetDC(&dc))) {
    engine::TextPlacement at = Place(t, line.x, line.y, 0);
    gdi::HGDIOBJ previousFont = gdi::SelectObject(dc, t.font);
    gdi::COLORREF previousColor =
        gdi::SetTextColor(dc, gdi::RGB(uint8_t(line.argb >> 16), uint8_t(line.argb >> 8), uint8_t(line.argb)));
    int previousMode = gdi::SetBkMode(dc, gdi::TRANSPARENT);
    gdi::TextOut(dc, at.x, at.y, line.text.data(), int(line.text.size()));
    gdi::SetBkMode(dc, previousMode);
    gdi::SetTextColor(dc, previousColor);
    if (previousFont) gdi::SelectObject(dc, previousFont);
    backBuffer->ReleaseDC(dc);
    height = t.font->logFont.lfHeight;
  }
  backBuffer->Release();
  return height;
}

}  // namespace

OSTEVRAN_EXPORT void OstevranText2DConstructor(void** handle) {
  if (!handle) return;
  *handle = new Text2DObject;
  engine::Trace("OstevranText2DConstructor");
}

OSTEVRAN_EXPORT void OstevranText2DDestructor(void** handle) {
  if (!handle || !*handle) return;
  engine::Trace("OstevranText2DDestructor");
  Text2DObject* t = TextOf(*handle);
  DropFontAndDevice(*t);
  delete t;
  *handle = nullptr;
}

// Gives the text its font on a device: the height in the caller's pixels (see the layout), the weight
// and the face name (Shift-JIS bytes). Fails without a device.
OSTEVRAN_EXPORT int OstevranText2DInitFont(void* text, d3d::Device* device, int height, int weight, const char* face) {
  if (!text) return d3d::D3DERR_INVALIDCALL;
  Text2DObject& t = *TextOf(text);
  DropFontAndDevice(t);
  if (!device) return d3d::D3DERR_INVALIDCALL;
  device->AddRef();
  t.device = device;
  gdi::LOGFONT logFont;
  logFont.lfHeight = Place(t, 0, 0, height).fontHeight;
  logFont.lfWeight = weight;
  logFont.lfCharSet = kShiftJisCharset;
  if (face) std::strncpy(logFont.lfFaceName, face, sizeof logFont.lfFaceName - 1);
  t.font = gdi::CreateFontIndirect(&logFont);
  return t.font ? d3d::D3D_OK : d3d::D3DERR_INVALIDCALL;
}

OSTEVRAN_EXPORT int OstevranText2DBegin(void* text, int) {
  if (!text) return d3d::D3DERR_INVALIDCALL;
  TextOf(text)->inBlock = true;
  return d3d::D3D_OK;
}

OSTEVRAN_EXPORT int OstevranText2DDrawVaList(void* text, int x, int y, uint32_t argb, const char* format,
                                             va_list args) {
  if (!text || !format) return 0;
  Text2DObject& t = *TextOf(text);
  Line line{x, y, argb, engine::FormatText(format, args)};
  if (t.inBlock) {
    t.block.push_back(std::move(line));
    return t.font ? t.font->logFont.lfHeight : 0;
  }
  return DrawLine(t, line);
}

OSTEVRAN_EXPORT int OstevranText2DEnd(void* text) {
  if (!text) return d3d::D3DERR_INVALIDCALL;
  Text2DObject& t = *TextOf(text);
  for (const Line& line : t.block) DrawLine(t, line);
  t.block.clear();
  t.inBlock = false;
  return d3d::D3D_OK;
}
