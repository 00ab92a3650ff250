// Per-frame raster costs. The reference frame is what a busy stage frame draws: a 640x480 32-bit background
// copied whole, then 16 sprites of 64x128 from an 8-bit sheet with sprite-shaped 1-bit masks, each drawn as a
// mask pair (OR of the mask, then AND of the picture). Beside it, in the same run, the yardsticks: SDL's
// colour-keyed blit of the same sprites and memcpy of the same destination bytes; the full-frame fill beside
// memset; a 16x16 glyph pair; and the raw 1:1 copy. Benchmarks report; they do not judge.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstring>
#include <random>

#include "platform/raster.h"
#include "platform/raster_internal.h"

namespace {

using namespace gdi;

constexpr int kScreenW = 640, kScreenH = 480;
constexpr int kCellW = 64, kCellH = 128, kCells = 8;
constexpr int kSheetWidth = kCellW * kCells, kSheetHeight = kCellH * 2;
constexpr uint8_t kKeyIndex = 253;
constexpr int kSprites = 16;

// Whether pixel (x, y) of a cell belongs to the figure: a head, a body and two legs, changing a little
// from cell to cell, so that each row has one or two runs of opaque pixels as a drawn fighter has.
bool Opaque(int cell, int x, int y) {
  const int cx = kCellW / 2 + (cell % 3) - 1;
  auto inEllipse = [](int x, int y, int ex, int ey, int rx, int ry) {
    const int dx = x - ex, dy = y - ey;
    return dx * dx * ry * ry + dy * dy * rx * rx <= rx * rx * ry * ry;
  };
  if (inEllipse(x, y, cx, 18, 11, 13)) return true;                      // head
  if (inEllipse(x, y, cx, 58, 20 + cell % 4, 30)) return true;           // body
  if (y >= 80 && y < 124 && (std::abs(x - (cx - 9)) < 6 + cell % 2 || std::abs(x - (cx + 9)) < 6)) return true;
  return false;
}

struct Placement { int x, y, sx, sy; };
// Sixteen sprites spread over the screen, two of them partly off its edges.
Placement SpriteAt(int i) {
  const int cell = i % kCells;
  return {(i * 41) % (kScreenW - kCellW / 2) - (i == 3 ? 40 : 0), 120 + (i * 23) % 300,
          cell * kCellW, (i / kCells) % 2 * kCellH};
}

// An 8-bit sheet with its mask (white where opaque), a 32-bit background and a back buffer.
struct Scene {
  HDC sheetDc = CreateCompatibleDC(nullptr);
  HDC maskDc = CreateCompatibleDC(nullptr);
  HDC backgroundDc = CreateCompatibleDC(nullptr);
  HDC backDc = CreateCompatibleDC(nullptr);
  HBITMAP sheet, mask, background, back;
  RGBQUAD colours[256];

  Scene() {
    BITMAPINFO info;
    info.bmiHeader.biWidth = kSheetWidth;
    info.bmiHeader.biHeight = kSheetHeight;
    info.bmiHeader.biBitCount = 8;
    for (int i = 0; i < 256; ++i) colours[i] = RGBQUAD{uint8_t(i), uint8_t(255 - i), uint8_t(i * 7), 0};
    colours[kKeyIndex] = RGBQUAD{255, 255, 255, 0};  // the key entry turned white, as drawn
    std::copy(colours, colours + 256, info.bmiColors);
    sheet = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, nullptr, nullptr, 0);
    info.bmiHeader.biBitCount = 1;
    info.bmiColors[0] = RGBQUAD{0, 0, 0, 0};
    info.bmiColors[1] = RGBQUAD{255, 255, 255, 0};
    mask = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, nullptr, nullptr, 0);
    background = CreateCompatibleBitmap(nullptr, kScreenW, kScreenH);
    back = CreateCompatibleBitmap(nullptr, kScreenW, kScreenH);
    std::mt19937 random(7);
    for (int y = 0; y < kSheetHeight; ++y)
      for (int x = 0; x < kSheetWidth; ++x) {
        const bool opaque = Opaque(x / kCellW + y / kCellH * kCells, x % kCellW, y % kCellH);
        sheet->SetPixelValue(x, y, opaque ? uint8_t(random() % 250) : kKeyIndex);
        mask->SetPixelValue(x, y, opaque ? 1 : 0);
      }
    for (auto& p : background->pixels32) p = random() & 0xFFFFFF;
    SelectObject(sheetDc, sheet);
    SelectObject(maskDc, mask);
    SelectObject(backgroundDc, background);
    SelectObject(backDc, back);
  }
  ~Scene() {
    for (HDC dc : {sheetDc, maskDc, backgroundDc, backDc}) DeleteDC(dc);
    for (HBITMAP b : {sheet, mask, background, back}) DeleteObject(b);
  }
  void DrawMasked(int x, int y, int w, int h, int sx, int sy) {
    BitBltMaskPair(backDc, x, y, w, h, maskDc, sheetDc, sx, sy);
  }
  void DrawTwoCalls(int x, int y, int w, int h, int sx, int sy) {
    BitBlt(backDc, x, y, w, h, maskDc, sx, sy, SRCPAINT);
    BitBlt(backDc, x, y, w, h, sheetDc, sx, sy, SRCAND);
  }
};

