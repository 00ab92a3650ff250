// The start of a free battle: the survival round's team, the hand-over to stage play, the music and
// the listener.
#include <gtest/gtest.h>

#include "chara/chara.h"
#include "chara/status.h"
#include "duel/duel_start.h"
#include "duel/hint_balloons.h"
#include "duel_fixture.h"
#include "duel/setup_texts.h"
#include "shell/effect_sound.h"
#include "shell/game_random.h"
#include "shell/sound.h"
#include "text/speak_chara.h"
#include "versus_fixture.h"

using duel_fixture::WithGame;

namespace {

TEST(DuelStart, SurvivalRoundsDrawFromTheirSliceOfTheTeamPool) {
  struct Case {
    size_t teams;
    int32_t round, rounds;
    uint32_t first, end;
  } cases[] = {{7, 1, 3, 0, 2}, {7, 2, 3, 2, 4}, {7, 3, 3, 4, 7}, {2, 1, 3, 0, 0}, {2, 2, 3, 0, 1},
               {2, 3, 3, 1, 2}, {5, 1, 1, 0, 5}, {4, 0, 0, 0, 4}, {4, 9, 2, 2, 4}};
  for (const Case& c : cases) {
    // A round takes its share of the team pool, with the last round taking the remainder: 7 teams
    // over 3 rounds give [0,2), [2,4) and [4,7). With 2 teams over 3 rounds, round 1 gets an empty
    // slice. Zero rounds take the whole pool, and round 9 of 2 takes the last round's slice [2,4).
    const duel::SurvivalSlice slice = duel::SliceOfRound(c.teams, c.round, c.rounds);
    EXPECT_EQ(slice.first, c.first) << c.teams << " teams, round " << c.round << " of " << c.rounds;
    EXPECT_EQ(slice.end, c.end) << c.teams << " teams, round " << c.round << " of " << c.rounds;
  }
}

TEST(DuelStart, HandsTheFightToStagePlay) {
  WithGame([](CScreenStage& s) {
    Stage& stage = versus_fixture::UseStage(s);
    versus_fixture::PrepareRoster(s);
    ASSERT_FALSE(s.duelCharaRows.empty());
    // Widens row 0 to at least twelve columns so that column 11 exists to be set.
    if (s.duelCharaRows[0].size() < 12) s.duelCharaRows[0].resize(12);
    s.duelCharaRows[0][11] = 1;  // both kinds of pool fighter have boss music
    s.modeStep = 13;
    s.fightClockSeconds = 7;
    duel::AddHint(s, "hint");
    // The start moves to stage play (mode 0), keeps step 13 and resets the mode frame.
    duel::StartFreeBattle(s);
    EXPECT_EQ(s.mode, 0);
    EXPECT_EQ(s.modeStep, 13);
    EXPECT_EQ(s.modeFrame, 0);
    EXPECT_EQ(s.fightEndCount, 64);
    EXPECT_EQ(s.stageStarting, 1);
    // Four fighters enter, so the next rank to hand out is 4.
    EXPECT_EQ(s.nextRank, 4);
    // Hint balloons added during set-up are cleared.
    EXPECT_TRUE(s.balloons.empty());
    EXPECT_EQ(s.fightClockSeconds, 7) << "a multiplayer battle leaves the survival values alone";
    EXPECT_EQ(s.charas.size(), 4u);
    EXPECT_DOUBLE_EQ(g_soundCenter.x, 320.0);
    // The listener sits at the screen's centre column, with y taken from the stage's row count and
    // z at 0.
    EXPECT_DOUBLE_EQ(g_soundCenter.y, 406.0 - 2 * (stage.mapRows - 1));
    EXPECT_DOUBLE_EQ(g_soundCenter.z, 0.0);
    ASSERT_NE(s.bgm, nullptr);
    EXPECT_NE(s.bgm->buffer, nullptr) << "no Duel9 music: the boss music of a drawn duel character";
    EXPECT_FALSE(s.bgm->IsPlaying()) << "stage play starts it during the countdown";
  });
}

TEST(DuelStart, TeamMembersLeaveAStageWithoutMusicSilent) {
  WithGame([](CScreenStage& s) {
    versus_fixture::UseStage(s);
    versus_fixture::PrepareRoster(s);
    s.teamPool = {0};
    s.teamPoolOn = {true};
    s.duelCharaTotal = 0;
    // These places name roster indexes past the two pool fighters, so no fighter can supply boss
    // music.
    s.placeFighters = {2, 3, 4, 5};
    duel::StartFreeBattle(s);
    ASSERT_NE(s.bgm, nullptr);
    // The music object still exists, but it holds no sound.
    EXPECT_EQ(s.bgm->buffer, nullptr);
    EXPECT_EQ(s.mode, 0);
  });
}

TEST(DuelStart, SurvivalRoundAnnouncesItsTeam) {
  WithGame([](CScreenStage& s) {
    ASSERT_GE(s.familyNames.size(), 2u);
    versus_fixture::UseStage(s);
    versus_fixture::PrepareRoster(s);
    s.duelMode = 1;
    s.teamPool = {0, 1};
    s.teamPoolOn = {false, false};
    s.survivalRounds = 3;
    // Round 3 of 3 over two teams is the slice [1,2), so team pool entry 1 supplies the family.
    s.survivalRoundsPlayed = 3;
    s.minorEnemySlotsUsed = {1, 2};
    s.minorEnemyCandidates = {3};
    s.fightClockFrames = 5;
    s.fightClockMinutes = 2;
    duel::StartFreeBattle(s);
    EXPECT_EQ(s.survivalFamily, 1);
    EXPECT_TRUE(s.minorEnemySlotsUsed.empty());
    EXPECT_TRUE(s.minorEnemyCandidates.empty());
    // Starting a round clears the leftover minor-enemy lists and the fight clock, but not the
    // clock seconds.
    EXPECT_EQ(s.fightClockFrames, 0);
    EXPECT_EQ(s.fightClockMinutes, 0);
    ASSERT_FALSE(s.speakers.empty());
    ASSERT_NE(s.speakers[0], nullptr);
    EXPECT_EQ(s.speakers[0]->text, s.familyNames[1] + duel::texts::Stored("的不良！", 20));
    // The announcement's wait shrinks as the speaking speed rises: at speed 4, 500 / 5 = 100.
    EXPECT_EQ(s.speakWait[0], 500 / (s.speakSpeed + 1));

    // An empty team pool starts the fight without a round.
    versus_fixture::UseStage(s);
    versus_fixture::PrepareRoster(s);
    s.duelMode = 1;
    s.teamPool.clear();
    s.survivalFamily = -1;
    // With no teams to draw, the family stays at -1 and the fight still starts.
    duel::StartFreeBattle(s);
    EXPECT_EQ(s.survivalFamily, -1);
    EXPECT_EQ(s.mode, 0);
  });
}

TEST(DuelStart, DamagedStagesStillStart) {
  WithGame([](CScreenStage& s) {
    // Three stand points for four places, a field type without weapon bags, a weapon type without its
    // point and a moving object whose picture number names no picture.
    stagegen::StageDesc d = versus_fixture::DuelDesc();
    d.weaponTypes = {0, 1};
    d.weaponPoints = {{12, 12, 0}};
    d.timers = {{2, 0, 1}};
    d.moveObjects = {{0, 40, 20, 10, 0, 8, 8, 8, {}}};
    d.moves = {{0, 1, 0, 3, {}}};
    Stage& st = versus_fixture::UseStage(s, d);
    // Cuts the stage's stand points to three, so the fourth place has no point of its own.
    for (auto* list : {&st.duelPointCol, &st.duelPointRow, &st.duelPointZ}) list->resize(3);
    st.fieldType = 5;
    versus_fixture::PrepareRoster(s);
    duel::StartFreeBattle(s);
    EXPECT_EQ(s.mode, 0);
    // The weapon type without its point adds no object, and the moving object with the bad picture
    // number is still created.
    ASSERT_EQ(s.charas.size(), 5u) << "four fighters, no weapon, one moving object";
    EXPECT_EQ(s.charas[4]->status->objectIndex, 40);
    // The fourth fighter, lacking its own stand point, ends up at the first fighter's x.
    EXPECT_DOUBLE_EQ(s.charas[3]->status->x, s.charas[0]->status->x);
  });
}

}  // namespace
