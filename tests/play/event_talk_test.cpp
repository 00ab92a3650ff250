// The talk of an event family with the world standing still: the pace of its lines, who speaks, the
// voices of later lines, the hand-over to the follow-up question or back to the fight, and lines the
// data cannot give.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "catalogue/family.h"
#include "chara/status.h"
#include "game/screen_stage.h"
#include "shell/effect_sound.h"
#include "shell/startup_objects.h"
#include "stage_play_fixture.h"
#include "text/speak_chara.h"
#include "text/speech.h"

namespace eventtalktest {

const std::string kSpeakerMark = "\x81\x9B\x81\x9B\x81\x9B\x81\x9B\x81\x9B";
const std::string kPlayerMark = "\x81\xA2\x81\xA2\x81\xA2\x81\xA2\x81\xA2";

// A family of characters 10, 11, 12 on the section, its talk waiting to be played.
struct Talk {
  playtest::StagePlay& w;
  Speech store = Speech::FromBytes("");
  Family* f;

  Talk(playtest::StagePlay& play, std::vector<int32_t> lines, std::vector<uint8_t> flags = {0, 0, 0},
       std::vector<int32_t> questions = {})
      : w(play) {
    f = new Family(0, {10, 11, 12}, flags, 0, -1, {}, "", {}, 0, std::move(lines), {}, {}, {}, std::move(questions), {},
                   0, {}, {}, {}, nullptr, &store, 0, 0);
    f->stageNo = w.s.stageNumber;
    f->areaNo = w.s.areaNumber;
    f->eventKind = 1;
    for (int n = 0; n < 40; ++n) store.texts.push_back("t" + std::to_string(n));
    w.s.families.push_back(f);
    w.s.charaNames.assign(13, "");
    for (int c = 0; c < 13; ++c) w.s.charaNames[size_t(c)] = "c" + std::to_string(c);
    w.s.presetChoices = {0, 1, 2, 3};
    w.s.bgm2Active = 1;
    w.s.eventTalkPending = 1;
    w.s.eventIndex = 0;
    w.s.speakers.assign(2, nullptr);
    w.s.mode = 30;
    for (int m = 0; m < 3; ++m) w.Add("m" + std::to_string(m), 1, 300, 0, int16_t(-m - 1))->status->talkFlag = 1;
    // The follow-up state that stage play sets up when the family comes in.
    w.s.questionCursors.assign(3, -1);
    for (size_t j = 0; j < f->followUpLines.size(); ++j) {
      const int32_t k = f->followUpLines[j] % 10;
      if (k >= 0 && k < 3 && w.s.questionCursors[size_t(k)] == -1) w.s.questionCursors[size_t(k)] = int32_t(j);
    }
  }
  ~Talk() {
    for (SpeakChara* b : w.s.balloons) delete b;
    w.s.balloons.clear();
  }
  // One frame as the frame dispatcher runs it: the balloon wait counts down, then the mode's screen.
  void Frame() {
    for (int32_t& wait : w.s.speakWait)
      if (wait > 0) --wait;
    w.s.RunMode();
  }
};

TEST(EventTalk, LinesFollowEveryWaitPlusOneFramesAndTheTalkEndsIntoTheFight) {
  playtest::Play([](playtest::StagePlay& w) {
    Talk t(w, {10, 21, 32});
    w.s.speakSpeed = 2;
    std::vector<int> spoken;
    const SpeakChara* last = nullptr;
    int endFrame = -1;
    for (int frame = 0; frame < 600 && endFrame < 0; ++frame) {
      t.Frame();
      if (w.s.mode != 30) endFrame = frame;
      // The balloon of this frame is the one drawn; a new one is a new line.
      if (!w.s.balloons.empty() && w.s.balloons.back() != last) {
        spoken.push_back(frame);
        last = w.s.balloons.back();
      }
      if (w.s.balloons.empty()) last = nullptr;
    }
    EXPECT_EQ(spoken, (std::vector<int>{0, 167, 334}));
    EXPECT_EQ(endFrame, 501);
    EXPECT_EQ(w.s.mode, 0);
    EXPECT_EQ(t.f->eventDone, 1);
    EXPECT_EQ(w.s.eventTalkPending, 0);
    EXPECT_EQ(w.s.eventIndex, 0);
    for (const Chara* c : w.s.charas) EXPECT_EQ(c->status->talkFlag, 0);
  });
}

TEST(EventTalk, TheEndHandsOverToTheQuestionOfTheFirstFlaggedMember) {
  struct Case {
    const char* what;
    std::vector<uint8_t> flags;
    std::vector<int32_t> questions;
    int32_t mode, eventIndex, followUpIndex;
  };
  const Case cases[] = {
      {"no flag", {0, 0, 0}, {12, 22}, 0, 0, 0},
      {"flag without a question", {0, 1, 0}, {12, 22}, 0, 0, 0},
      {"flag on slot 2", {0, 0, 1}, {12, 22, 31, 42}, 31, 3, 2},
      {"the first flag counts", {0, 1, 1}, {11, 22}, 31, 0, 1},
  };
  for (const Case& c : cases)
    playtest::Play([&](playtest::StagePlay& w) {
      Talk t(w, {}, c.flags, c.questions);
      w.s.followUpIndex = 0;
      w.s.cursorX = 1;
      t.Frame();  // an empty talk ends in its first frame
      EXPECT_EQ(t.f->eventDone, 1) << c.what;
      EXPECT_TRUE(w.s.balloons.empty()) << c.what;
      EXPECT_EQ(w.s.mode, c.mode) << c.what;
      EXPECT_EQ(w.s.eventIndex, c.eventIndex) << c.what;
      EXPECT_EQ(w.s.followUpIndex, c.followUpIndex) << c.what;
      for (const Chara* ch : w.s.charas) EXPECT_EQ(ch->status->talkFlag, c.mode == 0 ? 0 : 1) << c.what;
      if (c.mode == 31) {
        EXPECT_EQ(w.s.cursorX, 0) << c.what;
      }
    });
}

TEST(EventTalk, SpeakersComeThroughThePresetsAndOnlyTheFirstPlayerMarkIsPlayerOnesName) {
  playtest::Play([](playtest::StagePlay& w) {
    Talk t(w, {51, 20});
    w.s.presetChoices = {7, 11, 8, 9};  // member 1 (character 11) stands in party slot 2
    w.Add("p", 1, 100, 1, 1)->status->name = "Hero";
    t.store.texts[5] = kSpeakerMark + ":" + kPlayerMark + kPlayerMark + "-x";
    t.Frame();
    ASSERT_EQ(w.s.balloons.size(), 1u);
    EXPECT_EQ(w.s.balloons[0]->line1, "c2\x81\x75" "c2:Hero" + kPlayerMark);
    EXPECT_EQ(w.s.balloons[0]->line2, "\x81\x40\x81\x40x");
  });
}

TEST(EventTalk, ABattleLineOnScreenOrNoFamilyMusicHoldsTheTalk) {
  playtest::Play([](playtest::StagePlay& w) {
    Talk t(w, {10});
    w.s.speakers[1] = new SpeakChara(nullptr, "battle");
    t.Frame();
    EXPECT_TRUE(w.s.balloons.empty());
    delete w.s.speakers[1];
    w.s.speakers[1] = nullptr;
    w.s.bgm2Active = 0;
    t.Frame();
    EXPECT_TRUE(w.s.balloons.empty());
    EXPECT_EQ(w.s.mode, 30);
    w.s.bgm2Active = 1;
    t.Frame();
    EXPECT_EQ(w.s.balloons.size(), 1u);
  });
}

// Data the talk cannot use: a member slot beyond the family, a line beyond the store, a family with
// no talk kind. The bad lines are passed over; a talk nobody here can give lets the fight go on.
TEST(EventTalk, LinesTheDataCannotGiveArePassedOver) {
  playtest::Play([](playtest::StagePlay& w) {
    Talk t(w, {17, 400, -11, 20});
    std::vector<std::string> said;
    for (int frame = 0; frame < 8 && w.s.mode == 30; ++frame) {
      t.Frame();
      for (SpeakChara* b : w.s.balloons) said.push_back(b->line1);
      for (SpeakChara* b : w.s.balloons) delete b;
      w.s.balloons.clear();
    }
    EXPECT_EQ(said, (std::vector<std::string>{"c10\x81\x75t2"}));
    EXPECT_EQ(w.s.mode, 0);
    EXPECT_EQ(t.f->eventDone, 1);
  });
  playtest::Play([](playtest::StagePlay& w) {
    Talk t(w, {10});
    t.f->eventKind = 0;
    t.Frame();
    EXPECT_TRUE(w.s.balloons.empty());
    EXPECT_EQ(t.f->eventDone, 0);
    EXPECT_EQ(w.s.mode, 0);
    EXPECT_EQ(w.s.eventTalkPending, 0);
    for (const Chara* c : w.s.charas) EXPECT_EQ(c->status->talkFlag, 0);
  });
}

TEST(EventTalk, LineThirtyFivePlaysItsVoiceFromTheStartAndLaterLinesLoadTheirsAtEachUse) {
  playtest::Play([](playtest::StagePlay& w) {
    std::vector<EffectSound*>& voices = g_voiceLists[0];
    const std::vector<EffectSound*> kept = voices;
    voices.assign(40, nullptr);
    EffectSound* preloaded = voices[35] = new EffectSound("Sounds/serifu35.wav");
    std::vector<std::string> played;
    g_playWatcher = [&](const EffectSound& e, double, double, double) { played.push_back(e.path); };
    Talk t(w, {350, 360, 360});
    for (int frame = 0; frame < 3; ++frame) {
      t.Frame();
      for (SpeakChara* b : w.s.balloons) delete b;
      w.s.balloons.clear();
    }
    g_playWatcher = nullptr;
    EXPECT_EQ(played, (std::vector<std::string>{"Sounds/serifu35.wav", "Sounds/serifu36.wav", "Sounds/serifu36.wav"}));
    EXPECT_EQ(voices[35], preloaded);
    // The reload released the voice it replaced: the sanitizer build reports a lost one.
    for (EffectSound* v : voices) delete v;
    voices = kept;
  });
}

}  // namespace eventtalktest
