// Per-frame raster costs: the whole-frame copy and mask-pair drawing (an 8-bit sheet with its 1-bit mask
// onto a 32-bit back buffer, OR of the mask then AND of the picture), beside SDL's colour-keyed blit of
// the same picture for comparison. It reports; it does not judge.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <random>

#include "platform/raster.h"

namespace {

using namespace gdi;

constexpr int kSheetWidth = 512, kSheetHeight = 256;
constexpr uint8_t kKeyIndex = 253;

// A sheet of random indices with key-coloured holes, its mask (white where opaque) and a back buffer.
struct Scene {
  HDC sheetDc = CreateCompatibleDC(nullptr);
  HDC maskDc = CreateCompatibleDC(nullptr);
  HDC backDc = CreateCompatibleDC(nullptr);
  HBITMAP sheet, mask, back;
  std::vector<uint8_t> indices;

  Scene() {
    BITMAPINFO info;
    info.bmiHeader.biWidth = kSheetWidth;
    info.bmiHeader.biHeight = kSheetHeight;
    info.bmiHeader.biBitCount = 8;
    for (int i = 0; i < 256; ++i) info.bmiColors[i] = RGBQUAD{uint8_t(i), uint8_t(255 - i), uint8_t(i * 7), 0};
    info.bmiColors[kKeyIndex] = RGBQUAD{255, 255, 255, 0};  // the key entry turned white, as drawn
    sheet = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, nullptr, nullptr, 0);
    info.bmiHeader.biBitCount = 1;
    info.bmiColors[0] = RGBQUAD{0, 0, 0, 0};
    info.bmiColors[1] = RGBQUAD{255, 255, 255, 0};
    mask = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, nullptr, nullptr, 0);
    back = CreateCompatibleBitmap(nullptr, 640, 480);
    std::mt19937 random(7);
    for (size_t i = 0; i < sheet->pixels8.size(); ++i) {
      const bool hole = random() % 3 == 0;
      sheet->pixels8[i] = hole ? kKeyIndex : uint8_t(random() % 250);
      mask->pixels8[i] = hole ? 0 : 1;
    }
    indices = sheet->pixels8;
    SelectObject(sheetDc, sheet);
    SelectObject(maskDc, mask);
    SelectObject(backDc, back);
  }
  ~Scene() {
    for (HDC dc : {sheetDc, maskDc, backDc}) DeleteDC(dc);
    for (HBITMAP b : {sheet, mask, back}) DeleteObject(b);
  }
  void DrawMasked(int x, int y, int w, int h, int sx, int sy) {
    BitBlt(backDc, x, y, w, h, maskDc, sx, sy, SRCPAINT);
    BitBlt(backDc, x, y, w, h, sheetDc, sx, sy, SRCAND);
  }
};

void BitBltFrame(benchmark::State& state) {
  HDC src = CreateCompatibleDC(nullptr), dst = CreateCompatibleDC(nullptr);
  HBITMAP a = CreateCompatibleBitmap(nullptr, 640, 480), b = CreateCompatibleBitmap(nullptr, 640, 480);
  SelectObject(src, a);
  SelectObject(dst, b);
  for (auto _ : state) {
    BitBlt(dst, 0, 0, 640, 480, src, 0, 0, SRCCOPY);
    benchmark::DoNotOptimize(b->pixels32.data());
  }
  state.SetItemsProcessed(state.iterations() * 640 * 480);
  DeleteDC(src);
  DeleteDC(dst);
  DeleteObject(a);
  DeleteObject(b);
}
BENCHMARK(BitBltFrame);

void MaskPairGlyphs(benchmark::State& state) {
  Scene scene;
  int i = 0;
  for (auto _ : state) {
    const int cell = i++ % 512;
    scene.DrawMasked((cell * 16) % 624, (cell / 39) * 16 % 464, 16, 16, (cell % 32) * 16, (cell / 32) % 16 * 16);
    benchmark::DoNotOptimize(scene.back->pixels32.data());
  }
  state.SetItemsProcessed(state.iterations());  // glyphs
}
BENCHMARK(MaskPairGlyphs);

void MaskPairSprite(benchmark::State& state) {
  Scene scene;
  int i = 0;
  for (auto _ : state) {
    const int step = i++ % 8;
    scene.DrawMasked(step * 70, 100 + step * 20, 64, 128, step * 64, step % 2 * 128);
    benchmark::DoNotOptimize(scene.back->pixels32.data());
  }
  state.SetItemsProcessed(state.iterations());  // sprites
}
BENCHMARK(MaskPairSprite);

// The same picture as an 8-bit SDL surface keyed on the key index, blitted onto a 32-bit surface.
struct SdlScene {
  SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, kSheetWidth, kSheetHeight, 8, SDL_PIXELFORMAT_INDEX8);
  SDL_Surface* back = SDL_CreateRGBSurfaceWithFormat(0, 640, 480, 32, SDL_PIXELFORMAT_RGB888);
  SdlScene() {
    Scene source;
    SDL_Color colours[256];
    for (int i = 0; i < 256; ++i) colours[i] = SDL_Color{uint8_t(i * 7), uint8_t(255 - i), uint8_t(i), 255};
    SDL_SetPaletteColors(sheet->format->palette, colours, 0, 256);
    for (int y = 0; y < kSheetHeight; ++y)
      std::copy_n(source.indices.data() + size_t(y) * kSheetWidth, kSheetWidth,
                  static_cast<uint8_t*>(sheet->pixels) + size_t(y) * size_t(sheet->pitch));
    SDL_SetColorKey(sheet, SDL_TRUE, kKeyIndex);
  }
  ~SdlScene() {
    SDL_FreeSurface(sheet);
    SDL_FreeSurface(back);
  }
  void Draw(int x, int y, int w, int h, int sx, int sy) {
    SDL_Rect from{sx, sy, w, h}, to{x, y, w, h};
    SDL_BlitSurface(sheet, &from, back, &to);
  }
};

void SdlColorKeyGlyphs(benchmark::State& state) {
  SdlScene scene;
  int i = 0;
  for (auto _ : state) {
    const int cell = i++ % 512;
    scene.Draw((cell * 16) % 624, (cell / 39) * 16 % 464, 16, 16, (cell % 32) * 16, (cell / 32) % 16 * 16);
    benchmark::DoNotOptimize(scene.back->pixels);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(SdlColorKeyGlyphs);

void SdlColorKeySprite(benchmark::State& state) {
  SdlScene scene;
  int i = 0;
  for (auto _ : state) {
    const int step = i++ % 8;
    scene.Draw(step * 70, 100 + step * 20, 64, 128, step * 64, step % 2 * 128);
    benchmark::DoNotOptimize(scene.back->pixels);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(SdlColorKeySprite);

}  // namespace