void ReferenceFrameMaskPairs(benchmark::State& state) {
  Scene scene;
  for (auto _ : state) {
    BitBlt(scene.backDc, 0, 0, kScreenW, kScreenH, scene.backgroundDc, 0, 0, SRCCOPY);
    for (int i = 0; i < kSprites; ++i) {
      const Placement p = SpriteAt(i);
      scene.DrawMasked(p.x, p.y, kCellW, kCellH, p.sx, p.sy);
    }
    benchmark::DoNotOptimize(scene.back->pixels32.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(ReferenceFrameMaskPairs);

// The same pairs as two separate transfers each.
void ReferenceFrameTwoCalls(benchmark::State& state) {
  Scene scene;
  for (auto _ : state) {
    BitBlt(scene.backDc, 0, 0, kScreenW, kScreenH, scene.backgroundDc, 0, 0, SRCCOPY);
    for (int i = 0; i < kSprites; ++i) {
      const Placement p = SpriteAt(i);
      scene.DrawTwoCalls(p.x, p.y, kCellW, kCellH, p.sx, p.sy);
    }
    benchmark::DoNotOptimize(scene.back->pixels32.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(ReferenceFrameTwoCalls);

// The same frame with SDL: the background blitted whole, the sprites from an 8-bit surface keyed on the
// key index.
struct SdlScene {
  SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, kSheetWidth, kSheetHeight, 8, SDL_PIXELFORMAT_INDEX8);
  SDL_Surface* background = SDL_CreateRGBSurfaceWithFormat(0, kScreenW, kScreenH, 32, SDL_PIXELFORMAT_RGB888);
  SDL_Surface* back = SDL_CreateRGBSurfaceWithFormat(0, kScreenW, kScreenH, 32, SDL_PIXELFORMAT_RGB888);
  SdlScene() {
    Scene source;
    SDL_Color colours[256];
    for (int i = 0; i < 256; ++i)
      colours[i] = SDL_Color{source.colours[i].rgbRed, source.colours[i].rgbGreen, source.colours[i].rgbBlue, 255};
    SDL_SetPaletteColors(sheet->format->palette, colours, 0, 256);
    for (int y = 0; y < kSheetHeight; ++y)
      std::copy_n(source.sheet->pixels8.data() + size_t(y) * kSheetWidth, kSheetWidth,
                  static_cast<uint8_t*>(sheet->pixels) + size_t(y) * size_t(sheet->pitch));
    std::memcpy(background->pixels, source.background->pixels32.data(), size_t(kScreenW) * kScreenH * 4);
    SDL_SetColorKey(sheet, SDL_TRUE, kKeyIndex);
  }
  ~SdlScene() {
    for (SDL_Surface* s : {sheet, background, back}) SDL_FreeSurface(s);
  }
  void Draw(int x, int y, int w, int h, int sx, int sy) {
    SDL_Rect from{sx, sy, w, h}, to{x, y, w, h};
    SDL_BlitSurface(sheet, &from, back, &to);
  }
};

void ReferenceFrameSdlColorKey(benchmark::State& state) {
  SdlScene scene;
  for (auto _ : state) {
    SDL_BlitSurface(scene.background, nullptr, scene.back, nullptr);
    for (int i = 0; i < kSprites; ++i) {
      const Placement p = SpriteAt(i);
      scene.Draw(p.x, p.y, kCellW, kCellH, p.sx, p.sy);
    }
    benchmark::DoNotOptimize(scene.back->pixels);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(ReferenceFrameSdlColorKey);

// memcpy of the same destination bytes: the whole background, then each sprite's clipped rows.
void ReferenceFrameMemcpy(benchmark::State& state) {
  std::vector<uint32_t> background(size_t(kScreenW) * kScreenH, 0x123456), back(background.size());
  std::vector<uint32_t> sprites(size_t(kSheetWidth) * kSheetHeight, 0x654321);
  for (auto _ : state) {
    std::memcpy(back.data(), background.data(), background.size() * 4);
    for (int i = 0; i < kSprites; ++i) {
      const Placement p = SpriteAt(i);
      const int left = std::max(p.x, 0), right = std::min(p.x + kCellW, kScreenW);
      const int top = std::max(p.y, 0), bottom = std::min(p.y + kCellH, kScreenH);
      for (int y = top; y < bottom; ++y)
        std::memcpy(back.data() + size_t(y) * kScreenW + left,
                    sprites.data() + size_t(p.sy + y - p.y) * kSheetWidth + p.sx + (left - p.x),
                    size_t(right - left) * 4);
    }
    benchmark::DoNotOptimize(back.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(ReferenceFrameMemcpy);

// A full-frame fill with a brush (Rectangle with the null pen) beside memset of the same bytes.
void FillFrame(benchmark::State& state) {
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP back = CreateCompatibleBitmap(nullptr, kScreenW, kScreenH);
  SelectObject(dc, back);
  HBRUSH brush = CreateSolidBrush(RGB(0x12, 0x34, 0x56));
  HGDIOBJ oldBrush = SelectObject(dc, brush);
  HGDIOBJ oldPen = SelectObject(dc, GetStockObject(NULL_PEN));
  for (auto _ : state) {
    Rectangle(dc, 0, 0, kScreenW + 1, kScreenH + 1);
    benchmark::DoNotOptimize(back->pixels32.data());
    benchmark::ClobberMemory();
  }
  SelectObject(dc, oldPen);
  SelectObject(dc, oldBrush);
  DeleteDC(dc);
  DeleteObject(back);
  DeleteObject(brush);
}
BENCHMARK(FillFrame);

void FillFrameMemset(benchmark::State& state) {
  std::vector<uint32_t> back(size_t(kScreenW) * kScreenH);
  for (auto _ : state) {
    std::memset(back.data(), 0x12, back.size() * 4);
    benchmark::DoNotOptimize(back.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(FillFrameMemset);

// One 16x16 glyph drawn as a mask pair, as text is drawn.
void GlyphPair(benchmark::State& state) {
  Scene scene;
  int i = 0;
  for (auto _ : state) {
    const int cell = i++ % 512;
    scene.DrawMasked((cell * 16) % 624, (cell / 39) * 16 % 464, 16, 16, (cell % 32) * 16, (cell / 32) % 16 * 16);
    benchmark::DoNotOptimize(scene.back->pixels32.data());
  }
  state.SetItemsProcessed(state.iterations());  // glyphs
}
BENCHMARK(GlyphPair);

void SdlColorKeyGlyph(benchmark::State& state) {
  SdlScene scene;
  int i = 0;
  for (auto _ : state) {
    const int cell = i++ % 512;
    scene.Draw((cell * 16) % 624, (cell / 39) * 16 % 464, 16, 16, (cell % 32) * 16, (cell / 32) % 16 * 16);
    benchmark::DoNotOptimize(scene.back->pixels);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(SdlColorKeyGlyph);

// The whole-frame 1:1 copy of a 32-bit bitmap.
void BitBltFrame(benchmark::State& state) {
  Scene scene;
  for (auto _ : state) {
    BitBlt(scene.backDc, 0, 0, kScreenW, kScreenH, scene.backgroundDc, 0, 0, SRCCOPY);
    benchmark::DoNotOptimize(scene.back->pixels32.data());
  }
  state.SetItemsProcessed(state.iterations() * kScreenW * kScreenH);
}
BENCHMARK(BitBltFrame);

// An 8-bit sheet drawn 1:1 onto the 32-bit back buffer (through its colour table).
void Copy8To32Sprite(benchmark::State& state) {
  Scene scene;
  int i = 0;
  for (auto _ : state) {
    const Placement p = SpriteAt(i++ % kSprites);
    BitBlt(scene.backDc, p.x, p.y, kCellW, kCellH, scene.sheetDc, p.sx, p.sy, SRCCOPY);
    benchmark::DoNotOptimize(scene.back->pixels32.data());
  }
}
BENCHMARK(Copy8To32Sprite);

// A loaded 32-bit sheet drawn doubled into an 8-bit picture of a palette, as pictures are prepared at start-up.
void DoubleSheetTo8(benchmark::State& state) {
  detail::SetFastPathsEnabled(state.range(0) != 0);  // 0: the general path, for comparison
  Scene scene;
  HDC loadedDc = CreateCompatibleDC(nullptr), pictureDc = CreateCompatibleDC(nullptr);
  HBITMAP loaded = CreateCompatibleBitmap(nullptr, kSheetWidth, kSheetHeight);
  for (int y = 0; y < kSheetHeight; ++y)
    for (int x = 0; x < kSheetWidth; ++x) {
      const RGBQUAD& q = scene.colours[scene.sheet->PixelValue(x, y)];
      loaded->SetPixelValue(x, y, uint32_t(q.rgbRed) << 16 | uint32_t(q.rgbGreen) << 8 | q.rgbBlue);
    }
  BITMAPINFO info;
  info.bmiHeader.biWidth = 2 * kSheetWidth;
  info.bmiHeader.biHeight = 2 * kSheetHeight;
  info.bmiHeader.biBitCount = 8;
  std::copy(scene.colours, scene.colours + 256, info.bmiColors);
  HBITMAP picture = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, nullptr, nullptr, 0);
  SelectObject(loadedDc, loaded);
  SelectObject(pictureDc, picture);
  for (auto _ : state) {
    StretchBlt(pictureDc, 0, 0, 2 * kSheetWidth, 2 * kSheetHeight, loadedDc, 0, 0, kSheetWidth, kSheetHeight, SRCCOPY);
    benchmark::DoNotOptimize(picture->pixels8.data());
  }
  DeleteDC(loadedDc);
  DeleteDC(pictureDc);
  DeleteObject(loaded);
  DeleteObject(picture);
  detail::SetFastPathsEnabled(true);
}
BENCHMARK(DoubleSheetTo8)->Arg(1)->Arg(0);

}  // namespace
