// The window's client surface: a painted frame is kept whole and small until something needs the
// surface's own pixels.
#include <cstring>

#include "platform/frame_map.h"
#include "platform/raster.h"

namespace gdi {

WindowSurface::WindowSurface(int32_t width, int32_t height) : Bitmap(width, height, 32, false) {
  windowSurface_.value = true;
}

void WindowSurface::ShowFrame(const Bitmap& source) {
  // Frames that are not 32 bits per pixel, or that are this surface itself, are ignored; the byte
  // count below assumes 32-bit pixels.
  if (source.bitsPerPixel() != 32 || &source == this) return;
  const size_t bytes = source.pixels32.size() * sizeof(uint32_t);
  const bool sameSize = frame_ && frame_->width() == source.width() && frame_->height() == source.height();
  // A frame equal to the one still held returns before either PixelsChanged, so an unchanged frame
  // never marks the surface as changed.
  if (framed_ && sameSize && std::memcmp(frame_->pixels32.data(), source.pixels32.data(), bytes) == 0) return;
  // The held bitmap is remade only when the size differs; a same-size frame reuses its buffer.
  if (!sameSize) frame_ = std::make_unique<Bitmap>(source.width(), source.height(), 32, false);
  if (bytes) std::memcpy(frame_->pixels32.data(), source.pixels32.data(), bytes);
  frame_->PixelsChanged();
  framed_ = true;
  PixelsChanged();
}

void WindowSurface::Settle() {
  // Only the first Settle after a ShowFrame draws; later calls keep the surface's pixels as they
  // are.
  if (!framed_) return;
  framed_ = false;
  const plat::FrameMap map = plat::StretchMap(frame_->width(), frame_->height(), width(), height());
  plat::DrawFrame(frame_->pixels32.data(), map, pixels32.data(), size_t(width()), true);
}

}  // namespace gdi
