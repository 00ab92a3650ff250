// Weapon::SelectPose: the object's two sheet cells for this frame, from its kind, its picture frame,
// its action state and its timers. The sheet holds the picture, its mirror image to the right, and
// below it the picture turned a quarter, a half and three quarters; the turns and the mirror are
// reached by moving the cell.
#include <initializer_list>

#include "chara/objects/object_cells.h"
#include "chara/status.h"
#include "chara/weapon.h"

namespace {

// A cell in sheet half pixels with its screen offset.
struct PoseCell {
  // All six fields zero, as made by {}, is how this file hides a cell. x, y, w and h pick the
  // rectangle on the sheet; ox and oy move it on screen.
  int32_t x = 0, y = 0, w = 0, h = 0, ox = 0, oy = 0;
};

// Copies the rectangle of an objcells::Cell and adds offsets chosen by the caller, so one sheet
// cell can be drawn at different offsets for each kind or frame.
PoseCell At(const objcells::Cell& c, int32_t ox, int32_t oy) { return {c.x, c.y, c.w, c.h, ox, oy}; }

// The moves through the sheet; BW and BH are the size record's width and height.
struct Sheet {
  // Every move below reads only these two values and rewrites the cell in place, so moves chain:
  // HalfTurn followed by Mirror mirrors the half-turned rectangle.
  int32_t BW, BH;
  // Reflects x across the sheet width. With BW 200, a cell at x 10 and w 30 moves to x 160; y, w
  // and h stay.
  void Mirror(PoseCell& c) const { c.x = BW - c.w - c.x; }
  void HalfTurn(PoseCell& c) const {
    // With BW 200 and BH 100, a cell at x 10, y 10, w 30, h 20 lands at x 60, y 120, and its size
    // is unchanged.
    c.x = BW / 2 - c.x - c.w;
    c.y = 3 * BH / 2 - c.y - c.h;
  }
  void QuarterTurn(PoseCell& c) const {
    // The copy is needed because the old x and w are still read after c.x and c.w have been
    // overwritten. With BH 100, a cell at x 10, y 5, w 30, h 20 becomes x 5, y 60, w 20, h 30.
    const PoseCell s = c;
    c.x = s.y, c.y = BH - s.x - s.w, c.w = s.h, c.h = s.w;
  }
  void ThreeQuarterTurn(PoseCell& c) const {
    // Swaps width and height as QuarterTurn does. With BW 200 and BH 100, the cell x 10, y 5, w
    // 30, h 20 becomes x 75, y 160, w 20, h 30.
    const PoseCell s = c;
    c.x = BW / 2 - s.y - s.h, c.y = 3 * BH / 2 + s.x, c.w = s.h, c.h = s.w;
  }
};

// Height above the ground and the float level. Any positive value counts, however small.
bool Airborne(const Status& s) { return s.z - s.topographyZ - s.floatZ > 0; }
// Heights up to 0.0001 count as grounded here, so floating-point residue after a landing does not
// bring up an airborne picture.
bool AirborneBeyondRounding(const Status& s) { return s.z - s.topographyZ - s.floatZ > 0.0001; }

// The base cell of a kind, or false for a kind the sheet has no cell of.
bool BaseCell(const Status& s, PoseCell& c) {
  using namespace objcells;
  // On false, c is left as the caller passed it. SelectPose ignores the result, so a kind with no
  // cell keeps the cell it had on the previous frame.
  switch (s.kind) {
    case 2: c = At(kSkateboard, 0, 4); return true;
    case 3: c = At(kTrashCan, 0, 0); return true;
    // The tyre is upright when objectFlag1 is set or on picture frame 4, and lying otherwise.
    case 4: c = s.objectFlag1 || s.objectFrame == 4 ? At(kTyreUpright, 0, 0) : At(kTyreLying, 0, 0); return true;
    case 5: c = At(kCrate, 0, 0); return true;
    // The cart uses one cell on frames 0 and 2 and the other cell on every other frame.
    case 6: c = s.objectFrame == 0 || s.objectFrame == 2 ? At(kCartA, 0, 0) : At(kCartB, 0, 0); return true;
    case 11: c = At(kStone, 0, 4); return true;
    case 12: c = At(kSword, 0, 8); return true;
    case 13: c = At(kPipe, 0, 11); return true;
    case 14: c = At(kGlove, 0, 4); return true;
    case 15: c = At(kChain, 0, 8); return true;
    case 16: c = At(kShotBall, 0, 4); return true;
    case 17: c = At(kBomb, 0, 4); return true;
    default: return false;
  }
}

// The bomb's fuse for picture frames 0 to 6; frames 7 and up keep the cell it had.
void FuseCell(const Status& s, const Sheet& sheet, PoseCell& fuse) {
  const int frame = s.objectFrame;
  // Returning here leaves fuse as SelectPose loaded it from the weapon's second-cell fields.
  if (frame >= 7) return;
  const int32_t left = s.itemTimer();
  int stage;  // 0 long, 1 medium, 2 short, 3 burnt
  // Without item effect 7 the fuse is always long. With it, a timer of 150 gives medium, 100 gives
  // short, and 56 or below gives burnt.
  if (!s.itemEffect7() || left > 168)
    stage = 0;
  else if (left >= 113)
    stage = 1;
  else if (left >= 57)
    stage = 2;
  else
    stage = 3;
  if (stage == 3) {
    // A burnt fuse is hidden, not drawn.
    fuse = {};
    return;
  }
  static constexpr const objcells::Cell* kStages[3] = {&objcells::kFuseLong, &objcells::kFuseMedium,
                                                       &objcells::kFuseShort};
  // Indexed by picture frame and then by stage, each entry giving {ox, oy}. Only frames 2 and 3
  // change with the stage: their oy drops by 2 as the fuse gets shorter.
  static constexpr int32_t kOffsets[7][3][2] = {
      {{2, -4}, {2, -4}, {2, -4}}, {{-3, 0}, {-3, 0}, {-3, 0}}, {{2, 10}, {2, 8}, {2, 6}}, {{7, 6}, {7, 4}, {7, 2}},
      {{6, -1}, {6, -1}, {6, -1}}, {{6, -2}, {6, -2}, {6, -2}}, {{-1, -3}, {-1, -3}, {-1, -3}},
  };
  fuse = At(*kStages[stage], kOffsets[frame][stage][0], kOffsets[frame][stage][1]);
  // The fuse follows the bomb's turn. Frames 1 and 6 mirror, frames 2 and 3 half turn and then
  // mirror, and frames 0, 4 and 5 stay as placed. The order matters because Mirror acts on the
  // turned rectangle.
  if (frame == 1 || frame == 6) {
    sheet.Mirror(fuse);
  } else if (frame == 2 || frame == 3) {
    sheet.HalfTurn(fuse);
    sheet.Mirror(fuse);
  }
}

// The swing frames shared by the sword and the pipe (0 to 7, and 13 to 20 as 0 to 7 with no lift).
void SwingFrame(int frame, PoseCell base, PoseCell flat, const Sheet& sheet, PoseCell& c) {
  // Frames run upright, flat, flat, upright, upright, flat, flat, upright, each reached through
  // the half turn, the mirror or both. Any other frame leaves c unchanged.
  switch (frame) {
    case 0: c = base; break;
    case 1: c = flat; break;
    case 2: c = flat, sheet.HalfTurn(c), sheet.Mirror(c); break;
    case 3: c = base, sheet.HalfTurn(c), sheet.Mirror(c); break;
    case 4: c = base, sheet.HalfTurn(c); break;
    case 5: c = flat, sheet.HalfTurn(c); break;
    case 6: c = flat, sheet.Mirror(c); break;
    case 7: c = base, sheet.Mirror(c); break;
    default: break;
  }
}

void SwordOrPipe(const Status& s, const Sheet& sheet, PoseCell& c, PoseCell base, PoseCell flat, PoseCell edge,
                 bool sword) {
  using namespace objcells;
  const int frame = s.objectFrame;
  // Frames 13 to 21 replay steps 0 to 8. For example, frame 16 becomes step 3, the upright cell
  // half turned and mirrored, with its lift cleared further down.
  const int step = frame >= 13 && frame <= 21 ? frame - 13 : frame;
  if (step <= 7) {
    SwingFrame(step, base, flat, sheet, c);
  } else if (step == 8) {
    // Step 8 is reached by frames 8 and 21 and shows the edge-on cell mirrored.
    c = edge, sheet.Mirror(c);
  } else if (!sword) {
    return;  // the pipe has no frames 9 to 12, 22 and 23
  } else if (frame == 9) {
    c = At(kSwordRaised, 0, 0);
  } else if (frame == 10) {
    c = At(kSwordShortA, 0, 0);
  } else if (frame == 11) {
    c = At(kSwordShortB, 0, 0);
  } else if (frame == 12) {
    c = At(kSwordTip, 0, 0), sheet.Mirror(c);
  } else if (frame == 22) {
    // Frame 22 hides the sword.
    c = {};
  } else if (frame == 23) {
    // Frame 23 shows the upright cell turned a quarter and mirrored, also without lift. Frames
    // above 23 match no branch and keep the base cell.
    c = base, sheet.QuarterTurn(c), sheet.Mirror(c), c.oy = 0;
  }
  // This runs after every branch above, so the lift is also cleared for frame 21's edge cell.
  if (frame >= 13 && frame <= 21) c.oy = 0;
}

void ChainFrame(int frame, const Sheet& sheet, PoseCell& c) {
  using namespace objcells;
  // Frame 15 hides the chain. Frames past 23 keep the base cell from BaseCell.
  switch (frame) {
    case 0: case 2: c = At(kChain, 0, 8); break;
    case 1: case 4: c = At(kChainHanging, 0, 8); break;
    case 3: c = At(kChainLoop, 0, 6); break;
    case 5: c = At(kChainOut, 0, 4); break;
    case 6: c = At(kChainBent, 0, 5); break;
    case 7: c = At(kChainWide, 0, 5); break;
    case 8: c = At(kChainDown, 0, 0); break;
    case 9: c = At(kChainOut, 0, 4), sheet.HalfTurn(c), sheet.Mirror(c); break;
    case 10: c = At(kChainBent, 0, 5), sheet.HalfTurn(c), sheet.Mirror(c); break;
    case 11: c = At(kChainOut, 0, 4), sheet.QuarterTurn(c), sheet.Mirror(c); break;
    case 12: c = At(kChainWideShort, 0, 0), sheet.HalfTurn(c); break;
    case 13: c = At(kChainLow, 0, 0); break;
    case 14: c = At(kChainStraight, 0, 0); break;
    case 15: c = {}; break;
    case 16: c = At(kChainLow, 0, 0), sheet.Mirror(c); break;
    case 17: c = At(kChainBent, 0, -10), sheet.Mirror(c); break;
    case 18: c = At(kChainOut, 0, 4), sheet.QuarterTurn(c); break;
    case 19: c = At(kChainOut, 0, 8), sheet.HalfTurn(c); break;
    case 20: c = At(kChainOut, 0, 4), sheet.ThreeQuarterTurn(c); break;
    case 21: c = At(kChainBent, 0, 5), sheet.HalfTurn(c); break;
    case 22: c = At(kChainWide, 0, 5), sheet.Mirror(c); break;
    case 23: c = At(kChainBent, 0, 5), sheet.HalfTurn(c), sheet.Mirror(c); break;
    default: break;
  }
}

// Applies the picture frame to the base cell that BaseCell left in c.
void PoseFrame(const Status& s, const Sheet& sheet, PoseCell& c) {
  const int frame = s.objectFrame;
  switch (s.kind) {
    // Tyre, shot ball and bomb turn the opposite way from the default kinds on frames 1 and 3.
    // Only the bomb mirrors, and only on frame 6.
    case 4: case 16: case 17:
      if (frame == 1) sheet.ThreeQuarterTurn(c);
      if (frame == 2) sheet.HalfTurn(c);
      if (frame == 3) sheet.QuarterTurn(c);
      if (frame == 6 && s.kind == 17) sheet.Mirror(c);
      break;
    // Cart and stone change only through BaseCell's choice of cell.
    case 6: case 11:
      break;
    case 14:
      // The glove disappears on frame 1.
      if (frame == 1) c = {};
      break;
    case 12:
      // The sword passes c itself as its upright cell, so BaseCell's sword cell with its offset of
      // 8 is what gets turned. The pipe builds its own upright cell.
      SwordOrPipe(s, sheet, c, c, At(objcells::kSwordFlat, 0, 5), At(objcells::kSwordEdge, 0, 2), true);
      break;
    case 13:
      SwordOrPipe(s, sheet, c, At(objcells::kPipe, 0, 11), At(objcells::kPipeFlat, 0, 6),
                  At(objcells::kPipeEdge, 0, 2), false);
      break;
    case 15:
      ChainFrame(frame, sheet, c);
      break;
    default:
      // Every other kind uses a quarter, a half and a three-quarter turn for frames 1 to 3 and
      // ignores any other frame.
      if (frame == 1) sheet.QuarterTurn(c);
      if (frame == 2) sheet.HalfTurn(c);
      if (frame == 3) sheet.ThreeQuarterTurn(c);
      break;
  }
}

// The cells of the two far-off special throws, by kind.
const objcells::Cell* FarCell(int kind) {
  using namespace objcells;
  switch (kind) {
    case 2: return &kFarBoard;
    case 3: return &kFarCan;
    case 4: return &kFarTyre;
    case 5: return &kFarCrate;
    case 6: return &kFarCart;
    case 11: return &kFarStone;
    case 12: return &kFarSword;
    case 13: return &kFarPipe;
    case 14: return &kFarGlove;
    case 15: return &kFarChain;
    case 16: return &kFarBall;
    case 17: return &kFarBomb;
    default: return nullptr;
  }
}

struct FarOffsets {
  // For each kind, the offsets used with its far cell in action state 42 and in action state 46.
  int kind, ox42, oy42, ox46, oy46;
};
// Has one entry per kind that FarCell knows. StateCell scans all of it without stopping, so each
// kind must appear only once.
constexpr FarOffsets kFarOffsets[] = {
    {2, 0, 0, -8, 4}, {3, 0, 0, 0, 0},  {4, 0, 0, 0, 0},  {5, 0, 0, 0, 0},  {6, 0, 0, -4, 0}, {11, 4, 0, 8, 2},
    {12, 0, 0, 4, 6}, {13, 0, 0, 0, 8}, {14, 4, 0, 8, 2}, {15, 0, 0, 0, 6}, {16, 4, 0, 8, 2}, {17, 4, 0, 8, 2},
};

// The action-state picture: true when a row matched (the second cell then empties unless the row keeps
// it). A kind with no far-off cell keeps its cells in 42 and 46.
bool StateCell(const Status& s, const Sheet& sheet, PoseCell& c, bool& keepSecond) {
  using namespace objcells;
  const int32_t count = s.count, t = s.objectState;
  const int frame = s.objectFrame;
  // Cleared first, so the caller never reads a stale true.
  keepSecond = false;
  switch (s.hitType) {
    case 27:
      // On the ground the skip picture does not apply, and returning false keeps both cells from
      // the frame pose.
      if (!Airborne(s)) return false;
      c = frame == 0 ? At(kSkipA, 0, 0) : At(kSkipB, 0, 0);
      return true;
    case 28:
      c = frame == 0 ? At(kSpinA, 0, 0) : frame == 1 ? At(kSpinB, 0, 0) : At(kSpinC, 0, 0);
      return true;
    case 29:
      // After a bounce, c keeps the frame pose, but returning true still empties the second cell.
      if (s.bounceCount != 0) return true;
      // The tests run in order: counts 121 to 124 show the flare, counts 1 to 120 hide the object,
      // and only other counts fall through to the picture frame. Frames past 1 keep the frame
      // pose.
      if (count >= 121 && count <= 124)
        c = At(kDashFlare, -8, 0);
      else if (count >= 1 && count <= 120)
        c = {};
      else if (frame == 0)
        c = At(kDashA, 0, 0);
      else if (frame == 1)
        c = At(kDashB, 0, 0);
      return true;
    case 39:
      // Above 36, both cells stay exactly as the frame pose left them.
      if (t > 36) {
        keepSecond = true;
        return true;
      }
      c = At(kGlide, 0, 0);
      // For example, t 25 or t 10 shows the glide half turned, while t 15 or t 32 shows it
      // upright.
      if ((t >= 21 && t <= 28) || t <= 12) sheet.HalfTurn(c);
      return true;
    case 42:
    case 46: {
      // In state 46 the far picture shows only while count is at most 4. After that, the frame
      // pose and its second cell come back.
      if (s.hitType == 46 && count > 4) return false;
      const Cell* far = FarCell(s.kind);
      if (!far) return true;
      for (const FarOffsets& o : kFarOffsets)
        if (o.kind == s.kind) c = s.hitType == 42 ? At(*far, o.ox42, o.oy42) : At(*far, o.ox46, o.oy46);
      return true;
    }
    case 55:
      c = count < 5 ? At(kWhirlA, 0, 0) : At(kWhirlB, 0, 0);
      return true;
    case 73:
      // Count 3 gives the first dive cell, 8 the second, 10 the third, and 13 or more the fourth.
      c = count < 5 ? At(kDiveA, 0, -1) : count <= 8 ? At(kDiveB, 0, 0) : count <= 12 ? At(kDiveC, 0, 0)
                                                                                      : At(kDiveD, 0, 0);
      return true;
    case 79:
      // Count 12 gives the second roll cell with its own offsets, and count 20 gives the third.
      c = count < 9 ? At(kRollA, -1, 0) : count <= 16 ? At(kRollB, -9, -1) : count <= 28 ? At(kRollC, 0, 0)
                                                                                          : At(kRollD, 0, 0);
      return true;
    case 80: {
      const PoseCell A = At(kChargeA, 0, 0), B = At(kChargeB, 0, -2), C = At(kChargeC, 0, 4);
      // Up to 200: A below 189, B from 189 to 192, C from 193 to 196, and A again from 197 to 200.
      // Above 200 a 20-step cycle runs: t 205 gives B, t 210 gives C, and t 215 and t 220 give A.
      if (t <= 200) {
        c = t < 189 ? A : t <= 192 ? B : t <= 196 ? C : A;
      } else {
        const int32_t r = (t - 200) % 20;
        c = r == 0 || r >= 14 ? A : r <= 6 ? B : C;
      }
      return true;
    }
    case 81:
      // When the object is above the ground beyond rounding, or t is below 2, the airborne pair
      // shows; otherwise the ground pair shows. A count below 5 picks the first cell of the pair.
      if (AirborneBeyondRounding(s) || t < 2)
        c = count < 5 ? At(kPushAirA, 0, 0) : At(kPushAirB, 0, 0);
      else
        c = count < 5 ? At(kPushGroundA, 0, 0) : At(kPushGroundB, 0, 0);
      return true;
    case 82:
      c = count < 5 ? At(kDashFlare, -1, 1) : At(kBlastRing, 0, 0);
      return true;
    default:
      return false;
  }
}

}  // namespace

