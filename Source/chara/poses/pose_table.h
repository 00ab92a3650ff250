// poses/: what a chara shows: the pose table of the character-action sheet and the action animations.
// The fighters' pose table and the other fixed places of the character-action sheet. One table serves
// the game and the content generator: the game cuts its pieces from the sheets by these numbers, and
// the generator draws each body cell from the figure the same entry describes, so that the pictures
// and the code always agree. The table holds data only (no game code): the generator compiles it on
// its own.
//
// Units: half pixels, that is pixels of the picture files (the game draws them doubled). A body cell
// faces toward smaller x, with the feet line at its bottom edge unless its y offset says otherwise.
#pragma once
#include <cstdint>
#include <span>

namespace posetable {

// One piece of a pose: size, place on its sheet and offset from the fighter's body box.
struct Piece {
  int16_t w = 0, h = 0;
  int16_t sx = 0, sy = 0;
  int16_t dx = 0, dy = 0;
  // The cell is taken from the sheet's mirror image: sx holds k, and the source x is W / 2 - k
  // (W the width of the doubled and mirrored sheet), the cell whose right edge is at k, turned around.
  bool mirrored = false;
};

// Where an entry's values come from: all of them fixed by the game's design, only its mirrored cells
// fixed (the rest fits our sheets), or all of them ours.
enum class Given : uint8_t { Fixed, MirrorFixed, Authored };

// A point of a figure in the cell, x to the right, y down.
struct Joint {
  int8_t x = 0, y = 0;
};

// What the content generator draws in a body cell.
enum class Art : uint8_t {
  None,     // nothing of its own: the cell belongs to another entry (or the pose has no body)
  Body,     // a body whose head comes from the face sheet; the head sits on the neck joint
  Whole,    // the whole figure, with a head of its own at the head joint
  Special,  // a picture drawn by the generator's named routine (see Special)
};

// Pictures that are not figures.
enum class Special : uint8_t {
  None,
  FlyingBody,  // the body stretched out flat behind a flying head (the extra piece of poses 125, 127)
  UpperArm,    // a forearm raised straight up, fist on top
  SlantArm,    // a forearm raised at a slant, fist at the upper left
  Star,        // a star of someone sent flying into the distance
  Grip,        // a hand gripping what sits on the shoulders
  Ball,        // a fighter curled into a ball
};

// Figure flags.
enum : uint8_t {
  kOpenHands = 1,  // hands open instead of fists
  kBackView = 2,   // the figure seen from behind (Whole: no face)
  kFrontView = 4,  // the figure facing the viewer (Whole: a face in the middle)
  kShout = 8,      // Whole: mouth open
  kHurt = 16,      // Whole: eyes shut
  kNoBelt = 32,
  kDress = 64,         // a skirt over the legs (townswomen)
  kFacingRight = 128,  // the cell is drawn turned around
};

// The measures with which a figure is filled out (the generator draws with them; the table sizes the
// cells with them): radii and distances in pixels of the picture file.
namespace geometry {
constexpr double kNeckToTorso = 2.0;                   // the torso starts this far below the neck joint
constexpr double kTorsoBelowHip = 1.2;                 // and ends this far below the hip joint
constexpr double kShoulderHalf = 4.6, kHipHalf = 3.9;  // half widths of the torso
constexpr double kShoulderDown = 3.5, kShoulderSide = 0.6, kHipSide = 0.9;
constexpr double kUpperArm = 1.5, kElbow = 1.3, kForearm = 1.2, kWrist = 1.1, kFist = 1.5, kOpenHand = 1.5;
constexpr double kThigh = 2.0, kKnee = 1.6, kAnkle = 1.4, kShoe = 1.2, kToe = 2.2;
constexpr double kHeadAcross = 5.2, kHeadUp = 4.0, kNeckToHead = 3.0;
}  // namespace geometry

struct Figure {
  Art art = Art::None;
  Special special = Special::None;
  uint8_t flags = 0;
  Joint neck, hip;  // the torso runs from the neck joint to the hip joint
  Joint head;       // Whole: centre of the head
  // Near limbs lie in front of the body, far limbs behind it.
  Joint elbowNear, handNear, elbowFar, handFar;
  Joint kneeNear, footNear, kneeFar, footFar;
};

struct PoseEntry {
  int16_t number = 0;
  Given given = Given::Authored;
  Piece head;
  uint8_t turn = 0;  // quarter turns of the head cell: 1 anticlockwise, 2 half, 3 clockwise
  Piece body;
  Figure figure;  // what the body cell shows; Art::None when another entry draws the cell
};

// The second face piece and the second body piece of the poses that have them. Poses 128 and 129
// (the coins) have a second form for a fighter with personFlag set.
struct ExtraEntry {
  int16_t number = 0;
  Piece headExtra;
  Piece bodyExtra;
  Figure figure;  // what the second body piece shows, when it has a picture of its own
};

// Every pose number with a main part (-1, 0-15, 20-28, 30-37, 40-84, 100-287), in rising order.
std::span<const PoseEntry> Poses();
std::span<const ExtraEntry> Extras();
// The entry of a pose number, or null when it has none.
const PoseEntry* FindPose(int number);
const ExtraEntry* FindExtra(int number);
// The second body piece of poses 128 and 129 for a fighter with personFlag set.
Piece CoinExtra(int number, bool personFlag);

// The townspeople's poses: set 0 (heads from their own face sheet, bodies from the townsperson rows of
// the body sheet) and set 1 (heads from the fighters' face sheet).
struct TownPose {
  int8_t set = 0;
  int8_t number = 0;
  Piece head;  // the six values of piece A (mirrored is never used)
  Piece body;  // piece C
  Figure figure;
};
std::span<const TownPose> TownPoses();
const TownPose* FindTownPose(int set, int number);

// The members' gestures in the town and the arena: whole figures (with their own heads) in fixed cells
// of the body sheet, rows 448 to 543, drawn by the content generator from these figures.
struct GestureCell {
  Piece cell;  // w, h, sx, sy (dx and dy unused)
  Figure figure;
};
std::span<const GestureCell> GestureCells();

// Effect sprites of the body sheet (source x, source y, width, height) and what they show.
enum class EffectArt : uint8_t {
  Sparkle,
  Star,
  BrightStar,
  Glint,
  Drop,
  Spray,
  Shadow,
  Ripple,
  SmallRipple,
  Spin,
  Trail,
  Burst,
  Flame,
  Beam,
  Box,
  Coin,
  Cursor,
};
struct EffectSprite {
  int16_t sx = 0, sy = 0, w = 0, h = 0;
  EffectArt art = EffectArt::Sparkle;
  bool doubled = false;  // coordinates in pixels of the doubled sheet (the shadow and the ripples)
};
// Every effect sprite the game cuts from the body sheet; the drawing code names them by these rows.
namespace fx {
constexpr EffectSprite kSmallSparkle{116, 337, 3, 3, EffectArt::Sparkle};
constexpr EffectSprite kMediumSparkle{123, 325, 5, 5, EffectArt::Sparkle};
constexpr EffectSprite kLargeSparkle{116, 325, 7, 7, EffectArt::Sparkle};
constexpr EffectSprite kStar{116, 340, 8, 8, EffectArt::Star};
constexpr EffectSprite kBrightStar{120, 332, 8, 8, EffectArt::BrightStar};
constexpr EffectSprite kGlint6{116, 325, 6, 7, EffectArt::Glint};
constexpr EffectSprite kGlint4{116, 332, 4, 5, EffectArt::Glint};
constexpr EffectSprite kGlint2{116, 337, 2, 3, EffectArt::Glint};
constexpr EffectSprite kDrop{106, 180, 3, 3, EffectArt::Drop};
constexpr EffectSprite kSpray{106, 176, 8, 4, EffectArt::Spray};
constexpr EffectSprite kShadow{178, 384, 32, 8, EffectArt::Shadow, true};
constexpr EffectSprite kRippleLarge{212, 366, 16, 12, EffectArt::Ripple, true};
constexpr EffectSprite kRippleMedium{228, 366, 16, 12, EffectArt::Ripple, true};
constexpr EffectSprite kRippleSmall{212, 378, 8, 10, EffectArt::SmallRipple, true};
// The spins of actions 169 and 170.
constexpr EffectSprite kSpin1{0, 686, 16, 8, EffectArt::Spin};
constexpr EffectSprite kSpin2{24, 797, 16, 8, EffectArt::Spin};
constexpr EffectSprite kSpin3{0, 694, 16, 9, EffectArt::Spin};
constexpr EffectSprite kSpin4{64, 535, 16, 9, EffectArt::Spin};
constexpr EffectSprite kSpin5{60, 774, 8, 16, EffectArt::Spin};
constexpr EffectSprite kSpin6{51, 828, 8, 16, EffectArt::Spin};
constexpr EffectSprite kSpin7{114, 649, 10, 16, EffectArt::Spin};
constexpr EffectSprite kSpin8{117, 573, 10, 16, EffectArt::Spin};
// Single effects of actions 177, 182, 142 and 165, and the travelling box's two pictures.
constexpr EffectSprite kBlade{16, 972, 8, 16, EffectArt::Flame};
constexpr EffectSprite kSpark{30, 761, 8, 8, EffectArt::Burst};
constexpr EffectSprite kFist{110, 422, 15, 15, EffectArt::Burst};
constexpr EffectSprite kFistNarrow{110, 422, 8, 15, EffectArt::Burst};
constexpr EffectSprite kBeamUpper{96, 453, 30, 4, EffectArt::Beam};
constexpr EffectSprite kBeamLower{96, 457, 30, 4, EffectArt::Beam};
constexpr EffectSprite kBlastLarge{82, 1026, 44, 28, EffectArt::Burst};
constexpr EffectSprite kBlastMedium{0, 1045, 32, 22, EffectArt::Burst};
constexpr EffectSprite kBlastSmall{82, 155, 20, 20, EffectArt::Burst};
constexpr EffectSprite kBoxFirst{116, 520, 11, 24, EffectArt::Box};
constexpr EffectSprite kBoxSecond{97, 875, 11, 24, EffectArt::Box};
}  // namespace fx
// Every effect sprite in one list (the generator draws them all, the validator checks them all).
std::span<const EffectSprite> EffectSprites();

// The travel map's small figure pieces, cut from the body sheet by the map screen.
std::span<const EffectSprite> MapFigurePieces();

}  // namespace posetable
