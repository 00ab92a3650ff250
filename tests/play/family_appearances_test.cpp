// The family standing on the section being played: its minor enemies come a few at a time up to the
// settings' limits, then its members come together at the boss points with the boss music.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>

#include "catalogue/family.h"
#include "chara/human.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "game/game_globals.h"
#include "play/family_appearances.h"
#include "shell/sound.h"
#include "stage/stage.h"
#include "stage_play_fixture.h"
#include "support/wave_bytes.h"

namespace family_appearances_test {

using namespace playtest;

// A family of `members` with their roles, standing on the section being played (stage 0, area 0).
Family* AddFamily(CScreenStage& s, std::vector<int16_t> members, std::vector<uint8_t> roles, int32_t dataRow = 0) {
  auto* f = new Family(0, std::move(members), std::move(roles), 0, dataRow, {}, "", {}, 0, {}, {}, {}, {}, {}, {},
                       0, {}, {}, {}, nullptr, nullptr, 0, 1);
  f->stageNo = s.stageNumber;
  f->areaNo = s.areaNumber;
  s.families.push_back(f);
  return f;
}

// Tables for minor enemies of family row 0 and story characters 0..9.
void FillTables(CScreenStage& s) {
  s.familyBytes = {std::vector<uint8_t>(8, 0)};
  s.familyTexts = {std::vector<std::string>(20, "minor")};
  s.charaRows.assign(10, std::vector<int16_t>(12, 0));
  s.charaNames.assign(10, "member");
  s.presetChoices = {0, 2, 4, 5};
  s.minorEnemiesAtOnce = 4;
  s.minorEnemiesTotal = 1;
}

std::vector<Human*> Minor(CScreenStage& s) {
  std::vector<Human*> out;
  for (Chara* c : s.charas)
    if (auto* h = dynamic_cast<Human*>(c); h && h->status->personNo == -1) out.push_back(h);
  return out;
}

// Removes every fighter the family sent, as if each were beaten at once.
void Beat(CScreenStage& s) {
  for (Chara* c : s.charas)
    if (dynamic_cast<Human*>(c)) c->status->removed = 1;
  s.RemoveCharas();
}

TEST(FamilyAppearances, MinorEnemiesFillUpToTheNumberAtOnce) {
  struct Case {
    int already;     // enemy persons on the stage before the frame
    size_t arrive;   // minor enemies sent in the frame
  } cases[] = {{0, 4}, {3, 1}, {4, 0}, {6, 0}};
  for (const Case& c : cases)
    Play([&](StagePlay& w) {
      FillTables(w.s);
      AddFamily(w.s, {1}, {0});
      for (int i = 0; i < c.already; ++i) w.Add("E", 1, 100, 0, int16_t(-1 - i));
      EXPECT_TRUE(play::UpdateFamilyAppearances(w.s));
      EXPECT_EQ(Minor(w.s).size(), c.arrive) << c.already;
      EXPECT_EQ(w.s.minorEnemySlotsUsed.size(), c.arrive);
      // Each takes the next free enemy side and its gauge place.
      for (Human* h : Minor(w.s)) EXPECT_EQ(h->status->hudSlot, 3 - h->status->side);
    });
}

TEST(FamilyAppearances, TheTotalSettingDecidesTheSlotsAndTheirOrder) {
  struct Case {
    int32_t total;
    size_t sent;
  } cases[] = {{0, 4}, {1, 10}, {2, 20}};
  for (const Case& c : cases)
    Play([&](StagePlay& w) {
      FillTables(w.s);
      w.s.minorEnemiesTotal = c.total;
      AddFamily(w.s, {1}, {0});
      for (int frame = 0; frame < 10; ++frame) {
        play::UpdateFamilyAppearances(w.s);
        if (w.s.bgm2Active) break;
        Beat(w.s);
      }
      const auto& used = w.s.minorEnemySlotsUsed;
      ASSERT_EQ(used.size(), c.sent) << c.total;
      EXPECT_EQ(std::set<int16_t>(used.begin(), used.end()).size(), used.size()) << "a slot comes once";
      // Slots 0..9 come first, in random order; with 20 the second ten follow.
      for (size_t k = 0; k < used.size(); ++k) EXPECT_EQ(used[k] >= 10, k >= 10) << c.total << " at " << k;
      if (c.sent >= 10) { EXPECT_FALSE(std::is_sorted(used.begin(), used.begin() + 10)); }
      // Once they are used up the members come.
      EXPECT_EQ(w.s.bgm2Active, 1);
    });
}

TEST(FamilyAppearances, EnemiesOnTheStageHoldBackTheWaveButANeutralPersonDoesNot) {
  Play([](StagePlay& w) {
    FillTables(w.s);
    w.s.minorEnemiesAtOnce = 1;
    AddFamily(w.s, {1}, {0}, -1);  // a family without minor enemies
    Recorder* neutral = w.Add("N", 1, 100, 0, 0);
    Recorder* enemy = w.Add("E", 1, 100, 0, -1);
    play::UpdateFamilyAppearances(w.s);
    EXPECT_EQ(w.s.bgm2Active, 0);
    EXPECT_TRUE(w.s.pendingMembers.empty());
    enemy->status->removed = 1;
    w.s.RemoveCharas();
    // The neutral person fills the one place at once, yet the wave comes.
    play::UpdateFamilyAppearances(w.s);
    EXPECT_EQ(w.s.bgm2Active, 1);
    EXPECT_EQ(w.s.pendingMembers, std::vector<bool>{true});
    EXPECT_EQ(neutral->status->removed, 0);
    // While members are out no second wave starts.
    Beat(w.s);
    w.s.bgm2Active = 0;
    play::UpdateFamilyAppearances(w.s);
    EXPECT_EQ(w.s.pendingMembers.size(), 1u);
    // A new game (after the return to the title) starts without them.
    w.s.ResetStageWork();
    play::UpdateFamilyAppearances(w.s);
    EXPECT_EQ(w.s.pendingMembers.size(), 1u);
    EXPECT_EQ(w.s.bgm2Active, 1);
  });
}

TEST(FamilyAppearances, TheBossWaveBringsEveryMemberHeldOutOfTheFight) {
  Play([](StagePlay& w) {
    FillTables(w.s);
    std::ofstream("boss.wav", std::ios::binary)
        << testing_support::PcmWave(1, 16, 22050, testing_support::Samples16(std::vector<int16_t>(22050, 100)));
    w.s.bgm2 = new Sound("boss.wav");
    Family* f = AddFamily(w.s, {3, 6, 7}, {0, 1, 0}, -1);
    f->lines4 = {20, 31, 42, 51};  // talk lines of members 0, 1, 2 (codes % 10) from index 0
    f->followUpLines = {12};
    f->eventDone = 1;
    play::UpdateFamilyAppearances(w.s);
    std::vector<Human*> members;
    for (Chara* c : w.s.charas) members.push_back(dynamic_cast<Human*>(c));
    ASSERT_EQ(members.size(), 3u);
    for (size_t m = 0; m < 3; ++m) {
      const Status& st = *members[m]->status;
      EXPECT_EQ(st.personNo, f->members[m]);
      EXPECT_EQ(st.side, -int(m) - 1);
      EXPECT_EQ(st.hudSlot, int(m) + 4);
      EXPECT_EQ(st.stageFlag, m == 1 ? 1 : 0) << "only the speaker cannot be beaten";
      EXPECT_EQ(st.talkFlag, 1);
      EXPECT_EQ(w.s.comActions[m]->fighter, members[m]);
    }
    EXPECT_EQ(w.s.pendingMembers, std::vector<bool>(3, true));
    EXPECT_EQ(w.s.talkCursors, (std::vector<int32_t>{0, 1, 2}));
    EXPECT_EQ(w.s.questionCursors, (std::vector<int32_t>{-1, -1, 0}));
    EXPECT_EQ(w.s.answerCursors1, (std::vector<int32_t>{-1, -1, -1}));
    EXPECT_EQ(w.s.defeatCursors, (std::vector<int32_t>{0, 0, 0}));
    EXPECT_EQ(w.s.eventOutcome, 1);
    EXPECT_EQ(w.s.bgm2Active, 1);
    EXPECT_TRUE(w.s.bgm2->IsPlaying());
    EXPECT_TRUE(w.s.bgm2->looping);
    EXPECT_EQ(w.s.eventIndex, 0);
    EXPECT_EQ(w.s.eventTalkPending, 1);
    EXPECT_EQ(f->eventKind, 2);
  });
}

TEST(FamilyAppearances, MembersTakeTheItemEffectsOfTheirData) {
  EXPECT_EQ(play::ItemEffectByte(23), 35);
  EXPECT_EQ(play::ItemEffectByte(6), 12);
  EXPECT_EQ(play::ItemEffectByte(39), 59);
  EXPECT_EQ(play::ItemEffectByte(40), -1);
  EXPECT_EQ(play::ItemEffectByte(255), -1);
  for (int difficulty : {3, 4})
    Play([&](StagePlay& w) {
      FillTables(w.s);
      w.s.charaBytes[1].assign(10, {});
      w.s.charaBytes[2].assign(10, {});
      w.s.charaBytes[1][2] = {23, 40};
      w.s.charaBytes[2][2] = {0};
      g_difficulty = difficulty;
      AddFamily(w.s, {2}, {0}, -1);
      play::UpdateFamilyAppearances(w.s);
      ASSERT_EQ(w.s.charas.size(), 1u);
      const auto& e = w.s.charas[0]->status->itemEffects;
      EXPECT_EQ(e[35], 1);
      EXPECT_EQ(e[0], difficulty >= 4 ? 1 : 0) << "the third table only on the harder settings";
      EXPECT_EQ(std::count(e.begin(), e.end(), 1), difficulty >= 4 ? 2 : 1);
      g_difficulty = 3;
    });
}

TEST(FamilyAppearances, FamiliesElsewhereAndVersusPlaySendNobody) {
  Play([](StagePlay& w) {
    FillTables(w.s);
    Family* f = AddFamily(w.s, {1}, {0});
    f->areaNo = 1;
    EXPECT_FALSE(play::UpdateFamilyAppearances(w.s));
    EXPECT_TRUE(w.s.charas.empty());
    f->areaNo = 0;
    g_versus = 1;
    EXPECT_FALSE(play::UpdateFamilyAppearances(w.s));
    EXPECT_TRUE(w.s.charas.empty());
    g_versus = 0;
  });
}

TEST(FamilyAppearances, AFamilyOnTheSectionHoldsOffTheRegenerationHold) {
  Play([](StagePlay& w) {
    FillTables(w.s);
    Recorder* p = w.Add("P", 1, 300, 1, 1);
    p->status->itemEffect6() = 1;
    w.Frames();
    EXPECT_EQ(p->status->itemTimer(), 960);
    p->status->setItemTimer(5);
    AddFamily(w.s, {1}, {0});
    w.Frames();
    EXPECT_EQ(p->status->itemTimer(), 5);
  });
}

}  // namespace family_appearances_test
