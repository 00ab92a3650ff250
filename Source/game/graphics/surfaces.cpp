// The back buffer every screen draws into, its text settings and GDI font, the engine's text font,
// the game palette read from "Datas/palette.txt", and the one colour table every 8-bit picture starts
// from.
#include <cstring>

#include "game/data/data_file.h"
#include "game/graphics/game_palette.h"
#include "game/keep_to_end.h"
#include "game/screen_stage.h"
#include "platform/encoding.h"
#include "platform/window.h"
#include "shell/engine_surfaces.h"
#include "shell/picture_info.h"
#include "shell/startup_objects.h"
#include "shell/system_settings.h"
#include "shell/winmain.h"

namespace {

constexpr int kBackWidth = 640;
constexpr int kBackHeight = 480;

gdi::RGBQUAD Quad(uint8_t r, uint8_t g, uint8_t b) {
  gdi::RGBQUAD q;
  q.rgbRed = r;
  q.rgbGreen = g;
  q.rgbBlue = b;
  return q;
}

}  // namespace

void CScreenStage::CreateDrawingSurfaces() {
  // Both surfaces null; in the engine drawing mode the device's back buffer and the offscreen surface.
  CreateEngineSurfaces(*this, lastResult);
}

// biSize 40 is the size of a BITMAPINFOHEADER; width and height stay 0 here and are set only when
// CreateBackBufferAndFont builds the DIB back buffer, so this has to run first.
void CScreenStage::FillDibHeader() {
  g_dibHeader = gdi::BITMAPINFOHEADER{};
  g_dibHeader.biSize = 40;
  g_dibHeader.biPlanes = 1;
  g_dibHeader.biBitCount = 32;
  g_dibHeader.biCompression = gdi::BI_RGB;
}

// When the file cannot be read, g_paletteRows keeps whatever it held, and GamePalette still builds
// the table from it.
void CScreenStage::LoadPalette() {
  if (!ReadTextLines("Datas/palette.txt")) return;
  FindSection("#PALETTEDATASTART#", "#PALETTEDATAEND#");
  g_paletteRows = PaletteRows(fileLines);
  FreeLines();
}

// One row per line between the markers, split at commas, e.g. the line "10,20,30" gives {10, 20,
// 30}; with no section the result is empty and GamePalette leaves every file entry white.
std::vector<std::vector<int32_t>> PaletteRows(const std::vector<std::string>& lines) {
  const datafile::Section section = datafile::FindSection(lines, "#PALETTEDATASTART#", "#PALETTEDATAEND#");
  std::vector<std::vector<int32_t>> rows(size_t(section.Count()));
  for (int32_t r = 0; r < section.Count(); ++r)
    rows[size_t(r)] = datafile::ValuesA<int32_t>(lines[size_t(section.First() + r)], ',');
  return rows;
}

void CScreenStage::CreateBackBufferAndFont() {
  // Mode 0 takes its drawing context from the engine; any other mode builds a 640x480 GDI bitmap
  // and a memory DC for it.
  if (g_drawMode == 0) {
    OpenEngineBackDC(*this, lastResult);
  } else {
    if (g_dibBackBuffer) {
      g_dibHeader.biWidth = kBackWidth;
      g_dibHeader.biHeight = kBackHeight;
      gdi::BITMAPINFO info{};
      info.bmiHeader = g_dibHeader;
      // The DIB section hands its pixel memory back through dibBits, 32 bits a pixel as set in
      // g_dibHeader; the compatible bitmap gives no such pointer.
      backBitmap = gdi::CreateDIBSection(g_windowDC, &info, gdi::DIB_RGB_COLORS, &dibBits, nullptr, 0);
    } else {
      backBitmap = gdi::CreateCompatibleBitmap(g_windowDC, kBackWidth, kBackHeight);
    }
    gdi::GetObject(backBitmap, sizeof backInfo, &backInfo);
    backDC = gdi::CreateCompatibleDC(nullptr);
    gdi::SelectObject(backDC, backBitmap);
    // The back buffer outlives the game object.
    KeepToEnd(backDC);
    KeepToEnd(backBitmap);
  }
  // These settings and the font go to whichever DC either branch produced.
  gdi::SetTextColor(backDC, gdi::RGB(255, 255, 255));
  gdi::SetBkMode(backDC, gdi::TRANSPARENT);

  logFont = gdi::LOGFONT{};
  // Height 15 is the cell height, weight 400 is normal, and charset 128 is the Shift-JIS set.
  logFont.lfHeight = 15;
  logFont.lfWeight = 400;
  logFont.lfCharSet = 128;
  font = KeptToEnd(gdi::CreateFontIndirect(&logFont));
  gdi::SelectObject(backDC, font);
}

