// The fixed texts of the ending's rolls, written here in UTF-8 and converted once: the cast list and
// its captions for the upright columns (GBK, as the platform's column text reads them), and the staff
// credits for the bitmap font (the full-width Latin letters as the glyph table's Shift-JIS codes).
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace scene {

inline constexpr size_t kCastCount = 70;        // 68 in the bands, then the two zoomed-in entries
inline constexpr size_t kStaffCreditCount = 12;  // "STAFF", ten role headings, the dedication line

struct StaffCredit {
  std::string heading;  // bitmap-font codes
  int32_t y = 0;        // 432 when it stands alone, 416 over its handle
  std::string handle;   // empty when it has none; drawn at y 448
};

struct RollTexts {
  std::string castHeading;        // "出演"
  std::vector<std::string> cast;  // 70 names, 3 to 5 full-width characters
  std::string specialGivenName;   // the given name of the last entry, three characters
  std::string specialLabel;       // "特别出演", beside the band of the special appearances
  std::string specialLabelZoom;   // "特別出演", beside the last entry as it grows in
  std::vector<StaffCredit> staff;  // in the order they are shown
  std::string gameOver;           // "游戏结束"
};

const RollTexts& Rolls();

// A caption column: "．" with blanks up to the length of the name it stands beside (at least two).
std::string RollCaption(size_t nameBytes);

// The x at which a bitmap-font text of this stored length stands centred on x 320.
inline int32_t CentredOn320(size_t bytes) { return 320 - 4 * int32_t(bytes); }

}  // namespace scene
