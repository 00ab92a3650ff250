// The opening's entry, its skip rule, the title's logo and the hand-off to the player set-up.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "catalogue/calculate_status.h"
#include "catalogue/party.h"
#include "chara/chara.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "game/game_globals.h"
#include "game/screen_stage.h"
#include "scene/opening.h"
#include "shell/effect_sound.h"
#include "shell/inputconvert.h"
#include "shell/sound.h"
#include "shell/startup_objects.h"
#include "stage/stage.h"
#include "support/game_run.h"
#include "text/speak_chara.h"
#include "text/speech.h"

namespace opening_test {

// The built game at the title; `prepare` runs before the opening's first frame, which the check
// then follows with frames of its own.
void OpeningAt(const std::function<void(CScreenStage&)>& prepare, const std::function<void(CScreenStage&)>& check) {
  // Runs the built game for one frame in a fresh directory. Inside that frame it enters the
  // opening as a new story for one player: mode -5, step 0, initNextFrame 1. `prepare` runs before
  // the first OpeningScene and `check` after it.
  testing_support::TempDir dir;
  testing_support::CopyBuiltData(dir.path());
  RunFrames(dir, 1, [&](CScreenStage& s) {
    s.mode = -5;
    s.modeStep = 0;
    s.initNextFrame = 1;
    s.playerCount = 1;
    if (prepare) prepare(s);
    s.OpeningScene();
    check(s);
  });
}

// One frame of the opening with player 1's Start pushed or not.
void Frame(CScreenStage& s, bool start) {
  // Start is cleared on every input so that only player 1's push counts. It is cleared again
  // afterwards so direct OpeningScene calls see no push.
  for (Inputconvert* in : s.inputs) in->startPushed = 0;
  s.inputs[0]->startPushed = start ? 1 : 0;
  s.OpeningScene();
  s.inputs[0]->startPushed = 0;
}

// Computes the stat the entry should give: column 1 of the base row with columns 2 and 3 of the
// person's own row, for stat `column` (0 is used for punch).
int32_t Grown(const CScreenStage& s, int32_t baseRow, int32_t row, int32_t column) {
  return s.calculateStatus->Calculate(s.charaRows[size_t(baseRow)][1], s.charaRows[size_t(row)][2],
                                      s.charaRows[size_t(row)][3], column);
}

TEST(OpeningEntry, TheNewStoryGetsItsPartyTownspeopleVoicesAndSettings) {
  EffectSound* kept[2] = {};
  OpeningAt(
      [&](CScreenStage& s) {
        // The choices 0, 3, 4 and 5 become the party's person rows, checked below against base
        // rows 0, 2, 4 and 5.
        s.presetChoices = {0, 3, 4, 5};
        s.charaBytes[0][4].assign(180, 255);
        // Slots 0 and 1 of voice list 2 are kept so the check can show that the entry leaves them
        // in place.
        kept[0] = g_voiceLists[2][0];
        kept[1] = g_voiceLists[2][1];
        s.speakSpeed = 4;
      },
      [&](CScreenStage& s) {
        EXPECT_EQ(s.initNextFrame, 0);
        // The entry sets speak speed 2 even though prepare set 4.
        EXPECT_EQ(s.speakSpeed, 2);
        EXPECT_EQ(s.minorEnemiesAtOnce, 4);
        EXPECT_EQ(g_difficulty, 3);
        ASSERT_EQ(s.party.size(), 4u);
        ASSERT_EQ(s.partyComActions.size(), 4u);
        const int32_t rows[4] = {0, 3, 4, 5}, bases[4] = {0, 2, 4, 5};
        for (size_t j = 0; j < 4; ++j) {
          EXPECT_EQ(s.party[j]->status->personNo, rows[j]);
          EXPECT_EQ(s.party[j]->status->punch, Grown(s, bases[j], rows[j], 0)) << j;
          // Each of the four parties starts with 200 money.
          EXPECT_EQ(s.parties[j]->money, 200);
        }
        const Status& mover = *s.party[2]->status;
        for (size_t m = 144; m < mover.learnedMoves.size(); ++m) ASSERT_EQ(mover.learnedMoves[m], 0) << m;
        EXPECT_NE(mover.learnedMoves[0], 0);
        ASSERT_EQ(s.charas2.size(), 3u);
        for (size_t l = 0; l < 3; ++l) EXPECT_EQ(s.charas2[l]->status->name, s.neutralCharaNames[l]);
        EXPECT_EQ(s.figureSlots, (std::vector<int32_t>{0, 1, 2, 3}));
        // The four figures stand 80 pixels apart.
        EXPECT_EQ(s.figureOffsets, (std::vector<int32_t>{0, 80, 160, 240}));
        EXPECT_EQ(g_voiceLists[2][0], kept[0]);
        EXPECT_EQ(g_voiceLists[2][1], kept[1]);
        // The entry fills slots 2 to 9 of list 2 and 0 to 16 of list 1, and the hand-off empties
        // them again.
        for (int n = 2; n <= 9; ++n) EXPECT_NE(g_voiceLists[2][size_t(n)], nullptr) << n;
        for (int n = 0; n <= 16; ++n) EXPECT_NE(g_voiceLists[1][size_t(n)], nullptr) << n;
      });
}

TEST(OpeningEntry, TheSettingsGoBackExceptThePlayersAndTheWeaponLimit) {
  OpeningAt(
      [](CScreenStage& s) {
        s.playerCount = 3;
        g_weaponMaxNum = 8;
        g_difficulty = 5;
        s.speakSpeed = 4;
        s.accelType = 0;
        s.influence = 2;
        s.minorEnemiesAtOnce = 1;
        s.minorEnemiesTotal = 2;
        g_partyHit = g_enemyAttackJudge = s.showEnemyGauges = 1;
        s.flowPhase = 7;
        s.stageNumber = 2;
        s.areaNumber = 1;
      },
      [](CScreenStage& s) {
        // Only the player count and the weapon limit survive. Every other setting is reset to the
        // fixed values listed.
        EXPECT_EQ(s.playerCount, 3);
        EXPECT_EQ(g_weaponMaxNum, 8);
        EXPECT_EQ(std::vector<int32_t>({g_difficulty, s.speakSpeed, s.accelType, s.influence, s.minorEnemiesAtOnce,
                                        s.minorEnemiesTotal, g_partyHit, g_enemyAttackJudge, s.showEnemyGauges,
                                        s.flowPhase, s.stageNumber, s.areaNumber}),
                  std::vector<int32_t>({3, 2, 2, 1, 4, 1, 0, 0, 0, 0, 0, 0}));
      });
}

TEST(OpeningEntry, ANewStoryBegunAgainReplacesItsClipsAndTownspeople) {
  OpeningAt(nullptr, [](CScreenStage& s) {
    // The party, planners and parties are deleted and cleared so the second entry builds them
    // afresh. It must then end with three townspeople and four party members, not six and eight.
    s.initNextFrame = 1;
    for (Chara* c : s.party) delete c;
    s.party.clear();
    for (COMAction* a : s.partyComActions) delete a;
    s.partyComActions.clear();
    for (Party* p : s.parties) delete p;
    s.parties.clear();
    s.OpeningScene();  // the sanitizer build reports the first clips and townspeople if they were kept
    EXPECT_EQ(s.charas2.size(), 3u);
    EXPECT_EQ(s.party.size(), 4u);
  });
}

TEST(OpeningSkip, StartJumpsToTheTitleAndStartOnTheTitleHandsOff) {
  OpeningAt(nullptr, [](CScreenStage& s) {
    // A Start push on the pages leaves the step unchanged.
    Frame(s, true);
    EXPECT_EQ(s.modeStep, 0) << "Start does nothing to the pages";
    s.StartSceneStage(0, 2);
    Frame(s, false);
    ASSERT_EQ(s.modeStep, 1);
    EXPECT_FALSE(s.balloons.empty());
    ASSERT_NE(s.bgm, nullptr);
    s.bgm->loopStart = 12345;  // marks the piece that plays during the walk
    // Start during the walk jumps to the title and runs its first frame at once, which leaves the
    // countdown one below 320.
    Frame(s, true);
    EXPECT_EQ(s.modeStep, 4);
    EXPECT_EQ(s.talkCount, 319);
    EXPECT_TRUE(s.balloons.empty());
    ASSERT_NE(s.bgm, nullptr);
    EXPECT_NE(s.bgm->loopStart, 12345) << "the opening music starts again";
    EXPECT_NE(s.bgm->path.find("Opening"), std::string::npos);
    Frame(s, false);
    // The countdown falls by one each frame.
    EXPECT_EQ(s.talkCount, 318);
    // Start on the title hands off to mode -2 with the Menu music and a stage. The planners point
    // at that stage, the scene vectors are emptied, four figure slots remain and the voices are
    // released.
    Frame(s, true);
    EXPECT_EQ(s.mode, -2);
    EXPECT_EQ(s.initNextFrame, 1);
    ASSERT_NE(s.bgm, nullptr);
    EXPECT_NE(s.bgm->path.find("Menu"), std::string::npos);
    ASSERT_NE(s.stage, nullptr);
    for (COMAction* planner : s.partyComActions) EXPECT_EQ(planner->stage, s.stage);
    EXPECT_TRUE(s.charas.empty());
    EXPECT_TRUE(s.sceneTimers.empty());
    EXPECT_TRUE(s.figureStates.empty());
    EXPECT_TRUE(s.figureOffsets.empty());
    EXPECT_EQ(s.figureSlots.size(), 4u);
    EXPECT_EQ(s.setupCandidates, (std::vector<int32_t>{0, 1, 2, 3}));
    for (int n = 2; n <= 9; ++n) EXPECT_EQ(g_voiceLists[2][size_t(n)], nullptr) << n;
    for (int n = 0; n <= 16; ++n) EXPECT_EQ(g_voiceLists[1][size_t(n)], nullptr) << n;
  });
}

TEST(OpeningIndoor, TheExtraCharacterSpeaksUnderItsTableNameWithFiveBlanksOfIndent) {
  OpeningAt(nullptr, [](CScreenStage& s) {
    s.modeStep = 3;
    s.eventIndex = 0;
    s.extraRow = 3;
    s.charaNames[3] = "ABC";  // three bytes: a speaker's own rule would indent by three blanks
    s.speeches[2]->texts[11] = "one-two";
    scene::RunOpeningIndoor(s);
    ASSERT_EQ(s.balloons.size(), 1u);
    EXPECT_EQ(s.balloons[0]->line1.rfind(s.party[0]->status->name + "\x81\x75", 0), 0u) << "the leader opens";
    EXPECT_EQ(s.talkStep, 0);
    EXPECT_EQ(s.figureStates[0], 1);
    // The wait is zeroed and the balloons updated, so the next call moves on to the next line.
    s.speakWait[0] = 0;
    s.UpdateSceneBalloons();
    scene::RunOpeningIndoor(s);
    ASSERT_EQ(s.balloons.size(), 1u);
    // The second line is headed by the table name "ABC", not the speaker's name. Its text is split
    // at the hyphen.
    EXPECT_EQ(s.balloons[0]->line1, "ABC\x81\x75one");
    // The continuation is indented by five two-byte blanks, not three as the speaker's own rule
    // would give for "ABC".
    EXPECT_EQ(s.balloons[0]->line2, "\x81\x40\x81\x40\x81\x40\x81\x40\x81\x40two");
    EXPECT_EQ(s.talkStep, 1);
    EXPECT_EQ(s.figureStates[0], 0);
    EXPECT_EQ(s.eventIndex, 2);
  });
}

int CountNot(const CScreenStage& s, gdi::COLORREF colour, int x, int y, int w, int h) {
  int n = 0;
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i) n += s.backDC->bitmap->PixelColor(i, j) != colour;
  return n;
}

