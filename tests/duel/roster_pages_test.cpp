// The save pages, the pool pages and the roster they make up.
#include <gtest/gtest.h>

#include "duel/list_texts.h"
#include "duel/save_rosters.h"
#include "duel/roster.h"
#include "duel/setup_pages.h"
#include "duel/setup_texts.h"
#include "catalogue/item_list.h"
#include "duel_fixture.h"
#include "text/speak_chara.h"

using duel_fixture::MenuSounds;
using duel_fixture::WithGame;
using duel_fixture::Push;

namespace {

// Sets only the button named by the character: 'a' A, 'b' B, 's' Select, 'S' Start; any other
// character presses nothing.
duel::MenuControls Press(char button) {
  duel::MenuControls in;
  in.a = button == 'a';
  in.b = button == 'b';
  in.select = button == 's';
  in.start = button == 'S';
  return in;
}

// A character line: name, person, side, ten attributes of `attribute`, then the rest of a record.
std::string CharaLine(const std::string& name, int side, int attribute) {
  // Person is always 1; the ten attribute fields all hold `attribute`, then fixed spirit, stamina,
  // growth, experience, held object, move lists and orders fill out the record.
  std::string line = "C," + name + ",1," + std::to_string(side) + ",";
  for (int k = 0; k < 10; ++k) line += std::to_string(attribute) + ",";
  line += "50,60,";
  for (int k = 0; k < 10; ++k) line += "1,";
  return line + "900,0,-3-,-4-,1,2,3,4,";
}

std::string SaveFile(const std::vector<std::string>& charas) {
  // The character lines sit between the two markers and end in CR LF; the LF-only test below
  // removes the CRs from this same text.
  std::string text = "damaged check line\r\n#CHARADATASTART#\r\n";
  for (const std::string& line : charas) text += line + "\r\n";
  return text + "#CHARADATAEND#\r\n";
}

// Shorthand for duel::texts::Stored, the form the page texts are compared in.
std::string Gbk(const char* utf8) { return duel::texts::Stored(utf8); }

// Slot 0: twenty characters with sides 0..5 in turn; slot 2: three characters; slot 5: no characters.
void WriteSaves(const testing_support::TempDir& dir) {
  // Names N0..N19 with side k % 6, so N3 has side 3 and N5 side 5; slot 5's file has no character
  // section, and slots 1, 3, 4, 6 and 7 get no file.
  std::vector<std::string> twenty;
  for (int k = 0; k < 20; ++k) twenty.push_back(CharaLine("N" + std::to_string(k), k % 6, k));
  dir.Write("Datas/Save0.txt", SaveFile(twenty));
  dir.Write("Datas/Save2.txt", SaveFile({CharaLine("X", 1, 1), CharaLine("Y", 2, 2), CharaLine("Z", 1, 3)}));
  dir.Write("Datas/Save5.txt", "only a check line\r\n");
}

// Reads the summary only on first use, then puts the page on step 4 with the slot cursor set and
// presses A, so the caller sees step 5 only if the slot opened.
void OpenSlot(CScreenStage& s, int slot) {
  if (s.saveSlotSummary.saveSlotExists.empty()) duel::ReadSaveSummary(s);
  s.modeStep = 4;
  s.saveSlot = int16_t(slot);
  duel::SaveSlotPage(s, Press('a'));
}

TEST(DuelSavePages, SlotCursorMovesInTwoColumnsOfFour) {
  WithGame([](CScreenStage& s) {
    MenuSounds sounds;
    struct Case {
      int from, x, y, to, sounds;
    };
    // Each case is start slot, push x and y, expected slot and sound count; 3 down runs from the
    // foot of the first column onto 4, 1 right jumps four to 5, while 0 up and 7 down stay silent.
    for (const Case& c : {Case{3, 0, 1, 4, 1}, Case{0, 0, -1, 0, 0}, Case{7, 0, 1, 7, 0}, Case{1, 1, 0, 5, 1},
                          Case{6, -1, 0, 2, 1}}) {
      s.modeStep = 4;
      s.saveSlot = int16_t(c.from);
      duel::SaveSlotPage(s, Push(c.x, c.y));
      EXPECT_EQ(s.saveSlot, c.to) << c.from << " by " << c.x << "," << c.y;
      EXPECT_EQ(sounds.Take(), c.sounds) << c.from;
    }
    // Left from slots 0..3 and right from 4..7 have no column to move into, so the slot and the
    // sound count stay unchanged.
    for (int slot = 0; slot < 8; ++slot) {
      s.saveSlot = int16_t(slot);
      duel::SaveSlotPage(s, Push(slot < 4 ? -1 : 1, 0));
      EXPECT_EQ(s.saveSlot, slot);
      EXPECT_EQ(sounds.Take(), 0) << "no column beyond slot " << slot;
    }
    // B leaves the slot page for step 1 with the cursor on row 2 and the slot reset to 0.
    s.saveSlot = 6;
    duel::SaveSlotPage(s, Press('b'));
    EXPECT_EQ(s.modeStep, 1);
    EXPECT_EQ(s.cursorY, 2);
    EXPECT_EQ(s.saveSlot, 0);
  });
}

TEST(DuelSavePages, OpeningChoosingAndReopeningASlot) {
  WithGame(
      [](CScreenStage& s) {
        // One choice vector per slot must exist before a slot is opened.
        s.saveCharaOn.assign(8, {});
        MenuSounds sounds;
        // Slot 1 has no file, so A neither opens it nor plays a sound.
        OpenSlot(s, 1);
        EXPECT_EQ(s.modeStep, 4) << "a slot without a file does not open";
        EXPECT_EQ(sounds.Take(), 0);

        OpenSlot(s, 0);
        ASSERT_EQ(s.modeStep, 5);
        EXPECT_EQ(s.saveCharaOn[0], std::vector<bool>(20, false));
        EXPECT_EQ(s.cursorY, 0);
        ASSERT_EQ(s.balloons2.size(), 1u);
        EXPECT_EQ(s.balloons2[0]->line1, duel::texts::Stored("Ａ键设置存档", 20));
        std::vector<duel::ListLine> lines = duel::SaveCharaLines(s);
        // Twenty characters fill the first page with 18 lines; the rest go on a second page.
        ASSERT_EQ(lines.size(), 18u);
        for (const duel::ListLine& line : lines) EXPECT_EQ(line.font, 1) << "nothing chosen yet";

        // Select turns all bits on when none are set and all off when all are set; after A chooses
        // record 1, Select with only some chosen turns all on.
        duel::SaveCharaPage(s, Press('s'));
        EXPECT_EQ(s.saveCharaOn[0], std::vector<bool>(20, true));
        duel::SaveCharaPage(s, Press('s'));
        EXPECT_EQ(s.saveCharaOn[0], std::vector<bool>(20, false));
        duel::SaveCharaPage(s, Push(0, 1));
        duel::SaveCharaPage(s, Press('a'));
        duel::SaveCharaPage(s, Press('s'));
        EXPECT_EQ(s.saveCharaOn[0], std::vector<bool>(20, true)) << "some chosen: Select chooses all";
        // A at cursor 1 unchooses record 1, then Start returns to step 4 without filling the
        // loaded rows and removes the balloon.
        duel::SaveCharaPage(s, Press('a'));
        duel::SaveCharaPage(s, Press('S'));
        EXPECT_EQ(s.modeStep, 4);
        EXPECT_TRUE(s.loadedCharaData.rows.empty());
        EXPECT_TRUE(s.balloons2.empty());

        // Slot 2 gets its own three bits; leaving it with B and reopening slot 0 finds slot 0's
        // bits as they were left.
        OpenSlot(s, 2);
        EXPECT_EQ(s.saveCharaOn[2], std::vector<bool>(3, false)) << "each slot has its own choice";
        duel::SaveCharaPage(s, Press('b'));
        OpenSlot(s, 0);
        std::vector<bool> kept(20, true);
        kept[1] = false;
        EXPECT_EQ(s.saveCharaOn[0], kept);
      },
      WriteSaves);
}

TEST(DuelSavePages, CharacterLinesPagesAndLabels) {
  WithGame(
      [](CScreenStage& s) {
        s.saveCharaOn.assign(8, {});
        OpenSlot(s, 0);
        std::vector<duel::ListLine> lines = duel::SaveCharaLines(s);
        ASSERT_EQ(lines.size(), 18u);
        // Name filled to five cells, party label (sides 1..4 only), total in four cells.
        const std::string blank = Gbk("　");
        EXPECT_EQ(lines[0].text, "N0" + blank + blank + blank + blank + Gbk("　ー　　") + blank + blank + blank + "00");
        EXPECT_EQ(lines[3].text, "N3" + blank + blank + blank + blank + Gbk("　３Ｐ　") + blank + blank + "30" + "00");
        EXPECT_EQ(lines[5].text.substr(10, 8), Gbk("　ー　　")) << "side 5";
        EXPECT_EQ(lines[9].x, 352);
        EXPECT_EQ(lines[9].y, 128);

        // Right from 11 is refused (no 20), Down walks to 18: the second page.
        s.cursorY = 11;
        // Right adds a column of nine, so 11 would become 20, which does not exist and is refused.
        duel::SaveCharaPage(s, Push(1, 0));
        EXPECT_EQ(s.cursorY, 11);
        s.cursorY = 17;
        duel::SaveCharaPage(s, Push(0, 1));
        EXPECT_EQ(s.cursorY, 18);
        lines = duel::SaveCharaLines(s);
        // The second page holds only N18 and N19, the second of them one row below the first at x
        // 32.
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[0].text.substr(0, 3), "N18");
        EXPECT_EQ(lines[1].text.substr(0, 3), "N19");
        EXPECT_EQ(lines[1].x, 32);
        EXPECT_EQ(lines[1].y, 160);
      },
      WriteSaves);
}

