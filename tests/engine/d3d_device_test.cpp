// The Direct3D device of the engine drawing mode: surfaces on raster bitmaps, lent device contexts,
// clearing, scenes, the two copies and presenting.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "platform/backend.h"
#include "platform/d3d9.h"
#include "platform/headless/headless_backend.h"
#include "support/headless_run.h"

namespace d3d_device_test {

using namespace d3d;
using testing_support::CurrentHeadless;

// True when every pixel's low 24 bits equal `rgb`; the top byte is ignored.
bool Uniform(const gdi::Bitmap& bitmap, uint32_t rgb) {
  return std::all_of(bitmap.pixels32.begin(), bitmap.pixels32.end(),
                     [rgb](uint32_t p) { return (p & 0xFFFFFF) == rgb; });
}

class Direct3DDevice : public ::testing::Test {
 protected:
  void SetUp() override {
    // The headless backend goes in before the device is made, and TearDown removes it after the
    // last release.
    plat::UseBackend(std::make_unique<plat::HeadlessBackend>());
    device = Device::Create(nullptr, true);
    ASSERT_EQ(device->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &backBuffer), D3D_OK);
    // A 640 × 480 surface in the same X8R8G8B8 format as the back buffer.
    ASSERT_EQ(device->CreateOffscreenPlainSurface(640, 480, D3DFMT_X8R8G8B8, D3DPOOL_DEFAULT, &surface, nullptr),
              D3D_OK);
  }
  void TearDown() override {
    // The surfaces are released before the device, then the backend is cleared.
    surface->Release();
    backBuffer->Release();
    device->Release();
    plat::UseBackend(nullptr);
  }
  Device* device = nullptr;
  Surface* backBuffer = nullptr;
  Surface* surface = nullptr;
};

TEST_F(Direct3DDevice, BackBufferIsTheFrameAndSurfacesAreXrgb) {
  EXPECT_EQ(backBuffer->bitmap().width(), 640);
  EXPECT_EQ(backBuffer->bitmap().height(), 480);
  EXPECT_EQ(backBuffer->bitmap().bitsPerPixel(), 32);
  Surface* again = nullptr;
  ASSERT_EQ(device->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &again), D3D_OK);
  // Asking again returns the same surface with one more reference, which is released next.
  EXPECT_EQ(again, backBuffer);
  again->Release();
  // Only back buffer 0 exists, and the failed call sets the out pointer to null.
  EXPECT_EQ(device->GetBackBuffer(0, 1, D3DBACKBUFFER_TYPE_MONO, &again), D3DERR_INVALIDCALL);
  EXPECT_EQ(again, nullptr);

  Surface* other = nullptr;
  // Format 21 and a zero width are both refused, leaving `other` null.
  EXPECT_EQ(device->CreateOffscreenPlainSurface(640, 480, 21, D3DPOOL_DEFAULT, &other, nullptr), D3DERR_INVALIDCALL);
  EXPECT_EQ(device->CreateOffscreenPlainSurface(0, 480, D3DFMT_X8R8G8B8, D3DPOOL_DEFAULT, &other, nullptr),
            D3DERR_INVALIDCALL);
  EXPECT_EQ(other, nullptr);
}

TEST_F(Direct3DDevice, DeviceContextIsLentOnceAndKeepsItsSettings) {
  gdi::HDC dc = nullptr, second = nullptr;
  ASSERT_EQ(surface->GetDC(&dc), D3D_OK);
  // A second GetDC while the first context is lent is refused.
  EXPECT_EQ(surface->GetDC(&second), D3DERR_INVALIDCALL);
  gdi::SetTextColor(dc, gdi::RGB(1, 2, 3));
  gdi::HDC stranger = gdi::CreateCompatibleDC(nullptr);
  // Only the context that was lent can be given back, and only once.
  EXPECT_EQ(surface->ReleaseDC(stranger), D3DERR_INVALIDCALL);
  gdi::DeleteDC(stranger);
  EXPECT_EQ(surface->ReleaseDC(dc), D3D_OK);
  EXPECT_EQ(surface->ReleaseDC(dc), D3DERR_INVALIDCALL);
  ASSERT_EQ(surface->GetDC(&second), D3D_OK);
  // The context lent next keeps the text colour set on the first and draws into the surface's own
  // bitmap.
  EXPECT_EQ(gdi::GetTextColor(second), gdi::RGB(1, 2, 3));
  EXPECT_EQ(&surface->bitmap(), second->bitmap);
  surface->ReleaseDC(second);
}

