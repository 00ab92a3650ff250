// The bag: the page layout, the list's cursor and options, the four action sequences (use, take off,
// give, discard) with the team item, the double-effect book, identical items and the drawn weapon, and
// what leaving does.
#include <gtest/gtest.h>

#include "catalogue/item_list.h"
#include "chara/weapon.h"
#include "game/game_globals.h"
#include "game/screen_stage.h"
#include "ingame_fixture.h"
#include "menu/ingame_texts.h"

namespace bag_menu_test {

using ingame_test::Menu;
using ingame_test::Push;

constexpr int16_t kNoodles = 0;      // a food: one result, then gone
constexpr int16_t kStimulant = 30;   // a team item
constexpr int16_t kPunchPlus10 = 50;  // +10 punch while in effect
// Using it doubles the bonuses of the items in effect; taking it off halves them again.
constexpr int16_t kDoubleBook = 151;
// Using it draws a wooden sword (kind 12) when the stage's weapon limit has room; the sheath
// itself stays in the bag.
constexpr int16_t kSheath = 251;

// Adds a person on `side` holding `bag`; stamina and spirit start at 10 of 40, so a gain shows,
// e.g. noodles raise stamina 10 -> 20.
Status& Member(Menu& m, const std::string& name, int16_t side, std::vector<int16_t> bag) {
  Status& st = Menu::St(m.AddPerson(name, side));
  for (int16_t item : bag) st.party->AddItem(item);
  st.stamina = 10, st.staminaMax = 40, st.spirit = 10, st.spiritMax = 40;
  return st;
}

// Punch on option `option` of the item under the cursor.
void Choose(Menu& m, int32_t slot, int32_t option) {
  // cursorY picks the item slot; cursorX picks the option, which the tests use as 0 use, 1 take
  // off, 2 give, 3 discard.
  m.s.cursorY = slot;
  m.s.cursorX = option;
  m.Frame(0, {.punch = 1});
}

// The text of the first speaker's balloon, or empty when nobody is speaking.
std::string Message(Menu& m) { return m.s.speakers[0] ? m.s.speakers[0]->text : std::string(); }

TEST(BagMenu, APageDrawsItsColumnsMarkersAndThePanel) {
  ingame_test::WithMenu(3, 1, 0, [](Menu& m) {
    Status& a = Member(m, "A", 1, {50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65});
    a.party->inUse[8] = a.party->inUse[15] = true;
    m.Frame();
    // Rows 79 and 400 are the panel's dark border; rows 80 and 399 are its blue fill.
    EXPECT_EQ(m.Pixel(320, 79), gdi::RGB(5, 5, 5));
    EXPECT_EQ(m.Pixel(320, 400), gdi::RGB(5, 5, 5));
    EXPECT_EQ(m.Pixel(320, 80), gdi::RGB(27, 63, 95));
    EXPECT_EQ(m.Pixel(320, 399), gdi::RGB(27, 63, 95));
    const ItemList& items = *m.s.itemList;
    // Sixteen items fill two columns of eight, at x 160 and x 352, 32 pixels apart from y 144 down
    // to 368: item index 8 tops the second column and index 15 ends it.
    EXPECT_TRUE(m.Shows(352, 144, items.names[58]));
    EXPECT_TRUE(m.Shows(352, 368, items.names[65]));
    // The marker at x 336 appears only before items flagged in inUse, here slots 8 and 15.
    EXPECT_TRUE(m.Shows(336, 144, ingame::kMarker));
    EXPECT_TRUE(m.Shows(336, 368, ingame::kMarker));
    EXPECT_TRUE(m.Shows(160, 368, items.names[57]));
    EXPECT_TRUE(m.Blank(144, 368)) << "no marker before an item not in effect";
    EXPECT_TRUE(m.Shows(112, 448, ingame::Texts().optionRow));
  });
}

TEST(BagMenu, AFoodGivesOneResultPerAdvanceAndIsThenGone) {
  ingame_test::WithMenu(3, 1, 0, [](Menu& m) {
    Status& a = Member(m, "A", 1, {kPunchPlus10, kNoodles, 4});
    // Slot 1 holds the noodles; using them plays sound 38 once and shows the use message, then
    // waits for an advance.
    Choose(m, 1, 0);
    EXPECT_EQ(m.s.modeStep, 1);
    EXPECT_EQ(m.Count(38), 1);
    EXPECT_EQ(Message(m), "A" + ingame::Texts().possessive + m.s.itemList->useMessages[kNoodles]);
    m.Frame();  // no advance: nothing happens
    EXPECT_EQ(m.s.modeStep, 1);
    // An advance (kick here; punch and start also advance) shows the result and applies it, so
    // stamina goes 10 -> 20.
    m.Frame(0, {.kick = 1});
    EXPECT_EQ(m.s.modeStep, 2);
    EXPECT_EQ(a.stamina, 20);
    EXPECT_EQ(a.party->items.size(), 3u) << "the bag changes only after the last result";
    m.Frame(0, {.start = 1});
    EXPECT_EQ(m.s.modeStep, 0);
    EXPECT_EQ(a.party->items, (std::vector<int16_t>{kPunchPlus10, 4}));
    // The noodles are removed and inUse shrinks with the bag to two entries.
    EXPECT_EQ(a.party->inUse, (std::vector<bool>{false, false}));
  });
}

TEST(BagMenu, ATeamItemGivesOneResultPerMemberInMemberOrder) {
  ingame_test::WithMenu(3, 1, 2, [](Menu& m) {
    // Members are added in the order Ann, Cid, Bea, but the results follow sides 1, 2, 3: Ann,
    // Bea, Cid.
    Member(m, "Ann", 1, {kStimulant});
    Member(m, "Cid", 3, {});
    Member(m, "Bea", 2, {});
    Choose(m, 0, 0);
    std::vector<std::string> shown;
    // At most four advances: each step 2 shows one member's result, and the menu returns to step 0
    // after the last of them.
    for (int advance = 0; advance < 4 && m.s.modeStep != 0; ++advance) {
      m.Frame(0, {.punch = 1});
      if (m.s.modeStep == 2) shown.push_back(Message(m));
    }
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_NE(shown[0].find("Ann"), std::string::npos);
    EXPECT_NE(shown[1].find("Bea"), std::string::npos);
    EXPECT_NE(shown[2].find("Cid"), std::string::npos);
    EXPECT_EQ(m.s.modeStep, 0);
    EXPECT_TRUE(Menu::St(m.s.charas[0]).party->items.empty());
  });
}

TEST(BagMenu, TheSheathDrawsAWoodenSwordWhileTheStageHasRoom) {
  for (bool atLimit : {false, true}) {
    ingame_test::WithMenu(3, 1, 0, [&](Menu& m) {
      Status& a = Member(m, "A", 1, {kSheath});
      Menu::St(m.AddPerson("crate", 0, 4));
      // g_weaponMaxNum is a global; the old value is restored at the end of each pass.
      const int32_t limit = g_weaponMaxNum;
      g_weaponMaxNum = atLimit ? 1 : 8;
      Choose(m, 0, 0);
      // The first advance sets specialMove 12 and the second ends the use.
      m.Frame(0, {.punch = 1});
      EXPECT_EQ(a.specialMove, 12);
      m.Frame(0, {.punch = 1});
      EXPECT_EQ(m.s.modeStep, 0);
      EXPECT_EQ(a.specialMove, 0);
      EXPECT_EQ(a.party->items, std::vector<int16_t>{kSheath});
      EXPECT_FALSE(a.party->inUse[0]);
      if (atLimit) {
        EXPECT_EQ(a.takeStatus, nullptr);
        // At limit 1 no sword is added, and the stage keeps only A and the crate.
        EXPECT_EQ(m.s.charas.size(), 2u);
      } else {
        // The drawn sword is held both ways: A points to it through takeStatus, and it points back
        // to A through holdStatus.
        ASSERT_NE(a.takeStatus, nullptr);
        EXPECT_EQ(a.takeStatus->kind, 12);
        EXPECT_EQ(a.heldKind, 12);
        EXPECT_EQ(a.takeType, 2);
        EXPECT_EQ(a.takeStatus->holdStatus, &a);
        EXPECT_EQ(a.takeStatus->hitType, 12);
        EXPECT_EQ(m.s.charas.back()->status, a.takeStatus);
      }
      g_weaponMaxNum = limit;
    });
  }
}

TEST(BagMenu, TheDoubleEffectBookDoublesTheItemsInEffectAndTakingItOffHalvesThem) {
  ingame_test::WithMenu(3, 1, 0, [](Menu& m) {
    Status& a = Member(m, "A", 1, {kPunchPlus10, kDoubleBook});
    // UseItem and the inUse flag are set by hand, so the +10 is already in effect before the book
    // is used.
    m.s.itemList->UseItem(&m.s.showEnemyGauges, kPunchPlus10, &a, &m.s.specialItems);
    a.party->inUse[0] = true;
    ASSERT_EQ(a.punch, 10);
    Choose(m, 1, 0);
    m.Frame(0, {.punch = 1});
    m.Frame(0, {.punch = 1});
    EXPECT_EQ(m.s.modeStep, 0);
    // The book doubles the punch bonus: 10 -> 20.
    EXPECT_EQ(a.punch, 20);
    EXPECT_TRUE(a.party->inUse[1]);
    Choose(m, 1, 1);
    // Taking off plays sound 33 and waits at step 6; one advance halves the punch back to 10 and
    // leaves the first item in effect.
    EXPECT_EQ(m.s.modeStep, 6);
    EXPECT_EQ(m.Count(33), 1);
    m.Frame(0, {.punch = 1});
    EXPECT_EQ(a.punch, 10);
    EXPECT_FALSE(a.party->inUse[1]);
    EXPECT_TRUE(a.party->inUse[0]);
  });
}

TEST(BagMenu, TakingOffOneOfTwoIdenticalItemsKeepsTheOthersBonus) {
  ingame_test::WithMenu(3, 1, 0, [](Menu& m) {
    Status& a = Member(m, "A", 1, {kPunchPlus10, kPunchPlus10});
    for (int i = 0; i < 2; ++i) {
      // Both copies are put in effect, giving punch 20.
      m.s.itemList->UseItem(&m.s.showEnemyGauges, kPunchPlus10, &a, &m.s.specialItems);
      a.party->inUse[size_t(i)] = true;
    }
    Choose(m, 0, 1);
    m.Frame(0, {.kick = 1});
    // Taking off slot 0 removes only its own +10 and clears only its flag.
    EXPECT_EQ(a.punch, 10);
    EXPECT_EQ(a.party->inUse, (std::vector<bool>{false, true}));
    // Discarding the other takes its effect back first.
    Choose(m, 1, 3);
    m.Frame(0, {.kick = 1});
    EXPECT_EQ(a.punch, 0);
    // The remaining copy is no longer in effect, so the bag keeps one item with no bonus.
    EXPECT_EQ(a.party->items, std::vector<int16_t>{kPunchPlus10});
  });
}

TEST(BagMenu, OptionsThatDoNotFitTheItemAreRefused) {
  ingame_test::WithMenu(3, 1, 0, [](Menu& m) {
    Status& a = Member(m, "A", 1, {kPunchPlus10, kNoodles});
    a.party->inUse[0] = true;
    struct Case {
      int32_t slot, option;
    } refused[] = {{0, 0}, {1, 1}, {1, 2}};  // use in effect, take off not in effect, give alone
    for (const Case& c : refused) {
      Choose(m, c.slot, c.option);
      EXPECT_EQ(m.s.modeStep, 0) << c.slot << "/" << c.option;
    }
    EXPECT_TRUE(m.sounds.empty());
  });
}

TEST(BagMenu, AGiftGoesToTheChosenMemberUnlessHisBagIsFull) {
  ingame_test::WithMenu(3, 2, 1, [](Menu& m) {
    Status& a = Member(m, "A", 1, {kNoodles});
    Status& b = Member(m, "B", 2, std::vector<int16_t>(16, 4));
    Status& c = Member(m, "C", 3, {4});
    // Giving moves to step 3, where cursorX picks the recipient, starting with B.
    Choose(m, 0, 2);
    EXPECT_EQ(m.s.modeStep, 3);
    // B holds 16 items, so his bag is full; the menu stays at step 3 and shows the full-bag
    // message.
    m.Frame(0, {.punch = 1});  // B: full
    EXPECT_EQ(m.s.modeStep, 3);
    EXPECT_EQ(Message(m), "B" + ingame::Texts().bagFull);
    m.Frame(0, {.x = 1});
    m.Frame(0, {.x = 1});  // cannot pass the last recipient
    EXPECT_EQ(m.s.cursorX, 1);
    // Giving to C plays sound 39 and moves to step 4; the next advance finishes it.
    m.Frame(0, {.punch = 1});
    EXPECT_EQ(m.s.modeStep, 4);
    EXPECT_EQ(m.Count(39), 1);
    m.Frame(0, {.punch = 1});
    EXPECT_EQ(m.s.modeStep, 0);
    EXPECT_TRUE(a.party->items.empty());
    // The gift goes to the end of C's bag and is not in effect.
    EXPECT_EQ(c.party->items, (std::vector<int16_t>{4, kNoodles}));
    EXPECT_EQ(c.party->inUse, (std::vector<bool>{false, false}));
    EXPECT_EQ(b.party->items.size(), 16u);
    m.Frame();
    // A's bag is now empty, so the page shows the empty-bag text.
    EXPECT_TRUE(m.Shows(160, 144, ingame::Texts().emptyBag));
  });
}

TEST(BagMenu, RecipientLabelsPastTheDefinedOnesDrawNothing) {
  ingame_test::WithMenu(3, 1, 1, [](Menu& m) {
    Member(m, "A", 1, {kNoodles});
    Member(m, "B", 2, {});
    for (int i = 0; i < 3; ++i) Member(m, "X", 0, {});  // pages 4, 5 and 6
    Choose(m, 0, 2);
    ASSERT_EQ(m.s.modeStep, 3);
    m.s.modeFrame = 0;
    m.Frame();
    const ingame::MenuTexts& t = ingame::Texts();
    EXPECT_TRUE(m.Shows(112, 448, t.partnerLabels[0]));  // B, page 1
    // Recipient labels sit 128 pixels apart along y 448; B uses label 0 and page 4 uses label 3.
    EXPECT_TRUE(m.Shows(240, 448, t.partnerLabels[3]));  // page 4
    // The next position, for page 5, has no defined label, so it stays blank.
    EXPECT_TRUE(m.Blank(368, 448, 6));
  });
}

TEST(BagMenu, ACursorAndPageLeftByAnotherScreenAreBroughtBackBeforeTheyIndex) {
  ingame_test::WithMenu(3, 1, 0, [](Menu& m) {
    Status& a = Member(m, "A", 1, {kNoodles, 4});
    m.s.menuPage = 6;
    m.s.cursorY = 40;
    m.Frame();
    // An out-of-range page falls back to 0, and a cursor past the list is pulled to its last slot
    // (1 with two items).
    EXPECT_EQ(m.s.menuPage, 0);
    EXPECT_EQ(m.s.cursorY, 1);
    m.s.cursorY = -7;
    m.s.firstFrame = 1;  // compared unsigned: pulled to the last slot
    m.Frame();
    EXPECT_EQ(m.s.cursorY, 1);
    ASSERT_EQ(m.s.balloons.size(), 1u);
    // The balloon describes the item under the cursor, here item 4 in slot 1.
    EXPECT_EQ(m.s.balloons[0]->line1, m.s.itemList->GetDescription(4));
    Choose(m, 1, 3);
    m.Frame(0, {.punch = 1});
    // The cursor now indexes the right item, so discarding slot 1 removes the 4.
    EXPECT_EQ(a.party->items, std::vector<int16_t>{kNoodles});
  });
}

TEST(BagMenu, LeavingLowersSpiritAndStaminaToTheirMaximaAndPreparesTheMusic) {
  ingame_test::WithMenu(3, 2, 0, [](Menu& m) {
    Status& a = Member(m, "A", 1, {});
    Status& b = Member(m, "B", 2, {});
    Status& outsider = Member(m, "O", -1, {});
    a.stamina = 50;
    b.spirit = 45;
    outsider.stamina = 50;
    // Kicking out of the menu moves to mode 2.
    m.Frame(1, {.kick = 1});
    EXPECT_EQ(m.s.mode, 2);
    EXPECT_EQ(a.stamina, 40);
    EXPECT_EQ(b.spirit, 40);
    // Only party members are lowered to their maxima; the outsider on side -1 keeps stamina 50.
    EXPECT_EQ(outsider.stamina, 50);
    EXPECT_STREQ(m.s.pathBuffer, "Bgms/Stage3.wav");
    EXPECT_EQ(m.s.speakers[0], nullptr);
    // The first speaker is cleared along with its wait.
    EXPECT_EQ(m.s.speakWait[0], 0);
  });
}

TEST(BagMenu, SelectPagesThroughThePartyAndABookShowsItsCommand) {
  ingame_test::WithMenu(3, 1, 1, [](Menu& m) {
    Member(m, "A", 1, {kNoodles});
    Member(m, "B", 2, {300});
    // Select turns to the next member's page and plays sound 22.
    m.Frame(0, {.select = 1});
    EXPECT_EQ(m.s.menuPage, 1);
    EXPECT_EQ(m.Count(22), 1);
    m.Frame();
    ASSERT_EQ(m.s.balloons.size(), 1u);
    const std::string description = m.s.itemList->GetDescription(300);
    // For item 300 the balloon shows its description, then the wide blanks, then more text after
    // them.
    EXPECT_EQ(m.s.balloons[0]->line1.substr(0, description.size() + 4), description + ingame::kWideBlanks);
    EXPECT_GT(m.s.balloons[0]->line1.size(), description.size() + 4);
    // With two members, a second select wraps back to page 0.
    m.Frame(0, {.select = 1});
    EXPECT_EQ(m.s.menuPage, 0);
  });
}

}  // namespace bag_menu_test

namespace bag_menu_test {

TEST(BagMenu, TheItemAndRowCursorsShowInTheSecondHalfOfTheBlink) {
  ingame_test::WithMenu(3, 2, 0, [](Menu& m) {
    Member(m, "A", 1, {kNoodles, 4});
    m.s.cursorY = 1;
    // The item cursor "1P" (slot 1, y 176) and the row pointer show only while modeFrame is 16 to
    // 31, and modeFrame steps by one modulo 32, so 31 wraps to 0.
    for (int32_t phase : {0, 15, 16, 31}) {
      m.s.modeFrame = phase;
      m.Frame();
      const bool shown = phase >= 16;
      EXPECT_EQ(m.Shows(128, 176, "1P"), shown) << phase;
      m.Frame();  // a fresh picture for the second look
      m.s.modeFrame = phase;
      m.Frame();
      EXPECT_EQ(m.Shows(96, 448, ingame::kPointer), shown) << phase;
      EXPECT_EQ(m.s.modeFrame, (phase + 1) % 32);
    }
  });
}

}  // namespace bag_menu_test
