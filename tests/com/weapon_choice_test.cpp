// The weapon choice: the list rebuilt by chance from the style's mask, the weapon moves and items,
// and the kind asked for.
#include <vector>

#include "chara/sphere_rules.h"
#include "com/ground_rig.h"
#include "shell/game_random.h"

namespace comtest {
namespace weapon_choice_test {

struct ChoiceRig : Rig {
  ChoiceRig() {
    // All 180 move slots start at 0; the tests set a slot to 2 to add that move, while test two
    // sets 1 and expects nothing from it.
    s->learnedMoves.assign(180, 0);
    // Both fields start nonzero, so the tests can see them change: a rebuild that yields kinds
    // sets moveChosen to 0 and specialMove to one of the kinds.
    s->moveChosen = 1;
    s->specialMove = 5;
  }
};

TEST(WeaponChoice, TheMaskGivesKindsHighestFirstThenMovesAndItems) {
  struct Case {
    int16_t chance, mask;
    std::vector<size_t> moves;
    std::vector<int32_t> kinds;
  };
  // Per the expected lists, mask bits 0 to 4 give kinds 12 to 16, highest first, so mask 63 gives
  // 17 down to 12 and mask 8 gives 15. Learned moves follow: 19, 31, 41, 65 and 67 give 12, while
  // 35, 72 and 80 give 15, and 87 gives 13.
  const Case cases[] = {
      {7, 63, {}, {17, 16, 15, 14, 13, 12}},
      {7, 1, {19, 31}, {12, 12, 12}},
      {7, 100, {}, {17, 14}},  // 32 or more gives 17 once: 100 = 3 x 32 + 4
      {7, 0, {35, 41, 65, 67, 72, 80, 87}, {15, 12, 12, 12, 15, 15, 13}},
      {7, 8, {19}, {15, 12}},
  };
  for (const Case& c : cases) {
    ChoiceRig r;
    // Entry 11 is the chance and entry 12 the mask; a chance of 7 makes every rebuild happen.
    r.planner.style[11] = c.chance;
    r.planner.style[12] = c.mask;
    for (size_t move : c.moves) r.s->learnedMoves[move] = 2;
    r.planner.ChooseWeapon();
    EXPECT_EQ(r.planner.weaponKinds, c.kinds) << c.mask;
    // The special move is drawn from the rebuilt list, so it must be one of the expected kinds.
    EXPECT_NE(std::find(c.kinds.begin(), c.kinds.end(), r.s->specialMove), c.kinds.end());
    EXPECT_EQ(r.s->moveChosen, 0);
  }
}

TEST(WeaponChoice, ASwitchedOffMoveAddsNothingAndAnEmptyListAsksForNothing) {
  ChoiceRig r;
  r.planner.style[11] = 7;
  r.s->learnedMoves[19] = 1;
  // The prefilled 16 must vanish: a rebuild starts from an empty list.
  r.planner.weaponKinds = {16};
  r.planner.ChooseWeapon();
  EXPECT_TRUE(r.planner.weaponKinds.empty());
  // With nothing to pick from, both fields keep the values the rig gave them.
  EXPECT_EQ(r.s->specialMove, 5);
  EXPECT_EQ(r.s->moveChosen, 1);
}

TEST(WeaponChoice, TheStyleChanceDecidesWhetherTheListIsRebuilt) {
  for (uint32_t seed = 1; seed <= 20; ++seed) {
    for (int16_t chance : {-1, 3, 7}) {
      ChoiceRig r;
      r.planner.style[11] = chance;
      r.planner.style[12] = 4;
      r.planner.weaponKinds = {16, 16};
      // Seeding twice replays the same draws, so the first RandomBelow(8) predicts the planner's
      // own chance draw.
      SeedRandom(seed);
      // A rebuild happens when the draw is at most the chance; with chance 3, draws 0 to 3 rebuild
      // and 4 to 7 keep the list.
      const bool rebuilt = boxrules::RandomBelow(8) <= chance;
      SeedRandom(seed);
      r.planner.ChooseWeapon();
      if (rebuilt) {
        EXPECT_EQ(r.planner.weaponKinds, std::vector<int32_t>{14});
        EXPECT_EQ(r.s->specialMove, 14);
      } else {
        EXPECT_EQ(r.planner.weaponKinds, (std::vector<int32_t>{16, 16}));
        EXPECT_EQ(r.s->specialMove, 5);
      }
      // Draws below 8 never exceed 7 and are never below 0, so chance 7 always rebuilds and chance
      // -1 never does.
      if (chance == 7) { EXPECT_TRUE(rebuilt); }
      if (chance < 0) { EXPECT_FALSE(rebuilt); }
    }
  }
}

TEST(WeaponChoice, ItemsAddKindsWithTheirDrawsInOrder) {
  // Mood 18 reads the angry block's entries (29 and 30).
  for (uint32_t seed = 1; seed <= 12; ++seed) {
    ChoiceRig r;
    r.planner.mood = 18;
    r.planner.style[29] = 7;
    r.s->itemEffects[12] = r.s->itemEffects[38] = r.s->itemEffects[51] = 1;
    r.s->learnedMoves[67] = 2;
    SeedRandom(seed);
    // This consumes the chance draw, which entry 29 = 7 always passes.
    boxrules::RandomBelow(8);
    std::vector<int32_t> want;
    // The replay mirrors the planner's draws in order: a coin adds 14 on 0, then 12 comes from
    // move 67, then a coin that changes nothing is followed by 17, and a last coin adds 12 on 0.
    if (boxrules::RandomBelow(2) == 0) want.push_back(14);
    want.push_back(12);
    boxrules::RandomBelow(2);
    want.push_back(17);
    if (boxrules::RandomBelow(2) == 0) want.push_back(12);
    // The final draw, below the list's length, picks the special move's index.
    const int i = boxrules::RandomBelow(int(want.size()));
    SeedRandom(seed);
    r.planner.ChooseWeapon();
    EXPECT_EQ(r.planner.weaponKinds, want) << seed;
    EXPECT_EQ(r.s->specialMove, want[size_t(i)]) << seed;
  }
}

}  // namespace weapon_choice_test
}  // namespace comtest
