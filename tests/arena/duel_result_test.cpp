// The duel result screen: its controls, the odds text, the survival standings, the retry of the fight
// and the ways back into the free-battle set-up.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "arena/duel_result.h"
#include "chara/chara.h"
#include "chara/status.h"
#include "duel/duel_fixture.h"
#include "duel/duel_start.h"
#include "duel/versus_fixture.h"
#include "game/game_globals.h"
#include "platform/encoding.h"
#include "shell/inputconvert.h"
#include "shell/sound.h"
#include "text/speak_chara.h"

using duel_fixture::WithGame;

namespace {

// A full-width blank in GBK, which OddsText uses to pad empty cells; Point is the full-width stop
// in CP932 that comes before the tenths.
std::string Blank() { return enc::Gbk("　"); }
std::string Point() { return enc::Cp932("．"); }

// The last digit of `tenths` follows the point and the whole part fills `cells` cells from the
// right, with blanks padding the left: 25 in 6 cells is five blanks, 2, point, 5. A whole part of
// 0 writes no digit, and 1234567 in 3 cells keeps 456 and drops 123.
TEST(DuelResult, OddsTextFillsItsCellsFromTheRight) {
  struct Case {
    int32_t tenths;
    int cells;
    std::string text;
  } cases[] = {
      {25, 6, Blank() + Blank() + Blank() + Blank() + Blank() + "20" + Point() + "50"},
      {11, 2, Blank() + "10" + Point() + "10"},
      {3, 2, Blank() + Blank() + Point() + "30"},
      {1234567, 3, "40" "50" "60" + Point() + "70"},  // leading digits past the cells dropped
      {1005, 7, Blank() + Blank() + Blank() + Blank() + "10" "00" "00" + Point() + "50"},
  };
  for (const Case& c : cases) EXPECT_EQ(arena::OddsText(c.tenths, c.cells), c.text) << c.tenths << " in " << c.cells;
}

// A finished four-place fight on the flat duel stage, its weapons on `weaponPoints` points.
void StartFight(CScreenStage& s, int weaponPoints = 0, std::vector<int16_t> players = {0, 0, 0, 0}) {
  stagegen::StageDesc d = versus_fixture::DuelDesc();
  for (int j = 0; j < weaponPoints; ++j) {
    d.weaponTypes.push_back(0);
    d.weaponPoints.push_back({5 + 5 * j, 12, 0});
  }
  versus_fixture::UseStage(s, d);
  versus_fixture::PrepareRoster(s);
  s.placePlayers = std::move(players);
  duel::StartFreeBattle(s);
  s.mode = -8;
  s.fightEndCount = 0;
  s.cursorY = 0;
  g_host = 0;
}

// Zeroes every pushed flag so that presses from one call never carry into the next DuelResultMenu
// call.
void Clear(CScreenStage& s) {
  for (Inputconvert* r : s.inputs) {
    r->moveXPushed = r->moveYPushed = 0;
    r->punchPushed = r->kickPushed = r->selectPushed = r->startPushed = 0;
  }
}

TEST(DuelResult, VersusCursorWrapsAndTheFirstActivePlayerDecides) {
  WithGame([](CScreenStage& s) {
    StartFight(s);
    ASSERT_GE(s.inputs.size(), 2u);
    duel_fixture::MenuSounds sounds;
    // from and to are the cursor before and after; y0, x0 and kick0 are slot 0's pushes, y1 is
    // slot 1's, and sounds counts the menu sounds played.
    struct Case {
      int32_t from;
      int16_t y0, x0, kick0, y1;
      int32_t to;
      int sounds;
    } cases[] = {
        {0, -1, 0, 0, 0, 3, 1},  // up from the retry entry: the last entry
        {3, 1, 0, 0, 0, 0, 1},   // down from the last: the retry entry
        {1, 1, 0, 0, 0, 2, 1},
        {1, 0, 1, 0, 1, 1, 0},   // slot 0's ignored right push hides slot 1's down push
        {1, 0, 0, 1, 1, 1, 0},   // so does its Kick
        {1, 0, 0, 0, 1, 2, 1},   // an idle slot 0 lets slot 1 decide
    };
    // The cursor wraps over entries 0 to 3; any push on slot 0, even one the menu ignores, takes
    // the frame's input before slot 1 is read.
    for (const Case& c : cases) {
      Clear(s);
      s.cursorY = c.from;
      s.inputs[0]->moveYPushed = c.y0;
      s.inputs[0]->moveXPushed = c.x0;
      s.inputs[0]->kickPushed = c.kick0;
      s.inputs[1]->moveYPushed = c.y1;
      // Emptied first so the later Take counts only this call's sounds.
      sounds.Take();
      s.DuelResultMenu();
      EXPECT_EQ(s.cursorY, c.to) << "from " << c.from;
      EXPECT_EQ(sounds.Take(), c.sounds) << "from " << c.from;
      EXPECT_EQ(s.mode, -8);
    }
    Clear(s);
  });
}

TEST(DuelResult, WaitsForTheEndCountBeforeTheMenuRuns) {
  WithGame([](CScreenStage& s) {
    StartFight(s);
    Clear(s);
    s.inputs[0]->moveYPushed = 1;
    // While the end count runs, RunMode only draws the stage and the frame counter and cursor stay
    // put; at 0 the menu runs and both advance.
    s.fightEndCount = 1;
    s.modeFrame = 5;
    s.RunMode();
    EXPECT_EQ(s.modeFrame, 5) << "only the stage is drawn while the count runs";
    EXPECT_EQ(s.cursorY, 0);
    s.fightEndCount = 0;
    s.RunMode();
    EXPECT_EQ(s.modeFrame, 6);
    EXPECT_EQ(s.cursorY, 1);
    Clear(s);
  });
}

TEST(DuelResult, VersusPanelIsDrawnOverTheStage) {
  WithGame([](CScreenStage& s) {
    StartFight(s);
    Clear(s);
    s.modeFrame = 20;
    s.DrawStageFrame();
    s.DuelResultMenu();
    // Only the low 24 bits are compared, the colour without the top byte.
    auto at = [&s](int32_t x, int32_t y) { return s.backBitmap->PixelValue(x, y) & 0xFFFFFF; };
    EXPECT_EQ(at(170, 300), 0x1B3F5Fu);
    EXPECT_EQ(at(470, 170), 0x1B3F5Fu);
    EXPECT_EQ(at(161, 161), 0x1B3F5Fu);
    for (auto [x, y] : {std::pair{160, 240}, {159, 240}, {479, 240}, {320, 160}, {320, 320}})
      EXPECT_EQ(at(x, y), 0x050505u) << "the 2-pixel outline at " << x << "," << y;
    EXPECT_NE(at(100, 240), 0x1B3F5Fu) << "the stage stays visible beside the panel";
    EXPECT_EQ(s.modeFrame, 21);
  });
}

TEST(DuelResult, SurvivalStandingsListTeamsByTotal) {
  WithGame([](CScreenStage& s) {
    StartFight(s);
    s.duelMode = 1;
    s.duelScores = {5, 5};  // equal totals: the lower team first
    s.survivalRounds = 3;
    s.survivalRoundsPlayed = 2;
    s.modeFrame = 3;
    EXPECT_EQ(arena::StandingsTitle(s), enc::Gbk("　　目前统计　　        "));
    // Two teams of two give six lines: each team's people, then a total line with no person, which
    // the sides check reads as 0.
    std::vector<arena::StandingLine> lines = arena::StandingLines(s);
    ASSERT_EQ(lines.size(), 6u);
    const int16_t sides[] = {1, 1, 0, 2, 2, 0};
    for (size_t i = 0; i < 6; ++i) {
      EXPECT_EQ(lines[i].person ? lines[i].person->side : 0, sides[i]) << i;
      EXPECT_FALSE(lines[i].red) << "nothing blinks before the last round";
    }
    // Team 1's people take rows 0 and 1, with its total on row 1, and team 2 starts on row 3, at
    // 112 + 32 * 3.
    EXPECT_EQ(lines[2].y, lines[1].y) << "a team's total stands on the row of its last person";
    EXPECT_EQ(lines[3].y, 112 + 32 * 3);

    // After the last round the title changes and the leaders blink red: at 5 to 5 both teams lead,
    // and at 2 to 7 only team 2 does, which is also listed first.
    s.survivalRoundsPlayed = 3;
    EXPECT_EQ(arena::StandingsTitle(s), enc::Gbk("　　战斗统计　　        "));
    for (const arena::StandingLine& line : arena::StandingLines(s)) EXPECT_TRUE(line.red) << "both leaders blink";
    s.duelScores = {2, 7};
    lines = arena::StandingLines(s);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0].person->side, 2) << "the higher total first";
    EXPECT_TRUE(lines[0].red);
    EXPECT_FALSE(lines[3].red);
    // Frame 3 falls in the blink's lit half and frame 16 in its dark half.
    s.modeFrame = 16;
    EXPECT_FALSE(arena::StandingLines(s)[0].red) << "the blink's dark half";
  });
}

