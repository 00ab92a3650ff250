// A transformation takes on another person's look, moves and values; ending it brings back the own
// values with the enemy difficulty, and the items and boosts go on top either way.
#include <gtest/gtest.h>

#include "catalogue/party.h"
#include "chara/human.h"
#include "com/com_action.h"
#include "game/game_globals.h"
#include "stage_play_fixture.h"
#include "support/test_world.h"

using namespace playtest;

namespace {

constexpr int16_t kPunchPlus10 = 50, kDoubleBook = 151;

struct KeepDifficulty {
  int32_t difficulty = g_difficulty;
  ~KeepDifficulty() { g_difficulty = difficulty; }
};

// A person with own values: base attributes base..base+7, spirit and stamina base+8, base+9, the
// effective values ten above the base, look `look` and `moves` mastered.
void Shape(Status& s, int16_t base, int32_t look, std::vector<uint8_t> moves) {
  int16_t* bases[] = {&s.basePunch, &s.baseKick,  &s.baseWeapon, &s.baseThrow,  &s.baseAgility,
                      &s.baseJump,  &s.baseGuard, &s.baseDefence, &s.baseSpirit, &s.baseStamina};
  int16_t* now[] = {&s.punch, &s.kick, &s.weaponSkill, &s.throwing, &s.agility,
                    &s.jump,  &s.guard, &s.defence,    &s.spiritMax, &s.staminaMax};
  for (int k = 0; k < 10; ++k) {
    *bases[k] = int16_t(base + k);
    *now[k] = int16_t(base + k + 10);
  }
  s.altGraphicIndex = look;
  s.altMainFace = uint8_t(look % 2);
  s.masteredMoves = std::move(moves);
}

std::array<int16_t, 10> Values(const Status& s) {
  return {s.punch, s.kick, s.weaponSkill, s.throwing, s.agility, s.jump, s.guard, s.defence, s.spiritMax,
          s.staminaMax};
}

}  // namespace

TEST(Transformation, APlannersTargetLendsItsPresentValues) {
  Play([](StagePlay& w) {
    IdleFighter* me = AddIdleFighter(w, 300, -1);
    Recorder* near = w.Add("near", 1, 310, 0, 1);
    Recorder* model = w.Add("model", 1, 900, 0, 1);
    Shape(*near->status, 1, 4, {});
    Shape(*model->status, 50, 7, {2, 0, 2});
    auto* planner = new COMAction;
    planner->fighter = me;
    planner->target = model;
    w.s.comActions.push_back(planner);
    Status& s = *me->status;
    s.learnedMoves = {0, 2, 1, 1, 2};  // longer than the model's list: the rest keep their state
    s.spirit = 3;
    s.stamina = 4;
    s.growthPending = 1;
    w.s.ApplyTransformation(0);
    EXPECT_EQ(Values(s), (std::array<int16_t, 10>{60, 61, 62, 63, 64, 65, 66, 67, 68, 69}));
    EXPECT_EQ(s.graphicIndex, 7);
    EXPECT_EQ(s.mainFace, 1);
    EXPECT_EQ(s.learnedMoves, (std::vector<uint8_t>{2, 0, 2, 1, 2}));
    EXPECT_EQ(s.spirit, 3);
    EXPECT_EQ(s.stamina, 4);
  });
}

TEST(Transformation, WithoutAPlannerTheNearestPersonLendsItsBaseWithDoubledMaxima) {
  Play([](StagePlay& w) {
    Recorder* me = w.Add("me", 1, 300, 1, 1);
    Recorder* gone = w.Add("gone", 1, 301, 0, -1);
    Recorder* partner = w.Add("partner", 1, 340, 0, 1);
    Recorder* tie = w.Add("tie", 1, 260, 0, -1);
    gone->status->outOfPlay = 1;
    Shape(*gone->status, 90, 9, {});
    Shape(*partner->status, 20, 6, {2, 2});
    Shape(*tie->status, 70, 5, {});
    Status& s = *me->status;
    s.learnedMoves = {0, 0};
    s.growthPending = 1;
    w.s.ApplyTransformation(0);
    EXPECT_EQ(Values(s), (std::array<int16_t, 10>{20, 21, 22, 23, 24, 25, 26, 27, 56, 58}));
    EXPECT_EQ(s.graphicIndex, 6);
    EXPECT_EQ(s.learnedMoves, (std::vector<uint8_t>{2, 2}));
  });
  // Nobody to copy: nothing changes.
  Play([](StagePlay& w) {
    Recorder* me = w.Add("me", 1, 300, 1, 1);
    Shape(*me->status, 5, 3, {});
    me->status->graphicIndex = 11;
    me->status->growthPending = 1;
    const auto before = Values(*me->status);
    w.s.ApplyTransformation(0);
    EXPECT_EQ(Values(*me->status), before);
    EXPECT_EQ(me->status->graphicIndex, 11);
    EXPECT_EQ(me->status->growthPending, 1);
    w.s.ApplyTransformation(-1);
    w.s.ApplyTransformation(1);
  });
}