TEST(DuelSavePages, EmptyOrShrunkSlotsAreSafe) {
  WithGame(
      [](CScreenStage& s) {
        duel::ReadSaveSummary(s);
        s.saveCharaOn.assign(8, {});
        MenuSounds sounds;
        // Slot 5's file has no character section, yet it still opens on step 5 with an empty
        // choice vector.
        OpenSlot(s, 5);
        ASSERT_EQ(s.modeStep, 5);
        sounds.Take();
        // A and Select find no line to switch, so no bits are made.
        for (char button : {'a', 's'}) {
          duel::SaveCharaPage(s, Press(button));
          EXPECT_TRUE(s.saveCharaOn[5].empty());
        }
        // With no lines the cursor cannot move and no sound plays; drawing the empty page must
        // still run through.
        duel::SaveCharaPage(s, Push(1, 1));
        EXPECT_EQ(sounds.Take(), 0);
        EXPECT_TRUE(duel::SaveCharaLines(s).empty());
        duel::DrawSaveCharas(s);

        // Bits made from twenty lines, the file now holding three: only three lines are drawn.
        duel::SaveCharaPage(s, Press('b'));
        // Twenty bits stay from earlier while the file holds three, and cursor 5 lies past them;
        // only the file's three lines are listed and drawn.
        s.saveCharaOn[2].assign(20, true);
        OpenSlot(s, 2);
        s.cursorY = 5;
        EXPECT_EQ(duel::SaveCharaLines(s).size(), 3u);
        duel::DrawSaveCharas(s);
      },
      WriteSaves);
}