TEST(DuelResult, ArenaConfirmGoesBackToTheArena) {
  WithGame([](CScreenStage& s) {
    StartFight(s);
    // With g_host set, Start on entry 0 goes back to the arena at mode 53 step 19 and resets
    // cursorX and talkStep; hallEntrants marks places 2 and 3, and the turn goes to place 2.
    g_host = 1;
    s.hallEntrants = {false, false, true, true};
    s.cursorX = s.talkStep = 5;
    Clear(s);
    s.inputs[0]->startPushed = 1;
    s.DuelResultMenu();
    EXPECT_EQ(s.mode, 53);
    EXPECT_EQ(s.modeStep, 19);
    EXPECT_EQ(s.firstFrame, 1);
    EXPECT_EQ(s.currentPlayer, 2);
    EXPECT_EQ(s.cursorX, 0);
    EXPECT_EQ(s.talkStep, 0);
    ASSERT_NE(s.bgm, nullptr);
    EXPECT_STREQ(s.pathBuffer, "Bgms/Opening.wav");
    EXPECT_EQ(s.charas.size(), 4u) << "the arena's settlement cleans up";
    g_host = 0;
    Clear(s);
  });
}

Status& At(CScreenStage& s, size_t i) { return *s.charas[i]->status; }

// Counts the characters of kind 2 and up, the non-fighters, which in these fights are the placed
// weapons.
size_t Objects(const CScreenStage& s) {
  size_t n = 0;
  for (const Chara* c : s.charas) n += c->status->kind >= 2;
  return n;
}

