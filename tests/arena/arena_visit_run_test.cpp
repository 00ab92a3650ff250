// A whole arena visit as a player makes it, with a fixed seed: the party is handed over as the town's
// host hands it, a show opens, player 1 buys a single and a streak ticket, reads the predictions and
// the records, watches the match (its clock shortened) to the result screen, is settled, and leaves
// the arena for the town. Each screen is written out as a picture and read back.
#include <gtest/gtest.h>

#include <string>

#include "arena/arena_fixture.h"
#include "arena/arena_flow.h"
#include "game/game_globals.h"
#include "game/screen_stage.h"
#include "platform/image_files.h"
#include "stage/stage.h"
#include "support/temp_dir.h"

namespace arena_visit_run_test {

using partytest::Keys;
using partytest::PartyStage;

// One frame as the dispatcher runs it (the players' controls are set by the test, not converted).
struct Runner {
  PartyStage& p;
  CScreenStage& s;
  testing_support::TempDir shots;
  int shotCount = 0;

  Runner(PartyStage& party, CScreenStage& screen) : p(party), s(screen) {}

  void Frame(const Keys& k = {}) {
    p.Keys(0, k);
    for (int32_t& wait : s.speakWait)
      if (wait > 0) --wait;
    s.RunMode();
    if (s.fightEndCount > 0) --s.fightEndCount;
    p.Keys(0, {});
  }
  void Punch() { Frame({0, 0, 1}); }
  void Kick() { Frame({0, 0, 0, 1}); }
  void Down() { Frame({0, 1}); }
  // Pushes until the step is reached (the new step's line is made in the frame after).
  void PunchTo(int32_t step) {
    Punch();
    ASSERT_EQ(s.modeStep, step);
    Frame();
  }
  void EnterAmount(int amount) {
    for (; amount > 0; amount /= 10) {
      for (int d = 0; d < amount % 10; ++d) Frame({0, -1});
      Frame({-1, 0});
    }
  }
  // The picture of the frame just drawn, written and read back; the band colour must be in it.
  void Shot(const std::string& what, bool band = true) {
    SCOPED_TRACE(what);
    const std::string path = (shots.path() / (std::to_string(++shotCount) + ".png")).string();
    ASSERT_TRUE(plat::WritePng(*s.backDC->bitmap, path));
    plat::RgbImage image;
    ASSERT_TRUE(plat::ReadPng(path, image));
    ASSERT_EQ(image.width, 640);
    int count = 0;
    for (uint32_t pixel : image.pixels) count += pixel == 0x1B3F5F;
    if (band) {
      EXPECT_GT(count, 640 * 100) << "the band shows";
    }
  }
};

TEST(ArenaVisitRun, ShowTicketsPredictionsMatchSettlementAndBackToTheTown) {
  partytest::WithParty([](PartyStage& p) {
    arenatest::Visit v(p, 1, 1, 11);
    CScreenStage& s = v.s;
    Stage* story = s.stage;
    Runner r(p, s);
    r.Frame();
    ASSERT_EQ(s.mode, arena::kArenaMode);
    ASSERT_GE(s.arenaState.arenaEntrants.size(), 4u);
    r.Frame();
    r.Shot("show opening");
    r.PunchTo(1);
    r.Shot("options");

    // A single ticket on the first entrant for 100.
    r.PunchTo(2);
    r.PunchTo(3);
    r.EnterAmount(100);
    r.PunchTo(5);
    r.Shot("single ticket amount");
    r.PunchTo(6);
    EXPECT_EQ(v.purse(0).money, 900);
    r.PunchTo(2);
    r.Kick();
    ASSERT_EQ(s.modeStep, 1);
    r.Frame();

    // A streak ticket on (1, 2) for 50.
    r.Down();
    r.PunchTo(8);
    r.Shot("streak table");
    r.PunchTo(9);
    r.EnterAmount(50);
    r.PunchTo(11);
    r.PunchTo(12);
    EXPECT_EQ(v.purse(0).money, 850);
    EXPECT_EQ(s.ticketCodes[0], (std::vector<uint8_t>{1, 12}));
    r.PunchTo(8);
    r.Kick();
    ASSERT_EQ(s.modeStep, 1);
    r.Frame();

    // The predictions, page by page, and the records.
    r.Down();
    r.PunchTo(14);
    r.Shot("predictions");
    for (int page = 1; page < s.arenaState.expertCount; ++page) r.PunchTo(14);
    r.PunchTo(1);
    r.Down();
    r.PunchTo(15);
    r.Shot("records");
    r.PunchTo(1);

    // Watch: yes, the turns end with the one participant, the match starts.
    r.Down();
    r.PunchTo(16);
    r.PunchTo(17);
    r.PunchTo(18);
    r.Punch();
    ASSERT_EQ(s.mode, 0);
    ASSERT_EQ(g_host, 1);
    ASSERT_GE(s.charas.size(), 4u);
    s.fightClockMinutes = 0;
    s.fightClockSeconds = 2;
    for (int frame = 0; frame < 2000 && !(s.mode == -8 && s.fightEndCount <= 0); ++frame) r.Frame();
    ASSERT_EQ(s.mode, -8);
    r.Shot("match over", false);
    for (int frame = 0; frame < 200 && s.mode == -8; ++frame) r.Frame(frame % 40 == 39 ? Keys{0, 0, 1} : Keys{});
    ASSERT_EQ(s.mode, arena::kArenaMode);
    ASSERT_EQ(s.modeStep, 19);

    // Settled: a draw gives the stakes back, a win pays.
    r.Frame();
    r.Frame();
    r.Shot("settlement");
    if (s.fightDraw) EXPECT_EQ(v.purse(0).money, 1000);
    else EXPECT_GE(v.purse(0).money, 850);
    r.PunchTo(20);
    EXPECT_TRUE(s.charas.empty()) << "the match cleared";
    r.Shot("show end");
    r.PunchTo(0);
    r.PunchTo(1);

    // Leave.
    r.Kick();
    r.Down();
    ASSERT_EQ(s.cursorY, 5);
    r.PunchTo(21);
    r.PunchTo(22);
    r.Punch();
    EXPECT_EQ(s.mode, 0);
    EXPECT_EQ(s.stage, story);
    ASSERT_EQ(s.charas.size(), 1u);
    EXPECT_EQ(s.charas[0], v.members[0]);
    EXPECT_EQ(g_versus, 0);
    EXPECT_STREQ(s.pathBuffer, "Bgms/Stage0.wav");
    EXPECT_EQ(r.shotCount, 9);
  });
}

}  // namespace arena_visit_run_test