// A slot whose lines end in LF alone (an editor saved it so) lists, opens and hands over the same
// members as the game's own CR LF file.
TEST(DuelSavePages, ALineFeedOnlySlotOpensWithItsMembers) {
  WithGame(
      [](CScreenStage& s) {
        // Ten first-table rows let person 1 pass the table check that the reader applies to each
        // character line.
        s.charaRows.assign(10, {});
        s.saveCharaOn.assign(8, {});
        OpenSlot(s, 4);
        // The summary names come from the LF-only file the same as from a CR LF one.
        EXPECT_EQ(s.saveSlotSummary.saveSlotNames[4], (std::vector<std::string>{"X", "Y", "Z"}));
        ASSERT_EQ(s.modeStep, 5);
        const std::vector<duel::ListLine> lines = duel::SaveCharaLines(s);
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_EQ(lines[2].text.substr(0, 1), "Z");
        duel::SaveCharaPage(s, Press('s'));
        EXPECT_EQ(s.saveCharaOn[4], std::vector<bool>(3, true));
        duel::ReadChosenSaveCharacters(s);
        EXPECT_EQ(s.saveCharaNames[4], (std::vector<std::string>{"X", "Y", "Z"}));
        // The player line's fields 1, 2 and 5 become the values {5, 6, 7}; the empty third and
        // fourth fields are the bag and owned lists.
        EXPECT_EQ(s.savePlayerValues[4], (std::vector<std::vector<int32_t>>{{5, 6, 7}}));
      },
      [](const testing_support::TempDir& dir) {
        std::string bytes = SaveFile({CharaLine("X", 1, 1), CharaLine("Y", 2, 2), CharaLine("Z", 1, 3)}) +
                            "#PLAYERDATASTART#\r\nP,5,6,,,7,\r\n#PLAYERDATAEND#\r\n";
        // Drops every CR, leaving LF-only line ends.
        std::erase(bytes, '\r');
        dir.Write("Datas/Save4.txt", bytes);
      });
}

