// Human::SetPose: the pieces of a pose from the pose table into the draw parameters.
#include "chara/human.h"
#include "chara/poses/pose_table.h"
#include "chara/status.h"

namespace {

using P = DrawParam;

// Writes one piece: its six values, a mirrored cell's source x taken from the sheet's mirror image.
void PutPiece(std::array<int32_t, DrawParam::count>& d, int w, int h, int sx, int sy, int dx, int dy,
              const posetable::Piece& piece, int32_t sheetWidth) {
  d[size_t(w)] = piece.w;
  d[size_t(h)] = piece.h;
  d[size_t(sx)] = piece.mirrored ? sheetWidth / 2 - piece.sx : piece.sx;
  d[size_t(sy)] = piece.sy;
  d[size_t(dx)] = piece.dx;
  d[size_t(dy)] = piece.dy;
}

}  // namespace

int Human::SetPose(int pose) {
  headRotation = 0;
  // A mirrored head is placed by the width of the face picture this fighter is drawn from, so that a
  // follower sheet of another width never sends it to another cell.
  const int32_t faceWidth = status->mainFace != 0 ? facePicInfo.bmWidth : followerPicInfo.bmWidth;
  if (const posetable::PoseEntry* entry = posetable::FindPose(pose)) {
    PutPiece(drawParams, P::headWidth, P::headHeight, P::headSourceX, P::headSourceY, P::headOffsetX, P::headOffsetY,
             entry->head, faceWidth);
    PutPiece(drawParams, P::bodyWidth, P::bodyHeight, P::bodySourceX, P::bodySourceY, P::bodyOffsetX, P::bodyOffsetY,
             entry->body, bodyInfo.bmWidth);
    headRotation = entry->turn;
  }
  posetable::Piece headExtra, bodyExtra;
  if (const posetable::ExtraEntry* extra = posetable::FindExtra(pose)) {
    headExtra = extra->headExtra;
    bodyExtra = posetable::CoinExtra(pose, status->personFlag != 0);
  }
  PutPiece(drawParams, P::headExtraWidth, P::headExtraHeight, P::headExtraSourceX, P::headExtraSourceY,
           P::headExtraOffsetX, P::headExtraOffsetY, headExtra, faceWidth);
  PutPiece(drawParams, P::bodyExtraWidth, P::bodyExtraHeight, P::bodyExtraSourceX, P::bodyExtraSourceY,
           P::bodyExtraOffsetX, P::bodyExtraOffsetY, bodyExtra, bodyInfo.bmWidth);
  // The table gives the unturned face cell; a quarter turn exchanges its drawn width and height.
  if (headRotation == 1 || headRotation == 3) std::swap(drawParams[P::headWidth], drawParams[P::headHeight]);
  status->headDrawY = int16_t(drawParams[P::headOffsetY]);
  status->bodyDrawY = int16_t(drawParams[P::bodyOffsetY]);
  return 0;
}
