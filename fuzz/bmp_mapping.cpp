// Picture files over arbitrary bytes: loaded as the game loads a sheet, mapped to the game palette
// (doubled into an 8-bit picture, turned, mirrored by the face and weapon holders) and masked.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "game/graphics/game_palette.h"
#include "game/graphics/picture_mask.h"
#include "default_flags.h"
#include "platform/image_files.h"
#include "shell/consumption_graphic.h"
#include "shell/face_graphic.h"
#include "shell/picture_info.h"
#include "shell/picture_making.h"
#include "shell/weapon_graphic.h"

namespace {

// Each input is written into a folder of this process's own under the temporary folder, removed with
// its file when the fuzzer ends.
const std::string& PicturePath() {
  // The folder is made once per process; mkdtemp turns the XXXXXX into a name of its own, and if
  // that fails the fuzzer aborts, since no input could be written.
  static const std::string folder = [] {
    const char* tmp = std::getenv("TMPDIR");
    // TMPDIR is used only when it is set and not empty, otherwise /tmp.
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/fuzz-bmp-XXXXXX";
    if (!mkdtemp(pattern.data())) std::abort();
    return pattern;
  }();
  // Every input overwrites this one file, so only the last input is left on disk until the process
  // ends.
  static const std::string path = folder + "/input.bmp";
  // The exit handler removes the file before the folder, because rmdir removes only an empty
  // folder; the static bool makes the registration happen once, together with the statics.
  static const bool cleanup = std::atexit([] {
                                std::remove(path.c_str());
                                rmdir(folder.c_str());
                              }) == 0;
  (void)cleanup;
  return path;
}

void Release(gdi::HDC dc, gdi::HBITMAP bitmap) {
  gdi::DeleteDC(dc);
  gdi::DeleteObject(bitmap);
}

}  // namespace

// The largest real picture sheet is about 330 kilobytes.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  // 512 kilobytes leaves room above the 330-kilobyte sheet, and a close_fd_mask of 2 closes
  // standard error.
  fuzzing::DefaultFlag(argc, argv, "-max_len=" + std::to_string(512 * 1024));
  fuzzing::DefaultFlag(argc, argv, "-close_fd_mask=2");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Built on the first input from two given colours, then shared by every input.
  static gdi::BITMAPINFO palette = [] {
    gdi::BITMAPINFO info{};
    info.bmiHeader.biBitCount = 8;
    const auto table = GamePalette({{255, 0, 0}, {0, 128, 0}});
    std::copy(table.begin(), table.end(), info.bmiColors);
    return info;
  }();
  g_pPaletteInfo = &palette;
  g_dibHeader.biBitCount = 32;

  const std::string& path = PicturePath();
  if (FILE* f = std::fopen(path.c_str(), "wb")) {
    std::fwrite(data, 1, size, f);
    std::fclose(f);
  }
  // Bytes that do not load as a bitmap end the input here, before any context is made.
  gdi::HBITMAP sheet = gdi::LoadImage(nullptr, path.c_str(), gdi::IMAGE_BITMAP, 0, 0, gdi::LR_LOADFROMFILE);
  if (!sheet) return 0;
  const gdi::BITMAP info = SizeRecord(sheet);
  gdi::HDC sheetDC = gdi::CreateCompatibleDC(nullptr);
  gdi::SelectObject(sheetDC, sheet);
  // Only pictures of at most 4096 pixels are mapped, e.g. 64 x 64 passes and 65 x 64 does not; the
  // product is taken in 64 bits so it cannot overflow.
  if (int64_t(info.bmWidth) * info.bmHeight <= 64 * 64) {
    gdi::HBITMAP doubled = PictureFrom(g_pPaletteInfo, 2 * info.bmWidth, 2 * info.bmHeight, nullptr);
    gdi::HDC doubledDC = gdi::CreateCompatibleDC(nullptr);
    gdi::SelectObject(doubledDC, doubled);
    DrawDoubled(doubledDC, 0, 0, sheetDC, info.bmWidth, info.bmHeight);
    gdi::HDC maskDC = nullptr, scratchDC = nullptr;
    gdi::HBITMAP mask = nullptr, scratch = nullptr;
    gdi::COLORREF saved = 0;
    void* bits = nullptr;
    std::array<gdi::RGBQUAD, 256> table{};
    MakePictureMask(doubledDC, 2 * info.bmWidth, 2 * info.bmHeight, maskDC, mask,
                    PictureMaskScratch{scratchDC, scratch, saved, bits, table});
    Release(maskDC, mask);
    Release(doubledDC, doubled);

    // Width and height swap for the turned picture: a 10 x 3 sheet gives 3 x 10.
    gdi::HBITMAP turned = PictureFrom(g_pPaletteInfo, info.bmHeight, info.bmWidth, nullptr);
    gdi::HDC turnedDC = gdi::CreateCompatibleDC(nullptr);
    gdi::SelectObject(turnedDC, turned);
    // The points receive the sheet's top-left, top-right and bottom-left corners, so the sheet's
    // top edge lands on the left edge.
    const gdi::POINT points[3] = {{0, info.bmWidth}, {0, 0}, {info.bmHeight, info.bmWidth}};
    gdi::PlgBlt(turnedDC, points, sheetDC, 0, 0, info.bmWidth, info.bmHeight, nullptr, 0, 0);
    Release(turnedDC, turned);

    FaceGraphic face(sheetDC, info);
    WeaponGraphic weapon(sheetDC, info);
    ConsumptionGraphic panel(gdi::RGB(255, 255, 255), gdi::RGB(0, 151, 0), sheetDC, info);
  }
  // The sheet is released on both paths, after every picture made from it.
  Release(sheetDC, sheet);
  return 0;
}