TEST(DuelRetry, FightersStandAgainAndTheObjectsAreNew) {
  WithGame([](CScreenStage& s) {
    // A weapon cap of 6 leaves room for all three weapon points.
    g_duelWeaponMaxNum = 6;
    StartFight(s, 3);
    ASSERT_EQ(Objects(s), 3u);
    std::multiset<double> points;
    // A multiset, since the retry need not lay the weapons out in the same order.
    for (size_t i = 4; i < 7; ++i) points.insert(At(s, i).x);
    const double startX = At(s, 1).x;
    At(s, 1).outOfPlay = 1;
    At(s, 1).stamina = 0;
    At(s, 1).spirit = 0;
    At(s, 1).x += 200;
    for (size_t i = 0; i < 4; ++i) At(s, i).facing = int16_t(i % 2 == 0 ? 0 : 1);  // every one turned the wrong way
    for (Chara* c : s.charas)
      if (c->status->kind >= 2) c->status->x += 77;  // thrown about
    At(s, 0).takeStatus = s.charas[4]->status;
    // The fight state is spoiled before the retry: a knocked-out and moved fighter, reversed
    // facing, thrown weapons, a held object and a used rank.
    s.nextRank = 1;
    Clear(s);
    s.cursorY = 0;
    // Punch on entry 0 is the retry.
    s.inputs[0]->punchPushed = 1;
    s.DuelResultMenu();
    Clear(s);

    EXPECT_EQ(s.mode, 0);
    EXPECT_EQ(s.fightEndCount, 64);
    EXPECT_EQ(s.stageStarting, 1);
    // nextRank goes back to 4, one per place.
    EXPECT_EQ(s.nextRank, 4);
    EXPECT_EQ(At(s, 1).outOfPlay, 0);
    EXPECT_EQ(At(s, 1).stamina, At(s, 1).staminaMax);
    EXPECT_EQ(At(s, 1).spirit, At(s, 1).spiritMax);
    EXPECT_DOUBLE_EQ(At(s, 1).x, startX) << "back on its stand point";
    EXPECT_EQ(At(s, 0).takeStatus, nullptr);
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(At(s, i).facing, i % 2 == 0 ? 1 : 0) << "place " << i;
    // The old weapons are gone and three new ones stand one per point, so the count is the four
    // fighters plus three.
    ASSERT_EQ(s.charas.size(), 7u) << "three fresh weapons, none of the old";
    std::multiset<double> again;
    for (size_t i = 4; i < 7; ++i) again.insert(At(s, i).x);
    EXPECT_EQ(again, points) << "one on each weapon point";
    ASSERT_NE(s.bgm, nullptr);
    EXPECT_FALSE(s.bgm->IsPlaying()) << "the countdown starts it";
  });
}

