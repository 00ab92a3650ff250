/*
 * Holds the fighters' pose table as compile-time data and hands it out through lookup functions.
 * Stick figures are lists of joint points in cell pixels. Drafts pair each pose number with a head
 * piece, a body cell and a figure, and Build turns them into kTable, which static_asserts check
 * for size and fit. Beside the table sit the fixed extra pieces of some poses, the townspeople
 * poses, the gesture cells, the effect sprites and the map cursor pieces. The exported functions
 * either return spans over these arrays or search them: FindPose by binary search on kTable,
 * FindExtra and FindTownPose by linear scan, and CoinExtra with its own answers for poses 128 and
 * 129.
 */
#include "chara/poses/pose_table.h"

#include <algorithm>
#include <array>

#include "chara/poses/pose_table_build.h"

namespace posetable {

namespace {

using namespace build;

// ---------------------------------------------------------------------------------------------------
// Figures. Cells are drawn facing toward smaller x; joints are cell pixels. The standing figure is
// the measure of the others: head 8 rows (face sheet), neck 2, torso to the hip at row 12, knees at
// 16, ankles at 21 and the outline on the cell's last row 23.
// ---------------------------------------------------------------------------------------------------

// Standing, walking, running.
constexpr Figure kStand =
    Body({8, 0}, {8, 12}, {6, 7}, {6, 12}, {10, 7}, {11, 12}, {7, 16}, {6, 21}, {10, 16}, {10, 21});
// Body takes ten points, and going by the measures above, the last four are knee, ankle, knee,
// ankle. kWalk2 lists kWalk1's two leg pairs in the other order ({6,16},{4,21} against
// {11,16},{13,20}), so alternating poses 1 and 2 swaps the front and back leg while the hip stays
// at (8, 12).
constexpr Figure kWalk1 =
    Body({8, 0}, {8, 12}, {10, 7}, {12, 11}, {7, 7}, {4, 10}, {6, 16}, {4, 21}, {11, 16}, {13, 20});
// The arms swing against the legs. The hand of kWalk1's first arm sits back at x 12 and here comes
// forward to x 4, while the other hand goes from x 4 to x 13.
constexpr Figure kWalk2 =
    Body({8, 0}, {8, 12}, {6, 7}, {4, 10}, {11, 7}, {13, 11}, {11, 16}, {13, 20}, {6, 16}, {4, 21});
// The hip is at x 13, five columns behind the standing x 8, and the feet spread from x 7 to x 19.
// This fits the 22-wide cell of pose 3, which is drawn with an x offset of -3 where the 17-wide
// walking cells use -1.
constexpr Figure kRun = Body({11, 0}, {13, 12}, {9, 6}, {6, 8}, {15, 6}, {18, 9}, {9, 15}, {7, 20}, {17, 15}, {19, 19});
// Identical to kStand except that the first arm is raised to ({5,7},{3,6}) and kOpenHands is set.
// Pose 108 uses it.
constexpr Figure kTalk =
    Body({8, 0}, {8, 12}, {5, 7}, {3, 6}, {10, 7}, {11, 12}, {7, 16}, {6, 21}, {10, 16}, {10, 21}, kOpenHands);
// Punch: cocked, half out, out.
constexpr Figure kPunchCock =
    Body({9, 0}, {9, 12}, {12, 7}, {10, 6}, {7, 6}, {4, 7}, {7, 16}, {5, 21}, {11, 16}, {13, 21});
// Over the three punch frames the hip moves from x 9 to 11 to 14 while the fist reaches x 4 and
// then x 3. The cells therefore widen from 17 to 20 to 24 columns, and the fixed cell of pose 6 is
// drawn with an x offset of 3.
constexpr Figure kPunchHalf =
    Body({11, 0}, {11, 12}, {8, 5}, {4, 5}, {14, 7}, {13, 10}, {9, 16}, {6, 21}, {14, 16}, {16, 21});
// Pose 6 is fixed at sheet (0, 24), the row right under the 24-row standing cells at sheet y 0.
constexpr Figure kPunch =
    Body({14, 0}, {14, 12}, {9, 4}, {3, 4}, {17, 7}, {16, 10}, {11, 16}, {8, 21}, {17, 16}, {20, 21});
// Kick (whole figures, no face-sheet head): chamber, half out, out.
constexpr Figure kKickChamber =
    Whole({12, 4}, {12, 9}, {12, 18}, {14, 13}, {10, 12}, {17, 13}, {18, 17}, {8, 18}, {8, 24}, {12, 23}, {12, 27});
// Whole figures take eleven points and carry their own head, which is why drafts 7 to 9 pass an
// empty head piece. From chamber to half to out, the kicking foot goes from (8, 24) to (5, 21) to
// (3, 16).
constexpr Figure kKickHalf =
    Whole({15, 4}, {15, 9}, {15, 18}, {17, 13}, {13, 12}, {20, 13}, {21, 17}, {9, 17}, {5, 21}, {15, 23}, {15, 27});
// Reused unchanged by pose 147, which packs it into a 26-wide cell, two columns wider than the
// fixed 24-wide cell of pose 9.
constexpr Figure kKick =
    Whole({17, 5}, {17, 9}, {16, 18}, {18, 13}, {14, 12}, {20, 13}, {20, 16}, {9, 17}, {3, 16}, {16, 23}, {16, 27});
// A Whole figure may end with one flag or with several or-ed together: kShout, kHurt, kBackView,
// kFrontView and kOpenHands all appear, and kLaunched uses kHurt | kFrontView.
constexpr Figure kHighKick = Whole({21, 6}, {20, 11}, {18, 19}, {22, 15}, {19, 13}, {24, 14}, {25, 18}, {12, 13},
                                   {5, 8}, {18, 25}, {18, 29}, kShout);
// Pose 104 packs this into a 25x31 cell with no face-sheet head.
constexpr Figure kBackKick = Whole({16, 5}, {14, 10}, {17, 18}, {12, 13}, {9, 14}, {15, 14}, {12, 17}, {10, 18},
                                   {5, 19}, {18, 23}, {18, 27}, kShout);
// The kicking leg reaches x 28, the widest reach among the kicks, so pose 243 needs a 31-wide
// cell.
constexpr Figure kMuleKick = Whole({5, 10}, {8, 13}, {16, 17}, {6, 17}, {4, 21}, {9, 17}, {7, 22}, {22, 14}, {28, 12},
                                   {17, 22}, {15, 26}, kShout);
// Jump, crouch, guard.
constexpr Figure kJump = Body({8, 0}, {8, 11}, {5, 5}, {3, 2}, {11, 5}, {13, 2}, {5, 14}, {7, 18}, {11, 14}, {12, 18});
// The hip drops two rows to row 10 and the ankles come up to row 17. Pose 11 therefore gets a
// 17x20 cell instead of 17x24.
constexpr Figure kCrouch =
    Body({7, 0}, {9, 10}, {5, 5}, {4, 9}, {10, 5}, {11, 9}, {4, 12}, {5, 17}, {12, 12}, {12, 17});
// Pose 12 draws this low wind-up in an 18x21 cell with the attack face.
constexpr Figure kWindupLow =
    Body({9, 0}, {11, 10}, {8, 6}, {10, 9}, {6, 5}, {5, 8}, {6, 13}, {5, 18}, {14, 13}, {15, 18});
// Pose 20 packs this guard into a cell of the standing size, 17x24.
constexpr Figure kGuard = Body({9, 6}, {9, 18}, {6, 11}, {4, 5}, {9, 12}, {6, 7}, {8, 22}, {6, 27}, {11, 22}, {12, 27});
// Uppercut pieces: the punching forearm is a piece of its own (the extra piece of the pose).
constexpr Figure kUpperRise =
    Body({13, 7}, {18, 16}, {9, 12}, {8, 11}, {17, 11}, {19, 13}, {11, 19}, {9, 21}, {22, 18}, {25, 21});
// Pose 14 places this cell with AutoAt(24, 30, 8, -3). Its forearm is drawn by the extra piece of
// pose 14, the UpperArm art at offset (24, -17).
constexpr Figure kUpperJump = Whole({11, 6}, {8, 10}, {12, 20}, {5, 14}, {4, 14}, {14, 15}, {13, 18}, {9, 24}, {11, 28},
                                    {14, 25}, {15, 28}, kShout);
// Pose 130 uses this figure, and its extra reuses the same forearm sheet spot {8, 16, 98, 176} as
// pose 14, at offset (17, -17).
constexpr Figure kUpperStand =
    Body({10, 6}, {12, 17}, {7, 12}, {7, 11}, {14, 10}, {15, 13}, {10, 22}, {9, 27}, {14, 22}, {15, 27});
// Shared by poses 175 to 177. Their body offsets step 0, -2, -5 and their forearm extras step -9,
// -11, -14, so the forearm stays 9 rows above the body's offset in all three frames.
constexpr Figure kUpperTuck =
    Body({11, 15}, {17, 22}, {7, 19}, {7, 18}, {15, 19}, {17, 22}, {14, 25}, {18, 28}, {19, 25}, {21, 28});
// Carrying overhead (arms up beside the head, hands above it).
constexpr Figure kCarry =
    Body({8, 9}, {8, 21}, {12, 5}, {9, 0}, {13, 6}, {11, 0}, {7, 25}, {6, 30}, {10, 25}, {10, 30});
// While carrying, the arms and hands keep kCarry's points ({12,5},{9,0},{13,6},{11,0}) and only
// the legs move. Both walking frames use AutoDy(17, 33, -1).
constexpr Figure kCarryWalk1 =
    Body({8, 9}, {8, 21}, {12, 5}, {9, 0}, {13, 6}, {11, 0}, {6, 25}, {4, 30}, {11, 25}, {13, 29});
// As with walking, frame 2 swaps frame 1's two leg pairs. The carry cells are 33 rows tall, 24
// plus the 9 rows that push the neck down to row 9 so the hands fit at row 0.
constexpr Figure kCarryWalk2 =
    Body({8, 9}, {8, 21}, {12, 5}, {9, 0}, {13, 6}, {11, 0}, {11, 25}, {13, 29}, {6, 25}, {4, 30});
// The running carry moves the whole figure two columns over (neck x 10, hip x 12), and pose 24
// widens to 22 columns.
constexpr Figure kCarryRun =
    Body({10, 9}, {12, 21}, {14, 5}, {11, 0}, {15, 6}, {13, 0}, {8, 24}, {6, 29}, {16, 24}, {18, 28});
// The jump tucks the ankles up to row 27, so pose 25's cell is 30 rows tall instead of 33.
constexpr Figure kCarryJump =
    Body({8, 9}, {8, 20}, {12, 5}, {9, 0}, {13, 6}, {11, 0}, {5, 23}, {7, 27}, {11, 23}, {12, 27});
// Throwing: arms back behind the head, released, followed through.
constexpr Figure kThrowBack =
    Body({10, 7}, {8, 19}, {13, 3}, {15, 0}, {14, 4}, {17, 1}, {8, 23}, {5, 28}, {11, 23}, {13, 28});
// The release swings both hands forward to x 1 and x 3 at row 0. Pose 27 keeps the 31-row height
// of pose 26.
constexpr Figure kThrowRelease =
    Body({9, 7}, {10, 19}, {4, 4}, {1, 0}, {6, 4}, {3, 0}, {7, 23}, {5, 28}, {12, 23}, {15, 28});
// With the arms down in front, the follow-through fits back into 24 rows (pose 28, Auto(20, 24)).
constexpr Figure kThrowFollow =
    Body({7, 2}, {11, 13}, {4, 7}, {1, 10}, {6, 8}, {3, 11}, {8, 17}, {5, 22}, {14, 17}, {17, 22});
// Hit reactions.
constexpr Figure kReelBack =
    Body({10, 0}, {7, 12}, {6, 5}, {3, 8}, {12, 5}, {15, 8}, {5, 16}, {4, 21}, {9, 16}, {11, 21});
// Mirrors the lean of kReelBack: the neck tips from x 10 to x 6 while the hip moves from x 7 to x
// 9.
constexpr Figure kReelForward =
    Body({6, 1}, {9, 12}, {9, 6}, {12, 9}, {4, 6}, {2, 9}, {8, 16}, {6, 21}, {12, 16}, {14, 21});
// Knock-backs are whole figures with kHurt. Drafts 31 and 33 give no head and lift the cells with
// AutoDy(..., -2).
constexpr Figure kKnockedBack = Whole({21, 7}, {18, 10}, {11, 16}, {17, 15}, {20, 19}, {14, 13}, {17, 17}, {6, 14},
                                      {3, 19}, {7, 17}, {2, 21}, kHurt);
// Like kKnockedBack but pitched the other way: the head is at x 4 and the feet are at x 24.
constexpr Figure kKnockedForward =
    Whole({4, 9}, {7, 11}, {14, 15}, {9, 15}, {6, 19}, {8, 12}, {5, 15}, {19, 14}, {24, 17}, {19, 17}, {24, 20}, kHurt);
// Poses 34 to 37 share this figure. Pose 35 uses it as it stands, and the others pass it to
// Rotated with 1, 2 and 3 and the point (9, 11). All four cells are 19x22 with offset -2, so the
// frames line up.
constexpr Figure kTuck =
    Whole({9, 5}, {9, 9}, {11, 14}, {6, 11}, {6, 15}, {12, 11}, {9, 15}, {7, 16}, {9, 19}, {12, 16}, {12, 19}, kHurt);
// Lying, sitting up, kneeling.
constexpr Figure kLying =
    Body({24, 8}, {12, 10}, {19, 11}, {15, 12}, {21, 9}, {17, 9}, {8, 10}, {3, 9}, {8, 11}, {3, 11}, kNoBelt);
// The lying cells are fixed at sheet row 208, 32x16 each: pose 40 at x 0 and pose 65 at x 54.
// kNoBelt is set on both lying figures.
constexpr Figure kProne =
    Body({24, 10}, {12, 10}, {20, 11}, {16, 11}, {22, 9}, {19, 9}, {7, 10}, {3, 11}, {7, 11}, {3, 12}, kNoBelt);
// The legs lie flat (ankles at rows 10 and 11) while the torso rises, so pose 41's cell is 22 wide
// and only 16 tall.
constexpr Figure kSitUp = Body({13, 0}, {15, 9}, {11, 5}, {9, 9}, {15, 5}, {18, 9}, {9, 9}, {4, 10}, {10, 10}, {4, 11});
// Pose 42 kneels in a 19x20 cell with the hurt face.
constexpr Figure kKneel =
    Body({8, 0}, {10, 10}, {6, 5}, {5, 9}, {11, 5}, {12, 9}, {5, 11}, {6, 15}, {12, 13}, {16, 14});
// Staggering, bent double (the small face of the face sheet hangs in front of the chest).
constexpr Figure kDoubled =
    Body({8, 5}, {14, 10}, {9, 8}, {8, 11}, {12, 8}, {11, 11}, {11, 14}, {10, 19}, {16, 14}, {16, 19}, kOpenHands);
// Like pose 43, pose 82 has no head in its draft. Its small face comes from its extra piece {8, 8,
// 48, 0} at offset (10, 8), where pose 43's is at (9, 8).
constexpr Figure kDoubledSway =
    Body({8, 5}, {13, 10}, {8, 9}, {6, 12}, {12, 8}, {14, 11}, {10, 14}, {8, 19}, {15, 14}, {16, 19}, kOpenHands);
// Holding a fighter in front.
constexpr Figure kHold =
    Body({9, 0}, {9, 12}, {6, 5}, {2, 5}, {8, 5}, {3, 6}, {8, 16}, {6, 21}, {11, 16}, {12, 21}, kOpenHands);
// The holding figures keep their arm points fixed ({6,5},{2,5},{8,5},{3,6}) so the held fighter
// stays in place. kHoldWalk2 again swaps the leg pairs of kHoldWalk1.
constexpr Figure kHoldWalk1 =
    Body({9, 0}, {9, 12}, {6, 5}, {2, 5}, {8, 5}, {3, 6}, {7, 16}, {4, 21}, {12, 16}, {14, 20}, kOpenHands);
// Poses 45 and 46 both use AutoDy(17, 24, -1), the same one-row lift as the walking cells.
constexpr Figure kHoldWalk2 =
    Body({9, 0}, {9, 12}, {6, 5}, {2, 5}, {8, 5}, {3, 6}, {12, 16}, {14, 20}, {7, 16}, {4, 21}, kOpenHands);
// The running hold shifts the torso back (hip x 12) and keeps the arms level, and pose 47 widens
// to 21 columns.
constexpr Figure kHoldRun =
    Body({10, 0}, {12, 12}, {7, 5}, {3, 5}, {9, 5}, {4, 6}, {9, 15}, {7, 20}, {16, 15}, {18, 19}, kOpenHands);
// The first knee is raised to (5, 12) for the knee strike of pose 48.
constexpr Figure kHoldKnee =
    Body({10, 0}, {10, 12}, {7, 5}, {3, 6}, {9, 5}, {4, 7}, {5, 12}, {6, 17}, {12, 16}, {12, 21}, kOpenHands);
// Sitting astride a downed fighter, and its blows.
constexpr Figure kMount = Body({8, 0}, {9, 10}, {6, 5}, {5, 9}, {10, 5}, {11, 9}, {4, 12}, {4, 16}, {13, 12}, {14, 16});
// Identical to kMount except for the first arm ({5,5},{4,8} against {6,5},{5,9}). Pose 50
// alternates with pose 49 using AutoDy(18, 19, -1).
constexpr Figure kMountBob =
    Body({8, 0}, {9, 10}, {5, 5}, {4, 8}, {10, 5}, {12, 8}, {4, 12}, {4, 16}, {13, 12}, {14, 16});
// The first hand goes up to row 0, above the neck. Pose 51 needs a 19-wide cell, one column more
// than the other mount poses.
constexpr Figure kMountRaise =
    Body({9, 0}, {10, 10}, {11, 4}, {12, 0}, {7, 5}, {5, 8}, {5, 12}, {5, 16}, {14, 12}, {15, 16});
// Poses 52 and 58 both use this figure, and poses 53, 56 and 59 share kMountHit. Each draft still
// gets a cell of its own from the packer.
constexpr Figure kMountMid =
    Body({8, 0}, {10, 10}, {6, 3}, {3, 2}, {11, 5}, {12, 9}, {5, 12}, {5, 16}, {14, 12}, {15, 16});
constexpr Figure kMountHit =
    Body({7, 1}, {10, 10}, {4, 5}, {2, 10}, {10, 5}, {12, 8}, {5, 12}, {5, 16}, {14, 12}, {15, 16});
constexpr Figure kMountLeft =
    Body({8, 0}, {10, 10}, {5, 5}, {3, 10}, {10, 4}, {11, 1}, {5, 12}, {5, 16}, {14, 12}, {15, 16});
// kMountLeft and kMountRight raise opposite arms: the hand at row 1 belongs to the second arm in
// kMountLeft and to the first arm here.
constexpr Figure kMountRight =
    Body({8, 0}, {10, 10}, {9, 4}, {8, 1}, {6, 5}, {4, 10}, {5, 12}, {5, 16}, {14, 12}, {15, 16});
// Both hands are raised to row 1, so the whole figure sits 11 rows lower (neck at row 11). Pose
// 57's cell is therefore 28 rows tall instead of the 19 of the other mount poses.
constexpr Figure kMountBoth =
    Body({8, 11}, {10, 19}, {6, 6}, {5, 1}, {11, 6}, {10, 1}, {5, 21}, {5, 25}, {14, 21}, {15, 25});
// Weapon swings: the weapon is a chara of its own; the fighter shows the arm.
constexpr Figure kSwingBack =
    Body({9, 8}, {10, 20}, {12, 3}, {13, 0}, {11, 5}, {11, 1}, {8, 24}, {6, 29}, {13, 24}, {15, 29});
// The weapon swings are 32 rows tall (poses 60 to 62), with the neck at row 8 so the raised hands
// fit on rows 0 and 1.
constexpr Figure kSwingOver =
    Body({8, 8}, {10, 20}, {6, 3}, {4, 0}, {8, 4}, {5, 1}, {8, 24}, {6, 29}, {13, 24}, {15, 29});
constexpr Figure kSwingDown =
    Body({7, 8}, {11, 19}, {4, 13}, {1, 17}, {6, 13}, {3, 17}, {8, 24}, {5, 29}, {14, 24}, {17, 29});
// Shared by pose 84 and pose 252, both in 21x30 cells.
constexpr Figure kSwingLow =
    Body({7, 10}, {12, 19}, {4, 15}, {1, 20}, {6, 15}, {3, 21}, {7, 22}, {5, 27}, {16, 23}, {18, 27});
// Pose 63 cocks the weapon back with both hands at row 5 and row 6 behind the body.
constexpr Figure kThrustBack =
    Body({10, 0}, {10, 12}, {13, 6}, {16, 5}, {12, 6}, {15, 6}, {8, 16}, {6, 21}, {12, 16}, {14, 21});
// Pose 64 and pose 251 both pack this figure into a 23x24 cell.
constexpr Figure kThrust =
    Body({13, 0}, {14, 12}, {8, 5}, {3, 5}, {11, 5}, {6, 6}, {11, 16}, {8, 21}, {17, 16}, {20, 21});
// Pushing and pulling the cart.
constexpr Figure kPush =
    Body({6, 4}, {14, 9}, {4, 8}, {1, 7}, {6, 8}, {2, 9}, {11, 14}, {8, 18}, {17, 14}, {18, 19}, kOpenHands);
// The cart poses carry no face-sheet head. The extras {8, 6, 48, 2} of poses 66 and 67 draw the
// small face at offset (10, 6) and (10, 5), following the step.
constexpr Figure kPushStep =
    Body({6, 4}, {14, 9}, {4, 8}, {1, 7}, {6, 8}, {2, 9}, {13, 14}, {13, 19}, {16, 14}, {20, 18}, kOpenHands);
// Pulling stands upright with the normal face (poses 68 and 69), so only the legs differ between
// the two frames.
constexpr Figure kPull =
    Body({11, 0}, {9, 12}, {7, 6}, {3, 8}, {9, 6}, {4, 9}, {7, 16}, {4, 21}, {11, 16}, {12, 21}, kOpenHands);
constexpr Figure kPullStep =
    Body({11, 0}, {9, 12}, {7, 6}, {3, 8}, {9, 6}, {4, 9}, {6, 16}, {2, 20}, {11, 16}, {13, 21}, kOpenHands);
// Blown away and falling back.
constexpr Figure kBlown =
    Whole({16, 6}, {14, 10}, {9, 17}, {11, 8}, {7, 5}, {17, 10}, {20, 7}, {5, 20}, {2, 23}, {10, 21}, {8, 25}, kHurt);
// Upside down while falling back: the head point is at row 20 and both feet are near row 1. Poses
// 75 to 78 share this cell.
constexpr Figure kFallBack =
    Whole({11, 20}, {11, 16}, {11, 8}, {7, 17}, {5, 21}, {14, 17}, {17, 21}, {8, 4}, {6, 1}, {14, 4}, {16, 1}, kHurt);
// Scene pose: a bow.
constexpr Figure kBow =
    Body({5, 4}, {11, 13}, {7, 9}, {8, 13}, {9, 9}, {10, 13}, {10, 17}, {9, 22}, {12, 17}, {13, 22});

// The special moves.
constexpr Figure kPalm =
    Body({12, 0}, {12, 12}, {8, 4}, {3, 4}, {15, 7}, {14, 11}, {10, 16}, {7, 21}, {14, 16}, {17, 21}, kOpenHands);
// The recoil of pose 102 brings both hands up to rows 0 and 2, with open hands and the normal
// face.
constexpr Figure kPalmRecoil =
    Body({10, 0}, {10, 12}, {7, 4}, {6, 0}, {12, 6}, {11, 2}, {8, 16}, {6, 21}, {12, 16}, {14, 21}, kOpenHands);
constexpr Figure kHook =
    Body({13, 0}, {12, 12}, {8, 6}, {5, 2}, {15, 7}, {16, 10}, {10, 16}, {7, 21}, {15, 16}, {18, 21});
// Poses 106 and 107 form a wind-up and strike, in 19x26 and 21x26 cells.
constexpr Figure kBigWindup =
    Body({11, 2}, {11, 14}, {14, 4}, {15, 0}, {8, 7}, {6, 10}, {8, 18}, {6, 23}, {14, 18}, {16, 23});
constexpr Figure kHammer =
    Body({10, 3}, {13, 14}, {6, 7}, {3, 12}, {9, 8}, {6, 12}, {9, 18}, {6, 23}, {16, 18}, {18, 23});
// Used by pose 109 (27x26, dy -4) and pose 184 (30x24, dy -2).
constexpr Figure kFlyingKick = Whole({23, 6}, {21, 10}, {15, 13}, {21, 14}, {24, 17}, {18, 12}, {19, 16}, {9, 14},
                                     {3, 14}, {17, 19}, {13, 22}, kShout);
constexpr Figure kAirPunch =
    Body({10, 2}, {13, 13}, {6, 7}, {3, 12}, {13, 7}, {16, 9}, {10, 16}, {12, 20}, {16, 15}, {18, 19});
// The airborne special moves 109 to 112 are all placed with a vertical offset of -4.
constexpr Figure kFlyingKnee =
    Body({10, 0}, {11, 12}, {7, 5}, {5, 2}, {13, 6}, {15, 4}, {6, 12}, {8, 17}, {13, 16}, {16, 20});
constexpr Figure kAirSideKick = Whole({22, 8}, {20, 12}, {16, 17}, {19, 15}, {22, 19}, {17, 14}, {19, 19}, {10, 17},
                                      {3, 17}, {16, 22}, {19, 25}, kShout);
// The lunge sequence 119 to 122 widens from 19 to 23 to 27 to 28 columns as the back foot reaches
// x 24 and then x 25.
constexpr Figure kCharge =
    Body({10, 2}, {11, 12}, {13, 7}, {14, 9}, {8, 6}, {5, 6}, {7, 15}, {5, 20}, {14, 15}, {16, 20});
constexpr Figure kLungeWindup =
    Body({10, 1}, {13, 12}, {14, 6}, {16, 8}, {7, 5}, {4, 6}, {8, 15}, {5, 19}, {17, 15}, {20, 19});
constexpr Figure kLunge =
    Body({10, 2}, {15, 12}, {8, 7}, {5, 9}, {14, 6}, {16, 9}, {10, 14}, {6, 18}, {20, 14}, {24, 17});
constexpr Figure kLungeReach =
    Body({12, 2}, {16, 12}, {8, 5}, {3, 5}, {16, 6}, {18, 9}, {12, 15}, {8, 19}, {21, 14}, {25, 17});
// Poses 123 and 124 place their small face as an extra piece ({8,8,48,0} at (10, 8) and {9,8,48,0}
// at (9, 0)), since their drafts give no head.
constexpr Figure kGather =
    Body({8, 5}, {13, 12}, {9, 10}, {11, 12}, {11, 9}, {13, 12}, {10, 16}, {8, 21}, {15, 16}, {17, 21});
constexpr Figure kBurst =
    Body({9, 0}, {9, 12}, {4, 4}, {1, 1}, {14, 4}, {17, 1}, {6, 16}, {4, 21}, {12, 16}, {14, 21}, kOpenHands);
// Pose 100 is placed with AutoDy(21, 22, -4) and the attack face.
constexpr Figure kDiveKnee =
    Body({9, 1}, {12, 11}, {6, 5}, {4, 1}, {13, 4}, {16, 2}, {8, 16}, {6, 20}, {16, 14}, {19, 17});
// Pose 126 uses the largest lift among these drafts, -6, shared only with poses 263 and 264.
constexpr Figure kHammerDive =
    Body({7, 4}, {13, 10}, {4, 8}, {2, 13}, {6, 9}, {4, 13}, {16, 13}, {19, 17}, {18, 11}, {22, 14});
// Pose 143 lies along the cell: the head is at row 18 and the feet reach x 26, giving a 28x22
// cell.
constexpr Figure kElbowDrop =
    Whole({7, 18}, {9, 15}, {17, 13}, {7, 11}, {10, 9}, {5, 12}, {8, 10}, {20, 8}, {25, 6}, {21, 11}, {26, 10}, kShout);
// Upside down: the neck point is at row 16 and the ankles at row -2. Poses 105 and 179 pair it
// with HeadTurned(..., 2), and their fourth draft field repeats that 2.
constexpr Figure kHandstand =
    Body({8, 16}, {8, 6}, {4, 13}, {1, 10}, {12, 13}, {15, 10}, {6, 2}, {4, -2}, {11, 2}, {13, -2}, kOpenHands);
// Pose 203 draws this figure with no face-sheet head, using WithOwnHead at (11, 21) with kShout.
constexpr Figure kHandstandSplit =
    Body({11, 17}, {11, 7}, {10, 20}, {9, 23}, {13, 20}, {14, 23}, {6, 4}, {1, 2}, {16, 4}, {21, 2});
// The spin figures carry kBackView. Poses 114 to 117 use them on the ground, and poses 263 and 264
// reuse kTurnChamber and kTurnKnee with a vertical offset of -6.
constexpr Figure kSpinThreeQuarter = Whole({10, 4}, {10, 9}, {10, 19}, {6, 12}, {3, 15}, {14, 12}, {16, 16}, {8, 23},
                                           {8, 27}, {12, 23}, {13, 27}, kBackView);
constexpr Figure kSpinBack = Whole({9, 4}, {9, 9}, {9, 19}, {4, 12}, {2, 16}, {14, 12}, {16, 16}, {7, 23}, {7, 27},
                                   {11, 23}, {11, 27}, kBackView);
constexpr Figure kTurnKnee = Whole({10, 4}, {10, 9}, {11, 18}, {7, 13}, {6, 17}, {14, 13}, {15, 17}, {8, 19}, {10, 22},
                                   {12, 23}, {12, 27}, kBackView);
constexpr Figure kTurnChamber = Whole({11, 4}, {11, 9}, {12, 18}, {7, 13}, {5, 16}, {15, 13}, {17, 16}, {17, 19},
                                      {15, 23}, {10, 23}, {10, 27}, kBackView);
// Poses 156 and 258 use this as drawn. Pose 255 passes it through FacingRight instead of mirroring
// a fixed cell.
constexpr Figure kArmsOut =
    Body({10, 0}, {10, 12}, {5, 4}, {1, 4}, {15, 4}, {19, 4}, {9, 16}, {8, 21}, {12, 16}, {12, 21}, kOpenHands);
// Pose 157 pins this cell to right edge 108 with AtRightEdge, and pose 161 is declared a mirror of
// 157 with the same 108. Both numbers must change together.
constexpr Figure kArmsOutTurn =
    Body({12, 0}, {12, 12}, {8, 4}, {3, 6}, {16, 4}, {20, 6}, {10, 16}, {9, 21}, {14, 16}, {14, 21}, kOpenHands);
// Pose 158 pins this cell to right edge 83, and poses 162 and 189 both mirror 158 with that same
// value.
constexpr Figure kArmsOutFront = Whole({11, 4}, {11, 9}, {11, 19}, {6, 11}, {2, 11}, {16, 11}, {20, 11}, {9, 23},
                                       {9, 27}, {13, 23}, {13, 27}, kFrontView | kOpenHands);
// Poses 113 and 256 both pack this quarter-turned figure into 22x30 cells.
constexpr Figure kArmsOutQuarter = Whole({11, 4}, {11, 9}, {11, 19}, {7, 10}, {2, 10}, {15, 12}, {19, 13}, {9, 23},
                                         {9, 27}, {13, 23}, {14, 27}, kFrontView | kOpenHands);
constexpr Figure kWeaponLow =
    Body({9, 3}, {12, 13}, {6, 8}, {2, 11}, {8, 8}, {3, 12}, {8, 17}, {5, 22}, {15, 17}, {18, 22});
// The three spin-carry frames keep the hip at (8, 20) and move only the arms. Poses 163 to 165 use
// them as drawn, while 227/228 and 237/238 reuse them lifted by -4 and -2.
constexpr Figure kSpinCarry1 =
    Body({8, 9}, {8, 20}, {5, 5}, {3, 1}, {9, 4}, {8, 0}, {5, 23}, {6, 27}, {11, 23}, {12, 27});
constexpr Figure kSpinCarry2 =
    Body({8, 9}, {8, 20}, {10, 4}, {8, 0}, {13, 5}, {14, 1}, {6, 23}, {8, 27}, {12, 23}, {12, 27});
constexpr Figure kSpinCarry3 =
    Body({8, 9}, {8, 20}, {7, 4}, {6, 0}, {10, 4}, {10, 0}, {6, 23}, {5, 27}, {11, 23}, {13, 27});
// Held by someone: face down, face up, head down.
constexpr Figure kHeldFaceDown =
    Body({2, 9}, {13, 9}, {4, 13}, {3, 16}, {6, 12}, {5, 15}, {18, 10}, {22, 11}, {18, 12}, {22, 13}, kOpenHands);
// Poses 166, 167 and 168 pass 1, 3 and 2 to HeadTurned and repeat the same number in their fourth
// field.
constexpr Figure kHeldFaceUp =
    Body({21, 8}, {10, 8}, {19, 12}, {19, 15}, {17, 11}, {16, 14}, {6, 9}, {2, 12}, {6, 11}, {1, 14}, kOpenHands);
// Pose 168 uses this with the turned hurt face. Pose 272 uses it with its own head at (8, 25) and
// kHurt.
constexpr Figure kHeldHeadDown =
    Body({8, 21}, {8, 10}, {2, 22}, {0, 26}, {14, 22}, {16, 26}, {6, 6}, {5, 2}, {10, 6}, {11, 2}, kOpenHands);
constexpr Figure kTurnJump =
    Body({9, 0}, {9, 11}, {6, 4}, {4, 0}, {12, 4}, {14, 1}, {6, 14}, {8, 18}, {12, 14}, {11, 18});
// Pose 170 is the tucked half of the turning jump whose first frame, pose 169, is kTurnJump.
constexpr Figure kTurnTuck = Whole({9, 5}, {9, 9}, {10, 16}, {6, 12}, {5, 15}, {13, 12}, {14, 15}, {6, 17}, {8, 20},
                                   {13, 17}, {12, 20}, kBackView);
// Inverted: the neck is at row 18 and the feet are at row 0. Pose 171 uses it with HeadTurned(...,
// 2) and a -4 lift.
constexpr Figure kInvertedDive =
    Body({8, 18}, {8, 8}, {4, 13}, {5, 9}, {12, 13}, {11, 9}, {6, 4}, {5, 0}, {10, 4}, {11, 0});
// Held object swings and slams.
constexpr Figure kObjectHigh =
    Body({9, 9}, {9, 21}, {11, 4}, {11, 0}, {12, 5}, {13, 1}, {8, 25}, {6, 30}, {12, 25}, {14, 30});
// The object swing and slam appear twice with matching cells: as poses 186 and 187, and again as
// 278 and 279.
constexpr Figure kObjectSwing =
    Body({8, 9}, {10, 21}, {5, 7}, {2, 4}, {6, 8}, {3, 5}, {8, 25}, {5, 30}, {13, 25}, {15, 30});
constexpr Figure kObjectSlam =
    Body({6, 11}, {11, 20}, {3, 15}, {1, 20}, {5, 15}, {3, 21}, {7, 23}, {4, 27}, {15, 23}, {17, 27});
// Giant swing of a held fighter.
constexpr Figure kGiantSwing1 =
    Body({10, 0}, {8, 12}, {6, 4}, {2, 3}, {8, 4}, {3, 4}, {6, 16}, {3, 21}, {10, 16}, {11, 21}, kOpenHands);
// The giant swing alternates its two figures as poses 190/191 and again as 268/270, where poses
// 269 and 271 slot kSwingHold2 and kSwingHold3 in between.
constexpr Figure kGiantSwing2 =
    Body({8, 0}, {10, 12}, {12, 4}, {16, 3}, {11, 4}, {15, 4}, {8, 16}, {6, 21}, {13, 16}, {15, 21}, kOpenHands);
constexpr Figure kSneak =
    Body({9, 2}, {10, 13}, {7, 7}, {5, 10}, {12, 7}, {14, 9}, {7, 17}, {5, 21}, {13, 17}, {15, 20}, kOpenHands);
// Poses 209 and 261 crouch with this figure in 18x21 cells, then poses 208 and 262 spring up with
// kLeapUp lifted by -4.
constexpr Figure kLeapCrouch =
    Body({8, 0}, {10, 10}, {6, 4}, {9, 8}, {11, 4}, {14, 7}, {6, 13}, {7, 18}, {13, 13}, {13, 18});
constexpr Figure kLeapUp =
    Body({9, 0}, {9, 12}, {7, 4}, {6, 0}, {11, 4}, {12, 0}, {8, 16}, {8, 21}, {11, 16}, {12, 21});
// Shared by poses 144 and 210, each placed with AutoDy(25, 28, -4).
constexpr Figure kDropKick = Whole({20, 5}, {18, 9}, {14, 15}, {16, 12}, {19, 15}, {17, 11}, {21, 13}, {8, 18}, {3, 22},
                                   {11, 20}, {6, 24}, kShout);
constexpr Figure kStance =
    Body({9, 2}, {10, 12}, {12, 7}, {13, 10}, {7, 6}, {4, 7}, {6, 15}, {4, 20}, {14, 15}, {16, 20});
// Differs from kStance only in the second arm ({7,7},{4,8} against {7,6},{4,7}). Poses 211 and 212
// alternate the two.
constexpr Figure kStance2 =
    Body({9, 2}, {10, 12}, {12, 7}, {13, 10}, {7, 7}, {4, 8}, {6, 15}, {4, 20}, {14, 15}, {16, 20});
constexpr Figure kReach =
    Body({11, 0}, {11, 12}, {7, 4}, {3, 3}, {9, 5}, {4, 6}, {9, 16}, {7, 21}, {13, 16}, {15, 21}, kOpenHands);
constexpr Figure kGrabPull =
    Body({10, 0}, {9, 12}, {8, 6}, {5, 7}, {10, 6}, {7, 8}, {7, 16}, {5, 21}, {11, 16}, {13, 21}, kOpenHands);
constexpr Figure kHipToss =
    Body({9, 2}, {11, 13}, {12, 3}, {14, 0}, {8, 4}, {6, 1}, {8, 17}, {6, 22}, {14, 17}, {16, 22}, kOpenHands);
// Poses 138 and 216 both use this figure in 19x24 cells.
constexpr Figure kSlamDown =
    Body({6, 5}, {11, 13}, {4, 10}, {2, 15}, {6, 10}, {4, 15}, {7, 17}, {4, 22}, {14, 17}, {16, 22}, kOpenHands);
// Pose 219, which the action rows marked landing show near the ground, is drawn from this figure.
constexpr Figure kLandCrouch =
    Body({7, 2}, {10, 11}, {5, 7}, {3, 11}, {10, 7}, {12, 10}, {5, 13}, {4, 18}, {13, 13}, {15, 18});
constexpr Figure kKipUp =
    Whole({16, 15}, {14, 13}, {10, 9}, {12, 17}, {9, 20}, {15, 17}, {13, 20}, {7, 4}, {4, 1}, {9, 4}, {7, 1}, kHurt);
// Pose 220 draws this with its own head at (11, -4), four rows above the cell's top, and pins the
// cell to right edge 45. Pose 221 mirrors it with the same 45.
constexpr Figure kFlyingKneeStrike =
    Body({12, 0}, {12, 11}, {9, 4}, {7, 1}, {15, 5}, {17, 8}, {7, 12}, {7, 17}, {15, 16}, {18, 20});
// The raised held poses 239 and 240 carry their own hurt heads at (25, 7) and (25, 8), drawn with
// no vertical lift.
constexpr Figure kSupineHigh =
    Body({21, 7}, {10, 7}, {19, 11}, {20, 15}, {18, 10}, {17, 14}, {6, 10}, {3, 14}, {6, 9}, {2, 12}, kOpenHands);
constexpr Figure kProneHigh =
    Body({21, 8}, {10, 8}, {19, 12}, {20, 16}, {18, 11}, {17, 15}, {6, 10}, {3, 14}, {6, 12}, {2, 15}, kOpenHands);
constexpr Figure kHeadDownHigh =
    Body({8, 20}, {8, 9}, {2, 21}, {0, 25}, {14, 21}, {16, 25}, {5, 5}, {3, 1}, {11, 5}, {13, 1}, kOpenHands);
// Poses 242 and 266 both land with this figure in 20x22 cells.
constexpr Figure kSuperLanding =
    Body({7, 4}, {10, 13}, {4, 9}, {3, 14}, {10, 8}, {13, 8}, {6, 15}, {5, 19}, {14, 15}, {18, 19});
// The only figure here that or-s two flags, kHurt and kFrontView. Pose 236 lifts it by -4.
constexpr Figure kLaunched = Whole({9, 4}, {9, 9}, {9, 19}, {4, 8}, {2, 4}, {14, 8}, {16, 4}, {7, 24}, {5, 28},
                                   {12, 24}, {14, 28}, kHurt | kFrontView);
constexpr Figure kStruggle =
    Body({9, 0}, {9, 12}, {5, 5}, {3, 2}, {13, 5}, {15, 2}, {7, 16}, {5, 20}, {11, 16}, {13, 19}, kOpenHands);
constexpr Figure kDizzy =
    Body({9, 0}, {10, 12}, {5, 5}, {2, 8}, {14, 5}, {17, 8}, {8, 16}, {6, 21}, {12, 16}, {14, 21}, kOpenHands);
constexpr Figure kDrag =
    Body({6, 4}, {13, 11}, {4, 9}, {2, 14}, {6, 9}, {4, 14}, {10, 16}, {8, 21}, {16, 16}, {18, 21}, kOpenHands);
// The four swing-hold frames keep the hip near (10, 13) and move the held arms through the arc.
// Poses 231 to 234 use them, with 269 and 271 reusing frames 2 and 3.
constexpr Figure kSwingHold1 =
    Body({10, 2}, {9, 13}, {6, 6}, {2, 7}, {8, 6}, {3, 8}, {7, 17}, {4, 22}, {11, 17}, {13, 22}, kOpenHands);
constexpr Figure kSwingHold2 =
    Body({9, 2}, {10, 13}, {7, 6}, {5, 10}, {10, 6}, {8, 10}, {8, 17}, {6, 22}, {12, 17}, {14, 22}, kOpenHands);
constexpr Figure kSwingHold3 =
    Body({8, 2}, {10, 13}, {11, 6}, {15, 7}, {12, 6}, {16, 8}, {8, 17}, {6, 22}, {13, 17}, {15, 22}, kOpenHands);
constexpr Figure kSwingHold4 =
    Body({9, 2}, {10, 13}, {10, 6}, {11, 2}, {12, 6}, {13, 2}, {8, 17}, {6, 22}, {12, 17}, {14, 22}, kOpenHands);
constexpr Figure kDashCrouch =
    Body({8, 3}, {11, 12}, {6, 8}, {5, 11}, {11, 8}, {12, 11}, {7, 15}, {5, 19}, {14, 15}, {16, 19});
// The only Whole figure here passed 0 for its flag.
constexpr Figure kDash =
    Whole({6, 8}, {9, 10}, {16, 13}, {8, 14}, {5, 17}, {11, 13}, {9, 17}, {12, 18}, {8, 21}, {21, 16}, {25, 19}, 0);
// Pose 276 uses this figure with the attack face in a 17x24 cell.
constexpr Figure kArrive =
    Body({10, 1}, {11, 12}, {7, 5}, {4, 2}, {13, 5}, {15, 8}, {9, 16}, {7, 21}, {13, 16}, {15, 21});
constexpr Figure kObjectStrike =
    Body({8, 2}, {11, 13}, {5, 6}, {1, 7}, {6, 7}, {2, 8}, {9, 17}, {6, 22}, {15, 17}, {18, 22});
// The two panic frames alternate as poses 280 and 281, whose extras place the small face at (10,
// 8) and (10, 7).
constexpr Figure kPanic1 =
    Body({8, 5}, {12, 11}, {10, 8}, {13, 5}, {7, 9}, {3, 6}, {10, 15}, {7, 19}, {15, 15}, {17, 19}, kOpenHands);
constexpr Figure kPanic2 =
    Body({8, 5}, {12, 11}, {6, 8}, {3, 5}, {11, 9}, {14, 6}, {14, 15}, {16, 19}, {9, 15}, {6, 19}, kOpenHands);
// Poses 282 and 283 pair the flung and landing frames with lifts of -4 and -2.
constexpr Figure kFlungBack =
    Whole({19, 9}, {16, 11}, {9, 14}, {14, 7}, {13, 3}, {18, 8}, {20, 4}, {5, 17}, {2, 21}, {7, 18}, {5, 22}, kHurt);
constexpr Figure kFallLand = Whole({16, 6}, {14, 10}, {10, 17}, {12, 13}, {9, 16}, {17, 13}, {19, 17}, {8, 21}, {4, 23},
                                   {12, 21}, {10, 25}, kHurt);
// Poses 137 and 284 both use this figure with AutoDy(17, 30, -4).
constexpr Figure kJumpCarryForward =
    Body({8, 9}, {9, 20}, {6, 4}, {4, 0}, {9, 4}, {7, 0}, {6, 23}, {8, 27}, {12, 23}, {13, 27});
constexpr Figure kThrustCarry =
    Body({9, 9}, {10, 20}, {5, 8}, {1, 6}, {7, 9}, {3, 7}, {7, 23}, {5, 27}, {13, 23}, {15, 27});
constexpr Figure kCarryLand =
    Body({7, 11}, {10, 20}, {8, 6}, {6, 2}, {10, 6}, {9, 2}, {5, 22}, {4, 27}, {14, 22}, {16, 27});
constexpr Figure kBellySlide = Whole({4, 13}, {8, 14}, {17, 14}, {6, 17}, {2, 18}, {8, 16}, {4, 17}, {22, 15}, {27, 14},
                                     {22, 16}, {27, 16}, kHurt);
// The weapon poses 224 to 226 stand 32 rows tall with the neck at row 8. The overhead hands reach
// row -1.
constexpr Figure kWeaponOverhead =
    Body({8, 8}, {9, 20}, {6, 3}, {7, -1}, {10, 3}, {10, -1}, {7, 24}, {5, 29}, {12, 24}, {14, 29});
constexpr Figure kWeaponRoll =
    Body({8, 8}, {10, 20}, {4, 10}, {2, 14}, {6, 12}, {5, 15}, {8, 24}, {5, 29}, {13, 24}, {16, 29});
constexpr Figure kWeaponReach =
    Body({12, 8}, {14, 20}, {8, 12}, {3, 12}, {10, 13}, {5, 13}, {11, 24}, {8, 29}, {18, 24}, {21, 29});
// kTwirlA and kTwirlB swap which arm is up (hand at (4, 0) against (13, 0)). Poses 193/194 and
// 244/245 alternate them.
constexpr Figure kTwirlA =
    Body({9, 8}, {9, 20}, {7, 3}, {4, 0}, {12, 12}, {13, 15}, {8, 24}, {6, 29}, {11, 24}, {13, 29});
constexpr Figure kTwirlB =
    Body({9, 8}, {9, 20}, {11, 3}, {13, 0}, {6, 12}, {4, 15}, {8, 24}, {6, 29}, {11, 24}, {13, 29});
constexpr Figure kTwirlC =
    Body({9, 8}, {9, 20}, {5, 9}, {1, 8}, {12, 9}, {15, 8}, {8, 24}, {6, 29}, {11, 24}, {13, 29});
constexpr Figure kElbowCock =
    Body({10, 0}, {10, 12}, {12, 4}, {8, 3}, {8, 6}, {6, 9}, {8, 16}, {6, 21}, {12, 16}, {14, 21});
constexpr Figure kElbowStrike =
    Body({13, 1}, {14, 12}, {8, 3}, {12, 6}, {15, 7}, {16, 11}, {10, 16}, {7, 21}, {17, 16}, {20, 21});
constexpr Figure kChopRaise =
    Body({9, 2}, {9, 14}, {11, 4}, {9, 0}, {7, 7}, {5, 10}, {7, 18}, {5, 23}, {12, 18}, {14, 23}, kOpenHands);
constexpr Figure kChop =
    Body({9, 2}, {11, 14}, {5, 7}, {2, 11}, {12, 8}, {14, 11}, {8, 18}, {5, 23}, {14, 18}, {16, 23}, kOpenHands);
constexpr Figure kSweepReady =
    Body({8, 4}, {11, 13}, {5, 8}, {4, 12}, {11, 9}, {13, 12}, {7, 15}, {6, 19}, {15, 16}, {17, 20});
// Pose 173 follows the ready pose 172 as a 26x24 cell with no face-sheet head.
constexpr Figure kSweep = Whole({22, 8}, {20, 11}, {16, 17}, {20, 14}, {22, 18}, {17, 14}, {17, 18}, {9, 19}, {2, 19},
                                {17, 20}, {14, 22}, kShout);
constexpr Figure kFlick =
    Body({10, 0}, {10, 12}, {7, 6}, {5, 3}, {13, 6}, {14, 10}, {8, 16}, {6, 21}, {12, 16}, {14, 21}, kOpenHands);
constexpr Figure kBlast =
    Body({13, 0}, {13, 12}, {8, 4}, {3, 3}, {9, 5}, {4, 5}, {10, 16}, {7, 21}, {16, 16}, {19, 21}, kOpenHands);
constexpr Figure kDoubleKick = Whole({21, 8}, {19, 11}, {13, 14}, {17, 15}, {20, 18}, {16, 14}, {17, 18}, {7, 11},
                                     {2, 12}, {8, 17}, {2, 17}, kShout);
constexpr Figure kDrillKick =
    Whole({22, 17}, {19, 15}, {12, 11}, {17, 19}, {19, 22}, {15, 18}, {16, 22}, {7, 7}, {3, 3}, {9, 9}, {4, 5}, kShout);
constexpr Figure kShoulderReady =
    Body({9, 2}, {11, 13}, {9, 8}, {7, 11}, {12, 8}, {12, 12}, {7, 17}, {5, 22}, {14, 17}, {16, 22});
constexpr Figure kShoulderCharge =
    Body({10, 4}, {15, 13}, {10, 10}, {8, 13}, {13, 9}, {14, 13}, {11, 17}, {7, 22}, {19, 17}, {23, 22});
constexpr Figure kArmsCrossed =
    Body({9, 0}, {9, 12}, {6, 6}, {11, 7}, {11, 6}, {7, 7}, {7, 16}, {5, 21}, {11, 16}, {13, 21});
constexpr Figure kDoublePush =
    Body({12, 0}, {13, 12}, {8, 4}, {3, 5}, {10, 6}, {5, 8}, {10, 16}, {7, 21}, {16, 16}, {19, 21}, kOpenHands);
constexpr Figure kLiftHigh =
    Body({8, 9}, {8, 21}, {8, 4}, {7, 0}, {11, 4}, {11, 0}, {7, 25}, {5, 30}, {11, 25}, {13, 30}, kOpenHands);
// kBackBend appears as the fixed pose 140, with the face-sheet head given fourth field 3, and as
// the authored pose 206 with HeadTurned(..., 2).
constexpr Figure kBackBend =
    Body({15, 17}, {12, 8}, {17, 13}, {19, 9}, {14, 13}, {17, 10}, {9, 13}, {5, 16}, {12, 14}, {8, 17}, kOpenHands);
constexpr Figure kBridge =
    Body({19, 14}, {12, 6}, {20, 10}, {22, 6}, {17, 10}, {19, 6}, {8, 9}, {4, 14}, {10, 10}, {6, 15}, kOpenHands);
// The cartwheel is used by poses 141 and 246, and pose 253 passes it through FacingRight for its
// mirrored placement at right edge 30.
constexpr Figure kCartwheel =
    Body({9, 15}, {9, 5}, {4, 13}, {0, 13}, {14, 13}, {18, 13}, {4, 2}, {0, 0}, {14, 2}, {18, 0}, kOpenHands);
constexpr Figure kAirSpin1 = Whole({9, 4}, {9, 9}, {10, 18}, {5, 11}, {1, 10}, {14, 11}, {18, 10}, {6, 20}, {4, 24},
                                   {13, 20}, {15, 24}, kBackView);
constexpr Figure kAirSpin2 = Whole({10, 4}, {10, 9}, {10, 18}, {6, 11}, {2, 12}, {14, 11}, {18, 12}, {7, 21}, {7, 25},
                                   {13, 21}, {13, 25}, kFrontView);
// Poses 131 and 132 raise a knee (row 13) and then stamp it down, both in 17x24 cells.
constexpr Figure kStomp = Body({9, 0}, {9, 12}, {6, 5}, {4, 2}, {12, 5}, {14, 2}, {5, 13}, {6, 18}, {11, 16}, {11, 21});
constexpr Figure kStompDown =
    Body({9, 2}, {10, 13}, {6, 7}, {4, 10}, {12, 7}, {14, 10}, {6, 17}, {4, 22}, {12, 17}, {13, 22});
constexpr Figure kSlide = Whole({4, 13}, {7, 13}, {14, 14}, {6, 17}, {3, 20}, {10, 15}, {9, 19}, {20, 17}, {24, 20},
                                {19, 14}, {25, 16}, kShout);
constexpr Figure kLeapReady =
    Body({8, 2}, {10, 11}, {6, 7}, {8, 10}, {11, 7}, {13, 9}, {6, 14}, {6, 19}, {13, 14}, {14, 19});
constexpr Figure kHeadbutt =
    Body({6, 5}, {12, 12}, {9, 9}, {11, 13}, {11, 9}, {14, 12}, {10, 16}, {7, 21}, {16, 15}, {19, 19});
constexpr Figure kShoulderCarry =
    Body({8, 0}, {8, 12}, {4, 4}, {6, 1}, {12, 4}, {11, 1}, {7, 16}, {6, 21}, {10, 16}, {10, 21}, kOpenHands);
// Pose 136 uses this figure with AutoDy(17, 21, -4).
constexpr Figure kBounce =
    Body({8, 0}, {8, 10}, {5, 4}, {4, 8}, {11, 4}, {12, 8}, {4, 12}, {6, 16}, {12, 12}, {11, 16});

// ---------------------------------------------------------------------------------------------------
// The pose table. Fixed values are those of the game's design; authored cells are placed on the
// sheet by the packer (Auto) or, where a mirrored entry needs the cell at a given right edge, by hand.
// ---------------------------------------------------------------------------------------------------

constexpr Draft kDrafts[] = {
    {-1, Given::Fixed, {}, 0, {}, {}},
    // Standing, walking, running.
    {0, Given::Fixed, Cell(16, 8, 0, 0, 0, 0), 0, Cell(17, 24, 0, 0, -1, 0), kStand},
    {1, Given::Fixed, Cell(16, 8, 0, 0, 0, -1), 0, Cell(17, 24, 17, 0, -1, -1), kWalk1},
    {2, Given::Fixed, Cell(16, 8, 0, 0, 0, -1), 0, Cell(17, 24, 34, 0, -1, -1), kWalk2},
    {3, Given::Fixed, Cell(16, 8, 0, 0, 0, -1), 0, Cell(22, 24, 51, 0, -3, -1), kRun},
    // Punch and kick.
    {4, Given::Authored, Head(kFaceNormal), 0, Auto(17, 24), kPunchCock},
    {5, Given::Authored, Head(kFaceAttack), 0, Auto(20, 24), kPunchHalf},
    {6, Given::Fixed, Cell(16, 8, 16, 0, 5, 0), 0, Cell(24, 24, 0, 24, 3, 0), kPunch},
    {7, Given::Authored, {}, 0, Auto(21, 30), kKickChamber},
    {8, Given::Authored, {}, 0, Auto(24, 30), kKickHalf},
    {9, Given::Fixed, {}, 0, Cell(24, 30, 43, 48, 4, 0), kKick},
    {10, Given::Fixed, Cell(16, 8, 0, 0, 0, 0), 0, Cell(17, 21, 0, 78, -1, 0), kJump},
    {11, Given::Authored, Head(kFaceNormal), 0, Auto(17, 20), kCrouch},
    {12, Given::Authored, Head(kFaceAttack), 0, Auto(18, 21), kWindupLow},
    {13, Given::Authored, Head(kFaceAttack), 0, AutoAt(24, 24, 8, 0), kUpperRise},
    {14, Given::Authored, {}, 0, AutoAt(24, 30, 8, -3), kUpperJump},
    {15, Given::Authored, {}, 0, Auto(28, 32), kHighKick},
    // Guard, carrying, throwing.
    {20, Given::Authored, Head(kFaceNormal), 0, Auto(17, 24), kGuard},
    {21, Given::Authored, Head(kFaceNormal), 0, Auto(17, 33), kCarry},
    {22, Given::Authored, Head(kFaceNormal), 0, AutoDy(17, 33, -1), kCarryWalk1},
    {23, Given::Authored, Head(kFaceNormal), 0, AutoDy(17, 33, -1), kCarryWalk2},
    {24, Given::Authored, Head(kFaceNormal), 0, AutoDy(22, 33, -1), kCarryRun},
    {25, Given::Authored, Head(kFaceNormal), 0, Auto(17, 30), kCarryJump},
    {26, Given::Authored, Head(kFaceAttack), 0, Auto(20, 31), kThrowBack},
    {27, Given::Authored, Head(kFaceAttack), 0, Auto(18, 31), kThrowRelease},
    {28, Given::Authored, Head(kFaceAttack), 0, Auto(20, 24), kThrowFollow},
    // Hit reactions.
    {30, Given::Authored, Head(kFaceHurt), 0, Auto(18, 24), kReelBack},
    {31, Given::Authored, {}, 0, AutoDy(26, 24, -2), kKnockedBack},
    {32, Given::Authored, Head(kFaceHurt), 0, Auto(18, 24), kReelForward},
    {33, Given::Authored, {}, 0, AutoDy(27, 24, -2), kKnockedForward},
    {34, Given::Authored, {}, 0, AutoDy(19, 22, -2), Rotated(kTuck, 1, 9, 11)},
    {35, Given::Authored, {}, 0, AutoDy(19, 22, -2), kTuck},
    {36, Given::Authored, {}, 0, AutoDy(19, 22, -2), Rotated(kTuck, 2, 9, 11)},
    {37, Given::Authored, {}, 0, AutoDy(19, 22, -2), Rotated(kTuck, 3, 9, 11)},
    // Lying and getting up; staggering.
    {40, Given::Fixed, Cell(8, 8, 56, 0, 0, 8), 0, Cell(32, 16, 0, 208, 0, 0), kLying},
    {41, Given::Authored, Head(kFaceHurt), 0, Auto(22, 16), kSitUp},
    {42, Given::Authored, Head(kFaceHurt), 0, Auto(19, 20), kKneel},
    {43, Given::Authored, {}, 0, AutoAt(19, 22, -1, 0), kDoubled},
    // Holding a fighter in front (takeType 6).
    {44, Given::Authored, Head(kFaceNormal), 0, Auto(17, 24), kHold},
    {45, Given::Authored, Head(kFaceNormal), 0, AutoDy(17, 24, -1), kHoldWalk1},
    {46, Given::Authored, Head(kFaceNormal), 0, AutoDy(17, 24, -1), kHoldWalk2},
    {47, Given::Authored, Head(kFaceNormal), 0, AutoDy(21, 24, -1), kHoldRun},
    {48, Given::Authored, Head(kFaceAttack), 0, Auto(17, 24), kHoldKnee},
    // Astride a downed fighter (takeType 12).
    {49, Given::Authored, Head(kFaceNormal), 0, Auto(18, 19), kMount},
    {50, Given::Authored, Head(kFaceNormal), 0, AutoDy(18, 19, -1), kMountBob},
    {51, Given::Authored, Head(kFaceAttack), 0, Auto(19, 19), kMountRaise},
    {52, Given::Authored, Head(kFaceAttack), 0, Auto(18, 19), kMountMid},
    {53, Given::Authored, Head(kFaceAttack), 0, Auto(18, 19), kMountHit},
    {54, Given::Authored, Head(kFaceAttack), 0, Auto(18, 19), kMountLeft},
    {55, Given::Authored, Head(kFaceAttack), 0, Auto(18, 19), kMountRight},
    {56, Given::Authored, Head(kFaceAttack), 0, Auto(18, 19), kMountHit},
    {57, Given::Authored, Head(kFaceAttack), 0, Auto(18, 28), kMountBoth},
    {58, Given::Authored, Head(kFaceAttack), 0, Auto(18, 19), kMountMid},
    {59, Given::Authored, Head(kFaceAttack), 0, Auto(18, 19), kMountHit},
    // Weapon swings.
    {60, Given::Authored, Head(kFaceAttack), 0, Auto(18, 32), kSwingBack},
    {61, Given::Authored, Head(kFaceAttack), 0, Auto(18, 32), kSwingOver},
    {62, Given::Authored, Head(kFaceAttack), 0, Auto(20, 32), kSwingDown},
    {63, Given::Authored, Head(kFaceNormal), 0, Auto(18, 24), kThrustBack},
    {64, Given::Authored, Head(kFaceAttack), 0, Auto(23, 24), kThrust},
    {65, Given::Fixed, Cell(8, 8, -64, 0, 0, 16), 2, Cell(32, 16, 54, 208, 0, 0), kProne},
    // The cart: pushed with the head low (the small face), pulled upright.
    {66, Given::Authored, {}, 0, AutoAt(21, 22, -2, 0), kPush},
    {67, Given::Authored, {}, 0, AutoAt(21, 22, -2, 0), kPushStep},
    {68, Given::Authored, Head(kFaceNormal), 0, Auto(17, 24), kPull},
    {69, Given::Authored, Head(kFaceNormal), 0, Auto(17, 24), kPullStep},
    // Blown into the distance and back (reaction 32); the streaks are extra pieces.
    {70, Given::Authored, {}, 0, AutoDy(22, 28, -4), kBlown},
    SameCellAs(71, 70),
    SameCellAs(72, 70),
    SameCellAs(73, 70),
    {74, Given::Authored, {}, 0, AutoDy(10, 10, -40), SpecialArt(Special::Star)},
    {75, Given::Authored, {}, 0, AutoDy(22, 28, -4), kFallBack},
    SameCellAs(76, 75),
    SameCellAs(77, 75),
    SameCellAs(78, 75),
    // Carrying a large object in front (takeType 33): only the upper body shows above it.
    {79, Given::Fixed, Cell(16, 8, 0, 0, 0, -16), 0, Cell(17, 8, 0, 0, -1, -16), {}},
    {80, Given::Authored, Cell(16, 8, 0, 0, 0, -17), 0, Cell(17, 8, 17, 0, -1, -17), {}},
    {81, Given::Authored, Cell(16, 8, 0, 0, 0, -16), 0, Cell(17, 8, 34, 0, -1, -16), {}},
    {82, Given::Authored, {}, 0, AutoAt(19, 22, 0, 0), kDoubledSway},
    {83, Given::Authored, Head(kFaceNormal), 0, Auto(17, 24), kBow},
    {84, Given::Authored, Head(kFaceAttack), 0, Auto(21, 30), kSwingLow},
    // The special moves, their reactions and held poses.
    {100, Given::Authored, Head(kFaceAttack), 0, AutoDy(21, 22, -4), kDiveKnee},
    {101, Given::Authored, Head(kFaceAttack), 0, Auto(20, 24), kPalm},
    {102, Given::Authored, Head(kFaceNormal), 0, Auto(17, 24), kPalmRecoil},
    {103, Given::Authored, Head(kFaceAttack), 0, Auto(21, 24), kHook},
    {104, Given::Authored, {}, 0, Auto(25, 31), kBackKick},
    {105, Given::Authored, HeadTurned(kFaceNormal, 2), 2, Auto(17, 25), kHandstand},
    {106, Given::Authored, Head(kFaceAttack), 0, Auto(19, 26), kBigWindup},
    {107, Given::Authored, Head(kFaceAttack), 0, Auto(21, 26), kHammer},
    {108, Given::Authored, Head(kFaceNormal), 0, Auto(17, 24), kTalk},
    {109, Given::Authored, {}, 0, AutoDy(27, 26, -4), kFlyingKick},
    {110, Given::Authored, Head(kFaceAttack), 0, AutoDy(21, 23, -4), kAirPunch},
    {111, Given::Authored, Head(kFaceAttack), 0, AutoDy(19, 22, -4), kFlyingKnee},
    {112, Given::Authored, {}, 0, AutoDy(26, 28, -4), kAirSideKick},
    {113, Given::Authored, {}, 0, Auto(22, 30), kArmsOutQuarter},
    {114, Given::Authored, {}, 0, Auto(20, 30), kSpinThreeQuarter},
    {115, Given::Authored, {}, 0, Auto(19, 30), kSpinBack},
    {116, Given::Authored, {}, 0, Auto(19, 30), kTurnKnee},
    {117, Given::Authored, {}, 0, Auto(20, 30), kTurnChamber},
    {118, Given::Fixed, {}, 0, Mirrored(24, 30, 67, 48, -6, 0), {}},
    {119, Given::Authored, Head(kFaceAttack), 0, Auto(19, 22), kCharge},
    {120, Given::Authored, Head(kFaceAttack), 0, Auto(23, 22), kLungeWindup},
    {121, Given::Authored, Head(kFaceAttack), 0, Auto(27, 21), kLunge},
    {122, Given::Authored, Head(kFaceAttack), 0, Auto(28, 21), kLungeReach},
    {123, Given::Authored, {}, 0, AutoAt(20, 24, -1, 0), kGather},
    {124, Given::Authored, {}, 0, AutoAt(20, 24, 2, 0), kBurst},
    {125, Given::Fixed, Cell(16, 8, 16, 0, 18, -10), 0, Cell(0, 0, 0, 0, -1, 0), {}},
    {126, Given::Authored, Head(kFaceAttack), 0, AutoDy(25, 20, -6), kHammerDive},
    {127, Given::MirrorFixed, MirroredHead(16, 8, 32, 0, 2, -10), 0, Cell(0, 0, 0, 0, -2, 0), {}},
    {128, Given::Fixed, {}, 0, Cell(4, 8, 120, 24, 1, 0), {}},
    {129, Given::Fixed, {}, 0, Cell(8, 8, 120, 32, -1, 0), {}},
    {130, Given::Authored, Head(kFaceAttack), 0, AutoAt(24, 30, 4, 0), kUpperStand},
    {131, Given::Authored, Head(kFaceAttack), 0, Auto(17, 24), kStomp},
    {132, Given::Authored, Head(kFaceAttack), 0, Auto(17, 24), kStompDown},
    {133, Given::Authored, {}, 0, Auto(30, 24), kSlide},
    {134, Given::Authored, Head(kFaceAttack), 0, Auto(18, 21), kLeapReady},
    {135, Given::Authored, Head(kFaceAttack), 0, Auto(22, 23), kHeadbutt},
    {136, Given::Authored, Head(kFaceAttack), 0, AutoDy(17, 21, -4), kBounce},
    {137, Given::Authored, Head(kFaceAttack), 0, AutoDy(17, 30, -4), kJumpCarryForward},
    {138, Given::Authored, Head(kFaceAttack), 0, Auto(19, 24), kSlamDown},
    {139, Given::Authored, Head(kFaceAttack), 0, Auto(20, 29), kObjectSlam},
    {140, Given::Fixed, Cell(16, 8, 16, 0, -8, 20), 3, Cell(22, 24, 79, 544, 0, -4), kBackBend},
    {141, Given::Authored, HeadTurned(kFaceAttack, 2), 2, AutoDy(19, 25, -4), kCartwheel},
    {142, Given::Fixed, Cell(16, 8, 16, 0, 16, 11), 1, Cell(25, 24, 17, 568, -9, -4), kHeldFaceDown},
    {143, Given::Authored, {}, 0, AutoDy(28, 22, -2), kElbowDrop},
    {144, Given::Authored, {}, 0, AutoDy(25, 28, -4), kDropKick},
    {145, Given::Authored, {}, 0, Auto(21, 30), kKickChamber},
    {146, Given::Authored, {}, 0, Auto(24, 30), kKickHalf},
    {147, Given::Authored, {}, 0, Auto(26, 30), kKick},
    {148, Given::Authored, {}, 0, Auto(29, 32), kHighKick},
    {149, Given::Authored, Head(kFaceAttack), 0, Auto(18, 32), kTwirlC},
    {150, Given::Authored, {}, 0, AutoDy(20, 28, -4), kAirSpin1},
    {151, Given::Authored, {}, 0, AutoDy(21, 28, -4), kAirSpin2},
    {152, Given::Authored, {}, 0, AutoDy(14, 14, -2), SpecialArt(Special::Ball)},
    {153, Given::Authored, Head(kFaceAttack), 0, Auto(17, 26), kChopRaise},
    {154, Given::Authored, Head(kFaceAttack), 0, Auto(19, 26), kChop},
    {155, Given::Authored, Head(kFaceNormal), 0, Auto(17, 24), kShoulderCarry},
    {156, Given::Authored, Head(kFaceAttack), 0, Auto(21, 24), kArmsOut},
    AtRightEdge(157, Given::Authored, Head(kFaceAttack), Auto(23, 24), 108, 100, kArmsOutTurn),
    AtRightEdge(158, Given::Authored, {}, Auto(23, 30), 83, 100, kArmsOutFront),
    {159, Given::Authored, Head(kFaceAttack), 0, Auto(20, 24), kWeaponLow},
    {160, Given::MirrorFixed, MirroredHead(16, 8, 16, 0, 0, 0), 0, Mirrored(17, 24, 17, 0, -1, 0), {}},
    MirrorOf(161, MirroredHead(16, 8, 32, 0, kFromNeck, kFromNeck), 157, 108),
    MirrorOf(162, {}, 158, 83),
    {163, Given::Authored, Head(kFaceAttack), 0, Auto(17, 30), kSpinCarry1},
    {164, Given::Authored, Head(kFaceAttack), 0, Auto(17, 30), kSpinCarry2},
    {165, Given::Authored, Head(kFaceAttack), 0, Auto(17, 30), kSpinCarry3},
    {166, Given::Authored, HeadTurned(kFaceHurt, 1), 1, AutoDy(26, 20, -2), kHeldFaceDown},
    {167, Given::Authored, HeadTurned(kFaceHurt, 3), 3, AutoDy(25, 18, -2), kHeldFaceUp},
    {168, Given::Authored, HeadTurned(kFaceHurt, 2), 2, Auto(17, 30), kHeldHeadDown},
    {169, Given::Authored, Head(kFaceAttack), 0, AutoDy(17, 21, -2), kTurnJump},
    {170, Given::Authored, {}, 0, AutoDy(19, 23, -2), kTurnTuck},
    {171, Given::Authored, HeadTurned(kFaceAttack, 2), 2, AutoDy(17, 28, -4), kInvertedDive},
    {172, Given::Authored, Head(kFaceAttack), 0, Auto(20, 22), kSweepReady},
    {173, Given::Authored, {}, 0, Auto(26, 24), kSweep},
    {174, Given::Authored, Head(kFaceAttack), 0, Auto(17, 24), kElbowCock},
    {175, Given::Authored, Head(kFaceAttack), 0, AutoAt(24, 30, 8, 0), kUpperTuck},
    {176, Given::Authored, Head(kFaceAttack), 0, AutoAt(24, 30, 8, -2), kUpperTuck},
    {177, Given::Authored, Head(kFaceAttack), 0, AutoAt(24, 30, 8, -5), kUpperTuck},
    {178, Given::Authored, Head(kFaceAttack), 0, Auto(22, 24), kElbowStrike},
    {179, Given::Authored, HeadTurned(kFaceAttack, 2), 2, AutoDy(17, 25, -4), kHandstand},
    {180, Given::Authored, HeadTurned(kFaceHurt, 2), 2, AutoDy(17, 29, -4), kHeadDownHigh},
    {181, Given::Authored, Head(kFaceAttack), 0, Auto(17, 24), kFlick},
    {182, Given::Authored, Head(kFaceAttack), 0, Auto(21, 24), kBlast},
    {183, Given::Authored, Head(kFaceAttack), 0, Auto(26, 24), kShoulderCharge},
    {184, Given::Authored, {}, 0, AutoDy(30, 24, -2), kFlyingKick},
    {185, Given::Authored, Head(kFaceAttack), 0, Auto(17, 34), kObjectHigh},
    {186, Given::Authored, Head(kFaceAttack), 0, Auto(18, 33), kObjectSwing},
    {187, Given::Authored, Head(kFaceAttack), 0, Auto(20, 30), kObjectSlam},
    {188, Given::MirrorFixed, MirroredHead(16, 8, 16, 0, 0, 0), 0, Mirrored(17, 24, 17, 0, -1, 0), {}},
    MirrorOf(189, {}, 158, 83),
    {190, Given::Authored, Head(kFaceAttack), 0, Auto(17, 24), kGiantSwing1},
    {191, Given::Authored, Head(kFaceAttack), 0, Auto(18, 24), kGiantSwing2},
    {192, Given::Authored, {}, 0, AutoDy(25, 24, -4), kDoubleKick},
    {193, Given::Authored, Head(kFaceAttack), 0, Auto(17, 32), kTwirlA},
    {194, Given::Authored, Head(kFaceAttack), 0, Auto(17, 32), kTwirlB},
    {195, Given::Authored, {}, 0, AutoDy(27, 27, -4), kDrillKick},
    {196, Given::Authored, Head(kFaceAttack), 0, Auto(18, 24), kShoulderReady},
    {197, Given::Authored, HeadTurned(kFaceAttack, 1), 1, AutoDy(26, 20, -6), kHeldFaceDown},
    {198, Given::Authored, HeadTurned(kFaceAttack, 1), 1, AutoDy(26, 20, 0), kHeldFaceDown},
    {199, Given::Authored, Head(kFaceAttack), 0, Auto(20, 21), kDashCrouch},
    {200, Given::Authored, Head(kFaceNormal), 0, Auto(17, 23), kSneak},
    {201, Given::Authored, Head(kFaceAttack), 0, Auto(26, 24), kShoulderCharge},
    {202, Given::Authored, Head(kFaceNormal), 0, Auto(17, 24), kArmsCrossed},
    {203, Given::Authored, {}, 0, Auto(23, 26), WithOwnHead(kHandstandSplit, {11, 21}, kShout)},
    {204, Given::Authored, Head(kFaceAttack), 0, Auto(21, 24), kDoublePush},
    {205, Given::Authored, Head(kFaceAttack), 0, Auto(17, 33), kLiftHigh},
    {206, Given::Authored, HeadTurned(kFaceAttack, 2), 2, Auto(24, 22), kBackBend},
    {207, Given::Authored, HeadTurned(kFaceAttack, 2), 2, Auto(25, 18), kBridge},
    {208, Given::Authored, Head(kFaceAttack), 0, AutoDy(17, 24, -4), kLeapUp},
    {209, Given::Authored, Head(kFaceAttack), 0, Auto(18, 21), kLeapCrouch},
    {210, Given::Authored, {}, 0, AutoDy(25, 28, -4), kDropKick},
    {211, Given::Authored, Head(kFaceAttack), 0, Auto(19, 22), kStance},
    {212, Given::Authored, Head(kFaceAttack), 0, Auto(19, 22), kStance2},
    {213, Given::Authored, Head(kFaceAttack), 0, Auto(17, 24), kReach},
    {214, Given::Authored, Head(kFaceAttack), 0, Auto(17, 24), kGrabPull},
    {215, Given::Authored, Head(kFaceAttack), 0, Auto(19, 24), kHipToss},
    {216, Given::Authored, Head(kFaceAttack), 0, Auto(19, 24), kSlamDown},
    {217, Given::Authored, Head(kFaceAttack), 0, Auto(17, 30), kCarryLand},
    {218, Given::Authored, {}, 0, Auto(20, 24), kKipUp},
    {219, Given::Authored, Head(kFaceAttack), 0, Auto(17, 21), kLandCrouch},
    AtRightEdge(220, Given::Authored, {}, Auto(21, 22), 45, 100, WithOwnHead(kFlyingKneeStrike, {11, -4}, kShout)),
    MirrorOf(221, {}, 220, 45),
    {222, Given::MirrorFixed, MirroredHead(8, 8, 64, 0, 24, 8), 0, Mirrored(32, 16, 32, 208, 0, 0), {}},
    {223, Given::MirrorFixed, Cell(8, 8, 56, 0, 24, 16), 2, Mirrored(32, 16, 86, 208, 0, 0), {}},
    {224, Given::Authored, Head(kFaceAttack), 0, Auto(17, 32), kWeaponOverhead},
    {225, Given::Authored, Head(kFaceAttack), 0, Auto(18, 32), kWeaponRoll},
    {226, Given::Authored, Head(kFaceAttack), 0, Auto(24, 32), kWeaponReach},
    {227, Given::Authored, Head(kFaceAttack), 0, AutoDy(17, 30, -4), kSpinCarry1},
    {228, Given::Authored, Head(kFaceAttack), 0, AutoDy(17, 30, -4), kSpinCarry2},
    {229, Given::Authored, Head(kFaceAttack), 0, Auto(23, 24), kShoulderCharge},
    {230, Given::Authored, Head(kFaceHurt), 0, Auto(19, 22), kStruggle},
    {231, Given::Authored, Head(kFaceAttack), 0, Auto(20, 24), kSwingHold1},
    {232, Given::Authored, Head(kFaceAttack), 0, Auto(18, 24), kSwingHold2},
    {233, Given::Authored, Head(kFaceAttack), 0, Auto(19, 24), kSwingHold3},
    {234, Given::Authored, Head(kFaceAttack), 0, Auto(17, 24), kSwingHold4},
    {235, Given::Authored, Head(kFaceHurt), 0, Auto(20, 24), kDizzy},
    {236, Given::Authored, {}, 0, AutoDy(19, 31, -4), kLaunched},
    {237, Given::Authored, Head(kFaceAttack), 0, AutoDy(17, 30, -2), kSpinCarry2},
    {238, Given::Authored, Head(kFaceAttack), 0, AutoDy(17, 30, -2), kSpinCarry3},
    {239, Given::Authored, {}, 0, AutoDy(25, 18, 0), WithOwnHead(kSupineHigh, {25, 7}, kHurt)},
    {240, Given::Authored, {}, 0, AutoDy(26, 20, 0), WithOwnHead(kProneHigh, {25, 8}, kHurt)},
    {241, Given::Authored, {}, 0, Auto(17, 29), WithOwnHead(kHeadDownHigh, {8, 24}, kHurt)},
    {242, Given::Authored, Head(kFaceAttack), 0, Auto(20, 22), kSuperLanding},
    {243, Given::Authored, {}, 0, Auto(31, 28), kMuleKick},
    {244, Given::Authored, Head(kFaceAttack), 0, Auto(17, 32), kTwirlA},
    {245, Given::Authored, Head(kFaceAttack), 0, Auto(17, 32), kTwirlB},
    {246, Given::Authored, HeadTurned(kFaceAttack, 2), 2, AutoDy(19, 25, -4), kCartwheel},
    {247, Given::Authored, Head(kFaceAttack), 0, Auto(20, 32), kTwirlC},
    {248, Given::Authored, Head(kFaceAttack), 0, Auto(18, 32), kSwingBack},
    {249, Given::Authored, Head(kFaceAttack), 0, Auto(21, 32), kSwingDown},
    {250, Given::Authored, Head(kFaceAttack), 0, Auto(20, 32), kWeaponRoll},
    {251, Given::Authored, Head(kFaceAttack), 0, Auto(23, 24), kThrust},
    {252, Given::Authored, Head(kFaceAttack), 0, Auto(21, 30), kSwingLow},
    MirroredAtRightEdge(253, HeadTurned(kFaceAttack, 2), 2, Auto(19, 25), 30, 140, FacingRight(kCartwheel)),
    {254, Given::Authored, Head(kFaceAttack), 0, Auto(24, 32), kWeaponReach},
    {255, Given::MirrorFixed, MirroredHead(16, 8, 32, 0, kFromNeck, kFromNeck), 0, Auto(21, 24), FacingRight(kArmsOut)},
    {256, Given::Authored, {}, 0, Auto(22, 30), kArmsOutQuarter},
    {257, Given::Authored, {}, 0, Auto(23, 30), kArmsOutFront},
    {258, Given::Authored, Head(kFaceAttack), 0, Auto(21, 24), kArmsOut},
    {259, Given::Authored, Head(kFaceNormal), 0, Auto(17, 24), kArmsCrossed},
    {260, Given::Authored, Head(kFaceAttack), 0, Auto(19, 22), kStance},
    {261, Given::Authored, Head(kFaceAttack), 0, Auto(18, 21), kLeapCrouch},
    {262, Given::Authored, Head(kFaceAttack), 0, AutoDy(17, 24, -4), kLeapUp},
    {263, Given::Authored, {}, 0, AutoDy(20, 30, -6), kTurnChamber},
    {264, Given::Authored, {}, 0, AutoDy(19, 30, -6), kTurnKnee},
    {265, Given::Authored, {}, 0, AutoDy(29, 32, -4), kHighKick},
    {266, Given::Authored, Head(kFaceAttack), 0, Auto(20, 22), kSuperLanding},
    {267, Given::Authored, Head(kFaceAttack), 0, Auto(20, 22), kDrag},
    {268, Given::Authored, Head(kFaceAttack), 0, Auto(17, 24), kGiantSwing1},
    {269, Given::Authored, Head(kFaceAttack), 0, Auto(18, 24), kSwingHold2},
    {270, Given::Authored, Head(kFaceAttack), 0, Auto(18, 24), kGiantSwing2},
    {271, Given::Authored, Head(kFaceAttack), 0, Auto(19, 24), kSwingHold3},
    {272, Given::Authored, {}, 0, Auto(17, 29), WithOwnHead(kHeldHeadDown, {8, 25}, kHurt)},
    {273, Given::Authored, {}, 0, AutoDy(26, 20, 0), WithOwnHead(kHeldFaceDown, {-2, 9}, kHurt)},
    {274, Given::Authored, Head(kFaceAttack), 0, Auto(20, 21), kDashCrouch},
    {275, Given::Authored, {}, 0, Auto(28, 24), kDash},
    {276, Given::Authored, Head(kFaceAttack), 0, Auto(17, 24), kArrive},
    {277, Given::Authored, Head(kFaceAttack), 0, Auto(20, 25), kObjectStrike},
    {278, Given::Authored, Head(kFaceAttack), 0, Auto(18, 33), kObjectSwing},
    {279, Given::Authored, Head(kFaceAttack), 0, Auto(20, 30), kObjectSlam},
    {280, Given::Authored, {}, 0, AutoAt(19, 21, 0, 0), kPanic1},
    {281, Given::Authored, {}, 0, AutoAt(19, 21, 0, -1), kPanic2},
    {282, Given::Authored, {}, 0, AutoDy(24, 28, -4), kFlungBack},
    {283, Given::Authored, {}, 0, AutoDy(22, 28, -2), kFallLand},
    {284, Given::Authored, Head(kFaceAttack), 0, AutoDy(17, 30, -4), kJumpCarryForward},
    {285, Given::Authored, Head(kFaceAttack), 0, AutoDy(17, 30, -4), kThrustCarry},
    {286, Given::Authored, Head(kFaceAttack), 0, Auto(17, 30), kCarryLand},
    {287, Given::Authored, {}, 0, Auto(30, 24), kBellySlide},
};

// Build runs at compile time on the drafts in the order listed, and the drafts are listed in
// ascending pose number, which FindPose's binary search relies on.
constexpr auto kTable = Build(kDrafts);
// Compilation stops here if Build reports that the packed cells don't fit the body sheet, so
// adding or enlarging an Auto cell can fail the build.
static_assert(kTable.fits, "the body sheet has room for every cell");
// The drafts cover -1 to 15, 20 to 28, 30 to 37, 40 to 84 and 100 to 287: 1 + 16 + 9 + 8 + 45 +
// 188 = 267. Adding or removing a draft must update this count.
static_assert(kTable.poses.size() == 267, "one entry per pose number with a main part");

// The extra parts, all fixed. The second body piece of the coin poses is the personFlag form.
constexpr ExtraEntry kExtras[] = {
    {13, {}, {9, 15, 89, 176, 21, -10}, SpecialArt(Special::SlantArm)},
    {14, {}, {8, 16, 98, 176, 24, -17}, SpecialArt(Special::UpperArm)},
    {43, {8, 8, 48, 0, 9, 8}, {}, {}},
    {66, {8, 6, 48, 2, 10, 6}, {}, {}},
    {67, {8, 6, 48, 2, 10, 5}, {}, {}},
    {71, {}, {8, 4, 96, 321, 23, 0}, {}},
    {72, {}, {16, 6, 96, 319, 15, 0}, {}},
    {73, {}, {23, 6, 96, 313, 8, 0}, {}},
    {76, {}, {6, 4, 120, 321, 1, 0}, {}},
    {77, {}, {14, 4, 112, 321, 1, 0}, {}},
    {78, {}, {22, 6, 104, 319, 1, 0}, {}},
    {82, {8, 8, 48, 0, 10, 8}, {}, {}},
    {123, {8, 8, 48, 0, 10, 8}, {}, {}},
    {124, {9, 8, 48, 0, 9, 0}, {}, {}},
    {125, {}, {40, 16, 38, 429, -1, 0}, SpecialArt(Special::FlyingBody)},
    {127, {}, {40, 16, 78, 429, -2, 0, true}, {}},
    {128, {}, {8, 8, 120, 32, -1, 0}, {}},
    {129, {}, {4, 8, 120, 24, 1, 0}, {}},
    {130, {}, {8, 16, 98, 176, 17, -17}, {}},
    {155, {}, {9, 4, 117, 569, 5, -24}, SpecialArt(Special::Grip)},
    {175, {}, {8, 16, 98, 176, 21, -9}, {}},
    {176, {}, {8, 16, 98, 176, 21, -11}, {}},
    {177, {}, {8, 16, 98, 176, 21, -14}, {}},
    {250, {16, 8, 16, 0, 4, 0}, {8, 8, 29, 1016, 17, -21}, {}},
    {280, {8, 8, 48, 0, 10, 8}, {}, {}},
    {281, {8, 8, 48, 0, 10, 7}, {}, {}},
};
// Counts the entries of kExtras so that any added or removed extra updates the stated number. The
// numbers are listed ascending and each appears once, so FindExtra's first match is the only one.
static_assert(std::size(kExtras) == 26, "26 poses have an extra part");

// The townspeople: set 0 from their own heads and the townsperson rows of the body sheet, set 1 from
// the fighters' face rows and the standing cells.
constexpr Figure kTownStand =
    Body({8, 0}, {8, 11}, {6, 6}, {6, 11}, {10, 6}, {10, 11}, {7, 14}, {7, 18}, {9, 14}, {9, 18}, kNoBelt);
// The townspeople are shorter than the fighters (knees at row 14, ankles at row 18, cell 21 rows).
// As with the fighters, kTownWalk2 swaps kTownWalk1's leg pairs.
constexpr Figure kTownWalk1 =
    Body({8, 0}, {8, 11}, {10, 6}, {11, 10}, {6, 6}, {4, 9}, {6, 14}, {4, 18}, {10, 14}, {12, 17}, kNoBelt);
constexpr Figure kTownWalk2 =
    Body({8, 0}, {8, 11}, {6, 6}, {4, 9}, {10, 6}, {11, 10}, {10, 14}, {12, 17}, {6, 14}, {4, 18}, kNoBelt);
// Pointing moves the figure to x 15, so the body cell of town pose 7 widens to 22 columns.
constexpr Figure kTownPoint = Body({15, 0}, {15, 11}, {11, 4}, {7, 3}, {17, 6}, {17, 11}, {14, 14}, {14, 18}, {16, 14},
                                   {16, 18}, kNoBelt | kOpenHands);
constexpr Figure kTownWave = Body({15, 1}, {15, 12}, {12, 6}, {10, 3}, {17, 6}, {17, 11}, {14, 15}, {14, 19}, {16, 15},
                                  {16, 19}, kNoBelt | kOpenHands);
// Uses the fighter's measures (hip at row 12, ankles at row 21), since set 1 draws from the
// fighters' 17x24 standing cells.
constexpr Figure kTownTalk =
    Body({8, 0}, {8, 12}, {6, 6}, {3, 8}, {10, 7}, {11, 12}, {7, 16}, {6, 21}, {10, 16}, {10, 21}, kOpenHands);

// Entries are set, number, head piece, body piece, and an optional figure. In set 0, poses 0 to 2
// share the body at sheet (0, 576) and take heads at x 0, 16 and 32, one 16-wide head apart. The
// walking bodies at y 948 and 969 are stacked 21 rows apart, the body height.
constexpr TownPose kTownPoses[] = {
    {0, 0, {16, 12, 0, 0, 0, 1}, {16, 21, 0, 576, 0, 0}, Dress(kTownStand)},
    {0, 1, {16, 12, 16, 0, 0, 1}, {16, 21, 0, 576, 0, 0}, {}},
    {0, 2, {16, 12, 32, 0, 0, 1}, {16, 21, 0, 576, 0, 0}, {}},
    {0, 3, {16, 12, 0, 0, 0, 0}, {16, 21, 0, 948, 0, -1}, Dress(kTownWalk1)},
    {0, 4, {16, 12, 0, 0, 0, 0}, {16, 21, 0, 969, 0, -1}, Dress(kTownWalk2)},
    {0, 5, {}, {}, {}},
    {0, 6, {16, 12, 48, 0, 0, 1}, {15, 21, 29, 935, 1, 0}, {}},
    {0, 7, {16, 12, 48, 0, 0, 1}, {22, 21, 22, 935, 1, 0}, Dress(kTownPoint)},
    {0, 8, {16, 12, 48, 0, 0, 2}, {22, 22, 104, 1230, 1, 0}, Dress(kTownWave)},
    {1, -1, {}, {}, {}},
    {1, 0, {16, 8, 0, 0, 1, 0}, {17, 24, 0, 0, 0, 0}, {}},
    {1, 1, {16, 8, 0, 0, 1, 0}, {17, 24, 111, 0, 0, 0}, kTownTalk},
};

// The four literal sprites give sheet x, y, width, height and art. The trail at (96, 313), 30x12,
// covers the streak pieces of poses 71 to 78, and the two coin sprites match the cells of poses
// 128 and 129 exactly. The streaks of 76 to 78 all end at column 126 = 96 + 30, while those of 71
// to 73 start at column 96.
constexpr EffectSprite kEffectSprites[] = {
    fx::kLargeSparkle,
    fx::kMediumSparkle,
    fx::kGlint4,
    fx::kBrightStar,
    fx::kSmallSparkle,
    fx::kStar,
    fx::kDrop,
    fx::kSpray,
    fx::kShadow,
    fx::kRippleLarge,
    fx::kRippleMedium,
    fx::kRippleSmall,
    fx::kSpin1,
    fx::kSpin2,
    fx::kSpin3,
    fx::kSpin4,
    fx::kSpin5,
    fx::kSpin6,
    fx::kSpin7,
    fx::kSpin8,
    fx::kBlade,
    fx::kSpark,
    fx::kFist,
    fx::kBeamUpper,
    fx::kBeamLower,
    fx::kBlastLarge,
    fx::kBlastMedium,
    fx::kBlastSmall,
    fx::kBoxFirst,
    fx::kBoxSecond,
    // The streaks behind a fighter blown away (the extra pieces of poses 71 to 78) and the coins.
    {96, 313, 30, 12, EffectArt::Trail},
    {120, 24, 4, 8, EffectArt::Coin},
    {120, 32, 8, 8, EffectArt::Coin},
    // The extra pieces of poses 250 (a flash) and the glints inside the large sparkle cell.
    {29, 1016, 8, 8, EffectArt::Burst},
};

// The pieces are laid out left to right on sheet row 317. The legs follow one another at x 54, 68
// = 54 + 14 and 83 = 68 + 15, and the torso piece at 49 ends at column 55, the same right edge as
// the 16-wide upper body at 39.
constexpr EffectSprite kMapPieces[] = {
    {39, 317, 16, 8, EffectArt::Cursor},  // the family marker's upper body
    {49, 317, 6, 8, EffectArt::Cursor},   // the cursor figure's torso (the right part of the above)
    {54, 317, 14, 8, EffectArt::Cursor},  // legs standing
    {68, 317, 15, 8, EffectArt::Cursor},  // legs, stride 1
    {83, 317, 13, 8, EffectArt::Cursor},  // legs, stride 2
};

}  // namespace

// The spans view static arrays, so they stay valid for the whole program.
std::span<const PoseEntry> Poses() { return kTable.poses; }
std::span<const ExtraEntry> Extras() { return kExtras; }

// Binary search on the pose number over kTable.poses. For example, FindPose(16) lands on pose 20,
// the first number not below 16, and returns null because 20 differs from 16. Every number in a
// gap (16 to 19, 29, 38, 39, 85 to 99) gives null the same way.
const PoseEntry* FindPose(int number) {
  const auto& poses = kTable.poses;
  auto it =
      std::lower_bound(poses.begin(), poses.end(), number, [](const PoseEntry& e, int n) { return e.number < n; });
  return it != poses.end() && it->number == number ? &*it : nullptr;
}

// Linear scan over the 26 extras, returning the first entry whose number matches, or null when
// none does.
const ExtraEntry* FindExtra(int number) {
  for (const ExtraEntry& e : kExtras)
    if (e.number == number) return &e;
  return nullptr;
}

// For poses 128 and 129 the personFlag form equals the bodyExtra stored in kExtras, each being the
// other pose's coin cell. Without the flag, 128 returns a zero-size piece that keeps dx -1, and
// 129 returns an empty Piece. Any other number returns its stored bodyExtra, or an empty Piece
// when FindExtra finds none.
Piece CoinExtra(int number, bool personFlag) {
  // Without personFlag pose 128 keeps the x offset of its second coin and pose 129 has none at all.
  if (number == 128) return personFlag ? Piece{8, 8, 120, 32, -1, 0} : Piece{0, 0, 0, 0, -1, 0};
  if (number == 129) return personFlag ? Piece{4, 8, 120, 24, 1, 0} : Piece{};
  const ExtraEntry* extra = FindExtra(number);
  return extra ? extra->bodyExtra : Piece{};
}

std::span<const TownPose> TownPoses() { return kTownPoses; }

// Both the set and the number must match. Set 1 has an empty entry numbered -1, and set 0 has an
// empty entry numbered 5, so both are found but carry no pieces.
const TownPose* FindTownPose(int set, int number) {
  for (const TownPose& p : kTownPoses)
    if (p.set == set && p.number == number) return &p;
  return nullptr;
}

// Standing; pointing (two frames); shaking the head; bowing (three depths); eating (two frames);
// jumping for joy (two frames).
constexpr GestureCell kGestureCells[] = {
    {Cell(23, 32, 0, 448, 0, 0),
     Whole({11, 6}, {11, 11}, {11, 19}, {9, 15}, {9, 19}, {13, 15}, {13, 19}, {10, 23}, {9, 29}, {13, 23}, {13, 29})},
    {Cell(25, 32, 23, 448, 0, 0),
     Whole({12, 6}, {12, 11}, {12, 19}, {8, 12}, {5, 8}, {14, 15}, {14, 19}, {11, 23}, {10, 29}, {14, 23}, {14, 29})},
    {Cell(25, 32, 48, 448, 0, 0),
     Whole({12, 6}, {12, 11}, {12, 19}, {8, 14}, {4, 14}, {14, 15}, {14, 19}, {11, 23}, {10, 29}, {14, 23}, {14, 29})},
    {Cell(23, 32, 0, 480, 0, 0),
     Whole({9, 6}, {11, 10}, {11, 19}, {8, 14}, {10, 18}, {14, 14}, {12, 18}, {10, 23}, {9, 29}, {13, 23}, {13, 29})},
    {Cell(23, 31, 73, 481, 0, 0),
     Whole({8, 6}, {10, 10}, {12, 19}, {9, 14}, {9, 19}, {12, 14}, {12, 20}, {11, 23}, {10, 28}, {14, 23}, {14, 28})},
    {Cell(23, 30, 50, 480, 0, 0),
     Whole({6, 6}, {8, 9}, {12, 17}, {8, 14}, {8, 19}, {11, 14}, {11, 19}, {11, 22}, {10, 27}, {14, 22}, {14, 27})},
    {Cell(23, 28, 73, 453, 0, 0),
     Whole({5, 6}, {7, 8}, {12, 14}, {7, 14}, {7, 19}, {10, 14}, {10, 19}, {11, 20}, {10, 25}, {14, 20}, {14, 25})},
    {Cell(24, 32, 96, 480, 0, 0),
     Whole({12, 6}, {12, 11}, {12, 19}, {9, 14}, {9, 8}, {14, 15}, {13, 18}, {11, 23}, {10, 29}, {14, 23}, {14, 29})},
    {Cell(27, 32, 23, 480, 0, 0),
     Whole({13, 6}, {13, 11}, {13, 19}, {9, 15}, {5, 15}, {17, 15}, {21, 15}, {12, 23}, {11, 29}, {15, 23}, {15, 29})},
    {Cell(24, 32, 24, 512, 0, 0),
     Whole({12, 6}, {12, 11}, {12, 20}, {9, 7}, {7, 2}, {15, 7}, {17, 2}, {10, 24}, {9, 29}, {14, 24}, {15, 29})},
    {Cell(24, 32, 0, 512, 0, 0),
     Whole({12, 6}, {12, 12}, {12, 22}, {8, 8}, {6, 3}, {16, 8}, {18, 3}, {9, 24}, {11, 29}, {15, 24}, {13, 29})},
};

// The gesture cells are, in order: standing, pointing (two frames), shaking the head, bowing
// (three frames, with the hip dropping from row 19 to 17 to 14), eating (two frames) and jumping
// for joy (two frames). That makes 11 entries, each a fixed cell paired with a whole figure.
std::span<const GestureCell> GestureCells() { return kGestureCells; }
std::span<const EffectSprite> EffectSprites() { return kEffectSprites; }
std::span<const EffectSprite> MapFigurePieces() { return kMapPieces; }

}  // namespace posetable
