// A family event during stage play: the talk once every enemy is on screen, the lines of beaten
// members one quiet frame at a time, the question hand-over, the guardians, the end of the event with
// the switches of its outcome, and the spoken line itself (bytes, voice, wait).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "catalogue/family.h"
#include "chara/status.h"
#include "game/screen_stage.h"
#include "play/event_block.h"
#include "shell/effect_sound.h"
#include "shell/startup_objects.h"
#include "stage_play_fixture.h"
#include "text/speak_chara.h"
#include "text/speech.h"

namespace event_block_test {

using namespace playtest;

const std::string kSpeakerMark = "\x81\x9B\x81\x9B\x81\x9B\x81\x9B\x81\x9B";
const std::string kPlayerMark = "\x81\xA2\x81\xA2\x81\xA2\x81\xA2\x81\xA2";
const std::string kBlank = "\x81\x40";

// An event family on the section with the per-member state of a fresh event.
struct Event {
  StagePlay& w;
  Family* f;
  Speech speech = Speech::FromBytes("");

  Event(StagePlay& play, std::vector<uint8_t> roles) : w(play) {
    std::vector<int16_t> members;
    for (size_t m = 0; m < roles.size(); ++m) members.push_back(int16_t(m));
    f = new Family(0, members, roles, 0, -1, {}, "", {}, 0, {}, {}, {}, {}, {}, {}, 0, {}, {}, {}, nullptr, nullptr, 0,
                   2);
    f->stageNo = w.s.stageNumber;
    f->areaNo = w.s.areaNumber;
    f->speech = &speech;
    for (int n = 0; n < 12; ++n) speech.texts.push_back("t" + std::to_string(n));
    w.s.families.push_back(f);
    w.s.charaNames.clear();
    for (size_t m = 0; m < roles.size(); ++m) w.s.charaNames.push_back("n" + std::to_string(m));
    w.s.presetChoices = {};
    const size_t n = roles.size();
    w.s.pendingMembers.assign(n, true);
    w.s.followUpAnswers.assign(n, 0);
    for (auto* list : {&w.s.talkCursors, &w.s.questionCursors, &w.s.answerCursors1, &w.s.answerCursors2,
                       &w.s.answerCursors3, &w.s.defeatCursors})
      list->assign(n, -1);
    w.s.eventOutcome = 1;
    w.s.bgm2Active = 1;
    w.s.speakers.assign(2, nullptr);
  }
  ~Event() { Quiet(); }

