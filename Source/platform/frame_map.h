// Where each pixel of a scaled picture comes from in the frame it shows: a frame column for every column
// and a frame row for every row of the output, or -1 where the output shows black (the bars beside a
// letterboxed picture). The window's paint and the presenter draw through such maps.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace plat {

struct FrameMap {
  int32_t frameWidth = 0, frameHeight = 0;
  std::vector<int32_t> columns, rows;
  int32_t width() const { return int32_t(columns.size()); }
  int32_t height() const { return int32_t(rows.size()); }
  bool operator==(const FrameMap&) const = default;
};

// A frame stretched over width x height as StretchBlt stretches it: nearest neighbour at pixel centres.
FrameMap StretchMap(int32_t frameWidth, int32_t frameHeight, int32_t width, int32_t height);

// `outer` places a picture of inner's output size on a larger output (its entries are inner's columns and
// rows); the result maps that output straight to inner's frame.
FrameMap Compose(const FrameMap& outer, const FrameMap& inner);

// Draws `frame` (rows of map.frameWidth pixels, 0x00RRGGBB) through the map into rows `pitch` pixels apart.
// The black bars are drawn only when `bars` is set: they stay as they are while the map does.
void DrawFrame(const uint32_t* frame, const FrameMap& map, uint32_t* out, size_t pitch, bool bars);

}  // namespace plat
