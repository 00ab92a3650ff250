/*
 * Emulates the Direct3D 9 calls the game makes, on top of raster bitmaps. A Device owns a 640 by
 * 480 back buffer Surface and creates offscreen ones; each Surface owns its bitmap and a device
 * context with that bitmap selected. Clear only records a fill colour, which Settle applies when
 * the pixels are next read, lent out or partly overwritten, and which a whole-surface StretchRect
 * drops. Present hands the settled back buffer to the window presenter.
 */
#include "platform/d3d9.h"

#include <algorithm>

namespace d3d {

// ---- Surface ----

Surface::Surface(int32_t width, int32_t height) : bitmap_(std::make_unique<gdi::Bitmap>(width, height, 32, false)) {
  // The bitmap is selected once, so every lent context already draws into this surface, and the
  // selection stays across loans.
  gdi::SelectObject(&dc_, bitmap_.get());
}

Surface::~Surface() = default;

unsigned long Surface::AddRef() { return ++references_; }

unsigned long Surface::Release() {
  // The count is taken before the delete, so the return value never reads the freed object.
  unsigned long left = --references_;
  if (left == 0) delete this;
  return left;
}

void Surface::Settle() const {
  if (!pendingFill_) return;
  // Applies the recorded clear to every pixel, then marks the pixels as changed.
  std::fill(bitmap_->pixels32.begin(), bitmap_->pixels32.end(), *pendingFill_);
  bitmap_->PixelsChanged();
  pendingFill_.reset();
}

HRESULT Surface::GetDC(gdi::HDC* dc) {
  if (!dc || dcLent_) return D3DERR_INVALIDCALL;
  // The pending clear is applied first, so drawing done through the lent context is not later
  // buried under it.
  Settle();
  dcLent_ = true;
  *dc = &dc_;
  return D3D_OK;
}

HRESULT Surface::ReleaseDC(gdi::HDC dc) {
  if (!dcLent_ || dc != &dc_) return D3DERR_INVALIDCALL;
  dcLent_ = false;
  return D3D_OK;
}

// ---- Device ----

Device* Device::Create(win::HWND window, bool windowed) { return new Device(window, windowed); }

Device::Device(win::HWND window, bool windowed)
    : window_(window), windowed_(windowed), backBuffer_(new Surface(kFrameWidth, kFrameHeight)) {}

// The device holds the back buffer's first reference; callers that got extra references from
// GetBackBuffer keep it alive past this.
Device::~Device() { backBuffer_->Release(); }

unsigned long Device::AddRef() { return ++references_; }

unsigned long Device::Release() {
  unsigned long left = --references_;
  if (left == 0) delete this;
  return left;
}

HRESULT Device::TestCooperativeLevel() { return lost_ ? D3DERR_DEVICELOST : D3D_OK; }

HRESULT Device::Reset() {
  lost_ = false;
  inScene_ = false;
  return D3D_OK;
}

HRESULT Device::GetBackBuffer(unsigned swapChain, unsigned index, uint32_t type, Surface** out) {
  if (!out) return D3DERR_INVALIDCALL;
  *out = nullptr;
  if (swapChain != 0 || index != 0 || type != D3DBACKBUFFER_TYPE_MONO) return D3DERR_INVALIDCALL;
  backBuffer_->AddRef();
  *out = backBuffer_;
  return D3D_OK;
}

HRESULT Device::CreateOffscreenPlainSurface(unsigned width, unsigned height, uint32_t format, uint32_t pool,
                                            Surface** out, void* sharedHandle) {
  if (!out) return D3DERR_INVALIDCALL;
  *out = nullptr;
  if (sharedHandle || format != D3DFMT_X8R8G8B8 || (pool != D3DPOOL_DEFAULT && pool != D3DPOOL_SYSTEMMEM))
    return D3DERR_INVALIDCALL;
  // Bitmaps larger than the raster accepts are refused; the frame is 640 by 480.
  if (width == 0 || height == 0 || width > 8192 || height > 8192) return D3DERR_INVALIDCALL;
  *out = new Surface(int32_t(width), int32_t(height));
  return D3D_OK;
}

HRESULT Device::Clear(uint32_t rectCount, const gdi::RECT* rects, uint32_t flags, D3DCOLOR color, float, uint32_t) {
  if (rectCount != 0 || rects) return D3DERR_INVALIDCALL;
  if (backBuffer_->dcLent()) return D3DERR_INVALIDCALL;
  // X8R8G8B8 keeps no alpha, so the alpha byte is dropped: 0xFF102030 is stored as 0x00102030.
  // Only the back buffer can be cleared.
  if (flags & D3DCLEAR_TARGET) backBuffer_->pendingFill_ = color & 0x00FFFFFFu;
  return D3D_OK;
}

HRESULT Device::BeginScene() {
  if (inScene_) return D3DERR_INVALIDCALL;
  inScene_ = true;
  return D3D_OK;
}

HRESULT Device::EndScene() {
  if (!inScene_) return D3DERR_INVALIDCALL;
  inScene_ = false;
  return D3D_OK;
}

HRESULT Device::StretchRect(Surface* source, const gdi::RECT* sourceRect, Surface* target, const gdi::RECT* targetRect,
                            uint32_t filter) {
  if (!source || !target || source == target || filter != D3DTEXF_NONE) return D3DERR_INVALIDCALL;
  // This is checked after the argument checks, so bad arguments still report INVALIDCALL when
  // stretching is switched off.
  if (!stretchRectSupported_) return D3DERR_NOTAVAILABLE;
  if (source->dcLent() || target->dcLent()) return D3DERR_INVALIDCALL;
  const gdi::Bitmap& from = source->bitmap();
  const gdi::Bitmap& to = *target->bitmap_;  // not settled yet: a clear waiting on it may come to nothing
  gdi::RECT s = sourceRect ? *sourceRect : gdi::RECT{0, 0, from.width(), from.height()};
  gdi::RECT t = targetRect ? *targetRect : gdi::RECT{0, 0, to.width(), to.height()};
  auto inside = [](const gdi::RECT& r, const gdi::Bitmap& b) {
    return r.left >= 0 && r.top >= 0 && r.left < r.right && r.top < r.bottom && r.right <= b.width() &&
           r.bottom <= b.height();
  };
  // Each rectangle must be non-empty and lie inside its bitmap: on 640 by 480, {0,0,640,480}
  // passes, while {0,0,641,480} and {10,0,10,480} fail.
  if (!inside(s, from) || !inside(t, to)) return D3DERR_INVALIDCALL;
  // True only for a same-size, edge-to-edge copy, for example both rectangles null with two 640 by
  // 480 surfaces.
  const bool whole = s.left == 0 && s.top == 0 && s.right == from.width() && s.bottom == from.height() &&
                     t.left == 0 && t.top == 0 && t.right == to.width() && t.bottom == to.height() &&
                     from.width() == to.width() && from.height() == to.height();
  if (whole) {
    // Every pixel is written: a clear waiting on the target is not needed, and a target that shows the
    // source already (an unchanged frame) is left as it is.
    target->pendingFill_.reset();
    if (std::equal(from.pixels32.begin(), from.pixels32.end(), to.pixels32.begin(), to.pixels32.end()))
      return D3D_OK;
  }
  // A partial copy keeps the rest of the target, so a waiting clear is applied first. After a
  // clear and a copy to {0,0,320,240}, the other three quarters show the clear colour.
  target->Settle();
  bool copied = gdi::StretchBlt(&target->dc_, t.left, t.top, t.right - t.left, t.bottom - t.top, &source->dc_, s.left,
                                s.top, s.right - s.left, s.bottom - s.top, gdi::SRCCOPY);
  return copied ? D3D_OK : D3DERR_INVALIDCALL;
}

HRESULT Device::GetRenderTargetData(Surface* source, Surface* target) {
  if (!source || !target || source == target) return D3DERR_INVALIDCALL;
  if (source->dcLent() || target->dcLent()) return D3DERR_INVALIDCALL;
  if (source->bitmap().width() != target->bitmap().width() || source->bitmap().height() != target->bitmap().height())
    return D3DERR_INVALIDCALL;
  // Both bitmap() calls settle, so a clear waiting on the source is copied, and one waiting on the
  // target is applied and then overwritten.
  target->bitmap().pixels32 = source->bitmap().pixels32;
  target->bitmap().PixelsChanged();
  return D3D_OK;
}

HRESULT Device::SetRenderState(uint32_t state, uint32_t value) {
  // States are only recorded; GetRenderState reads them back (0 for a state never set), and
  // nothing in this file draws with them.
  renderStates_[state] = value;
  return D3D_OK;
}

HRESULT Device::GetRenderState(uint32_t state, uint32_t* value) const {
  if (!value) return D3DERR_INVALIDCALL;
  auto found = renderStates_.find(state);
  *value = found == renderStates_.end() ? 0 : found->second;
  return D3D_OK;
}

HRESULT Device::Present(const gdi::RECT* sourceRect, const gdi::RECT* targetRect, win::HWND overrideWindow,
                        const void* dirtyRegion) {
  if (sourceRect || targetRect || overrideWindow || dirtyRegion) return D3DERR_INVALIDCALL;
  if (lost_) return D3DERR_DEVICELOST;
  win::PresentFrame(backBuffer_->bitmap());
  return D3D_OK;
}

}  // namespace d3d
