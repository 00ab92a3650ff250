// Enemy fighters made during play: who comes, which side and gauge place they take, and where they
// enter the section; and every random draw of a stage-play step kept in randomPick.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "catalogue/family.h"
#include "chara/human.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "play/family_appearances.h"
#include "play/spawn_fighter.h"
#include "play/survival_top_up.h"
#include "play/townspeople.h"
#include "play/weapon_requests.h"
#include "shell/game_random.h"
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

// Each step below ends with the draw named (nothing after it keeps a value on the flat stage with one
// player and its follower area in view), so randomPick holds that draw's result when the step is over.
TEST(SpawnFighter, EveryDrawOfAStagePlayStepIsKeptInRandomPick) {
  struct Case {
    const char* draw;
    // Sets the step up and runs it; returns the value of its last draw as the outcome shows it.
    std::function<int32_t(StagePlay&)> run;
    stagegen::StageDesc stage = Flat();
  };
  // Wide enough that a townsperson entering beside the view keeps its speed on its first terrain step.
  stagegen::StageDesc wide = Flat();
  wide.heights = stagegen::Grid(10, std::vector<int>(60, 0));
  wide.slopes = wide.floors = wide.heights;
  wide.outsideLeft = 10;
  const Case cases[] = {
      {"the slot of a family's minor enemy",
       [](StagePlay& w) {
         w.s.familyBytes = {std::vector<uint8_t>(8, 0)};
         w.s.familyTexts = {std::vector<std::string>(20, "minor")};
         w.s.minorEnemiesAtOnce = 1;
         w.s.minorEnemiesTotal = 1;
         if (w.s.families.empty()) {
           w.s.families.push_back(new Family(0, {1}, {0}, 0, 0, {}, "", {}, 0, {}, {}, {}, {}, {}, {}, 0, {}, {},
                                             {}, nullptr, nullptr, 0, 1));
           w.s.families[0]->stageNo = w.s.stageNumber;
           w.s.families[0]->areaNo = w.s.areaNumber;
         }
         play::UpdateFamilyAppearances(w.s);
         // The candidates are slots 0 to 9, so the slot sent is the index drawn.
         return w.s.minorEnemySlotsUsed.empty() ? -2 : int32_t(w.s.minorEnemySlotsUsed.back());
       }},
      {"the facing coin of a survival member",
       [](StagePlay& w) {
         w.s.duelMode = 1;
         w.s.survivalFamily = 0;
         w.s.familyBytes = {std::vector<uint8_t>(8, 0)};
         w.s.familyTexts = {std::vector<std::string>(20, "member")};
         for (int i = 0; i < 7; ++i) w.Add("E", 1, 100, 0, -1);
         play::TopUpSurvival(w.s);
         return int32_t(w.s.charas.back()->status->facing);
       }},
      {"the walking speed of a townsperson",
       [](StagePlay& w) {
         w.Add("T", 1, 100)->status->neutralFlag = 1;  // one place left
         play::UpdateTownspeople(w.s);
         return int32_t(std::abs(w.s.charas.back()->status->moveX) - 0.5);
       },
       wide},
      {"the row of the cell a fallen person returns to",
       [](StagePlay& w) {
         w.Add("X", 1, 100)->status->deleteAreaFlag = 1;
         play::ServeWeaponRequests(w.s);
         return w.s.charas.back()->status->areaYA;
       }},
  };
  for (const Case& c : cases)
    Play(c.stage, [&](StagePlay& w) {
      for (uint32_t k = 0; k < 8; ++k) {
        // Seeds spread over the generator's range: small seeds begin with draws that look alike.
        const uint32_t seed = kSeed + k * 829349351u;
        SCOPED_TRACE(std::string(c.draw) + ", seed " + std::to_string(seed));
        SeedRandom(seed);
        w.s.randomPick = -1;
        const int32_t last = c.run(w);
        EXPECT_EQ(w.s.randomPick, last);
        for (Chara* chara : w.s.charas) chara->status->removed = 1;
        w.s.RemoveCharas();
        w.s.minorEnemySlotsUsed.clear();
      }
    });
}

}  // namespace spawn_fighter_test
