// The pose table and Human::SetPose: the numbering, the entries the game's design fixes, the turned and
// mirrored cells, and what a pose writes into the draw parameters.
#include "chara/poses/pose_table.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "../fighter_fixture.h"
#include "chara/status.h"

namespace {

using P = DrawParam;
using posetable::FindExtra;
using posetable::FindPose;
using posetable::Piece;

// Puts a piece's fields in the same order as the expected vectors below: w, h, sx, sy, dx, dy.
std::vector<int> Values(const Piece& p) { return {p.w, p.h, p.sx, p.sy, p.dx, p.dy}; }

TEST(PoseTable, HasAMainPartForExactlyTheNumberedPoses) {
  std::set<int> numbers;
  for (const auto& e : posetable::Poses()) numbers.insert(e.number);
  std::set<int> expected = {-1};
  for (int n = 0; n <= 15; ++n) expected.insert(n);
  for (int n = 20; n <= 28; ++n) expected.insert(n);
  for (int n = 30; n <= 37; ++n) expected.insert(n);
  for (int n = 40; n <= 84; ++n) expected.insert(n);
  for (int n = 100; n <= 287; ++n) expected.insert(n);
  EXPECT_EQ(numbers, expected);
  // The ranges add up to 267 entries: 1 + 16 + 9 + 8 + 45 + 188.
  EXPECT_EQ(posetable::Poses().size(), 267u);
  // Numbers in the gaps between ranges, and just past either end, have no entry.
  for (int n : {-2, 16, 19, 29, 38, 39, 85, 99, 288}) EXPECT_EQ(FindPose(n), nullptr) << n;
  EXPECT_EQ(posetable::Extras().size(), 26u);
}

// The telling entries of the game's design: head and body as (w, h, sx, sy, dx, dy).
TEST(PoseTable, KeepsTheFixedEntries) {
  struct Fixed {
    int pose;
    std::vector<int> head, body;
    int turn;
  };
  // A head or body of all zeros is a pose without that piece; `turn` is the head's quarter-turn
  // count.
  const Fixed fixed[] = {
      {0, {16, 8, 0, 0, 0, 0}, {17, 24, 0, 0, -1, 0}, 0},
      {1, {16, 8, 0, 0, 0, -1}, {17, 24, 17, 0, -1, -1}, 0},
      {2, {16, 8, 0, 0, 0, -1}, {17, 24, 34, 0, -1, -1}, 0},
      {3, {16, 8, 0, 0, 0, -1}, {22, 24, 51, 0, -3, -1}, 0},
      {6, {16, 8, 16, 0, 5, 0}, {24, 24, 0, 24, 3, 0}, 0},
      {9, {0, 0, 0, 0, 0, 0}, {24, 30, 43, 48, 4, 0}, 0},
      {10, {16, 8, 0, 0, 0, 0}, {17, 21, 0, 78, -1, 0}, 0},
      {40, {8, 8, 56, 0, 0, 8}, {32, 16, 0, 208, 0, 0}, 0},
      {65, {8, 8, -64, 0, 0, 16}, {32, 16, 54, 208, 0, 0}, 2},
      {79, {16, 8, 0, 0, 0, -16}, {17, 8, 0, 0, -1, -16}, 0},
      {118, {0, 0, 0, 0, 0, 0}, {24, 30, 67, 48, -6, 0}, 0},
      {125, {16, 8, 16, 0, 18, -10}, {0, 0, 0, 0, -1, 0}, 0},
      {128, {0, 0, 0, 0, 0, 0}, {4, 8, 120, 24, 1, 0}, 0},
      {129, {0, 0, 0, 0, 0, 0}, {8, 8, 120, 32, -1, 0}, 0},
      {140, {16, 8, 16, 0, -8, 20}, {22, 24, 79, 544, 0, -4}, 3},
      {142, {16, 8, 16, 0, 16, 11}, {25, 24, 17, 568, -9, -4}, 1},
  };
  for (const Fixed& f : fixed) {
    const posetable::PoseEntry* e = FindPose(f.pose);
    // ASSERT ends the test on a missing entry before the null pointer is dereferenced.
    ASSERT_NE(e, nullptr) << f.pose;
    EXPECT_EQ(Values(e->head), f.head) << f.pose;
    EXPECT_EQ(Values(e->body), f.body) << f.pose;
    EXPECT_EQ(e->turn, f.turn) << f.pose;
  }
  // The extra parts.
  EXPECT_EQ(Values(FindExtra(13)->bodyExtra), (std::vector<int>{9, 15, 89, 176, 21, -10}));
  EXPECT_EQ(Values(FindExtra(43)->headExtra), (std::vector<int>{8, 8, 48, 0, 9, 8}));
  EXPECT_EQ(Values(FindExtra(73)->bodyExtra), (std::vector<int>{23, 6, 96, 313, 8, 0}));
  EXPECT_EQ(Values(FindExtra(124)->headExtra), (std::vector<int>{9, 8, 48, 0, 9, 0}));
  EXPECT_EQ(Values(FindExtra(155)->bodyExtra), (std::vector<int>{9, 4, 117, 569, 5, -24}));
  EXPECT_EQ(Values(FindExtra(250)->headExtra), (std::vector<int>{16, 8, 16, 0, 4, 0}));
  EXPECT_EQ(Values(FindExtra(250)->bodyExtra), (std::vector<int>{8, 8, 29, 1016, 17, -21}));
  EXPECT_EQ(Values(FindExtra(281)->headExtra), (std::vector<int>{8, 8, 48, 0, 10, 7}));
}

TEST(PoseTable, TurnsAndMirrorsTheGivenCells) {
  const std::set<int> turn1 = {142, 166, 197, 198}, turn2 = {65, 105, 141, 168, 171, 179, 180, 206, 207, 223, 246, 253},
                      turn3 = {140, 167};
  for (const auto& e : posetable::Poses()) {
    // Any pose outside the three sets must have a turn of 0.
    const int expected = turn1.count(e.number) ? 1 : turn2.count(e.number) ? 2 : turn3.count(e.number) ? 3 : 0;
    EXPECT_EQ(e.turn, expected) << e.number;
  }
  // Mirrored cells and their constants k.
  struct Mirror {
    int pose;
    int headK, bodyK;  // 0: not mirrored
  };
  for (const Mirror& m : {Mirror{118, 0, 67}, Mirror{127, 32, 0}, Mirror{160, 16, 17}, Mirror{161, 32, 108},
                          Mirror{162, 0, 83}, Mirror{188, 16, 17}, Mirror{189, 0, 83}, Mirror{221, 0, 45},
                          Mirror{222, 64, 32}, Mirror{223, 0, 86}, Mirror{253, 0, 30}, Mirror{255, 32, 0}}) {
    const posetable::PoseEntry* e = FindPose(m.pose);
    // For a mirrored piece, sx holds the constant k instead of a left edge.
    EXPECT_EQ(e->head.mirrored, m.headK != 0) << m.pose;
    if (m.headK) {
      EXPECT_EQ(e->head.sx, m.headK) << m.pose;
    }
    EXPECT_EQ(e->body.mirrored, m.bodyK != 0) << m.pose;
    if (m.bodyK) {
      EXPECT_EQ(e->body.sx, m.bodyK) << m.pose;
    }
  }
  EXPECT_TRUE(FindExtra(127)->bodyExtra.mirrored);
  EXPECT_EQ(FindExtra(127)->bodyExtra.sx, 78);
  // A mirrored cell shows another entry's cell turned around: that cell ends at k on the same rows.
  for (int pose : {161, 162, 189, 221}) {
    const posetable::PoseEntry* e = FindPose(pose);
    bool found = false;
    for (const auto& other : posetable::Poses())
      if (!other.body.mirrored && other.body.sx + other.body.w == e->body.sx && other.body.sy == e->body.sy &&
          other.body.w == e->body.w && other.body.h == e->body.h)
        found = true;
    EXPECT_TRUE(found) << pose;
  }
}

// Every picture of the body sheet has a place of its own: the body cells of the poses, the extra pieces,
// the townspeople's bodies and the effect sprites never overlap (the sprites that are meant as slices of
// another, like the narrow fist or the glints inside the large sparkle, are not listed on their own).
TEST(PoseTable, PicturesOfTheBodySheetDoNotOverlap) {
  struct Rect {
    int x, y, w, h;
    std::string what;
  };
  std::vector<Rect> cells;
  // Skips pieces with no art or no width. A mirrored piece's sx is its right edge, so its left
  // edge is sx - w. Cells must fit within 46 by 39 and inside a sheet 256 wide and 1280 high.
  auto add = [&](const posetable::Piece& p, const posetable::Figure& f, const std::string& what) {
    if (f.art == posetable::Art::None || p.w == 0) return;
    const int x = p.mirrored ? p.sx - p.w : p.sx;
    EXPECT_LE(p.w, 46) << what;
    EXPECT_LE(p.h, 39) << what;
    EXPECT_GE(x, 0) << what;
    EXPECT_LE(x + p.w, 256) << what;
    EXPECT_LE(p.sy + p.h, 1280) << what;
    cells.push_back({x, p.sy, p.w, p.h, what});
  };
  for (const auto& e : posetable::Poses()) add(e.body, e.figure, "pose " + std::to_string(e.number));
  for (const auto& e : posetable::Extras()) add(e.bodyExtra, e.figure, "extra " + std::to_string(e.number));
  for (const auto& e : posetable::TownPoses()) add(e.body, e.figure, "townsperson " + std::to_string(e.number));
  for (const auto& sp : posetable::EffectSprites()) {
    // Doubled sprites carry twice-scale coordinates, so they are halved before they are compared
    // with sheet cells.
    const int k = sp.doubled ? 2 : 1;
    cells.push_back(
        {sp.sx / k, sp.sy / k, sp.w / k, sp.h / k, "sprite at " + std::to_string(sp.sx) + "," + std::to_string(sp.sy)});
  }
  for (size_t i = 0; i < cells.size(); ++i)
    for (size_t j = i + 1; j < cells.size(); ++j) {
      const Rect &a = cells[i], &b = cells[j];
      // Two rectangles are apart when they are separated on either axis; rectangles that only
      // share an edge count as apart.
      const bool apart = a.x + a.w <= b.x || b.x + b.w <= a.x || a.y + a.h <= b.y || b.y + b.h <= a.y;
      EXPECT_TRUE(apart) << a.what << " and " << b.what;
    }
}

class SetPoseTest : public testing::Test {
 protected:
  charatest::TestFighter fighter;
  Status& s = *fighter.status;
  // Reads one draw parameter by its DrawParam index.
  int32_t At(int k) const { return fighter.drawParams[size_t(k)]; }
};

TEST_F(SetPoseTest, QuarterTurnsExchangeTheHeadsSize) {
  // Pose 142 turns the head one quarter, so its 16 by 8 head is stored as 8 by 16. Pose 65 turns
  // it twice and keeps its 8 by 8 size.
  EXPECT_EQ(fighter.SetPose(142), 0);
  EXPECT_EQ(At(P::headWidth), 8);
  EXPECT_EQ(At(P::headHeight), 16);
  EXPECT_EQ(fighter.headRotation, 1);
  fighter.SetPose(65);
  EXPECT_EQ(At(P::headWidth), 8);
  EXPECT_EQ(At(P::headHeight), 8);
  EXPECT_EQ(fighter.headRotation, 2);
  fighter.SetPose(0);
  EXPECT_EQ(fighter.headRotation, 0);
}

TEST_F(SetPoseTest, HiddenPoseClearsEveryPieceAndTheNextPoseRestoresThem) {
  fighter.SetPose(43);
  fighter.SetPose(-1);
  // unusedParam and bodyLift are the only parameters the hidden pose is not required to zero.
  for (int k = 0; k < P::count; ++k)
    if (k != P::unusedParam && k != P::bodyLift) {
      EXPECT_EQ(At(k), 0) << k;
    }
  fighter.SetPose(0);
  EXPECT_EQ(At(P::headWidth), 16);
  EXPECT_EQ(At(P::bodyWidth), 17);
  EXPECT_EQ(At(P::bodyOffsetX), -1);
}

TEST_F(SetPoseTest, PosesWithoutAnEntryKeepTheMainPartAndLoseTheExtras) {
  fighter.SetPose(43);
  // Pose 17 has no entry: the body stays as pose 43 left it, while the extra pieces are cleared.
  fighter.SetPose(17);
  EXPECT_EQ(At(P::bodySourceX), posetable::FindPose(43)->body.sx);
  EXPECT_EQ(At(P::headExtraWidth), 0);
}

TEST_F(SetPoseTest, MirroredCellsFollowTheSheetWidth) {
  fighter.bodyInfo.bmWidth = 1000;
  fighter.SetPose(118);
  // A mirrored source x is half the sheet width minus k: 1000 / 2 - 67 = 433 for pose 118's body.
  EXPECT_EQ(At(P::bodySourceX), 433);
  fighter.facePicInfo.bmWidth = 320;
  fighter.SetPose(160);
  EXPECT_EQ(At(P::headSourceX), 160 - 16);
  EXPECT_EQ(At(P::bodySourceX), 500 - 17);
}

// A fighter drawn from the follower faces reads its mirrored heads from that picture's width.
TEST_F(SetPoseTest, MirroredHeadsOfFollowerFightersUseTheFollowerPicture) {
  fighter.facePicInfo.bmWidth = 320;
  fighter.followerPicInfo.bmWidth = 400;
  s.mainFace = 0;
  fighter.SetPose(161);
  // mainFace 0 makes the head width come from the follower picture: 400 / 2 - 32 = 168, not 320 /
  // 2 - 32.
  EXPECT_EQ(At(P::headSourceX), 200 - 32);
}

TEST_F(SetPoseTest, CoinsShowTheSecondCoinOnlyForStagedDefeats) {
  fighter.SetPose(128);
  EXPECT_EQ(At(P::bodyExtraWidth), 0);
  EXPECT_EQ(At(P::bodyExtraOffsetX), -1);
  fighter.SetPose(129);
  EXPECT_EQ(At(P::bodyExtraOffsetX), 0);
  s.personFlag = 1;
  fighter.SetPose(128);
  // In a staged defeat, each coin pose shows the other coin's body cell as its extra: pose 129's
  // 8-wide cell at (120, 32), or pose 128's 4-wide cell.
  EXPECT_EQ(At(P::bodyExtraWidth), 8);
  EXPECT_EQ(At(P::bodyExtraSourceX), 120);
  EXPECT_EQ(At(P::bodyExtraSourceY), 32);
  fighter.SetPose(129);
  EXPECT_EQ(At(P::bodyExtraWidth), 4);
  EXPECT_EQ(At(P::bodyExtraOffsetX), 1);
}

TEST_F(SetPoseTest, CopiesTheVerticalOffsetsIntoTheRecord) {
  fighter.SetPose(79);
  // Pose 79's head and body both have dy -16, which SetPose copies into the record's draw offsets.
  EXPECT_EQ(s.headDrawY, -16);
  EXPECT_EQ(s.bodyDrawY, -16);
  fighter.SetPose(0);
  EXPECT_EQ(s.headDrawY, 0);
  EXPECT_EQ(s.bodyDrawY, 0);
}

}  // namespace
