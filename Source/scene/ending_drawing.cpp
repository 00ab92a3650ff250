// The ending's picture: the scene of the current step painted into its own picture (the stage, the
// scenery, the townspeople, the cast as small figures and the answer cursor), then put into the back
// buffer, plainly or, in the roll steps, faded over the dark fill.
#include <array>
#include <cstdint>

#include "chara/background/back.h"
#include "chara/chara.h"
#include "chara/status.h"
#include "game/screen_stage.h"
#include "platform/raster.h"
#include "scene/ending.h"
#include "scene/ending_state.h"
#include "scene/ending_cast.h"
#include "scene/opening.h"
#include "shell/face_graphic.h"
#include "text/string_chara.h"

namespace scene {
namespace {

constexpr int32_t kCastHeadWidth = 32, kCastHeadHeight = 16;
constexpr int32_t kCastBodyWidth = 34, kCastBodyHeight = 48;
constexpr int32_t kCastTalkCycle = 14;
constexpr int32_t kCastWalkCycle = 32;
constexpr int32_t kCastTalkCell = 222;
// Fixed talk-scene places for cast figures 4 to 9, one place each.
constexpr std::array<std::array<int32_t, 2>, 6> kGuestPlaces = {
    {{304, 226}, {208, 306}, {272, 290}, {144, 322}, {80, 274}, {112, 226}}};
constexpr int32_t kPictureW = 640, kPictureH = 480;

// The figure drawer's view of one fighter on the ending's picture.
struct FigurePainter {
  CScreenStage& s;
  const Chara& fighter;
  gdi::HDC target;