TEST(DuelPoolPages, CursorChoiceAndLeaving) {
  WithGame([](CScreenStage& s) {
    MenuSounds sounds;
    // Forty pool entries, all chosen, on the fighter pool page (step 2).
    s.charaPool.assign(40, 0);
    s.charaPoolOn.assign(40, true);
    s.modeStep = 2;
    struct Case {
      int from, x, y, to;
    };
    // Right adds nine: 30 goes to 39, while 31 would reach 40 and is refused; 39 down, 4 left and
    // 0 up are refused too, and a sound plays only when the cursor moves.
    for (const Case& c : {Case{30, 1, 0, 39}, Case{31, 1, 0, 31}, Case{39, 0, 1, 39}, Case{4, -1, 0, 4}, Case{0, 0, -1, 0}}) {
      s.cursorY = c.from;
      duel::FighterPoolPage(s, Push(c.x, c.y));
      EXPECT_EQ(s.cursorY, c.to) << c.from;
      EXPECT_EQ(sounds.Take(), c.to != c.from ? 1 : 0) << c.from;
    }
    s.cursorY = 39;
    // A page holds 36 entries, so cursor 39 shows entries 36..39, the last at x 16, y 224.
    std::vector<duel::ListLine> lines = duel::FighterPoolLines(s);
    ASSERT_EQ(lines.size(), 4u) << "positions 36..39 on the second page";
    EXPECT_EQ(lines[3].x, 16);
    EXPECT_EQ(lines[3].y, 128 + 96);

    s.cursorY = 2;
    // A turns off entry 2; Select then turns all on since some were off, and a second Select turns
    // all off.
    duel::FighterPoolPage(s, Press('a'));
    EXPECT_FALSE(s.charaPoolOn[2]);
    duel::FighterPoolPage(s, Press('s'));
    EXPECT_EQ(s.charaPoolOn, std::vector<bool>(40, true));
    duel::FighterPoolPage(s, Press('s'));
    EXPECT_EQ(s.charaPoolOn, std::vector<bool>(40, false));
    // Start leaves the pool for step 1 with the cursor on row 0.
    duel::FighterPoolPage(s, Press('S'));
    EXPECT_EQ(s.modeStep, 1);
    EXPECT_EQ(s.cursorY, 0);

    s.teamPool.clear();
    s.teamPoolOn.clear();
    s.modeStep = 3;
    s.cursorY = 0;
    sounds.Take();
    // With an empty team pool neither A nor Select plays a sound or makes bits; B returns to step
    // 1 on row 1.
    for (char button : {'a', 's'}) duel::TeamPoolPage(s, Press(button));
    EXPECT_EQ(sounds.Take(), 0) << "an empty pool has nothing to switch";
    EXPECT_TRUE(s.teamPoolOn.empty());
    duel::TeamPoolPage(s, Press('b'));
    EXPECT_EQ(s.modeStep, 1);
    EXPECT_EQ(s.cursorY, 1);
  });
}

