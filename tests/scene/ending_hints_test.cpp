// The two lines of the ending's last page: the hint line (unlocked hidden characters or a random
// hint) and the closing comment (by difficulty and solo play, with the challenges of a solo play at
// the highest difficulty).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "chara/human.h"
#include "com/com_action.h"
#include "game/game_globals.h"
#include "game/screen_stage.h"
#include "menu/new_party.h"
#include "platform/encoding.h"
#include "scene/ending.h"
#include "scene/ending_hints.h"
#include "support/game_run.h"
#include "text/text_table.h"

namespace ending_hints_test {

void WithGame(const std::function<void(CScreenStage&)>& check) {
  testing_support::TempDir dir;
  testing_support::CopyBuiltData(dir.path());
  RunFrames(dir, 1, check);
}

std::string Utf8(const std::string& gbk) { return enc::GbkToUtf8(gbk); }

std::string Trimmed(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

// The globals the comment reads, put back after each test.
struct KeptProgress {
  uint8_t lowest = g_lowestDifficulty;
  uint8_t solo = g_soloPlay;
  std::array<uint8_t, 3> seen = g_endingSeen;
  ~KeptProgress() {
    g_lowestDifficulty = lowest;
    g_soloPlay = solo;
    g_endingSeen = seen;
  }
};

TEST(EndingHintLine, EachRaiseOfTheRecordNamesTheHiddenCharactersItMakesAvailable) {
  struct Case {
    uint8_t c, p;
    const char* line;
  };
  const Case cases[] = {
      {6, 0, "隐藏人物　大家都登场了哦！"},
      {5, 0, "上官　慕容　东方　诸葛　南宫　登场了哦！"},
      {4, 0, "慕容　东方　诸葛　南宫　登场了哦！"},
      {3, 0, "东方　诸葛　南宫　登场了哦！"},
      {2, 0, "诸葛　南宫　登场了哦！"},
      {1, 0, "南宫　登场了哦！"},
      {6, 1, "欧阳　上官　慕容　东方　诸葛　登场了哦！"},
      {5, 1, "上官　慕容　东方　诸葛　登场了哦！"},
      {4, 1, "慕容　东方　诸葛　登场了哦！"},
      {3, 1, "东方　诸葛　登场了哦！"},
      {2, 1, "诸葛　登场了哦！"},
      {6, 2, "欧阳　上官　慕容　东方　登场了哦！"},
      {5, 2, "上官　慕容　东方　登场了哦！"},
      {4, 2, "慕容　东方　登场了哦！"},
      {3, 2, "东方　登场了哦！"},
      {6, 3, "欧阳　上官　慕容　登场了哦！"},
      {5, 3, "上官　慕容　登场了哦！"},
      {4, 3, "慕容　登场了哦！"},
      {6, 4, "欧阳　上官　登场了哦！"},
      {5, 4, "上官　登场了哦！"},
      {6, 5, "欧阳　登场了哦！"},
  };
  WithGame([&](CScreenStage& s) {
    for (const Case& k : cases)
      for (int32_t r : {0, 40, 83}) {
        const std::string line = scene::ChooseHintLine(s, k.c, k.p, r);
        EXPECT_EQ(Utf8(line), k.line) << int(k.c) << ", " << int(k.p) << " r " << r;
        EXPECT_EQ(line, enc::Gbk(k.line)) << "stored as GBK";
      }
    // No new record, an equal one, or values outside 0..6 from edited files: the random hint.
    const std::string potion = Utf8(scene::ChooseHintLine(s, 0, 0, 0));
    EXPECT_EQ(potion, "神奇药水的效果１　属性上升");
    for (auto [c, p] : {std::pair<int, int>{0, 0}, {3, 3}, {6, 6}, {1, 2}, {0, 6}, {7, 0}, {7, 6}, {255, 0}, {6, 200}})
      EXPECT_EQ(Utf8(scene::ChooseHintLine(s, uint8_t(c), uint8_t(p), 0)), potion) << c << ", " << p;
  });
}

TEST(EndingHintLine, RandomHintsAreThePotionsTheTechniquesAndTheAllocation) {
  struct Row {
    const char* utf8;
    size_t storedLength;
    int32_t moves[8];
  };
  const Row rows[] = {
      {"拳力突出的话　容易学会！", 44, {0, 27, 47, 54, 60, 71, 74, 81}},
      {"脚力突出的话　容易学会！", 44, {1, 21, 40, 48, 56, 62, 95, 102}},
      {"武器突出的话　容易学会！", 42, {2, 19, 41, 46, 58, 72, 87, 106}},
      {"投掷突出的话　容易学会！", 46, {10, 13, 43, 66, 97, 99, 104, 107}},
      {"敏捷突出的话　容易学会！", 46, {7, 37, 55, 57, 68, 78, 96, 101}},
      {"跳跃突出的话　容易学会！", 42, {5, 9, 49, 53, 59, 63, 86, 105}},
      {"格挡突出的话　容易学会！", 46, {8, 12, 20, 44, 51, 79, 90, 93}},
      {"防御突出的话　容易学会！", 50, {3, 6, 35, 50, 73, 80, 88, 103}},
      {"气力突出的话　容易学会！", 46, {28, 38, 39, 76, 77, 82, 84, 92}},
      {"体力突出的话　容易学会！", 48, {11, 18, 42, 45, 61, 75, 89, 94}},
  };
  WithGame([&](CScreenStage& s) {
    ASSERT_NE(s.textTable, nullptr);
    EXPECT_EQ(Utf8(scene::ChooseHintLine(s, 0, 0, 0)), "神奇药水的效果１　属性上升");
    EXPECT_EQ(Utf8(scene::ChooseHintLine(s, 0, 0, 1)), "神奇药水的效果２　气力或者体力回复");
    EXPECT_EQ(Utf8(scene::ChooseHintLine(s, 0, 0, 2)), "神奇药水的效果３　任意装备１００％发动");
    EXPECT_EQ(Utf8(scene::ChooseHintLine(s, 0, 0, 83)), "调配为０时　有容易记住的技能！");

    // r 3..82: the stored move name, blanks included, then the row's template at its stored length.
    size_t widest = 0;
    int32_t widestR = -1;
    for (int32_t r = 3; r <= 82; ++r) {
      const Row& row = rows[(r - 3) / 8];
      const std::string name = s.textTable->SpecialMoveName(row.moves[(r - 3) % 8]);
      ASSERT_FALSE(name.empty()) << r;
      std::string tail = enc::Gbk(row.utf8);
      tail.resize(row.storedLength, ' ');
      const std::string line = scene::ChooseHintLine(s, 2, 2, r);
      EXPECT_EQ(line, name + tail) << "r " << r << ": " << Utf8(line);
      EXPECT_EQ(line.size() % 2, 0u) << r;
      if (line.size() > widest) widest = line.size(), widestR = r;
    }
    // A name stored with blanks leaves the gap; one stored without is followed at once.
    EXPECT_EQ(Utf8(scene::ChooseHintLine(s, 0, 0, 3)), "直拳  拳力突出的话　容易学会！" + std::string(20, ' '));
    EXPECT_EQ(Utf8(scene::ChooseHintLine(s, 0, 0, 27)), "突刺横扫投掷突出的话　容易学会！" + std::string(22, ' '));
    // The widest line, a 16-byte name with the defence template, is 33 cells: x 96 to 623.
    EXPECT_EQ(widest, 66u);
    EXPECT_GE(widestR, 59);
    EXPECT_LE(widestR, 66);
    for (int32_t r = 0; r <= 83; ++r) EXPECT_LE(96 + 8 * scene::ChooseHintLine(s, 0, 0, r).size(), 624u) << r;

    // A number no hint has gives no line rather than reading past the tables.
    for (int32_t r : {-1, 84, 200, INT_MIN, INT_MAX}) EXPECT_EQ(scene::ChooseHintLine(s, 0, 0, r), "") << r;
  });
}

TEST(EndingClosingComment, EachRowByDifficultyAloneAndWithCompanions) {
  KeptProgress kept;
  struct Case {
    uint8_t lowest;
    const char* alone;  // nullptr: the challenge
    const char* withCompanions;
  };
  const char* secondName = "请输入　そよぎくれ　这个名字吧！";
  const Case cases[] = {
      {6, nullptr, "太棒了…！　以更厉害的为目标吧！"},
      {5, "漂亮！以这个气势！", "不带任何同伴　一个人消灭所有敌人吧！"},
      {4, "真不愧是…！　但是还有更厉害的…你一定能赢的！", "还挺厉害的呢！"},
      {3, "下一次再看更加困难的吧！", "请输入　ぬらりもへ　这个名字吧！"},
      {2, secondName, secondName},
      {1, secondName, secondName},
      {0, secondName, secondName},
      {7, secondName, secondName},  // a value beyond the settings, from an edited save
  };
  WithGame([&](CScreenStage& s) {
    s.challengeIndex = 5;
    const std::string challenge = "１分钟之内　不使用武器　连发Qado术５０次！";
    for (const Case& k : cases) {
      g_lowestDifficulty = k.lowest;
      g_soloPlay = 1;
      EXPECT_EQ(Utf8(scene::ChooseClosingComment(s)), k.alone ? k.alone : challenge) << int(k.lowest);
      g_soloPlay = 0;
      EXPECT_EQ(Utf8(scene::ChooseClosingComment(s)), k.withCompanions) << int(k.lowest);
    }
    g_lowestDifficulty = 6;
    g_soloPlay = 1;
    EXPECT_EQ(scene::ChooseClosingComment(s).size(), 42u);
    // Every comment fits on the line at x 96.
    for (uint8_t d = 0; d <= 6; ++d)
      for (uint8_t solo : {0, 1}) {
        g_lowestDifficulty = d;
        g_soloPlay = solo;
        EXPECT_LE(96 + 8 * scene::ChooseClosingComment(s).size(), 640u) << int(d) << " " << int(solo);
      }
  });
}

TEST(EndingClosingComment, ChallengesBeginWithMoveNamesWithoutTheirBlanks) {
  KeptProgress kept;
  struct Case {
    int32_t move;  // -1: a name of the comment's own
    const char* tail;
  };
  const Case challenges[] = {
      {1, "　连续打倒"},
      {0, "　一分钟之内打倒了"},
      {9, "　"},
      {19, "　打倒了"},
      {20, "　无视防御连击"},
      {-1, "１分钟之内　不使用武器　连发Qado术５０次！"},
      {27, "　连发"},
      {39, "　ＭＡＸ状态同时击中"},
      {28, "　连发５次直至弹起来！"},
      {2, "　打倒全部使用武器的敌人！"},
      {-1, "　合计造成３０００伤害！"},
      {11, "　１分钟之内５００伤害！"},
      {8, "　空中连发２０次！"},
      {-1, "　在地面１分钟之内连发５次！"},
  };
  WithGame([&](CScreenStage& s) {
    g_lowestDifficulty = 6;
    g_soloPlay = 1;
    std::vector<std::string> tableNames;
    for (int32_t id = 0; id < 256; ++id) {
      const std::string name = Trimmed(s.textTable->SpecialMoveName(id));
      if (!name.empty()) tableNames.push_back(Utf8(name));
    }
    for (uint8_t index = 0; index < 14; ++index) {
      const Case& k = challenges[index];
      s.challengeIndex = index;
      const std::string text = Utf8(scene::ChooseClosingComment(s));
      const std::string tail = k.tail;
      ASSERT_GE(text.size(), tail.size()) << int(index);
      EXPECT_EQ(text.substr(text.size() - tail.size()), tail) << int(index) << ": " << text;
      const std::string lead = text.substr(0, text.size() - tail.size());
      EXPECT_EQ(lead.find(' '), std::string::npos) << int(index) << ": " << text;
      if (k.move >= 0) {
        EXPECT_EQ(lead, Utf8(Trimmed(s.textTable->SpecialMoveName(k.move)))) << int(index);
      } else if (index != 5) {
        // The two invented moves: four full-width characters, not moves of the table.
        EXPECT_EQ(enc::Gbk(lead).size(), 8u) << lead;
        EXPECT_EQ(std::count(tableNames.begin(), tableNames.end(), lead), 0) << lead;
      }
    }
    const std::string ten = (s.challengeIndex = 10, Utf8(scene::ChooseClosingComment(s)));
    const std::string thirteen = (s.challengeIndex = 13, Utf8(scene::ChooseClosingComment(s)));
    EXPECT_NE(ten.substr(0, 12), thirteen.substr(0, 12)) << "two different moves";
    // An index the ending's entry never sets gives no comment rather than reading past the table.
    s.challengeIndex = 14;
    EXPECT_EQ(scene::ChooseClosingComment(s), "");
  });
}

TEST(EndingClosingComment, OneFighterAloneAtTheHighestDifficultyGetsChallengeOne) {
  KeptProgress kept;
  WithGame([](CScreenStage& s) {
    Human* fighter = setup::NewStoryFighter(s, 0, 0, 0);
    s.party.push_back(fighter);
    s.partyComActions.push_back(setup::NewStoryPlanner(s, fighter, 0));
    g_lowestDifficulty = 6;
    g_soloPlay = 1;
    scene::EnterEnding(s);
    EXPECT_EQ(Utf8(scene::ChooseClosingComment(s)), "直拳　一分钟之内打倒了");
  });
}

}  // namespace ending_hints_test
