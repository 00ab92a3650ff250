// Movement pattern 4: the object chosen when none is set, the approach with its own windows, and what
// the fighter does over the object by its height.
#include <string>

#include "com/tactics_rig.h"
#include "shell/inputconvert.h"
#include "stage/stage.h"
#include "stage/stage_cells.h"
#include "game/game_globals.h"

namespace comtest {
namespace fetch_pattern_test {

// The fighter at x 100 with an object placed by the fighter's centre minus the object's left end (k),
// its depth (e) and height (dz); no route is planned.
struct PatternRig : TacticRig {
  PatternRig(int16_t objectWidth, double k, double e, double dz, double x = 100,
             const stagegen::StageDesc& desc = testworld::FlatStage())
      : TacticRig(desc) {
    planner.target = Person(1, 600);
    s->boxWidth = 16;
    // The grid fields the terrain move fills: columns of the body's edges and centre, row 5.
    const int16_t outside = world.stage().outsideLeft;
    s->x = x, s->y = testworld::RowY(5, world.stage().mapRows);
    s->areaXLA = s->areaXOA = stagecell::Column(s->x, outside);
    s->areaXMA = stagecell::Column(s->x + s->boxCentre, outside);
    s->areaXRA = stagecell::Column(s->x + 2 * s->boxCentre - 0.0001, outside);
    s->areaYA = 5;
    const double centre = s->x + s->boxWidth;
    object = Object(5, centre - k, s->y + e, dz);
    object->status->boxWidth = objectWidth;
    planner.fetchTarget = object;
    planner.pattern = 4;
    planner.replanTimer = 100;
  }
  Chara* object = nullptr;
};

TEST(FetchPattern, OverTheObjectByItsHeight) {
  struct Case {
    double dz;
    int16_t hitType;
    bool press;
    int32_t jumpKind;
    bool step;
  };
  const Case cases[] = {{0, 0, true, 0, false},    {63, 0, true, 0, false},  {64, 0, false, 0, false},
                        {65, 0, false, 3, false},  {-3, 0, true, 0, false},  {-4, 0, false, 0, false},
                        {-5, 0, false, 0, true},   {0, 10, false, 0, false}, {65, 3, false, 0, false}};
  for (const Case& c : cases) {
    PatternRig r(8, 8, 0, c.dz);
    r.s->hitType = c.hitType;
    SeedDraws({{3, 1}, {4, 2}});
    if (c.step) SeedDraws({{9, 4}, {60, 21}});
    r.planner.FollowFetchPattern();
    const Inputconvert& in = *r.fighter->input;
    EXPECT_EQ(in.punchPushed + in.kickPushed == 1, c.press) << c.dz << " " << c.hitType;
    EXPECT_EQ(r.planner.grabCooldown, c.press ? 20 : 0) << c.dz;
    EXPECT_EQ(r.planner.jumpKind, c.jumpKind) << c.dz << " " << c.hitType;
    EXPECT_EQ(r.planner.stepDirection, c.step ? 5 : 0) << c.dz;
    if (c.step) { EXPECT_EQ(r.planner.stepTimer, 21); }
    if (c.press) {
      EXPECT_EQ(in.kickPushed, 1);  // a draw of 1 kicks
      EXPECT_EQ(r.planner.lineSpoken, 1);
      EXPECT_EQ(r.planner.balloonText, std::string("Fighter\x81\x75"));
      EXPECT_EQ(r.planner.pick, 2);
    }
  }
  // A draw of 8 below it starts no step; a step under way is kept.
  for (int32_t before : {0, 3}) {
    PatternRig r(8, 8, 0, -5);
    r.planner.stepDirection = before;
    SeedDraws({{9, before ? 1 : 8}});
    r.planner.FollowFetchPattern();
    EXPECT_EQ(r.planner.stepDirection, before);
  }
}

TEST(FetchPattern, ANarrowObjectCountsAsUnderTheFighterWithin8BeyondItsEnds) {
  struct Case {
    int16_t width;
    double k;
    bool over;
  };
  const Case cases[] = {{8, -8, false}, {8, -7, true}, {8, 23, true},  {8, 24, false},
                        {9, 0, false},  {9, 1, true},  {9, 17, true},  {9, 18, false}};
  for (const Case& c : cases) {
    PatternRig r(c.width, c.k, 0, 0);
    r.planner.FollowFetchPattern();
    EXPECT_EQ(r.planner.grabCooldown == 20, c.over) << c.width << " " << c.k;
  }
  // Over it but more than 8 away in depth: no press.
  PatternRig r(8, 8, 9, 0);
  r.planner.FollowFetchPattern();
  EXPECT_EQ(r.planner.grabCooldown, 0);
}

TEST(FetchPattern, TheApproachWalksAndRunsByItsOwnWindows) {
  struct Case {
    int32_t runFlag;
    double k, e;       // the object's left end k left of the fighter's centre (same widths: a = -k)
    int16_t across;    // moveXHeld or the push written across (-2: none expected)
    int16_t depth;     // moveYHeld
  };
  const Case cases[] = {
      {0, -5, 0, 1, 0}, {0, -4, 0, 0, 0}, {0, 4, 0, 0, 0}, {0, 5, 0, -1, 0},
      {0, 0, 3, 0, 1},  {0, 0, 2, 0, 0},  {0, 0, -3, 0, -1},
      {1, -1, 0, 0, 0}, {1, -2, 0, 1, 0}, {1, 2, 0, 0, 0},   {1, 3, 0, -1, 0},
  };
  for (const Case& c : cases) {
    PatternRig r(16, 16 + c.k, c.e, 0);  // same width as the fighter: a = -k, the centres' gap too
    r.planner.runFlag = c.runFlag;
    r.planner.grabCooldown = 0;
    r.planner.FollowFetchPattern();
    const Inputconvert& in = *r.fighter->input;
    const int16_t across = c.runFlag ? in.moveXPushed : in.moveXHeld;
    EXPECT_EQ(across, c.across) << c.runFlag << " " << c.k << " " << c.e;
    EXPECT_EQ(in.moveYHeld, c.depth) << c.runFlag << " " << c.k << " " << c.e;
  }
}

// Running, the side detour around a wall in depth is measured from where the flow carries the fighter
// (its x plus twice its drift): with a route from the waypoint column's x, without one from the object.
TEST(FetchPattern, TheRunningSideDetourMeasuresFromTheDriftedFighter) {
  struct Case {
    double drift;
    bool route;
    double x;     // the fighter's
    double lead;  // the waypoint column's x, or the object's left end, ahead of the fighter's x
    int sign;     // of the new side detour, 0 none
  };
  const Case cases[] = {{4, false, 100, 4, -1}, {0, false, 100, 4, 1}, {-4, true, 100, -4, 1},
                        {4, true, 108, 4, 0},   {0, true, 108, 4, 1}};
  auto walled = testworld::FlatStage();
  for (int c = 0; c < 40; ++c) walled.heights[6][size_t(c)] = 600;  // the row below the fighter's
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "drift " << c.drift << (c.route ? " route " : " ") << c.lead);
    PatternRig r(16, 16 - c.lead, 3, 64, c.x, walled);  // as wide as the fighter, 64 up: no pick-up
    ASSERT_EQ(r.s->boxCentre, 16);
    r.s->pushX = c.drift;
    r.planner.runFlag = 1;
    r.planner.grabCooldown = 0;
    if (c.route) {
      const int16_t outside = r.world.stage().outsideLeft;
      r.planner.routeActive = 1;
      r.planner.waypointColumn = stagecell::Column(c.x + c.lead, outside);
      ASSERT_EQ(stagecell::CellX(r.planner.waypointColumn, outside), c.x + c.lead);
      r.planner.waypointRight = c.lead >= 0;
      r.planner.waypointRow = r.s->areaYA + 1;  // not reached: the wall bars the way down
      r.planner.waypointBelow = 1;
    }
    r.planner.FollowFetchPattern();
    EXPECT_EQ(r.planner.routeActive, c.route ? 1 : 0);
    EXPECT_EQ(r.planner.depthBlocked, 1);
    if (c.sign == 0) {
      EXPECT_EQ(r.planner.sideStep, 0);
    } else {
      EXPECT_GE(c.sign * r.planner.sideStep, 5);
      EXPECT_LE(c.sign * r.planner.sideStep, 14);
    }
  }
}