  // A piece of the fighter's face row (the head, or the mirrored head from the sheet's right half).
  void Face(int32_t x, int32_t y, int32_t cellX, int32_t width, int32_t height) const {
    // The face sheet is faceGraphics[0], and a missing sheet or DC draws nothing. The row is 16 ×
    // graphicIndex, so index 3 reads from y 48.
    const FaceGraphic* faces = s.faceGraphics[0];
    if (!faces || !faces->holderDC || !s.faceMaskDC) return;
    gdi::BitBltMaskPair(target, x, y, width, height, s.faceMaskDC, faces->holderDC, cellX,
                        kCastHeadHeight * fighter.status->graphicIndex);
  }
  void Head(int32_t x, int32_t y, bool mirrored) const {
    // The mirrored head is taken from the sheet's right edge: a sheet 256 wide gives cellX 224.
    Face(x, y, mirrored ? fighter.facePicInfo.bmWidth - kCastHeadWidth : 0, kCastHeadWidth, kCastHeadHeight);
  }
  void Body(int32_t x, int32_t y, int32_t cellX, int32_t cellY, int32_t width = kCastBodyWidth,
            int32_t height = kCastBodyHeight) const {
    if (!fighter.bodyDC || !fighter.bodyMaskDC) return;
    gdi::BitBltMaskPair(target, x, y, width, height, fighter.bodyMaskDC, fighter.bodyDC, cellX, cellY);
  }
  // The mirrored twin of the body cell at (cellX, cellY), two pixels to the left.
  void MirroredBody(int32_t x, int32_t y, int32_t cellX, int32_t cellY) const {
    // The cell is mirrored across the body sheet's width: a width of 680 and cellX 34 give 612.
    Body(x - 2, y, fighter.bodyInfo.bmWidth - cellX - kCastBodyWidth, cellY);
  }
  void Standing(int32_t x, int32_t y, int32_t cellX, bool mirrored) const {
    Head(x, y, mirrored);
    if (mirrored)
      MirroredBody(x, y + 16, cellX, 0);
    else
      Body(x, y + 16, cellX, 0);
  }
};

std::array<int32_t, 2> TalkPlace(const CScreenStage& s, size_t i) {
  // From figure 4 on, the fixed guest place is used. Callers keep i below 10.
  if (i >= 4) return kGuestPlaces[i - 4];
  const int32_t k = int32_t(i);
  const int32_t offset = i < s.figureOffsets.size() ? s.figureOffsets[i] : 0;
  // With no offset, figure 1 stands at (464, 322) and figure 2 at (496, 242).
  return {432 + 32 * k + offset, k % 2 == 0 ? 274 - 16 * k : 338 - 16 * k};
}

std::array<int32_t, 2> WalkPlace(const CScreenStage& s, size_t i) {
  const int32_t k = int32_t(i);
  const int32_t offset = i < s.figureOffsets.size() ? s.figureOffsets[i] : 0;
  // Figures stand 64 pixels apart on alternating rows: figure 3 is at (192 + offset, 226).
  return {64 * k + offset, k % 2 == 0 ? 242 : 226};
}

// -1 for a missing state, which DrawCastFigure rejects.
int32_t StateOf(const CScreenStage& s, size_t i) { return i < s.figureStates.size() ? s.figureStates[i] : -1; }

void DrawStage(CScreenStage& s, double left) {
  if (s.background) {
    // The background is placed at left, and each stage character at left plus its own x.
    s.background->status->screenX = left;
    s.background->Draw(s.creditsDC);
  }
  for (Chara* chara : s.charas) {
    chara->status->screenX = left + chara->status->x;
    chara->Draw(s.creditsDC);
  }
}

void DrawTalkScene(CScreenStage& s) {
  // Centres picture 1 on x 448: a width of 512 gives left 192.
  const int32_t left = 448 - s.pictureInfo[1].bmWidth / 2;
  DrawStage(s, left);
  for (size_t k = 0; k < s.charas2.size(); ++k) {
    Chara* t = s.charas2[k];
    // Every townsperson acts and takes its palette each frame, but only the first two are drawn.
    t->Act();
    t->ApplyPalette();
    if (k < 2) {
      t->SelectPose();
      t->Draw(s.creditsDC);
    }
  }
  for (size_t i = 0; i < s.party.size(); ++i) {
    const int32_t state = StateOf(s, i);
    // Only figures with a place (below 10) in states 0 to 2 are drawn in the talk scene.
    if (i < kGuestPlaces.size() + 4 && state >= 0 && state <= 2) {
      const auto [x, y] = TalkPlace(s, i);
      DrawCastFigure(s, i, x, y);
    }
    // In step 6 each offset grows by one per frame, moving every figure right one pixel a frame.
    if (s.modeStep == 6 && i < s.figureOffsets.size()) ++s.figureOffsets[i];
  }
  if (s.speechShown && !s.stringCharas.empty() && s.stringCharas[0]) {
    s.workText = "\x81\x84";
    // The answer cursor is at x 192 or 384, by cursorX.
    s.stringCharas[0]->DrawString(s.creditsDC, s.workText, 192 + 192 * s.cursorX, 448);
  }
}

void DrawLastScene(CScreenStage& s) {
  // A negative counter leaves out the stage and the four walkers.
  if (s.endingCounter >= 0) {
    DrawStage(s, 0);
    for (size_t i = 0; i < 4; ++i) {
      const auto [x, y] = WalkPlace(s, i);
      DrawCastFigure(s, i, x, y);
      if (s.modeStep == 7 && i < s.figureOffsets.size()) ++s.figureOffsets[i];
    }
  }
  Chara* townsperson = Townsperson(s, 0);
  // In step 10 the first townsperson moves one pixel right a frame; it is drawn from step 9 on.
  if (s.modeStep == 10 && townsperson) townsperson->status->screenX += 1.0;
  if (s.modeStep >= 9 && townsperson) {
    townsperson->Act();
    townsperson->SelectPose();
    townsperson->Draw(s.creditsDC);
  }
  // The clock runs only in steps 7, 10 and 11.
  if (s.modeStep == 7 || s.modeStep == 10 || s.modeStep == 11) ++s.endingCounter;
}

}  // namespace

int32_t EndingFadeAlpha(int32_t f, int32_t e) {
  // f from 65 to 128 with e below 8064: f = 100 gives 227.
  if (f > 64 && f <= 128 && e < 8064) return (f + 127) % 256;
  if (f <= 64 && e < 8064) return 191;
  // From 8064 to 8126 alpha follows the clock: e = 8100 gives 227. Anything later, or f above 128,
  // gives -1.
  if (f <= 64 && e < 8127) return (e + 63) % 256;
  return -1;
}

void DrawEndingScene(CScreenStage& s) {
  if (s.modeStep <= 0 || !s.creditsDC) return;
  // Steps 1 to 6 draw the talk scene, and later steps the last scene.
  if (s.modeStep <= 6)
    DrawTalkScene(s);
  else
    DrawLastScene(s);
}

void DrawCastFigure(CScreenStage& s, size_t i, int32_t x, int32_t y) {
  const int32_t state = StateOf(s, i);
  if (state < 0 || state > 7 || i >= s.sceneTimers.size()) return;
  // In state 2 the figure shows the member named by figureSlots, not its own index.
  const size_t member = state == 2 && i < s.figureSlots.size() ? size_t(s.figureSlots[i]) : i;
  Chara* fighter = Cast(s, member);
  if (!fighter) return;
  fighter->ApplyPalette();
  const FigurePainter paint{s, *fighter, s.creditsDC};
  const std::vector<uint8_t>& mirroring = EndingOf(s).figureMirrored;
  const bool mirrored = i < mirroring.size() && mirroring[i];
  // Cases 1 and 2 reload this timer when it reaches 0.
  int32_t& timer = s.sceneTimers[i];
  switch (state) {
    case 0: paint.Standing(x, y, 0, mirrored); break;
    case 1:
      if (timer == 0) timer = kCastTalkCycle;
      // The talk cell shows while the timer is below 8.
      paint.Standing(x, y, timer >= 8 ? 0 : kCastTalkCell, mirrored);
      break;
    case 2: {
      const int32_t t = timer;
      // Timer values 0–7 and 16–23 stand. Values 8–15 take body cell 34, and 24–31 take cell 68
      // with the head two pixels up.
      if (t < 8 || (t >= 16 && t < 24)) {
        paint.Standing(x, y, 0, true);
      } else if (t < kCastWalkCycle) {
        paint.Head(x, y - 2, true);
        paint.MirroredBody(x, y + 14, t < 16 ? 34 : 68, 0);
      }
      if (timer == 0) timer = kCastWalkCycle;
      break;
    }
    case 3: paint.Body(x, y, 188, 1920, 34, 64); break;
    case 4:
      paint.Head(x, y, false);
      paint.Body(x, y + 16, kCastTalkCell, 1884);
      break;
    case 5:
      paint.Head(x, y, false);
      paint.Body(x, y + 16, kCastTalkCell, 1932);
      break;
    case 6:
      paint.Face(x + 48, y + 32, 112, 16, 16);
      paint.Body(x, y + 32, 0, 416, 64, 32);
      break;
    case 7: {
      const int32_t phase = timer % 8;
      // Phases 0 and 5–7 take the cell at (222, 2252), and phases 1–4 the cell at (0, 0).
      const bool cell = phase == 0 || phase >= 5;
      paint.Head(x, y, false);
      paint.Body(x, y + 16, cell ? kCastTalkCell : 0, cell ? 2252 : 0);
      break;
    }
    default: break;
  }
}

void ComposeEndingFrame(CScreenStage& s) {
  if (s.endingCounter < 0 || s.modeStep <= 0 || !s.creditsDC) return;
  // Only the roll steps fade; every other step gets -1 and a plain copy.
  const int32_t alpha = IsRollStep(s.modeStep) ? EndingFadeAlpha(EndingOf(s).fadeCount, s.endingCounter) : -1;
  bool blended = false;
  if (alpha >= 0) {
    gdi::BLENDFUNCTION blend;
    blend.SourceConstantAlpha = uint8_t(alpha);
    blended = g_logoBlend(s.backDC, 0, 0, kPictureW, kPictureH, s.creditsDC, 0, 0, kPictureW, kPictureH, blend);
  }
  // Also the fallback when g_logoBlend reports failure.
  if (!blended) gdi::BitBlt(s.backDC, 0, 0, kPictureW, kPictureH, s.creditsDC, 0, 0, gdi::SRCCOPY);
}

}  // namespace scene
