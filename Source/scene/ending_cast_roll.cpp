// The name track of a roll frame: the "出演" heading, the cast's name columns, the two zoomed-in
// entries, the handles under the staff headings, and the random pick of the hint line.
#include <array>

#include "game/screen_stage.h"
#include "scene/ending_cast_bands.h"
#include "scene/ending_roll_texts.h"
#include "scene/ending_rolls.h"
#include "shell/game_random.h"

namespace scene {
namespace {

constexpr int32_t kNameHeight = 40, kNameWidth = 20;
constexpr int32_t kNameY = 160;
constexpr int32_t kHeadingX = 340, kHeadingY = 192;
constexpr int32_t kHandleClock = 8481, kHandleStride = 224, kHandleLength = 191;
constexpr int32_t kHandleY = 448;
constexpr int32_t kHintChoices = 84;

// Runs of bands with the same number of columns: first band, last band, columns per band.
struct BandRun {
  int32_t first, last;
  size_t count;
};
constexpr std::array<BandRun, 13> kBandRuns = {{{1, 4, 1},
                                                {5, 6, 2},
                                                {7, 8, 1},
                                                {9, 11, 2},
                                                {12, 13, 3},
                                                {14, 23, 2},
                                                {24, 27, 3},
                                                {28, 28, 2},
                                                {29, 29, 0},
                                                {30, 32, 1},
                                                {33, 35, 2},
                                                {36, 36, 3},
                                                {37, 37, 0}}};

// The staff credits with a handle under their heading, in the order of the handle bands.
const std::array<const StaffCredit*, 10>& CreditsWithHandles() {
  static const std::array<const StaffCredit*, 10> credits = [] {
    std::array<const StaffCredit*, 10> out{};
    size_t n = 0;
    for (const StaffCredit& c : Rolls().staff)
      if (!c.handle.empty() && n < out.size()) out[n++] = &c;
    return out;
  }();
  return credits;
}

}  // namespace

CastBand CastBandAt(int32_t band) {
  size_t entry = 0;
  for (const BandRun& run : kBandRuns) {
    if (band >= run.first && band <= run.last) return {run.count, entry + size_t(band - run.first) * run.count};
    if (band > run.last) entry += size_t(run.last - run.first + 1) * run.count;
  }
  return {};
}

void DrawCastRoll(CScreenStage& s) {
  ReplaceRollFont(s, RollColumnFont(kNameHeight, kNameWidth));
  const RollTexts& texts = Rolls();
  const int32_t clock = s.endingCounter;
  if (clock >= 0 && clock < kCastBandLength) {
    DrawRollColumn(s, texts.castHeading, kHeadingX, kHeadingY);
  } else if (clock >= kCastBandLength && clock < kFirstZoomClock) {
    // The first frame of a band shows no name: its captions come one frame earlier.
    if (clock % kCastBandLength == 0) return;
    const CastBand b = CastBandAt(clock / kCastBandLength);
    for (size_t k = 0; k < b.count; ++k)
      DrawRollColumn(s, texts.cast[b.firstEntry + k], kCaptionX[b.count][k] - kNameColumnOffset, kNameY);
  } else if (clock >= kFirstZoomClock && clock < kSecondZoomClock) {
    const int32_t w = clock < kFirstZoomClock + 40 ? (clock - kFirstZoomClock) / 2 + 1 : kNameWidth;
    ReplaceRollFont(s, RollColumnFont(kNameHeight, w));
    DrawRollColumn(s, texts.cast[68], 340, 320 - 8 * w);
  } else if (clock >= kSecondZoomClock && clock <= kZoomsEnd) {
    const int32_t w = clock < kSecondZoomClock + 120 ? (clock - kSecondZoomClock) / 6 + 1 : kNameWidth;
    ReplaceRollFont(s, RollColumnFont(2 * w, w));
    DrawRollColumn(s, texts.cast[69], 320 + w, 240 - 4 * w);
  } else if (clock >= kHandleClock && clock < kHandleClock + kHandleStride * 10) {
    const int32_t into = clock - kHandleClock;
    if (into % kHandleStride >= kHandleLength) return;
    const size_t k = size_t(into / kHandleStride);
    const StaffCredit* credit = CreditsWithHandles()[k];
    if (credit) DrawRollLine(s, credit->handle, CentredOn320(credit->handle.size()), kHandleY);
    // The last handle's frames draw the hint line's choice; the last of them decides.
    if (k == 9) s.randomPick = int32_t(int64_t(Random()) * kHintChoices / 32768);
  }
}

}  // namespace scene
