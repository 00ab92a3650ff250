// What the title tests share: a data folder that can show the title (the built one, with a small glyph
// sheet and sounds where the build has none yet), the title's colours and places, and a reference
// drawing of the font's GBK characters to compare a frame with.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "game/screen_stage.h"
#include "platform/encoding.h"
#include "platform/raster.h"
#include "support/bmp_bytes.h"
#include "shell/winmain.h"
#include "support/headless_run.h"
#include "support/kept_saves.h"
#include "support/temp_dir.h"
#include "support/text_cells.h"
#include "support/wave_bytes.h"
#include "text/gbk_glyphs.h"

namespace title_fixture {

constexpr uint32_t kBackground = 0x050505;
constexpr uint32_t kPanel = 0x1B3F5F;
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr int kItemX = 288, kItemTop = 176, kRowHeight = 32, kCursorX = 272;

// A glyph sheet as stored (8 by 8 cells, 32 a row, five rows): every cell but the blank one (column
// 31 of row 4) has a 4 by 4 block of ink in its middle, the rest is the transparent key colour.
inline std::string GlyphSheetBmp() {
  testing_support::TestPicture sheet(256, 40, 0x00C8C8);
  for (int row = 0; row < 5; ++row)
    for (int column = 0; column < 32; ++column) {
      if (row == 4 && column == 31) continue;
      for (int y = 2; y < 6; ++y)
        for (int x = 2; x < 6; ++x) sheet.at(column * 8 + x, row * 8 + y) = 0xC8C8C8;
    }
  return testing_support::BmpBytes(sheet);
}

inline void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  std::filesystem::create_directories(path.parent_path());
  FILE* f = std::fopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr) << path;
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
}

// Writes the file unless the data folder already has one.
inline void WriteIfMissing(const std::filesystem::path& path, const std::string& bytes) {
  if (!std::filesystem::exists(path)) WriteFile(path, bytes);
}

// The built data folder copied to `folder`, with a glyph sheet where it has none, no save file, a
// cursor sound of 50 ms and ten seconds of each piece of menu music.
inline void MakeTitleData(const std::filesystem::path& folder) {
  testing_support::CopyBuiltData(folder);
  std::filesystem::create_directories(folder / "Datas");
  testing_support::RemoveSaves(folder);
  WriteIfMissing(folder / "Graphics/string.bmp", GlyphSheetBmp());
  using testing_support::PcmWave;
  WriteFile(folder / "Sounds/select.wav", PcmWave(1, 16, 1000, std::string(100, '\x01')));
  for (const char* music : {"Bgms/Menu.wav", "Bgms/Opening.wav"})
    WriteFile(folder / music, PcmWave(1, 16, 1000, std::string(20000, '\x01')));
}

using testing_support::FramePixel;

// Pixels of the rectangle [x, x + w) × [y, y + h) that have the colour.
inline int CountColour(const FramePixel& at, int32_t x, int32_t y, int32_t w, int32_t h, uint32_t colour) {
  int count = 0;
  for (int32_t dy = 0; dy < h; ++dy)
    for (int32_t dx = 0; dx < w; ++dx) count += at(x + dx, y + dy) == colour;
  return count;
}

// The text's two-byte characters (UTF-8 in, GBK cells out) drawn in white on the panel colour, one 16
// by 16 cell each from (x, y) on: a 32-bit picture of the cells only.
class GbkReference {
 public:
  explicit GbkReference(const std::string& utf8) {
    const std::string gbk = enc::Gbk(utf8);
    cells_ = int32_t(gbk.size() / 2);
    dc_ = gdi::CreateCompatibleDC(nullptr);
    bitmap_ = gdi::CreateBitmap(16 * cells_, 16, 1, 32, nullptr);
    gdi::SelectObject(dc_, bitmap_);
    for (uint32_t& pixel : bitmap_->pixels32) pixel = kPanel;
    text::GbkGlyphs& glyphs = text::GbkGlyphs::Shared();
    for (int32_t k = 0; k < cells_; ++k) {
      const int cell = glyphs.CellOf(uint8_t(gbk[size_t(2 * k)]), uint8_t(gbk[size_t(2 * k + 1)]));
      EXPECT_GE(cell, 0) << utf8 << " character " << k;
      if (cell >= 0) glyphs.Draw(dc_, 16 * k, 0, cell, 255, 255, 255);
    }
  }
  ~GbkReference() {
    gdi::DeleteDC(dc_);
    gdi::DeleteObject(bitmap_);
  }
  GbkReference(const GbkReference&) = delete;
  GbkReference& operator=(const GbkReference&) = delete;

  // Pixels of the cells that differ from the frame's picture at (x, y); every cell must show ink.
  int Mismatches(const FramePixel& at, int32_t x, int32_t y) const {
    int wrong = 0;
    for (int32_t dy = 0; dy < 16; ++dy)
      for (int32_t dx = 0; dx < 16 * cells_; ++dx)
        wrong += at(x + dx, y + dy) != (bitmap_->PixelValue(dx, dy) & 0xFFFFFF);
    return wrong;
  }
  // White pixels of the reference's cell k.
  int Ink(int32_t k) const {
    int ink = 0;
    for (int32_t dy = 0; dy < 16; ++dy)
      for (int32_t dx = 0; dx < 16; ++dx) ink += (bitmap_->PixelValue(16 * k + dx, dy) & 0xFFFFFF) == kWhite;
    return ink;
  }
  int32_t cells() const { return cells_; }

 private:
  int32_t cells_ = 0;
  gdi::HDC dc_ = nullptr;
  gdi::HBITMAP bitmap_ = nullptr;
};

// Runs `frames` frames of the game from the title with the script, calling the checks after the frames
// given (after n frames, frames 0 to n - 1 have run; a key pressed at frame f is seen by frame f).
inline void RunTitle(const testing_support::TempDir& dir, int frames, const std::string& script,
                     const std::map<int, std::function<void(CScreenStage&)>>& after) {
  testing_support::InProcessRun run;
  run.frames = frames;
  run.script = script;
  int checked = 0;
  run.afterFrame = [&](uint64_t n) {
    auto action = after.find(int(n));
    if (action == after.end()) return;
    action->second(*g_pScreen);
    ++checked;
  };
  EXPECT_EQ(testing_support::RunInProcess(dir.path(), run), 0);
  EXPECT_EQ(checked, int(after.size()));
}

}  // namespace title_fixture
