// NeutralHuman: construction, the walking and talking cycles, the poses and the palette.
#include "chara/background/neutral_human.h"

#include "chara/boxes/base_sphere.h"
#include "chara/chara_colours.h"
#include "chara/poses/pose_table.h"
#include "chara/status.h"
#include "shell/ostevran.h"
#include "shell/picture_info.h"

// Copies each picture handle and size record from what its pointer names and leaves that member at
// its default when the pointer is null, so any picture may be left out. The body box is fixed at
// 16 by 8 by 32 whatever picture is used. A BaseSphere is then built on the shared status, and its
// constructor adds it to the list of live standing boxes.
NeutralHuman::NeutralHuman(gdi::HDC target, const gdi::HDC* facePic, const gdi::HDC* facePicMask, const gdi::HDC* extra,
                           const gdi::HDC* extraMask, const gdi::HDC* body, const gdi::HDC* bodyMask,
                           const gdi::BITMAP* facePicInfo, const gdi::BITMAP* extraInfo, const gdi::BITMAP* bodyInfo,
                           const gdi::HDC* turned0, const gdi::HDC* turnedMask0, const gdi::BITMAP* turnedInfo0,
                           const gdi::HDC* turned1, const gdi::HDC* turnedMask1, const gdi::BITMAP* turnedInfo1,
                           const gdi::HDC* turned2, const gdi::HDC* turnedMask2, const gdi::BITMAP* turnedInfo2,
                           const std::string& name, int32_t graphicIndex, int32_t rowNo, int32_t personNo, double x,
                           double y, double z, double topographyZ, const std::vector<uint8_t>& colourA,
                           const std::vector<uint8_t>& colourB, const std::vector<uint8_t>& colourC,
                           const std::vector<uint8_t>& colourD, int16_t facing)
    : colourA(colourA), colourB(colourB), colourC(colourC), colourD(colourD) {
  // Both parameters are generic, so this one helper serves both the handles and the BITMAP
  // records.
  auto copy = [](const auto* from, auto& to) {
    if (from) to = *from;
  };
  Status& s = *status;
  s.targetDC = target;
  copy(facePic, facePicDC), copy(facePicMask, facePicMaskDC);
  copy(extra, extraDC), copy(extraMask, extraMaskDC);
  copy(body, bodyDC), copy(bodyMask, bodyMaskDC);
  copy(facePicInfo, this->facePicInfo), copy(extraInfo, this->extraInfo), copy(bodyInfo, this->bodyInfo);
  copy(turned0, facePicTurned[0].dc), copy(turnedMask0, facePicTurned[0].maskDC),
      copy(turnedInfo0, facePicTurned[0].info);
  copy(turned1, facePicTurned[1].dc), copy(turnedMask1, facePicTurned[1].maskDC),
      copy(turnedInfo1, facePicTurned[1].info);
  copy(turned2, facePicTurned[2].dc), copy(turnedMask2, facePicTurned[2].maskDC),
      copy(turnedInfo2, facePicTurned[2].info);
  s.name = name;
  s.graphicIndex = graphicIndex;
  s.rowNo = rowNo;
  s.personNo = personNo;
  s.x = x, s.y = y, s.z = z;
  s.topographyZ = topographyZ;
  s.facing = facing;
  s.boxX = 0, s.boxWidth = 16, s.boxCentre = 16, s.boxDepth = 8, s.boxHeight = 32;
  s.removed = 0;
  s.neutralFlag = 1;
  s.talkFlag = 1;
  s.gravity = 0.5;
  s.shadowOff = 0;
  s.drawBehind = 0;
  baseSphere = new BaseSphere(status);
}

// The colours are members declared A to D, so they go D first; the chara's destructor runs after.
NeutralHuman::~NeutralHuman() = default;

void NeutralHuman::SetPose(int pose) {
  using P = DrawParam;
  // A pose the table does not find for this row keeps the head and body values of the previous
  // pose. The extra pieces are zeroed either way, so Draw gets zero width and height for pieces B
  // and D.
  if (const posetable::TownPose* p = posetable::FindTownPose(status->rowNo, pose)) {
    const posetable::Piece& a = p->head;
    const posetable::Piece& c = p->body;
    drawParams[P::headWidth] = a.w, drawParams[P::headHeight] = a.h;
    drawParams[P::headSourceX] = a.sx, drawParams[P::headSourceY] = a.sy;
    drawParams[P::headOffsetX] = a.dx, drawParams[P::headOffsetY] = a.dy;
    drawParams[P::bodyWidth] = c.w, drawParams[P::bodyHeight] = c.h;
    drawParams[P::bodySourceX] = c.sx, drawParams[P::bodySourceY] = c.sy;
    drawParams[P::bodyOffsetX] = c.dx, drawParams[P::bodyOffsetY] = c.dy;
  }
  for (int k : {P::headExtraWidth, P::headExtraHeight, P::headExtraSourceX, P::headExtraSourceY, P::headExtraOffsetX,
                P::headExtraOffsetY, P::bodyExtraWidth, P::bodyExtraHeight, P::bodyExtraSourceX, P::bodyExtraSourceY,
                P::bodyExtraOffsetX, P::bodyExtraOffsetY})
    drawParams[size_t(k)] = 0;
}

