// Enemy fighters made during play: who comes, which side and gauge place they take, and where they
// enter the section.
#include <gtest/gtest.h>

#include "chara/human.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "play/spawn_fighter.h"
#include "stage/stage.h"
#include "stage_play_fixture.h"

namespace spawn_fighter_test {

using namespace playtest;

TEST(SpawnFighter, EditModeChoicesReplaceThePersonInOrder) {
  struct Case {
    std::vector<int32_t> choices;
    int32_t named, comes;
  } cases[] = {
      {{7, 2, 4, 5}, 7, 0},
      {{7, 2, 4, 5}, 3, 3},
      {{7, 0, 4, 5}, 7, 2},  // the later comparisons see the replaced person
      {{0, 2, 4, 5}, 0, 0},
  };
  Play([&](StagePlay& w) {
    for (const Case& c : cases) {
      w.s.presetChoices = c.choices;
      EXPECT_EQ(play::ReplacePresetCharacter(w.s, c.named), c.comes);
    }
  });
}

TEST(SpawnFighter, AStoryCharacterTakesTheLevelBaseOfThePersonNamed) {
  Play([](StagePlay& w) {
    w.s.presetChoices = {7, 2, 4, 5};
    w.s.charaRows.assign(8, std::vector<int16_t>(12, 0));
    w.s.charaNames.assign(8, "");
    w.s.charaNames[0] = "Zero";
    w.s.charaRows[7][1] = 40;
    w.s.charaRows[0][1] = 1;
    Human* a = play::SpawnFighter(w.s, {false, 7, 0, 0}, play::Placement::BossPoint);
    w.s.presetChoices = {0, 2, 4, 5};
    Human* b = play::SpawnFighter(w.s, {false, 7, 0, 0}, play::Placement::BossPoint);
    EXPECT_EQ(a->status->personNo, 0);
    EXPECT_EQ(a->status->name, "Zero");
    // Person 7 with its own rows grows from the same base: the same values.
    EXPECT_EQ(a->status->punch, b->status->punch);
    EXPECT_EQ(b->status->personNo, 7);
    // Person 0 named as itself grows from its own, lower base.
    Human* c = play::SpawnFighter(w.s, {false, 0, 0, 0}, play::Placement::BossPoint);
    EXPECT_EQ(c->status->personNo, 0);
    EXPECT_LT(c->status->punch, a->status->punch);
  });
}

TEST(SpawnFighter, AMinorEnemyTakesTheFirstFreeSideAndItsSlotsName) {
  Play([](StagePlay& w) {
    w.Add("A", 1, 100, 0, -1);
    w.Add("B", 1, 100, 0, -3);
    w.s.familyTexts = {{"first", "second", "third"}};
    w.s.familyBytes = {std::vector<uint8_t>(8, 1)};
    Human* e = play::SpawnFighter(w.s, {true, 0, 0, 2}, play::Placement::FollowerArea);
    EXPECT_EQ(e->status->side, -2);
    EXPECT_EQ(e->status->hudSlot, 5);
    EXPECT_EQ(e->status->name, "third");
    EXPECT_EQ(e->status->personNo, -1);
    for (uint8_t m : e->status->learnedMoves) EXPECT_EQ(m, 0);
    ASSERT_EQ(w.s.comActions.size(), 1u);
    EXPECT_EQ(w.s.comActions[0]->fighter, e);
    EXPECT_EQ(w.s.comActions[0]->active, 0);
    EXPECT_EQ(w.s.charas.back(), e);
  });
}

TEST(SpawnFighter, ALonePlayerWithEveryAreaInViewGetsTheFarthestWithoutADraw) {
  stagegen::StageDesc d = Flat();
  d.followerAreas = {{2, 0, 0, 6, 2}, {30, 0, 0, 36, 2}, {10, 0, 0, 14, 2}};
  Play(d, [](StagePlay& w) {
    w.s.playerCount = 1;
    w.s.scrollX = 0;
    w.s.stage->followerCol1 = {2, 30, 10};
    w.s.stage->followerCol2 = {6, 34, 14};
    Recorder* p = w.Add("P", 1, 100, 1, 1);
    p->status->areaXOA = 5;
    w.s.randomPick = 99;
    EXPECT_EQ(play::OffScreenFollowerArea(w.s), 1);
    EXPECT_EQ(w.s.randomPick, 99);
    p->status->areaXOA = 32;
    EXPECT_EQ(play::OffScreenFollowerArea(w.s), 0);
  });
}

TEST(SpawnFighter, AtTheStageStartAMinorEnemyLandsInsideTheMap) {
  stagegen::StageDesc d = Flat();
  d.followerAreas = {{0, 0, 0, 2, 2}, {10, 0, 0, 14, 2}};
  Play(d, [](StagePlay& w) {
    w.s.stageStarting = 1;
    w.s.stage->outsideLeft = 3;
    w.s.stage->followerCol1 = {0, 10};
    w.s.stage->followerCol2 = {2, 14};
    for (int i = 0; i < 8; ++i) {
      Human* e = play::SpawnFighter(w.s, {true, 0, 0, 0}, play::Placement::FollowerArea);
      EXPECT_EQ(w.s.candidateAreas, std::vector<int32_t>{1});
      EXPECT_GE(e->status->areaXOA, 10);
    }
  });
}

}  // namespace spawn_fighter_test
