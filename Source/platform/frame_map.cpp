/*
 * Builds and applies FrameMaps. StretchMap fills each axis with frame indices taken from
 * gdi::detail::MapAxis, and Compose chains a placement map onto a stretch map by looking each
 * outer entry up in the inner one. DrawFrame then copies frame pixels to an output surface through
 * a map. Entries of -1, or indices outside the frame, mean black: DrawFrame trims them from both
 * ends of every row and paints them only when asked to draw bars.
 */
#include "platform/frame_map.h"

#include <algorithm>
#include <cstring>

#include "platform/raster_internal.h"
#include "platform/raster_kernels.h"

namespace plat {

FrameMap StretchMap(int32_t frameWidth, int32_t frameHeight, int32_t width, int32_t height) {
  FrameMap map;
  map.frameWidth = std::max(frameWidth, 0);
  map.frameHeight = std::max(frameHeight, 0);
  auto axis = [](int32_t from, int32_t to, std::vector<int32_t>& out) {
    // Every output position starts at -1, and only the span MapAxis reports (mapped.source.size()
    // entries from mapped.first) receives frame indices, so positions it leaves out stay black; a
    // negative `to` gives an empty axis.
    out.assign(size_t(std::max(to, 0)), -1);
    gdi::detail::AxisMap mapped;
    gdi::detail::MapAxis(0, to, to, 0, from, from, mapped);
    for (size_t i = 0; i < mapped.source.size(); ++i) out[size_t(mapped.first) + i] = mapped.source[i];
  };
  axis(map.frameWidth, width, map.columns);
  axis(map.frameHeight, height, map.rows);
  return map;
}

FrameMap Compose(const FrameMap& outer, const FrameMap& inner) {
  FrameMap map;
  // The result indexes inner's frame, so it takes inner's frame size.
  map.frameWidth = inner.frameWidth;
  map.frameHeight = inner.frameHeight;
  auto through = [](const std::vector<int32_t>& first, const std::vector<int32_t>& second, std::vector<int32_t>& out) {
    out.resize(first.size());
    for (size_t i = 0; i < first.size(); ++i) {
      const int32_t at = first[i];
      // An outer entry that is -1 or past inner's size stays -1; otherwise inner's entry, itself
      // possibly -1, passes through: outer column 5 holding 2 with inner.columns[2] == 7 gives
      // output column 5 the frame column 7.
      out[i] = at >= 0 && size_t(at) < second.size() ? second[size_t(at)] : -1;
    }
  };
  through(outer.columns, inner.columns, map.columns);
  through(outer.rows, inner.rows, map.rows);
  return map;
}

void DrawFrame(const uint32_t* frame, const FrameMap& map, uint32_t* out, size_t pitch, bool bars) {
  const size_t width = size_t(map.width()), frameWidth = size_t(map.frameWidth);
  const int32_t* columns = map.columns.data();
  // The picture's columns [left, right); a column outside the frame inside them is drawn black.
  size_t left = 0, right = width;
  while (left < width && (columns[left] < 0 || size_t(columns[left]) >= frameWidth)) ++left;
  while (right > left && (columns[right - 1] < 0 || size_t(columns[right - 1]) >= frameWidth)) --right;
  // identity needs the span as wide as the frame with each column i holding i - left, so a row is
  // one memcpy; plain means every column in the span lies inside the frame, so the gather needs no
  // bounds checks.
  bool plain = true, identity = right - left == frameWidth;
  for (size_t i = left; i < right; ++i) {
    plain = plain && columns[i] >= 0 && size_t(columns[i]) < frameWidth;
    identity = identity && size_t(columns[i]) == i - left;
  }
  const size_t count = right - left;
  const uint32_t* previous = nullptr;
  int32_t previousRow = -1;
  for (size_t j = 0; j < map.rows.size(); ++j) {
    uint32_t* row = out + j * pitch;
    const int32_t source = map.rows[j];
    // A row outside the frame is blacked only when bars are drawn; resetting previousRow stops the
    // next row from copying across it.
    if (source < 0 || source >= map.frameHeight) {
      if (bars) gdi::detail::Fill32(row, width, 0);
      previousRow = -1;
      continue;
    }
    if (source == previousRow) {
      // A row repeated by the scaling: the output row above holds it already.
      std::memcpy(row + left, previous + left, count * sizeof *row);
    } else {
      const uint32_t* from = frame + size_t(source) * frameWidth;
      if (identity) {
        std::memcpy(row + left, from, count * sizeof *row);
      } else if (plain) {
        gdi::detail::RowGather32(row + left, from, columns + left, count);
      } else {
        for (size_t i = left; i < right; ++i)
          row[i] = columns[i] >= 0 && size_t(columns[i]) < frameWidth ? from[columns[i]] : 0u;
      }
      // Later rows with the same source copy from this output row instead of the frame.
      previous = row;
      previousRow = source;
    }
    // The bars span [0, left) and [right, width).
    if (bars) {
      gdi::detail::Fill32(row, left, 0);
      gdi::detail::Fill32(row + right, width - right, 0);
    }
  }
}

}  // namespace plat