// Act only restarts a cycle. In states 1, 2, 9 and 11, a counter at zero or below is set to that
// state's length, which Tick then counts down one step each frame. Any other state returns and
// leaves the counter alone.
void NeutralHuman::Act() {
  Status& s = *status;
  int cycle = 0;
  switch (s.movestate) {
    case 1:
      cycle = 32;
      break;
    case 2:
      cycle = 18;
      break;
    case 9:
      cycle = 14;
      break;
    case 11:
      cycle = 136;
      break;
    default:
      return;
  }
  if (s.count <= 0) s.count = cycle;
}

void NeutralHuman::ApplyPhysics() {
  Status& s = *status;
  s.x += s.moveX;
  s.y += s.moveY;
  s.z += s.moveZ;
}

// The counter moves one step toward zero from either sign and stays at zero.
void NeutralHuman::Tick() {
  Status& s = *status;
  if (s.count > 0)
    --s.count;
  else if (s.count < 0)
    ++s.count;
}

// Only the speed is kept; the phase and the influence are not used by townspeople.
void NeutralHuman::SetWaterFlow(int speed, int, int) { status->flowSpeed = int16_t(speed); }

void NeutralHuman::SelectPose() {
  const Status& s = *status;
  // Only picture rows 0 and 1 have poses. Other rows keep whatever drawParams already hold, and
  // Draw draws nothing for them.
  if (s.rowNo != 0 && s.rowNo != 1) return;
  const int c = s.count;
  switch (s.movestate) {
    case -1:
      SetPose(5);
      break;
    case 0:
    case 10:
      SetPose(0);
      break;
    case 1:
      // Walking over the 32-frame cycle: counts 32 to 25 give pose 0, 24 to 17 give pose 3, 16 to
      // 9 give pose 0, and 8 to 0 give pose 4. State 2 follows the same pattern over 18 frames,
      // with pose 3 at 14 to 11 and pose 4 at 6 to 0.
      SetPose(c > 24 ? 0 : c >= 17 ? 3 : c >= 9 ? 0 : 4);
      break;
    case 2:
      SetPose(c > 14 ? 0 : c >= 11 ? 3 : c >= 7 ? 0 : 4);
      break;
    case 9:
      SetPose(c > 8 ? 0 : 1);
      break;
    case 11:
      SetPose(c > 8 ? 0 : 2);
      break;
    case 12:
      SetPose(6);
      break;
    case 13:
      SetPose(7);
      break;
    case 14: {
      // Repeats every 8 counts: remainders 0 and 5 to 7 give pose 8, and 1 to 4 give pose 7. A
      // negative count gives a negative remainder, so it shows pose 7 except at multiples of 8.
      const int r = c % 8;
      SetPose(r == 0 || r >= 5 ? 8 : 7);
      break;
    }
    default:
      break;
  }
}

// Draw calls this on every frame. For each picture that is present, it reads the 256-entry colour
// table into the shared palette buffer, writes the four colours into the slots that g_paletteIndex
// names, and writes the table back. The outline colour fills two slots, indices 2 and 4.
void NeutralHuman::ApplyPalette() {
  const std::array<uint8_t, 3> clothes = characolours::Rgb(colourA), skin = characolours::Rgb(colourB),
                               line = characolours::Rgb(colourC), eyes = characolours::Rgb(colourD);
  for (gdi::HDC dc : {bodyDC, facePicDC}) {
    if (!dc) continue;
    gdi::GetDIBColorTable(dc, 0, 256, palette.data());
    characolours::Put(palette, g_paletteIndex[0], clothes);
    characolours::Put(palette, g_paletteIndex[1], skin);
    characolours::Put(palette, g_paletteIndex[2], line);
    characolours::Put(palette, g_paletteIndex[3], eyes);
    characolours::Put(palette, g_paletteIndex[4], line);
    gdi::SetDIBColorTable(dc, 0, 256, palette.data());
  }
}

void NeutralHuman::DrawDebugState(OstevranDll::CText2D* text) {
  if (!text) return;
  const Status& s = *status;
  constexpr uint32_t kMagenta = 0xFFFF00FF;
  // Each townsperson gets its own text row, 10 pixels down per row number, with x, y and z in
  // columns 0, 100 and 200. Text is drawn between the Begin and End calls.
  OstevranText2DBegin(text->handle, 48);
  text->Draw(0, 10 * s.rowNo, kMagenta, "x[%d] = %fd", s.rowNo, s.x);
  text->Draw(100, 10 * s.rowNo, kMagenta, "y[%d] = %fd", s.rowNo, s.y);
  text->Draw(200, 10 * s.rowNo, kMagenta, "z[%d] = %fd", s.rowNo, s.z);
  OstevranText2DEnd(text->handle);
}