TEST(Transformation, EndingItRestoresTheOwnValuesWithTheEnemyDifficulty) {
  KeepDifficulty keep;
  struct Case {
    int32_t difficulty;
    int16_t side;
    std::array<int16_t, 10> values;
  } cases[] = {
      {0, -1, {0, 0, 0, 0, 0, 0, 0, 0, 0, 1}},  // clamped; a stamina maximum of at least 1
      {1, -1, {4, 5, 6, 7, 8, 9, 10, 11, 24, 26}},
      {3, -1, {20, 21, 22, 23, 24, 25, 26, 27, 56, 58}},
      {6, -1, {84, 85, 86, 87, 88, 89, 90, 91, 184, 186}},
      {0, 1, {20, 21, 22, 23, 24, 25, 26, 27, 56, 58}},  // a player's side takes no offset
      {9, -1, {20, 21, 22, 23, 24, 25, 26, 27, 56, 58}},  // an unknown setting neither
  };
  for (const Case& c : cases) {
    Play([&c](StagePlay& w) {
      g_difficulty = c.difficulty;
      Recorder* me = w.Add("me", 1, 300, 0, c.side);
      Shape(*me->status, 20, 8, {2, 0, 2});
      Status& s = *me->status;
      s.graphicIndex = 3;
      s.learnedMoves = {1, 0, 1, 2};  // moves switched off on the skills screen come back on
      w.s.ApplyTransformation(0);
      EXPECT_EQ(Values(s), c.values) << "difficulty " << c.difficulty;
      EXPECT_EQ(s.graphicIndex, 8);
      EXPECT_EQ(s.learnedMoves, (std::vector<uint8_t>{2, 0, 2, 2}));
    });
  }
}

TEST(Transformation, ItemsInEffectAndTheFirstEightBoostsGoOnTop) {
  KeepDifficulty keep;
  Play([](StagePlay& w) {
    Recorder* me = w.Add("me", 1, 300, 1, 1);
    Shape(*me->status, 20, 0, {});
    Party bag;
    for (int16_t item : {kPunchPlus10, kDoubleBook, kPunchPlus10}) bag.AddItem(item);
    bag.inUse = {true, true, false, true, true};  // bits beyond the bag are not read
    w.s.specialItems.assign(18, 0);
    Status& s = *me->status;
    s.party = &bag;
    s.switches.assign(9, false);
    s.switches[1] = s.switches[7] = s.switches[8] = true;
    w.s.ApplyTransformation(0);
    // The book goes on first, so the punch item counts twice.
    EXPECT_EQ(Values(s), (std::array<int16_t, 10>{40, 46, 22, 23, 24, 25, 26, 52, 56, 58}));
    s.party = nullptr;
  });
}

TEST(Transformation, LeavingPlayEndsItThroughTheMoveEffectPass) {
  KeepDifficulty keep;
  Play([](StagePlay& w) {
    g_difficulty = 3;
    Recorder* me = w.Add("me", 1, 300, 0, -1);
    Recorder* other = w.Add("other", 1, 320, 0, 1);
    Shape(*me->status, 20, 2, {});
    Shape(*other->status, 60, 5, {});
    Status& s = *me->status;
    s.growthPending = 1;
    s.soundFlagB = 1;
    w.s.ResolveMoveEffects();
    EXPECT_EQ(s.graphicIndex, 5);
    EXPECT_EQ(s.punch, 60);

    s.soundFlagB = 0;
    s.outOfPlay = 1;
    w.s.ResolveMoveEffects();
    EXPECT_EQ(s.growthPending, 0);
    EXPECT_EQ(s.soundFlagB, 1);
    EXPECT_EQ(s.graphicIndex, 2);
    EXPECT_EQ(s.punch, 20);

    // A reset's request is answered once and then cleared.
    s.soundFlagB = 0;
    s.growthReady = 1;
    s.punch = 0;
    w.s.ResolveMoveEffects();
    EXPECT_EQ(s.punch, 20);
    EXPECT_EQ(s.growthReady, 0);
  });
}