TEST(DuelRetry, EachPlayerFighterTakesItsOwnPlacesWeapon) {
  // Places 0 and 2 belong to player 1; each takes its own place's move from entrantSpecialMoves, 1
  // giving 12 and 3 giving 14, and a move of 0 leaves the old 99.
  struct Case {
    std::vector<int32_t> moves;
    int16_t expect0, expect2;
  } cases[] = {
      {{1, 0, 3, 0}, 12, 14},  // one player owning places 0 and 2
      {{0, 0, 3, 0}, 99, 14},  // weapon 0 keeps the last fight's special move
  };
  for (const Case& c : cases) {
    WithGame([&c](CScreenStage& s) {
      StartFight(s, 0, {1, 0, 1, 0});
      ASSERT_EQ(At(s, 2).playerNo, 1);
      s.arenaState.entrantSpecialMoves = c.moves;
      At(s, 0).specialMove = 99;
      At(s, 2).specialMove = 99;
      arena::RetryDuel(s);
      EXPECT_EQ(At(s, 0).specialMove, c.expect0);
      EXPECT_EQ(At(s, 2).specialMove, c.expect2);
    });
  }
}

TEST(DuelReturn, FighterChoiceStartsFromTheDefaultAssignment) {
  WithGame([](CScreenStage& s) {
    StartFight(s);
    // A pool of three characters for four places: the return rebuilds placeFighters as 0, 1, 2, 2
    // whatever it held before, and zeroes every special move.
    s.charaPool = {0, 0, 0};
    s.charaPoolOn = {true, true, true};
    s.placeFighters = {2, 2, 0, 1};
    s.arenaState.entrantSpecialMoves = {1, 2, 3, 4};
    arena::ReturnToSetup(s, arena::SetupReturn::FighterChoice);
    EXPECT_EQ(s.mode, -7);
    EXPECT_EQ(s.modeStep, 12);
    EXPECT_EQ(s.placeFighters, (std::vector<int32_t>{0, 1, 2, 2}));
    EXPECT_EQ(s.arenaState.entrantSpecialMoves, (std::vector<int32_t>{0, 0, 0, 0}));
    EXPECT_EQ(s.balloons2.size(), 1u) << "the fighter choice's help";
    EXPECT_STREQ(s.pathBuffer, "Bgms/Menu.wav");
    EXPECT_EQ(s.stage, nullptr);
    EXPECT_TRUE(s.charas.empty());
    EXPECT_TRUE(s.comActions.empty());
    EXPECT_EQ(s.background, nullptr);
  });
}