// Entries the rows do not reach stay white: with 100 rows, entries 100 to 247 are white, and 248
// to 255 are always replaced below.
std::array<gdi::RGBQUAD, 256> GamePalette(const std::vector<std::vector<int32_t>>& rows) {
  std::array<gdi::RGBQUAD, 256> table;
  table.fill(Quad(255, 255, 255));
  // The table has 256 entries: rows beyond them are not used, and a row with fewer than three values
  // takes 0 for the missing ones.
  for (size_t k = 0; k < rows.size() && k < table.size(); ++k) {
    const std::vector<int32_t>& row = rows[k];
    // The cast keeps the low 8 bits, so a file value of 300 becomes 44.
    auto value = [&row](size_t i) { return i < row.size() ? uint8_t(row[i]) : uint8_t(0); };
    table[k] = Quad(value(0), value(1), value(2));
  }
  table[248] = Quad(250, 0, 250);
  table[249] = Quad(250, 250, 250);
  table[250] = Quad(4, 4, 4);
  table[251] = Quad(250, 120, 100);
  table[252] = Quad(200, 200, 200);
  table[253] = Quad(0, 200, 200);
  table[254] = Quad(0, 0, 0);
  table[255] = Quad(255, 255, 255);
  return table;
}

void CScreenStage::BuildColorTable() {
  // biClrUsed 0 with 8 bits a pixel means that all 256 entries of bmiColors are used.
  g_pPaletteInfo = KeptToEnd(new gdi::BITMAPINFO{});
  g_pPaletteInfo->bmiHeader.biSize = 40;
  g_pPaletteInfo->bmiHeader.biPlanes = 1;
  g_pPaletteInfo->bmiHeader.biBitCount = 8;
  g_pPaletteInfo->bmiHeader.biCompression = gdi::BI_RGB;
  g_pPaletteInfo->bmiHeader.biClrUsed = 0;
  const std::array<gdi::RGBQUAD, 256> table = GamePalette(g_paletteRows);
  std::copy(table.begin(), table.end(), g_pPaletteInfo->bmiColors);
  // The key is entry 253, which GamePalette sets to (0, 200, 200) whatever the file says;
  // g_paletteIndex gets the reserved entries 252 down to 248 in that order.
  g_keyIndex = 253;
  const uint8_t reserved[5] = {252, 251, 250, 249, 248};
  std::memcpy(g_paletteIndex, reserved, sizeof reserved);
}

void CScreenStage::FinishDrawingSurfaces() {
  if (g_drawMode == 0) CloseEngineBackDC(*this, lastResult);
  // Outside screen mode 0 the height is 15; in mode 0 it scales with the screen height, e.g. 1080
  // gives 1080 * 15 / 480 = 33 after integer division.
  const int height = g_systemSettings.screenMode != 0 ? 15 : win::GetSystemMetrics(win::SM_CYSCREEN) * 15 / 480;
  static const std::string face = enc::Cp932("ＭＳ ゴシック");
  OstevranText2DInitFont(text2D->handle, g_pDevice, height, 0, face.c_str());
}
