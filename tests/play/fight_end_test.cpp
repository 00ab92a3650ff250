// The fight clock and the end of a fight: the count and time-out sounds of a hosted fight, the three
// end tests, the result-screen music, the defeat music and the party sent away after it, the boss
// family's last words, story fighters fallen into pits, and the versus places.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "catalogue/family.h"
#include "chara/human.h"
#include "chara/status.h"
#include "game/game_globals.h"
#include "play/fight_end.h"
#include "shell/effect_sound.h"
#include "shell/effect_sound_table.h"
#include "shell/inputconvert.h"
#include "shell/sound.h"
#include "stage/stage.h"
#include "stage_play_fixture.h"
#include "support/test_world.h"
#include "support/wave_bytes.h"
#include "text/speak_chara.h"

namespace fight_end_test {

using namespace playtest;

// Collects the files of the effect sounds played while it lives; every effect slot gets a sound.
struct EffectLog {
  std::vector<std::string> played;
  EffectLog() {
    for (int slot : {71, 72})
      if (!g_effectSounds[slot]) g_effectSounds[slot] = new EffectSound(EffectSoundFile(slot));
    g_playWatcher = [this](const EffectSound& e, double, double, double) { played.push_back(e.path); };
  }
  ~EffectLog() { g_playWatcher = nullptr; }
};

std::string Music(const CScreenStage& s) { return s.bgm ? s.bgm->path : ""; }

Family* AddFamily(CScreenStage& s, std::vector<int16_t> members) {
  auto* f = new Family(0, std::move(members), {0, 0, 0}, 0, 0, {}, "", {}, 0, {}, {}, {}, {}, {}, {}, 0, {}, {}, {},
                       nullptr, nullptr, 0, 1);
  f->stageNo = s.stageNumber;
  f->areaNo = s.areaNumber;
  s.families.push_back(f);
  return f;
}

TEST(FightEnd, HostedClockCountsTheLastSecondsAndTimesOutAsADraw) {
  struct Case {
    int seconds, frames;    // clock before the frame (0 minutes)
    const char* sound;      // effect played, or none
    bool draw;
  } cases[] = {{4, 0, "Sounds/count.wav", false}, {3, 0, "Sounds/count.wav", false},
               {2, 0, "Sounds/count.wav", false}, {4, 1, nullptr, false}, {5, 0, nullptr, false}};
  for (const Case& c : cases)
    Play([&](StagePlay& w) {
      EffectLog log;
      g_versus = 1;
      g_host = 1;
      w.Add("A", 1, 100, 1, 1);
      w.Add("B", 1, 200, 0, 2);
      w.s.fightClockMinutes = 0;
      w.s.fightClockSeconds = uint8_t(c.seconds);
      w.s.fightClockFrames = uint8_t(c.frames);
      w.Frames(1);
      EXPECT_EQ(log.played.size(), c.sound ? 1u : 0u) << c.seconds << ":" << c.frames;
      if (c.sound && !log.played.empty()) { EXPECT_EQ(log.played[0], c.sound); }
      EXPECT_EQ(w.s.mode, 0);
    });
  // 0:01 with no frames left turns into 0:00 and a new second: time out, a draw in the same frame.
  Play([](StagePlay& w) {
    EffectLog log;
    g_versus = 1;
    g_host = 1;
    w.Add("A", 1, 100, 1, 1);
    w.Add("B", 1, 200, 0, 2);
    w.s.fightClockSeconds = 1;
    w.s.fightClockFrames = 0;
    w.s.totalTimeSeconds = 50;
    w.s.totalTimeFrames = 10;
    w.Frames(1);
    EXPECT_EQ(log.played, (std::vector<std::string>{"Sounds/timeout.wav"}));
    EXPECT_EQ(w.s.fightDraw, 1);
    EXPECT_EQ(w.s.mode, -8);
    EXPECT_EQ(w.s.fightEndCount, 270);
    EXPECT_EQ(Music(w.s), "Bgms/DuelDraw.wav");
    EXPECT_FALSE(w.s.bgm->looping);
    // The time left is added to the total: 50 s 10 f + 0 s 59 f.
    EXPECT_EQ(w.s.totalTimeSeconds, 51);
    EXPECT_EQ(w.s.totalTimeFrames, 9);
  });
}

TEST(FightEnd, SurvivalClockCountsUpAcrossSecondsAndMinutes) {
  Play([](StagePlay& w) {
    g_versus = 1;
    w.s.duelMode = 1;
    w.Add("A", 1, 100, 1, 1);
    w.Add("E", 1, 200, 0, -1);
    w.s.fightClockFrames = 59;
    w.s.fightClockSeconds = 59;
    w.s.fightClockMinutes = 2;
    play::RunFightClock(w.s);
    EXPECT_EQ(w.s.fightClockFrames, 0);
    EXPECT_EQ(w.s.fightClockSeconds, 0);
    EXPECT_EQ(w.s.fightClockMinutes, 3);
    w.s.duelMode = 0;
    play::RunFightClock(w.s);
    EXPECT_EQ(w.s.fightClockFrames, 0) << "the clock stands still in a multiplayer fight";
  });
}

TEST(FightEnd, VersusEndTests) {
  struct Person {
    int16_t side;
    bool out;
  };
  struct Case {
    const char* what;
    int duelMode;
    std::vector<Person> persons;
    bool ends;
  } cases[] = {
      {"three sides, two gone", 0, {{1, false}, {2, true}, {3, true}}, true},
      {"three sides, two left", 0, {{1, false}, {2, false}, {3, true}}, false},
      {"everybody out", 0, {{1, true}, {2, true}}, true},
      {"survival: last player out", 1, {{1, true}, {-1, false}}, true},
      {"survival: no enemy at all", 1, {{1, false}, {2, false}}, true},
      {"survival: beaten enemy still on the stage", 1, {{1, false}, {-1, true}}, false},
  };
  for (const Case& c : cases)
    Play([&](StagePlay& w) {
      g_versus = 1;
      w.s.duelMode = uint8_t(c.duelMode);
      for (const Person& p : c.persons) w.Add("P", 1, 100, p.side > 0 ? 1 : 0, p.side)->status->outOfPlay = p.out;
      play::CheckFightEnd(w.s);
      EXPECT_EQ(w.s.mode, c.ends ? -8 : 0) << c.what;
      if (c.ends) {
        EXPECT_EQ(w.s.fightEndCount, 240) << c.what;
        EXPECT_EQ(Music(w.s), "Bgms/DuelFinish.wav") << c.what;
      }
    });
}

TEST(FightEnd, SurvivalScoresGrowToTheSideTheyAreCountedFor) {
  Play([](StagePlay& w) {
    g_versus = 1;
    w.s.duelMode = 1;
    w.s.duelScores = {5};
    Status& a = *w.Add("A", 1, 100, 1, 1)->status;
    Status& b = *w.Add("B", 1, 100, 2, 3)->status;
    a.versusPoints = 7;
    b.versusPoints = 4;
    a.outOfPlay = b.outOfPlay = 1;
    play::CheckFightEnd(w.s);
    EXPECT_EQ(w.s.duelScores, (std::vector<int16_t>{12, 0, 4}));
  });
}

TEST(FightEnd, StoryDefeatPlaysTheDefeatMusicThenSendsThePartyAway) {
  for (bool musicEnds : {true, false})
    Play([&](StagePlay& w) {
      std::filesystem::create_directories("Bgms");
      std::ofstream("Bgms/Lose.wav", std::ios::binary)
          << testing_support::PcmWave(1, 16, 22050, testing_support::Samples16(std::vector<int16_t>(22050, 100)));
      Status& p1 = *w.Add("P1", 1, 100, 1, 1)->status;
      Status& p2 = *w.Add("P2", 1, 150, 2, 1)->status;
      p1.outOfPlay = 1;
      w.Frames(1);
      EXPECT_EQ(w.s.partyDefeated, 0) << "one player still stands";
      p2.outOfPlay = 1;
      w.Frames(1);
      EXPECT_EQ(w.s.partyDefeated, 1);
      EXPECT_EQ(w.s.defeatDelay, 300);
      EXPECT_EQ(Music(w.s), "Bgms/Lose.wav");
      ASSERT_TRUE(w.s.bgm);
      ASSERT_TRUE(w.s.bgm->IsPlaying());
      EXPECT_FALSE(w.s.bgm->looping);
      w.Frames(2);
      EXPECT_EQ(p1.areaChanged, 0) << "the music plays and the delay runs";
      if (musicEnds)
        w.s.bgm->Stop();
      else
        w.s.defeatDelay = 1;  // the frame counts it down to 0 before the test
      w.Frames(1);
      for (Status* p : {&p1, &p2}) {
        EXPECT_EQ(p->areaChanged, 1);
        EXPECT_EQ(p->destination, (std::array<int32_t, 3>{0, 0, 0}));
      }
    });
}

TEST(FightEnd, NoHumanPlayerCountsAsBeatenAtOnce) {
  Play([](StagePlay& w) {
    w.s.playerCount = 0;
    w.Add("E", 1, 100, 0, -1);
    play::CheckFightEnd(w.s);
    EXPECT_EQ(w.s.partyDefeated, 1);
  });
}

TEST(FightEnd, BossFamilySaysItsDefeatLinesInQuietFramesBeforeTheDefeatMusic) {
  Play([](StagePlay& w) {
    w.s.charaNames = {"n0", "n1", "n2", "n3"};
    w.s.presetChoices = {};
    Family* f = AddFamily(w.s, {1, 2, 3});
    // Lines 4, 5 and 6 by members 0, 2 and 1; a line whose member is outside the family is skipped.
    f->lines3 = {40, 52, 69, 61};
    w.s.bgm2Active = 1;
    w.Add("P1", 1, 100, 1, 1)->status->outOfPlay = 1;
    std::vector<std::string> said;
    for (int frame = 0; frame < 12 && !w.s.partyDefeated; ++frame) {
      play::CheckFightEnd(w.s);
      EXPECT_EQ(w.s.mode, 0);
      const size_t shown = w.s.balloons.size();
      play::CheckFightEnd(w.s);  // a balloon shown holds the next line back
      if (shown) { EXPECT_EQ(w.s.balloons.size(), shown); }
      for (SpeakChara* b : w.s.balloons) said.push_back(b->line1.substr(0, 2));
      for (SpeakChara* b : w.s.balloons) delete b;
      w.s.balloons.clear();
    }
    EXPECT_EQ(said, (std::vector<std::string>{"n1", "n3", "n2"}));
    EXPECT_EQ(w.s.partyDefeated, 1);
    EXPECT_EQ(w.s.defeatSpeechDone, 1);
    EXPECT_EQ(w.s.eventIndex, 0);
    EXPECT_EQ(w.s.defeatDelay, 300);
    EXPECT_EQ(Music(w.s), "Bgms/Lose.wav");
  });
}

// A flat stage with a pit across every row at columns 20 to 24 and an exit box at columns 2 to 4.
stagegen::StageDesc PitStage() {
  stagegen::StageDesc d = Flat();
  d.deleteAreas = {{20, 0, -512, 24, 9, 0}};
  d.areaChanges.push_back({{2, 0, -512, 4, 9, 512}, 0, 1, 0, 0});
  return d;
}

TEST(FightEnd, TheLastPlayerWalkingIntoAPitLosesTheFight) {
  Play(PitStage(), [](StagePlay& w) {
    testworld::FighterArgs args;
    args.x = 240;
    args.playerNo = 1;
    args.controls = w.s.inputs[0];
    Human* player = testworld::NewFighter(args);
    w.s.charas.push_back(player);
    player->ResetForStage(w.s.stage->mapColumns, w.s.stage->mapRows);
    Status& st = *player->status;
    w.s.inputs[0]->moveXHeld = 1;
    for (int frame = 0; frame < 300 && !st.fallen; ++frame) w.Frames(1);
    ASSERT_EQ(st.fallen, 1) << "the walk ends in the pit";
    EXPECT_EQ(st.outOfPlay, 1) << "a fighter in a pit is out of the fight";
    // The defeat follows as after a knock-out, and the party is sent away.
    for (int frame = 0; frame < 10 && w.s.mode == 0; ++frame) w.Frames(1);
    EXPECT_EQ(w.s.partyDefeated, 1);
    EXPECT_EQ(w.s.mode, 1);
    EXPECT_EQ(st.destination, (std::array<int32_t, 3>{0, 0, 0}));
  });
}

TEST(FightEnd, APlayerInAPitNeitherEndsTheFightNorHoldsTheOthersBack) {
  Play(PitStage(), [](StagePlay& w) {
    w.s.playerCount = 2;
    Status& p1 = *w.Add("P1", 1, 48, 1, 1)->status;    // in the exit box
    Status& p2 = *w.Add("P2", 1, 352, 2, 1)->status;   // in the pit
    Status& ally = *w.Add("C", 1, 336, 0, 2)->status;  // a computer partner in the pit
    w.s.inputs[0]->moveXHeld = 0;
    w.Frames(1);
    EXPECT_EQ(p2.fallen, 1);
    EXPECT_EQ(p2.outOfPlay, 1);
    EXPECT_EQ(ally.outOfPlay, 1);
    EXPECT_EQ(p1.outOfPlay, 0);
    EXPECT_EQ(w.s.partyDefeated, 0) << "one player still stands";
    // The player left in play stands in the exit: the section is left without the fallen one.
    w.Frames(1);
    EXPECT_EQ(w.s.partyDefeated, 0);
    EXPECT_EQ(w.s.mode, 1);
    EXPECT_EQ(w.s.areaChangePlayers, (std::vector<int32_t>{1}));
  });
}

TEST(FightEnd, VersusPlacesGoDownwardWithTheClockOfTheFall) {
  Play([](StagePlay& w) {
    g_versus = 1;
    w.s.nextRank = 3;
    Status& a = *w.Add("A", 1, 100, 1, 1)->status;
    Status& b = *w.Add("B", 1, 100, 2, 2)->status;
    Status& o = *w.Add("O", 2, 100, 0, 0)->status;
    b.outOfPlay = o.outOfPlay = 1;
    w.s.fightClockMinutes = 1;
    w.s.fightClockSeconds = 7;
    w.s.fightClockFrames = 30;
    play::PlaceVersusDropOuts(w.s);
    EXPECT_EQ(b.resultMark, 3);
    EXPECT_EQ(b.resultByte1, 30);
    EXPECT_EQ(b.resultByte2, 7);
    EXPECT_EQ(b.resultValue, 1);
    EXPECT_EQ(o.resultMark, 0) << "only persons are placed";
    a.outOfPlay = 1;
    play::PlaceVersusDropOuts(w.s);
    EXPECT_EQ(a.resultMark, 2);
    EXPECT_EQ(b.resultMark, 3) << "a place is given once";
    EXPECT_EQ(w.s.nextRank, 1);
  });
}

}  // namespace fight_end_test
