// What the headless runs through the town share: the kept fixture files, a data folder whose only save
// is a kept one, the leader (player 1's fighter) and its purse, the texts the town drew, screenshots of
// the frame and the pixels a picture shows beside the band's blue or a plain background.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "chara/chara.h"
#include "chara/status.h"
#include "game/screen_stage.h"
#include "platform/image_files.h"
#include "shell/winmain.h"
#include "support/build_paths.h"
#include "support/headless_run.h"
#include "support/kept_saves.h"
#include "support/player_one.h"
#include "support/temp_dir.h"
#include "town/town_draw_log.h"

namespace townrun {

// The bytes of a file, or nothing when it cannot be read.
inline std::string ReadTownFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// The built data in `dir`, with the kept save `fixture` as slot 0 and no other save.
inline void InstallTownSave(const testing_support::TempDir& dir, const std::string& fixture) {
  testing_support::CopyBuiltData(dir.path());
  testing_support::InstallSave(dir.path(), testing_support::FixtureBytes(fixture));
}

// Player 1's purse, or null.
inline Party* TownPurse(CScreenStage& s) {
  Chara* leader = testing_support::PlayerOne(s);
  return leader ? leader->status->party : nullptr;
}

// Whether the town drew `text` at (x, y) since the log was last emptied.
inline bool Drew(const town::DrawLog& log, const std::string& text, int32_t x, int32_t y) {
  for (const town::DrawnText& t : log.texts)
    if (t.text == text && t.x == x && t.y == y) return true;
  return false;
}

// Screenshots of the current frame, kept as PNG files in the test's folder.
struct TownShots {
  const testing_support::TempDir& dir;
  std::vector<std::pair<std::string, std::filesystem::path>> taken;

  void Take(const std::string& what) {
    const std::filesystem::path path = dir / (what + ".png");
    if (FrameBitmap() && plat::WritePng(*FrameBitmap(), path.string())) taken.push_back({what, path});
  }

  // The pictures taken, read back by name; false (each failure reported) when one cannot be read.
  bool ReadAll(std::map<std::string, plat::RgbImage>& images) const {
    bool all = true;
    for (const auto& [what, path] : taken) {
      const bool read = plat::ReadPng(path.string(), images[what]);
      EXPECT_TRUE(read) << what;
      all = all && read;
    }
    return all;
  }
};

// Pixels of the picture in the rectangle that are not the band's blue.
inline int OffBand(const plat::RgbImage& image, int x, int y, int w, int h) {
  int n = 0;
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i) n += image.at(i, j) != 0x1B3F5Fu;
  return n;
}

// Pixels of the picture in the rectangle that differ from its top-left pixel.
inline int MarkedIn(const plat::RgbImage& image, int x, int y, int w, int h) {
  int n = 0;
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i) n += image.at(i, j) != image.at(x, y);
  return n;
}

}  // namespace townrun