// Loads both cells from the current field values, runs the steps in order, and writes all twelve
// cell fields back at the end. A step that leaves a cell alone therefore keeps last frame's value.
void Weapon::SelectPose() {
  Status& s = *status;
  // The sheet moves need the bitmap size of the sheet.
  const Sheet sheet{sheetInfo.bmWidth, sheetInfo.bmHeight};
  PoseCell c{cellX, cellY, cellWidth, cellHeight, cellOffsetX, cellOffsetY};
  PoseCell c2{cell2X, cell2Y, cell2Width, cell2Height, cell2OffsetX, cell2OffsetY};

  // 1, 2: the kind's cell and the bomb's fuse; 3: the picture frame.
  BaseCell(s, c);
  // Only the bomb has a second cell, its fuse. Every other kind starts with the second cell empty.
  if (s.kind != 17)
    c2 = {};
  else
    FuseCell(s, sheet, c2);
  // Must run after BaseCell, because it turns or replaces the cell that BaseCell chose.
  PoseFrame(s, sheet, c);

  // 4: a bomb going off shows nothing; otherwise the action state's picture.
  if (s.itemEffect7() && s.itemTimer() <= 0) {
    c = {};
  } else {
    bool keepSecond = false;
    // StateCell runs after the frame pose so that an action picture overrides it. When a row
    // matches, the second cell empties unless the state asks to keep it.
    if (StateCell(s, sheet, c, keepSecond) && !keepSecond) c2 = {};
  }

  // 5: breaking apart and blinking.
  const int32_t t = s.objectState;
  // The remainder keeps the sign of t, so below 0 only the remainder 0 matches.
  auto blinkOut = [&](int32_t period, std::initializer_list<int32_t> hidden) {
    // With period 4 and {0, 3}, t 8 and t 7 hide while t 6 and t 5 show, so the object is out for
    // two steps and in for two.
    for (int32_t r : hidden)
      if (t % period == r) c = {}, c2 = {};
  };
  // Splits the picture into left and right parts. With w 31 and ox 0, c keeps 15 columns and moves
  // to ox 17, while c2 takes the other 16 columns from x + 15 at ox -2.
  if (s.hitType == 85 && t <= 56) {
    const int32_t w = c.w;
    c.w = w / 2;
    c.ox = c.ox + c.w + 2;
    c2 = {c.x + c.w, c.y, w - c.w, c.h, c.ox - c.w - 4, c.oy};
    // Blinking starts only once t is 32 or less.
    if (t <= 32) blinkOut(4, {0, 3});
  } else if (s.hitType == 86 && t <= 56) {
    // Splits the picture into top and bottom. With h 21, c keeps 10 rows and c2 takes the 11
    // below. In the air with oy 0, the top moves to oy -13 and the bottom to oy 2. On the ground,
    // the top moves 4 left to oy -11 and the bottom keeps the old ox at oy 0.
    const int32_t h = c.h;
    c.h = h / 2;
    c2.x = c.x, c2.y = c.y + c.h, c2.w = c.w, c2.h = h - c.h;
    if (AirborneBeyondRounding(s)) {
      c.oy = c.oy - (h - c.h) - 2;
      c2.ox = c.ox;
      c2.oy = c.oy + h - c.h + 4;
    } else {
      c.ox = c.ox - 4;
      c.oy = c.oy - (h - c.h);
      c2.ox = c.ox + 4;
      c2.oy = c.oy + h - c.h;
    }
    if (t <= 32) blinkOut(4, {0, 3});
  } else if (s.hitType == 87 && t > 8 && t <= 40) {
    // State 87 blinks only while t is from 9 to 40.
    blinkOut(4, {0, 3});
  } else if (s.hitType == 61) {
    // State 61 hides on four steps in every eight: those with remainders 0, 5, 6 and 7.
    blinkOut(8, {0, 5, 6, 7});
  }

  cellX = c.x, cellY = c.y, cellWidth = c.w, cellHeight = c.h, cellOffsetX = c.ox, cellOffsetY = c.oy;
  cell2X = c2.x, cell2Y = c2.y, cell2Width = c2.w, cell2Height = c2.h, cell2OffsetX = c2.ox, cell2OffsetY = c2.oy;
  // 6: the offsets the hold code may move while the object is held.
  s.headDrawY = int16_t(cell2OffsetY);
  s.bodyDrawY = int16_t(cellOffsetY);
}