TEST(DuelPoolPages, EntryTexts) {
  WithGame([](CScreenStage& s) {
    const std::string blank = Gbk("　");
    s.duelCharaRows = {{0, 1234}};
    s.duelCharaNames = {Gbk("甲乙丙丁戊")};
    s.duelChara2Rows = {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}};
    s.duelChara2Names = {"AB"};
    s.charaPool = {0, 7, 0};  // row 7 of the first table is missing
    s.charaPoolOn = {true, true, false};
    s.cursorY = 0;
    std::vector<duel::ListLine> lines = duel::FighterPoolLines(s);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].text, Gbk("甲乙丙丁戊") + "10203040");
    // Pool entry 1 names a missing first-table row, so it shows blanks and a zero total rather
    // than being skipped.
    EXPECT_EQ(lines[1].text, blank + blank + blank + blank + blank + blank + blank + blank + "00");
    EXPECT_EQ(lines[2].text, "AB" + blank + blank + blank + blank + blank + blank + "5050") << "second table: 1..10 summed";
    EXPECT_EQ(lines[2].font, 1);

    s.familyNames = {Gbk("三个字"), Gbk("五个字五字")};
    s.familyBytes = {{7}, {123}};
    // Team row 9 has no family data, yet it still yields a line, giving three lines for three
    // entries.
    s.teamPool = {0, 1, 9};
    s.teamPoolOn = {false, true, false};
    lines = duel::TeamPoolLines(s);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].text, Gbk("三个字") + blank + blank + duel::texts::Stored("队伍  ", 6) + blank + blank + blank + "70");
    EXPECT_EQ(lines[1].text, Gbk("五个字五字") + duel::texts::Stored("队伍  ", 6) + blank + "10" + "20" + "30");
    // Entry 1 is chosen and takes font 0, where unchosen entries take font 1.
    EXPECT_EQ(lines[1].font, 0);
  });
}