  Status& Member(int m, double screenX = 300) {
    Status& st = *w.Add("M", 1, 300, 0, int16_t(-m - 1))->status;
    st.screenX = screenX;
    return st;
  }
  // Runs the block; returns the text numbers said in it (the speaker name and bracket cut off).
  std::vector<std::string> Run() {
    const size_t before = w.s.balloons.size();
    play::RunEventBlock(w.s, *f);
    std::vector<std::string> said;
    for (size_t i = before; i < w.s.balloons.size(); ++i) said.push_back(w.s.balloons[i]->line1);
    return said;
  }
  void Quiet() {
    for (SpeakChara* b : w.s.balloons) delete b;
    w.s.balloons.clear();
  }
};

TEST(EventBlock, TheTalkStartsOnceEveryEnemyStandsInsideTheScreen) {
  struct Case {
    double x;
    bool talk;
  } cases[] = {{0, false}, {608, false}, {1, true}, {607, true}, {-5, false}};
  for (const Case& c : cases)
    Play([&](StagePlay& w) {
      Event e(w, {0, 0});
      w.s.eventTalkPending = 1;
      e.Member(0, 300);
      e.Member(1, c.x);
      e.Run();
      EXPECT_EQ(w.s.mode, c.talk ? 30 : 0) << c.x;
      EXPECT_EQ(w.s.eventTalkPending, 1);
    });
}

TEST(EventBlock, ABeatenMemberSaysItsLinesInQuietFramesThenRetiresAndTheEventEnds) {
  Play([](StagePlay& w) {
    Event e(w, {0});
    e.f->lines4 = {30, 51, 70};  // lines 3 and 7 are member 0's
    w.s.talkCursors = {0};
    w.s.processSetRows = {{}, {}, {4, 1}};
    w.s.processAltRows = {{}, {}, {9}};
    w.s.totalSwitches.assign(2, false);
    Status& m = e.Member(0);
    m.hitType = 26;
    EXPECT_EQ(e.Run(), (std::vector<std::string>{"n0\x81\x75t3"}));
    EXPECT_EQ(e.Run(), std::vector<std::string>{}) << "the balloon still shows";
    e.Quiet();
    w.s.speakers[1] = new SpeakChara(nullptr, "battle line");
    EXPECT_EQ(e.Run(), std::vector<std::string>{}) << "a battle line holds event lines back";
    delete w.s.speakers[1];
    w.s.speakers[1] = nullptr;
    EXPECT_EQ(e.Run(), (std::vector<std::string>{"n0\x81\x75t7"}));
    EXPECT_EQ(m.collectable, 0);
    e.Quiet();
    EXPECT_EQ(e.Run(), std::vector<std::string>{});
    EXPECT_EQ(m.collectable, 1);
    // The last member left: the result switches, the record to go, the event state emptied.
    EXPECT_EQ(w.s.totalSwitches, (std::vector<bool>{false, true, false, false, true}));
    EXPECT_EQ(e.f->removeFlag, 1);
    EXPECT_TRUE(w.s.pendingMembers.empty());
    EXPECT_TRUE(w.s.followUpAnswers.empty());
    EXPECT_TRUE(w.s.talkCursors.empty());
    EXPECT_EQ(w.s.eventOutcome, 1);
  });
}

TEST(EventBlock, AMemberWithAQuestionHandsOverToTheFollowUpThenSaysItsAnswerLines) {
  Play([](StagePlay& w) {
    Event e(w, {0, 0});
    e.f->followUpLines = {11, 21, 41};  // member 1's last entry is index 2
    e.f->lines8 = {91, 80};
    w.s.questionCursors = {-1, 0};
    w.s.answerCursors2 = {-1, 0};
    e.Member(0);
    Status& m = e.Member(1);
    m.hitType = 26;
    e.Run();
    EXPECT_EQ(w.s.mode, 31);
    EXPECT_EQ(w.s.followUpIndex, 1);
    EXPECT_EQ(w.s.eventIndex, 2);
    EXPECT_EQ(w.s.cursorX, 0);
    w.s.mode = 0;
    w.s.followUpAnswers[1] = 2;
    EXPECT_EQ(e.Run(), (std::vector<std::string>{"n1\x81\x75t9"}));
    e.Quiet();
    EXPECT_EQ(e.Run(), std::vector<std::string>{});
    EXPECT_EQ(m.collectable, 1);
    EXPECT_EQ(w.s.pendingMembers, (std::vector<bool>{true, false}));
    EXPECT_EQ(e.f->removeFlag, 0) << "member 0 is still in the event";
  });
}

TEST(EventBlock, OutOfRangeCursorsAndMembersSayNothing) {
  Play([](StagePlay& w) {
    Event e(w, {0});
    e.f->lines4 = {30};
    w.s.talkCursors = {0};
    e.f->members = {};  // the member has no character number
    e.Member(0).hitType = 26;
    Status& stranger = e.Member(5);  // no per-member state
    stranger.hitType = 26;
    EXPECT_EQ(e.Run(), std::vector<std::string>{});
    EXPECT_EQ(w.s.talkCursors, std::vector<int32_t>{-1}) << "the cursor still moves on";
    EXPECT_EQ(stranger.collectable, 0);
  });
}

TEST(EventBlock, GuardiansStandAgainAndDecideTheOutcome) {
  for (int16_t processRow : {2, -1})
    Play([&](StagePlay& w) {
      Event e(w, {0, 2});
      e.f->processIndex = processRow;
      e.f->lines4 = {11};  // the guardian has a line to say, so it does not retire at once
      w.s.talkCursors = {-1, 0};
      w.s.processSetRows = {{}, {}, {1}};
      w.s.processAltRows = {{}, {}, {3}};
      w.s.totalSwitches.clear();
      Status& fighter = e.Member(0);
      Status& guardian = e.Member(1);
      guardian.hitType = 26;
      guardian.outOfPlay = 1;
      fighter.hitType = 26;
      // The fighter is first in the list: the guardian lying beaten behind it stands again.
      e.Run();
      EXPECT_EQ(w.s.guardiansRevived, 1);
      EXPECT_EQ(guardian.hitType, 11);
      EXPECT_EQ(guardian.stageFlag, 1);
      EXPECT_EQ(guardian.outOfPlay, 0);
      EXPECT_EQ(fighter.hitType, 26) << "the beaten person itself is not changed";
      // Both retire, the guardian (side -2) last in the list: the alternative switches.
      fighter.collectable = 1;
      guardian.collectable = 1;
      fighter.hitType = guardian.hitType = 0;
      e.Run();
      EXPECT_EQ(w.s.eventOutcome, 1) << "reset at the end";
      EXPECT_EQ(e.f->removeFlag, 1);
      if (processRow >= 0)
        EXPECT_EQ(w.s.totalSwitches, (std::vector<bool>{false, false, false, true}));
      else
        EXPECT_TRUE(w.s.totalSwitches.empty());
      EXPECT_EQ(w.s.guardiansRevived, 0);
    });
}

TEST(EventBlock, AnAbsentSpeakerLeavesAndSpeakersSayClosingLines) {
  Play([](StagePlay& w) {
    Event e(w, {0, 1});
    e.f->lines4 = {11, 21};
    w.s.talkCursors = {-1, 0};
    Status& fighter = e.Member(0);
    e.Run();
    EXPECT_EQ(w.s.pendingMembers, (std::vector<bool>{true, false})) << "the speaker is not on the stage";
    // The fighter has no line and no question: it retires, and the speaker says its closing lines.
    fighter.hitType = 26;
    EXPECT_EQ(e.Run(), (std::vector<std::string>{"n1\x81\x75t1"}));
    EXPECT_EQ(fighter.collectable, 0) << "kept in the event while a closing line was said";
    EXPECT_EQ(w.s.pendingMembers, (std::vector<bool>{true, false}));
    EXPECT_EQ(e.f->removeFlag, 0);
    e.Quiet();
    EXPECT_EQ(e.Run(), (std::vector<std::string>{"n1\x81\x75t2"}));
    e.Quiet();
    EXPECT_EQ(e.Run(), std::vector<std::string>{});
    EXPECT_EQ(fighter.collectable, 1);
    EXPECT_EQ(e.f->removeFlag, 1);
  });
}

TEST(EventLine, SpeakEventLineBuildsTwoLinesWithPlayerOnesName) {
  Play([](StagePlay& w) {
    w.Add("P1", 1, 100, 1, 1)->status->name = "P1name";
    Speech store = Speech::FromBytes("");
    store.texts = {kSpeakerMark + "X-" + kPlayerMark + "Y" + kPlayerMark};
    w.s.SpeakEventLine("ABCDEF", 0, &store);
    ASSERT_EQ(w.s.balloons.size(), 1u);
    EXPECT_EQ(w.s.balloons[0]->line1, "ABCDEF\x81\x75" "ABCDEFX");
    EXPECT_EQ(w.s.balloons[0]->line2, kBlank + kBlank + kBlank + kBlank + "P1nameY" + kPlayerMark);
    const int waits[] = {500, 250, 166, 125, 100};
    for (int speed = 0; speed <= 4; ++speed) {
      w.s.speakSpeed = speed;
      w.s.SpeakEventLine("N", 0, &store);
      EXPECT_EQ(w.s.speakWait[0], waits[speed]);
    }
    for (SpeakChara* b : w.s.balloons) delete b;
    w.s.balloons.clear();
  });
}

TEST(EventLine, LaterLinesLoadTheirVoiceAtEachUseAndReplaceTheOldOne) {
  Play([](StagePlay& w) {
    std::vector<EffectSound*>& voices = g_voiceLists[0];
    const std::vector<EffectSound*> kept = voices;
    voices.assign(40, nullptr);
    voices[3] = new EffectSound("Sounds/serifu3.wav");
    std::vector<std::string> played;
    g_playWatcher = [&](const EffectSound& e, double, double, double) { played.push_back(e.path); };
    Speech store = Speech::FromBytes("");
    w.s.SpeakEventLine("N", 3, &store);
    w.s.SpeakEventLine("N", 38, &store);
    EffectSound* first = voices[38];
    w.s.SpeakEventLine("N", 38, &store);
    w.s.SpeakEventLine("N", 45, &store);  // beyond the voice list: no voice, a balloon all the same
    g_playWatcher = nullptr;
    EXPECT_EQ(played, (std::vector<std::string>{"Sounds/serifu3.wav", "Sounds/serifu38.wav", "Sounds/serifu38.wav"}));
    EXPECT_NE(voices[38], nullptr);
    (void)first;  // released by the reload; the sanitizer build would catch a leak or a double release
    EXPECT_EQ(w.s.balloons.size(), 4u);
    for (EffectSound* v : voices) delete v;
    voices = kept;
    for (SpeakChara* b : w.s.balloons) delete b;
    w.s.balloons.clear();
  });
}

}  // namespace event_block_test
