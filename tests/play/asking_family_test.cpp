// The family of the shipped data whose speaker asks a question, played through its event: the talk,
// the question, the lines of the answer, the fight released, a beaten fighter's line, the guardian
// standing again, and the speaker's closing line when the fighters are gone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/family.h"
#include "chara/chara.h"
#include "chara/status.h"
#include "game/screen_stage.h"
#include "play/event_block.h"
#include "play/family_appearances.h"
#include "shell/inputconvert.h"
#include "stage_play_fixture.h"
#include "story/new_families.h"
#include "text/speak_chara.h"
#include "text/speech.h"

namespace asking_family_test {

constexpr int32_t kAskingFamilyType = 3;

Status* MemberStatus(CScreenStage& s, int32_t m) {
  for (Chara* c : s.charas)
    if (c->status->side == -(m + 1)) return c->status;
  return nullptr;
}

// Runs the event block once and gives back the first line of the balloon it showed (empty for none).
// The balloon is taken down afterwards unless `keepBalloon` is set, so the next run is quiet.
std::string SpokenLine(CScreenStage& s, Family& f, bool keepBalloon = false) {
  const size_t before = s.balloons.size();
  play::RunEventBlock(s, f);
  const std::string line = s.balloons.size() > before ? s.balloons.back()->line1 : std::string();
  if (!keepBalloon) {
    for (SpeakChara* b : s.balloons) delete b;
    s.balloons.clear();
  }
  return line;
}

bool EndsWith(const std::string& text, const std::string& end) {
  return !end.empty() && text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

TEST(AskingFamily, TheSpeakerAsksSaysTheLinesOfTheAnswerAndClosesTheEventAfterTheFighters) {
  playtest::PlayWithData([](playtest::StagePlay& p) {
    CScreenStage& s = p.s;
    ASSERT_GT(s.familyTypeRows.size(), size_t(kAskingFamilyType));
    Family* f = story::NewFamily(s, kAskingFamilyType, -1);
    f->stageNo = s.stageNumber;
    f->areaNo = s.areaNumber;
    s.families.push_back(f);
    ASSERT_NE(f->speech, nullptr);
    auto text = [&](int32_t code) { return f->speech->Text(code / 10); };
    ASSERT_EQ(f->memberFlags, (std::vector<uint8_t>{0, 1, 2}));
    ASSERT_EQ(f->followUpLines.size(), 1u);
    ASSERT_EQ(f->lines8.size(), 1u);

    play::SpawnFamilyMembers(s, *f);
    s.speakers.assign(2, nullptr);
    for (int32_t m = 0; m < 3; ++m) {
      Status* st = MemberStatus(s, m);
      ASSERT_NE(st, nullptr) << "member " << m;
      st->screenX = 300;
    }
    EXPECT_EQ(MemberStatus(s, 1)->stageFlag, 1) << "the speaker cannot be beaten";

    // Everybody in view: the talk, line by line (each balloon taken down at once), hands over to the
    // speaker's question.
    play::RunEventBlock(s, *f);
    ASSERT_EQ(s.mode, 30);
    std::vector<std::string> talk;
    for (int frame = 0; frame < 10 && s.mode == 30; ++frame) {
      s.PlayEventTalk();
      for (SpeakChara* b : s.balloons) talk.push_back(b->line1), delete b;
      s.balloons.clear();
    }
    ASSERT_EQ(s.mode, 31);
    ASSERT_EQ(talk.size(), f->lines.size());
    for (size_t i = 0; i < talk.size(); ++i) EXPECT_TRUE(EndsWith(talk[i], text(f->lines[i]))) << i;
    EXPECT_EQ(s.followUpIndex, 1);
    EXPECT_EQ(f->followUpLines[size_t(s.eventIndex)] % 10, 1);
    // The question; Punch on the left label with answer mode 0 is the final "yes".
    s.PlayEventFollowUp();
    ASSERT_EQ(s.balloons2.size(), 1u);
    s.speechShown = 1;
    s.inputs[0]->punchPushed = 1;
    s.PlayEventFollowUp();
    s.inputs[0]->punchPushed = 0;
    ASSERT_EQ(s.mode, 0);
    ASSERT_EQ(s.followUpAnswers[1], 2);
    EXPECT_TRUE(s.balloons2.empty());

    // The speaker says the line of that answer, then the fight is released.
    EXPECT_TRUE(EndsWith(SpokenLine(s, *f), text(f->lines8[0])));
    EXPECT_EQ(SpokenLine(s, *f), "");
    for (Chara* c : s.charas) EXPECT_EQ(c->status->talkFlag, 0);

    // The fighter is beaten while the guardian lies on the ground: the fighter says its line and the
    // guardian stands up again, out of reach of blows.
    Status& fighter = *MemberStatus(s, 0);
    Status& guardian = *MemberStatus(s, 2);
    fighter.hitType = 26;
    guardian.hitType = 26;
    guardian.outOfPlay = 1;
    EXPECT_TRUE(EndsWith(SpokenLine(s, *f, true), text(f->lines4[0])));
    EXPECT_EQ(guardian.hitType, 11);
    EXPECT_EQ(guardian.stageFlag, 1);
    EXPECT_EQ(guardian.outOfPlay, 0);

    // While that line still shows, the speaker and the guardian leave the stage (their sides no longer
    // name members). The fighter is the last one in the event: the speaker's closing line comes before
    // the fighter retires, and then the event ends.
    MemberStatus(s, 1)->side = 0;
    guardian.side = 0;
    EXPECT_EQ(SpokenLine(s, *f), "");
    const int32_t closing = f->lines4[2];
    ASSERT_EQ(closing % 10, 1) << "the closing line is the speaker's";
    const std::string firstPart = text(closing).substr(0, text(closing).find('-'));
    EXPECT_TRUE(EndsWith(SpokenLine(s, *f), firstPart));
    EXPECT_EQ(fighter.collectable, 0);
    EXPECT_EQ(f->removeFlag, 0);
    EXPECT_EQ(SpokenLine(s, *f), "");
    EXPECT_EQ(fighter.collectable, 1);
    EXPECT_EQ(f->removeFlag, 1);
  });
}

}  // namespace asking_family_test
