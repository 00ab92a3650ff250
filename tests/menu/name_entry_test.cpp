// The name entry: the grid and its wraps, writing and marks, the erasure, the hidden words with their
// refusal and bonuses, the trim of a finished name, Select and Start.
#include <gtest/gtest.h>

#include "game/game_globals.h"
#include "ingame_fixture.h"
#include "shell/sound.h"
#include "menu/name_grid.h"
#include "platform/encoding.h"

namespace name_entry_test {

using ingame_test::Menu;
using ingame_test::Push;

// Test literals are written in UTF-8, but names and grid cells hold the bytes enc::Cp932 gives, so
// every expected text in this file passes through here before it is compared.
std::string S(const char* utf8) { return enc::Cp932(utf8); }

// A name entry open on member 0 (standing, entry open), with `members` party members.
void WithEntry(int members, const std::function<void(Menu&)>& body) {
  // Mode 21 is the mode the refusal and walking checks below expect to stay in, so the entry is
  // opened in it directly rather than reached through the title.
  ingame_test::WithMenu(21, 1, 0, [&](Menu& m) {
    // Members get empty names here; Named(m, i) reaches member i through this list, so a test must
    // ask for at least i + 1 members.
    for (int i = 0; i < members; ++i) m.s.party.push_back(m.AddPerson("", 1));
    // With modeStep 1 the first Frame already handles buttons; the Select test shows that modeStep
    // 0 is the walking state, in which Start does nothing.
    m.s.modeStep = 1;
    m.s.nameEntryStep = 1;
    m.s.nameSlideX = 384;
    m.s.namePosition = m.s.nameMember = m.s.nameTarget = 0;
    // A non-empty candidate list makes Start lead back to the set-up; the Select and Start test
    // clears it to reach mode 11 instead.
    m.s.setupCandidates = {0, 1, 2, 3};
    body(m);
    m.s.party.clear();
    // A granted hidden word loads new music into bgm, so it is deleted and cleared here before the
    // fixture ends.
    delete m.s.bgm;
    m.s.bgm = nullptr;
  });
}

// No bounds check: i must be below the member count given to WithEntry.
Status& Named(Menu& m, int i = 0) { return *m.s.party[size_t(i)]->status; }

// Punch on the cell (x, y).
void Choose(Menu& m, int x, int y) {
  // The cursor is placed directly, so one punch frame writes that cell without any cursor moves or
  // repeat timing in between.
  m.s.cursorX = x;
  m.s.cursorY = y;
  m.Frame(0, {.punch = 1});
}

TEST(NameGrid, CellsVoicingAndPlaces) {
  EXPECT_EQ(names::CellAt(0, 1).text, S("か"));
  EXPECT_EQ(names::CellAt(6, 2).text, S("　"));
  EXPECT_EQ(names::CellAt(14, 6).text, S("　"));
  EXPECT_EQ(names::CellAt(11, 5).text, S("Ⅱ"));
  EXPECT_EQ(names::CellAt(16, 3).text, "^2");
  EXPECT_EQ(names::CellAt(15, 0).kind, names::CellKind::Voicing);
  EXPECT_EQ(names::CellAt(16, 0).kind, names::CellKind::SemiVoicing);
  EXPECT_EQ(names::CellAt(15, 6).kind, names::CellKind::End);

  // Each row holds a unit and what Voiced and SemiVoiced return for it, with nullptr where the
  // optional must be empty; the marks act as toggles, so ご gives back こ and SemiVoiced on ば gives
  // ぱ.
  struct Case { const char* unit; const char* voiced; const char* semi; } cases[] = {
      {"か", "が", nullptr}, {"ご", "こ", nullptr}, {"ぱ", "ば", "は"}, {"ば", "は", "ぱ"},
      {"は", "ば", "ぱ"},    {"あ", nullptr, nullptr}, {"ど", "と", nullptr},
  };
  for (const Case& c : cases) {
    auto v = names::Voiced(S(c.unit));
    auto p = names::SemiVoiced(S(c.unit));
    EXPECT_EQ(v.has_value(), c.voiced != nullptr) << c.unit;
    // The value is compared only when both sides have one, so a has_value mismatch is reported
    // once by the check above instead of dereferencing an empty optional.
    if (v && c.voiced) {
      EXPECT_EQ(*v, S(c.voiced)) << c.unit;
    }
    EXPECT_EQ(p.has_value(), c.semi != nullptr) << c.unit;
    if (p && c.semi) {
      EXPECT_EQ(*p, S(c.semi)) << c.unit;
    }
  }

  // A write past the end pads with blanks first; a place outside 0..4 writes nothing.
  std::string name = S("あ");
  // The name holds one two-byte unit; a write at place 3 first pads places 1 and 2 with full-width
  // blanks, giving four units.
  names::WriteAt(name, 3, S("い"));
  EXPECT_EQ(name, S("あ　　い"));
  names::WriteAt(name, 5, S("う"));
  names::WriteAt(name, -1, S("う"));
  EXPECT_EQ(name, S("あ　　い"));
  std::string blanks = S("　あ　　");
  // Only trailing blanks go; the leading blank stays, so units keep their places.
  names::TrimBlanks(blanks);
  EXPECT_EQ(blanks, S("　あ"));
}

TEST(NameEntry, TheCursorSkipsAndWrapsAsTheGridSays) {
  WithEntry(1, [](Menu& m) {
    // Right past column 15 wraps to the next row's start ((15, 4) to (0, 5)), the last cell wraps
    // to (0, 0) and back; down from column 16 onto row 4 lands on column 15. Each push sounds 23
    // once.
    struct Case { int x, y; Push push; int toX, toY; } cases[] = {
        {15, 4, {.x = 1}, 0, 5},  {15, 6, {.x = 1}, 0, 0},   {0, 0, {.x = -1}, 15, 6},
        {16, 3, {.y = 1}, 15, 4}, {16, 0, {.y = -1}, 15, 6}, {14, 2, {.x = 1}, 15, 2},
    };
    for (const Case& c : cases) {
      m.s.cursorX = c.x;
      m.s.cursorY = c.y;
      m.sounds.clear();
      m.Frame(0, c.push);
      EXPECT_EQ(m.s.cursorX, c.toX) << c.x << "," << c.y;
      EXPECT_EQ(m.s.cursorY, c.toY) << c.x << "," << c.y;
      EXPECT_EQ(m.Count(23), 1);
    }
    // Held right along row 5 stops at column 15.
    m.s.cursorX = 12;
    m.s.cursorY = 5;
    // Sixty held frames reach the repeats from frame 32 on, yet the cursor stops at column 15 of
    // row 5 instead of wrapping to the next row.
    m.Hold(0, 1, 0);
    for (int i = 0; i < 60; ++i) m.Frame();
    EXPECT_EQ(m.s.cursorX, 15);
    EXPECT_EQ(m.s.cursorY, 5);
  });
}

TEST(NameEntry, WritingMarksAndErasing) {
  WithEntry(1, [](Menu& m) {
    Status& st = Named(m);
    st.name = S("　　　　　");
    Choose(m, 0, 1);   // か
    Choose(m, 15, 0);  // voicing: steps back over the blank, か becomes が
    EXPECT_EQ(names::UnitAt(st.name, 0), S("が"));
    // The mark stays after the one voicing, since the mark changes the unit before it and writes
    // no new unit.
    EXPECT_EQ(m.s.namePosition, 1);
    // Semi-voicing right after は finds the blank and does nothing, silently.
    Choose(m, 5, 0);
    m.sounds.clear();
    Choose(m, 16, 0);
    EXPECT_EQ(names::UnitAt(st.name, 1), S("は"));
    EXPECT_EQ(m.Count(4), 0);
    // The back cell moves the mark to place 1, so the next semi-voicing reaches は directly.
    Choose(m, 15, 5);  // back
    Choose(m, 16, 0);
    EXPECT_EQ(names::UnitAt(st.name, 1), S("ぱ"));
    // Kick blanks the unit at the mark and steps back.
    m.Frame(0, {.kick = 1});
    EXPECT_EQ(names::UnitAt(st.name, 2), S("　"));
    // Kick at place 2 leaves the mark at 1.
    EXPECT_EQ(m.s.namePosition, 1);
    // A sixth character overwrites the fifth.
    m.s.namePosition = 4;
    // At the last place the mark no longer advances, so both characters land on place 4 and the
    // name stays five units, ten bytes.
    Choose(m, 0, 0);
    Choose(m, 1, 0);
    EXPECT_EQ(st.name.size(), 10u);
    EXPECT_EQ(names::UnitAt(st.name, 4), S("い"));
    EXPECT_EQ(m.s.namePosition, 4);
  });
}

TEST(NameEntry, AnEditPastTheEndOfAShortNamePadsIt) {
  WithEntry(1, [](Menu& m) {
    Status& st = Named(m);
    st.name = S("あ");
    m.s.namePosition = 3;
    // A one-unit name with the mark at 3: the erasure first pads places 1 and 2, then blanks place
    // 3, leaving four units.
    m.Frame(0, {.kick = 1});
    EXPECT_EQ(st.name, S("あ　　　"));
    m.s.namePosition = 4;
    Choose(m, 1, 0);
    EXPECT_EQ(st.name, S("あ　　　い"));
  });
}

TEST(NameEntry, HiddenWordsAreRefusedUntilAllowedThenGrantBonuses) {
  // flag and value go into g_endingSeen[0] and [1]; the cases show the same word refused or
  // allowed depending only on those two bytes.
  struct Case {
    const char* word;
    uint8_t flag, value;
    bool refused, tokens;
  } cases[] = {
      {"ぬらりもへ", 1, 2, true, false},
      {"ぬらりもへ", 1, 3, false, true},
      {"そよぎくれ", 0, 3, true, false},
      {"そよぎくれ", 1, 0, false, false},
  };
  for (const Case& c : cases) {
    WithEntry(2, [&](Menu& m) {
      // g_endingSeen is global, so it is saved and restored around each case to keep the cases
      // independent.
      const auto saved = g_endingSeen;
      g_endingSeen[0] = c.flag;
      g_endingSeen[1] = c.value;
      Status& st = Named(m);
      // The trailing blank shows that a granted name is trimmed while a refused one is kept as
      // typed.
      st.name = S(c.word) + S("　");
      st.party->money = 5;
      st.party->tokens = 6;
      st.learnedMoves.assign(150, 0);
      // A 2 at place 3 shows the bonus leaves an existing value alone while setting unset moves up
      // to 143 to 1.
      st.learnedMoves[3] = 2;
      st.masteredMoves.assign(150, 0);
      m.s.specialItems = {0, 2, 0};
      m.s.namePosition = 2;
      m.sounds.clear();
      m.Frame(0, {.start = 1});
      EXPECT_EQ(m.s.namePosition, 0);
      if (c.refused) {
        EXPECT_EQ(m.s.mode, 21) << c.word;
        EXPECT_EQ(m.s.nameEntryStep, 4);
        EXPECT_EQ(m.Count(3), 1);
        EXPECT_EQ(st.name, S(c.word) + S("　")) << "a refused name stays untrimmed";
        ASSERT_NE(m.s.speakers[0], nullptr);
        EXPECT_EQ(m.s.workText, enc::Gbk("名字无法使用") + std::string(14, ' '));
        EXPECT_EQ(st.party->money, 5);
      } else {
        EXPECT_EQ(m.s.mode, -2) << c.word;
        EXPECT_EQ(m.Count(38), 1);
        EXPECT_EQ(st.name, S(c.word));
        // Both granted words set money; only the first also sets tokens and the first and third
        // special items.
        EXPECT_EQ(st.party->money, 9999999);
        EXPECT_EQ(st.party->tokens, c.tokens ? 999999 : 6);
        EXPECT_EQ(st.learnedMoves[0], 1);
        EXPECT_EQ(st.learnedMoves[3], 2);
        EXPECT_EQ(st.learnedMoves[143], 1);
        EXPECT_EQ(st.learnedMoves[144], 0);
        EXPECT_EQ(st.masteredMoves[143], 1);
        EXPECT_EQ(m.s.specialItems, c.tokens ? (std::vector<uint8_t>{1, 2, 1}) : (std::vector<uint8_t>{0, 2, 0}));
        ASSERT_NE(m.s.bgm, nullptr);
        EXPECT_STREQ(m.s.pathBuffer, "Bgms/Menu.wav");
      }
      g_endingSeen = saved;
    });
  }
}

TEST(NameEntry, SelectWalksToTheNextMemberAndStartLeavesTrimmed) {
  WithEntry(3, [](Menu& m) {
    Named(m, 0).name = S("あい　　　");
    m.Frame(0, {.select = 1});
    EXPECT_EQ(Named(m, 0).name, S("あい"));
    EXPECT_EQ(m.s.nameTarget, 1);
    EXPECT_EQ(m.s.modeStep, 0);
    // While the figure walks, the buttons do nothing.
    m.Frame(0, {.start = 1});
    EXPECT_EQ(m.s.mode, 21);
    int frames = 1;
    while (m.s.modeStep == 0 && frames < 100) m.Frame(), ++frames;
    // The 34 frames include the Start frame above, during which nothing happened.
    EXPECT_EQ(frames, 34) << "16 frames out, one to switch, 16 in and one to open";
    EXPECT_EQ(m.s.nameMember, 1);
    // Select on the last member brings member 0 again.
    m.s.nameTarget = m.s.nameMember = 2;
    m.Frame(0, {.select = 1});
    // Member 2 is the last of three, so Select wraps to member 0.
    EXPECT_EQ(m.s.nameTarget, 0);
    // Start leaves: to the set-up while candidates remain, else to the game settings.
    m.s.modeStep = 1;
    m.s.nameMember = m.s.nameTarget = 2;
    Named(m, 2).name = S("　う　　　");
    m.s.setupCandidates.clear();
    m.Frame(0, {.start = 1});
    EXPECT_EQ(m.s.mode, 11);
    EXPECT_EQ(Named(m, 2).name, S("　う"));
    EXPECT_EQ(m.s.nameMember, 0);
    EXPECT_EQ(m.s.nameSlideX, 640);
  });
}

}  // namespace name_entry_test
