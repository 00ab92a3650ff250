// The bands of the cast columns that the two tracks of a roll frame share: which cast entries band k
// (192 frames from clock 192 k) shows and in which columns. The name track's columns stand 30 pixels
// left of their captions.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

namespace scene {

inline constexpr int32_t kCastBandLength = 192;
inline constexpr int32_t kLastCastBand = 37;  // the last band of the columns (it shows none)

struct CastBand {
  size_t count = 0;       // 0 to 3 columns
  size_t firstEntry = 0;  // the cast entry (from 0) of the rightmost column
};

// The band of the clock 192 k to 192 k + 191; bands outside 1 to 37 show nothing.
CastBand CastBandAt(int32_t band);

// The captions' x by the number of columns, right to left.
inline constexpr std::array<std::array<int32_t, 3>, 4> kCaptionX = {
    {{0, 0, 0}, {370, 0, 0}, {434, 306, 0}, {498, 370, 242}}};
inline constexpr int32_t kNameColumnOffset = 30;

// The two zoom-ins after the bands: the last boss, then the special appearance.
inline constexpr int32_t kFirstZoomClock = 7296, kSecondZoomClock = 7680, kZoomsEnd = 8063;

}  // namespace scene
