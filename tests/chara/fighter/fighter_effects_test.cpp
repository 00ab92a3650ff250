// The fighter's drawing effects: which sprites the sparkle timer, the actions, the travelling boxes, the
// splash and the wading show, and where, on a sheet whose sprites are solid marked rectangles.
#include <gtest/gtest.h>

#include <vector>

#include "../fighter_fixture.h"
#include "chara/boxes/hit_sphere.h"
#include "chara/poses/pose_table.h"
#include "chara/status.h"
#include "shell/picture_info.h"

namespace {

namespace fx = posetable::fx;
using charatest::Rgb;

constexpr uint32_t kEffectsBackground = 0x102030;
constexpr int32_t kW = 1024;  // the doubled sheet with its mirror image

// An attack box that does nothing but carry its fields.
class TestBox : public HitSphere {
 public:
  bool Test(Status*) override { return false; }
  void Update() override {}
  void Draw(gdi::HDC) override {}
};

class FighterEffectsTest : public testing::Test {
 protected:
  charatest::Sheet body{kW, 2600};
  charatest::Sheet face{320, 32};
  charatest::TestFighter fighter;
  Status& s = *fighter.status;

  void SetUp() override {
    for (int i = 0; i < 5; ++i) g_paletteIndex[i] = uint8_t(252 - i);
    charatest::GivePictures(fighter, body, face);
    fighter.drawParams.fill(0);
    s.y = 300, s.screenX = 200, s.boxWidth = 16, s.boxCentre = 16;
    s.fallDrawFlag = 0;
  }
  // Marks a sprite in the left half with one index and its mirror image with another.
  void Mark(const posetable::EffectSprite& sp, uint8_t left, uint8_t right) {
    body.Fill(2 * sp.sx, 2 * sp.sy, 2 * sp.w, 2 * sp.h, left);
    body.Fill(kW - 2 * sp.sx - 2 * sp.w, 2 * sp.sy, 2 * sp.w, 2 * sp.h, right);
  }
  static uint32_t C(uint8_t index) { return Rgb(charatest::FixtureColour(index)); }
  // How many pixels of the target show a colour.
  static int Count(const charatest::Target& t, uint32_t colour) {
    int n = 0;
    for (int y = 0; y < 480; ++y)
      for (int x = 0; x < 640; ++x) n += t.At(x, y) == colour;
    return n;
  }
};

// The sparkle timer: front sparkles in two-value steps, back sparkles at 15-16, 11-12, 7-8 and 3-4.
TEST_F(FighterEffectsTest, SparkleTimerShowsItsSparklesFrontAndBack) {
  Mark(fx::kSmallSparkle, 10, 10);
  Mark(fx::kMediumSparkle, 11, 11);
  Mark(fx::kLargeSparkle, 12, 12);
  struct Frame {
    int g, small, medium, large;
  };
  // Sparkles drawn (front and back together) for a few values of the timer.
  for (const Frame& f : {Frame{30, 1, 1, 0}, Frame{28, 1, 0, 0}, Frame{25, 1, 1, 1}, Frame{21, 1, 1, 1},
                         Frame{16, 1, 0, 1}, Frame{15, 1, 0, 1}, Frame{13, 1, 1, 1}, Frame{12, 0, 1, 0},
                         Frame{8, 1, 0, 0}, Frame{4, 0, 0, 1}, Frame{2, 1, 0, 0}}) {
    charatest::Target t;
    s.hitFlashTimer = uint8_t(f.g);
    fighter.Draw(t.dc);
    EXPECT_EQ(Count(t, C(10)), f.small * 36) << f.g;
    EXPECT_EQ(Count(t, C(11)), f.medium * 100) << f.g;
    // The large sparkle's cell holds the medium one's neighbour; count its own 14 x 14 pixels.
    EXPECT_EQ(Count(t, C(12)), f.large * 196) << f.g;
  }
}

TEST_F(FighterEffectsTest, SparklesAreCulledNearTheEdges) {
  Mark(fx::kSmallSparkle, 10, 10);
  Mark(fx::kLargeSparkle, 12, 12);
  s.hitFlashTimer = 16;  // small (9, 2) and large (19, 23), behind the body
  s.screenX = -13;
  charatest::Target t;
  fighter.Draw(t.dc);
  EXPECT_EQ(Count(t, C(10)), 0) << "the small sparkle needs rsx >= -12";
  EXPECT_GT(Count(t, C(12)), 0) << "the large one rsx >= -20";
  s.screenX = 200, s.y = 41;
  charatest::Target high;
  fighter.Draw(high.dc);
  EXPECT_EQ(Count(high, C(10)), 0) << "feet less than 42 below the top";
}

TEST_F(FighterEffectsTest, BackAndFrontSparklesMirrorAboutTheirOwnWidths) {
  Mark(fx::kSmallSparkle, 10, 20);
  s.facing = 1, s.boxWidth = 20, s.boxCentre = 16;
  s.hitFlashTimer = 15;  // back: small at dx 9
  charatest::Target back;
  fighter.Draw(back.dc);
  EXPECT_EQ(back.At(200 + 14, 300 - 4), C(20));
  EXPECT_EQ(back.At(200 + 13, 300 - 4), kEffectsBackground);
  s.hitFlashTimer = 21;  // front: small at dx 9
  charatest::Target front;
  fighter.Draw(front.dc);
  EXPECT_EQ(front.At(200 + 22, 300 - 6), C(20));
  EXPECT_EQ(front.At(200 + 21, 300 - 6), kEffectsBackground);
}

TEST_F(FighterEffectsTest, SpinsOfAction169StartAboveCount32) {
  Mark(fx::kSpin7, 30, 30);
  Mark(fx::kSpin8, 31, 31);
  s.attackType = 169;
  s.count = 32;
  charatest::Target none;
  fighter.Draw(none.dc);
  EXPECT_EQ(Count(none, C(30)) + Count(none, C(31)), 0);
  s.count = 33;
  charatest::Target t;
  fighter.Draw(t.dc);
  EXPECT_EQ(t.At(200 - 28, 300 - 62), C(30));  // R7 at (-4, 31)
  EXPECT_EQ(t.At(200 + 32, 300 - 34), C(31));  // R8 at (26, 17)
  s.attackType = 170, s.preserveCount = -3;
  charatest::Target negative;
  fighter.Draw(negative.dc);
  EXPECT_EQ(Count(negative, C(30)) + Count(negative, C(31)), 0);
}

TEST_F(FighterEffectsTest, TravellingBoxBlinksBetweenItsPictures) {
  Mark(fx::kBoxFirst, 40, 40);
  Mark(fx::kBoxSecond, 41, 41);
  auto* box = new TestBox;
  box->boxType = 167, box->frontX = s.x + 50, box->posY = 300, box->posZ = 0;
  fighter.hitSpheres.push_back(box);
  for (auto [lifetime, first, second] : {std::tuple{64, 0, 0}, std::tuple{63, 1, 0}, std::tuple{60, 1, 0},
                                         std::tuple{59, 0, 0}, std::tuple{55, 0, 1}, std::tuple{52, 0, 1}}) {
    box->lifetime = lifetime;
    charatest::Target t;
    fighter.Draw(t.dc);
    EXPECT_EQ(Count(t, C(40)), first * 22 * 48) << lifetime;
    EXPECT_EQ(Count(t, C(41)), second * 22 * 48) << lifetime;
    if (first) {
      EXPECT_EQ(t.At(250, 300 - 48), C(40));
    }
  }
}

TEST_F(FighterEffectsTest, SplashIgnoresTheFacingAndRipplesTrailTheMotion) {
  Mark(fx::kSpray, 50, 51);
  s.topographyZ = 0, s.waterDepth = 6, s.z = 0;
  s.waterEntryTimer = 20;
  for (int facing : {0, 1}) {
    s.facing = int16_t(facing);
    charatest::Target t;
    fighter.Draw(t.dc);
    const int surface = 300 - 6;
    EXPECT_EQ(t.At(200, surface - 34), C(50)) << "spray (0, 17)";
    EXPECT_EQ(t.At(200 + 16, surface - 34), C(51)) << "mirrored spray (8, 17)";
  }
  // Ripples: moving toward +x the ripple trails on the left, taken from the mirror image.
  s.waterEntryTimer = 0, s.wadeTimer = 20, s.moveX = 1;
  charatest::Sheet big{kW, 800};
  charatest::GivePictures(fighter, big, face);
  big.Fill(212, 366, 16, 12, 60);
  big.Fill(kW - 228, 366, 16, 12, 61);
  charatest::Target t;
  fighter.Draw(t.dc);
  EXPECT_EQ(t.At(fighter.partX[2] - 14, 300 - 6 - 10), C(61));
  s.moveX = -1;
  charatest::Target other;
  fighter.Draw(other.dc);
  EXPECT_EQ(other.At(fighter.partX[2] - 2, 300 - 6 - 10), C(60));
}

}  // namespace
