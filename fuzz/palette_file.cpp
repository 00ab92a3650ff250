// The palette file over arbitrary bytes: its rows and the colour table made from them.
#include <cstddef>
#include <cstdint>
#include <string>

#include "game/data/data_file.h"
#include "game/graphics/game_palette.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const auto table = GamePalette(PaletteRows(datafile::TextLines(bytes)));
  // The fixed entries always win.
  if (table[253].rgbRed != 0 || table[253].rgbGreen != 200 || table[253].rgbBlue != 200) __builtin_trap();
  return 0;
}