TEST_F(Direct3DDevice, ClearFillsTheTargetOnlyWhenAsked) {
  // ARGB(255, 200, 0, 0) fills the frame as 0xC80000, 200 being 0xC8.
  EXPECT_EQ(device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, D3DCOLOR_ARGB(255, 200, 0, 0), 1.0f, 0),
            D3D_OK);
  EXPECT_TRUE(Uniform(backBuffer->bitmap(), 0xC80000));
  // Without D3DCLEAR_TARGET the frame is left as it was.
  EXPECT_EQ(device->Clear(0, nullptr, D3DCLEAR_ZBUFFER, D3DCOLOR_ARGB(255, 0, 0, 9), 1.0f, 0), D3D_OK);
  EXPECT_TRUE(Uniform(backBuffer->bitmap(), 0xC80000));
  gdi::RECT part{0, 0, 1, 1};
  // A list of rectangles is refused.
  EXPECT_EQ(device->Clear(1, &part, D3DCLEAR_TARGET, 0, 1.0f, 0), D3DERR_INVALIDCALL);
}

TEST_F(Direct3DDevice, ClearShowsWhereverTheFrameIsLookedAtUnlessAWholeCopyCoversIt) {
  const uint32_t red = 0xC80000;
  auto clear = [&] { device->Clear(0, nullptr, D3DCLEAR_TARGET, D3DCOLOR_ARGB(255, 200, 0, 0), 1.0f, 0); };
  // The source surface holds 0x050505, so a copied pixel differs from the red clear.
  surface->bitmap().pixels32.assign(surface->bitmap().pixels32.size(), 0x050505);

  // A copy of part of a surface: the rest shows the clear.
  clear();
  gdi::RECT half{0, 0, 320, 480};
  // The left half is copied; the right half still shows the clear.
  ASSERT_EQ(device->StretchRect(surface, &half, backBuffer, &half, D3DTEXF_NONE), D3D_OK);
  EXPECT_EQ(backBuffer->bitmap().PixelValue(0, 0), 0x050505u);
  EXPECT_EQ(backBuffer->bitmap().PixelValue(639, 479), red);

  // A whole copy covers it, whether the frame held the copied pixels before or not.
  for (int round = 0; round < 2; ++round) {
    clear();
    ASSERT_EQ(device->StretchRect(surface, nullptr, backBuffer, nullptr, D3DTEXF_NONE), D3D_OK);
    EXPECT_TRUE(Uniform(backBuffer->bitmap(), 0x050505));
  }

  // Lent out, presented or read: the clear shows.
  clear();
  gdi::HDC dc = nullptr;
  ASSERT_EQ(backBuffer->GetDC(&dc), D3D_OK);
  // Reading through a lent context shows the clear.
  EXPECT_EQ(dc->bitmap->PixelValue(5, 5), red);
  backBuffer->ReleaseDC(dc);
  // After a whole copy, a later clear still shows at Present.
  ASSERT_EQ(device->StretchRect(surface, nullptr, backBuffer, nullptr, D3DTEXF_NONE), D3D_OK);
  clear();
  ASSERT_EQ(device->Present(nullptr, nullptr, nullptr, nullptr), D3D_OK);
  EXPECT_TRUE(Uniform(static_cast<const Surface*>(backBuffer)->bitmap(), red));
  // A cleared surface copied onward gives its clear.
  clear();
  // Copying the cleared back buffer to the surface gives red throughout.
  ASSERT_EQ(device->GetRenderTargetData(backBuffer, surface), D3D_OK);
  EXPECT_TRUE(Uniform(surface->bitmap(), red));
}

TEST_F(Direct3DDevice, ScenesPairUp) {
  EXPECT_EQ(device->EndScene(), D3DERR_INVALIDCALL);
  EXPECT_EQ(device->BeginScene(), D3D_OK);
  EXPECT_EQ(device->BeginScene(), D3DERR_INVALIDCALL);
  EXPECT_EQ(device->EndScene(), D3D_OK);
}