TEST(OpeningTitle, StartInTheTitlesFirstFrameHandsOffWithoutDrawing) {
  OpeningAt(nullptr, [](CScreenStage& s) {
    s.modeStep = 4;
    s.talkCount = 320;
    s.talkStep = 0;
    Frame(s, true);
    EXPECT_EQ(s.mode, -2);
    // Not one pixel of the whole 640 by 480 buffer differs from the dark fill, so nothing was
    // drawn in the hand-off frame.
    EXPECT_EQ(CountNot(s, gdi::RGB(5, 5, 5), 0, 0, 640, 480), 0);
  });
}

TEST(OpeningTitle, TheLogosPlacesFollowTheCountdown) {
  // Slide: from the right 16 pixels a frame, each glyph 30 frames behind, then side by side.
  EXPECT_EQ(scene::SlideLogoX(320, 0), 1040);
  // 40 frames at 16 pixels a frame take glyph 0 from 1040 to 400, and at 250 it rests at 364.
  EXPECT_EQ(scene::SlideLogoX(280, 0), 400);
  EXPECT_EQ(scene::SlideLogoX(250, 0), 364);
  // Glyph 5 starts 5 * 30 * 16 = 2400 further right than glyph 0 and rests 140 pixels right of it,
  // at 504.
  EXPECT_EQ(scene::SlideLogoX(320, 5), 3440);
  EXPECT_EQ(scene::SlideLogoX(0, 5), 504);
  // Fade: absent above 304, then alpha 0 rising by 2 to 254 at 177, opaque below.
  EXPECT_EQ(scene::FadeLogoAlpha(320), -1);
  EXPECT_EQ(scene::FadeLogoAlpha(305), -1);
  EXPECT_EQ(scene::FadeLogoAlpha(304), 0);
  // Alpha rises by 2 a frame: (304 - 177) * 2 = 254.
  EXPECT_EQ(scene::FadeLogoAlpha(177), 254);
  EXPECT_EQ(scene::FadeLogoAlpha(176), 255);
  // Drop: high above while the countdown is large, resting at 146 at the end.
  EXPECT_EQ(scene::DropLogoY(320, 0, 40), -200);
  // Glyph 1 runs 10 frames behind glyph 0 and starts 80 pixels higher.
  EXPECT_EQ(scene::DropLogoY(320, 1, 40), -280) << "each glyph 10 frames behind the one before";
  EXPECT_EQ(scene::DropLogoY(0, 0, 40), 146);
  EXPECT_EQ(scene::DropLogoY(260, 0, 40), 146 - 16 + 6) << "the bounce: (267 - 260)^2 / 8 - 16, truncated";
}

