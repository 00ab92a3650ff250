// The check line: the name-character table, generated games that read back as written and pass, the
// load screen's refusal of changed, short and missing files.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "catalogue/party.h"
#include "chara/chara.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "game/game_globals.h"
#include "game/screen_stage.h"
#include "platform/encoding.h"
#include "save/save_check.h"
#include "save/load_limits.h"
#include "save/save_check_constants.h"
#include "save/save_writer.h"
#include "save_fixture.h"
#include "support/game_run.h"
#include "support/temp_dir.h"
#include "text/speak_chara.h"

namespace save_check_test {

using testing_support::TempDir;

TEST(SaveCheck, NameCharacterTable) {
  // The table must hold 157 distinct lead/trail byte pairs, and 72 of its entries must multiply.
  std::set<std::pair<uint8_t, uint8_t>> codes;
  int multiplying = 0;
  for (const savecheck::NameCharacter& e : savecheck::kNameCharacters) {
    codes.insert({e.lead, e.trail});
    if (e.multiply) {
      ++multiplying;
      EXPECT_EQ(e.constant % 2, 1u);  // an odd factor never loses what came before
    }
    EXPECT_GT(e.constant, 0u);
  }
  EXPECT_EQ(codes.size(), 157u);
  EXPECT_EQ(multiplying, 72);

  // Test vectors: these values are in every saved file.
  struct Vector {
    std::string piece;
    int32_t before, after;
  };
  // A multiplication wraps at 32 bits: 1000000000 × 5 = 5000000000, and 5000000000 − 4294967296 =
  // 705032704. "zz" is not in the table and gets the same 4099 as a one-byte piece, taking −4099
  // to 0.
  for (const Vector& v : std::vector<Vector>{{"\x82\x9f", 0, 1009},        // あ (first entry) adds
                                             {"\x82\xa0", 10, 50},          // its neighbour multiplies by 5
                                             {"NN", 1, 1 + 1009 + 37 * 156},  // last entry
                                             {"\x82", 7, 7 + 4099},         // a one-byte piece: the default
                                             {"zz", -4099, 0},
                                             {"\x82\xa0", 1000000000, 705032704}}) {  // wraps at 32 bits
    int32_t acc = v.before;
    save::AddCharToChecksum(v.piece, acc);
    EXPECT_EQ(acc, v.after) << v.piece;
  }
}

// A small generator of its own, so the states do not depend on the game's random sequence.
struct Gen {
  // This is a 64-bit linear congruential state, and Next returns its top 31 bits. The same seed
  // always gives the same rounds.
  uint64_t x;
  uint32_t Next() {
    x = x * 6364136223846793005ull + 1442695040888963407ull;
    return uint32_t(x >> 33);
  }
  // Mixes two draws so the result covers the whole int32 range, negatives included.
  int32_t Any() { return int32_t(Next() * 2654435761u + Next()); }
  int32_t Below(uint32_t n) { return int32_t(Next() % n); }
  // The list has 0 to maxLength values, each below `below`. When `below` is 0, any non-negative
  // int32 is allowed.
  std::vector<int32_t> List(uint32_t maxLength, uint32_t below) {
    std::vector<int32_t> out(size_t(Below(maxLength + 1)));
    for (int32_t& v : out) v = below ? Below(below) : int32_t(Next() & 0x7fffffff);
    return out;
  }
  // A name is 0 to 6 pieces. They include two-byte pieces, single high bytes and the characters
  // '-', '#' and ' ', which stand next to the file's own separators.
  std::string Name() {
    static const char* kPieces[] = {"\x82\xa0", "\x82\xf0", "\x81\x40", "A", "z", "\xe9", "\xff\x80", "-", "#", " "};
    std::string out;
    for (int n = Below(7); n > 0; --n) out += kPieces[Below(10)];
    return out;
  }
};

// The 30 numbers of a character line without its move lists: 14 fields, 10 growth bytes,
// experience, held kind and 4 orders. A held kind of 1 is expected as 0.
std::vector<int32_t> Expected(const Status& s, const COMAction& p) {
  std::vector<int32_t> v = {s.personNo,       s.side,      s.basePunch,   s.baseKick,   s.baseWeapon,
                            s.baseThrow,      s.baseAgility, s.baseJump,  s.baseGuard,  s.baseDefence,
                            s.baseSpirit,     s.baseStamina, s.spirit,    s.stamina};
  for (uint8_t g : s.growth) v.push_back(g);
  v.push_back(s.experience);
  v.push_back(s.heldKind == 1 ? 0 : s.heldKind);
  for (uint8_t o : {p.orderTarget, p.orderStyle, p.orderSpeed, p.orderWeapon}) v.push_back(o);
  return v;
}

std::vector<uint8_t> MovesIn(const Status& s, uint8_t state) {
  std::vector<uint8_t> out;
  for (size_t i = 0; i < s.masteredMoves.size(); ++i)
    if (s.masteredMoves[i] == state) out.push_back(uint8_t(i));
  return out;
}

// Fills every field the sections write with random values from `r`, covering the party and the
// outsiders alike. Each character's planner is taken at the same index as the character.
void Randomise(CScreenStage& g, Gen& r) {
  for (size_t list = 0; list < 2; ++list) {
    const std::vector<Chara*>& charas = list == 0 ? g.party : g.outsiders;
    const std::vector<COMAction*>& planners = list == 0 ? g.partyComActions : g.outsiderComActions;
    for (size_t i = 0; i < charas.size(); ++i) {
      Status& s = *charas[i]->status;
      s.name = r.Name();
      s.personNo = r.Any();
      for (int16_t* f : {&s.side, &s.basePunch, &s.baseKick, &s.baseWeapon, &s.baseThrow, &s.baseAgility, &s.baseJump,
                         &s.baseGuard, &s.baseDefence, &s.baseSpirit, &s.baseStamina, &s.spirit, &s.stamina})
        *f = int16_t(r.Any());
      for (uint8_t& b : s.growth) b = uint8_t(r.Below(256));
      s.experience = r.Any();
      // The held kind is drawn from −1 to 2, so the case written as 0 comes up.
      s.heldKind = int16_t(r.Below(4) - 1);
      // About one move in four is set, to 1 or 2. The rest stay 0, so both move lists get values.
      for (uint8_t& m : s.masteredMoves) m = r.Below(4) == 0 ? uint8_t(1 + r.Below(2)) : 0;
      COMAction& p = *planners[i];
      for (uint8_t* o : {&p.orderTarget, &p.orderStyle, &p.orderSpeed, &p.orderWeapon}) *o = uint8_t(r.Below(256));
    }
  }
  for (Party* p : g.parties) {
    p->money = r.Any();
    p->tokens = r.Any();
    p->items.clear();
    p->inUse.clear();
    // Adding items through AddItem gives `inUse` its size, which the next line then fills bit by
    // bit.
    for (int32_t item : r.List(16, 400)) p->AddItem(int16_t(item));
    for (size_t k = 0; k < p->inUse.size(); ++k) p->inUse[k] = r.Below(2) == 1;
    p->storedMoney = r.Any();
    p->items2.clear();
    for (int32_t item : r.List(5, 400)) p->items2.push_back(int16_t(item));
  }
  for (uint8_t& b : g.specialItems) b = uint8_t(r.Below(3));
  g_difficulty = r.Any();
  g.speakSpeed = r.Any();
  g.minorEnemiesAtOnce = uint8_t(r.Below(256));
  g.minorEnemiesTotal = r.Any();
  g_enemyAttackJudge = uint8_t(r.Below(256));
  for (int32_t& v : g.presetChoices) v = r.Any();
  g.stageNumber = r.Any();
  g.areaNumber = r.Any();
  g.storySwitch = uint8_t(r.Below(256));
  g.eventInts1 = r.List(4, 0);
  g.eventInts2 = r.List(4, 0);
  g.eventInts3 = r.List(3, 0);
  g.eventBytes.clear();
  for (int32_t b : r.List(6, 256)) g.eventBytes.push_back(uint8_t(b));
  for (size_t k = 0; k < g.totalSwitches.size(); ++k) g.totalSwitches[k] = r.Below(2) == 1;
  g.expandEventFlag = uint8_t(r.Below(256));
}

TEST(SaveCheck, GeneratedGamesReadBackAsWrittenAndPass) {
  TempDir dir;
  std::filesystem::create_directories(dir / "Datas");  // the files it reads are put there during the run
  RunFrames(dir, 1, [&](CScreenStage& g) {
    savetest::MakeGoldenGame(g);
    // Adds a member with an empty name to the golden game.
    savetest::AddMember(g, "", {}, true);
    Gen r{12345};
    for (int round = 0; round < 20; ++round) {
      SCOPED_TRACE(round);
      Randomise(g, r);
      const std::string sections = save::SectionsText(g);
      const std::string line1 = g.MakeSaveCheckLine();
      ASSERT_FALSE(line1.empty());
      dir.Write("Datas/Save0.txt", line1 + sections);
      g.saveSlot = 0;
      ASSERT_TRUE(g.ReadSaveFile());
      const save::StagedSave s = save::StagedOf(g);
      EXPECT_TRUE(save::Passes(s));
      EXPECT_EQ(*save::CheckText(s) + "\r\n", line1);

      for (size_t list = 0; list < 2; ++list) {
        const LoadedCharaSection& c = list == 0 ? s.charaData : s.outData;
        const std::vector<Chara*>& charas = list == 0 ? g.party : g.outsiders;
        const std::vector<COMAction*>& planners = list == 0 ? g.partyComActions : g.outsiderComActions;
        ASSERT_EQ(c.rows.size(), charas.size());
        for (size_t i = 0; i < charas.size(); ++i) {
          EXPECT_EQ(c.names[i], charas[i]->status->name);
          EXPECT_EQ(c.rows[i], Expected(*charas[i]->status, *planners[i]));
          EXPECT_EQ(c.onMoves[i], MovesIn(*charas[i]->status, 2));
          EXPECT_EQ(c.offMoves[i], MovesIn(*charas[i]->status, 1));
        }
      }
      ASSERT_EQ(s.playerData.rows.size(), 4u);
      for (size_t i = 0; i < 4; ++i) {
        const Party& p = *g.parties[i];
        EXPECT_EQ(s.playerData.rows[i], (std::vector<int32_t>{p.money, p.tokens, p.storedMoney}));
        EXPECT_EQ(s.playerData.bag[i], std::vector<int32_t>(p.items.begin(), p.items.end()));
        EXPECT_EQ(s.playerData.items2List[i], std::vector<int32_t>(p.items2.begin(), p.items2.end()));
      }
      EXPECT_EQ(s.establishData.size(), 12u);
      EXPECT_EQ(s.establishData[0], g_difficulty);
      EXPECT_EQ(s.establishData[6], g.minorEnemiesTotal);
      EXPECT_EQ(s.changeData, g.presetChoices);
      EXPECT_EQ(s.areaData, (std::vector<int32_t>{g.stageNumber, g.areaNumber}));
      EXPECT_EQ(s.eventData.values.size(), 5u);
      EXPECT_EQ(s.eventData.listTexts.size(), 7u);
      EXPECT_EQ(s.eventData.progress1, g.eventInts1);
      EXPECT_EQ(s.eventData.progress2, g.eventInts2);
      EXPECT_EQ(s.eventData.progress3, g.eventInts3);
      EXPECT_EQ(s.eventData.progressBytes, std::vector<int32_t>(g.eventBytes.begin(), g.eventBytes.end()));
      EXPECT_EQ(s.expandEventData, (std::vector<int16_t>{int16_t(g.expandEventFlag)}));
    }
  });
}

// Confirms the given slot as the load screen does: read, then check.
bool Load(CScreenStage& g, int slot) {
  // Puts the screen at the confirmed step with the cursor at 0, then reads and checks. The return
  // is the check's verdict.
  g.saveSlot = int16_t(slot);
  g.modeStep = 3;
  g.cursorX = 0;
  g.ReadSaveFile();
  return g.CheckLoadedSave();
}

void ExpectRefused(CScreenStage& g) {
  EXPECT_EQ(g.modeStep, 0);
  EXPECT_EQ(g.cursorX, 1);
  EXPECT_TRUE(g.loadedCharaData.rows.empty());
  EXPECT_TRUE(g.loadedPlayerData.rows.empty());
  EXPECT_TRUE(g.loadedEstablishData.empty());
  EXPECT_TRUE(g.loadedExpandEventData.empty());
  EXPECT_EQ(g.workText, enc::Gbk("不能加载数据") + std::string(14, ' '));
  ASSERT_NE(g.speakers[0], nullptr);
  // The wait follows the speech speed: 500 / (1 + 1) = 250 with the speed of 1 set below.
  EXPECT_EQ(g.speakWait[0], 500 / (g.speakSpeed + 1));
}

std::string Replace(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

TEST(SaveCheck, LoadScreenTakesAnIntactFileAndRefusesChangedOnes) {
  TempDir dir;
  std::filesystem::create_directories(dir / "Datas");
  RunFrames(dir, 1, [&](CScreenStage& g) {
    savetest::MakeGoldenGame(g);
    g.speakSpeed = 1;
    ASSERT_TRUE(g.WriteSaveFile());
    // `good` is the game's own file, and every changed case below is made from it.
    const std::string good = dir.Read("Datas/Save0.txt");
    ASSERT_TRUE(Load(g, 0));
    EXPECT_EQ(g.checkText, g.fileText);
    EXPECT_EQ(g.loadedCharaData.rows.size(), 2u);

    const std::string first = ",Ken, 3, 1, -5, 12, 7, 8, 9, 10, 11, 13, 14, 15, 30, 42, 200, 1, 2, 3, 4, 5, 6, 7, 8, 255, "
                              "1234, 0,-3-17-,-5-, 1, 2, 3, 4,\r\n";
    const std::string second = ",, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2,-,-, 0, 0, "
                               "0, 0,\r\n";
    const size_t lineEnd = good.find("\r\n");
    struct Case {
      const char* what;
      std::string bytes;
    };
    const std::vector<Case> cases = {
        {"money changed", Replace(good, ", 500, 3,", ", 501, 3,")},
        {"one name byte changed", Replace(good, ",\x82\xa0\x82\xa2,", ",\x82\xa0\x82\xa4,")},
        {"two character lines swapped", Replace(good, first + second, second + first)},
        {"a blank after line 1", good.substr(0, lineEnd) + " " + good.substr(lineEnd)},
        {"the expand value changed", Replace(good, "#EXPANDEVENTDATASTART#\r\n, 1,", "#EXPANDEVENTDATASTART#\r\n, 2,")},
        {"a character line of 29 numbers", Replace(good, " 1, 2, 3, 4,\r\n", " 1, 2, 3,\r\n")},
        {"a player line of one number", Replace(good, ", 500, 3,-3-17-,-0-, 10,-3-,", ", 500,")},
        {"ten settings", Replace(good, ", 3, 1, 1, 1, 8, 250, 1, 1, 2, 0, 4, 1,", ", 3, 1, 1, 1, 8, 250, 1, 1, 2, 0,")},
        {"empty", ""},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(c.what);
      dir.Write("Datas/Save1.txt", c.bytes);
      EXPECT_FALSE(Load(g, 1));
      ExpectRefused(g);
    }
    // A file saved again by an editor that ends its lines with line feeds alone reads as its twin.
    std::string lineFeeds = good;
    std::erase(lineFeeds, '\r');
    dir.Write("Datas/Save1.txt", lineFeeds);
    EXPECT_TRUE(Load(g, 1));
    // So does one whose last line lost its line end.
    dir.Write("Datas/Save1.txt", good.substr(0, good.size() - 2));
    EXPECT_TRUE(Load(g, 1));
    EXPECT_EQ(g.loadedCharaData.rows.size(), 2u);
    // A slot without a file is refused too, even right after a file was read.
    ASSERT_TRUE(Load(g, 0));
    EXPECT_FALSE(Load(g, 5));
    ExpectRefused(g);
    // The refusal also empties the file text, so slot 0's text does not linger.
    EXPECT_TRUE(g.fileText.empty());
    // The intact slot still loads after refusals.
    EXPECT_TRUE(Load(g, 0));
    // The balloons made by the refusals are deleted here, since no frame will show them.
    g.DeleteBalloons();  // the game object leaves balloons to the frames that show them
  });
}

// Files whose lines hold fewer values than the check reads: no check text, never a pass.
TEST(SaveCheck, ShortSectionsGiveNoCheckText) {
  save::StagedSave s;
  // An empty staging has nothing short in it, so a check text is still made.
  EXPECT_EQ(save::CheckText(s).has_value(), true);  // nothing staged at all still has a check text
  s.establishData = {1, 2, 3, 4, 5, 6, 7, 8};        // the older eight-value layout
  EXPECT_TRUE(save::CheckText(s).has_value());
  // Only the twelve-value and eight-value layouts give a check text: 1, 7, 9 and 11 settings give
  // none.
  for (size_t n : {1u, 7u, 9u, 11u}) {
    s.establishData.assign(n, 1);
    EXPECT_FALSE(save::CheckText(s).has_value()) << n;
  }
  s.establishData.clear();
  // Three presets, one area value or four event values each make the check text absent.
  s.changeData = {1, 2, 3};
  EXPECT_FALSE(save::CheckText(s).has_value());
  s.changeData.clear();
  s.areaData = {1};
  EXPECT_FALSE(save::CheckText(s).has_value());
  s.areaData.clear();
  s.eventData.values = {1, 2, 3, 4};
  EXPECT_FALSE(save::CheckText(s).has_value());
  s.eventData.values.clear();
  // A character row without its on and off move lists gives no check text. Adding both lists, even
  // empty, gives one.
  s.outData.names = {"a"};
  s.outData.rows = {std::vector<int32_t>(30, 0)};
  EXPECT_FALSE(save::CheckText(s).has_value());  // no move lists
  s.outData.onMoves = {{}};
  s.outData.offMoves = {{}};
  EXPECT_TRUE(save::CheckText(s).has_value());
}

}  // namespace save_check_test