TEST_F(Direct3DDevice, StretchRectScalesTheWholeSurface) {
  Surface* small = nullptr;
  ASSERT_EQ(device->CreateOffscreenPlainSurface(2, 2, D3DFMT_X8R8G8B8, D3DPOOL_DEFAULT, &small, nullptr), D3D_OK);
  small->bitmap().pixels32 = {0x010101, 0x020202, 0x030303, 0x040404};
  // Each of the 2 × 2 source pixels fills a 320 × 240 quarter: (319, 239) is still the first and
  // (320, 0) the second.
  ASSERT_EQ(device->StretchRect(small, nullptr, backBuffer, nullptr, D3DTEXF_NONE), D3D_OK);
  const gdi::Bitmap& frame = backBuffer->bitmap();
  EXPECT_EQ(frame.PixelValue(0, 0), 0x010101u);
  EXPECT_EQ(frame.PixelValue(319, 239), 0x010101u);
  EXPECT_EQ(frame.PixelValue(320, 0), 0x020202u);
  EXPECT_EQ(frame.PixelValue(0, 240), 0x030303u);
  EXPECT_EQ(frame.PixelValue(639, 479), 0x040404u);
  // Different sizes cannot go through the fallback copy.
  EXPECT_EQ(device->GetRenderTargetData(small, backBuffer), D3DERR_INVALIDCALL);
  small->Release();
}

TEST_F(Direct3DDevice, CopiesWaitForTheDeviceContext) {
  surface->bitmap().pixels32.assign(surface->bitmap().pixels32.size(), 0x050505);
  gdi::HDC dc = nullptr;
  ASSERT_EQ(surface->GetDC(&dc), D3D_OK);
  // While the surface's context is lent, both copies are refused and the frame keeps other pixels.
  EXPECT_EQ(device->StretchRect(surface, nullptr, backBuffer, nullptr, D3DTEXF_NONE), D3DERR_INVALIDCALL);
  EXPECT_EQ(device->GetRenderTargetData(surface, backBuffer), D3DERR_INVALIDCALL);
  surface->ReleaseDC(dc);
  EXPECT_FALSE(Uniform(backBuffer->bitmap(), 0x050505));

  device->SetStretchRectSupportedForTesting(false);
  // With StretchRect reported as unsupported it returns D3DERR_NOTAVAILABLE, while
  // GetRenderTargetData still copies the equal-size surface.
  EXPECT_EQ(device->StretchRect(surface, nullptr, backBuffer, nullptr, D3DTEXF_NONE), D3DERR_NOTAVAILABLE);
  EXPECT_EQ(device->GetRenderTargetData(surface, backBuffer), D3D_OK);
  EXPECT_TRUE(Uniform(backBuffer->bitmap(), 0x050505));
}

TEST_F(Direct3DDevice, PresentShowsTheBackBufferUnlessLost) {
  EXPECT_EQ(device->TestCooperativeLevel(), D3D_OK);
  EXPECT_EQ(device->Present(nullptr, nullptr, nullptr, nullptr), D3D_OK);
  // The headless backend counts one shown frame.
  EXPECT_EQ(CurrentHeadless().presents(), 1);

  device->SetLostForTesting(true);
  EXPECT_EQ(device->TestCooperativeLevel(), D3DERR_DEVICELOST);
  // A lost device shows nothing and counts no frame; Reset brings it back.
  EXPECT_EQ(device->Present(nullptr, nullptr, nullptr, nullptr), D3DERR_DEVICELOST);
  EXPECT_EQ(CurrentHeadless().presents(), 1);
  EXPECT_EQ(device->Reset(), D3D_OK);
  EXPECT_EQ(device->TestCooperativeLevel(), D3D_OK);
}

TEST_F(Direct3DDevice, RenderStatesAreKept) {
  uint32_t value = 99;
  // Alpha blending starts off.
  EXPECT_EQ(device->GetRenderState(D3DRS_ALPHABLENDENABLE, &value), D3D_OK);
  EXPECT_EQ(value, 0u);
  device->SetRenderState(D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA);
  device->GetRenderState(D3DRS_DESTBLEND, &value);
  EXPECT_EQ(value, D3DBLEND_INVSRCALPHA);
}

TEST(Direct3DReferences, BackBufferOutlivesItsDeviceWhileHeld) {
  Device* device = Device::Create(nullptr, true);
  Surface* backBuffer = nullptr;
  ASSERT_EQ(device->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &backBuffer), D3D_OK);
  // The back buffer's reference does not count on the device: AddRef gives 2, and two releases
  // reach 0.
  EXPECT_EQ(device->AddRef(), 2u);
  EXPECT_EQ(device->Release(), 1u);
  EXPECT_EQ(device->Release(), 0u);
  // Still the caller's: readable, and freed by its last release (the sanitizer build checks both).
  EXPECT_EQ(backBuffer->bitmap().width(), 640);
  // The caller held exactly one reference to the back buffer.
  EXPECT_EQ(backBuffer->Release(), 0u);
}

}  // namespace d3d_device_test
