// The storehouse: the member loop, the bank's amount entry and transfers with their previews, and the
// item storage's lists, pages and refusals.
#include <gtest/gtest.h>

#include <climits>

#include "chara/status.h"
#include "menu/ingame_texts.h"
#include "text/speak_chara.h"
#include "text/text_table.h"
#include "town/home.h"
#include "town/town_fixture.h"

namespace bank_storage_test {

using partytest::Keys;
using partytest::PartyStage;
using towntest::Visit;

// A home visit already in the storehouse step `step` for member 0.
void AtStep(Visit& v, int32_t step) {
  // Every process row gets a true entry in defeatedFamilies, modeStep jumps straight to the wanted
  // step with firstFrame cleared, speakWait[0] is set to 10000, and one Frame draws that step so
  // TextAt and the balloons can be read at once.
  v.s.defeatedFamilies.assign(v.s.processRows.size(), true);
  v.s.modeStep = step;
  v.s.firstFrame = 0;
  v.s.speakWait[0] = 10000;
  v.Frame();
}

// Scans only the texts logged by the latest frame and matches a number entry at exactly (x, y); it
// returns nullptr when nothing is there, so callers assert before they read it.
const town::DrawnText* NumberAt(const Visit& v, int32_t x, int32_t y) {
  for (const town::DrawnText& t : v.log.texts)
    if (t.number && t.x == x && t.y == y) return &t;
  return nullptr;
}

// Two members and one player: member 0's menu shows "1P", and the turn passes to member 1 without
// leaving kMemberMenu.
TEST(HomeBank, MemberLoopVisitsEveryMemberThenTheMenu) {
  partytest::WithParty([](PartyStage& p) {
    Visit v(p, town::kHome, 2, 1);
    AtStep(v, town::kMemberMenu);
    EXPECT_EQ(v.TextAt(272, 144)->text, "1P");
    // The first Kick goes to the end row, the second ends the turn and nothing else.
    v.Push({0, 0, 0, 1});
    EXPECT_EQ(v.s.cursorY, 2);
    EXPECT_EQ(v.s.currentPlayer, 0);
    // Kick and Punch in one frame on the end row (cursorY 2): the turn passes to member 1.
    v.Push({0, 0, 1, 1});
    EXPECT_EQ(v.s.currentPlayer, 1);
    EXPECT_EQ(v.s.modeStep, town::kMemberMenu);
    v.Frame();
    EXPECT_EQ(v.TextAt(272, 144)->text, "Co") << "the partner's turn, steered by any player";
    // Down, Down, Punch from row 0 reaches row 2 of the partner's menu; that closes the loop, and
    // kHomeMenu opens with the cursor also on row 2.
    v.Push({0, 1});
    v.Push({0, 1});
    v.Push({0, 0, 1});
    EXPECT_EQ(v.s.modeStep, town::kHomeMenu);
    EXPECT_EQ(v.s.cursorY, 2);
  });
}

// Punch on row 0 of the bank menu opens kDeposit with seven zero digits; each case then pushes
// Punch once inside the entry.
TEST(HomeBank, TransfersAndSilentRefusals) {
  partytest::WithParty([](PartyStage& p) {
    Visit v(p, town::kHome, 1, 1);
    Party& purse = v.purse(0);
    AtStep(v, town::kBankMenu);
    v.Push({0, 0, 1});
    ASSERT_EQ(v.s.modeStep, town::kDeposit);
    ASSERT_EQ(v.s.amountDigits, std::vector<uint8_t>(7, 0));
    struct Case {
      const char* what;
      int32_t step, money, bank;
      std::vector<uint8_t> digits;
      int32_t moneyAfter, bankAfter;
    };
    // Digits are stored lowest place first: d100 has a 1 at index 2 (hundreds), and d2000 has a 2
    // at index 3 (thousands).
    const std::vector<uint8_t> d100{0, 0, 1, 0, 0, 0, 0}, d2000{0, 0, 0, 2, 0, 0, 0}, zero(7, 0);
    // A transfer happens only when the amount is above zero, fits what the source holds and keeps
    // the target within int32; for example, a bank of INT_MAX - 50 plus 100 would pass INT_MAX, so
    // nothing moves.
    const Case cases[] = {
        {"deposit past the purse", town::kDeposit, 1000, 0, d2000, 1000, 0},
        {"nothing entered", town::kDeposit, 1000, 0, zero, 1000, 0},
        {"deposit", town::kDeposit, 1000, 0, d100, 900, 100},
        {"deposit equal to the purse", town::kDeposit, 100, 5, d100, 0, 105},
        {"withdraw past the balance", town::kWithdraw, 0, 99, d100, 0, 99},
        {"withdraw", town::kWithdraw, 7, 2000, d2000, 2007, 0},
        {"balance past the largest", town::kDeposit, 1000, INT_MAX - 50, d100, 1000, INT_MAX - 50},
        {"purse past the largest", town::kWithdraw, INT_MAX - 10, 500, d100, INT_MAX - 10, 500},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(c.what);
      v.s.modeStep = c.step;
      purse.money = c.money;
      purse.storedMoney = c.bank;
      v.s.amountDigits = c.digits;
      // The cursor starts at 2 so the test can show that neither a transfer nor a refusal moves
      // it.
      v.s.amountDigitCursor = 2;
      p.sounds.clear();
      v.Push({0, 0, 1});
      EXPECT_EQ(purse.money, c.moneyAfter);
      EXPECT_EQ(purse.storedMoney, c.bankAfter);
      // Every transfer here moves a non-zero amount and changes the purse, so a changed purse
      // marks a success: sound 37 plays and the digits return to seven zeros.
      const bool moved = c.moneyAfter != c.money;
      EXPECT_EQ(v.s.amountDigits, moved ? zero : c.digits);
      EXPECT_EQ(v.s.amountDigitCursor, 2) << "the digit cursor stays";
      EXPECT_EQ(p.sounds, moved ? std::vector<int>{37} : std::vector<int>{});
      EXPECT_EQ(v.s.modeStep, c.step);
    }
    // Kick leaves the entry and drops the digits.
    v.s.amountDigits = d100;
    v.Push({0, 0, 0, 1});
    EXPECT_EQ(v.s.modeStep, town::kBankMenu);
    EXPECT_TRUE(v.s.amountDigits.empty());
    EXPECT_EQ(v.s.amountDigitCursor, 0);
  });
}

// Starts at 9 in the ones digit of a seven-digit entry and holds Up for 41 frames.
TEST(HomeBank, HeldUpRepeatsAndDigitsWrap) {
  partytest::WithParty([](PartyStage& p) {
    Visit v(p, town::kHome, 1, 1);
    AtStep(v, town::kDeposit);
    v.s.amountDigits = {9, 0, 0, 0, 0, 0, 0};
    std::vector<int> changedAt;
    for (int frame = 1; frame <= 41; ++frame) {
      // The hold is written before every frame so it lasts the whole loop; only frame 1 also
      // carries the Up push itself.
      v.s.inputs[0]->moveYHeld = -1;
      const uint8_t before = v.s.amountDigits[0];
      v.Frame(0, {0, frame == 1 ? -1 : 0});
      if (v.s.amountDigits[0] != before) changedAt.push_back(frame);
      if (frame == 1) {
        EXPECT_EQ(v.s.amountDigits[0], 0) << "9 goes round to 0";
      }
    }
    // A change on the push, again on frame 32, then every 4 frames: 9 → 0 → 1 → 2 → 3.
    EXPECT_EQ(changedAt, (std::vector<int>{1, 32, 36, 40}));
    v.s.inputs[0]->moveYHeld = 0;
    // Down takes one away; the digit cursor goes left to the millions and stops there silently.
    v.Push({0, 1});
    EXPECT_EQ(v.s.amountDigits[0], 2);
    for (int k = 0; k < 6; ++k) v.Push({-1});
    EXPECT_EQ(v.s.amountDigitCursor, 6);
    p.sounds.clear();
    v.Push({-1});
    EXPECT_EQ(v.s.amountDigitCursor, 6);
    EXPECT_TRUE(p.sounds.empty());
    v.Push({1});
    EXPECT_EQ(v.s.amountDigitCursor, 5);
  });
}

// Bank 50, purse 1000: the preview adds or removes the typed amount without clamping, so
// withdrawing 100 shows -50 and depositing 20000 shows -19000 in the purse. Painter 3 marks a
// figure that grows, 2 one that shrinks and 0 one that is unchanged.
TEST(HomeBank, PreviewsGrowGreenAndShrinkRed) {
  partytest::WithParty([](PartyStage& p) {
    Visit v(p, town::kHome, 1, 1);
    v.purse(0).storedMoney = 50;
    AtStep(v, town::kDeposit);
    struct Case {
      int32_t step;
      std::vector<uint8_t> digits;
      std::string balance, purse;
      int32_t balancePainter, pursePainter;
    };
    const Case cases[] = {
        {town::kDeposit, {0, 0, 1}, "150", "900", 3, 2},
        {town::kWithdraw, {0, 0, 1}, "-50", "1100", 2, 3},
        {town::kDeposit, {0, 0, 0}, "50", "1000", 0, 0},
        {town::kBankMenu, {}, "50", "1000", 0, 0},
        {town::kDeposit, {0, 0, 0, 0, 2}, "20050", "-19000", 3, 2},
    };
    for (const Case& c : cases) {
      v.s.modeStep = c.step;
      v.s.amountDigits = c.digits;
      v.Frame();
      // The balance figure is drawn at (448, 272) and the purse figure at (448, 368).
      const town::DrawnText* balance = NumberAt(v, 448, 272);
      const town::DrawnText* purse = NumberAt(v, 448, 368);
      ASSERT_TRUE(balance && purse);
      EXPECT_EQ(balance->text, c.balance);
      EXPECT_EQ(purse->text, c.purse);
      EXPECT_EQ(balance->painter, c.balancePainter);
      EXPECT_EQ(purse->painter, c.pursePainter);
    }
  });
}

// 17 stored items make two pages: 16 on the first and 1 on the second.
TEST(HomeStorage, PagesArrowsAndTakingTheLastEntryOfAPage) {
  partytest::WithParty([](PartyStage& p) {
    Visit v(p, town::kHome, 1, 1);
    Party& party = v.purse(0);
    party.items.clear();
    party.inUse.clear();
    party.items2.assign(17, 1);
    party.items2[16] = 2;
    AtStep(v, town::kTakeItem);
    // modeFrame is fixed at 20 before each push, so every drawn frame sees the same modeFrame
    // value.
    auto frame = [&](const Keys& k) {
      v.s.modeFrame = 20;
      v.Push(k);
    };
    frame({});
    EXPECT_TRUE(v.TextAt(576, 384) && v.TextAt(576, 384)->text == town::kNextPageMark);
    EXPECT_EQ(v.TextAt(256, 384), nullptr);
    v.s.cursorY = 5;
    // Right from row 5 goes to page 2, and the cursor is pulled to row 0 because that page holds
    // only one entry.
    frame({1});
    EXPECT_EQ(v.s.cursorX, 1);
    EXPECT_EQ(v.s.cursorY, 0) << "the page has one entry";
    frame({});
    EXPECT_EQ(v.TextAt(576, 384), nullptr);
    EXPECT_TRUE(v.TextAt(256, 384) && v.TextAt(256, 384)->text == town::kPrevPageMark);
    p.sounds.clear();
    // Taking page 2's only entry moves item 2 into the empty bag with a clear inUse bit, leaves 16
    // stored, sends the cursor to page 1 row 15 and plays sound 39.
    frame({0, 0, 1});
    EXPECT_EQ(party.items, (std::vector<int16_t>{2}));
    EXPECT_EQ(party.inUse, (std::vector<bool>{false}));
    EXPECT_EQ(party.items2.size(), 16u);
    EXPECT_EQ(v.s.cursorX, 0);
    EXPECT_EQ(v.s.cursorY, 15);
    EXPECT_EQ(p.sounds, (std::vector<int>{39}));
    // 16 stored: one page, no arrow; a full bag refuses silently.
    frame({});
    EXPECT_EQ(v.TextAt(576, 384), nullptr);
    // A bag of 16 counts as full.
    party.items.assign(16, 3);
    party.inUse.assign(16, false);
    p.sounds.clear();
    frame({0, 0, 1});
    EXPECT_EQ(party.items2.size(), 16u);
    EXPECT_EQ(party.items.size(), 16u);
    EXPECT_TRUE(p.sounds.empty());
  });
}

// Bag {4, 5, 6} with inUse {true, false}: Punch on row 0 hits an entry in use and is refused.
TEST(HomeStorage, StoringSkipsEntriesInUse) {
  partytest::WithParty([](PartyStage& p) {
    Visit v(p, town::kHome, 1, 1);
    Party& party = v.purse(0);
    party.items = {4, 5, 6};
    party.inUse = {true, false};  // the third entry has no bit: it reads clear
    party.items2.clear();
    AtStep(v, town::kStoreItem);
    p.sounds.clear();
    v.Push({0, 0, 1});
    EXPECT_EQ(party.items.size(), 3u);
    EXPECT_TRUE(p.sounds.empty());
    EXPECT_EQ(v.s.balloons.size(), 1u) << "only the description comes again";
    v.s.cursorY = 2;
    // Storing the bottom entry appends it to storage, and the cursor follows the shorter list up
    // to row 1.
    v.Push({0, 0, 1});
    EXPECT_EQ(party.items, (std::vector<int16_t>{4, 5}));
    EXPECT_EQ(party.items2, (std::vector<int16_t>{6}));
    EXPECT_EQ(v.s.cursorY, 1) << "the bottom entry went: the cursor goes up";
    EXPECT_EQ(p.sounds, (std::vector<int>{39}));
    // Row 1 is now stored too, landing after 6; inUse shrinks with the bag to {true}.
    v.Push({0, 0, 1});
    EXPECT_EQ(party.items2, (std::vector<int16_t>{6, 5}));
    EXPECT_EQ(party.inUse, (std::vector<bool>{true}));
    // The in-use entry is marked; an emptied bag shows the empty row and no description.
    v.s.modeFrame = 20;
    v.Frame();
    ASSERT_NE(v.TextAt(288, 144), nullptr);
    EXPECT_EQ(v.TextAt(288, 144)->text, town::kInUseMark);
    party.inUse = {false};
    v.Push({0, 0, 1});
    EXPECT_TRUE(party.items.empty());
    v.Frame();
    EXPECT_TRUE(v.TextAt(304, 144) && v.TextAt(304, 144)->text == town::HomeWords().empty);
    EXPECT_TRUE(v.s.balloons.empty());
  });
}

// FindItem picks an item index at or above kFirstBook + 1, which is placed second in storage.
TEST(HomeStorage, SkillBookDescriptionEndsWithItsCommand) {
  partytest::WithParty([](PartyStage& p) {
    Visit v(p, town::kHome, 1, 1);
    Party& party = v.purse(0);
    const int32_t book = towntest::FindItem(*v.s.itemList, [](int32_t i) { return i >= ItemList::kFirstBook + 1; });
    ASSERT_GE(book, ItemList::kFirstBook);
    party.items2 = {1, int16_t(book)};
    AtStep(v, town::kTakeItem);
    EXPECT_TRUE(v.s.balloons.empty()) << "no description before a key";
    // Down moves to row 1, the book, and its description appears in the one balloon.
    v.Push({0, 1});
    ASSERT_EQ(v.s.balloons.size(), 1u);
    // The command text is looked up by the book's offset from kFirstBook and follows kWideBlanks
    // at the end of the description, which workText also holds.
    const std::string expected = ingame::kWideBlanks + v.s.textTable->SpecialMoveCommand(book - ItemList::kFirstBook);
    const std::string& text = v.s.balloons[0]->line1;
    ASSERT_GE(text.size(), expected.size());
    EXPECT_EQ(text.substr(text.size() - expected.size()), expected);
    EXPECT_EQ(v.s.workText, text);
  });
}

}  // namespace bank_storage_test
