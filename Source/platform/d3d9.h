// The Direct3D 9 device of the engine drawing mode, as far as the game uses it: a device whose back
// buffer and offscreen plain surfaces are raster bitmaps, device contexts lent out by surfaces, clearing,
// scenes, the surface-to-surface copies, render states, the cooperative-level test and presenting the
// back buffer in the window (through the same presenter as the GDI drawing mode).
//
// The back buffer is always the 640 by 480 frame; the presenter scales it to the window or the screen.
// Objects are reference counted: Release frees an object when its last reference goes.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>

#include "platform/raster.h"
#include "platform/window.h"

namespace d3d {

using HRESULT = int32_t;
constexpr HRESULT D3D_OK = 0;
constexpr HRESULT D3DERR_DEVICELOST = HRESULT(0x88760868u);
constexpr HRESULT D3DERR_DEVICENOTRESET = HRESULT(0x88760869u);
constexpr HRESULT D3DERR_NOTAVAILABLE = HRESULT(0x8876086Au);
constexpr HRESULT D3DERR_INVALIDCALL = HRESULT(0x8876086Cu);
constexpr bool FAILED(HRESULT result) { return result < 0; }
constexpr bool SUCCEEDED(HRESULT result) { return result >= 0; }

using D3DCOLOR = uint32_t;  // 0xAARRGGBB
constexpr D3DCOLOR D3DCOLOR_ARGB(uint8_t a, uint8_t r, uint8_t g, uint8_t b) {
  return (D3DCOLOR(a) << 24) | (D3DCOLOR(r) << 16) | (D3DCOLOR(g) << 8) | D3DCOLOR(b);
}

constexpr uint32_t D3DCLEAR_TARGET = 0x1;
constexpr uint32_t D3DCLEAR_ZBUFFER = 0x2;
constexpr uint32_t D3DCLEAR_STENCIL = 0x4;

constexpr uint32_t D3DFMT_X8R8G8B8 = 22;
constexpr uint32_t D3DPOOL_DEFAULT = 0;
constexpr uint32_t D3DPOOL_SYSTEMMEM = 2;
constexpr uint32_t D3DBACKBUFFER_TYPE_MONO = 0;
constexpr uint32_t D3DTEXF_NONE = 0;

constexpr uint32_t D3DRS_DESTBLEND = 20;
constexpr uint32_t D3DRS_ALPHABLENDENABLE = 27;
constexpr uint32_t D3DBLEND_INVSRCALPHA = 6;

constexpr int32_t kFrameWidth = 640;
constexpr int32_t kFrameHeight = 480;

class Device;

// A 32-bit surface. Its device context keeps its selections from one loan to the next.
class Surface {
 public:
  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;

  unsigned long AddRef();
  unsigned long Release();

  // Lends the surface's device context; refused while it is already lent out.
  HRESULT GetDC(gdi::HDC* dc);
  // Takes the context back; refused for any other context or when none is lent out.
  HRESULT ReleaseDC(gdi::HDC dc);

  gdi::Bitmap& bitmap() {
    Settle();
    return *bitmap_;
  }
  const gdi::Bitmap& bitmap() const {
    Settle();
    return *bitmap_;
  }
  bool dcLent() const { return dcLent_; }
  // True for the context this surface lends (a borrower must not delete it).
  bool OwnsDC(gdi::HDC dc) const { return dc == &dc_; }

 private:
  friend class Device;
  Surface(int32_t width, int32_t height);
  ~Surface();

  // A clear is kept as its colour until something looks at the pixels: a whole-surface copy over it makes
  // it unneeded.
  void Settle() const;

  unsigned long references_ = 1;
  bool dcLent_ = false;
  mutable std::optional<uint32_t> pendingFill_;
  std::unique_ptr<gdi::Bitmap> bitmap_;
  gdi::Dc dc_;
};

class Device {
 public:
  // A device presenting in `window`; full screen when `windowed` is false.
  static Device* Create(win::HWND window, bool windowed);

  Device(const Device&) = delete;
  Device& operator=(const Device&) = delete;

  unsigned long AddRef();
  unsigned long Release();

  // D3D_OK while the device can draw; D3DERR_DEVICELOST while it is lost.
  HRESULT TestCooperativeLevel();
  // Makes a lost device usable again.
  HRESULT Reset();

  // The back buffer, with a new reference.
  HRESULT GetBackBuffer(unsigned swapChain, unsigned index, uint32_t type, Surface** out);
  // A new surface (X8R8G8B8 only) with one reference for the caller.
  HRESULT CreateOffscreenPlainSurface(unsigned width, unsigned height, uint32_t format, uint32_t pool, Surface** out,
                                      void* sharedHandle);

  // Fills the back buffer with the colour when the flags name the target; the depth and stencil values
  // have nothing to fill. Only a clear of the whole target (no rectangles) is supported.
  HRESULT Clear(uint32_t rectCount, const gdi::RECT* rects, uint32_t flags, D3DCOLOR color, float z, uint32_t stencil);
  HRESULT BeginScene();  // refused inside a scene
  HRESULT EndScene();    // refused outside a scene

  // Copies a rectangle of one surface onto a rectangle of another (whole surfaces when null), with
  // nearest-neighbour scaling. Refused while either surface has its device context lent out.
  HRESULT StretchRect(Surface* source, const gdi::RECT* sourceRect, Surface* target, const gdi::RECT* targetRect,
                      uint32_t filter);
  // Copies a whole surface onto another of the same size.
  HRESULT GetRenderTargetData(Surface* source, Surface* target);

  HRESULT SetRenderState(uint32_t state, uint32_t value);
  HRESULT GetRenderState(uint32_t state, uint32_t* value) const;

  // Shows the back buffer in the window. Rectangles, override window and dirty region are not supported
  // and must be null.
  HRESULT Present(const gdi::RECT* sourceRect, const gdi::RECT* targetRect, win::HWND overrideWindow,
                  const void* dirtyRegion);

  bool windowed() const { return windowed_; }
  win::HWND window() const { return window_; }
  bool inScene() const { return inScene_; }

  // For tests: lose the device (as a full-screen device does when it loses the display), and take
  // away the surface-to-surface stretch (as some display drivers do).
  void SetLostForTesting(bool lost) { lost_ = lost; }
  void SetStretchRectSupportedForTesting(bool supported) { stretchRectSupported_ = supported; }

 private:
  Device(win::HWND window, bool windowed);
  ~Device();

  unsigned long references_ = 1;
  win::HWND window_;
  bool windowed_;
  bool inScene_ = false;
  bool lost_ = false;
  bool stretchRectSupported_ = true;
  Surface* backBuffer_;
  std::map<uint32_t, uint32_t> renderStates_;
};

}  // namespace d3d