TEST(DuelReturn, SurvivalGoesToTheStageChoiceUntilTheLastRound) {
  WithGame([](CScreenStage& s) {
    StartFight(s);
    s.duelMode = 1;
    s.survivalRounds = 3;
    s.survivalRoundsPlayed = 1;
    s.duelScores = {4, 2};
    // While fewer rounds have been played than were set, each finish moves to step 13, counts the
    // round, resets the stage-choice cursor and keeps both scores.
    for (int16_t next : {2, 3}) {
      arena::FinishSurvivalRound(s);
      EXPECT_EQ(s.modeStep, 13);
      EXPECT_EQ(s.survivalRoundsPlayed, next);
      EXPECT_EQ(s.stageChoiceCursor, 0);
      EXPECT_EQ(s.duelScores.size(), 2u);
      // Each finish tears the fight down, so a fresh one is started, with duelMode set again,
      // before the next round.
      StartFight(s);
      s.duelMode = 1;
    }
    // Finishing round 3 of 3 ends the series instead.
    arena::FinishSurvivalRound(s);
    EXPECT_EQ(s.modeStep, 0);
    EXPECT_EQ(s.survivalRounds, 0);
    EXPECT_EQ(s.survivalRoundsPlayed, 0);
    EXPECT_EQ(s.survivalFamily, 0);
    EXPECT_TRUE(s.duelScores.empty());
    EXPECT_EQ(s.duelMode, 1) << "the kind of battle stays";
    EXPECT_STREQ(s.pathBuffer, "Bgms/Opening.wav");
    s.duelMode = 0;
  });
}

TEST(DuelReturn, MainMenuRestoresTheStorySettingsAndFreesTheStage) {
  WithGame([](CScreenStage& s) {
    StartFight(s);
    ASSERT_NE(s.stageDC, nullptr);
    g_difficulty = 0;
    g_weaponMaxNum = 2;
    g_attackLevel = g_defenceLevel = g_hardnessLevel = 4;
    g_duelDifficulty = 1;
    g_duelWeaponMaxNum = 3;
    s.playerCount = 2;
    Clear(s);
    // Start on entry 3 leaves for the main menu.
    s.cursorY = 3;
    s.inputs[0]->startPushed = 1;
    s.DuelResultMenu();
    Clear(s);
    EXPECT_EQ(s.mode, -7);
    EXPECT_EQ(s.modeStep, 0);
    // The story's difficulty, weapon cap and levels come back as 3, 6 and 2, while the free
    // battle's own two settings are kept; places and the stage's pictures are freed but the
    // character pools stay.
    EXPECT_EQ(g_difficulty, 3);
    EXPECT_EQ(g_weaponMaxNum, 6);
    EXPECT_EQ(g_attackLevel, 2);
    EXPECT_EQ(g_defenceLevel, 2);
    EXPECT_EQ(g_hardnessLevel, 2);
    EXPECT_EQ(g_duelDifficulty, 1) << "the free battle's own settings stay";
    EXPECT_EQ(g_duelWeaponMaxNum, 3);
    EXPECT_EQ(s.playerCount, 1);
    EXPECT_EQ(s.duelFighterCount, 0);
    EXPECT_TRUE(s.placeFighters.empty());
    EXPECT_TRUE(s.placePlayers.empty());
    EXPECT_FALSE(s.charaPool.empty()) << "the rosters stay";
    EXPECT_EQ(s.stage, nullptr);
    EXPECT_TRUE(s.charas.empty());
    EXPECT_TRUE(s.comActions.empty());
    EXPECT_EQ(s.background, nullptr);
    EXPECT_EQ(s.stageDC, nullptr);
    EXPECT_EQ(s.stageBitmap, nullptr);
    EXPECT_EQ(s.pictureInfo[1].bmWidth, 0);
    EXPECT_TRUE(s.bodyGraphics[0].empty());
    EXPECT_STREQ(s.pathBuffer, "Bgms/Opening.wav");
    // The duel globals go back to the values the other tests start from.
    g_duelDifficulty = 3;
    g_duelWeaponMaxNum = 6;
  });
}

}  // namespace