TEST(FetchPattern, WithoutAnObjectOrWhileBusyTheFighterOnlyStopsARun) {
  for (int variant = 0; variant < 3; ++variant) {
    TacticRig r;
    r.planner.target = r.Person(1, 600);
    if (variant == 1) {
      r.planner.fetchTarget = r.Object(5, 300);
      r.planner.grabCooldown = 4;
    }
    if (variant == 2) {
      r.planner.fetchTarget = r.Object(5, 300);
      r.s->heldKind = 12;
    }
    r.s->movestate = 2, r.s->facing = 1;
    r.planner.pick = -1;
    r.planner.FollowFetchPattern();
    EXPECT_EQ(r.fighter->input->moveXPushed, -1) << variant;
    EXPECT_EQ(r.fighter->input->moveXHeld, 0) << variant;
    if (variant == 0) {
      EXPECT_EQ(r.planner.objectCount, 0);
      EXPECT_EQ(r.planner.fetchTarget, nullptr);
    }
  }
}

TEST(FetchPattern, AnObjectIsDrawnAmongTheStagesObjectsWhenNoneIsSet) {
  for (int draw : {0, 1}) {
    TacticRig r;
    r.planner.target = r.Person(1, 600);
    r.planner.replanTimer = 100;
    Chara* first = r.Object(3, 300);
    r.Person(1, 650);
    Chara* second = r.Object(12, 400);
    SeedDraws({{2, draw}});
    r.planner.FollowFetchPattern();
    EXPECT_EQ(r.planner.objectCount, 2);
    EXPECT_EQ(r.planner.fetchTarget, draw == 0 ? first : second);
  }
}

}  // namespace fetch_pattern_test
}  // namespace comtest