// The logo rectangle of the frame as drawn with `variant` at countdown tc.
std::vector<gdi::COLORREF> LogoArea(CScreenStage& s, int32_t variant, int32_t tc) {
  // Sets the variant and the countdown, runs one title frame and reads the logo rectangle at (364,
  // 146), sized like specialInfo.
  s.talkStep = variant;
  s.talkCount = tc;
  scene::RunOpeningTitle(s);
  std::vector<gdi::COLORREF> area;
  for (int y = 146; y < 146 + s.specialInfo.bmHeight; ++y)
    for (int x = 364; x < 364 + s.specialInfo.bmWidth; ++x) area.push_back(s.backDC->bitmap->PixelColor(x, y));
  return area;
}

TEST(OpeningTitle, TheFadeDrawsNothingAtFirstAndFallsBackToACopy) {
  OpeningAt(nullptr, [](CScreenStage& s) {
    s.modeStep = 4;
    // Variant 9 is taken as the bare frame that the other variants are compared with.
    const auto bare = LogoArea(s, 9, 310);
    EXPECT_EQ(LogoArea(s, 2, 310), bare) << "no logo while the countdown is above 304";
    const auto blended = LogoArea(s, 2, 200);
    EXPECT_NE(blended, bare);
    // The blend is forced to fail, so the title must fall back to copying the prepared piece from
    // blendDC unchanged.
    scene::g_logoBlend = [](gdi::HDC, int32_t, int32_t, int32_t, int32_t, gdi::HDC, int32_t, int32_t, int32_t,
                            int32_t, gdi::BLENDFUNCTION) { return false; };
    const auto copied = LogoArea(s, 2, 200);
    scene::g_logoBlend = &gdi::AlphaBlend;
    EXPECT_NE(copied, blended) << "the fallback copies the prepared piece unblended";
    std::vector<gdi::COLORREF> piece;
    for (int y = 0; y < s.specialInfo.bmHeight; ++y)
      for (int x = 0; x < s.specialInfo.bmWidth; ++x) piece.push_back(s.blendDC->bitmap->PixelColor(x, y));
    EXPECT_EQ(copied, piece);
  });
}

}  // namespace opening_test
