// The scenario rows in a stage-play frame: which rows run, in which pass, and what the bookkeeping
// kinds do to the switches and to the run bits of other rows.
#include <gtest/gtest.h>

#include "catalogue/family.h"
#include "game/game_globals.h"
#include "play/scenario_processes.h"
#include "stage_play_fixture.h"

namespace scenario_processes_test {

using namespace playtest;

struct Row {
  std::vector<int16_t> required;
  int16_t kind;
  int16_t value;
  std::vector<int16_t> result;
  std::vector<int16_t> alt = {};
};

void SetRows(CScreenStage& s, const std::vector<Row>& rows) {
  s.processRows.clear();
  s.processList.clear();
  s.processParams.clear();
  s.processSetRows.clear();
  s.processAltRows.clear();
  s.extraProcessBytes.clear();
  for (const Row& r : rows) {
    s.processRows.push_back(r.required);
    s.processList.push_back(r.kind);
    s.processParams.push_back(r.value);
    s.processSetRows.push_back(r.result);
    s.processAltRows.push_back(r.alt);
  }
  s.defeatedFamilies.assign(rows.size(), false);
  s.totalSwitches.assign(1, true);
}

bool Switch(const CScreenStage& s, size_t n) { return n < s.totalSwitches.size() && s.totalSwitches[n]; }
bool HasRun(const CScreenStage& s, size_t row) { return row < s.defeatedFamilies.size() && s.defeatedFamilies[row]; }

Family* NewFamily(int32_t type) {
  return new Family(type, {}, {}, 0, -1, {}, "", {}, 0, {}, {}, {}, {}, {}, {}, 0, {}, {}, {}, nullptr, nullptr, 0, 0);
}

constexpr int16_t kQuiet = 13;  // a kind whose value 1 does nothing but the bookkeeping

TEST(ScenarioProcesses, ALaterRowSeesASwitchInTheSamePassAnEarlierOneInTheNext) {
  Play([](StagePlay& w) {
    CScreenStage& s = w.s;
    SetRows(s, {{{5}, kQuiet, 1, {6}}, {{}, kQuiet, 1, {5}}, {{5}, kQuiet, 1, {7}}});
    play::RunScenarioProcesses(s);
    EXPECT_TRUE(HasRun(s, 1));
    EXPECT_TRUE(HasRun(s, 2));
    EXPECT_TRUE(Switch(s, 7));
    EXPECT_FALSE(HasRun(s, 0));
    play::RunScenarioProcesses(s);
    EXPECT_TRUE(HasRun(s, 0));
    EXPECT_TRUE(Switch(s, 6));
    EXPECT_EQ(s.storySwitch, 0) << "kind 13 with a value other than 0 raises nothing";
  });
}

TEST(ScenarioProcesses, RequiredSwitchesGrowTheListEvenWhenTheRowFails) {
  Play([](StagePlay& w) {
    CScreenStage& s = w.s;
    SetRows(s, {{{0, 12, 9}, kQuiet, 1, {}}});
    play::RunScenarioProcesses(s);
    EXPECT_EQ(s.totalSwitches.size(), 13u);
    EXPECT_FALSE(HasRun(s, 0));
    // A negative switch is never tested, set or cleared: it holds nothing back.
    SetRows(s, {{{-1, 0}, 9, 0, {-2, 3}}});
    play::RunScenarioProcesses(s);
    EXPECT_EQ(s.totalSwitches, (std::vector<bool>{false, false, false, true}));
  });
}

TEST(ScenarioProcesses, RowsThatActOnOtherRows) {
  Play([](StagePlay& w) {
    CScreenStage& s = w.s;
    // Kind 10 naming a later row: that row is marked before the pass reaches it and never acts.
    SetRows(s, {{{}, 10, 1, {}}, {{}, kQuiet, 1, {4}}});
    for (int frame = 0; frame < 2; ++frame) play::RunScenarioProcesses(s);
    EXPECT_TRUE(HasRun(s, 1));
    EXPECT_FALSE(Switch(s, 4));

    // Kind 9 without required switches runs in every frame and is never marked.
    SetRows(s, {{{}, 9, 0, {4}}});
    for (int frame = 0; frame < 3; ++frame) {
      s.totalSwitches.assign(1, true);
      play::RunScenarioProcesses(s);
      EXPECT_TRUE(Switch(s, 4)) << frame;
      EXPECT_FALSE(HasRun(s, 0));
    }

    // Kind 11 naming itself marks itself: it runs once.
    SetRows(s, {{{0}, 11, 0, {4}}});
    play::RunScenarioProcesses(s);
    EXPECT_TRUE(HasRun(s, 0));
    EXPECT_FALSE(Switch(s, 0)) << "its required switches are cleared";
    s.totalSwitches.assign(5, true);
    s.totalSwitches[4] = false;
    play::RunScenarioProcesses(s);
    EXPECT_FALSE(Switch(s, 4));

    // A switch in both lists of a kind-9 row ends set, so the row runs again in the next frame.
    SetRows(s, {{{2}, 9, 1, {2}}, {{}, kQuiet, 1, {}}});
    s.totalSwitches = {true, false, true};
    play::RunScenarioProcesses(s);
    EXPECT_TRUE(Switch(s, 2));
    EXPECT_FALSE(HasRun(s, 0));

    // Kind 8 re-arms its row, clears its result switches and sets its alternative ones; a switch in
    // both lists ends set.
    SetRows(s, {{{}, 8, 1, {3, 5}, {5, 6}}, {{}, kQuiet, 1, {}}});
    s.defeatedFamilies[1] = true;
    s.totalSwitches = {true, false, false, true};
    play::RunScenarioProcesses(s);
    EXPECT_TRUE(HasRun(s, 0));
    EXPECT_FALSE(Switch(s, 3));
    EXPECT_TRUE(Switch(s, 5));
    EXPECT_TRUE(Switch(s, 6));
    EXPECT_TRUE(HasRun(s, 1)) << "re-armed, it runs again later in the same pass";

    // A value that names no row changes no run bit.
    for (int16_t kind : {8, 9, 10, 11})
      for (int16_t value : {-1, 2, 300}) {
        SetRows(s, {{{}, kind, value, {}}, {{0}, kQuiet, 1, {}}});
        s.defeatedFamilies[1] = true;
        play::RunScenarioProcesses(s);
        EXPECT_EQ(s.defeatedFamilies.size(), 2u) << kind << " " << value;
        EXPECT_TRUE(HasRun(s, 1)) << kind << " " << value;
      }
  });
}

TEST(ScenarioProcesses, ExtraRowsNeedAFinishedStoryOfTheirDifficulty) {
  struct Case {
    uint8_t seen, level;
    bool runs0, runs4;
  } cases[] = {{0, 6, false, false}, {1, 3, true, false}, {1, 4, true, true}};
  Play([&](StagePlay& w) {
    CScreenStage& s = w.s;
    for (const Case& c : cases) {
      SetRows(s, {{{}, kQuiet, 1, {}}, {{}, kQuiet, 1, {}}, {{}, kQuiet, 1, {}}});
      s.extraProcessBytes = {0, 4};
      g_endingSeen = {c.seen, c.level, 0};
      play::RunScenarioProcesses(s);
      EXPECT_TRUE(HasRun(s, 0));
      EXPECT_EQ(HasRun(s, 1), c.runs0) << int(c.level);
      EXPECT_EQ(HasRun(s, 2), c.runs4) << int(c.level);
    }
    g_endingSeen = {0, 0, 0};
  });
}

TEST(ScenarioProcesses, NothingRunsInVersusPlayAndOtherScreensKindsStayUnmarked) {
  Play([](StagePlay& w) {
    CScreenStage& s = w.s;
    SetRows(s, {{{}, kQuiet, 0, {3}}});
    g_versus = 1;
    play::RunScenarioProcesses(s);
    EXPECT_FALSE(HasRun(s, 0));
    EXPECT_EQ(s.totalSwitches.size(), 1u);
    g_versus = 0;
    play::RunScenarioProcesses(s);
    EXPECT_TRUE(HasRun(s, 0));
    EXPECT_EQ(s.storySwitch, 1);

    SetRows(s, {{{}, 2, 0, {3}}, {{}, 4, 0, {3}}, {{}, 15, 0, {3}}, {{}, 22, 0, {3}}, {{}, -1, 0, {3}}});
    play::RunScenarioProcesses(s);
    EXPECT_EQ(s.defeatedFamilies, std::vector<bool>(5, false));
    EXPECT_FALSE(Switch(s, 3));
  });
}

TEST(ScenarioProcesses, StoryFlagsAndTheFamilies) {
  Play([](StagePlay& w) {
    CScreenStage& s = w.s;
    for (int32_t type : {3, 4, 3}) s.families.push_back(NewFamily(type));
    SetRows(s, {{{}, 7, 3, {8}}, {{}, 19, 0, {}}, {{}, 21, 0, {}}, {{}, 21, 1, {}}});
    play::RunScenarioProcesses(s);
    EXPECT_EQ(s.families[0]->removeFlag, 1);
    EXPECT_EQ(s.families[1]->removeFlag, 0);
    EXPECT_EQ(s.families[2]->removeFlag, 1);
    EXPECT_TRUE(Switch(s, 8));
    EXPECT_EQ(s.endingTrigger1, 1);
    EXPECT_EQ(s.expandEventFlag, 1);

    // Kind 20 destroys every family; a kind-7 row after it finds none.
    SetRows(s, {{{}, 20, 0, {2}}, {{}, 7, 4, {}}});
    play::RunScenarioProcesses(s);
    EXPECT_TRUE(s.families.empty());
    EXPECT_EQ(s.endingTrigger2, 1);
    EXPECT_TRUE(Switch(s, 2));
    EXPECT_TRUE(HasRun(s, 1));
  });
}

// A kind-7 row waits while a family it names fights the party on the section being played (its boss
// wave on); a family elsewhere, or one whose wave has not come, goes at once.
TEST(ScenarioProcesses, AFamilyInItsFightHereIsCalledAwayOnlyOnceTheFightIsOver) {
  struct Case {
    uint8_t bossWave;
    int32_t area;
    bool waits;
  };
  for (const Case c : {Case{1, 0, true}, Case{0, 0, false}, Case{1, 1, false}})
    Play([&c](StagePlay& w) {
      CScreenStage& s = w.s;
      s.stageNumber = 2;
      s.areaNumber = 0;
      s.bgm2Active = c.bossWave;
      Family* f = NewFamily(3);
      f->stageNo = 2;
      f->areaNo = c.area;
      s.families.push_back(f);
      SetRows(s, {{{}, 7, 3, {8}}});
      play::RunScenarioProcesses(s);
      EXPECT_EQ(f->removeFlag, c.waits ? 0 : 1) << int(c.bossWave) << " " << c.area;
      EXPECT_EQ(HasRun(s, 0), !c.waits);
      EXPECT_EQ(Switch(s, 8), !c.waits);
      s.bgm2Active = 0;
      play::RunScenarioProcesses(s);
      EXPECT_EQ(f->removeFlag, 1);
    });
}

TEST(ScenarioProcesses, AValueOutsideItsTableDoesNothingAndTheRowIsMarked) {
  Play([](StagePlay& w) {
    CScreenStage& s = w.s;
    s.areaStageCounts = {4, 4};
    s.playerCount = 1;
    s.comCount = 0;
    w.Add("P", 1, 100, 1, 1)->status->outOfPlay = 1;
    for (int16_t kind : {0, 1, 3, 6, 12, 14, 17, 18})
      for (int16_t value : {-1, 0}) {
        SetRows(s, {{{}, kind, value, {4}}});
        play::RunScenarioProcesses(s);
        EXPECT_TRUE(HasRun(s, 0)) << kind << " " << value;
        EXPECT_FALSE(Switch(s, 4)) << kind << " " << value;
      }
    EXPECT_TRUE(s.families.empty());
    EXPECT_TRUE(s.party.empty());
    EXPECT_EQ(s.charas.size(), 1u);
    EXPECT_TRUE(s.eventInts1.empty());
  });
}

}  // namespace scenario_processes_test
