// Survival reinforcements: up to eight enemy persons from the survival family's twenty slots, ten
// at a time in random order, with the free-battle difficulty on their stats.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "chara/human.h"
#include "chara/status.h"
#include "game/game_globals.h"
#include "play/survival_top_up.h"
#include "shell/game_random.h"
#include "stage_play_fixture.h"

namespace survival_top_up_test {

using namespace playtest;

// duelMode 1 with survivalFamily 1 turns the top-up on; the twenty member texts give family 1 its
// twenty slots, and clearing the used slots starts the count at none.
void SurvivalFamily(CScreenStage& s) {
  s.duelMode = 1;
  s.survivalFamily = 1;
  s.familyBytes = {std::vector<uint8_t>(8, 0), {3, 1, 0, 5, 0, 0, 0, 0}};
  s.familyTexts = {{}, std::vector<std::string>(20, "member")};
  s.minorEnemySlotsUsed.clear();
}

// Statuses of the Human charas from index from on; the top-up's persons are Humans.
std::vector<Status*> Sent(CScreenStage& s, size_t from = 0) {
  std::vector<Status*> out;
  for (size_t i = from; i < s.charas.size(); ++i)
    if (dynamic_cast<Human*>(s.charas[i])) out.push_back(s.charas[i]->status);
  return out;
}

TEST(SurvivalTopUp, SendsUpToEightFromTheFirstTenSlotsThenTheNextTenThenNone) {
  Play([](StagePlay& w) {
    SurvivalFamily(w.s);
    // The first call sends eight, each from a different slot in 0 to 9.
    EXPECT_TRUE(play::TopUpSurvival(w.s));
    std::vector<Status*> first = Sent(w.s);
    ASSERT_EQ(first.size(), 8u);
    std::set<int16_t> slots(w.s.minorEnemySlotsUsed.begin(), w.s.minorEnemySlotsUsed.end());
    EXPECT_EQ(slots.size(), 8u);
    EXPECT_LE(*slots.rbegin(), 9);
    for (Status* st : first) {
      EXPECT_EQ(st->side, -1);
      EXPECT_EQ(st->hudSlot, -1);
      EXPECT_EQ(st->personNo, -1);
    }
    // Each sent person gets one computer action.
    EXPECT_EQ(w.s.comActions.size(), 8u);
    // Seven present: one more.
    first[0]->removed = 1;
    w.s.RemoveCharas();
    play::TopUpSurvival(w.s);
    EXPECT_EQ(Sent(w.s).size(), 8u);
    // After ten sent only slots 10..19, even with every enemy gone; after twenty none.
    for (Chara* c : w.s.charas) c->status->removed = 1;
    w.s.RemoveCharas();
    play::TopUpSurvival(w.s);
    // Worked count: 8 + 1 = 9 slots are used, so this call takes the last one of 0 to 9 and then
    // seven of 10 to 19, which gives 17.
    ASSERT_EQ(w.s.minorEnemySlotsUsed.size(), 17u);
    for (size_t i = 10; i < 17; ++i) EXPECT_GE(w.s.minorEnemySlotsUsed[i], 10) << i;
    std::set<int16_t> all(w.s.minorEnemySlotsUsed.begin(), w.s.minorEnemySlotsUsed.end());
    EXPECT_EQ(all.size(), 17u) << "no slot twice";
    for (Chara* c : w.s.charas) c->status->removed = 1;
    w.s.RemoveCharas();
    // Only three slots are left, so the total reaches 20.
    play::TopUpSurvival(w.s);
    EXPECT_EQ(w.s.minorEnemySlotsUsed.size(), 20u);
    for (Chara* c : w.s.charas) c->status->removed = 1;
    w.s.RemoveCharas();
    // With every slot used the call still returns true but sends nobody.
    EXPECT_TRUE(play::TopUpSurvival(w.s));
    EXPECT_TRUE(Sent(w.s).empty());
  });
}

TEST(SurvivalTopUp, EnemiesAndNeutralPersonsCountAndMultiplayerSendsNothing) {
  Play([](StagePlay& w) {
    SurvivalFamily(w.s);
    // Six persons are present, so only 8 - 6 = 2 are sent.
    for (int i = 0; i < 6; ++i) w.Add("E", 1, 100, 0, int16_t(i % 2 ? 0 : -1));
    w.Add("O", 2, 100, 0, -1);  // an object does not count
    play::TopUpSurvival(w.s);
    EXPECT_EQ(w.s.minorEnemySlotsUsed.size(), 2u);
    // Outside duel mode the call returns false and uses no slot.
    w.s.duelMode = 0;
    w.s.minorEnemySlotsUsed.clear();
    EXPECT_FALSE(play::TopUpSurvival(w.s));
    EXPECT_TRUE(w.s.minorEnemySlotsUsed.empty());
  });
}

TEST(SurvivalTopUp, TheDuelDifficultyMovesTheStatsWithinTheirBounds) {
  // The same seed sends the same first member; difficulty 3 (offset 0) gives its own values.
  auto firstSent = [](int difficulty, std::array<int32_t, 14>& out) {
    Play([&](StagePlay& w) {
      SurvivalFamily(w.s);
      g_duelDifficulty = difficulty;
      play::TopUpSurvival(w.s);
      const Status& st = *Sent(w.s)[0];
      out = {st.punch,  st.kick,      st.weaponSkill, st.throwing, st.agility,   st.jump,
             st.guard,  st.defence,   st.spirit,      st.spiritMax, st.stamina, st.staminaMax,
             st.facing, w.s.minorEnemySlotsUsed[0]};
      // Reset inside the play so that later tests run at difficulty 0.
      g_duelDifficulty = 0;
    });
  };
  std::array<int32_t, 14> base{}, low{}, high{};
  firstSent(3, base);
  firstSent(0, low);
  firstSent(6, high);
  EXPECT_EQ(low[13], base[13]);
  EXPECT_EQ(low[12], base[12]) << "the facing coin comes from the same draws";
  for (size_t k = 0; k < 8; ++k) {
    // The first eight stats move down by 255, floored at 0, at difficulty 0 and up by 64 at 6: for
    // example a base of 300 gives 45 and 364, and a base of 200 gives 0.
    EXPECT_EQ(low[k], std::max(base[k] - 255, 0)) << k;
    EXPECT_EQ(high[k], base[k] + 64) << k;
  }
  EXPECT_EQ(low[9], std::max(base[9] - 510, 0));
  // Maximum stamina goes down by 510 but keeps at least 1; maximum spirit may reach 0.
  EXPECT_EQ(low[11], std::max(base[11] - 510, 1));
  EXPECT_EQ(high[11], base[11] + 128);
  EXPECT_EQ(high[10], base[10]) << "the gauges keep their values";
  // This holds only if the sent member starts with stamina equal to its maximum, which difficulty
  // 6 then raises by 128.
  EXPECT_EQ(high[11], high[10] + 128);
}

}  // namespace survival_top_up_test
