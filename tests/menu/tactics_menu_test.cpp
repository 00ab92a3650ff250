// The tactics screen: the working choices filled from the planners on the first frame, changed by X
// within their rows, written back only with Punch or Start, the pages and the drawing.
#include <gtest/gtest.h>

#include <memory>

#include "chara/human.h"
#include "com/com_action.h"
#include "game/screen_stage.h"
#include "ingame_fixture.h"
#include "menu/ingame_texts.h"
#include "menu/screen_texts.h"
#include "support/test_world.h"

namespace {

using ingame_test::Menu;
using ingame_test::Push;

// The planners of the fighters the test adds, given to the game object for the body's run.
struct Planners {
  // The screen's own planner list is swapped out for the test's and swapped back by the
  // destructor. The owned planners are freed only after the screen no longer lists them.
  Menu& m;
  std::vector<std::unique_ptr<COMAction>> owned;
  std::vector<COMAction*> before;
  explicit Planners(Menu& menu) : m(menu) { before.swap(m.s.partyComActions); }
  ~Planners() {
    m.s.partyComActions.swap(before);
    owned.clear();
  }
  // style holds 58 entries, and entry 2 is the personality that a page names.
  COMAction& Add(const std::string& name, int16_t side, int16_t playerNo, int16_t personality = 3) {
    // A player's fighter runs on the screen's controls, as in play; a partner keeps its own record,
    // which goes with the fighter.
    testworld::FighterArgs args;
    args.name = name;
    args.side = side;
    args.playerNo = playerNo;
    if (playerNo > 0) args.controls = m.s.inputs[size_t(playerNo - 1)];
    auto* fighter = testworld::NewFighter<testing_support::IdleChara<Human>>(args);
    Status& st = *fighter->status;
    st.kind = 1;
    m.s.charas.push_back(fighter);
    owned.push_back(std::make_unique<COMAction>());
    COMAction& planner = *owned.back();
    planner.fighter = fighter;
    planner.style.assign(58, 0);
    planner.style[2] = personality;
    m.s.partyComActions.push_back(&planner);
    return planner;
  }
};

// Setting firstFrame makes the next frame fill the four choice tables from the planners.
void Open(Menu& m) {
  m.s.firstFrame = 1;
  m.Frame();
}

// The benched fighter on side 0 gets no entry, so each table has two. An order of 0 becomes the
// last index of its row, for example target 0 → 5 and weapon 0 → 4. Any other order n becomes n −
// 1, for example style 2 → 1 and speed 4 → 3.
TEST(TacticsMenu, TheFirstFrameFillsOptionIndicesWithLeaveItLast) {
  ingame_test::WithMenu(9, 1, 1, [](Menu& m) {
    Planners p(m);
    COMAction& a = p.Add("A", 1, 1);
    COMAction& b = p.Add("B", 2, 0);
    a.orderTarget = 0;
    a.orderStyle = 2;
    b.orderSpeed = 4;
    b.orderWeapon = 0;
    p.Add("Benched", 0, 0).orderTarget = 3;
    Open(m);
    EXPECT_EQ(m.s.firstFrame, 0);
    EXPECT_EQ(m.s.tacticTargets, (std::vector<uint8_t>{5, 5}));
    EXPECT_EQ(m.s.tacticStyles, (std::vector<uint8_t>{1, 3}));
    EXPECT_EQ(m.s.tacticSpeeds, (std::vector<uint8_t>{4, 3}));
    EXPECT_EQ(m.s.tacticWeapons, (std::vector<uint8_t>{4, 4}));
  });
}

// The rows end at indices 5, 3, 4 and 4. A push past an end keeps the value and makes no sound.
TEST(TacticsMenu, OptionsStopAtTheirEndsSilently) {
  ingame_test::WithMenu(9, 1, 0, [](Menu& m) {
    Planners p(m);
    p.Add("A", 1, 1);
    Open(m);
    struct Case {
      int row;
      uint8_t from;
      int x;
      uint8_t to;
      int sounds;
    } cases[] = {{0, 0, -1, 0, 0}, {0, 5, 1, 5, 0}, {1, 3, 1, 3, 0}, {0, 5, -1, 4, 1}, {3, 1, 1, 2, 1}};
    for (const Case& c : cases) {
      m.sounds.clear();
      m.s.cursorY = c.row;
      std::vector<uint8_t>* tables[] = {&m.s.tacticTargets, &m.s.tacticStyles, &m.s.tacticSpeeds, &m.s.tacticWeapons};
      (*tables[c.row])[0] = c.from;
      m.Frame(0, {.x = c.x});
      EXPECT_EQ((*tables[c.row])[0], c.to) << c.row << " " << int(c.from);
      EXPECT_EQ(m.Count(23), c.sounds) << c.row << " " << int(c.from);
    }
  });
}

// Five −1 steps take the target from index 5 down to 0. Punch or Start writes index 0 back as
// order 1, and Kick keeps the order at 0. The style goes from 2 to index 1 and back, so it stays
// 2.
TEST(TacticsMenu, PunchOrStartWriteTheChoicesBackAndKickDropsThem) {
  struct Case {
    Push leave;
    uint8_t target;
  } cases[] = {{{.punch = 1}, 1}, {{.start = 1}, 1}, {{.kick = 1}, 0}};
  for (const Case& c : cases) {
    ingame_test::WithMenu(9, 1, 0, [&](Menu& m) {
      Planners p(m);
      COMAction& a = p.Add("A", 1, 1);
      a.orderStyle = 2;
      Open(m);
      for (int step = 0; step < 5; ++step) m.Frame(0, {.x = -1});  // "委托" to "近的"
      EXPECT_EQ(m.s.tacticTargets[0], 0);
      m.Frame(0, c.leave);
      EXPECT_EQ(m.s.mode, 2);
      EXPECT_EQ(a.orderTarget, c.target);
      EXPECT_EQ(a.orderStyle, 2);
      EXPECT_TRUE(m.s.tacticTargets.empty()) << "the tables are emptied after the last frame";
    });
  }
}

// Select binds the current fighter to the page being left, then moves to the next page with the
// cursor on row 0. With two fighters, the second Select wraps to page 0. Each Select sounds 22.
TEST(TacticsMenu, SelectWrapsAtTheFightersInPlayAndResetsTheRow) {
  ingame_test::WithMenu(9, 1, 1, [](Menu& m) {
    Planners p(m);
    p.Add("A", 1, 1);
    p.Add("B", 2, 0);
    Open(m);
    m.s.cursorY = 2;
    m.Frame(0, {.select = 1});
    EXPECT_EQ(m.s.menuPage, 1);
    EXPECT_EQ(m.s.cursorY, 0);
    EXPECT_EQ(m.s.currentChara, m.s.charas[0]) << "bound before the page changed";
    m.Frame(0, {.select = 1});
    EXPECT_EQ(m.s.menuPage, 0);
    EXPECT_EQ(m.Count(22), 2);
  });
}

// The chosen option is drawn at x 16 + 400, the mark 16 pixels left of it, and the unchosen option
// in the second painter. Personality 9 has no name, so the four cells after the label, at 16
// pixels per two bytes, are blank.
TEST(TacticsMenu, APageShowsNameStateOptionsAndTheMark) {
  ingame_test::WithMenu(9, 1, 1, [](Menu& m) {
    Planners p(m);
    const ingame::ScreenTexts& t = ingame::ScreenWords();
    p.Add("A", 1, 1, 7);
    p.Add("B", 2, 0, 9);
    Open(m);
    EXPECT_EQ(m.Pixel(320, 79), gdi::RGB(5, 5, 5));
    EXPECT_EQ(m.Pixel(5, 399), gdi::RGB(27, 63, 95));
    EXPECT_TRUE(m.Shows(64, 128, t.personalityLabel + t.personalities[7]));
    EXPECT_TRUE(m.Shows(336, 128, t.stateLabel + t.playerControl));
    EXPECT_TRUE(m.Shows(256, 160, t.rowTitles[0]));
    EXPECT_TRUE(m.Shows(16 + 400, 192, t.options[0][5]));  // "委托" chosen
    EXPECT_TRUE(m.Shows(16, 192, t.options[0][0], m.s.stringCharas[1]));
    EXPECT_TRUE(m.Shows(400, 192, ingame::kPointer));
    m.s.menuSlide = -640;  // the partner's page in view
    m.s.menuPage = 1;
    m.Frame();
    EXPECT_TRUE(m.Shows(336, 128, t.stateLabel + t.comControl));
    EXPECT_TRUE(m.Shows(64, 128, t.personalityLabel));
    EXPECT_TRUE(m.Blank(64 + 16 * int(t.personalityLabel.size() / 2), 128, 4)) << "personality 9 shows no name";
  });
}

}  // namespace
