// The label track of a roll frame: the caption columns beside the cast's names, the two zoom-ins, the
// staff headings and the dedication line, the game-over page and, for good, the closing comment.
#include <algorithm>

#include "game/screen_stage.h"
#include "platform/raster.h"
#include "scene/ending_cast_bands.h"
#include "scene/ending.h"
#include "scene/ending_hints.h"
#include "scene/ending_roll_texts.h"
#include "scene/ending_rolls.h"

namespace scene {
namespace {

// Caption columns stand with their tops at y 128, which is also where both zoom-ins come to rest
// at full size.
constexpr int32_t kCaptionY = 128;
constexpr int32_t kCaptionHeight = 30, kCaptionWidth = 15;
constexpr int32_t kSpecialLabelX = 528;
constexpr int32_t kSpecialBand = 25;
// The twelve credits take 224 frames each, 192 shown and 32 blank, so they run from 8256 to 8256 +
// 224 * 12 = 10944, the clock at which the game-over page starts.
constexpr int32_t kStaffClock = 8256, kStaffStride = 224, kStaffLength = 192;
// The game-over page is drawn through 11807 inclusive, so nothing is on the label track from 11808
// until the closing comment at 12032.
constexpr int32_t kGameOverClock = 10944, kGameOverEnd = 11807;
constexpr int32_t kGameOverX = 288, kGameOverY = 432;
constexpr int32_t kCommentX = 96, kCommentY = 416;

// Draws the captions of one band of the cast. Each caption's length follows the byte length of the
// cast name it stands beside, so it matches that name's column.
void DrawCaptionBand(CScreenStage& s, int32_t band) {
  const CastBand b = CastBandAt(band);
  const RollTexts& texts = Rolls();
  // Only band 25 carries the special-appearance label, at x 528 ahead of its captions.
  if (band == kSpecialBand) DrawRollColumn(s, texts.specialLabel, kSpecialLabelX, kCaptionY);
  // Caption k of a band of b.count entries takes its x from the row of kCaptionX for that count.
  for (size_t k = 0; k < b.count; ++k)
    DrawRollColumn(s, RollCaption(texts.cast[b.firstEntry + k].size()), kCaptionX[b.count][k], kCaptionY);
}

// The caption of the last boss grows in beside its name.
void DrawFirstZoom(CScreenStage& s, int32_t clock) {
  // The width grows by 3/8 of a pixel a frame from 1: at 39 frames in it is already 3 * 39 / 8 + 1
  // = 15, and from 40 on it stays at 15.
  const int32_t w = clock < kFirstZoomClock + 40 ? 3 * (clock - kFirstZoomClock) / 8 + 1 : kCaptionWidth;
  ReplaceRollFont(s, RollColumnFont(kCaptionHeight, w));
  // The top rises as the caption widens: at width 1 it is 320 - 12 = 308, at width 15 it is 128,
  // the band captions' y.
  DrawRollColumn(s, RollCaption(0), 370, 320 - 192 * w / kCaptionWidth);
}

// The special-appearance label and the given name grow in together.
void DrawSecondZoom(CScreenStage& s, int32_t clock) {
  // The width grows by one every 8 frames, reaching 15 at 119 frames in, and the height is twice
  // the width, so it ends 30 tall like the band captions.
  const int32_t w = clock < kSecondZoomClock + 120 ? (clock - kSecondZoomClock) / 8 + 1 : kCaptionWidth;
  const int32_t h = 2 * w;
  ReplaceRollFont(s, RollColumnFont(h, w));
  // The top goes from 218 at width 1 to 128 at width 15. The two columns spread right as they
  // grow: at height 30 the label stands at x 400 and the given name at 370.
  const int32_t y = 224 - 192 * w / 30;
  DrawRollColumn(s, Rolls().specialLabelZoom, 332 + 68 * h / 30, y);
  DrawRollColumn(s, Rolls().specialGivenName, 326 + 44 * h / 30, y);
}

}  // namespace

// The font, background mode and colour are set before any branch, so every text this track draws
// uses the full-size column font in white without a box.
void DrawStaffRoll(CScreenStage& s) {
  ReplaceRollFont(s, RollColumnFont(kCaptionHeight, kCaptionWidth));
  gdi::SetBkMode(s.backDC, gdi::TRANSPARENT);
  gdi::SetTextColor(s.backDC, gdi::RGB(255, 255, 255));

  const int32_t clock = s.endingCounter;
  // Below one band length the label track draws nothing. Within the bands, clock / kCastBandLength
  // picks the band, so the band changes each time the clock passes a multiple of that length.
  if (clock >= kCastBandLength && clock < kFirstZoomClock) {
    DrawCaptionBand(s, clock / kCastBandLength);
  } else if (clock >= kFirstZoomClock && clock < kSecondZoomClock) {
    DrawFirstZoom(s, clock);
  } else if (clock >= kSecondZoomClock && clock <= kZoomsEnd) {
    DrawSecondZoom(s, clock);
  } else if (clock >= kStaffClock && clock < kStaffClock + kStaffStride * int32_t(kStaffCreditCount)) {
    // For example, clock 8500 is 244 frames in: 244 / 224 gives credit 1, and 244 % 224 = 20 is
    // below 192, so that credit is drawn.
    const int32_t into = clock - kStaffClock;
    if (into % kStaffStride < kStaffLength) {
      const StaffCredit& credit = Rolls().staff[size_t(into / kStaffStride)];
      // The heading is centred on x 320 from its byte length. A heading of 10 bytes, for example,
      // starts at x 280.
      DrawRollLine(s, credit.heading, CentredOn320(credit.heading.size()), credit.y);
    }
  } else if (clock >= kGameOverClock && clock <= kGameOverEnd) {
    DrawRollLine(s, Rolls().gameOver, kGameOverX, kGameOverY);
  } else if (clock >= kHintPageClock) {
    DrawRollLine(s, ChooseClosingComment(s), kCommentX, kCommentY);
  }
}

void EndRollFrame(CScreenStage& s) {
  // The clock stops at its limit, so the closing comment and hint stay on screen from then on.
  if (s.endingCounter < kEndingCounterLimit) ++s.endingCounter;
  // The standard text font is selected again, so no roll font remains selected after the frame.
  ReplaceRollFont(s, StandardTextFont());
  gdi::SetBkMode(s.backDC, gdi::TRANSPARENT);
  gdi::SetTextColor(s.backDC, gdi::RGB(255, 255, 255));
}

}  // namespace scene
