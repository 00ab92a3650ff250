// The arena's steps as the participants go through them: the host's and the experts' lines, the menus
// and purchases, the turns, the streak cursor, and the way back to the town.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <utility>

#include "arena/arena_draw_log.h"
#include "arena/arena_entry.h"
#include "arena/arena_flow.h"
#include "arena/arena_fixture.h"
#include "arena/arena_texts.h"
#include "chara/back.h"
#include "chara/status.h"
#include "game/game_globals.h"
#include "game/screen_stage.h"
#include "shell/sound.h"
#include "stage/stage.h"
#include "text/speak_chara.h"
#include "text/speech.h"
#include "text/yes_no_line.h"

namespace arena_steps_test {

using arenatest::Visit;
using partytest::PartyStage;
using partytest::WithParty;

// Line n of speech list 3, the list the host's and experts' lines come from; the text is returned
// by reference.
const std::string& ShopLine(const CScreenStage& s, int n) { return s.speeches[3]->Text(n); }

// The step's balloons as the step-entry block makes them.
void EnterStep(CScreenStage& s, int32_t step) {
  // The step is set first because EnterStepLines chooses its balloon from modeStep. Calling it
  // directly shows one step's lines without running a frame.
  s.modeStep = step;
  arena::EnterStepLines(s);
}

// A line of -1 means neither list gets a balloon, and -2 means a question with an empty first
// line. Question steps go into balloons2 with the yes/no line underneath; all other steps go into
// balloons. Entering step 1 first shows that the new step replaces the balloon rather than adding
// a second one.
TEST(ArenaLines, EachStepOpensWithItsLineInItsList) {
  WithParty([](PartyStage& p) {
    Visit v(p, 2, 1);
    v.Frame();
    CScreenStage& s = v.s;
    ASSERT_EQ(s.modeStep, 0);
    ASSERT_GE(s.arenaState.arenaEntrants.size(), 4u);
    const std::string host = arena::texts::HostLabel();
    struct Case {
      int32_t step;
      int line;  // -1: no balloon; -2: the empty question
      bool question;
    };
    for (const Case& c : {Case{1, 14, false}, Case{2, 44, false}, Case{3, 45, false}, Case{4, 11, false},
                          Case{5, 8, true}, Case{6, 10, false}, Case{7, 46, false}, Case{8, 47, false},
                          Case{9, -1, false}, Case{10, 11, false}, Case{11, -2, true}, Case{12, 10, false},
                          Case{13, 46, false}, Case{15, -1, false}, Case{16, 8, true}, Case{17, 128, false},
                          Case{18, 129, false}, Case{21, 134, true}, Case{22, 7, false}}) {
      SCOPED_TRACE(c.step);
      EnterStep(s, 1);  // a balloon to be replaced
      EnterStep(s, c.step);
      if (c.line == -1) {
        EXPECT_TRUE(s.balloons.empty());
        EXPECT_TRUE(s.balloons2.empty());
        continue;
      }
      const std::vector<SpeakChara*>& list = c.question ? s.balloons2 : s.balloons;
      ASSERT_EQ(list.size(), 1u);
      EXPECT_TRUE((c.question ? s.balloons : s.balloons2).empty());
      if (c.line == -2) {
        EXPECT_EQ(list[0]->line1, "");
      } else {
        // A plain step's balloon is the host's label followed by the shop line.
        EXPECT_EQ(list[0]->line1, host + ShopLine(s, c.line));
      }
      if (c.question) {
        EXPECT_EQ(list[0]->line2, text::YesNoLine());
        // The yes/no line is expected to be exactly 44 bytes.
        EXPECT_EQ(list[0]->line2.size(), 44u);
      }
    }
    // A line with "-": what follows it is the indented second line.
    const std::string& opening = ShopLine(s, 133);
    const size_t cut = opening.find('-');
    ASSERT_NE(cut, std::string::npos);
    EnterStep(s, 20);
    ASSERT_EQ(s.balloons.size(), 1u);
    EXPECT_EQ(s.balloons[0]->line1, host + opening.substr(0, cut));
    // One blank cell for the bracket and three for the host's name.
    EXPECT_EQ(s.balloons[0]->line2, "\x81\x40\x81\x40\x81\x40\x81\x40" + opening.substr(cut + 1));
    // Entering step 20 also sets talkStep to 2 and talkCount to 32, and deletes the match stage.
    EXPECT_EQ(s.talkStep, 2);
    EXPECT_EQ(s.talkCount, 32);
    EXPECT_EQ(s.stage, nullptr) << "the match cleared with the show end";
  });
}

// Prediction {2,0,1,3} makes entrant 2 the first pick and entrant 0 the second.
TEST(ArenaLines, CommentaryNamesThePredictedEntrants) {
  WithParty([](PartyStage& p) {
    Visit v(p, 1, 1);
    v.Frame();
    CScreenStage& s = v.s;
    ArenaState& a = s.arenaState;
    ASSERT_EQ(a.expertPredictions.size(), 4u);
    a.expertPredictions[3] = {2, 0, 1, 3};
    const std::string first = arena::EntrantName(s, 2), second = arena::EntrantName(s, 0);
    ASSERT_FALSE(first.empty());
    // Expert 3's comment 11 holds the first mark twice and no second mark.
    s.expertComments[3] = 11;
    const std::string line = ShopLine(s, 96 + 11);
    ASSERT_NE(line.find(arena::texts::FirstPickMark()), line.rfind(arena::texts::FirstPickMark()));
    std::string line1, line2;
    arena::ExpertCommentary(s, 3, line1, line2);
    const std::string bang = arena::texts::Gbk("！");
    // Each first-pick mark becomes the first pick's name, followed here by a full-width "！"
    // converted with Gbk. No mark may remain in the output.
    EXPECT_EQ(line1, arena::texts::ExpertLabel(3) + first + bang + first + bang);
    EXPECT_EQ(line1.find(arena::texts::FirstPickMark()), std::string::npos);
    // Comment 0 of expert 0 names both.
    s.expertComments[0] = 0;
    a.expertPredictions[0] = {2, 0, 1, 3};
    arena::ExpertCommentary(s, 0, line1, line2);
    EXPECT_NE(line1.find(first), std::string::npos);
    EXPECT_NE(line2.find(second), std::string::npos);
    // The page's balloon goes to the second list and starts the mouth.
    a.predictionPage = 0;
    EnterStep(s, 14);
    ASSERT_EQ(s.balloons2.size(), 1u);
    EXPECT_EQ(s.balloons2[0]->line1, line1);
    EXPECT_EQ(s.talkCount, 16);
  });
}

TEST(ArenaLines, SettlementSpeaksToTheParticipantOrOfTheDraw) {
  WithParty([](PartyStage& p) {
    Visit v(p, 3, 2);
    v.Frame();
    CScreenStage& s = v.s;
    const std::string host = arena::texts::HostLabel();
    struct Case {
      int32_t player;
      uint8_t draw;
      std::string label;
      int line;
    };
    for (const Case& c : {Case{0, 0, "\x82\x50\x82\x6F", 130}, Case{1, 0, "\x82\x51\x82\x6F", 130},
                          Case{2, 0, "\x82\x50\x82\x62", 130}, Case{0, 1, "", 131}, Case{2, 1, "", 131}}) {
      s.currentPlayer = c.player;
      s.fightDraw = c.draw;
      EnterStep(s, 19);
      ASSERT_EQ(s.balloons.size(), 1u);
      EXPECT_EQ(s.balloons[0]->line1, host + c.label + ShopLine(s, c.line));
    }
    // Restored so that a later step does not read a draw.
    s.fightDraw = 0;
  });
}

// The gesture vectors are emptied before the first frame, so this test sees the hand-over size
// them to three, one per participant.
TEST(ArenaFlow, TheHostsHandOverOpensAShowAndSizesTheReactions) {
  WithParty([](PartyStage& p) {
    Visit v(p, 3, 1);
    CScreenStage& s = v.s;
    s.gestureKinds.clear();
    s.gestureFrames.clear();
    v.Frame();
    EXPECT_EQ(s.initNextFrame, 0);
    EXPECT_EQ(s.modeStep, 0);
    EXPECT_GE(s.arenaState.arenaEntrants.size(), 4u);
    EXPECT_EQ(s.gestureKinds.size(), 3u);
    EXPECT_EQ(s.gestureFrames.size(), 3u);
    EXPECT_EQ(s.currentChara, v.members[0]);
    EXPECT_EQ(s.stowedCharas.size(), 3u);
    ASSERT_EQ(s.balloons.size(), 1u);
    EXPECT_EQ(s.balloons[0]->line1.substr(0, arena::texts::HostLabel().size()), arena::texts::HostLabel());
  });
}

// Moving right jumps to row 4 when there are more than four entrants, and otherwise leaves the
// cursor at 0. Back left and down selects the entrant in row 1. An amount of 1001 exceeds the
// purse and goes to refusal step 4. Once lowered to 1000, the purchase empties the purse and
// records code 2 for that entrant.
TEST(ArenaFlow, BuyingASingleTicket) {
  WithParty([](PartyStage& p) {
    Visit v(p, 1, 1);
    CScreenStage& s = v.s;
    v.ToMenu();
    v.Punch();  // "出场人物"
    v.Frame();
    ASSERT_EQ(s.modeStep, 2);
    v.Push({1, 0});  // the right column
    const int32_t entrants = int32_t(s.arenaState.arenaEntrants.size());
    EXPECT_EQ(s.cursorY, entrants > 4 ? 4 : 0);
    v.Push({-1, 1});  // back left, then down
    EXPECT_EQ(s.cursorY, 1);
    v.Punch();
    v.Frame();
    ASSERT_EQ(s.modeStep, 3);
    EXPECT_EQ(s.amountDigits, std::vector<uint8_t>(6, 0));
    v.Punch();  // an amount of 0 does nothing
    EXPECT_EQ(s.modeStep, 3);
    EXPECT_EQ(s.firstFrame, 0);
    v.EnterAmount(1001);  // more than the 1000 in the purse
    EXPECT_EQ(arena::EnteredAmount(s), 1001);
    v.Punch();
    EXPECT_EQ(s.modeStep, 4);
    v.Frame();
    v.Punch();  // any push goes back to the amount
    v.Frame();
    ASSERT_EQ(s.modeStep, 3);
    // Down on the units digit takes 1 away: 1000.
    s.amountDigitCursor = 0;
    v.Push({0, 1});
    EXPECT_EQ(arena::EnteredAmount(s), 1000);
    v.Punch();
    v.Frame();
    ASSERT_EQ(s.modeStep, 5);
    EXPECT_EQ(s.gestureKinds[0], 1);
    EXPECT_EQ(s.gestureFrames[0], 38) << "40, counted down at the end of two frames";
    v.Punch();  // yes
    v.Frame();
    EXPECT_EQ(s.modeStep, 6);
    EXPECT_EQ(v.purse(0).money, 0);
    EXPECT_EQ(s.ticketCodes[0], (std::vector<uint8_t>{2}));
    EXPECT_EQ(s.arenaState.ticketAmounts[0], (std::vector<int32_t>{1000}));
    EXPECT_EQ(s.gestureKinds[0], 2);
    v.Punch();
    v.Frame();
    EXPECT_EQ(s.modeStep, 2);
  });
}

// Steps 2 and 8 are the single and streak choices. A player holding eight tickets is refused a
// ninth, at step 7 or 13. With no tickets, a push moves on to amount entry. A kick there returns
// to the choice and empties the digits, and the next push starts again from six zeros.
TEST(ArenaFlow, TheNinthTicketIsRefusedAndKickEmptiesTheDigits) {
  WithParty([](PartyStage& p) {
    Visit v(p, 1, 1);
    CScreenStage& s = v.s;
    v.ToMenu();
    for (int32_t step : {2, 8}) {
      SCOPED_TRACE(step);
      s.ticketCodes[0].assign(8, 1);
      s.arenaState.ticketAmounts[0].assign(8, 1);
      s.modeStep = step;
      v.Punch();
      EXPECT_EQ(s.modeStep, step == 2 ? 7 : 13);
      s.ticketCodes[0].clear();
      s.arenaState.ticketAmounts[0].clear();
      s.modeStep = step;
      v.Punch();
      ASSERT_EQ(s.modeStep, step + 1);
      v.Frame();
      v.EnterAmount(5);
      v.Kick();
      EXPECT_EQ(s.modeStep, step);
      EXPECT_EQ(s.firstFrame, 0) << "the choice's line is not made again";
      EXPECT_TRUE(s.amountDigits.empty());
      v.Punch();
      EXPECT_EQ(s.amountDigits, std::vector<uint8_t>(6, 0));
    }
  });
}

// Down from the first pair selects (0,2). At the question, "no" (cursor right) goes back to amount
// step 9; "yes" at cursorX 0 records code 13 and takes 30 from the purse. Kicking from step 12
// returns to the streak table, and kicking again returns to the menu with the streak row still
// selected.
TEST(ArenaFlow, AStreakTicketBuysThePairUnderTheCursor) {
  WithParty([](PartyStage& p) {
    Visit v(p, 1, 1);
    CScreenStage& s = v.s;
    v.ToMenu();
    v.Push({0, 1});
    v.Punch();  // "复式连胜券"
    v.Frame();
    ASSERT_EQ(s.modeStep, 8);
    v.Push({0, 1});  // (0, 2)
    v.Punch();
    v.Frame();
    ASSERT_EQ(s.modeStep, 9);
    v.EnterAmount(30);
    v.Punch();
    v.Frame();
    ASSERT_EQ(s.modeStep, 11);
    v.Push({1, 0});  // no
    v.Punch();
    EXPECT_EQ(s.modeStep, 9);
    s.modeStep = 11;
    s.cursorX = 0;
    v.Punch();
    EXPECT_EQ(s.modeStep, 12);
    EXPECT_EQ(s.ticketCodes[0], (std::vector<uint8_t>{13}));
    EXPECT_EQ(v.purse(0).money, 970);
    v.Frame();
    v.Kick();
    v.Frame();
    EXPECT_EQ(s.modeStep, 8);
    v.Kick();
    EXPECT_EQ(s.modeStep, 1);
    EXPECT_EQ(s.cursorY, 1);
  });
}

// Changing the stowed party member's side to 5 makes the purchase fail both at the amount (step 3)
// and at the confirmation (step 5): both go to step 4, no money is taken and no ticket is
// recorded. The side is restored afterwards.
TEST(ArenaFlow, NoPurchaseWithoutTheFighterAmongTheStowedParty) {
  WithParty([](PartyStage& p) {
    Visit v(p, 1, 1);
    CScreenStage& s = v.s;
    v.ToMenu();
    s.modeStep = 3;
    s.amountDigits = {5, 0, 0, 0, 0, 0};
    s.stowedCharas[0]->status->side = 5;  // no fighter of side 1 in this frame
    v.Punch();
    EXPECT_EQ(s.modeStep, 4);
    s.modeStep = 5;
    s.cursorX = 0;
    v.Punch();
    EXPECT_EQ(s.modeStep, 4);
    EXPECT_EQ(v.purse(0).money, 1000);
    EXPECT_TRUE(s.ticketCodes[0].empty());
    s.stowedCharas[0]->status->side = 1;
  });
}

// Setting expandEventFlag gives five experts. Menu row 2 opens page 0, and each push moves one
// page on, up to page 4, with a new balloon in balloons2. One more push returns to the menu.
TEST(ArenaFlow, FiveExpertsShowFourMorePagesThenTheMenu) {
  WithParty([](PartyStage& p) {
    Visit v(p, 1, 1);
    CScreenStage& s = v.s;
    s.expandEventFlag = 1;
    v.ToMenu();
    ASSERT_EQ(s.arenaState.expertCount, 5);
    s.cursorY = 2;
    v.Punch();
    v.Frame();
    ASSERT_EQ(s.modeStep, 14);
    for (int page = 1; page <= 4; ++page) {
      v.Punch();
      EXPECT_EQ(s.modeStep, 14);
      EXPECT_EQ(s.arenaState.predictionPage, page);
      v.Frame();
      ASSERT_EQ(s.balloons2.size(), 1u);
    }
    v.Punch();
    EXPECT_EQ(s.modeStep, 1);
    s.expandEventFlag = 0;
  });
}

// Row 5 is the bottom of the menu, so holding down never moves the cursor. Only the first frame
// carries the push; after that only the held flag is set. A tick sounds at frame 32 and then every
// four frames.
TEST(ArenaFlow, HeldDownOnLeaveTicksEveryFourFramesAfterThirtyTwo) {
  WithParty([](PartyStage& p) {
    Visit v(p, 1, 1);
    CScreenStage& s = v.s;
    v.ToMenu();
    s.cursorY = 5;
    p.sounds.clear();
    std::vector<int> ticks;
    for (int frame = 1; frame <= 44; ++frame) {
      s.inputs[0]->moveYHeld = 1;
      const size_t before = p.sounds.size();
      v.Push({0, frame == 1 ? 1 : 0});
      if (p.sounds.size() > before) ticks.push_back(frame);
      EXPECT_EQ(s.cursorY, 5);
    }
    s.inputs[0]->moveYHeld = 0;
    EXPECT_EQ(ticks, (std::vector<int>{32, 36, 40, 44}));
  });
}

// With one participant, step 17 goes straight to the match. With two, it passes the turn to player
// 1 at the menu, and the next frame changes the shown character to that player's member.
TEST(ArenaFlow, TurnsPassToEveryParticipantThenTheMatch) {
  WithParty([](PartyStage& p) {
    {
      Visit v(p, 1, 1);
      CScreenStage& s = v.s;
      v.ToMenu();
      s.modeStep = 17;
      v.Punch();
      EXPECT_EQ(s.modeStep, 18) << "one participant: straight to the match";
      EXPECT_EQ(s.currentPlayer, 0);
    }
  });
  WithParty([](PartyStage& p) {
    Visit v(p, 2, 1);
    CScreenStage& s = v.s;
    v.ToMenu();
    s.modeStep = 17;
    v.Punch();
    EXPECT_EQ(s.modeStep, 1);
    EXPECT_EQ(s.currentPlayer, 1);
    v.Frame();
    EXPECT_EQ(s.currentChara, v.members[1]);
    // The partner's turn: any player's push serves it.
    s.modeStep = 16;
    s.cursorX = 0;
    v.Frame(0, {0, 0, 1});
    EXPECT_EQ(s.modeStep, 17);
  });
}

// Each of three participants says yes at step 21 in turn. Player 2's turn is pushed with player
// 0's keys. Once all have left, the visit goes to kLeavingStep with nobody left in the hall.
TEST(ArenaFlow, AllLeavingInTurnEndsTheVisitSomeLeavingStartsTheMatch) {
  WithParty([](PartyStage& p) {
    Visit v(p, 3, 2);
    CScreenStage& s = v.s;
    v.ToMenu();
    for (int32_t who : {0, 1, 2}) {
      s.modeStep = 21;
      s.cursorX = 0;
      EXPECT_EQ(s.currentPlayer, who);
      v.Frame(who < 2 ? who : 0, {0, 0, 1});
    }
    EXPECT_EQ(s.modeStep, arena::kLeavingStep);
    EXPECT_EQ(s.currentPlayer, 0);
    EXPECT_EQ(s.hallEntrants, (std::vector<bool>{false, false, false}));
  });
  // When player 1 leaves alone, the match starts at step 18, and only player 0 stays in the hall.
  WithParty([](PartyStage& p) {
    Visit v(p, 2, 2);
    CScreenStage& s = v.s;
    v.ToMenu();
    s.currentPlayer = 1;
    s.modeStep = 21;
    s.cursorX = 0;
    v.Frame(1, {0, 0, 1});
    EXPECT_EQ(s.modeStep, 18);
    EXPECT_EQ(s.hallEntrants, (std::vector<bool>{true, false}));
  });
}

// Where a pair (i, j) of eight entrants stands on the streak table: its screen column and row (row 0
// of a column is the pair below its header; the lower part's header takes a row).
std::pair<int, int> ScreenCell(int i, int j) {
  // Example: pair (0,1) sits at column 0, row 1, and pair (3,7) at column 3, row 4.
  if (i <= 3) return {i, j - i};
  // Example: pair (4,5) sits at column 3, row 6, below the header at row 5, and pair (6,7) at
  // column 1, row 8.
  return {7 - i, j + 1};  // header 5..8 at row i + 1 of column 7 - i, pairs below it
}

// Pairs are numbered in (i, j) order, so q matches the pair index MoveStreakCursor uses. Up and
// down skip header gaps until the row leaves 1..8, and the cursor stays put if no pair is found.
// Right and left prefer the same row and fall back one row down or up.
TEST(ArenaStreakCursor, EveryMoveOfEightEntrantsLandsWhereTheTableShowsIt) {
  std::map<std::pair<int, int>, int32_t> pairAt;
  std::vector<std::pair<int, int>> cells;
  int32_t q = 0;
  for (int i = 0; i < 8; ++i)
    for (int j = i + 1; j < 8; ++j, ++q) {
      pairAt[ScreenCell(i, j)] = q;
      cells.push_back(ScreenCell(i, j));
    }
  ASSERT_EQ(q, 28);
  for (int32_t from = 0; from < 28; ++from) {
    const auto [column, row] = cells[size_t(from)];
    // Y: the neighbouring pair of the same column, over the header; X: the same row of the next
    // column, one row down (right) or up (left) where that row is the neighbour's header.
    auto pairIn = [&](int c, int r, int step) -> int32_t {
      for (; r >= 1 && r <= 8; r += step)
        if (auto found = pairAt.find({c, r}); found != pairAt.end()) return found->second;
      return from;
    };
    const int32_t down = pairIn(column, row + 1, 1), up = pairIn(column, row - 1, -1);
    int32_t right = from, left = from;
    if (column < 3) {
      auto found = pairAt.find({column + 1, row});
      right = found != pairAt.end() ? found->second : pairAt.at({column + 1, row + 1});
    }
    if (column > 0) {
      auto found = pairAt.find({column - 1, row});
      left = found != pairAt.end() ? found->second : pairAt.at({column - 1, row - 1});
    }
    SCOPED_TRACE(from);
    EXPECT_EQ(arena::MoveStreakCursor(from, 8, 0, 1), down);
    EXPECT_EQ(arena::MoveStreakCursor(from, 8, 0, -1), up);
    EXPECT_EQ(arena::MoveStreakCursor(from, 8, 1, 0), right);
    EXPECT_EQ(arena::MoveStreakCursor(from, 8, -1, 0), left);
  }
}

// For 2 to 7 entrants, every move from every pair must stay among that count's pairs.
TEST(ArenaStreakCursor, NoMoveLeavesThePairsOfFewerEntrants) {
  for (int32_t n = 2; n <= 7; ++n) {
    const int32_t pairs = n * (n - 1) / 2;
    for (int32_t q = 0; q < pairs; ++q)
      for (auto [dx, dy] : {std::pair{0, 1}, std::pair{0, -1}, std::pair{1, 0}, std::pair{-1, 0}}) {
        const int32_t to = arena::MoveStreakCursor(q, n, dx, dy);
        EXPECT_TRUE(to >= 0 && to < pairs) << n << " entrants, pair " << q << " move " << dx << "," << dy;
      }
  }
  // 7 entrants: down from (2, 6) would pass the pairs; the cursor stays.
  int32_t i = 0, j = 0;
  // With 7 entrants, row 0 holds pairs 0–5, row 1 holds 6–10 and row 2 holds 11–14, so pair 14 is
  // (2,6).
  ASSERT_TRUE(arena::PairOf(14, 7, i, j));
  EXPECT_EQ(std::pair(i, j), std::pair(2, 6));
  EXPECT_EQ(arena::MoveStreakCursor(14, 7, 0, 1), 14);
}

// The story's stage, party, planners, background, picture and music are recorded first. Setting
// the globals to 1 and the picture width to 1 shows that leaving resets each of them. The music is
// checked both with and without the second track active.
TEST(ArenaLeaving, TheStoryComesBackWithItsMusic) {
  for (uint8_t second : {0, 1}) {
    SCOPED_TRACE(int(second));
    WithParty([second](PartyStage& p) {
      Visit v(p, 2, 1);
      CScreenStage& s = v.s;
      Stage* story = s.stage;
      Back* background = s.background;
      const std::vector<Chara*> party = s.charas;
      const std::vector<COMAction*> planners = s.comActions;
      s.stageDC = gdi::CreateCompatibleDC(nullptr);
      gdi::HDC storyPicture = s.stageDC;
      s.pictureInfo[1].bmWidth = 960;
      s.stageNumber = 0;
      s.bgm2Active = second;
      // A second track is created from stage 0's files when none exists, so the leaving code has
      // one to resume.
      if (second && !s.bgm2) s.bgm2 = new Sound("Bgms/Stage0.wav", "Bgms/Stage0.txt");
      s.hudPage = 1;
      s.hudSlide = -320;
      const size_t neutral = s.charas2.size();
      v.ToMenu();
      // Entering the menu adds the host to charas2; leaving must remove it again.
      EXPECT_EQ(s.charas2.size(), neutral + 1);
      g_host = 1;
      g_versus = 1;
      s.pictureInfo[1].bmWidth = 1;
      s.modeStep = arena::kLeavingStep;
      v.Punch();
      EXPECT_EQ(s.mode, 0);
      EXPECT_EQ(s.hudPage, 0);
      EXPECT_EQ(s.hudSlide, 0);
      EXPECT_EQ(g_host, 0);
      EXPECT_EQ(g_versus, 0);
      EXPECT_EQ(s.stage, story);
      EXPECT_EQ(s.stowedStage, nullptr);
      EXPECT_EQ(s.charas, party);
      EXPECT_TRUE(s.stowedCharas.empty());
      EXPECT_EQ(s.comActions, planners);
      EXPECT_EQ(s.background, background);
      EXPECT_EQ(s.background2, nullptr);
      EXPECT_EQ(s.stageDC, storyPicture);
      EXPECT_EQ(s.pictureInfo[1].bmWidth, 960);
      EXPECT_EQ(s.charas2.size(), neutral) << "the host is gone";
      EXPECT_TRUE(s.gestureKinds.empty());
      EXPECT_TRUE(s.arenaState.arenaEntrants.empty());
      EXPECT_TRUE(s.ticketCodes.empty());
      EXPECT_TRUE(s.hallEntrants.empty());
      EXPECT_STREQ(s.pathBuffer, "Bgms/Stage0.wav");
      ASSERT_NE(s.bgm, nullptr);
      // The first track plays only when the second is not active.
      EXPECT_EQ(s.bgm->IsPlaying(), !second);
      if (second) {
        EXPECT_TRUE(s.bgm2->IsPlaying());
      }
      // Reset so the next run of the loop starts with no second track active.
      s.bgm2Active = 0;
    });
  }
}

}  // namespace arena_steps_test