TEST(DuelRoster, IndicesNameSaveCharactersPoolFightersAndTeamMembers) {
  WithGame([](CScreenStage& s) {
    s.saveCharaValues = {{}, {{0, 1}, {0, 2}}};
    s.saveCharaNames = {{}, {"s0", "s1"}};
    s.charaPool = {10, 11, 12, 13, 14, 15};
    s.duelChara2Rows = {{}, {}};  // positions 4 and 5 are second-table rows
    s.charaPoolOn = {false, false, true, false, false, true};
    s.teamPool = {20, 21, 22, 23};
    s.teamPoolOn = {true, false, false, true};
    // Indices run over slot 1's two save characters, then the chosen pool entries (positions 2 and
    // 5), then twenty members for each chosen team (rows 20 and 23).
    s.duelCharaTotal = 1;
    for (int r : {0, 1}) {
      const duel::Fighter f = duel::ResolveFighter(s, r);
      EXPECT_EQ(f.kind, duel::FighterKind::Save);
      EXPECT_EQ(f.slot, 1);
      EXPECT_EQ(f.record, r);
    }
    duel::Fighter f = duel::ResolveFighter(s, 2);
    EXPECT_EQ(f.kind, duel::FighterKind::FirstTable);
    EXPECT_EQ(f.row, 12);
    f = duel::ResolveFighter(s, 3);
    EXPECT_EQ(f.kind, duel::FighterKind::SecondTable);
    EXPECT_EQ(f.row, 15);
    // 4 + 25 is past team 20's twenty members, so it lands on team 23, member 5; 4 + 40 is past
    // both teams and gives None, as does -1.
    f = duel::ResolveFighter(s, 2 + 2 + 25);
    EXPECT_EQ(f.kind, duel::FighterKind::TeamMember);
    EXPECT_EQ(f.row, 23);
    EXPECT_EQ(f.member, 5);
    EXPECT_EQ(duel::ResolveFighter(s, 2 + 2 + 40).kind, duel::FighterKind::None);
    EXPECT_EQ(duel::ResolveFighter(s, -1).kind, duel::FighterKind::None);

    // Missing rows on the way give no style and an empty name.
    EXPECT_EQ(duel::FighterStyle(s, f), nullptr);
    EXPECT_EQ(duel::FighterName(s, f), "");
    // Family rows now exist for row 23, so the style resolves to the comStyleRows row whose first
    // value is 9.
    s.familyBytes.assign(24, {0, 0, 1});
    s.familyTexts.assign(24, {"m0", "m1"});
    s.comStyleRows = {{}, {9}};
    ASSERT_NE(duel::FighterStyle(s, f), nullptr);
    EXPECT_EQ((*duel::FighterStyle(s, f))[0], 9);
    // Member 5 has only two names in its team row, so the name is empty while member 1 reads "m1".
    EXPECT_EQ(duel::FighterName(s, f), "") << "a team row with fewer names than members";
    EXPECT_EQ(duel::FighterName(s, duel::ResolveFighter(s, 2 + 2 + 21)), "m1");
    EXPECT_EQ(duel::FighterName(s, duel::ResolveFighter(s, 1)), "s1");
  });
}

TEST(DuelRoster, SaveCharacterItemBonus) {
  WithGame([](CScreenStage& s) {
    ASSERT_NE(s.itemList, nullptr);
    ItemList& items = *s.itemList;
    ASSERT_GE(items.kinds.size(), 10u);
    // Overwrites an item's kind and price so the bonus is computed from known items: item 1 is the
    // doubler of kind 101.
    const auto kind = [&](int item, int g, int price) {
      items.kinds[size_t(item)] = g;
      items.prices[size_t(item)] = price;
    };
    kind(1, 101, 0);
    kind(2, 3, 500);
    kind(3, 3, 150);
    kind(4, 50, 0);
    kind(5, 100, 0);
    // The records' second values put records 0 and 2 in parties 1 and 2 and record 1 in party 0,
    // which has no bag and gets no bonus.
    s.saveCharaValues = {{{0, 1}, {0, 0}, {0, 2}}};
    s.savePlayerBags = {{{1, 2, 2, 3, 4, 5}, {4, -7, 999999}}};
    struct Case {
      int record;
      std::vector<int32_t> owned;
      int bonus;
    };
    // Owned positions index the party's bag: {1, 2} takes items 2 and 2 for 60, and adding
    // position 0 brings in item 1, doubling it to 120; party 2's bag positions 1 and 2 hold -7 and
    // 999999, which add nothing, leaving item 4's 20.
    for (const Case& c : {Case{0, {0, 1, 2}, 120}, Case{0, {1, 2}, 60}, Case{0, {3, 4, 5}, 30}, Case{0, {}, 0},
                          Case{1, {0, 1, 2}, 0}, Case{2, {0, 1, 2}, 20}}) {
      s.savePlayerOwned = {{c.owned, {0, 1, 2}}};
      duel::Fighter f;
      f.kind = duel::FighterKind::Save;
      f.slot = 0;
      f.record = c.record;
      EXPECT_EQ(duel::SaveItemBonus(s, f), c.bonus) << c.record << " owning " << c.owned.size();
    }
  });
}

}  // namespace
