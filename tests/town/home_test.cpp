// The home: the talk of the visit's scenario entry line by line, the greeting, the main menu with the
// weapon check, and the three ways out.
#include <gtest/gtest.h>

#include "chara/hold_sphere.h"
#include "chara/status.h"
#include "game/game_globals.h"
#include "platform/encoding.h"
#include "shell/sound.h"
#include "text/gbk_glyphs.h"
#include "text/glyph_table.h"
#include "text/speak_chara.h"
#include "text/speech.h"
#include "town/home.h"
#include "town/town_fixture.h"
#include "town/town_texts.h"

namespace home_test {

using partytest::Keys;
using partytest::PartyStage;
using towntest::Visit;

const std::string kCell = "\x81\x40";
const std::string kSpeakerMark = "\x81\x9B\x81\x9B\x81\x9B\x81\x9B\x81\x9B";
const std::string kNameMark = "\x81\xA2\x81\xA2\x81\xA2\x81\xA2\x81\xA2";

std::string Cells(size_t n) {
  std::string s;
  for (size_t i = 0; i < n; ++i) s += kCell;
  return s;
}

// The visit's scenario entry is row 1, whose home talk is talk row `talk` (its bit clear).
struct HomeTalkWorld {
  Visit& v;
  HomeTalkWorld(Visit& visit, int32_t talk) : v(visit) {
    CScreenStage& s = v.s;
    s.processRows.resize(std::max<size_t>(s.processRows.size(), 3));
    s.defeatedFamilies.assign(s.processRows.size(), false);
    s.processRow = 1;
    s.eventTalkRow = talk;
    s.eventIndex = 0;
    s.homeTalkLines = {{}, {70, 71, 72}, {70}};
    s.homeTalkCharas = {-1, 2, 300};
    s.charaNames.resize(std::max<size_t>(s.charaNames.size(), 6));
    s.charaNames[2] = "Lin ";
    s.charaNames[0] = "Boss  ";
    Speech& story = *s.speeches[1];
    story.texts.resize(std::max<size_t>(story.texts.size(), 80));
    story.texts[70] = kSpeakerMark + "a" + kSpeakerMark + "-b";
    story.texts[71] = "c" + kNameMark + kNameMark + "-d";
    story.texts[72] = "e";
    story.markedLines = {71};
    Speech& shop = *s.speeches[town::kShopSpeeches];
    shop.texts.resize(std::max<size_t>(shop.texts.size(), 140));
    for (int k : {0, 1, 2, 3, 4}) shop.texts[size_t(k)] = "fixed" + std::to_string(k);
  }
  std::string Line1() const { return v.s.balloons.empty() ? std::string("<none>") : v.s.balloons[0]->line1; }
};

TEST(HomeTalk, LinesComposeForTheirSpeakerAndMarks) {
  partytest::WithParty([](PartyStage& p) {
    Visit v(p, town::kHome, 1, 1);
    HomeTalkWorld w(v, 1);
    const std::string member = v.members[0]->status->name;
    std::string l1, l2;
    // A plain line: the speaker's name and the bracket as label, the first speaker mark only, the second
    // line indented by one cell and one per started pair of the name's bytes.
    town::ComposeHomeTalkLine(v.s, 70, l1, l2);
    EXPECT_EQ(l1, "Lin \x81\x75Lin a" + kSpeakerMark);
    EXPECT_EQ(l2, Cells(3) + "b");
    // A marked line keeps the named person's label and its second line starts at the edge; only the
    // first second-name mark becomes the first member's name.
    town::ComposeHomeTalkLine(v.s, 71, l1, l2);
    EXPECT_EQ(l1, town::HomeWords().label + "c" + member + kNameMark);
    EXPECT_EQ(l2, "d");
    // A speaker row the tables lack: the named person's name, five cells for its four letters.
    v.s.eventTalkRow = 2;
    town::ComposeHomeTalkLine(v.s, 70, l1, l2);
    EXPECT_EQ(l1, town::HomeWords().name + "\x81\x75" + town::HomeWords().name + "a" + kSpeakerMark);
    EXPECT_EQ(l2, Cells(5) + "b");
    EXPECT_EQ(town::HomeTalkSpeaker(v.s), -1);
    // The speaker goes through the preset exchange, each choice seeing the row the one before left.
    v.s.eventTalkRow = 1;
    struct Case {
      std::vector<int32_t> presets;
      int32_t speaker;
    };
    const Case cases[] = {{{2, 0, 4, 5}, 2}, {{0, 2, 4, 5}, 2}, {{1, 3, 2, 7}, 4}, {{}, 2}};
    for (const Case& c : cases) {
      v.s.presetChoices = c.presets;
      EXPECT_EQ(town::HomeTalkSpeaker(v.s), c.speaker);
    }
    v.s.presetChoices = {2, 3, 9, 9};
    town::ComposeHomeTalkLine(v.s, 72, l1, l2);
    EXPECT_EQ(l1, "Boss  \x81\x75" "e") << "row 2 is exchanged for the first default row";
  });
}

// The named person's label and name are drawn letter by letter: every two bytes are a character the
// font has a cell for (one-byte letters would pair up into blank cells).
TEST(HomeTalk, TheNamedPersonsLabelAndNameHaveACellForEveryCharacter) {
  for (const std::string* text : {&town::HomeWords().label, &town::HomeWords().name}) {
    ASSERT_FALSE(text->empty());
    for (size_t i = 0; i + 1 < text->size(); i += 2) {
      const auto first = uint8_t((*text)[i]), second = uint8_t((*text)[i + 1]);
      EXPECT_TRUE(text::FindGlyphKey(first, second) || text::GbkGlyphs::Shared().CellOf(first, second) >= 0)
          << "bytes " << i << " of " << enc::GbkToUtf8(*text);
    }
  }
}

TEST(HomeTalk, StepsThroughTheTalkOrTheGreeting) {
  partytest::WithParty([](PartyStage& p) {
    Visit v(p, town::kHome, 1, 1);
    const std::string label = town::HomeWords().label;
    struct Case {
      const char* what;
      int32_t talk;
      bool held;
      std::vector<std::string> lines;  // the balloons before the menu, one key each
    };
    const Case cases[] = {
        {"talk without lines", 0, false, {label + "fixed0"}},
        {"three lines", 1, false, {"Lin \x81\x75Lin a" + kSpeakerMark, label + "c", "Lin \x81\x75" "e"}},
        {"talk already held", 1, true, {label + "fixed0", label + "fixed1"}},
        {"talk row missing", 7, false, {label + "fixed0"}},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(c.what);
      HomeTalkWorld w(v, c.talk);
      v.s.defeatedFamilies[1] = c.held;
      v.s.speakWait[0] = 10000;
      story::BeginTownVisit(v.s);
      for (const std::string& line : c.lines) {
        v.Frame();
        EXPECT_EQ(w.Line1().substr(0, line.size()), line);
        EXPECT_NE(v.s.modeStep, town::kHomeMenu);
        v.Push({0, 0, 1});
      }
      EXPECT_EQ(v.s.modeStep, town::kHomeMenu);
      v.Frame();
      EXPECT_TRUE(v.s.balloons.empty()) << "the menu has no line";
      EXPECT_TRUE(v.TextAt(272, 144) && v.TextAt(272, 144)->text == town::kPointer);
    }
    // The talk's story character stands in the named person's place while the talk is open.
    HomeTalkWorld w(v, 1);
    story::BeginTownVisit(v.s);
    v.Frame();
    EXPECT_NE(v.FigureFrom(v.s.charaActionDC), nullptr);
    EXPECT_EQ(v.FigureFrom(v.s.subCharacterDC), nullptr);
    v.s.defeatedFamilies[1] = true;
    v.Frame();
    EXPECT_EQ(v.FigureFrom(v.s.charaActionDC), nullptr);
    EXPECT_NE(v.FigureFrom(v.s.subCharacterDC), nullptr);
    // With the ending's trigger the fixed lines are not spoken; keys still go on.
    v.s.endingTrigger1 = 1;
    story::BeginTownVisit(v.s);
    v.Frame();
    EXPECT_TRUE(v.s.balloons.empty());
    v.Push({0, 0, 1});
    EXPECT_EQ(v.s.modeStep, town::kHomeGreetingLast);
    v.s.endingTrigger1 = 0;
  });
}

// Objects and weapons on the stage: `free` held by nobody (half of them without a grab box) and one held
// by a player, which does not count.
void AddObjects(CScreenStage& s, int free, Status* player) {
  for (int k = 0; k <= free; ++k) {
    testworld::FighterArgs f;
    f.side = -5;
    Human* object = testworld::NewFighter(f);
    object->status->kind = int16_t(k % 2 == 0 ? 3 : 12);
    if (k % 2 == 1 || k == free) object->holdSphere = new HoldSphere(object->status);
    if (k == free) object->holdSphere->holder = player;
    s.charas.push_back(object);
  }
}

TEST(HomeMenu, KicksToLeaveAndTheWeaponCheck) {
  partytest::WithParty([](PartyStage& p) {
    Visit v(p, town::kHome, 2, 2);
    HomeTalkWorld w(v, 0);
    v.s.defeatedFamilies[1] = true;
    v.s.modeStep = town::kHomeMenu;
    v.s.firstFrame = 0;
    v.members[0]->status->playerNo = 1;
    const int32_t cap = g_weaponMaxNum;
    g_weaponMaxNum = 4;
    AddObjects(v.s, 3, v.members[0]->status);
    // 2 players and 3 free objects exceed the cap of 4: Punch on row 1 only sounds.
    v.Push({0, 1});
    ASSERT_EQ(v.s.cursorY, 1);
    p.sounds.clear();
    v.Push({0, 0, 1});
    EXPECT_EQ(v.s.modeStep, town::kHomeMenu);
    EXPECT_EQ(v.s.mode, town::kTownMode);
    EXPECT_EQ(p.sounds, (std::vector<int>{23}));
    g_weaponMaxNum = 5;
    v.Push({0, 0, 1});
    EXPECT_EQ(v.s.modeStep, town::kHomeWeapons);
    // The first Kick goes to the leave row, the second starts the leaving lines; down at the end is silent.
    v.s.modeStep = town::kHomeMenu;
    v.Push({0, 0, 0, 1});
    EXPECT_EQ(v.s.cursorY, 3);
    EXPECT_EQ(v.s.modeStep, town::kHomeMenu);
    p.sounds.clear();
    v.Push({0, 1});
    EXPECT_TRUE(p.sounds.empty());
    v.Push({0, 0, 0, 1});
    EXPECT_EQ(v.s.modeStep, town::kHomeLeaving);
    g_weaponMaxNum = cap;
  });
}

TEST(HomeMenu, WaysOutAndTheOutcomeFlag) {
  partytest::WithParty([](PartyStage& p) {
    Visit v(p, town::kHome, 3, 2);
    for (Human* m : v.members) m->status->playerNo = int16_t(m == v.members[2] ? 0 : 1);
    HomeTalkWorld w(v, 0);
    v.s.stage->shopPointCol = {{1, 1, 1, 1}, {5, 6, 7, 8}};
    v.s.stage->shopPointRow = {{0, 0, 0, 0}, {2, 3, 4, 5}};
    v.s.stage->shopPointZ = {{0, 0, 0, 0}, {0, 0, 0, 0}};
    v.s.nextEntrance = 1;
    v.s.stageNumber = 1;
    for (const int32_t row : {3, 0}) {
      SCOPED_TRACE(row);
      story::BeginTownVisit(v.s);
      v.s.modeStep = town::kHomeMenu;
      v.s.cursorY = row;
      v.s.playCountdown = 5;
      v.Frame();
      v.Push({0, 0, 1});
      if (row == 3) v.Push({0, 0, 1});
      EXPECT_EQ(town::HomeStep(v.s, {0, 0, 0, 0, 1}), true) << "the entry's talk is still open";
      if (row == 3) {
        EXPECT_EQ(v.s.mode, 0);
        EXPECT_EQ(v.s.playCountdown, 36000);
        for (int k = 0; k < 3; ++k) {
          const Status& st = *v.members[size_t(k)]->status;
          EXPECT_EQ(st.areaXOA, 5 + k);
          EXPECT_EQ(st.areaYA, 2 + k);
          EXPECT_EQ(st.areaChanged, 0);
          if (k < 2) { EXPECT_EQ(st.screenX, 304.0); }
        }
        EXPECT_STREQ(v.s.pathBuffer, "Bgms/Stage1.wav");
      } else {
        EXPECT_EQ(v.s.mode, 51);
        EXPECT_EQ(v.s.firstFrame, 1);
        EXPECT_STREQ(v.s.pathBuffer, "Bgms/Menu.wav");
        ASSERT_NE(v.s.bgm, nullptr);
        EXPECT_TRUE(v.s.bgm->IsPlaying());
      }
    }
    // A held talk has no outcome.
    v.s.defeatedFamilies[1] = true;
    v.s.mode = town::kTownMode;
    v.s.modeStep = town::kHomeWeapons;
    EXPECT_EQ(town::HomeStep(v.s, {0, 0, 0, 0, 1}), false);
    EXPECT_EQ(v.s.mode, 52);
  });
}

}  // namespace home_test
